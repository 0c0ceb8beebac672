#pragma once
// The customer screen: the workshop's customers with their balances, the
// fields of one customer, its vehicles on the "Araçlar" sheet, the status
// menus of both lists and the vehicle transfer (UAracDevir). Hosted in the
// main window under the form name "FrmMusteri".

#include "ui/HostedScreen.h"
#include "ui/SizeGuard.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBGrid;
class TPanelBaslik;
class TPhoneEdit;
class TUniQuery;

namespace Ui { class RowSelection; }

class TFrmMusteri : public THostedScreen {
    Q_OBJECT
public:
    explicit TFrmMusteri(QWidget *owner = nullptr);
    ~TFrmMusteri() override;

    TPanelBaslik *PanelBaslik;
    QToolButton *BtnKapat;

    // ---- left column: the customer list
    QFrame *sPanel7;
    QToolButton *BtnMusteriYeni;
    QLineEdit *E_MusteriAra;
    QToolButton *BtnMusteriAra;
    TDBGrid *GridMusteriler;
    QLabel *labelMusteriYok;
    QMenu *PopMusteriSil;
    QAction *P_M_AktifEt, *P_M_PasifEt, *P_M_Sil;

    // ---- right area: the customer
    QLabel *LblMusteriAdi;
    QLineEdit *E_MusteriAdi;
    TPhoneEdit *E_MusteriTel, *E_MusteriTell;
    QLineEdit *E_MusteriAdres, *E_MusteriNot, *E_MusteriMail;
    QPushButton *BtnMusteriKaydet;
    QLineEdit *E_MusteriID;
    QPushButton *BtnMusteriGetir, *BtnAracGetir;

    QTabWidget *Page;
    QWidget *TabBilgilendirme, *TabArac, *TabHesap;
    QLabel *LblBilgilendirme;

    // ---- vehicles sheet
    QToolButton *BtnAracKaydet;
    QLineEdit *E_AracPlaka, *E_AracYil;
    QComboBox *ComboAracMarka;
    QLineEdit *E_AracModel, *E_AracSaseNo, *E_AracNot, *E_AracID;
    QFrame *PanelDuzelt;
    QLabel *LblDuzelt;
    QToolButton *BtnDuzeltmeVazgec;
    TDBGrid *GridAraclar;
    QLabel *labelAracYok;
    QMenu *PopArac;
    QAction *Arac_AktifEt, *Arac_PasifEt, *Arac_Duzenle, *Arac_Sil, *Arac_Devret;

    // Column sizing scratch values of the two grids.
    int grid_ilk = 0, grid_son = 0, grid_hesapla = 0;

    // Caption of the edit banner (the plate and " Plakalı Araç Düzenleniyor.").
    QString PanelDuzeltCaption() const;

public slots:
    void FormCreate();
    void FormClose();
    void BtnKapatClick();
    void BtnMusteriGetirClick();
    void BtnMusteriAraClick();
    void GridMusterilerCellClick(int row = -1, int col = 0);
    void BtnMusteriYeniClick();
    void BtnMusteriKaydetClick();
    void E_MusteriAraKeyPress(QWidget *sender, QChar &key);

    void BtnAracGetirClick();
    void TabAracShow();
    void Arac_DuzenleClick();
    void BtnDuzeltmeVazgecClick();
    void BtnAracKaydetClick();

    void PopMusteriSilPopup();
    void P_M_AktifEtClick();
    void P_M_PasifEtClick();
    void P_M_SilClick();
    void PopAracPopup();
    void Arac_AktifEtClick();
    void Arac_PasifEtClick();
    void Arac_SilClick();
    void Arac_DevretClick();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Sends the write and the customer's vehicle list read again after it in
    // one request. When the write went through and only the list failed, the
    // error loses its code, so a conflict retry does not make the save again.
    void writeWithVehicles(TUniQuery *write, const QVariant &musteriId);
    // BtnAracGetirClick; with loaded, the vehicles query already holds the list.
    void vehiclesArrived(bool loaded);
    void buildLeft();
    void buildCustomer(QWidget *right);
    void buildVehicles();
    void wire();
    void loadMakes();
    void customerStatus(int status, const QString &text);
    void layoutCustomers();
    void layoutVehicles();

    Ui::SizeGuard m_sizeGuard;
    Ui::RowSelection *m_customerSelection = nullptr;
};

extern TFrmMusteri *FrmMusteri;
