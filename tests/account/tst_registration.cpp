// Registration of a new workshop against the real database and the test SMS
// gateway: from the first field to signing in with the new account (the
// exact request the gateway received, the account row and the SMS log row
// with the code masked), each refusal of the field checks, the duplicate
// e-mail before the send and after it, the gateway's refusals and failures,
// the countdown's end, "Geri" and the settings that are missing.

#include "support/TestSupport.h"
#include "support/TestServers.h"

#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/Gerekli.h"
#include "data/UData.h"
#include "net/Net.h"
#include "ui/PhoneEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using Dialogs::Answer;

namespace {

// Expected SMS text for the code 4321, which init() makes the random source return;
// registersAndSignsIn replaces that code with asterisks before comparing it with the SMS_LOG row.
const QString kMessage = QStringLiteral(
    "Firma Takip/Kontrol programına üyelik için tek seferlik onay kodunuz : 4321\r https://www.zerkon.test \r "
    "İşlerinizi Kolaylaştırın.");

// Expected form-encoded body of the single POST that the gateway receives in registersAndSignsIn.
// It is built from the user, password and sender in settings() and from the message with the code,
// so changing either settings() or the random source changes this value.
const QString kBody = QStringLiteral(
    "data=%3Csms%3E%3Ckno%3E%3C%2Fkno%3E%3Ckulad%3E905321234567%3C%2Fkulad%3E%3Csifre%3EAb12Cd34%3C%2Fsifre%3E"
    "%3Cgonderen%3E8501234567%3C%2Fgonderen%3E%3Cmesaj%3EFirma+Takip%2FKontrol+program%C4%B1na+%C3%BCyelik+"
    "i%C3%A7in+tek+seferlik+onay+kodunuz+%3A+4321%0D+https%3A%2F%2Fwww.zerkon.test+%0D+%C4%B0%C5%9Flerinizi+"
    "Kolayla%C5%9Ft%C4%B1r%C4%B1n.%3C%2Fmesaj%3E%3Cnumaralar%3E%28532%29123-45-67%3C%2Fnumaralar%3E%3Ctur%3E"
    "Normal%3C%2Ftur%3E%3C%2Fsms%3E");

// Builds the settings text around the gateway URL. The [operator] mail is the address the
// "refused" row expects at the end of its message. timeout=2 is below the 5.0 delay of the "hangs"
// row, and that row expects the send to end in an error box.
QString settings(const QString &url)
{
    return QStringLiteral("[sms]\nurl=%1\nuser=905321234567\npassword=Ab12Cd34\nsender=8501234567\n"
                          "connect_timeout=1\ntimeout=2\n"
                          "[operator]\nweb=https://www.zerkon.test\nmail=destek@zerkon.test\n")
        .arg(url);
}

// Gives the object name of the widget with application focus, or an empty string when no widget
// has focus, so that focus can be compared by name.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace

// Qt Test class whose slots run against the real database and the test gateway. init() resets the
// database before each function and each data row, and fixes the random source so the SMS code is
// always 4321.
class TestRegistration : public QObject {
    Q_OBJECT
private:
    // Opens the panel and fills every field validly (the agreement ticked).
    static void openAndFill(TFrmAnaForm *w)
    {
        QTest::mouseClick(w->BtnLoginYeniKayit, Qt::LeftButton);
        ZT_REQUIRE(w->PYeniKullanici->isVisible());
        w->E_Yeni_AdiSoyadi->setText("Ayşe Yılmaz");
        w->E_Yeni_FirmaAdi->setText("Yılmaz Oto");
        // Ten digits with no formatting; registersAndSignsIn shows the phone edit displaying such
        // a number as (532)123-45-67.
        w->E_Yeni_Tel->setText("5321234567");
        w->E_Yeni_Mail->setText("yeni@servis.com");
        w->E_Yeni_Sifre->setText("gizli1");
        w->E_Yeni_SifreTekrar->setText("gizli1");
        w->CheckHizmetSozlesmesi->setChecked(true);
    }
    // Queues one Yes before the click, because the click asks the "Son Aşama." question before it
    // sends. The test with no settings shows that the settings error comes first, so in that test
    // the Yes is never used.
    static void sendCode(TFrmAnaForm *w)
    {
        Seams::answer({Answer::Yes});
        QTest::mouseClick(w->BtnProfiliTamamla, Qt::LeftButton);
    }
    // The state the panel has before any code is sent: both groups are editable, the send button
    // is shown, the code group is hidden and the countdown is stopped. Every refused or failed
    // send must leave the panel in this state.
    static void assertEntryState(TFrmAnaForm *w)
    {
        QVERIFY(w->G_YoneticiBilgi->isEnabled());
        QVERIFY(w->G_HizmetSozlesmesi->isEnabled());
        QVERIFY(w->BtnProfiliTamamla->isVisible());
        QVERIFY(!w->G_SmsOnay->isVisible());
        QVERIFY(!w->TimSmsOnay->isActive());
    }
    // Counts SMS_LOG rows. In these tests a row appears only after the gateway has accepted the
    // message: a refusal, an error or an unreachable database leaves zero rows.
    static int smsLogRows() { return TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG").toInt(); }

private slots:
    void initTestCase() { TestDb::init(); }
    // Runs before every test function and every data row, so each row starts from an empty
    // database and a known code.
    void init()
    {
        TestDb::reset();
        // The lambda ignores its range arguments and always returns 4321, which is the code that
        // kMessage and the typed codes rely on.
        Random::setSource([](int, int) { return 4321; });
    }
    // An empty function hands the random source back to its default after each test.
    void cleanup() { Random::setSource({}); }

    void registersAndSignsIn()
    {
        TestGateway gw;
        // The reply body is stored as it is in T_SONUC of the log row (checked further down).
        gw.script(200, QStringLiteral("1:OK:123456"));
        useSettings(settings(gw.url()));
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1','n',1)");
        MainWindowFixture f;
        TFrmAnaForm *w = f.w;
        w->activateWindow();
        // The window must be active for QApplication::focusWidget, and so for focused(), to report
        // anything.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->BtnLoginYeniKayit, Qt::LeftButton);
        QVERIFY(!w->PLogin->isVisible());
        QVERIFY(w->PYeniKullanici->isVisible());
        QCOMPARE(focused(), QStringLiteral("E_Yeni_AdiSoyadi"));

        // typed along the Enter chain, through the check box to the button
        typeText(w->E_Yeni_AdiSoyadi, "Ayşe Yılmaz");
        pressEnter(w->E_Yeni_AdiSoyadi);
        QCOMPARE(focused(), QStringLiteral("E_Yeni_FirmaAdi"));
        typeText(w->E_Yeni_FirmaAdi, "Yılmaz Oto");
        pressEnter(w->E_Yeni_FirmaAdi);
        QCOMPARE(focused(), QStringLiteral("E_Yeni_Tel"));
        // Typing starts at position 1 of the phone edit; the check further down shows that the ten
        // digits end up as (532)123-45-67.
        w->E_Yeni_Tel->setCursorPosition(1);
        typeText(w->E_Yeni_Tel, "5321234567");
        pressEnter(w->E_Yeni_Tel);
        QCOMPARE(focused(), QStringLiteral("E_Yeni_Mail"));
        // Typed in mixed case; the check further down expects lower case, so the mail edit stores
        // the address lowered.
        typeText(w->E_Yeni_Mail, "Yeni@Servis.COM");
        pressEnter(w->E_Yeni_Mail);
        QCOMPARE(focused(), QStringLiteral("E_Yeni_Sifre"));
        typeText(w->E_Yeni_Sifre, "gizli1");
        pressEnter(w->E_Yeni_Sifre);
        typeText(w->E_Yeni_SifreTekrar, "gizli1");
        pressEnter(w->E_Yeni_SifreTekrar);
        QCOMPARE(focused(), QStringLiteral("CheckHizmetSozlesmesi"));
        QTest::keyClick(w->CheckHizmetSozlesmesi, Qt::Key_Space);
        QVERIFY(w->CheckHizmetSozlesmesi->isChecked());
        // Enter on the check box moves focus to the button and leaves the box ticked, as the
        // checks before and after this line show.
        pressEnter(w->CheckHizmetSozlesmesi);
        QVERIFY(w->CheckHizmetSozlesmesi->isChecked());
        QCOMPARE(focused(), QStringLiteral("BtnProfiliTamamla"));
        QCOMPARE(w->E_Yeni_Tel->text(), QStringLiteral("(532)123-45-67"));
        QCOMPARE(w->E_Yeni_Mail->text(), QStringLiteral("yeni@servis.com"));
        saveShot(w, "registration", QSize(1280, 720));
        // This answer is used by the confirmation question that the Enter on the button raises.
        Seams::answer({Answer::Yes});
        pressEnter(w->BtnProfiliTamamla);

        // Exactly one dialog is shown, the question; a successful send adds no further box.
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Son Aşama."));
        // The question repeats the formatted phone with a leading 0.
        QCOMPARE(Dialogs::shown()[0].text,
                 QStringLiteral("0(532)123-45-67 Telefon numarasına SMS onay kodu gönderilecektir.Devam Etmek İstiyor musunuz? "));

        const auto reqs = gw.requests();
        QCOMPARE(reqs.size(), 1);
        // The request goes out as an HTTP/1.0 POST to the path in the settings URL.
        QCOMPARE(reqs[0]["request_line"].toString(), QStringLiteral("POST /panel/smsgonder1Npost.php HTTP/1.0"));
        QCOMPARE(reqs[0]["body"].toString(), kBody);

        // waiting for the code
        QCOMPARE(w->LGeriSayim->text(), QString());
        QVERIFY(!w->G_YoneticiBilgi->isEnabled());
        QVERIFY(!w->G_HizmetSozlesmesi->isEnabled());
        QVERIFY(w->G_SmsOnay->isVisible());
        QVERIFY(w->TimSmsOnay->isActive());
        // The countdown starts at 180 ticks; countdownEndsAndRefusesCompletion follows it down to
        // 0.
        QCOMPARE(w->gerisayim, 180);
        QVERIFY(!w->BtnLoginGeri->isVisible());
        QVERIFY(!w->BtnProfiliTamamla->isVisible());
        QVERIFY(!w->BtnTekrarSmsGonder->isVisible());
        QCOMPARE(focused(), QStringLiteral("E_SmsOnayGir"));
        // The database connection used for the duplicate check and the log is closed again once
        // the send is done.
        QVERIFY(!FrmData->UniBaglan().isOpen());
        // Only when ZT_SHOTS is set: one manual tick gives the screenshot a countdown value, then
        // the label is cleared so the remaining checks in this test are unaffected.
        if (!qEnvironmentVariableIsEmpty("ZT_SHOTS")) {
            w->TimSmsOnayTimer();
            saveShot(w, "code-entry", QSize(1280, 720));
            w->LGeriSayim->clear();
        }

        // the log row, the code masked
        const auto log = TestDb::rows("SELECT T_MODUL,T_EKRAN,T_MESAJ,T_TEL,T_SONUC,T_CREATEUSER,T_PC,T_IP FROM SMS_LOG");
        QCOMPARE(log.size(), 1);
        // T_MODUL 5 and T_EKRAN "YeniKayıt" identify this screen in the log.
        QCOMPARE(log[0][0].toInt(), 5);
        QCOMPARE(log[0][1].toString(), QStringLiteral("YeniKayıt"));
        // Masking replaces the four digits with four asterisks and leaves the rest of the message
        // as it was sent.
        QString masked = kMessage;
        masked.replace("4321", "****");
        QCOMPARE(log[0][2].toString(), masked);
        QCOMPARE(log[0][3].toString(), QStringLiteral("(532)123-45-67"));
        QCOMPARE(log[0][4].toString(), QStringLiteral("1:OK:123456"));
        // T_CREATEUSER is 0 because no account is signed in yet while registering.
        QCOMPARE(log[0][5].toInt(), 0);
        QCOMPARE(log[0][6].toString(), KULLANICIBILGI.PC_NAME);
        QCOMPARE(log[0][7].toString(), KULLANICIBILGI.PC_IP);

        // no second SMS from a second click or Enter
        w->BtnProfiliTamamlaClick();
        QCOMPARE(gw.requests().size(), 1);

        // code checks
        struct Case { QString typed, caption, text; };
        // "123" is too short and gives the missing-information wording. "0123" and "4322" have the
        // right length but the wrong value and give the wrong-code wording. After each one the
        // edit is emptied and gets focus back.
        for (const Case &c : {Case{"123", "Eksik Bilgi", "Onay Kodunu eksik girdiniz."},
                              Case{"0123", "Hatalı Bilgi", "Hatalı SMS Kodu Girdiniz."},
                              Case{"4322", "Hatalı Bilgi", "Hatalı SMS Kodu Girdiniz."}}) {
            Dialogs::shown().clear();
            w->E_SmsOnayGir->setText(c.typed);
            QTest::mouseClick(w->BtnKaydiTamamla, Qt::LeftButton);
            QCOMPARE(Dialogs::shown().size(), 1);
            QCOMPARE(Dialogs::shown()[0].caption, c.caption);
            QCOMPARE(Dialogs::shown()[0].text, c.text);
            QCOMPARE(w->E_SmsOnayGir->text(), QString());
            QCOMPARE(focused(), QStringLiteral("E_SmsOnayGir"));
        }
        // None of the wrong codes created an account.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA").toInt(), 0);

        // the right code before the first tick: the account, first number 1
        Dialogs::shown().clear();
        w->E_SmsOnayGir->setText("4321");
        QTest::mouseClick(w->BtnKaydiTamamla, Qt::LeftButton);
        // Success shows no dialog; the result appears as a memo line on the login panel instead.
        QVERIFY(Dialogs::shown().isEmpty());
        const auto acc = TestDb::rows("SELECT T_FIRMAID,T_ADI,T_TEL,T_MAIL,T_SIFRE,T_FIRMAADI,T_AKTIF FROM AT_FIRMA");
        QCOMPARE(acc.size(), 1);
        // The first account in an emptied table gets T_FIRMAID 1.
        QCOMPARE(acc[0][0].toInt(), 1);
        QCOMPARE(acc[0][1].toString(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(acc[0][2].toString(), QStringLiteral("(532)123-45-67"));
        QCOMPARE(acc[0][3].toString(), QStringLiteral("yeni@servis.com"));
        // The password is stored as the hexadecimal MD5 of the typed text, not as the text itself.
        QCOMPARE(acc[0][4].toString(), QString::fromLatin1(QCryptographicHash::hash("gizli1", QCryptographicHash::Md5).toHex()));
        QCOMPARE(acc[0][5].toString(), QStringLiteral("Yılmaz Oto"));
        QCOMPARE(acc[0][6].toInt(), 1);

        // After success the login panel returns with the new mail filled in, and the
        // new-registration button stays hidden.
        QVERIFY(w->PLogin->isVisible());
        QVERIFY(!w->PYeniKullanici->isVisible());
        QCOMPARE(w->ELoginMailAdresi->text(), QStringLiteral("yeni@servis.com"));
        QVERIFY(!w->BtnLoginYeniKayit->isVisible());
        QCOMPARE(w->MemoLines().value(0), QStringLiteral("- Yeni Profiliniz Oluşturuldu."));
        QVERIFY(w->MemoLogin->isVisible());
        // The workshop name is kept and the person's name is cleared, matching what "Geri" keeps
        // in backKeepsWhatThePanelKeeps.
        QCOMPARE(w->E_Yeni_FirmaAdi->text(), QStringLiteral("Yılmaz Oto"));
        QCOMPARE(w->E_Yeni_AdiSoyadi->text(), QString());

        // and the new workshop signs in
        w->ELoginSifre->setText("gizli1");
        QTest::mouseClick(w->BtnLoginGiris, Qt::LeftButton);
        QVERIFY(w->MainMenu->isVisible());
        // Signing in with the new mail and password loads the new account into KULLANICIBILGI.
        QCOMPARE(KULLANICIBILGI.FIRMAID, 1);
        QCOMPARE(KULLANICIBILGI.FIRMAADI, QStringLiteral("Yılmaz Oto"));
    }

    // Each row spoils one thing in an otherwise valid form and expects a caption, a text and the
    // field that gets focus. The last row has a phone without an area code, passes every check and
    // reaches the question. Its empty focus skips the focus check.
    void fieldChecksRefuseInOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("name") << "E_Yeni_AdiSoyadi" << "Eksik Bilgi" << "Sizi tanımamız için Adınız ve Soyadınızı giriniz. " << "E_Yeni_AdiSoyadi";
        QTest::newRow("workshop") << "E_Yeni_FirmaAdi" << "Eksik Bilgi" << "Firma adını giriniz. " << "E_Yeni_FirmaAdi";
        QTest::newRow("mail") << "E_Yeni_Mail" << "Eksik Bilgi" << "E-Mail adresini Giriniz. " << "E_Yeni_Mail";
        QTest::newRow("password") << "E_Yeni_Sifre" << "Eksik Bilgi" << "Giriş Şifresi Belirleyiniz. " << "E_Yeni_Sifre";
        QTest::newRow("repetition") << "E_Yeni_SifreTekrar" << "Eksik Bilgi" << "Giriş Şifresinin Tekrarını Giriniz. " << "E_Yeni_SifreTekrar";
        QTest::newRow("mismatch") << "mismatch" << "Hatalı şifre girişi" << "Tam kaydı oluştururken bir baktım ki Şifreler uyuşmuyor. " << "E_Yeni_Sifre";
        QTest::newRow("phone") << "E_Yeni_Tel" << "Eksik Bilgi" << "Telefon Numarasını Giriniz. " << "E_Yeni_Tel";
        QTest::newRow("agreement") << "CheckHizmetSozlesmesi" << "Eksik Bilgi" << "Hizmet Sözleşmesini kabul ediniz. " << "CheckHizmetSozlesmesi";
        // Seven digits leave the area code as three blanks, and the question shows it that way.
        QTest::newRow("phone without area code passes") << "area" << "Son Aşama." << "0(   )123-45-67 Telefon numarasına SMS onay kodu gönderilecektir.Devam Etmek İstiyor musunuz? " << "";
    }
    void fieldChecksRefuseInOrder()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        TestGateway gw;
        useSettings(settings(gw.url()));
        MainWindowFixture f;
        openAndFill(f.w);
        // "mismatch" and "area" are not widget names, and the phone edit and the check box are
        // handled on their own branches. Every other name is cleared as a QLineEdit looked up by
        // object name.
        if (field == "mismatch")
            f.w->E_Yeni_SifreTekrar->setText("baska");
        else if (field == "area")
            f.w->E_Yeni_Tel->setText("1234567");
        else if (field == "E_Yeni_Tel")
            f.w->E_Yeni_Tel->clear();
        else if (field == "CheckHizmetSozlesmesi")
            f.w->CheckHizmetSozlesmesi->setChecked(false);
        else
            f.w->findChild<QLineEdit *>(field)->clear();
        QTest::mouseClick(f.w->BtnProfiliTamamla, Qt::LeftButton);   // the question is answered No
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, caption);
        QCOMPARE(Dialogs::shown()[0].text, text);
        if (!focus.isEmpty())
            QCOMPARE(focused(), focus);
        // A refused check neither calls the gateway nor writes a log row.
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(smsLogRows(), 0);
        assertEntryState(f.w);
    }

