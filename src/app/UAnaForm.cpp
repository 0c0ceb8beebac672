/*
 * Builds the main window and runs its life cycle, from the login panel shown at start to the
 * sign-out record written on close. The central panel hosts one child screen at a time, looked up
 * by form name in a registry filled when the window is made. UYGULAMA_ICI.T_FORMISMI_S holds the
 * hosted screen's name and T_FORMISMI_TFORM its widget; ShowChildScreen, CloseChildScreen,
 * ChildScreenClosed and the tab handler all read and clear this pair. Screens registered with a
 * build-ahead pair get a spare instance built when the event loop next goes idle, and that
 * instance is bound at the next opening. A one-second timer clears the warning line once its time
 * is up and keeps the status bar clock current.
 */
#include "app/UAnaForm.h"
#include "data/Ids.h"

#include "app/Application.h"
#include "account/LoginStatements.h"
#include "data/Gerekli.h"
#include "data/Config.h"
#include "data/IniFile.h"
#include "data/System.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/HostedScreen.h"
#include "ui/Skin.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Global pointer, declared extern in the header, set by the constructor and cleared by the
// destructor only while it still points at this instance.
TFrmAnaForm *FrmAnaForm = nullptr;

namespace {
// A registered screen: the factory that makes a bound screen, and the build-ahead pair, whose
// empty functions mean the screen is never built ahead.
struct ScreenEntry {
    ScreenFactory factory;
    ScreenAhead ahead;
};
} // namespace

// A function-local static is created on first use, so registering works whenever the first call
// comes.
static QMap<QString, ScreenEntry> &screenFactories()
{
    static QMap<QString, ScreenEntry> f;
    return f;
}

void registerScreen(const QString &formName, ScreenFactory factory, ScreenAhead ahead)
{
    // QMap::insert replaces an existing entry, so registering a form name again keeps only the
    // later factory.
    screenFactories().insert(formName, {std::move(factory), std::move(ahead)});
}
bool screenRegistered(const QString &formName) { return screenFactories().contains(formName); }

using Ui::named;
using Ui::tahoma;

TFrmAnaForm::TFrmAnaForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAnaForm"));
    FrmAnaForm = this;
    Frame::install(this);
    // Each construction registers again; insert replaces the entries, so duplicates never pile up.
    registerBuiltInScreens();
    // Screens to build ahead are built when the program next waits for
    // input: by then everything pending, the painting included, is done.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // aboutToBlock fires every time the loop is about to wait, so this check keeps a timer
            // from being queued when nothing is wanted; the zero-time timer moves the building out
            // of the dispatcher's signal into an ordinary event.
            if (!m_aheadWanted.isEmpty())
                QTimer::singleShot(0, this, &TFrmAnaForm::buildAhead);
        });
    setWindowTitle(QStringLiteral("Zerkon"));
    setFont(tahoma(16));
    resize(1048, 555);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    buildTabs();
    root->addWidget(MainMenu);

    MainPanel = named(new QWidget(this), "MainPanel");
    auto *mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    root->addWidget(MainPanel, 1);

    buildLogin();
    mainLayout->addWidget(PLogin);

    buildRegistration();
    mainLayout->addWidget(PYeniKullanici);

    // The result panel is not put into a layout: resizeEvent places it through placeResultPanel,
    // and ShowChildScreen raises it above each hosted screen.
    buildResultPanel();

    BtnUyar = named(new QPushButton(QStringLiteral("BtnUyar"), MainPanel), "BtnUyar");
    BtnUyar->setVisible(false);

    buildStatusBar();
    root->addWidget(MainPanelALT);

    LblUyari = named(new QLabel(this), "LblUyari");
    LblUyari->setFixedHeight(24);
    LblUyari->setAlignment(Qt::AlignCenter);
    LblUyari->setFont(tahoma(19, true));
    // The warning line spans the window whatever it says: a long warning (a
    // no-match warning repeats the whole search text) is cut at the edges
    // instead of asking the window for its width.
    LblUyari->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setSkin(LblUyari, QStringLiteral("TRANSPARENT"));
    root->addWidget(LblUyari);

    // Only intervals are set here; neither timer is started, and FormCreate stops the SMS timer.
    TimPing = named(new QTimer(this), "TimPing");
    TimPing->setInterval(1000);
    TimSmsOnay = named(new QTimer(this), "TimSmsOnay");
    TimSmsOnay->setInterval(1000);
    connect(TimSmsOnay, &QTimer::timeout, this, &TFrmAnaForm::TimSmsOnayTimer);
    connect(TimPing, &QTimer::timeout, this, &TFrmAnaForm::TimPingTimer);

    connect(BtnUyar, &QPushButton::clicked, this, &TFrmAnaForm::BtnUyarClick);
    // A hidden status-bar button wired to the same handler as BtnUyar; showWarning calls that
    // handler directly.
    connect(sButton1, &QPushButton::clicked, this, &TFrmAnaForm::BtnUyarClick);
    connect(BtnFormAciklama, &QPushButton::clicked, this, &TFrmAnaForm::BtnFormAciklamaClick);
    connect(BtnDuyuru, &QToolButton::clicked, this, &TFrmAnaForm::BtnDuyuruClick);

    connectDataModule();
    // Runs last, once every control it hides or fills exists.
    FormCreate();
}

