// The update path after "Yes" to the version offer, against the test FTP
// server: the updater downloaded, checked against the approved digest of the
// settings, started and the program ended without a sign-out record; every
// failure (refused login, missing file, a transfer cut halfway, a digest
// that differs or is not set) ends in "Dosya Alınamadı" with nothing on disk
// and nothing started; a missing server setting leaves the login usable.

#include "support/TestSupport.h"
#include "support/TestServers.h"

#include "app/Application.h"
#include "app/UAnaForm.h"
#include "data/Gerekli.h"
#include "data/UData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using Dialogs::Answer;

namespace {

// Builds the same payload on every call: the two bytes "MZ" and then 200000 bytes cycling through
// (i * 13) % 256, so 200002 bytes in all (i = 20 gives 260 % 256 = 4). Because the content never
// varies, a digest computed in a `_data` function matches the file the server holds.
QByteArray updaterBytes()
{
    QByteArray b("MZ");
    for (int i = 0; i < 200000; ++i)
        b += char((i * 13) % 256);
    return b;
}

// Gives the digest as lower-case hex. The success case passes it upper-cased, so the download is
// expected to match the configured digest regardless of letter case.
QString sha256(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); }

// Only the `%1`..`%3` placeholders vary. Passing password and digest to one `arg` call fills `%2`
// and `%3` in a single pass, so a password that itself contains `%3` is not substituted a second
// time.
QString ftpSettings(int port, const QString &password, const QString &digest)
{
    return QStringLiteral("[ftp]\nhost=127.0.0.1\nport=%1\nuser=zkftp01\npassword=%2\nconnect_timeout=2\ntimeout=5\n"
                          "[update]\nupdater_sha256=%3\n")
        .arg(port)
        .arg(password, digest);
}

// Yields an empty string when the file cannot be opened, so a missing `update.ini` fails the
// comparison instead of stopping the test.
QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Each slot publishes a newer version, signs in and answers "Yes" to the offer. It then checks the
// dialogs, the files in the application directory, what was started and how often the program
// ended.
class TestUpdate : public QObject {
    Q_OBJECT
private:
    // Paths handed to the opener in place of starting a program; emptied at each
    // `signInAndAccept`.
    QStringList m_opened;

