/*
 * Local fixtures build screens the way the program does. PanelScreen puts a strip panel over a
 * laid-out grid, and PhoneForm puts the phone field between a second field and a save button.
 * typeTokens drives widgets with named keys, and sendKey and enter/leave deliver events straight
 * to a widget without moving the real pointer. Outcomes are read from Dialogs::shown(), which
 * keeps every box shown, from resize counts and from URL handlers installed for a single case.
 * init empties the tables and the global records before each case.
 */
#include "app/Application.h"
// The shared kit of the screens: the roll-out title panel, the phone
// field, e-mail lower case, Enter on a button and the binding of empty
// hidden identifiers.

#include "support/TestSupport.h"

#include "app/UAnaForm.h"
#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "data/Query.h"
#include "data/System.h"
#include "data/UData.h"
#include "data/Values.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/PanelBaslik.h"
#include "ui/PhoneEdit.h"
#include "ui/Skin.h"
#include "ui/ModalDialog.h"
#include "ui/SizeGuard.h"
#include "ui/EnabledStateGuard.h"
#include "ui/DataGrid.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <memory>

namespace {

// Counts the resize events of the widgets it watches.
class ResizeCounter : public QObject {
public:
    // Resize events counted per watched widget, starting at 0 when watch() is called.
    QHash<QObject *, int> counts;
    void watch(QWidget *w)
    {
        counts[w] = 0;
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only watched widgets count. Returning false passes every event on to the widget, so the
        // counting never changes how the widget behaves.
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
    // QDesktopServices::setUrlHandler invokes this slot by name with the QUrl being opened, so it
    // has to stay a slot taking one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// A screen as the screens build it: a layout with a left margin for the
// strip, a grid filling it, a close button, and the panel over the left edge.
struct PanelScreen {
    QWidget screen;
    QTableWidget *grid;
    QPushButton *close;
    TPanelBaslik *panel;

    // designWidth is the panel's rolled-out width and defaults to 300, the open width the cases
    // below expect.
    PanelScreen(int designWidth = 300)
    {
        auto *lay = new QHBoxLayout(&screen);
        // The left margin equals the collapsed width, so the grid starts right of the strip; the
        // panel itself is not in the layout and lies over the left edge.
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
        // QTRY waits, so a panel that opened because of where the pointer started has time to roll
        // in before the case starts.
        QTRY_VERIFY(!panel->IsOpen());
    }
};

// Sends a synthetic enter event at (5, 5) in the widget, with the window and global positions
// mapped from that point. The panel sees an enter while the real pointer stays wherever it was.
void enter(QWidget *w)
{
    QEnterEvent e(QPointF(5, 5), w->mapTo(w->window(), QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

// A bare leave event, as when the window system reports that the pointer has left the widget.
void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// A customer form as the records screen builds it: the phone field, the
// second phone after it and the save button.
struct PhoneForm {
    QWidget form;
    TPhoneEdit *phone;
    QLineEdit *next;
    QPushButton *save;
    int saves = 0;

    PhoneForm()
    {
        // The seams are reset first, so the recorded boxes and queued answers start empty for each
        // form.
        Seams::reset();
        form.resize(400, 200);
        phone = new TPhoneEdit(&form);
        phone->setObjectName("E_MusteriTel");
        phone->setGeometry(10, 10, 200, 24);
        next = new QLineEdit(&form);
        next->setObjectName("E_MusteriTell");
        next->setGeometry(10, 40, 200, 24);
        save = new QPushButton(QStringLiteral("Kaydet"), &form);
        save->setObjectName("BtnMusteriKaydet");
        save->setGeometry(10, 80, 100, 30);
        // Counting save clicks shows whether a refused leave also stopped the button from acting.
        QObject::connect(save, &QPushButton::clicked, save, [this] { ++saves; });
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The phone field must have the focus with the caret at 0 before keys are typed, because
        // typing fills the mask from the caret.
        phone->setFocus(Qt::OtherFocusReason);
        QVERIFY(phone->hasFocus());
        phone->setCursorPosition(0);
    }
};

// Press and release go straight to the widget, regardless of which widget has the focus. The text
// argument carries the character a real keyboard would send with the key.
void sendKey(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// "<BS>" Backspace, "<C-BS>" Ctrl+Backspace, "<DEL>", "<HOME>", "<END>",
// "<LEFT>", "<SELALL>" Ctrl+A, "<C-V>" Ctrl+V, "<C-X>" Ctrl+X, "<ESC>";
// anything else is typed character by character.
void typeTokens(QWidget *w, const QString &keys)
{
    // Matches either a whole token of capitals and dashes in angle brackets, or a run of anything
    // but "<". A "<" that starts no token matches neither and is skipped, while the characters
    // after it are still typed.
    static const QRegularExpression token(QStringLiteral("<[A-Z-]+>|[^<]+"));
    for (auto it = token.globalMatch(keys); it.hasNext();) {
        const QString t = it.next().captured();
        if (t == "<BS>") sendKey(w, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        else if (t == "<C-BS>") sendKey(w, Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(127)));
        else if (t == "<DEL>") sendKey(w, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
        else if (t == "<HOME>") sendKey(w, Qt::Key_Home);
        else if (t == "<END>") sendKey(w, Qt::Key_End);
        else if (t == "<LEFT>") sendKey(w, Qt::Key_Left);
        else if (t == "<SELALL>") sendKey(w, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        else if (t == "<C-V>") sendKey(w, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        else if (t == "<C-X>") sendKey(w, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
        else if (t == "<ESC>") sendKey(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        else typeText(w, t);
    }
}

// Counts error boxes with exactly this text among all boxes recorded since the seams were reset;
// each comparison adds as 0 or 1.
int errorBoxes(const QString &text)
{
    int n = 0;
    for (const auto &s : Dialogs::shown())
        n += s.kind == Dialogs::Kind::Error && s.text == text;
    return n;
}

// A modal window of the kit's base with a field whose leaving is hooked.
class KitDialog;
// setInstance registers the dialog in this global pointer, and the modal cases check that it
// follows the window's lifetime.
KitDialog *KitInstance = nullptr;
class KitDialog : public TModalDialog {
public:
    QLineEdit *edit;
    TDBGrid *grid;
    int *exits;
    // exits points to a counter outside the dialog, so it can still be read after the dialog is
    // gone.
    KitDialog(QWidget *owner, int *exitCount) : TModalDialog(owner), exits(exitCount)
    {
        setInstance(&KitInstance, this);
        auto *lay = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName("E_Alan");
        grid = new TDBGrid(QStringLiteral("GridKit"), this);
        lay->addWidget(edit);
        lay->addWidget(grid);
        // The hook runs when the field is left. The modal case expects it never to run while the
        // dialog is being torn down.
        hookExit(edit, [this](QWidget *) { ++*exits; });
    }
};

} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init()
    {
        TestDb::reset();
        // Global records are reset along with the tables, so help texts set by one case do not
        // carry into the next.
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
        // Collapsed, the panel is a strip of CollapsedWidth at the left edge and runs the full
        // 500-pixel height.
        QCOMPARE(p->geometry(), QRect(0, 0, TPanelBaslik::CollapsedWidth, 500));
        // An index of -1 means the panel is outside the layout, so rolling out cannot push the
        // grid aside.
        QCOMPARE(s.screen.layout()->indexOf(p), -1);
        // the grid starts right of the strip; the strip lies above later controls
        QCOMPARE(s.grid->geometry().left(), TPanelBaslik::CollapsedWidth);
        // At x = 5 the strip is the topmost widget, above the close button that was made after it.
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
        // A short wait lets any late resize or animation step arrive before the counts are read.
        QTest::qWait(20);
        QCOMPARE(s.panel->geometry(), QRect(0, 0, 300, 500));
        QWidget *over = s.screen.childAt(200, 250);   // the panel lies over the grid
        QVERIFY(over == s.panel || s.panel->isAncestorOf(over));
        QVERIFY(s.panel->LblFormAciklama->isVisible());
        QCOMPARE(s.screen.size(), screenSize);
        QCOMPARE(s.grid->geometry(), gridRect);
        // No resize event at all reached the screen or the grid; an unchanged final size alone
        // would not prove that.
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
        // Both points lie inside the 300-pixel open panel, over its labels. Moving onto child
        // widgets must not count as leaving the panel.
        QTest::mouseMove(&s.screen, QPoint(150, 200));
        QTest::mouseMove(&s.screen, QPoint(150, 480));
        QTest::qWait(20);
        QVERIFY(s.panel->IsOpen());
        // x = 450 is past the open width, so the panel rolls in.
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
        // No leave event was sent, so the panel has to notice by itself that the pointer is
        // elsewhere.
        QTRY_VERIFY(!s.panel->IsOpen());
        QCOMPARE(s.panel->width(), int(TPanelBaslik::CollapsedWidth));

        QTest::mouseMove(&s.screen, QPoint(10, 250));
        QTRY_VERIFY(s.panel->IsOpen());
        // A reported leave rolls the panel in at once, with no waiting.
        leave(s.panel);
        QVERIFY(!s.panel->IsOpen());
        // opened by the program, it stays open until the mouse has been over it
        QTest::mouseMove(&s.screen, QPoint(600, 100));
        s.panel->Open();
        // This waits longer than the cases above needed for a mouse-opened panel to roll in; a
        // program-opened panel must still be open.
        QTest::qWait(400);
        QVERIFY(s.panel->IsOpen());
    }

    // The panel's height follows every screen resize, collapsed or open. The 300-pixel open width
    // is cut to a narrower screen, here 200.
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
        // As the height grows, the bottom label stays on the panel's bottom edge.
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
        // A later label that covers the left area is shown here; the panel still has to be on top
        // after ApplyTitleLook.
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
    // FillFromHelp reads the help fields of UYGULAMA_ICI. An empty T_FORM_ADI keeps the designed
    // caption and description and empties the bottom text. A T_FORM_WIDTH of 0 keeps the designed
    // width of 300, and 420 replaces it.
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
        // The form code selects the AT_FORMLAR row whose T_FORMKOD matches it.
        UYGULAMA_ICI.T_FORMISMI_S = "FrmIslemTanit";
        // The lookup copies the row into UYGULAMA_ICI. The panel is built afterwards, so the
        // lookup needs no screen to exist.
        Frame::lookupHelp();
        PanelScreen s;
        s.panel->FillFromHelp();
        QCOMPARE(s.panel->Caption(), QStringLiteral("İşlemler"));
        QCOMPARE(s.panel->OpenWidth(), 360);
        // Markup stored in the database reaches the label unchanged.
        QCOMPARE(s.panel->LblFormAciklama->text(), QStringLiteral("<font color=\"#1F4E79\"><b>Tanım</b></font>"));
        QCOMPARE(s.panel->LblFormAltAciklama->text(), QStringLiteral("<i>Destek</i>"));
    }

    void fixedTexts()
    {
        PanelScreen s;
        // SetTexts takes the caption, description, training link, bottom text and open width
        // directly, with no help record involved.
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
        // A handler is installed for file as well, so a refusal here comes from the panel and not
        // from the desktop.
        QTest::newRow("file") << "file:///C:/Windows/System32/calc.exe" << false;
        QTest::newRow("relative") << "calc.exe" << false;
    }
    void labelsRenderMarkupAndOpenWebLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        PanelScreen s;
        UrlRecorder rec;
        // Installed handlers receive openUrl calls for these schemes, so nothing is really opened
        // and every request is recorded.
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, &rec, "open");
        s.panel->SetTexts("T", "<b>Kalın</b>", QStringLiteral("<a href=\"%1\">Eğitim</a>").arg(link), "", 300);
        for (QLabel *l : {s.panel->LblFormBaslik, s.panel->LblFormAciklama, s.panel->LblFormEgitim, s.panel->LblFormAltAciklama})
            QCOMPARE(l->textFormat(), Qt::RichText);
        // With external links off, QLabel only emits linkActivated and leaves the decision to the
        // panel.
        QVERIFY(!s.panel->LblFormEgitim->openExternalLinks());
        // Emits the signal directly, as a click on the link would.
        emit s.panel->LblFormEgitim->linkActivated(link);
        QCOMPARE(rec.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(rec.opened.first(), QUrl(link));
        // The handlers are removed before rec goes out of scope, so later cases reach the desktop
        // again.
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // ---- phone field ----------------------------------------------------

    void phoneKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        // The blank mask is 14 characters: three area-code slots in parentheses, then slots in
        // groups of 3, 2 and 2 separated by "-".
        const QString blank = "(   )   -  -  ";
        QTest::newRow("nothing typed") << "" << "" << blank;
        QTest::newRow("full number") << "2121234567" << "" << "(212)123-45-67";
        // A typed ")" jumps past the area code to the local part.
        QTest::newRow("area code skipped with )") << ")1234567" << "" << "(   )123-45-67";
        QTest::newRow("area code skipped with blanks") << "   1234567" << "" << "(   )123-45-67";
        // Typed digits fill slots in order from the area code, so seven digits typed from the
        // start do not land in the local part.
        QTest::newRow("seven digits from the start") << "1234567" << "" << "(123)456-7 -  ";
        QTest::newRow("area code only") << "212" << "" << "(212)   -  -  ";
        QTest::newRow("half a number") << ")12" << "" << "(   )12 -  -  ";
        // A ")" after one digit leaves the rest of the area code blank.
        QTest::newRow("partial area code") << "2)1234567" << "" << "(2  )123-45-67";
        QTest::newRow("letters and signs refused") << "a(b-+.x/" << "" << blank;
        // Only the digits 0 to 9 are taken; digits of other scripts are refused.
        QTest::newRow("other digits refused") << QString::fromUtf8("١٢٣") << "" << blank;
        QTest::newRow("typed past the end") << "21212345678999" << "" << "(212)123-45-67";
        QTest::newRow("backspace") << "2121234567<BS>" << "" << "(212)123-45-6 ";
        // Backspace skips literals. From the end, three backspaces clear 7, then 6, then skip "-"
        // and clear 5, leaving the caret at 10, so 8 goes into the slot that held 5.
        QTest::newRow("backspace over literals") << "2121234567<BS><BS><BS>8" << "" << "(212)123-48-  ";
        QTest::newRow("backspace at the start") << "<BS><BS>" << "" << blank;
        // In a plain QLineEdit, Ctrl+Backspace erases a word; here it changes nothing.
        QTest::newRow("ctrl+backspace changes nothing") << "2121234567<C-BS>" << "" << "(212)123-45-67";
        // Typing replaces the slot at the caret instead of inserting.
        QTest::newRow("overwrite") << "2121234567<HOME>3" << "" << "(312)123-45-67";
        // Delete skips the "(" at the caret and blanks the first digit slot.
        QTest::newRow("delete") << "2121234567<HOME><DEL>" << "" << "( 12)123-45-67";
        QTest::newRow("select all, delete") << "2121234567<SELALL><DEL>" << "" << blank;
        QTest::newRow("select all, retype") << "2121234567<SELALL>5551112233" << "" << "(555)111-22-33";
        QTest::newRow("cut all") << "2121234567<SELALL><C-X>" << "" << blank;
        // Paste keeps only the digits and drops the leading 0, which leaves the ten digits of the
        // number.
        QTest::newRow("paste with leading 0") << "<C-V>" << "0 (212) 123 45 67" << "(212)123-45-67";
        // Seven pasted digits go to the local part, unlike seven typed digits.
        QTest::newRow("paste seven digits") << "<C-V>" << "123 45 67" << "(   )123-45-67";
        // Pasted digits continue from the caret, so "21" plus "2123" completes the area code as
        // 212 and starts the local part with 123.
        QTest::newRow("paste into a started number") << "21<C-V>" << "2123" << "(212)123-  -  ";
        QTest::newRow("paste over all") << "2121234567<SELALL><C-V>" << "5551112233" << "(555)111-22-33";
        QTest::newRow("paste without digits") << "<C-V>" << "yok" << blank;
    }
    void phoneKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        PhoneForm f;
        QGuiApplication::clipboard()->setText(clipboard);
        typeTokens(f.phone, keys);
        QCOMPARE(f.phone->text(), text);
        // Whatever the keys, the text stays a 14-character mask.
        QCOMPARE(f.phone->text().size(), 14);
        QCOMPARE(f.phone->displayText(), text);
        QCOMPARE(f.phone->IsBlank(), text == "(   )   -  -  ");
    }

    // The empty test of the screens reads the 14 characters, however the
    // field was emptied; a stored number is shown as stored.
    void phoneSetByProgram_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << "(   )   -  -  ";
        QTest::newRow("blank mask") << "(   )   -  -  " << "(   )   -  -  ";
        QTest::newRow("stored full") << "(555)123-45-67" << "(555)123-45-67";
        QTest::newRow("stored without area code") << "(   )123-45-67" << "(   )123-45-67";
        // Underscore placeholders are read as blanks.
        QTest::newRow("underscores") << "(___)123-45-67" << "(   )123-45-67";
        QTest::newRow("digits only") << "5551234567" << "(555)123-45-67";
        QTest::newRow("seven digits only") << "1234567" << "(   )123-45-67";
    }
    void phoneSetByProgram()
    {
        QFETCH(QString, set);
        QFETCH(QString, text);
        TPhoneEdit phone;
        QCOMPARE(phone.text(), QStringLiteral("(   )   -  -  "));
        phone.setText(set);
        QCOMPARE(phone.text(), text);
        phone.setText("2121234567");
        // QLineEdit::setText is not virtual, so this call bypasses any setText of TPhoneEdit, and
        // it still has to give the same mask.
        static_cast<QLineEdit &>(phone).setText(set);   // through the base class too
        QCOMPARE(phone.text(), text);
        phone.clear();
        QVERIFY(phone.text() == "(   )   -  -  ");
        phone.setText("2121234567");
        static_cast<QLineEdit &>(phone).clear();
        QVERIFY(phone.text() == "(   )   -  -  ");
        QVERIFY(phone.text() != "()--");
    }

    // A half-filled number cannot be left: Tab, a click on another field or
    // on the save button, or a focus move by the program all leave the focus
    // in the field with the standard error box, and the save button is not
    // pressed. A blank, complete or area-code-less number is left freely.
    void phoneLeaving_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("refused");
        QTest::newRow("half, tab") << "2121" << "tab" << true;
        QTest::newRow("half, back-tab") << "2121" << "backtab" << true;
        QTest::newRow("half, click next field") << "2121" << "click" << true;
        // Seven digits typed with an area code still leave the local part incomplete.
        QTest::newRow("half, click save") << "2121234" << "save" << true;
        QTest::newRow("half, click save through the window") << "2121234" << "windowsave" << true;
        // Here the area code is skipped, but only five of the seven local digits are given.
        QTest::newRow("half, moved by the program") << ")12345" << "program" << true;
        // An area code on its own counts as half-filled.
        QTest::newRow("area code only, click save") << "212" << "save" << true;
        QTest::newRow("full, click save") << "2121234567" << "save" << false;
        QTest::newRow("full, click save through the window") << "2121234567" << "windowsave" << false;
        QTest::newRow("full, tab") << "2121234567" << "tab" << false;
        // All seven local digits without an area code are accepted.
        QTest::newRow("no area code, click") << ")1234567" << "click" << false;
        QTest::newRow("blank, click save") << "" << "save" << false;
        QTest::newRow("blank, moved by the program") << "" << "program" << false;
        // Emptied again with select-all and Delete, the field is blank and can be left freely.
        QTest::newRow("emptied again, tab") << "2121<SELALL><DEL>" << "tab" << false;
    }
    void phoneLeaving()
    {
        QFETCH(QString, keys);
        QFETCH(QString, how);
        QFETCH(bool, refused);
        PhoneForm f;
        typeTokens(f.phone, keys);
        const QString typed = f.phone->text();
        // The rule can be read directly before any attempt to leave the field.
        QCOMPARE(f.phone->IsAcceptable(), !refused);
        if (how == "tab")
            QTest::keyClick(f.phone, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(f.phone, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "click")
            QTest::mouseClick(f.next, Qt::LeftButton);
        else if (how == "save")
            QTest::mouseClick(f.save, Qt::LeftButton);
        else if (how == "windowsave")   // as the window system delivers a click
            QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, f.save->geometry().center());
        else
            f.next->setFocus(Qt::OtherFocusReason);
        // A short wait lets queued focus changes settle before the focus is read.
        QTest::qWait(20);
        QCOMPARE(f.phone->hasFocus(), refused);
        // Exactly one box, the field's own message, and no box of any other kind.
        QCOMPARE(errorBoxes(TPhoneEdit::incompleteMessage()), refused ? 1 : 0);
        QCOMPARE(Dialogs::shown().size(), refused ? 1 : 0);
        QCOMPARE(f.phone->text(), typed);
        if (how.endsWith("save"))
            QCOMPARE(f.saves, refused ? 0 : 1);
        if (refused) {
            // the caret waits at the first missing digit; completing the number lets the user go
            QCOMPARE(f.phone->cursorPosition(), typed.indexOf(' ', 5));
            typeTokens(f.phone, "<END>");
            f.phone->setCursorPosition(typed.indexOf(' ', 5));
            // Seven 9s overwrite from the first gap, and any past the end are dropped, so the
            // number is complete whatever was missing.
            typeTokens(f.phone, "9999999");
            QVERIFY(f.phone->IsAcceptable());
            QTest::mouseClick(f.next, Qt::LeftButton);
            QTRY_VERIFY(f.next->hasFocus());
            // Still only the first box: leaving a complete number shows nothing new.
            QCOMPARE(Dialogs::shown().size(), 1);
        }
    }

    // Esc abandons what was typed since the field got the focus, so a
    // half-typed change can be dropped and the field left.
    void phoneEscapeRestores()
    {
        PhoneForm f;
        typeTokens(f.phone, "2121234567");
        // Leaving and coming back sets the text that Esc later returns to.
        QTest::keyClick(f.phone, Qt::Key_Tab);
        QTRY_VERIFY(f.next->hasFocus());
        QTest::mouseClick(f.phone, Qt::LeftButton);
        QTRY_VERIFY(f.phone->hasFocus());
        typeTokens(f.phone, "<END><BS><BS><BS>");
        QCOMPARE(f.phone->text(), QStringLiteral("(212)123-4 -  "));
        typeTokens(f.phone, "<ESC>");
        // Esc restores the text the field had when it got the focus.
        QCOMPARE(f.phone->text(), QStringLiteral("(212)123-45-67"));
        QTest::keyClick(f.phone, Qt::Key_Tab);
        QTRY_VERIFY(f.next->hasFocus());
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // ---- e-mail lower case ----------------------------------------------

    void mailLowerCase_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("lower");
        QTest::newRow("caps lock, dotted I") << "SERVİS@X.COM" << "servis@x.com";
        QTest::newRow("dotless capital I") << "INFO@IZMIR.COM" << "info@izmir.com";
        QTest::newRow("small dotless i stays") << "ıspanak@x.com" << "ıspanak@x.com";
        QTest::newRow("Turkish capitals") << "ŞÖĞÜÇ@X.COM" << "şöğüç@x.com";
        QTest::newRow("already lower") << "usta@servis.com" << "usta@servis.com";
        QTest::newRow("combining dot dropped") << QString::fromUtf8("servi\xcc\x87s@x.com") << "servis@x.com";
        QTest::newRow("digits and signs") << "A_B-1.2+3@X.COM" << "a_b-1.2+3@x.com";
    }
    void mailLowerCase()
    {
        QFETCH(QString, input);
        QFETCH(QString, lower);
        QCOMPARE(plainLower(input), lower);
        QWidget form;
        auto *mail = new QLineEdit(&form);
        mail->setObjectName("ELoginMailAdresi");
        setCharCaseLower(mail);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        mail->setFocus();
        // typed key by key
        typeText(mail, input);
        QCOMPARE(mail->text(), lower);
        // The caret sits at the end of the lowered text.
        QCOMPARE(mail->cursorPosition(), lower.size());
        // typed in the middle: the caret stays behind the typed letter
        mail->setCursorPosition(0);
        typeText(mail, "İ");
        QCOMPARE(mail->text(), "i" + lower);
        // İ typed in the middle becomes i, and the caret stays right after it at 1.
        QCOMPARE(mail->cursorPosition(), 1);
        // pasted
        mail->clear();
        QGuiApplication::clipboard()->setText(input);
        // Ctrl+V is sent straight to the field, and the pasted text is lowered as a whole.
        sendKey(mail, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCOMPARE(mail->text(), lower);
    }

    // ---- Enter on a button ----------------------------------------------

    void enterClicksTheFocusedButton_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("on a screen") << false;
        QTest::newRow("in a dialog, default button") << true;
    }
    void enterClicksTheFocusedButton()
    {
        QFETCH(bool, inDialog);
        // A QDialog handles Enter itself for its default button. The case checks that the focused
        // button, which is also the default, still gets exactly one click per Enter and the other
        // button none.
        std::unique_ptr<QWidget> form(inDialog ? new QDialog : new QWidget);
        auto *button = new QPushButton(QStringLiteral("Profili Tamamla"), form.get());
        button->setObjectName("BtnProfiliTamamla");
        auto *other = new QPushButton(QStringLiteral("Geri"), form.get());
        other->move(0, 40);
        if (inDialog)
            button->setDefault(true);
        int clicks = 0, others = 0;
        QObject::connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
        QObject::connect(other, &QPushButton::clicked, other, [&others] { ++others; });
        enterClicks(button);
        enterClicks(button);   // a second call adds nothing
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks, 2);
        // a held key clicks once
        QTest::keyPress(button, Qt::Key_Return);
        QTest::keyEvent(QTest::Press, button, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        QTest::keyRelease(button, Qt::Key_Return);
        // Two plain presses count as two clicks, and the auto-repeat press adds none, so clicks
        // goes from 2 to 4.
        QCOMPARE(clicks, 4);
        // Space still clicks, once
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks, 5);
        QCOMPARE(others, 0);
        // Enter on the button must not close the dialog.
        if (inDialog)
            QVERIFY(form->isVisible());
        // a disabled button does nothing
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 5);
    }

    // ---- identifiers of hidden fields -----------------------------------

    // An empty hidden identifier is bound as '' (never NULL): "<>" keeps
    // every row and "=" matches none; a NULL would drop every row of "<>".
    void emptyIdentifierKeepsComparisons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("different");
        QTest::addColumn<int>("equal");
        QTest::newRow("empty") << "" << 3 << 0;
        QTest::newRow("null text") << QString() << 3 << 0;
        // A single blank counts as empty, so "<>" keeps all three rows.
        QTest::newRow("blank") << " " << 3 << 0;
        QTest::newRow("identifier") << "2" << 2 << 1;
    }
    void emptyIdentifierKeepsComparisons()
    {
        QFETCH(QString, id);
        QFETCH(int, different);
        QFETCH(int, equal);
        MainWindowFixture f;
        TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,1,'A'),(1,2,'B'),(1,3,'C')");
        QVERIFY(ConnectDB());
        QCOMPARE(idParam(id).isNull(), false);
        TUniQuery *q = FrmData->UniBosta;
        // The same statement runs with "<>" and then "="; the identifier "2" gives 2 different
        // rows and 1 equal row among the three.
        for (const auto &[op, expected] : {std::pair{QStringLiteral("<>"), different}, std::pair{QStringLiteral("="), equal}}) {
            q->Clear();
            q->Add("SELECT T_MUSTERIID FROM AT_MUSTERI");
            q->Add("WHERE T_FIRMAID = 1 AND T_MUSTERIID " + op + " :X");
            q->ParamByName("X", idParam(id));
            q->Open();
            QCOMPARE(q->RecordCount(), expected);
        }
        // what a NULL would do
        q->Clear();
        q->Add("SELECT T_MUSTERIID FROM AT_MUSTERI WHERE T_FIRMAID = 1 AND T_MUSTERIID <> :X");
        // With a NULL parameter, T_MUSTERIID <> NULL is unknown for every row under SQL's
        // three-valued logic, so nothing comes back.
        q->ParamByName("X", QVariant());
        q->Open();
        QCOMPARE(q->RecordCount(), 0);
    }