    // Both answers to the duplicate question are tried; either way the send must not happen.
    void duplicateMailStopsWhateverTheAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Evet") << int(Answer::Yes);
        QTest::newRow("Hayır") << int(Answer::No);
    }
    void duplicateMailStopsWhateverTheAnswer()
    {
        QFETCH(int, answer);
        TestGateway gw;
        useSettings(settings(gw.url()));
        addWorkshop(4, "yeni@servis.com", "x");
        MainWindowFixture f;
        openAndFill(f.w);
        // The first answer goes to the duplicate question. The second Yes would answer the
        // confirmation question, but that question never comes, as the dialog count shows.
        Seams::answer({Answer(answer), Answer::Yes});
        QTest::mouseClick(f.w->BtnProfiliTamamla, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Mükerrer Mail Kayıt"));
        QCOMPARE(Dialogs::shown()[0].text,
                 QStringLiteral("yeni@servis.com Mail Adresi ile daha önceden kayıt yapılmış. Şifrenizi unuttuysanız şifre "
                                "sıfırlamayı deneyebilirsiniz. Şifre sıfırlamak için \"Evet\" tıklayabilirsiniz."));
        QCOMPARE(gw.requests().size(), 0);
        // The connection opened for the duplicate check is closed even though the send stops
        // there.
        QVERIFY(!FrmData->UniBaglan().isOpen());
        assertEntryState(f.w);
    }

    // Columns: the reply status and body, a reply delay in seconds, whether to use a closed port,
    // and the expected box kind and text. An empty text means only the kind is checked.
    void gatewayOutcomesLeaveThePanelUsable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("delay");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // A 200 reply that does not start with the accepted form is a refusal: an information box
        // that ends with the [operator] mail address.
        QTest::newRow("refused") << 200 << "0:Yetersiz kredi" << 0.0 << false << int(Dialogs::Kind::Information)
            << "Bir sebepten dolayı mesajınız atılamadı. Bir hata olduğunu düşüyorsanız lütfen mail atınız. destek@zerkon.test";
        QTest::newRow("empty reply") << 200 << "" << 0.0 << false << int(Dialogs::Kind::Error) << "";
        // Status 500 counts as an error even when the body would otherwise look accepted.
        QTest::newRow("HTTP 500 saying 1") << 500 << "1" << 0.0 << false << int(Dialogs::Kind::Error) << "";
        QTest::newRow("hangs") << 200 << "1" << 5.0 << false << int(Dialogs::Kind::Error) << "";
        // The URL is aimed at a closed local port, so the connection is refused.
        QTest::newRow("connection refused") << 200 << "1" << 0.0 << true << int(Dialogs::Kind::Error) << "";
    }
    void gatewayOutcomesLeaveThePanelUsable()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(double, delay);
        QFETCH(bool, closed);
        QFETCH(int, kind);
        QFETCH(QString, text);
        TestGateway gw;
        gw.script(status, body, delay);
        const QString url = closed ? QStringLiteral("http://127.0.0.1:%1/panel/smsgonder1Npost.php").arg(closedPort()) : gw.url();
        useSettings(settings(url));
        MainWindowFixture f;
        openAndFill(f.w);
        sendCode(f.w);
        // Two dialogs appear: the confirmation question and the outcome box.
        QCOMPARE(Dialogs::shown().size(), 2);
        const Dialogs::Shown box = Dialogs::shown()[1];
        QCOMPARE(int(box.kind), kind);
        if (!text.isEmpty()) {
            QCOMPARE(box.caption, QStringLiteral("Mesaj Gönderilemiyor"));
            QCOMPARE(box.text, text);
        }
        // No value from the [sms] settings, nor the host or path of the URL, may appear in the box
        // text.
        for (const QString secret : {"905321234567", "Ab12Cd34", "8501234567", "127.0.0.1", "smsgonder"})
            QVERIFY2(!box.text.contains(secret), qPrintable(box.text));
        QCOMPARE(smsLogRows(), 0);
        assertEntryState(f.w);
        // After a failure the "Geri" button is available again, unlike while waiting for a code.
        QCOMPARE(f.w->BtnLoginGeri->isVisible(), true);
        // a refused code may be asked for again
        gw.script(200, "1:OK");
        // With the closed port the URL still points nowhere, so no retry is made for that row.
        if (!closed) {
            sendCode(f.w);
            QVERIFY(f.w->G_SmsOnay->isVisible());
            QCOMPARE(smsLogRows(), 1);
        }
    }

    void xmlCharactersInValuesAreEscaped()
    {
        TestGateway gw;
        useSettings(QStringLiteral("[sms]\nurl=%1\nuser=90532<kulad>\npassword=a&b'c<d\nsender=850>1\n"
                                   "[operator]\nweb=https://www.zerkon.test/?a=1&b=2\n").arg(gw.url()));
        MainWindowFixture f;
        openAndFill(f.w);
        sendCode(f.w);
        QCOMPARE(gw.requests().size(), 1);
        // The body is form-encoded: "data=" is stripped and '+' is turned back into a space before
        // percent decoding, which gives the XML document.
        QByteArray body = gw.requests()[0]["body"].toString().toLatin1();
        QVERIFY(body.startsWith("data="));
        body = QByteArray::fromPercentEncoding(body.mid(5).replace('+', ' '));
        const QString doc = QString::fromUtf8(body);
        QVERIFY2(doc.contains("<kulad>90532&lt;kulad&gt;</kulad><sifre>a&amp;b&apos;c&lt;d</sifre><gonderen>850&gt;1</gonderen>"),
                 qPrintable(doc));
        // The ampersand in the web address is escaped as well, and the carriage returns around it
        // are kept.
        QVERIFY2(doc.contains("\r https://www.zerkon.test/?a=1&amp;b=2 \r"), qPrintable(doc));
        // the log keeps the message as sent, not as escaped for the request
        QVERIFY(TestDb::scalar("SELECT T_MESAJ FROM SMS_LOG").toString().contains("?a=1&b=2 "));
    }

    void unreachableDatabaseSkipsTheDuplicateCheckAndTheLog()
    {
        TestGateway gw;
        useSettings(settings(gw.url()));
        addWorkshop(4, "yeni@servis.com", "x");   // would be a duplicate
        MainWindowFixture f;
        openAndFill(f.w);
        // Only the socket is swapped, and only around the send; it is restored at once so that the
        // database checks below can still connect.
        const QString socket = config().db.socket;
        config().db.socket = QStringLiteral("/nonexistent/mysqld.sock");
        sendCode(f.w);
        config().db.socket = socket;
        // With no database, the duplicate question is skipped, and only the confirmation question
        // is shown before the SMS goes out.
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Son Aşama."));
        QCOMPARE(gw.requests().size(), 1);
        QVERIFY(f.w->G_SmsOnay->isVisible());
        QCOMPARE(smsLogRows(), 0);
    }

    void missingGatewaySettingIsNamed()
    {
        // No [sms] section at all, so the url is the first missing setting.
        useSettings(QStringLiteral("[operator]\nweb=https://www.zerkon.test\n"));
        MainWindowFixture f;
        openAndFill(f.w);
        sendCode(f.w);
        // Only the error box is shown: the settings are checked before the confirmation question
        // is asked.
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY2(Dialogs::shown()[0].text.contains("[sms] url"), qPrintable(Dialogs::shown()[0].text));
        QCOMPARE(smsLogRows(), 0);
        assertEntryState(f.w);
    }

    void countdownEndsAndRefusesCompletion()
    {
        TestGateway gw;
        useSettings(settings(gw.url()));
        MainWindowFixture f;
        openAndFill(f.w);
        sendCode(f.w);
        QVERIFY(f.w->TimSmsOnay->isActive());
        // A 1000 ms interval times 180 ticks gives a three-minute code.
        QCOMPARE(f.w->TimSmsOnay->interval(), 1000);
        // Ticks are driven directly instead of waiting: one tick gives 179, 178 more give 1, and
        // the last gives 0, which shows the resend button and stops the timer.
        f.w->TimSmsOnayTimer();
        QCOMPARE(f.w->LGeriSayim->text(), QStringLiteral("179"));
        for (int i = 0; i < 178; ++i)
            f.w->TimSmsOnayTimer();
        QCOMPARE(f.w->LGeriSayim->text(), QStringLiteral("1"));
        QVERIFY(!f.w->BtnTekrarSmsGonder->isVisible());
        f.w->TimSmsOnayTimer();
        QCOMPARE(f.w->LGeriSayim->text(), QStringLiteral("0"));
        QVERIFY(f.w->BtnTekrarSmsGonder->isVisible());
        QVERIFY(!f.w->TimSmsOnay->isActive());
        Dialogs::shown().clear();
        f.w->E_SmsOnayGir->setText("4321");
        // The right code is refused once the countdown has reached 0, and no account is written.
        QTest::mouseClick(f.w->BtnKaydiTamamla, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Süre Doldu"));
        QCOMPARE(Dialogs::shown()[0].text, QStringLiteral("Tek kullanımlık kodun süresi dolduğundan işleme devam edemezsiniz. Tekrardan mesaj atmayı deneyin."));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA").toInt(), 0);
        // "Tekrar SMS Gönder" does nothing
        QTest::mouseClick(f.w->BtnTekrarSmsGonder, Qt::LeftButton);
        QCOMPARE(gw.requests().size(), 1);
    }

    void mailTakenMeanwhileEndsWithTheDuplicateWording()
    {
        TestGateway gw;
        useSettings(settings(gw.url()));
        addWorkshop(7, "baska@servis.com", "x");
        MainWindowFixture f;
        openAndFill(f.w);
        sendCode(f.w);
        // This mail is added only after the send, so the check before the send passed. Completion
        // checks again and must not add a second row.
        addWorkshop(8, "yeni@servis.com", "y");   // another registration got there first
        Dialogs::shown().clear();
        f.w->E_SmsOnayGir->setText("4321");
        QTest::mouseClick(f.w->BtnKaydiTamamla, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Mükerrer Mail Kayıt"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA WHERE T_MAIL='yeni@servis.com'").toInt(), 1);
        // Two rows in total: the workshop added before the send and the one added after it; no row
        // is created by this registration.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA").toInt(), 2);
    }

    void backKeepsWhatThePanelKeeps()
    {
        MainWindowFixture f;
        openAndFill(f.w);
        // A partly typed code is cleared by "Geri" as well.
        f.w->E_SmsOnayGir->setText("12");
        QTest::mouseClick(f.w->BtnLoginGeri, Qt::LeftButton);
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(!f.w->PYeniKullanici->isVisible());
        QCOMPARE(focused(), QStringLiteral("ELoginSifre"));
        QCOMPARE(f.w->E_Yeni_FirmaAdi->text(), QStringLiteral("Yılmaz Oto"));
        for (QLineEdit *e : {f.w->E_Yeni_AdiSoyadi, f.w->E_Yeni_Mail, f.w->E_Yeni_Sifre, f.w->E_Yeni_SifreTekrar, f.w->E_SmsOnayGir})
            QCOMPARE(e->text(), QString());
        // The phone edit goes back to its blank masked text, not to an empty string.
        QCOMPARE(f.w->E_Yeni_Tel->text(), TPhoneEdit::blankText());
        QVERIFY(!f.w->CheckHizmetSozlesmesi->isChecked());
        QVERIFY(!f.w->G_SmsOnay->isVisible());
        // "Geri" before any send leaves no database connection open.
        QVERIFY(!FrmData->UniBaglan().isOpen());
    }

    void offlineKeepsTheLoginPanel()
    {
        MainWindowFixture f;
        // Offline is checked when the registration button is clicked, before the panel opens.
        Seams::online() = false;
        QTest::mouseClick(f.w->BtnLoginYeniKayit, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].text,
                 QStringLiteral("Programı Kullanabilmeniz için Bilgisayarınızın İnternete Bağlı olması Gerekmektedir."));
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(!f.w->PYeniKullanici->isVisible());
    }
};

// Expands to the test entry point for this class; the moc include after it is needed because
// Q_OBJECT is declared in this .cpp file.
ZERKON_TEST_MAIN(TestRegistration)
#include "tst_registration.moc"
