// The shipped SQL: schema, demo data and the program's account load into a
// database named "system", and the program signs the demo workshop in with
// that account alone, which may not delete or change the schema.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/UData.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

// Checks the shipped SQL against a live server: loading it and signing in with the limited
// account, the single active row of AT_OPTIONS, and the defaults and decimal types the program
// relies on when its inserts leave columns out.
class TestSchema : public QObject {
    Q_OBJECT
private:
    // Runs sql through the mariadb command-line client over the socket named in the test
    // environment. --no-defaults keeps option files out, so only these arguments decide where it
    // connects. With db empty the statements run with no current database, which dropping and
    // creating the database and the grants script need. A client still running after 60 seconds,
    // or one that exits non-zero, fails the test with its standard error as the message.
    static void client(const QString &sql, const QString &db = QString())
    {
        QProcess p;
        QStringList args{"--no-defaults", "--socket=" + qEnvironmentVariable("ZERKON_TEST_SOCKET"),
                         "--default-character-set=utf8mb4", "-e", sql};
        if (!db.isEmpty())
            args << db;
        p.start("mariadb", args);
        ZT_REQUIRE(p.waitForFinished(60000));
        ZT_REQUIRE2(p.exitCode() == 0, p.readAllStandardError().constData());
    }
    // Reads a file under the source tree as UTF-8; a file that cannot be opened gives an empty
    // string instead of failing here.
    static QString fileText(const QString &rel)
    {
        QFile f(TestDb::sourceDir() + "/" + rel);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void initTestCase() { TestDb::init(); }

    void demoWorkshopSignsInWithTheProgramsAccount()
    {
        // Each run starts from an empty database, and the order of the loads matters: demo.sql
        // fills tables that schema.sql creates.
        client("DROP DATABASE IF EXISTS `system`; CREATE DATABASE `system`");
        client(fileText("schema/schema.sql"), "system");
        client(fileText("schema/demo.sql"), "system");
        QString grants = fileText("schema/grants.sql");
        // The grants script carries placeholders for the account name and password; they are
        // filled here before it runs with no current database.
        grants.replace("@APP_USER@", "zerkon_t").replace("@APP_PASSWORD@", "t-Secret-42");
        client(grants);

        // The process-wide configuration is switched to the limited account and the database just
        // built; the saved copy is put back after the block, so later tests connect as before.
        AppConfig saved = config();
        AppConfig app = saved;
        app.db.user = "zerkon_t";
        app.db.password = "t-Secret-42";
        app.db.database = "system";
        setConfig(app);
        {
            // The fixture lives in its own block, so it is destroyed before the configuration is
            // restored and the database dropped.
            MainWindowFixture f;
            f.signIn("demo@zerkon.test", "zerkon123");
            QVERIFY(f.w->MainMenu->isVisible());
            QCOMPARE(KULLANICIBILGI.FIRMAID, 1);
            QVERIFY(f.w->BadgeDuyuru->text().toInt() > 0);

            // The query uses the program's own connection, and so the limited account's rights.
            // Reading the demo customers must work, while deleting rows, dropping a table and
            // creating one must each be refused.
            QSqlQuery q(FrmData->UniBaglan());
            QVERIFY(q.exec("SELECT COUNT(*) FROM AT_MUSTERI WHERE T_FIRMAID = 1"));
            QVERIFY(q.next() && q.value(0).toInt() > 0);
            QVERIFY(!q.exec("DELETE FROM AT_FIRMA_GIRIS"));
            QVERIFY(!q.exec("DROP TABLE AT_FIRMA_GIRIS"));
            QVERIFY(!q.exec("CREATE TABLE X (A INT PRIMARY KEY)"));
        }
        setConfig(saved);
        // The account is dropped for both host forms, so the next run of the grants script starts
        // without it.
        client("DROP DATABASE IF EXISTS `system`; DROP USER IF EXISTS 'zerkon_t'@'localhost'; DROP USER IF EXISTS 'zerkon_t'@'%'");
    }

    // Every login reads "the" active settings row with scalar sub-selects; a
    // second active row would make every login fail, so the table refuses it.
    void optionsKeepAtMostOneActiveRow()
    {
        TestDb::reset();
        QSqlQuery q(QSqlDatabase::database("zerkon_tests"));
        auto run = [&q](const QString &sql) {
            const bool ok = q.exec(sql);
            // Returns 0 on success and otherwise the server's native error number; 1062 is the
            // duplicate-key error, which is how the table refuses a second row with T_AKTIF 1.
            return ok ? 0 : q.lastError().nativeErrorCode().toInt();
        };
        QCOMPARE(run("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V1',1)"), 0);
        // any number of inactive rows, with any other mark
        QCOMPARE(run("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V0',0),('V0b',0),('V2',2)"), 0);
        // a second active row: refused when added and when switched on
        QCOMPARE(run("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V3',1)"), 1062);
        QCOMPARE(run("UPDATE AT_OPTIONS SET T_AKTIF = 1 WHERE T_VERSIYON = 'V0'"), 1062);
        // An update of every row at once is refused as a whole, so the count that follows still
        // finds V1 as the only active row.
        QCOMPARE(run("UPDATE AT_OPTIONS SET T_AKTIF = 1"), 1062);
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(T_VERSIYON) FROM AT_OPTIONS WHERE T_AKTIF = 1").toString(), QStringLiteral("V1"));
        // publishing a new version: the old row off, the new one on
        QCOMPARE(run("UPDATE AT_OPTIONS SET T_AKTIF = 0 WHERE T_VERSIYON = 'V1'"), 0);
        // Turning V2 on works only because V1 was turned off by the step before; in the other
        // order it would be refused like V0.
        QCOMPARE(run("UPDATE AT_OPTIONS SET T_AKTIF = 1 WHERE T_VERSIYON = 'V2'"), 0);
        QCOMPARE(run("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V4',0)"), 0);
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(T_VERSIYON) FROM AT_OPTIONS WHERE T_AKTIF = 1").toString(), QStringLiteral("V2"));
        // Five rows: V1, V0, V0b, V2 and V4, with nothing added by the refused statements.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_OPTIONS").toInt(), 5);
    }

    void defaultsOfInsertsThatOmitColumns()
    {
        TestDb::reset();
        // Inserts as the program writes them, naming only some columns.
        TestDb::exec("INSERT INTO AT_FIRMA (T_FIRMAID,T_ADI,T_TEL,T_MAIL,T_SIFRE,T_FIRMAADI) VALUES (1,'a','(532)111-11-11','a@b.c','x','f');\n"
                     "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO) VALUES (1,1,1,'34 A 1',0,'m',2010,'',NULL);\n"
                     "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR) VALUES (1,1,'Yağ','',10.5,0,0,0);\n"
                     "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIRAID) VALUES (1,1,1,1,1,3,1,0.1,0.3,'',0,0,0,1);\n"
                     "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_CREATEUSER) VALUES (1,1,1,CURDATE(),0.1,1,'',0);\n"
                     "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_CREATEUSER) VALUES (2,1,1,CURDATE(),0.2,1,'',0)");
        // None of these inserts names T_AKTIF, so a minimum of 1 in each table means every row
        // took 1 as its default.
        for (const char *t : {"AT_FIRMA", "AT_MUSTERI_ARAC", "AT_KART", "AT_MUSTERI_ARAC_BAKIM_P", "AT_MUSTERI_HESAP"})
            QCOMPARE(TestDb::scalar(QString("SELECT MIN(T_AKTIF) FROM %1").arg(t)).toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT T_SIKKULLANILAN FROM AT_KART").toInt(), 0);
        // exact decimal sums: 0.1 + 0.2 is 0.30, and the balance is exactly zero
        QCOMPARE(TestDb::scalar("SELECT SUM(T_TUTAR) = 0.3 FROM AT_MUSTERI_HESAP").toInt(), 1);
        // No money column of a table may be anything but decimal; views are skipped by their name
        // prefix.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                "AND COLUMN_NAME IN ('T_TUTAR','T_BIRIMFIYAT') AND DATA_TYPE <> 'decimal' AND TABLE_NAME NOT LIKE 'VIEW%'").toInt(), 0);
        TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL,T_TELII,T_ADRES,T_MAIL,T_NOT) VALUES (1,1,'m',1,'','','','','');\n"
                     "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI,T_SONRAKIBAKIMTAR) VALUES (1,1,1,1,1,CURDATE(),0,0,'','1989-01-01')");
        // With the customer and visit rows present, the view's KALAN for this customer must be
        // exactly zero. The figures in play are the line of 3 × 0.1 = 0.3 and the payments of 0.1
        // and 0.2.
        QCOMPARE(TestDb::scalar("SELECT KALAN = 0 FROM VIEW_AT_MUSTERI_HESAP WHERE FIRMAID=1 AND MUSTERIID=1").toInt(), 1);
        // the program's timestamp text is stored and ordered like the server's own
        TestDb::exec("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID) VALUES (1,1);\n"
                     "UPDATE AT_SON_BAKILAN SET T_CREATETAR = '2031.05.06 07:08:09'");
        // The dotted text written by the update must read back as the same date and time in the
        // server's own format.
        QCOMPARE(TestDb::scalar("SELECT DATE_FORMAT(T_CREATETAR,'%Y-%m-%d %H:%i:%s') FROM AT_SON_BAKILAN").toString(),
                 QStringLiteral("2031-05-06 07:08:09"));
    }
};

ZERKON_TEST_MAIN(TestSchema)
#include "tst_schema.moc"