    // ---- modal window base ----------------------------------------------

    // Esc closes the window from any child that has the focus; the global
    // pointer lives as long as the window; the field hooks are gone before
    // the fields die (the focused field's last focus-out runs nothing);
    // showModal frees the window once it closed.
    void modalBase_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("edit") << "E_Alan";
        QTest::newRow("grid") << "GridKit";
    }
    void modalBase()
    {
        QFETCH(QString, focus);
        QWidget owner;
        owner.show();
        int exits = 0;
        auto *d = new KitDialog(&owner, &exits);
        QCOMPARE(KitInstance, d);
        QPointer<QDialog> alive(d);
        bool escaped = false;
        // Runs once showModal's event loop has started: it focuses the chosen child and presses
        // Esc there.
        QTimer::singleShot(0, d, [&] {
            auto *w = d->findChild<QWidget *>(focus);
            w->activateWindow();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            escaped = true;
        });
        QTimer::singleShot(3000, d, [d] { d->done(7); });   // never reached when Esc works
        // showModal returns the dialog's result. alive turns null only if the dialog was deleted
        // after closing.
        const int result = TModalDialog::showModal(d);
        QVERIFY(escaped);
        // Esc gives Rejected, not the 7 of the fallback timer.
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(alive.isNull());
        // The dialog's death clears the global pointer.
        QCOMPARE(KitInstance, nullptr);
        QCOMPARE(exits, 0);
    }