// The data module's quick-access menu asks for the search tab or a screen.
// The data module is made before the main window.
void TFrmAnaForm::connectDataModule()
{
    if (!FrmData)
        return;
    // UniqueConnection keeps a repeated call from connecting showSearchTab twice.
    connect(FrmData, &TFrmData::SearchRequested, this, &TFrmAnaForm::showSearchTab, Qt::UniqueConnection);
    connect(FrmData, &TFrmData::CustomersRequested, this, [this] { HostCustomers(true); });
    connect(FrmData, &TFrmData::CatalogueRequested, this, [this] { HostCatalogue(true); });
}

void TFrmAnaForm::showSearchTab()
{
    // Closing first matters when the search tab is already current: no currentChanged fires then.
    // When the tab does change, MainMenuChange calls CloseChildScreen again, which finds the name
    // empty and only hides the result panel.
    CloseChildScreen();
    MainMenu->setCurrentWidget(TabAra);
}

TFrmAnaForm::~TFrmAnaForm()
{
    detachHooks(this);
    // Unregisters the host only while it is still this window, so another host installed later
    // stays.
    if (Frame::host() == this)
        Frame::install(nullptr);
    // The QPointer is null when the hosted screen already deleted itself, so only a living screen
    // is deleted here.
    if (T_FORMISMI_TFORM)
        delete T_FORMISMI_TFORM.data();
    // Ahead-built screens have no parent, so nothing else deletes them; entries that went null are
    // skipped, since deleting null does nothing.
    for (const QPointer<QWidget> &w : std::as_const(m_ahead))
        delete w.data();
    if (FrmAnaForm == this)
        FrmAnaForm = nullptr;
}

