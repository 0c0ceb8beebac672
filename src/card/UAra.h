#pragma once
// The customer card: profile, vehicles, maintenance visits, performed
// operations and the account of one customer, hosted in the main window.
//
// The implementation is split by area: UAra.cpp (layout, left column,
// profile, vehicles, closing), CardVisits.cpp (visits and the new-visit
// form), CardOperations.cpp (operations of the selected visit) and
// CardAccount.cpp (account movements and payments); the statements they send
// are in CardStatements, the keyboard-follows-selection of the grids in
// ui/RowSelection.

#include "card/CardPrint.h"
#include "data/Query.h"
#include "data/UData.h"
#include "ui/HostedScreen.h"
#include "ui/SizeGuard.h"

class QAction;
class TBatch;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TDBGrid;
class TDateField;

namespace Ui { class RowSelection; }

class TFrmAra : public THostedScreen {
    Q_OBJECT
public:
    explicit TFrmAra(QWidget *owner = nullptr);
    // The card's controls alone: bound to no data, recorded nowhere, so it
    // can be built ahead while the program is idle (a card opens after
    // almost every search). bind() makes it the working card, the state the
    // other constructor leaves.
    struct Unbound {};
    explicit TFrmAra(Unbound, QWidget *parent = nullptr);
    void bind();
    ~TFrmAra() override;

    // ---- left column
    QFrame *sPanel4;
    QLabel *LblMusteriAd;
    QToolButton *BtnKapat;
    QWidget *GridPanel1;
    QToolButton *BtnProfilGoster, *BtnSMSGoster, *BtnHesapGoster, *BtnAracGoster;
    QTabWidget *Page;
    QWidget *TabProfil, *TabSms, *Tabhesap, *TabArac;
    // profile sheet
    QLabel *LblTel, *LblTell, *LblMail, *LblMusteriNotBaslik, *LblNot;
    // vehicles sheet
    TDBGrid *GridAraclarim;
    QFrame *PanelAracYok;
    QLabel *labelAracYok;
    QToolButton *BtnAracEkle;
    QFrame *PanelAracVarNot;
    QLabel *LblAracVarNot;
    // account totals sheet
    QFrame *sPanel3;
    QToolButton *BtnHesapHareketleri;
    QPushButton *BtnHesapHareketi;
    // Printed account statement and service history of the selected vehicle.
    QPushButton *BtnHesapYazdir = nullptr, *BtnBakimYazdir = nullptr;
    QLabel *Hesap_Borc, *Hesap_Odenen, *Hesap_Kalan;

    // ---- right area: vehicle panel
    QFrame *PanelSeciliArac;
    QFrame *PanelBakımBilgisi;
    QFrame *sPanel1;
    QLabel *LblAracVarModel;
    QToolButton *BtnBakimYeni, *BtnBakimKaydet;
    QPushButton *BtnBakımGetir;
    // Hidden selection state, as decimal text.
    QLineEdit *E_SeciliMusteriID;
    QLineEdit *E_SeciliAracIDBakim;
    QLineEdit *E_BakimID;
    TDBGrid *GridBakim;
    QMenu *PopBakim;
    QAction *BtnBakimSil;
    QLabel *LblBakimYok;
    // new-visit form
    QFrame *PanelYeniEkle;
    TDateField *DateGelisTar;
    QLineEdit *E_B_Km;
    QSpinBox *E_B_KmEklenecek;
    QToolButton *BtnKmEkle;
    QLineEdit *E_B_SonKm;
    QLineEdit *E_B_Kisi;
    QToolButton *BtnBakimeKendisiGetirdi;
    TDateField *DateSonrakiGelisTar;
    QLabel *Label1;
    QLabel *sLabel2;
    // performed operations of the selected visit
    QFrame *PanelYapilanIslemler;
    QFrame *sPanel7;
    QLabel *lblYapilanIslemlerBaslik;
    QToolButton *BtnIslemEkle;
    QPushButton *BtnYapilanIslemler;
    QLabel *LblIslemYok;
    TDBGrid *GridYapilanIslemler;
    QFrame *sPanel11;
    QLabel *sLabel3;
    QLabel *LblToplamTutar;

    // ---- right area: account panel
    QFrame *PanelHesap;
    QLabel *LblHesapHareketleriBaslik;
    QLineEdit *O_OdenenTutar;
    TDateField *O_OdemeTar;
    QComboBox *O_OdemeTuru;
    QLineEdit *O_OdemeAciklama;
    QToolButton *BtnOdemeKaydet;
    TDBGrid *GridHesapHareketleri;
    QMenu *PopHesapHareketleri;
    QAction *HesapSil;

    // Column sizing scratch values of the card's grids.
    int grid_ilk = 0, grid_son = 0, grid_hesapla = 0;

    // Hand-over from the screen that opens the card: the customer's name and
    // identifier into the card's own label and hidden field. The sender then
    // runs BtnAracGosterClick to load the card.
    void ReceiveCustomer(const QString &name, int musteriId);