    // A window made after another keeps its own pointer when the first dies.
    void modalInstanceOfTheLaterWindowStays()
    {
        int exits = 0;
        auto *first = new KitDialog(nullptr, &exits);
        auto *second = new KitDialog(nullptr, &exits);
        // Deleting the first dialog must not clear the pointer, which now names the second.
        delete first;
        QCOMPARE(KitInstance, second);
        delete second;
        QCOMPARE(KitInstance, nullptr);
    }

    // ---- reload on resize ------------------------------------------------

    void sizeGuard()
    {
        // onResize runs the reload only for a real change of size and returns whether it did. It
        // also refuses resizes that arrive during its own reload.
        Ui::SizeGuard g;
        int reloads = 0;
        const QResizeEvent same(QSize(300, 200), QSize(300, 200));
        const QResizeEvent wider(QSize(320, 200), QSize(300, 200));
        // Old and new sizes are equal, so there is no reload and the result is false.
        QVERIFY(!g.onResize(&same, [&] { ++reloads; }));
        QCOMPARE(reloads, 0);
        // a reload whose layout resizes the screen again does not start another
        QVERIFY(g.onResize(&wider, [&] {
            ++reloads;
            // Inside the reload the guard is loading, so a nested resize is refused.
            QVERIFY(!g.onResize(&wider, [&] { ++reloads; }));
        }));
        QCOMPARE(reloads, 1);
        QVERIFY(!g.loading());
        {
            // Loading is a scope object: while it lives, realChange reports false even for the
            // width change from 300 to 320.
            const Ui::SizeGuard::Loading load(g);
            QVERIFY(!g.realChange(&wider));
        }
        QVERIFY(g.realChange(&wider));
    }

    // ---- busy state --------------------------------------------------------

    void enabledStateComesBackUnlessDismissed()
    {
        QLineEdit a, b;
        b.setEnabled(false);
        try {
            // The guard records each widget's enabled state and restores it when destroyed, also
            // during stack unwinding: a comes back enabled and b comes back disabled, even though
            // b was enabled inside.
            Ui::EnabledStateGuard g({&a, &b});
            a.setEnabled(false);
            b.setEnabled(true);
            throw 1;
        } catch (int) {
        }
        QVERIFY(a.isEnabled());
        QVERIFY(!b.isEnabled());
        {
            Ui::EnabledStateGuard g({&a});
            a.setEnabled(false);
            // dismiss keeps the changes made inside the scope.
            g.dismiss();
        }
        QVERIFY(!a.isEnabled());
    }
};

ZERKON_TEST_MAIN(TestKit)
#include "tst_kit.moc"