void TFrmAnaForm::buildTabs()
{
    MainMenu = named(new QTabWidget(this), "MainMenu");
    MainMenu->setFixedHeight(90);
    MainMenu->tabBar()->setMovable(true);
    MainMenu->setStyleSheet(QStringLiteral("QTabBar::tab { height: 26px; padding: 0 12px; }"));

    auto bigButton = [](QWidget *parent, const char *name, const QString &caption) {
        auto *b = named(new QPushButton(caption, parent), name);
        b->setMinimumHeight(48);
        return b;
    };

    // An empty page: selecting it pops up the quick-access menu in MainMenuChange and returns to
    // the previous tab.
    sMenuTab = named(new QWidget, "sMenuTab");
    MainMenu->addTab(sMenuTab, QStringLiteral("Hızlı Erişim"));

    TabAra = named(new QWidget, "TabAra");
    buildSearchTab();
    MainMenu->addTab(TabAra, QStringLiteral("Ara"));

    sTabSheet3 = named(new QWidget, "sTabSheet3");
    {
        auto *l = new QHBoxLayout(sTabSheet3);
        BtnMusteriIslemleri = bigButton(sTabSheet3, "BtnMusteriIslemleri", QStringLiteral("Müşteri İşlemleri"));
        Btn_T_Islem = bigButton(sTabSheet3, "Btn_T_Islem", QStringLiteral("Yapılan İşlem (Parça-Hizmet)"));
        l->addWidget(BtnMusteriIslemleri);
        l->addWidget(Btn_T_Islem);
        l->addStretch();
    }
    MainMenu->addTab(sTabSheet3, QStringLiteral("Tanımlama"));

    sTabSheet5 = named(new QWidget, "sTabSheet5");
    {
        auto *l = new QHBoxLayout(sTabSheet5);
        BtnTumMusteriListesi = bigButton(sTabSheet5, "BtnTumMusteriListesi", QStringLiteral("Tüm Müşteri Listesi"));
        BtnMusteriHesapDokumu = bigButton(sTabSheet5, "BtnMusteriHesapDokumu", QStringLiteral("Müşteri Hesap Dökümü"));
        BtnIslemDokumu = bigButton(sTabSheet5, "BtnIslemDokumu", QStringLiteral("İşlem (Parça) Dökümü"));
        BtnBakimHatirlatma = bigButton(sTabSheet5, "BtnBakimHatirlatma", QStringLiteral("Bakım Hatırlatma (SMS)"));
        LblWebLink = named(new QLabel(sTabSheet5), "LblWebLink");
        const QString web = config().webAddress;
        // The address is HTML-escaped before being placed as both link target and text, so
        // characters such as & or quotes cannot break the anchor markup.
        if (!web.isEmpty())
            LblWebLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(web.toHtmlEscaped()));
        LblWebLink->setOpenExternalLinks(true);
        l->addWidget(BtnTumMusteriListesi);
        l->addWidget(BtnMusteriHesapDokumu);
        l->addWidget(BtnIslemDokumu);
        l->addWidget(BtnBakimHatirlatma);
        l->addStretch();
        l->addWidget(LblWebLink);
    }
    MainMenu->addTab(sTabSheet5, QStringLiteral("Raporlama/SMS"));

    sTabSheet1 = named(new QWidget, "sTabSheet1");
    {
        auto *l = new QHBoxLayout(sTabSheet1);
        BtnHizliErisimDuzenle = bigButton(sTabSheet1, "BtnHizliErisimDuzenle", QStringLiteral("Hızlı Erişimi Düzenle"));
        BtnProgramAyarlari = bigButton(sTabSheet1, "BtnProgramAyarlari", QStringLiteral("Program Ayarları"));
        l->addWidget(BtnHizliErisimDuzenle);
        l->addWidget(BtnProgramAyarlari);
        l->addStretch();
    }
    MainMenu->addTab(sTabSheet1, QStringLiteral("Ayarlar"));

    MainMenu->setCurrentWidget(TabAra);
    m_lastPage = TabAra;
    // Connected only after the tabs exist and the search tab is current. Adding the first tab
    // makes the menu tab current, and with the signal connected that would run MainMenuChange and
    // open the quick-access menu.
    connect(MainMenu, &QTabWidget::currentChanged, this, &TFrmAnaForm::MainMenuChange);
    connect(BtnMusteriIslemleri, &QPushButton::clicked, this, &TFrmAnaForm::BtnMusteriIslemleriClick);
    connect(Btn_T_Islem, &QPushButton::clicked, this, &TFrmAnaForm::Btn_T_IslemClick);
    connect(BtnBakimHatirlatma, &QPushButton::clicked, this, &TFrmAnaForm::BtnBakimHatirlatmaClick);
}

