#include "app/Application.h"
// The shared kit of the screens: the roll-out title panel.

#include "support/TestSupport.h"

#include "app/UAnaForm.h"
#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "ui/PanelBaslik.h"
#include "ui/Skin.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

namespace {

// Counts the resize events of the widgets it watches.
class ResizeCounter : public QObject {
public:
    QHash<QObject *, int> counts;
    void watch(QWidget *w)
    {
        counts[w] = 0;
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && counts.contains(o))
            ++counts[o];
        return false;
    }
};

// Records the addresses handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// A screen as the screens build it: a layout with a left margin for the
// strip, a grid filling it, a close button, and the panel over the left edge.
struct PanelScreen {
    QWidget screen;
    QTableWidget *grid;
    QPushButton *close;
    TPanelBaslik *panel;

    PanelScreen(int designWidth = 300)
    {
        auto *lay = new QHBoxLayout(&screen);
        lay->setContentsMargins(TPanelBaslik::CollapsedWidth, 0, 0, 0);
        grid = new QTableWidget(30, 4, &screen);
        grid->setObjectName("GridMusteriler");
        lay->addWidget(grid);
        panel = new TPanelBaslik(&screen, QStringLiteral("Müşteriler"), designWidth);
        close = new QPushButton(QStringLiteral("X"), &screen);   // made after the panel
        close->setObjectName("BtnKapat");
        screen.resize(800, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // the pointer starts away from the strip (over the grid)
        QTest::mouseMove(&screen, QPoint(600, 250));
        QTRY_VERIFY(!panel->IsOpen());
    }
};

void enter(QWidget *w)
{
    QEnterEvent e(QPointF(5, 5), w->mapTo(w->window(), QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init()
    {
        TestDb::reset();
        resetGlobalRecords();
    }

    // ---- title panel ----------------------------------------------------

    void panelStartsAsStripOverTheScreen()
    {
        PanelScreen s;
        TPanelBaslik *p = s.screen.findChild<TPanelBaslik *>("PanelBaslik");
        QVERIFY(p);
        QCOMPARE(p->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(p->font().pixelSize(), 19);
        QVERIFY(!p->IsOpen());
        QCOMPARE(p->geometry(), QRect(0, 0, TPanelBaslik::CollapsedWidth, 500));
        QCOMPARE(s.screen.layout()->indexOf(p), -1);
        // the grid starts right of the strip; the strip lies above later controls
        QCOMPARE(s.grid->geometry().left(), TPanelBaslik::CollapsedWidth);
        QCOMPARE(s.screen.childAt(5, 250), p);
        QCOMPARE(p->Caption(), QStringLiteral("Müşteriler"));
        QCOMPARE(p->LblFormBaslik->text(), QStringLiteral("Müşteriler"));
        for (QLabel *l : {p->LblFormBaslik, p->LblFormAciklama, p->LblFormEgitim, p->LblFormAltAciklama})
            QVERIFY(!l->isVisible());
    }

    // Rolling the panel out and in changes the panel only: the screen and
    // the grid laid out in it get no resize (which would reload them).
    void rollingOutNeverResizesTheScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse moved over it and away") << "mouse";
        QTest::newRow("calls") << "api";
    }
    void rollingOutNeverResizesTheScreen()
    {
        QFETCH(QString, how);
        PanelScreen s;
        ResizeCounter counter;
        counter.watch(&s.screen);
        counter.watch(s.grid);
        const QSize screenSize = s.screen.size();
        const QRect gridRect = s.grid->geometry();

        if (how == "mouse")
            QTest::mouseMove(&s.screen, QPoint(10, 250));
        else
            s.panel->Open();
        QTRY_VERIFY(s.panel->IsOpen());
        QTest::qWait(20);
        QCOMPARE(s.panel->geometry(), QRect(0, 0, 300, 500));
        QWidget *over = s.screen.childAt(200, 250);   // the panel lies over the grid
        QVERIFY(over == s.panel || s.panel->isAncestorOf(over));
        QVERIFY(s.panel->LblFormAciklama->isVisible());
        QCOMPARE(s.screen.size(), screenSize);
        QCOMPARE(s.grid->geometry(), gridRect);
        QCOMPARE(counter.counts[&s.screen], 0);
        QCOMPARE(counter.counts[s.grid], 0);

        if (how == "mouse")
            QTest::mouseMove(&s.screen, QPoint(600, 250));
        else
            s.panel->Collapse();
        QTRY_VERIFY(!s.panel->IsOpen());
        QTest::qWait(20);
        QCOMPARE(s.panel->geometry(), QRect(0, 0, TPanelBaslik::CollapsedWidth, 500));
        QCOMPARE(s.screen.size(), screenSize);
        QCOMPARE(s.grid->geometry(), gridRect);
        QCOMPARE(counter.counts[&s.screen], 0);
        QCOMPARE(counter.counts[s.grid], 0);
    }

    // Moving onto the labels inside the open panel keeps it open.
    void staysOpenOverItsLabels()
    {
        PanelScreen s;
        QTest::mouseMove(&s.screen, QPoint(10, 250));
        QTRY_VERIFY(s.panel->IsOpen());
        QTest::mouseMove(&s.screen, QPoint(150, 200));
        QTest::mouseMove(&s.screen, QPoint(150, 480));
        QTest::qWait(20);
        QVERIFY(s.panel->IsOpen());
        QTest::mouseMove(&s.screen, QPoint(450, 200));
        QTRY_VERIFY(!s.panel->IsOpen());
    }

    // Rolled out by the mouse, the panel rolls in when the mouse is no longer
    // over it even if no leave was reported; a reported leave rolls it in at once.
    void rollsInWhenTheMouseIsGone()
    {
        PanelScreen s;
        enter(s.panel);   // the pointer rests over the grid
        QVERIFY(s.panel->IsOpen());
        QTRY_VERIFY(!s.panel->IsOpen());
        QCOMPARE(s.panel->width(), int(TPanelBaslik::CollapsedWidth));

        QTest::mouseMove(&s.screen, QPoint(10, 250));
        QTRY_VERIFY(s.panel->IsOpen());
        leave(s.panel);
        QVERIFY(!s.panel->IsOpen());
        // opened by the program, it stays open until the mouse has been over it
        QTest::mouseMove(&s.screen, QPoint(600, 100));
        s.panel->Open();
        QTest::qWait(400);
        QVERIFY(s.panel->IsOpen());
    }

    void followsTheScreensHeight()
    {
        PanelScreen s;
        s.screen.resize(700, 380);
        QCoreApplication::processEvents();
        QCOMPARE(s.panel->geometry(), QRect(0, 0, TPanelBaslik::CollapsedWidth, 380));
        s.panel->Open();
        s.screen.resize(900, 620);
        QCoreApplication::processEvents();
        QCOMPARE(s.panel->geometry(), QRect(0, 0, 300, 620));
        QCOMPARE(s.panel->LblFormAltAciklama->geometry().bottom(), s.panel->contentsRect().bottom());
        // a screen narrower than the rolled-out width: the panel stays inside it
        s.screen.resize(200, 620);
        QCoreApplication::processEvents();
        QCOMPARE(s.panel->width(), s.screen.width());
    }

    void titleLook_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("yasla");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << "DRAGBAR" << 0 << int(Qt::AlignLeft);
        QTest::newRow("right") << "SELECTION" << 1 << int(Qt::AlignRight);
        QTest::newRow("centre") << "DRAGBAR" << 2 << int(Qt::AlignHCenter);
    }
    void titleLook()
    {
        QFETCH(QString, theme);
        QFETCH(int, yasla);
        QFETCH(int, alignment);
        PanelScreen s;
        auto *later = new QLabel("x", &s.screen);
        later->setGeometry(0, 0, 400, 400);
        later->show();
        s.panel->ApplyTitleLook(s.close, theme, yasla);
        QCOMPARE(skinOf(s.panel), theme);
        QCOMPARE(skinOf(s.close), theme);
        QCOMPARE(int(s.panel->CaptionAlignment() & Qt::AlignHorizontal_Mask), alignment);
        auto *caption = s.panel->findChild<QLabel *>("LblPanelCaption");
        QVERIFY(caption);
        QCOMPARE(int(caption->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(s.panel->frameShadow(), QFrame::Raised);
        QCOMPARE(s.screen.childAt(5, 250), s.panel);
    }

    // Help texts fill the panel when the help names the screen; otherwise
    // the designed caption and width stay.
    void fillFromHelp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("openWidth");
        QTest::newRow("help found") << "Müşteri İşlemleri" << 420 << "Müşteri İşlemleri" << 420;
        QTest::newRow("no name: as designed") << "" << 420 << "Müşteriler" << 300;
        QTest::newRow("no width: designed width") << "Müşteri İşlemleri" << 0 << "Müşteri İşlemleri" << 300;
    }
    void fillFromHelp()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(QString, caption);
        QFETCH(int, openWidth);
        PanelScreen s;
        s.panel->LblFormAciklama->setText("tasarım");
        UYGULAMA_ICI.T_FORM_ADI = name;
        UYGULAMA_ICI.T_FORM_ACIKLAMA = "<b>Açıklama</b>";
        UYGULAMA_ICI.T_FORM_EGITIM_LINK = "<a href=\"https://x.test/e\">Eğitim</a>";
        UYGULAMA_ICI.T_FORM_WIDTH = width;
        UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA = "Alt";
        s.panel->FillFromHelp();
        QCOMPARE(s.panel->Caption(), caption);
        QCOMPARE(s.panel->LblFormBaslik->text(), caption);
        QCOMPARE(s.panel->OpenWidth(), openWidth);
        QCOMPARE(s.panel->LblFormAciklama->text(), name.isEmpty() ? QString("tasarım") : QString("<b>Açıklama</b>"));
        QCOMPARE(s.panel->LblFormAltAciklama->text(), name.isEmpty() ? QString() : QString("Alt"));
        s.panel->Open();
        QCOMPARE(s.panel->width(), openWidth);
    }

    // The whole road on the database: the help lookup of the main window,
    // then the panel filled from it.
    void helpRowFillsThePanel()
    {
        MainWindowFixture f;
        addWorkshop(1, "usta@servis.com", "p");
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1 MB','',1)");
        f.signIn("usta@servis.com", "p");
        QVERIFY(f.w->MainMenu->isVisible());
        TestDb::exec("INSERT INTO AT_FORMLAR (T_FORMKOD,T_FORMADI,T_ACIKLAMA,T_EGITIMLINK,T_WIDTH,T_ALT_ACIKLAMA,T_AKTIF) "
                     "VALUES ('FrmIslemTanit','İşlemler','<font color=\"#1F4E79\"><b>Tanım</b></font>',"
                     "'<a href=\"https://x.test/e\">Eğitim</a>',360,'<i>Destek</i>',1)");
        UYGULAMA_ICI.T_FORMISMI_S = "FrmIslemTanit";
        Frame::lookupHelp();
        PanelScreen s;
        s.panel->FillFromHelp();
        QCOMPARE(s.panel->Caption(), QStringLiteral("İşlemler"));
        QCOMPARE(s.panel->OpenWidth(), 360);
        QCOMPARE(s.panel->LblFormAciklama->text(), QStringLiteral("<font color=\"#1F4E79\"><b>Tanım</b></font>"));
        QCOMPARE(s.panel->LblFormAltAciklama->text(), QStringLiteral("<i>Destek</i>"));
    }

    void fixedTexts()
    {
        PanelScreen s;
        s.panel->SetTexts("Yapılan İşlemler", "<b>Ekle</b>", "<a href=\"https://x.test\">Video</a>", "Son", 280);
        QCOMPARE(s.panel->Caption(), QStringLiteral("Yapılan İşlemler"));
        QCOMPARE(s.panel->LblFormBaslik->text(), QStringLiteral("Yapılan İşlemler"));
        QCOMPARE(s.panel->LblFormAciklama->text(), QStringLiteral("<b>Ekle</b>"));
        QCOMPARE(s.panel->LblFormEgitim->text(), QStringLiteral("<a href=\"https://x.test\">Video</a>"));
        QCOMPARE(s.panel->LblFormAltAciklama->text(), QStringLiteral("Son"));
        QCOMPARE(s.panel->OpenWidth(), 280);
    }

    // The labels show markup, not its text; a link opens in the desktop's
    // handler when it is a web or mail address and never when it names a
    // file or a program.
    void labelsRenderMarkupAndOpenWebLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.zerkon.test/egitim" << true;
        QTest::newRow("http") << "http://www.zerkon.test/egitim" << true;
        QTest::newRow("mail") << "mailto:destek@zerkon.test" << true;
        QTest::newRow("file") << "file:///C:/Windows/System32/calc.exe" << false;
        QTest::newRow("relative") << "calc.exe" << false;
    }
    void labelsRenderMarkupAndOpenWebLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        PanelScreen s;
        UrlRecorder rec;
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, &rec, "open");
        s.panel->SetTexts("T", "<b>Kalın</b>", QStringLiteral("<a href=\"%1\">Eğitim</a>").arg(link), "", 300);
        for (QLabel *l : {s.panel->LblFormBaslik, s.panel->LblFormAciklama, s.panel->LblFormEgitim, s.panel->LblFormAltAciklama})
            QCOMPARE(l->textFormat(), Qt::RichText);
        QVERIFY(!s.panel->LblFormEgitim->openExternalLinks());
        emit s.panel->LblFormEgitim->linkActivated(link);
        QCOMPARE(rec.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(rec.opened.first(), QUrl(link));
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
};

ZERKON_TEST_MAIN(TestKit)
#include "tst_kit.moc"
