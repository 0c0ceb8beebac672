#pragma once
// The vehicle transfer window: hands an active vehicle of one customer to
// another customer of the workshop. The vehicle row is copied under the
// receiver with the next vehicle number, the confirmed plate and note, and
// the source row becomes passive, in one transaction; the history stays with
// the source row, the chassis number links the two.

#include "ui/ModalDialog.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QComboBox;
class QCommandLinkButton;
class QPushButton;
class QToolButton;
class TDBGrid;

class TFrmAracDevir : public TModalDialog {
    Q_OBJECT
public:
    explicit TFrmAracDevir(QWidget *owner = nullptr);
    ~TFrmAracDevir() override;

    // The hand-over of the customer screen: the giving customer (identifier
    // and name) and the vehicle as it is listed.
    struct Source {
        QVariant musteriId;
        QString musteriAdi;
        QString aracId, plaka, marka, model, yil, aracNot, saseNo;
    };
    void ReceiveVehicle(const Source &s);

    QLabel *PanelDuzelt;
    QLineEdit *E_MusteriAra;
    QToolButton *BtnMusteriAra;
    TDBGrid *GridMusteriler;
    QLabel *labelMusteriYok;
    QLineEdit *E_AracPlaka, *E_AracYil;
    QComboBox *ComboAracMarka;
    QLineEdit *E_AracModel, *E_AracSaseNo, *E_AracNot, *E_AracID;
    QLabel *LblDurum;
    QCommandLinkButton *BtnAracDevirET;
    QPushButton *MusteriGetir, *BtnDurum;

public slots:
    void FormActivate();
    void MusteriGetirClick();
    void E_MusteriAraKeyPress(QWidget *sender, QChar &key);
    void GridMusterilerCellClick(int row = -1, int col = 0);
    void E_AracPlakaChange();
    void BtnDurumClick();
    void BtnAracDevirETClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    Source m_source;
    bool m_loaded = false;
};

extern TFrmAracDevir *FrmAracDevir;