void TFrmAnaForm::buildStatusBar()
{
    MainPanelALT = named(new QFrame(this), "MainPanelALT");
    MainPanelALT->setFixedHeight(25);
    MainPanelALT->setFrameShape(QFrame::StyledPanel);
    auto *l = new QHBoxLayout(MainPanelALT);
    l->setContentsMargins(4, 0, 4, 0);
    LblVersiyonCaption = new QLabel(QStringLiteral("Versiyon: "), MainPanelALT);
    PanelVersiyon = named(new QLabel(QString::fromLatin1(ProgramVersion), MainPanelALT), "PanelVersiyon");
    auto tool = [this](const char *name, const QString &text, const QString &hint) {
        auto *b = named(new QToolButton(MainPanelALT), name);
        b->setText(text);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    BtnDuyuru = tool("BtnDuyuru", QStringLiteral("Duyurular"), QStringLiteral("Sistem Duyuruları"));
    BtnProfil = tool("BtnProfil", QStringLiteral("Profil"), QStringLiteral("Profil"));
    BtnYardim = tool("BtnYardim", QStringLiteral("Yardım"), QStringLiteral("Yardım Ekranı "));
    BtnHesapMakinesi = tool("BtnHesapMakinesi", QStringLiteral("Hesap Makinesi"), QStringLiteral("Hesap Makinesi"));
    // The badge is a child of the button, outside the layout. The event filter installed below
    // places it on each resize and show, and mouse transparency lets clicks on it reach the
    // button.
    BadgeDuyuru = named(new QLabel(BtnDuyuru), "BadgeDuyuru");
    BadgeDuyuru->setAlignment(Qt::AlignCenter);
    BadgeDuyuru->setStyleSheet(QStringLiteral("background-color: #d32f2f; color: white; border-radius: 7px; font-size: 10px; padding: 0 3px;"));
    BadgeDuyuru->setAttribute(Qt::WA_TransparentForMouseEvents);
    BtnDuyuru->installEventFilter(this);
    // The right padding keeps room for the badge so it does not cover the caption.
    BtnDuyuru->setStyleSheet(QStringLiteral("QToolButton { padding-right: 14px; }"));
    LBL_TarihSaat = named(new QLabel(MainPanelALT), "LBL_TarihSaat");
    BtnFormAciklama = named(new QPushButton(QStringLiteral("BtnFormAciklama"), MainPanelALT), "BtnFormAciklama");
    BtnFormAciklama->setVisible(false);
    sButton1 = named(new QPushButton(QStringLiteral("BtnUyar"), MainPanelALT), "sButton1");
    sButton1->setVisible(false);
    l->addWidget(LblVersiyonCaption);
    l->addWidget(PanelVersiyon);
    l->addSpacing(12);
    l->addWidget(BtnDuyuru);
    l->addWidget(BtnProfil);
    l->addWidget(BtnYardim);
    l->addWidget(BtnHesapMakinesi);
    l->addStretch();
    l->addWidget(LBL_TarihSaat);
}

// Pins the badge to the button's top-right corner, 14 pixels high and at least 14 wide. For
// example, an 80-pixel button with a badge sized to 10 gives w = 14 and x = 66.
void TFrmAnaForm::placeBadge()
{
    BadgeDuyuru->adjustSize();
    const int w = qMax(BadgeDuyuru->width(), 14);
    BadgeDuyuru->setGeometry(BtnDuyuru->width() - w, 0, w, 14);
    BadgeDuyuru->raise();
}

void TFrmAnaForm::lowerUnreadCount()
{
    // Empty or non-numeric text gives 0, so the count never goes below zero; "5" becomes "4".
    const int n = BadgeDuyuru->text().toInt();
    if (n > 0)
        BadgeDuyuru->setText(QString::number(n - 1));
    placeBadge();
}

void TFrmAnaForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeResultPanel();
}

