/*
 * Exercises the main window's warning line and its screen-help lookup through the shared
 * UYGULAMA_ICI record. A warning is raised by setting the message and look fields and clicking a
 * warning button. It then expires only when a test calls TimPingTimer itself. The help lookup is
 * driven by setting the screen key and clicking the help button, then reading the five copied
 * fields back. Each test empties every table in init(), adds its own rows, builds a fresh
 * MainWindowFixture and signs in with a chosen warning duration.
 */
#include "app/Application.h"
// The warning line (looks, expiry after the workshop's number of timer
// ticks, replacement) and the screen-help lookup.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "ui/Skin.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Signed in, with the one-second timer stopped: the tests tick it themselves.
void signIn(MainWindowFixture &f, int uyariSuresi = 5)
{
    addWorkshop(1, "usta@servis.com", "p");
    // addWorkshop always stores 5, so the chosen duration is written over it before signing in.
    TestDb::exec(QStringLiteral("UPDATE AT_FIRMA SET T_UYARI_SURESI = %1").arg(uyariSuresi));
    TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1 MB','',1)");
    f.signIn("usta@servis.com", "p");
    QVERIFY(f.w->MainMenu->isVisible());
    // Sign-in must have copied the workshop's duration into KULLANICIBILGI, since expiry is
    // measured against that copy.
    QCOMPARE(KULLANICIBILGI.UYARI_SURESI, uyariSuresi);
    // Stopped after sign-in, so the count advances only through explicit TimPingTimer calls.
    f.w->TimPing->stop();
}

// The clicked button's handler reads the message and look from UYGULAMA_ICI, so both must be set
// before the click; the button is BtnUyar unless another is given.
void warn(TFrmAnaForm *w, const QString &text, int look, QPushButton *button = nullptr)
{
    UYGULAMA_ICI.UYAR_MESAJ = text;
    UYGULAMA_ICI.UYAR_RENK = look;
    (button ? button : w->BtnUyar)->click();
}

// All three must hold together: empty text, the TRANSPARENT skin and a zero counter.
bool idle(TFrmAnaForm *w)
{
    return w->LblUyari->text().isEmpty() && skinOf(w->LblUyari) == QLatin1String("TRANSPARENT")
           && UYGULAMA_ICI.UYAR_SURE == 0;
}

// The description and lower text embed the code, so each row's values can be told apart. Quotes in
// the code are doubled for the SQL literal, but the name is inserted as is and must not contain
// one. The two-argument arg fills both %1 places and %2, leaving %3 for the second arg call.
void addHelp(const QString &code, const QString &name, int aktif = 1)
{
    TestDb::exec(QStringLiteral("INSERT INTO AT_FORMLAR (T_FORMKOD,T_FORMADI,T_ACIKLAMA,T_EGITIMLINK,T_WIDTH,T_ALT_ACIKLAMA,T_AKTIF) "
                                "VALUES ('%1','%2','<b>Açıklama</b> %1','<a href=\"x\">Eğitim</a>',420,'Alt %1',%3)")
                     .arg(QString(code).replace("'", "''"), name)
                     .arg(aktif));
}

} // namespace

