#include "card/UAra.h"

#include "app/UAnaForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrmAra *FrmAra = nullptr;

TFrmAra::TFrmAra(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmAra"));
    FrmAra = this;
    auto *l = new QVBoxLayout(this);
    LblMusteriAd = new QLabel(this);
    LblMusteriAd->setObjectName(QStringLiteral("LblMusteriAd"));
    l->addWidget(LblMusteriAd);
    auto hidden = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setVisible(false);
        return e;
    };
    E_SeciliMusteriID = hidden("E_SeciliMusteriID");
    E_SeciliAracIDBakim = hidden("E_SeciliAracIDBakim");
    E_BakimID = hidden("E_BakimID");
    FormCreate();
}

TFrmAra::~TFrmAra()
{
    if (FrmAra == this)
        FrmAra = nullptr;
}

void TFrmAra::FormCreate() {}
void TFrmAra::BtnAracGosterClick() {}