bool TFrmAnaForm::eventFilter(QObject *obj, QEvent *e)
{
    // A click into the search box empties it; the other buttons (the right
    // one opens the edit menu) leave the typed text alone.
    if (obj == E_Ara && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
        E_AraClick();
    // Re-places the badge whenever the button's size or visibility changes, as the badge is
    // outside any layout.
    if (obj == BtnDuyuru && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        placeBadge();
    return QWidget::eventFilter(obj, e);
}

// ---------------------------------------------------------------- life cycle

void TFrmAnaForm::FormCreate()
{
    // The last user code is read from system.ini in the program folder.
    const QString dir = appDir();
    ELoginMailAdresi->setText(iniRead(QDir(dir).filePath(QStringLiteral("system.ini")),
                                      QStringLiteral("Login"), QStringLiteral("KullanıcıKodu")));
    // A left-over updater from an earlier update would block the next download.
    const QString updater = QDir(dir).filePath(QStringLiteral("Tupdate.exe"));
    if (QFile::exists(updater))
        QFile::remove(updater);
    // The new-registration button shows only when no user code is stored.
    BtnLoginYeniKayit->setVisible(ELoginMailAdresi->text().isEmpty());
    KULLANICIBILGI.PC_IP = GetIPAddressAsString();
    KULLANICIBILGI.PC_NAME = ComputerName();
    // The starting state: only the login panel is visible, and the tabs and status bar wait for a
    // login.
    G_SmsOnay->setVisible(false);
    BtnTekrarSmsGonder->setVisible(false);
    MainMenu->setVisible(false);
    MainPanelALT->setVisible(false);
    LblUyari->setVisible(false);
    PYeniKullanici->setVisible(false);
    PLogin->setVisible(true);
    MemoLogin->setVisible(false);
    TimSmsOnay->stop();
}

void TFrmAnaForm::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // ActivationChange fires both when the window gains and when it loses focus; isActiveWindow
    // keeps only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFrmAnaForm::FormActivate()
{
    // Does nothing once the login panel is hidden.
    if (!PLogin->isVisible())
        return;
    // Focus goes to the first empty field. When both are filled, focus and the button stay as they
    // are. These checks use the text as it was before the stored code is read again below.
    if (ELoginMailAdresi->text().isEmpty()) {
        ELoginMailAdresi->setFocus();
        BtnLoginYeniKayit->setVisible(true);
    } else if (ELoginSifre->text().isEmpty()) {
        ELoginSifre->setFocus();
        BtnLoginYeniKayit->setVisible(false);
    }
    MemoLogin->setVisible(false);
    PYeniKullanici->setVisible(false);
    ELoginMailAdresi->setText(iniRead(QDir(appDir()).filePath(QStringLiteral("system.ini")),
                                      QStringLiteral("Login"), QStringLiteral("KullanıcıKodu")));
    if (!InternetVarMi()) {
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- İşleme devam edebilmeniz için İnternete bağlı olmalısınız."));
    }
}

void TFrmAnaForm::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

void TFrmAnaForm::FormClose()
{
    // Set before any work, so the close event sent when App::Terminate quits, or any other
    // re-entry, returns at once. GuncellemeTeklif sets it too, to end without a sign-out.
    if (m_closing)
        return;
    m_closing = true;
    try {
        // The sign-out record is written only when the internet and the database are reachable. A
        // failure is shown but not rethrown, so the program still terminates.
        if (InternetVarMi() && ConnectDB()) {
            TUniQuery *q = FrmData->UniGonder;
            LoginStatements::signOut(q, KULLANICIBILGI.GIRISID, KULLANICIBILGI.FIRMAID, KULLANICIBILGI.AKTIF == 0);
            execSafeToRepeat(q);
        }
    } catch (const std::exception &ex) {
        ShowException(ex);
    }
    App::Terminate();
}

void TFrmAnaForm::TimPingTimer()
{
    // A zero counter means no warning is timed. Started at n, the line clears after UYARI_SURESI −
    // n ticks, at least one. For example, a start of 1 with a limit of 5 counts 2, 3, 4, 5 and
    // clears on the fourth tick.
    if (UYGULAMA_ICI.UYAR_SURE != 0) {
        UYGULAMA_ICI.UYAR_SURE += 1;
        if (UYGULAMA_ICI.UYAR_SURE >= KULLANICIBILGI.UYARI_SURESI) {
            setSkin(LblUyari, QStringLiteral("TRANSPARENT"));
            LblUyari->clear();
            UYGULAMA_ICI.UYAR_SURE = 0;
        }
    }
    const QDateTime now = QDateTime::currentDateTime();
    // The default locale, so the clock uses the Turkish formats set by the application object.
    const QLocale loc;
    LBL_TarihSaat->setText(loc.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ")
                           + loc.toString(now.time(), QLocale::LongFormat));
}

void TFrmAnaForm::MemoInsert(const QString &line)
{
    const QString old = MemoLogin->toPlainText();
    // The newest line goes on top: memo "a" plus "b" gives "b\na".
    MemoLogin->setPlainText(old.isEmpty() ? line : line + '\n' + old);
}

QStringList TFrmAnaForm::MemoLines() const
{
    const QString t = MemoLogin->toPlainText();
    // Empty text gives an empty list rather than the one empty string that split would return.
    return t.isEmpty() ? QStringList() : t.split('\n');
}

// ---------------------------------------------------------------- hosting

void TFrmAnaForm::CloseChildScreen()
{
    // Does nothing before login, while the tab strip is hidden; the result panel then stays as it
    // is too.
    if (!MainMenu->isVisible())
        return;
    PanelSonuc->setVisible(false);
    // An empty name means nothing is hosted; the pointer may already be null if the screen deleted
    // itself.
    if (!UYGULAMA_ICI.T_FORMISMI_S.isEmpty()) {
        if (T_FORMISMI_TFORM)
            delete T_FORMISMI_TFORM.data();
        UYGULAMA_ICI.T_FORMISMI_S.clear();
    }
}

void TFrmAnaForm::ShowChildScreen(const QString &formName, QWidget *owner)
{
    Q_UNUSED(owner);
    // Asking for the current screen again keeps it as it is, with its state.
    if (UYGULAMA_ICI.T_FORMISMI_S == formName)
        return;
    // An unknown name shows an error and leaves the current screen hosted.
    if (!screenFactories().contains(formName)) {
        Dialogs::Error(QStringLiteral("Ekran bulunamadı: ") + formName);
        return;
    }
    if (!UYGULAMA_ICI.T_FORMISMI_S.isEmpty()) {
        if (T_FORMISMI_TFORM)
            delete T_FORMISMI_TFORM.data();
        UYGULAMA_ICI.T_FORMISMI_S.clear();
    }
    UYGULAMA_ICI.T_FORMISMI_S = formName;
    // The screen's creation handler runs here, before it has a parent, and
    // loads its data and help texts. When it fails nothing is hosted, so the
    // form name is given back and the next click tries again.
    const ScreenEntry entry = screenFactories().value(formName);
    // take removes the spare so it is bound only once. It is null when none was built or the spare
    // was deleted.
    QWidget *screen = m_ahead.take(formName);
    try {
        if (screen)
            entry.ahead.bind(screen);
        else
            screen = entry.factory(this);
    } catch (...) {
        // If bind threw, this deletes the spare that was taken; if the factory threw, screen is
        // null. The rethrow reaches TApplication::notify, which shows it.
        delete screen;
        UYGULAMA_ICI.T_FORMISMI_S.clear();
        throw;
    }
    T_FORMISMI_TFORM = screen;
    // Only THostedScreen screens can report that they closed themselves.
    if (auto *hosted = qobject_cast<THostedScreen *>(screen))
        connect(hosted, &THostedScreen::Closed, this, [this](THostedScreen *s) { ChildScreenClosed(s); });
    screen->setParent(MainPanel);
    MainPanel->layout()->addWidget(screen);
    screen->show();
    PanelSonuc->raise();
    // Each showing asks for a fresh spare, and a name is listed only once.
    if (entry.ahead.build && !m_aheadWanted.contains(formName))
        m_aheadWanted << formName;
}

void TFrmAnaForm::buildAhead()
{
    // Built hidden and without a parent, so nothing finds its controls among
    // the main window's until it is shown.
    while (!m_aheadWanted.isEmpty()) {
        const QString name = m_aheadWanted.takeFirst();
        // Skips names whose spare still exists; a spare that was deleted leaves a null QPointer
        // and is built again.
        if (!m_ahead.value(name))
            m_ahead.insert(name, screenFactories().value(name).ahead.build());
    }
}

void TFrmAnaForm::ChildScreenClosed(QWidget *screen)
{
    // A screen that is no longer the hosted one is ignored, so its late close leaves the current
    // name alone.
    if (T_FORMISMI_TFORM == screen)
        UYGULAMA_ICI.T_FORMISMI_S.clear();
}

void TFrmAnaForm::HostCustomers(bool fromMenu)
{
    // From the menu, the current screen is closed first. Reopening the same screen then builds a
    // fresh one, while a button click on an open screen keeps it.
    if (fromMenu)
        CloseChildScreen();
    ShowChildScreen(QStringLiteral("FrmMusteri"), fromMenu ? nullptr : this);
}

void TFrmAnaForm::HostCatalogue(bool fromMenu)
{
    if (fromMenu)
        CloseChildScreen();
    ShowChildScreen(QStringLiteral("FrmIslemTanit"), fromMenu ? nullptr : this);
}

void TFrmAnaForm::BtnMusteriIslemleriClick() { HostCustomers(false); }
void TFrmAnaForm::Btn_T_IslemClick() { HostCatalogue(false); }
void TFrmAnaForm::BtnBakimHatirlatmaClick() { ShowChildScreen(QStringLiteral("FrmBakimHatirlatma"), this); }

void TFrmAnaForm::MainMenuChange(int index)
{
    QWidget *page = MainMenu->widget(index);
    if (page == sMenuTab) {
        // The menu tab opens the quick-access menu instead of a page.
        const QSignalBlocker block(MainMenu);
        MainMenu->setCurrentWidget(m_lastPage);
        FrmData->PopupMenu->popup(QCursor::pos());
        return;
    }
    // Dragging a tab moves the current page to another index without
    // changing it; only a real change of page closes the hosted screen.
    if (page == m_lastPage)
        return;
    // Recorded before closing, so the next change is compared with this page.
    m_lastPage = page;
    CloseChildScreen();
}