class TestWarnings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    // Look 0 gives SLIDER_ON and look 1 gives SLIDER_OFF. Any other look keeps the skin an earlier
    // warning left, or TRANSPARENT when the line was idle.
    void looks_data()
    {
        QTest::addColumn<int>("before");   // look of an earlier warning, -1: none
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("skin");
        QTest::newRow("confirmation") << -1 << 0 << "SLIDER_ON";
        QTest::newRow("refusal") << -1 << 1 << "SLIDER_OFF";
        QTest::newRow("refusal replaces confirmation") << 0 << 1 << "SLIDER_OFF";
        QTest::newRow("other look keeps refusal") << 1 << 2 << "SLIDER_OFF";
        QTest::newRow("other look keeps confirmation") << 0 << -1 << "SLIDER_ON";
        QTest::newRow("other look keeps idle") << -1 << 5 << "TRANSPARENT";
    }
    void looks()
    {
        QFETCH(int, before);
        QFETCH(int, look);
        QFETCH(QString, skin);
        MainWindowFixture f;
        signIn(f);
        QVERIFY(idle(f.w));
        if (before >= 0)
            warn(f.w, "önceki", before);
        warn(f.w, "İşlem Silindi.", look);
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("İşlem Silindi."));
        QCOMPARE(skinOf(f.w->LblUyari), skin);
        // Every warning starts the counter at 1, including one that replaces an earlier warning.
        QCOMPARE(UYGULAMA_ICI.UYAR_SURE, 1);
        QVERIFY(f.w->LblUyari->isVisible());
    }

    void statusBarButtonShowsTheSameWarning()
    {
        MainWindowFixture f;
        signIn(f);
        warn(f.w, "Kaydedildi.", 0, f.w->sButton1);
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("Kaydedildi."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_ON"));
        QCOMPARE(UYGULAMA_ICI.UYAR_SURE, 1);
    }

    // The rows expect the tick that would raise the counter to uyariSuresi, or past it, to clear
    // the line. For 5, three ticks take the counter from 1 to 4 and the fourth clears it.
    // Durations 0, 1 and 2 all clear on the first tick.
    void expiresAfterUyariSuresiTicks_data()
    {
        QTest::addColumn<int>("uyariSuresi");
        QTest::addColumn<int>("ticksShown");   // ticks after which it still shows
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("5") << 5 << 3;
    }
    void expiresAfterUyariSuresiTicks()
    {
        QFETCH(int, uyariSuresi);
        QFETCH(int, ticksShown);
        MainWindowFixture f;
        signIn(f, uyariSuresi);
        warn(f.w, "Ödeme Kaydedildi.", 1);
        for (int i = 0; i < ticksShown; ++i)
            f.w->TimPingTimer();
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("Ödeme Kaydedildi."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        // The counter is one more than the number of ticks, because a warning starts it at 1.
        QCOMPARE(UYGULAMA_ICI.UYAR_SURE, ticksShown + 1);
        // The clearing tick.
        f.w->TimPingTimer();
        QVERIFY(idle(f.w));
        f.w->TimPingTimer();   // idle stays idle
        QVERIFY(idle(f.w));
    }

    void expiryRunsOnTheOneSecondTimer()
    {
        MainWindowFixture f;
        signIn(f, 2);
        warn(f.w, "Kaydedildi.", 0);
        // The program itself sets the one-second interval. Only then is it shortened, so
        // QTRY_VERIFY, within its default timeout, sees expiry come from real timer events.
        QCOMPARE(f.w->TimPing->interval(), 1000);
        f.w->TimPing->setInterval(10);   // the same handler, faster
        f.w->TimPing->start();
        QTRY_VERIFY(idle(f.w));
    }

    void secondWarningRestartsTheCount()
    {
        MainWindowFixture f;
        signIn(f, 5);
        warn(f.w, "birinci", 0);
        for (int i = 0; i < 3; ++i)
            f.w->TimPingTimer();
        // After three ticks the counter is 4; the new warning must set it back to 1. Without that
        // reset, the next tick would clear "ikinci" at once.
        warn(f.w, "ikinci", 1);
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("ikinci"));
        QCOMPARE(UYGULAMA_ICI.UYAR_SURE, 1);
        for (int i = 0; i < 3; ++i)
            f.w->TimPingTimer();
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("ikinci"));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        // Three ticks after the reset take the counter to 4, and this fifth one clears the line.
        f.w->TimPingTimer();
        QVERIFY(idle(f.w));
    }

    void helpLookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::newRow("row found") << "FrmMusteri" << true;
        QTest::newRow("no row") << "FrmYok" << false;
        QTest::newRow("inactive row counts as missing") << "FrmPasif" << false;
        QTest::newRow("key with a quote is found as written") << "Frm'Tırnak" << true;
        // A key that looks like an SQL condition must match no row rather than every row.
        QTest::newRow("quote cannot widen the match") << "x' OR '1'='1" << false;
        QTest::newRow("empty key") << "" << false;
    }
    void helpLookup()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        addHelp("FrmMusteri", "Müşteriler");
        addHelp("FrmPasif", "Pasif", 0);
        addHelp("Frm'Tırnak", "Tırnaklı");
        MainWindowFixture f;
        signIn(f);
        // values of an earlier lookup
        UYGULAMA_ICI.T_FORM_ADI = "eski";
        UYGULAMA_ICI.T_FORM_ACIKLAMA = "eski açıklama";
        UYGULAMA_ICI.T_FORM_EGITIM_LINK = "eski link";
        UYGULAMA_ICI.T_FORM_WIDTH = 99;
        UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA = "eski alt";

        UYGULAMA_ICI.T_FORMISMI_S = key;
        f.w->BtnFormAciklama->click();
        // Neither a hit nor a miss shows a dialog.
        QVERIFY(Dialogs::shown().isEmpty());
        if (found) {
            QCOMPARE(UYGULAMA_ICI.T_FORM_ADI, key == "FrmMusteri" ? QStringLiteral("Müşteriler") : QStringLiteral("Tırnaklı"));
            QCOMPARE(UYGULAMA_ICI.T_FORM_ACIKLAMA, QStringLiteral("<b>Açıklama</b> ") + key);
            QCOMPARE(UYGULAMA_ICI.T_FORM_EGITIM_LINK, QStringLiteral("<a href=\"x\">Eğitim</a>"));
            QCOMPARE(UYGULAMA_ICI.T_FORM_WIDTH, 420);
            QCOMPARE(UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA, QStringLiteral("Alt ") + key);
        } else {
            QCOMPARE(UYGULAMA_ICI.T_FORM_ADI, QString());
            QCOMPARE(UYGULAMA_ICI.T_FORM_ACIKLAMA, QString());
            QCOMPARE(UYGULAMA_ICI.T_FORM_EGITIM_LINK, QString());
            QCOMPARE(UYGULAMA_ICI.T_FORM_WIDTH, 0);
            // On a miss four fields are emptied or zeroed, but the lower text keeps its earlier
            // value.
            QCOMPARE(UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA, QStringLiteral("eski alt"));
        }
        // The lookup only reads: the table still holds the three rows added above.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FORMLAR").toInt(), 3);
    }

    void helpRowWithEmptyOrNullValues()
    {
        // A NULL link and width, and empty name and lower text, test how missing values are
        // stored.
        TestDb::exec("INSERT INTO AT_FORMLAR (T_FORMKOD,T_FORMADI,T_ACIKLAMA,T_EGITIMLINK,T_WIDTH,T_ALT_ACIKLAMA,T_AKTIF) "
                     "VALUES ('FrmDuyuru','','metin',NULL,NULL,'',1)");
        MainWindowFixture f;
        signIn(f);
        UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA = "eski alt";
        UYGULAMA_ICI.T_FORMISMI_S = "FrmDuyuru";
        // The handler is called directly instead of through the button.
        f.w->BtnFormAciklamaClick();
        // stored as read; the screen shows its designed panel for an empty name
        QCOMPARE(UYGULAMA_ICI.T_FORM_ADI, QString());
        QCOMPARE(UYGULAMA_ICI.T_FORM_ACIKLAMA, QStringLiteral("metin"));
        QCOMPARE(UYGULAMA_ICI.T_FORM_EGITIM_LINK, QString());
        // A NULL width is read as 0 and a NULL link as an empty string.
        QCOMPARE(UYGULAMA_ICI.T_FORM_WIDTH, 0);
        QCOMPARE(UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA, QString());
    }
};

ZERKON_TEST_MAIN(TestWarnings)
#include "tst_warnings.moc"