    // Handlers whose names carry a Turkish letter; plain methods, because the
    // meta-object compiler reads identifiers as ASCII only.
    void BtnBakımGetirClick();
    // BtnAracGosterClick with the write `ahead` (the opening record of the
    // search) sent in the same request as the card's load.
    void openVehicles(TUniQuery *ahead);

public slots:
    // card and vehicles
    void FormCreate();
    void FormClose();
    void BtnKapatClick();
    void BtnProfilGosterClick();
    void BtnSMSGosterClick();
    void BtnHesapGosterClick();
    void BtnAracGosterClick();
    // A click on a row of the vehicles grid; row < 0 keeps the current row.
    void GridAraclarimCellClick(int row = -1, int col = 0);

    // visits
    void GridBakimCellClick(int row = -1, int col = 0);
    void BtnBakimYeniClick();
    void Label1Click();
    void BtnKmEkleClick();
    void BtnBakimeKendisiGetirdiClick();
    void E_B_KmExit();
    void E_B_SonKmExit();
    void DateGelisTarKeyPress(QWidget *sender, QChar &key);
    void E_B_KmKeyPress(QWidget *sender, QChar &key);
    void E_B_KmEklenecekKeyPress(QWidget *sender, QChar &key);
    void E_B_SonKmKeyPress(QWidget *sender, QChar &key);
    void E_B_KisiKeyPress(QWidget *sender, QChar &key);
    void DateSonrakiGelisTarKeyPress(QWidget *sender, QChar &key);
    void BtnBakimKaydetClick();
    void BtnBakimSilClick();

    // operations
    void BtnYapilanIslemlerClick();
    void BtnHesapYazdirClick();
    void BtnBakimYazdirClick();
    void BtnIslemEkleClick();

    // account
    void BtnHesapHareketleriClick();
    void BtnHesapHareketiClick();
    void BtnOdemeKaydetClick();
    void O_OdenenTutarKeyPress(QWidget *sender, QChar &key);
    void O_OdenenTutarKeyDown(QWidget *sender, int &key);
    void O_OdenenTutarExit();
    void O_OdemeTarKeyPress(QWidget *sender, QChar &key);
    void O_OdemeTuruKeyPress(QWidget *sender, QChar &key);
    void O_OdemeAciklamaKeyPress(QWidget *sender, QChar &key);
    void PopHesapHareketleriPopup();
    void HesapSilClick();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildLeftColumn();
    void buildVehiclePanel();
    void buildVisitForm();
    void buildOperationsPanel();
    void buildAccountPanel();
    void wireCard();
    void wireVisits();
    void wireOperations();
    void wireAccount();

    // Makes one sheet of Page the only visible tab and the active page.
    void showSheet(QWidget *sheet);
    // Shows one of the two right-hand panels, hiding the other.
    void showRightPanel(QFrame *panel);
    // Lets pending layout work finish so the grids have their real widths
    // before the column sizing reads them.
    void settleLayout();

    void sendRecentUpdate();

    // The visits of the selected vehicle and the operations of the newest
    // one, loaded in one request together with what the action sends first
    // (see CardStatements::chooseVehicle).
    struct VisitRequest {
        TUniQuery vars{QStringLiteral("ZkAracSecimi"), QString::fromLatin1(TFrmData::ConnectionName)};
        TUniQuery recent{QStringLiteral("ZkSonBakilan"), QString::fromLatin1(TFrmData::ConnectionName)};
        TUniQuery newest{QStringLiteral("ZkSonBakim"), QString::fromLatin1(TFrmData::ConnectionName)};
        TUniQuery keys{QStringLiteral("ZkSecilenler"), QString::fromLatin1(TFrmData::ConnectionName)};
    };
    void addVisitLoad(TBatch &b, VisitRequest &r, bool stampRecent);
    // BtnBakımGetirClick with the writes `ahead` in the same request; the
    // request runs again as a whole after a conflict.
    void loadVisits(const QList<TUniQuery *> &ahead);
    // Shows the loaded visits; the operations are loaded again only when
    // the server took another visit as the newest than the list shows first.
    void showVisits(const VisitRequest &r);
    // BtnYapilanIslemlerClick; with loaded, UniParca already holds the lines;
    // with fresh, a query that may hold their answer just read.
    void showOperations(bool loaded, const TUniQuery *fresh = nullptr);
    void clearOperationsArea();
    // No vehicle selected: empties the visit selection, the visits query and
    // the operations area and shows LblBakimYok in place of the visits grid.
    void clearVisits();
    void resetVisitForm();
    void layoutVehiclesGrid();
    void layoutVisitsGrid();
    void layoutOperationsGrid();
    void layoutAccountGrid();
    // Workshop, customer and date at the top of a printed document.
    CardPrint::Heading printHeading();
    // The account statement and totals; resetEntry also resets the payment
    // entry strip (a resize keeps what the user typed there).
    void loadAccount(bool resetEntry, const QList<TUniQuery *> &ahead = {});

    // Reloads on resize only for a real change of size, never inside a load.
    Ui::SizeGuard m_sizeGuard;
    // Keyboard moves in the vehicles and visits grids select the row as a
    // click does.
    Ui::RowSelection *m_vehicleSelection = nullptr;
    Ui::RowSelection *m_visitSelection = nullptr;
};

extern TFrmAra *FrmAra;