    // Adds workshop 1 and an active version row. `V07-22.09.01` differs from the running
    // `V07-22.07.08`, so signing in offers the update. A `\r\n` inside the note comes out as a
    // single blank in `update.ini`.
    void publish(const QString &version, const QString &note = QStringLiteral("not"))
    {
        addWorkshop(1, "a@b.c", "p");
        TestDb::exec(QStringLiteral("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) "
                                    "VALUES ('%1','12 MB','%2',1)").arg(version, note));
    }
    // The opener and the queued "Yes" must be in place before `signIn`, because the whole update
    // runs inside the sign-in. The opener records the path and reports success without starting
    // anything.
    void signInAndAccept(MainWindowFixture &f)
    {
        m_opened.clear();
        App::setOpener([this](const QString &path) { m_opened << path; return true; });
        Seams::answer({Answer::Yes});
        f.signIn("a@b.c", "p");
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void downloadsChecksStartsAndEnds()
    {
        const QByteArray bytes = updaterBytes();
        TestFtpServer ftp(bytes, "zkftp01", "gizli-12345");
        useSettings(ftpSettings(ftp.port(), "gizli-12345", sha256(bytes).toUpper()));
        publish("V07-22.09.01", "Yeni ekranlar\r\nHızlı arama");
        MainWindowFixture f;
        // an updater left from a failed start in this run is replaced
        QFile old(QDir(f.appDir).filePath("Tupdate.exe"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
        old.close();
        signInAndAccept(f);

        // Only the version question appears; any error dialog would raise the count.
        QCOMPARE(Dialogs::shown().size(), 1);
        QVERIFY(!f.w->PLogin->isVisible());
        QVERIFY(!f.w->MainMenu->isVisible());
        QCOMPARE(f.w->MemoLines().value(0), QStringLiteral("- Yeni versiyon dosyaları kontrol ediliyor. Lütfen Bekleyiniz.  "));
        // Exactly one recorded pause of 1000 ms.
        QCOMPARE(Seams::waits(), QList<int>{1000});
        QCOMPARE(fileText(QDir(f.appDir).filePath("update.ini")),
                 QStringLiteral("[updateversiyon]\r\noldupdate=V07-22.07.08\r\nnewupdate=V07-22.09.01\r\n"
                                "versiyonsize=12 MB\r\nversiyonnot=Yeni ekranlar Hızlı arama\r\nuygulama=Zerkon.exe\r\n"));
        // The "eski" file written before sign-in must now hold the full downloaded payload.
        QFile got(QDir(f.appDir).filePath("Tupdate.exe"));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), bytes);
        QCOMPARE(m_opened, QStringList{QDir(f.appDir).filePath("Tupdate.exe")});
        // One termination. Closing the window afterwards must not add a second one or write a
        // sign-out time, so `T_CIKIS` stays empty.
        QCOMPARE(Seams::terminations(), 1);
        // quitting sends the window a close event: still no sign-out record
        f.w->close();
        QCOMPARE(Seams::terminations(), 1);
        const auto rec = TestDb::rows("SELECT T_CIKIS FROM AT_FIRMA_GIRIS");
        QCOMPARE(rec.size(), 1);
        QVERIFY(rec[0][0].toString().isEmpty());
    }

    // Each row breaks one step of the update. A `dropAfter` of -1 lets the transfer finish, 50000
    // cuts it after that many bytes, and an empty digest means none is configured.
    void failuresLeaveNothingAndStartNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("removeFile");
        QTest::addColumn<int>("dropAfter");
        QTest::addColumn<QString>("digest");
        const QString good = sha256(updaterBytes());
        QTest::newRow("wrong password") << "yanlis" << false << -1 << good;
        QTest::newRow("missing file") << "gizli-12345" << true << -1 << good;
        QTest::newRow("dropped halfway") << "gizli-12345" << false << 50000 << good;
        QTest::newRow("other digest") << "gizli-12345" << false << -1 << sha256("baska");
        QTest::newRow("no digest set") << "gizli-12345" << false << -1 << "";
    }
    void failuresLeaveNothingAndStartNothing()
    {
        QFETCH(QString, password);
        QFETCH(bool, removeFile);
        QFETCH(int, dropAfter);
        QFETCH(QString, digest);
        TestFtpServer ftp(updaterBytes(), "zkftp01", "gizli-12345", dropAfter);
        // The file is removed on the server side, under its `DownloadTVR` folder, so login
        // succeeds and only the retrieval fails.
        if (removeFile)
            QVERIFY(QFile::remove(QDir(ftp.root()).filePath("DownloadTVR/Tupdate.exe")));
        useSettings(ftpSettings(ftp.port(), password, digest));
        publish("V07-22.09.01");
        MainWindowFixture f;
        signInAndAccept(f);
        // The version question followed by one error.
        QCOMPARE(Dialogs::shown().size(), 2);
        QCOMPARE(Dialogs::shown()[1].kind, Dialogs::Kind::Error);
        QCOMPARE(Dialogs::shown()[1].text, QStringLiteral("Dosya Alınamadı\r(Tupdate.exe)"));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(Seams::terminations(), 0);
        // `update.ini` is written before the download and stays behind; no partial `Tupdate.exe`
        // may remain.
        QStringList files = QDir(f.appDir).entryList(QDir::Files);
        files.removeAll("system.ini");
        QCOMPARE(files, QStringList{"update.ini"});
        // only closing remains
        QVERIFY(!f.w->PLogin->isVisible());
        QVERIFY(!f.w->MainMenu->isVisible());
    }

    // The settings carry only the `[update]` section, with no `[ftp]` part at all. The error must
    // name `[ftp] host`, no `update.ini` is written, and the login panel stays visible with its
    // button enabled.
    void missingServerSettingKeepsTheLogin()
    {
        useSettings(QStringLiteral("[update]\nupdater_sha256=%1\n").arg(sha256(updaterBytes())));
        publish("V07-22.09.01");
        MainWindowFixture f;
        signInAndAccept(f);
        QCOMPARE(Dialogs::shown().size(), 2);
        QCOMPARE(Dialogs::shown()[1].kind, Dialogs::Kind::Error);
        QVERIFY2(Dialogs::shown()[1].text.contains("[ftp] host"), qPrintable(Dialogs::shown()[1].text));
        QVERIFY(!QFile::exists(QDir(f.appDir).filePath("update.ini")));
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(f.w->BtnLoginGiris->isEnabled());
        QCOMPARE(Seams::terminations(), 0);
    }
};

ZERKON_TEST_MAIN(TestUpdate)
#include "tst_update.moc"
