// Sign-in on the login panel, the login record, the saved e-mail, the
// unread-announcement badge and the sign-out record written on close.

#include "support/TestSupport.h"
#include "support/TestServers.h"

#include "app/Application.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/IniFile.h"
#include "data/UData.h"
#include "data/System.h"
#include "account/LoginStatements.h"
#include "ui/Skin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using Dialogs::Answer;

namespace {
// Moves a table out of the way for the life of the object, so the
// statements that read it fail on the server.
struct MissingTable {
    // The name goes into the statement as it stands, so it must be a bare table name. Renaming it
    // to the name plus "_WEG" makes every statement that reads the table fail on the server until
    // the destructor runs.
    explicit MissingTable(const QString &name) : name(name)
    {
        TestDb::exec(QStringLiteral("RENAME TABLE %1 TO %1_WEG").arg(name));
    }
    // The rename back runs whenever the object leaves scope, including when a failed QCOMPARE or
    // QVERIFY returns early from the test, so later tests find the table again.
    ~MissingTable() { TestDb::exec(QStringLiteral("RENAME TABLE %1_WEG TO %1").arg(name)); }
    QString name;
};
} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private:
    // Publishes one active AT_OPTIONS row with the given version, size "12 MB" and a note. With
    // the default argument the sign-in goes on without the version question, which most tests here
    // rely on; versionDifferenceAsksAndStopsBeforeTabs passes other texts.
    void options(const QString &version = QStringLiteral("V07-22.07.08"))
    {
        TestDb::exec(QStringLiteral("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('%1','12 MB','not',1)").arg(version));
    }

