// Quick search and recent customers of the main window's "Ara" tab.

#include "app/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"

#include <QLineEdit>

void TFrmAnaForm::E_AraClick() { E_Ara->clear(); }

void TFrmAnaForm::E_AraKeyPress(QWidget *, QChar &key)
{
    if (key != KeyEnter)
        key = wordCapital(E_Ara, key);
    if (key == KeyEnter)
        BtnMusteriAraMenuClick();
}

void TFrmAnaForm::BtnMusteriAraMenuClick() {}
void TFrmAnaForm::BtnSonBakilanAracClick() {}
void TFrmAnaForm::GridAraSonucCellClick(int, int) {}
void TFrmAnaForm::BtnSonucGonderClick() {}
