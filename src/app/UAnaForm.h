#pragma once
// The main window: login panel, tab strip, central panel hosting one child
// screen at a time, status bar and warning line.

#include "ui/Frame.h"

#include <QWidget>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTabWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QPlainTextEdit;
class QFrame;
class QTimer;
class QCheckBox;
class QGroupBox;
class TDBGrid;
class TPhoneEdit;
struct GridLayout;

// Creates a hostable child screen; the factory receives the parent-to-be.
using ScreenFactory = std::function<QWidget *(QWidget *owner)>;
// A screen shown after almost every action (the customer card after each
// search) can have its controls built ahead: `build` makes an instance bound
// to nothing (no data, no global record), `bind` turns such an instance into
// the working screen the factory would have made. The main window keeps one
// such instance ready, built when the program next waits for input after the
// screen was shown, and binds it at the next opening instead of building one.
struct ScreenAhead {
    std::function<QWidget *()> build;
    std::function<void(QWidget *screen)> bind;
};
// Screens register themselves by form name ("FrmAra", "FrmMusteri", ...).
void registerScreen(const QString &formName, ScreenFactory factory, ScreenAhead ahead = {});
bool screenRegistered(const QString &formName);
// Registers every screen of the program (called when the main window is made).
void registerBuiltInScreens();

class TFrmAnaForm : public QWidget, public Frame::Host {
    Q_OBJECT
public:
    explicit TFrmAnaForm(QWidget *parent = nullptr);
    ~TFrmAnaForm() override;

    static constexpr const char *ProgramVersion = "V07-22.07.08";

    // ---- tab strip
    QTabWidget *MainMenu;
    QWidget *sMenuTab, *TabAra, *sTabSheet3, *sTabSheet5, *sTabSheet1;
    QLineEdit *E_Ara;
    QToolButton *BtnMusteriAraMenu, *BtnSonBakilanArac;
    QPushButton *BtnMusteriIslemleri, *Btn_T_Islem;
    QPushButton *BtnTumMusteriListesi, *BtnMusteriHesapDokumu, *BtnIslemDokumu;
    QPushButton *BtnBakimHatirlatma;
    QLabel *LblWebLink;
    QPushButton *BtnHizliErisimDuzenle, *BtnProgramAyarlari;

    // ---- central panel
    QWidget *MainPanel;
    // login
    QFrame *PLogin;
    QLineEdit *ELoginMailAdresi, *ELoginSifre;
    QPushButton *BtnLoginGiris, *BtnLoginYeniKayit, *BtnLoginSifremiUnuttum;
    QPlainTextEdit *MemoLogin;
    // registration (account/Registration.cpp)
    QFrame *PYeniKullanici;
    QPushButton *BtnLoginGeri;
    QGroupBox *G_YoneticiBilgi;
    QLineEdit *E_Yeni_AdiSoyadi, *E_Yeni_FirmaAdi, *E_Yeni_Mail, *E_Yeni_Sifre, *E_Yeni_SifreTekrar;
    TPhoneEdit *E_Yeni_Tel;
    QPushButton *BtnSifreGoster;
    QGroupBox *G_HizmetSozlesmesi;
    QPlainTextEdit *Memo_HizmetSozlesmesi;
    QCheckBox *CheckHizmetSozlesmesi;
    QPushButton *BtnProfiliTamamla;
    QGroupBox *G_SmsOnay;
    QLabel *LGeriSayim;
    QLineEdit *E_SmsOnayGir;
    QPushButton *BtnKaydiTamamla;
    QPushButton *BtnTekrarSmsGonder;
    // The code sent and the seconds left to enter it.
    int RastgeleSMSOnayKodu = 0;
    int gerisayim = 0;
    // quick-search results
    QFrame *PanelSonuc;
    TDBGrid *GridAraSonuc;
    QPushButton *BtnSonucGonder;
    QPushButton *BtnUyar;

    // ---- status bar and warning line
    QFrame *MainPanelALT;
    QLabel *LblVersiyonCaption, *PanelVersiyon;
    QToolButton *BtnDuyuru, *BtnProfil, *BtnYardim, *BtnHesapMakinesi;
    QLabel *BadgeDuyuru;
    QLabel *LBL_TarihSaat;
    QPushButton *BtnFormAciklama, *sButton1;
    QLabel *LblUyari;

    QTimer *TimPing, *TimSmsOnay;

    // ---- hosting
    QPointer<QWidget> T_FORMISMI_TFORM;
    void ShowChildScreen(const QString &formName, QWidget *owner = nullptr);
    void CloseChildScreen();
    // The hosted screen closed itself.
    void ChildScreenClosed(QWidget *screen);
    void HostCustomers(bool fromMenu);
    void HostCatalogue(bool fromMenu);

    // Title alignment chosen at login: 0 left, 1 right, 2 centre.
    int yasla = 0;
    // Column sizing scratch values of the result grid.
    int grid_ilk = 0, grid_son = 0, grid_hesapla = 0;

    // ---- services for the screens (Frame::Host)
    void showWarning() override { BtnUyarClick(); }
    void lookupHelp() override { BtnFormAciklamaClick(); }
    int titleYasla() const override { return yasla; }
    void showChildScreen(const QString &formName) override { ShowChildScreen(formName, this); }
    void closeChildScreen() override { CloseChildScreen(); }
    void showSearchTab() override;
    QWidget *mainWindow() override { return this; }
    void lowerUnreadCount() override;
    void openCustomerCard(const QString &name, int musteriId, const QString &plate) override;

    // Inserts a line at the top of the login message list.
    void MemoInsert(const QString &line);
    QStringList MemoLines() const;

public slots:
    // main window
    void FormCreate();
    void FormActivate();
    void FormClose();
    void TimPingTimer();
    void MainMenuChange(int index);
    void BtnMusteriIslemleriClick();
    void BtnBakimHatirlatmaClick();
    void Btn_T_IslemClick();
    // login
    void ELoginMailAdresiKeyPress(QWidget *sender, QChar &key);
    void ELoginSifreKeyPress(QWidget *sender, QChar &key);
    void BtnLoginGirisClick();
    void BtnLoginSifremiUnuttumClick();
    // registration
    void BtnLoginYeniKayitClick();
    void BtnProfiliTamamlaClick();
    void TimSmsOnayTimer();
    void BtnKaydiTamamlaClick();
    void BtnLoginGeriClick();
    // version difference at login (account/Update.cpp)
    void GuncellemeTeklif();
    // warning line, help, announcements button
    void BtnUyarClick();
    void BtnFormAciklamaClick();
    void BtnDuyuruClick();
    // quick search and recent customers
    void E_AraClick();
    void E_AraKeyPress(QWidget *sender, QChar &key);
    void BtnMusteriAraMenuClick();
    void BtnSonBakilanAracClick();
    void GridAraSonucCellClick(int row, int col);
    void BtnSonucGonderClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void buildTabs();
    void connectDataModule();
    void buildLogin();
    void buildRegistration();
    void buildSearchTab();
    void buildResultPanel();
    void buildStatusBar();
    void placeResultPanel();
    void showResultPanel(const GridLayout &layout);
    void placeBadge();
    void buildAhead();
    QWidget *m_lastPage = nullptr;
    // Screens built ahead, by form name, and those to build when the
    // program next waits for input.
    QMap<QString, QPointer<QWidget>> m_ahead;
    QStringList m_aheadWanted;
    bool m_closing = false;
    bool m_smsSending = false;   // a code request is on its way
    bool m_smsSent = false;      // the code went out: no second one
};

extern TFrmAnaForm *FrmAnaForm;