private slots:
    // The database is set up once for the whole class; init() then resets it before every test
    // function, so each test starts from empty tables.
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void emptyFieldsRefuseWithMessage_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("no mail") << "" << "x"
            << "- Mail Adresi Boş Olmaz. Kaydınız yoksa yeni profil oluşturabilirsiniz." << "ELoginMailAdresi";
        QTest::newRow("no password") << "a@b.c" << ""
            << "- Şifre Boş Olamaz. Şifrenizi hatırlamıyorsanız \"Şifremi Unuttum\" butonuna tıklayınız." << "ELoginSifre";
    }
    // Both rows are refused before any connection is made: the first message line names the
    // missing field, focus goes to that field and the login panel stays.
    void emptyFieldsRefuseWithMessage()
    {
        QFETCH(QString, mail);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        MainWindowFixture f;
        f.signIn(mail, password);
        QCOMPARE(f.w->MemoLines().value(0), message);
        QVERIFY(f.w->MemoLogin->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // The connection is still closed, so the empty-field checks run before the program touches
        // the server.
        QVERIFY(!FrmData->UniBaglan().isOpen());
        QVERIFY(f.w->PLogin->isVisible());
    }

    void wrongPasswordAndInjectionSignNobodyIn_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "usta@servis.com" << "yanlis";
        QTest::newRow("unknown mail") << "kimse@servis.com" << "dogru123";
        // Quote and comment rows: typed into the fields, these texts must neither sign anyone in
        // nor change the workshop table.
        QTest::newRow("quote in mail") << "x' OR '1'='1" << "x' OR '1'='1";
        QTest::newRow("comment in mail") << "usta@servis.com'-- " << "bos";
    }
    void wrongPasswordAndInjectionSignNobodyIn()
    {
        QFETCH(QString, mail);
        QFETCH(QString, password);
        addWorkshop(1, "usta@servis.com", "dogru123");
        options();
        MainWindowFixture f;
        f.signIn(mail, password);
        QCOMPARE(f.w->MemoLines().value(0), QStringLiteral("- Giriş bilgileriniz hatalıdır."));
        // After a wrong login the password field is emptied and gets the focus again, while the
        // address is kept.
        QCOMPARE(f.w->ELoginSifre->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f.w->ELoginSifre);
        QVERIFY(!FrmData->UniBaglan().isOpen());
        // FIRMAID 0 means no workshop is signed in. No AT_FIRMA_GIRIS row means the login record
        // is written only after the account check passes.
        QCOMPARE(KULLANICIBILGI.FIRMAID, 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA_GIRIS").toInt(), 0);
        // AT_FIRMA still holds exactly the one workshop, so no row was added or removed by the
        // quoted input.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA").toInt(), 1);
        QVERIFY(!f.w->MainMenu->isVisible());
    }

    void successFillsRecordsAndOpensTabs()
    {
        addWorkshop(7, "usta@servis.com", "şifre123", 2, "Kaya Oto");
        // These columns feed the signed-in user fields compared below. 'taRightJustify' is checked
        // through yasla == 1, and T_UYARI_SURESI through UYARI_SURESI == 4.
        TestDb::exec("UPDATE AT_FIRMA SET T_RENK_KULLANILSINMI=1, T_RENK_ODEME='clLime', T_RENK_MUSTERIGETIRDI='$0080FFFF', "
                     "T_BASLIK_TEMA='DRAGBAR', T_BASLIK_YASLA='taRightJustify', T_UYARI_SURESI=4, T_ADRES='Sanayi' WHERE T_FIRMAID=7");
        options();
        // an earlier sign-in of another workshop: the new record number follows it
        TestDb::exec("INSERT INTO AT_FIRMA_GIRIS (T_SIRA,T_FIRMA_ID,T_MACHINE_NAME,T_MACHINE_IP,T_VERSIYON) VALUES (41,3,'pc','1.2.3.4','V')");
        MainWindowFixture f;
        f.signIn("usta@servis.com", "şifre123");

        QCOMPARE(KULLANICIBILGI.FIRMAID, 7);
        QCOMPARE(KULLANICIBILGI.FIRMAADI, QStringLiteral("Kaya Oto"));
        QCOMPARE(KULLANICIBILGI.AKTIF, 2);
        QCOMPARE(KULLANICIBILGI.ADRES, QStringLiteral("Sanayi"));
        QCOMPARE(KULLANICIBILGI.RENK_KULLANILSINMI, 1);
        QCOMPARE(KULLANICIBILGI.RENK_ODEME, QStringLiteral("clLime"));
        QCOMPARE(KULLANICIBILGI.RENK_MUSTERIGETIRDI, QStringLiteral("$0080FFFF"));
        QCOMPARE(KULLANICIBILGI.BASLIK_TEMA, QStringLiteral("DRAGBAR"));
        QCOMPARE(KULLANICIBILGI.UYARI_SURESI, 4);
        QCOMPARE(KULLANICIBILGI.GIRISID, 42);
        // The stored password is the MD5 of the UTF-8 bytes of the typed text, as lowercase hex,
        // so non-ASCII letters in the password must hash identically.
        QCOMPARE(KULLANICIBILGI.SIFRE, QString::fromLatin1(QCryptographicHash::hash(QStringLiteral("şifre123").toUtf8(), QCryptographicHash::Md5).toHex()));
        QCOMPARE(VERSIYON.V_NO, QStringLiteral("V07-22.07.08"));
        QCOMPARE(VERSIYON.V_BOYUT, QStringLiteral("12 MB"));
        QCOMPARE(f.w->yasla, 1);

        const auto rec = TestDb::rows("SELECT T_SIRA,T_FIRMA_ID,T_MACHINE_NAME,T_MACHINE_IP,T_VERSIYON,T_CIKIS FROM AT_FIRMA_GIRIS WHERE T_SIRA=42");
        QCOMPARE(rec.size(), 1);
        QCOMPARE(rec[0][1].toInt(), 7);
        QCOMPARE(rec[0][2].toString(), KULLANICIBILGI.PC_NAME);
        // The recorded address must be a dotted IPv4 text; loginRecordCarriesTheNetworkAddress
        // checks which address it is.
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(rec[0][3].toString()).hasMatch());
        QCOMPARE(rec[0][4].toString(), QStringLiteral("V07-22.07.08"));

        // saved e-mail: plain UTF-8 with the key name as written
        QFile ini(QDir(f.appDir).filePath("system.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The file is read as raw UTF-8 bytes, so any escaping of the non-ASCII key name or of the
        // address would make the contains test fail; the file text is printed on failure.
        const QString iniText = QString::fromUtf8(ini.readAll());
        QVERIFY2(iniText.contains("[Login]") && iniText.contains("KullanıcıKodu=usta@servis.com"), qPrintable(iniText));

        // A successful sign-in goes through exactly one wait of 1000, while the permission message
        // is on the memo.
        QCOMPARE(Seams::waits(), QList<int>{1000});
        QCOMPARE(f.w->MemoLines().value(0), QStringLiteral("- Firmanın Yetkileri Kontrol Ediliyor."));
        QVERIFY(!f.w->PLogin->isVisible());
        QVERIFY(f.w->MainMenu->isVisible());
        QVERIFY(f.w->MainPanelALT->isVisible());
        QVERIFY(f.w->LblUyari->isVisible());
        // The ping timer starts only once the main menu is shown.
        QVERIFY(f.w->TimPing->isActive());
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Kaya Oto"));
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("0"));
        // After success the login button and address field are disabled, so a second click cannot
        // start another login.
        QVERIFY(!f.w->BtnLoginGiris->isEnabled());
        QVERIFY(!f.w->ELoginMailAdresi->isEnabled());
        QVERIFY(FrmData->UniBaglan().isOpen());
        QCOMPARE(f.w->PanelVersiyon->text(), QStringLiteral("V07-22.07.08"));
    }

    // With an empty AT_FIRMA_GIRIS the first record gets number 1, both in the user field and in
    // the stored row.
    void firstLoginRecordOfEmptyTableIsOne()
    {
        addWorkshop(1, "a@b.c", "p");
        options();
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        QCOMPARE(KULLANICIBILGI.GIRISID, 1);
        QCOMPARE(TestDb::scalar("SELECT T_SIRA FROM AT_FIRMA_GIRIS").toInt(), 1);
    }

    void titleAlignmentWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("yasla");
        QTest::newRow("centre") << "taCenter" << 2;
        QTest::newRow("left") << "taLeftJustify" << 0;
        QTest::newRow("right") << "taRightJustify" << 1;
        // Only the exact words taCenter (2), taLeftJustify (0) and taRightJustify (1) are mapped.
        // An empty text and "center", which differs in case and prefix, fall back to 0, and the
        // sign-in still succeeds.
        QTest::newRow("empty keeps left") << "" << 0;
        QTest::newRow("unknown keeps left") << "center" << 0;
    }
    void titleAlignmentWords()
    {
        QFETCH(QString, word);
        QFETCH(int, yasla);
        addWorkshop(1, "a@b.c", "p");
        TestDb::exec(QStringLiteral("UPDATE AT_FIRMA SET T_BASLIK_YASLA='%1'").arg(word));
        options();
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        QVERIFY(f.w->MainMenu->isVisible());
        QCOMPARE(f.w->yasla, yasla);
    }

    void blockedAccountWaitsClosesAndMarksError()
    {
        // The fourth argument 0 marks the workshop as blocked.
        addWorkshop(3, "kapali@servis.com", "p", 0);
        options();
        MainWindowFixture f;
        f.signIn("kapali@servis.com", "p");
        QCOMPARE(f.w->MemoLines().value(0),
                 QStringLiteral("- Girişiniz Sistem Yöneticisi Tarafından Engellenmiştir. Bir yanlışlık olduğunu düşünüyorsanız mail atabilirsiniz."));
        // A blocked account shows its message, waits 7000, hides the window and ends the program
        // once, without opening the main menu.
        QCOMPARE(Seams::waits(), QList<int>{7000});
        QVERIFY(!f.w->isVisible());
        QCOMPARE(Seams::terminations(), 1);
        QVERIFY(!f.w->MainMenu->isVisible());
        const auto rec = TestDb::rows("SELECT T_FIRMA_ID, T_HATA, T_CIKIS FROM AT_FIRMA_GIRIS");
        QCOMPARE(rec.size(), 1);
        QCOMPARE(rec[0][0].toInt(), 3);
        QCOMPARE(rec[0][1].toInt(), 1);
        // The blocked login still leaves one login record, marked with T_HATA 1 and an exit time
        // in the yyyy.MM.dd HH:mm:ss form.
        QVERIFY(QRegularExpression("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}").match(rec[0][2].toString()).hasMatch());
    }

    void versionDifferenceAsksAndStopsBeforeTabs_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<int>("answer");
        QTest::newRow("newer, yes") << "V07-22.09.01" << int(Answer::Yes);
        // The published version is compared exactly: a change of case or a trailing blank still
        // counts as a difference and brings up the question.
        QTest::newRow("case differs, no") << "v07-22.07.08" << int(Answer::No);
        QTest::newRow("trailing blank") << "V07-22.07.08 " << int(Answer::No);
        QTest::newRow("none published") << "" << int(Answer::Yes);
    }
    void versionDifferenceAsksAndStopsBeforeTabs()
    {
        QFETCH(QString, published);
        QFETCH(int, answer);
        addWorkshop(1, "a@b.c", "p");
        // For the empty row no AT_OPTIONS row is written at all, which is also treated as a
        // difference.
        if (!published.isEmpty())
            options(published);
        // "Yes" goes the update path: the updater from the test FTP server,
        // approved by the digest of the settings, started, the program ended.
        const QByteArray updater("MZ-updater");
        // The FTP server serves the updater bytes to this user and password only; the settings
        // below point at its port and approve the file by its SHA-256 hex digest.
        TestFtpServer ftp(updater, "zkftp01", "gizli-12345");
        useSettings(QStringLiteral("[ftp]\nhost=127.0.0.1\nport=%1\nuser=zkftp01\npassword=gizli-12345\n"
                                   "[update]\nupdater_sha256=%2\n")
                        .arg(ftp.port())
                        .arg(QString::fromLatin1(QCryptographicHash::hash(updater, QCryptographicHash::Sha256).toHex())));
        MainWindowFixture f;
        QStringList opened;
        // The opener is replaced, so the Yes path records the path it would start instead of
        // running a program.
        App::setOpener([&opened](const QString &path) { opened << path; return true; });
        // The first answer is for the version question; the second, No, answers the question asked
        // again by the repeated click below.
        Seams::answer({Answer(answer), Answer::No});
        f.signIn("a@b.c", "p");
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Umarım güzel şeyler vardır."));
        QCOMPARE(Dialogs::shown()[0].text, QStringLiteral(" Veriyon Farkı Vardır. Yeni veriyon indirilsin mi? "));
        QVERIFY(!f.w->MainMenu->isVisible());
        // The login record is written before the version question, so both answers leave exactly
        // one record.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA_GIRIS").toInt(), 1);
        if (Answer(answer) == Answer::Yes) {
            QVERIFY(!f.w->PLogin->isVisible());
            QCOMPARE(opened, QStringList{QDir(f.appDir).filePath("Tupdate.exe")});
            QCOMPARE(Seams::terminations(), 1);
            // The update path ends the program without writing an exit time into the login record.
            QVERIFY(TestDb::scalar("SELECT T_CIKIS FROM AT_FIRMA_GIRIS").toString().isEmpty());
            return;
        }
        // After No the login panel stays and the connection stays open; nothing is downloaded or
        // opened.
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(FrmData->UniBaglan().isOpen());
        QVERIFY(opened.isEmpty());
        // another click repeats the login, with a new login record
        QTest::mouseClick(f.w->BtnLoginGiris, Qt::LeftButton);
        // The repeated click asks again and writes a second login record, and the tabs still do
        // not open.
        QCOMPARE(Dialogs::shown().size(), 2);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA_GIRIS").toInt(), 2);
        QVERIFY(!f.w->MainMenu->isVisible());
    }

    void passwordReminderAsksAndDoesNothingElse_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Evet") << int(Answer::Yes);
        QTest::newRow("Hayır") << int(Answer::No);
    }
    void passwordReminderAsksAndDoesNothingElse()
    {
        QFETCH(int, answer);
        addWorkshop(1, "a@b.c", "p");
        MainWindowFixture f;
        // an empty address: the line at every click, focus on the address
        f.w->ELoginMailAdresi->clear();
        for (int click = 1; click <= 2; ++click) {
            QTest::mouseClick(f.w->BtnLoginSifremiUnuttum, Qt::LeftButton);
            QCOMPARE(f.w->MemoLines().size(), click);
            for (const QString &line : f.w->MemoLines())
                QCOMPARE(line, QStringLiteral("- Şifre Sıfırlamada Mail Adresi Boş Olmaz."));
            QVERIFY(f.w->MemoLogin->isVisible());
            QCOMPARE(QApplication::focusWidget(), f.w->ELoginMailAdresi);
        }
        QVERIFY(Dialogs::shown().isEmpty());
        // an address: the question, then nothing at all
        f.w->ELoginMailAdresi->setText("a@b.c");
        const QStringList memo = f.w->MemoLines();
        // The count of statements sent is taken before the click. Comparing it afterwards shows
        // that neither answer sends anything to the server.
        const qint64 sent = TUniQuery::statementsSent();
        Seams::answer({Answer(answer)});
        QTest::mouseClick(f.w->BtnLoginSifremiUnuttum, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].kind, Dialogs::Kind::Question);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Devredilsin mi?."));
        QCOMPARE(Dialogs::shown()[0].text, QStringLiteral("Geçici Şifreniz SMS olarak gönderilecektir. Devam Etmek İstiyor musunuz?"));
        QCOMPARE(TUniQuery::statementsSent(), sent);
        QCOMPARE(f.w->MemoLines(), memo);
        QVERIFY(f.w->PLogin->isVisible());
        QCOMPARE(f.w->ELoginMailAdresi->text(), QStringLiteral("a@b.c"));
        QVERIFY(!FrmData->UniBaglan().isOpen());
        // The stored password is still the MD5 of "p", so the reminder changes nothing in the
        // account.
        QCOMPARE(TestDb::rows("SELECT T_SIFRE FROM AT_FIRMA").value(0).value(0).toString(),
                 QString::fromLatin1(QCryptographicHash::hash("p", QCryptographicHash::Md5).toHex()));
    }

    void badgeCountsUnreadValidAnnouncementsOfThisWorkshop()
    {
        addWorkshop(5, "a@b.c", "p");
        options();
        // The badge counts rows that are active, belong to all workshops (T_FIRMAID 0) or to
        // workshop 5, have no end date or one not before today, and are not marked read by
        // workshop 5. Rows 1, 2, 3 and 8 qualify, giving 4.
        TestDb::exec(
            "INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_GECERLILIKTAR,T_AKTIF,T_FIRMAID) VALUES "
            "(1,'hepsi','m',NULL,1,0),"                                  // counts
            "(2,'bize','m',DATE_ADD(CURDATE(), INTERVAL 3 DAY),1,5),"    // counts
            "(3,'bugun son','m',CURDATE(),1,0),"                        // counts: valid through today
            "(4,'baskasina','m',NULL,1,6),"                              // other workshop
            "(5,'suresi gecmis','m',DATE_SUB(CURDATE(), INTERVAL 1 DAY),1,0)," // expired
            "(6,'okundu','m',NULL,1,0),"                                 // read
            "(7,'pasif','m',NULL,0,0),"                                  // not in force
            "(8,'baskasi okudu','m',NULL,1,0)");                         // read by another workshop only: counts
        // Row 6 is marked read by workshop 5 and drops out; row 8 is marked read only by workshop
        // 6 and still counts.
        TestDb::exec("INSERT INTO AT_DUYURU_FIRMA (T_DUYURU_ID,T_FIRMAID) VALUES (6,5),(8,6)");
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("4"));
    }

    void enterKeysChainToLogin()
    {
        addWorkshop(1, "usta@servis.com", "p");
        options();
        MainWindowFixture f;
        f.w->activateWindow();
        f.w->ELoginMailAdresi->clear();
        f.w->ELoginMailAdresi->setFocus();
        // Typed letters are turned to lowercase as they arrive in the address field.
        typeText(f.w->ELoginMailAdresi, "USTA@Servis.COM");
        QCOMPARE(f.w->ELoginMailAdresi->text(), QStringLiteral("usta@servis.com"));
        // Enter in the address field moves the focus to the password without changing the address;
        // Enter in the password field then starts the login and leaves the password text in place.
        pressEnter(f.w->ELoginMailAdresi);
        QCOMPARE(QApplication::focusWidget(), f.w->ELoginSifre);
        QCOMPARE(f.w->ELoginMailAdresi->text(), QStringLiteral("usta@servis.com"));
        typeText(f.w->ELoginSifre, "p");
        pressEnter(f.w->ELoginSifre);
        QCOMPARE(f.w->ELoginSifre->text(), QStringLiteral("p"));
        QVERIFY(f.w->MainMenu->isVisible());
    }

    void savedMailAndActivation()
    {
        MainWindowFixture first;
        // With no saved address the field starts empty and the new-profile button is shown.
        QCOMPARE(first.w->ELoginMailAdresi->text(), QString());
        QVERIFY(first.w->BtnLoginYeniKayit->isVisible());

        iniWrite(QDir(first.appDir).filePath("system.ini"), "Login", "KullanıcıKodu", "kayitli@servis.com");
        // a new start reads the saved address and hides "Yeni Profil Oluştur"
        delete first.w;
        first.w = new TFrmAnaForm();
        first.w->show();
        QCOMPARE(first.w->ELoginMailAdresi->text(), QStringLiteral("kayitli@servis.com"));
        QVERIFY(!first.w->BtnLoginYeniKayit->isVisible());

        // typing another address and coming back to the window restores the saved one
        first.w->ELoginMailAdresi->setText("baska@servis.com");
        first.w->MemoLogin->setVisible(true);
        Seams::online() = true;
        first.w->FormActivate();
        QCOMPARE(first.w->ELoginMailAdresi->text(), QStringLiteral("kayitli@servis.com"));
        QVERIFY(!first.w->MemoLogin->isVisible());

        // On activation while offline, the memo is shown with the line asking for an internet
        // connection.
        Seams::online() = false;
        first.w->FormActivate();
        QVERIFY(first.w->MemoLogin->isVisible());
        QCOMPARE(first.w->MemoLines().value(0), QStringLiteral("- İşleme devam edebilmeniz için İnternete bağlı olmalısınız."));
    }

    void leftOverUpdaterIsDeletedAtStart()
    {
        QTemporaryDir dir;
        // ZERKON_APP_DIR chooses the program folder. A Tupdate.exe left there is removed when a
        // main window is constructed.
        qputenv("ZERKON_APP_DIR", dir.path().toUtf8());
        QFile f(QDir(dir.path()).filePath("Tupdate.exe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        MainWindowFixture fx;   // uses its own folder; create one more window on ours
        // The fixture sets the variable to its own folder, so it is set again before building the
        // window that must clean this folder.
        qputenv("ZERKON_APP_DIR", dir.path().toUtf8());
        TFrmAnaForm w;
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath("Tupdate.exe")));
    }

    void signOutOnCloseWritesExitTime()
    {
        addWorkshop(1, "a@b.c", "p");
        options();
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        QVERIFY(f.w->MainMenu->isVisible());
        // Closing after a sign-in ends the program once and writes the exit time into the one
        // login record, leaving T_HATA at 0.
        f.w->close();
        QCOMPARE(Seams::terminations(), 1);
        const auto rec = TestDb::rows("SELECT T_CIKIS, T_HATA FROM AT_FIRMA_GIRIS");
        QCOMPARE(rec.size(), 1);
        QVERIFY(!rec[0][0].toString().isEmpty());
        QCOMPARE(rec[0][1].toInt(), 0);
    }

    void closingOfflineWritesNothingAndStillCloses()
    {
        addWorkshop(1, "a@b.c", "p");
        options();
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        // When offline, closing writes no exit time but still ends the program.
        Seams::online() = false;
        f.w->close();
        QCOMPARE(Seams::terminations(), 1);
        QVERIFY(TestDb::scalar("SELECT T_CIKIS FROM AT_FIRMA_GIRIS").toString().isEmpty());
    }

    // Wrong settings show no box and sign nobody in; the message list gets
    // the one line that names the cause: an unreachable server, an
    // application account without rights on the named database (named), a
    // database without the program's tables (named, with how to load them).
    void wrongSettingsNameTheCause_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("line");
        QTest::newRow("server unreachable") << "socket"
            << "- Veritabanı sunucusuna ulaşılamıyor. İnternet bağlantınızı kontrol edip tekrar deneyiniz.";
        QTest::newRow("account without rights on the database") << "rights"
            << "- Veritabanı '" + TestDb::databaseName() + "' bu hesaba açık değil. Ayarlardaki kullanıcı adını ve "
               "veritabanı adını kontrol ediniz; hesaba bu veritabanında yetki verilmesi gerekir.";
        QTest::newRow("database without the schema") << "schema"
            << "- Veritabanı 'zt_login_bos' içinde Zerkon şeması yok. Şemayı yükleyiniz: mariadb zt_login_bos < schema/schema.sql";
    }
    void wrongSettingsNameTheCause()
    {
        QFETCH(QString, what);
        QFETCH(QString, line);
        addWorkshop(1, "a@b.c", "p");
        options();
        // The empty database and an account that may only read it serve as the broken targets; the
        // test database itself is not reachable to that account.
        TestDb::exec("CREATE DATABASE IF NOT EXISTS zt_login_bos CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci;\n"
                     "CREATE USER IF NOT EXISTS 'zt_yetkisiz'@'localhost' IDENTIFIED BY 'yetkisiz-pw';\n"
                     "GRANT SELECT ON zt_login_bos.* TO 'zt_yetkisiz'@'localhost';\n");
        MainWindowFixture f;
        // The good settings are kept and put back right after the sign-in, before any check can
        // return early, so later steps and tests connect normally.
        AppConfig saved = config();
        AppConfig bad = saved;
        if (what == "socket") {
            // Each row breaks one part of the settings: a socket path that does not exist, the
            // read-only account against the test database, or the empty database with the normal
            // account.
            bad.db.socket = "/nonexistent/zerkon.sock";
        } else if (what == "rights") {
            bad.db.user = "zt_yetkisiz";
            bad.db.password = "yetkisiz-pw";
        } else {
            bad.db.database = "zt_login_bos";
        }
        setConfig(bad);
        f.signIn("a@b.c", "p");
        setConfig(saved);
        QVERIFY(Dialogs::shown().isEmpty());
        QVERIFY(f.w->PLogin->isVisible());
        QCOMPARE(f.w->MemoLines(), QStringList{line});
        QCOMPARE(KULLANICIBILGI.FIRMAID, 0);
    }

    // The sign-in and sign-out statements fill any query object from typed
    // values, one clean line per line of the statement.
    void statementsFillAnyQueryObject()
    {
        addWorkshop(4, "a@b.c", "p", 0);
        options();
        MainWindowFixture f;
        // The statements are run on the program's own connection, by name, through a separate
        // query object.
        QVERIFY(ConnectDB());
        TUniQuery q("statements", TFrmData::ConnectionName);
        QStringList lines;

        const QString digest = QString::fromLatin1(QCryptographicHash::hash("p", QCryptographicHash::Md5).toHex());
        // The account statement takes the address and the hex MD5 digest. Its one row also carries
        // the next login record number (1 on an empty table) and the published size. It returns
        // the row even for this workshop with status 0.
        LoginStatements::account(&q, "a@b.c", digest);
        lines << q.SQL;
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("T_FIRMAID").AsInteger(), 4);
        QCOMPARE(q.FieldByName("KUL_GIRISID").AsInteger(), 1);
        QCOMPARE(q.FieldByName("VERSIYONBOYUT").AsString(), QStringLiteral("12 MB"));
        // A wrong digest returns no row.
        LoginStatements::account(&q, "a@b.c", "x");
        q.Open();
        QCOMPARE(q.RecordCount(), 0);

        // Records 1 and 2 are written for workshop 4, so the next number is 3.
        for (int sira : {1, 2}) {
            LoginStatements::loginRecord(&q, sira, 4, "pc", "10.1.2.3", "V07");
            lines << q.SQL;
            q.ExecSQL();
        }
        LoginStatements::nextLoginRecordId(&q);
        lines << q.SQL;
        q.Open();
        QCOMPARE(q.FieldByName("KUL_GIRISID").AsInteger(), 3);

        // The third argument sets T_HATA: true gives 1, false gives 0. Both calls fill the exit
        // time, and the stored address of record 2 is the one passed in.
        LoginStatements::signOut(&q, 1, 4, true);
        lines << q.SQL;
        q.ExecSQL();
        LoginStatements::signOut(&q, 2, 4, false);
        q.ExecSQL();
        const auto rec = TestDb::rows("SELECT T_SIRA, T_HATA, T_CIKIS IS NOT NULL, T_MACHINE_IP FROM AT_FIRMA_GIRIS ORDER BY T_SIRA");
        QCOMPARE(rec.size(), 2);
        QCOMPARE(rec[0][1].toInt(), 1);
        QCOMPARE(rec[1][1].toInt(), 0);
        QCOMPARE(rec[0][2].toInt(), 1);
        QCOMPARE(rec[1][2].toInt(), 1);
        QCOMPARE(rec[1][3].toString(), QStringLiteral("10.1.2.3"));

        // Only the active row of workshop 4 counts; the row of workshop 5 does not, so SAY is 1.
        TestDb::exec("INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_AKTIF,T_FIRMAID) VALUES (1,'k','m',1,4),(2,'k','m',1,5)");
        LoginStatements::unreadAnnouncements(&q, 4);
        lines << q.SQL;
        q.Open();
        QCOMPARE(q.FieldByName("SAY").AsInteger(), 1);

        // Every collected statement text must be non-empty and carry no leading or trailing white
        // space; a failing text is printed in brackets.
        for (const QString &line : lines)
            QVERIFY2(!line.isEmpty() && line.trimmed() == line, qPrintable("[" + line + "]"));
    }

    // A statement of the login fails, early (the login statement) or late
    // (the announcement count, after the login controls were disabled): the
    // server's message reaches the standard error box, the login panel stays
    // with every control usable, and once the database is mended the same
    // window signs in.
    void failingStatementLeavesTheLoginReady_data()
    {
        QTest::addColumn<QString>("table");
        // With AT_OPTIONS missing, the login statement fails before any record is written; with
        // AT_DUYURU missing, the count fails after the record is written.
        QTest::addColumn<int>("records");   // login records written before the failure
        QTest::newRow("login statement") << "AT_OPTIONS" << 0;
        QTest::newRow("announcement count") << "AT_DUYURU" << 1;
    }
    void failingStatementLeavesTheLoginReady()
    {
        QFETCH(QString, table);
        QFETCH(int, records);
        addWorkshop(1, "a@b.c", "p");
        options();
        MainWindowFixture f;
        {
            // The table is missing only inside this block and comes back at its closing brace,
            // before the second login.
            const MissingTable missing(table);
            f.signIn("a@b.c", "p");
            QCOMPARE(Dialogs::shown().size(), 1);
            QCOMPARE(Dialogs::shown()[0].kind, Dialogs::Kind::Error);
            // The error box text must contain the missing table's name, in any case, so the
            // server's message reaches the user.
            QVERIFY2(Dialogs::shown()[0].text.contains(table, Qt::CaseInsensitive), qPrintable(Dialogs::shown()[0].text));
            QVERIFY(f.w->PLogin->isVisible());
            QVERIFY(!f.w->MainMenu->isVisible());
            // All five login controls must be usable again, including after the late failure, when
            // they had already been disabled.
            for (QWidget *c : QList<QWidget *>{f.w->ELoginMailAdresi, f.w->ELoginSifre, f.w->BtnLoginGiris,
                                               f.w->BtnLoginSifremiUnuttum, f.w->BtnLoginYeniKayit})
                QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
            QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_FIRMA_GIRIS").toInt(), records);
        }
        // Once the table is back, one more click signs in on the same window without any new
        // dialog.
        QTest::mouseClick(f.w->BtnLoginGiris, Qt::LeftButton);
        QCOMPARE(Dialogs::shown().size(), 1);
        QVERIFY(f.w->MainMenu->isVisible());
        QVERIFY(!f.w->PLogin->isVisible());
        QVERIFY(!f.w->BtnLoginGiris->isEnabled());
    }

    // The login record carries the machine's network address, not the
    // loopback address its name resolves to on many machines.
    void loginRecordCarriesTheNetworkAddress()
    {
        QStringList own;
        // The expected addresses are the IPv4 addresses of every interface that is up, running and
        // not loopback.
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
            const auto fl = i.flags();
            if ((fl & QNetworkInterface::IsLoopBack) || !(fl & QNetworkInterface::IsUp) || !(fl & QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry &e : i.addressEntries())
                if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    own << e.ip().toString();
        }
        // Without such an address the check cannot tell the network address from loopback, so the
        // test is skipped.
        if (own.isEmpty())
            QSKIP("this machine has no network address besides loopback");
        addWorkshop(1, "a@b.c", "p");
        options();
        MainWindowFixture f;
        f.signIn("a@b.c", "p");
        QVERIFY(f.w->MainMenu->isVisible());
        const QString ip = TestDb::scalar("SELECT T_MACHINE_IP FROM AT_FIRMA_GIRIS").toString();
        // The stored address must be one of the machine's own addresses, and the signed-in user
        // field must hold the same text.
        QVERIFY2(own.contains(ip), qPrintable(ip + " not in " + own.join(',')));
        QCOMPARE(KULLANICIBILGI.PC_IP, ip);
    }
};

ZERKON_TEST_MAIN(TestLogin)
#include "tst_login.moc"
