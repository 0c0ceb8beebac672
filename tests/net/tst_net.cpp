// The network unit against real servers on 127.0.0.1: the form encoding of
// the gateway request, the HTTP post (request line, headers, body, status,
// time-outs, refused connections) and the FTP download into a temporary
// file (success, refused login, missing file, a transfer cut halfway, a file
// already present).

#include "support/TestSupport.h"
#include "support/TestServers.h"

#include "net/Net.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

// Holds the real servers' tests for Net: form encoding, the HTTP post with its failures and
// time-out, the FTP download into a temporary directory, and Random::between.
class TestNet : public QObject {
    Q_OBJECT
private:
    // Every field except port and password is fixed, so a test that needs another file sets s.file
    // afterwards. The default password is the one each TestFtpServer in this file is started with,
    // so the default source logs in.
    static Net::FtpSource source(int port, const QString &password = QStringLiteral("gizli-12345"))
    {
        Net::FtpSource s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.user = QStringLiteral("zkftp01");
        s.password = password;
        s.directory = QStringLiteral("/DownloadTVR/");
        s.file = QStringLiteral("Tupdate.exe");
        s.timeouts = {5, 10};
        return s;
    }
    // Because 7 and 256 share no factor, each run of 256 indices gives each value once; i = 0..3
    // gives 0, 7, 14, 21. The 300000 bytes also reach well past the 100000 at which the
    // dropped-halfway row cuts the transfer.
    static QByteArray updaterBytes()
    {
        QByteArray b;
        for (int i = 0; i < 300000; ++i)
            b += char(i * 7 % 256);   // every byte value, CR and LF included
        return b;
    }

private slots:
    void formEncoding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("document") << "data=<sms><kno></kno>" << QByteArray("data=%3Csms%3E%3Ckno%3E%3C%2Fkno%3E");
        // Letters, digits and the four marks *, -, . and _ pass through unchanged.
        QTest::newRow("kept") << "a=AZaz09*-._" << QByteArray("a=AZaz09*-._");
        // A blank becomes '+' and a CR becomes %0D; the blank after the CR is a '+' as well.
        QTest::newRow("blank and CR") << "data=a b\r c" << QByteArray("data=a+b%0D+c");
        // Characters outside ASCII are escaped byte by byte in UTF-8, so İ becomes the two escapes
        // %C4%B0.
        QTest::newRow("Turkish UTF-8") << "data=İşlerinizi" << QByteArray("data=%C4%B0%C5%9Flerinizi");
        // Only the first '=' separates the name; a later '=' and '&' in the value are escaped, so
        // they cannot start another field.
        QTest::newRow("second = in value") << "data=x=y&z" << QByteArray("data=x%3Dy%26z");
        QTest::newRow("other ASCII") << "data=:/(~)'!" << QByteArray("data=%3A%2F%28%7E%29%27%21");
    }
    void formEncoding()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, encoded);
        QCOMPARE(Net::formEncodeLine(line), encoded);
    }

    void postSendsTheGatewayRequest()
    {
        TestGateway gw;
        gw.script(200, QStringLiteral("1:kabul"));
        // The body is the form encoding of the given line, exactly as formEncodeLine produces it;
        // the reply text comes back unchanged.
        const QString reply = Net::postForm(gw.url(), {QStringLiteral("data=<a>İ b</a>")}, {5, 10});
        QCOMPARE(reply, QStringLiteral("1:kabul"));
        const auto reqs = gw.requests();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(reqs[0]["request_line"].toString(), QStringLiteral("POST /panel/smsgonder1Npost.php HTTP/1.0"));
        QMap<QString, QString> headers;
        // Each header is a [name, value] pair. Names are lowered so the check does not depend on
        // the case postForm sends them in.
        for (const auto &h : reqs[0]["headers"].toArray())
            headers.insert(h.toArray()[0].toString().toLower(), h.toArray()[1].toString());
        QCOMPARE(headers.value("accept"), QStringLiteral("*/*"));
        QCOMPARE(headers.value("content-type"), QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(reqs[0]["body"].toString(), QStringLiteral("data=%3Ca%3E%C4%B0+b%3C%2Fa%3E"));
    }

    void postFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("delay");
        QTest::addColumn<bool>("fails");
        // A 200 reply is returned whatever its text, even "0:hata" or an empty body; interpreting
        // it is left to the caller.
        QTest::newRow("refused by the gateway") << 200 << "0:hata" << 0.0 << false;
        QTest::newRow("empty reply") << 200 << "" << 0.0 << false;
        // A status other than 200 throws even when the body would read as success.
        QTest::newRow("HTTP 500 with a 1") << 500 << "1" << 0.0 << true;
        QTest::newRow("HTTP 404") << 404 << "" << 0.0 << true;
        // A 5-second delay against the {1, 2} limits used below must throw.
        QTest::newRow("hangs past the time-out") << 200 << "1" << 5.0 << true;
    }
    void postFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(double, delay);
        QFETCH(bool, fails);
        TestGateway gw;
        gw.script(status, body, delay);
        QElapsedTimer t;
        t.start();
        try {
            // The short limits keep the hanging row well inside the 4500 ms bound checked at the
            // end.
            const QString reply = Net::postForm(gw.url(), {QStringLiteral("data=x")}, {1, 2});
            QVERIFY(!fails);
            QCOMPARE(reply, body);
        } catch (const Net::NetError &e) {
            QVERIFY2(fails, e.what());
            const QString text = QString::fromUtf8(e.what());
            // The error text must name neither the gateway's port nor its host.
            QVERIFY2(!text.contains(QString::number(gw.port())) && !text.contains("127.0.0.1"), e.what());
        }
        // Every row, failing or not, must end within 4.5 seconds.
        QVERIFY(t.elapsed() < 4500);
    }

    void postToAClosedPortFails()
    {
        // closedPort() gives a port with no listener, so the connection is refused and must
        // surface as NetError.
        const int port = closedPort();
        QVERIFY_THROWS_EXCEPTION(Net::NetError,
                                 Net::postForm(QStringLiteral("http://127.0.0.1:%1/x").arg(port), {"data=x"}, {1, 2}));
    }

    void ftpDownloadsWholeFile()
    {
        const QByteArray bytes = updaterBytes();
        TestFtpServer ftp(bytes, "zkftp01", "gizli-12345");
        QTemporaryDir dir;
        const QString target = QDir(dir.path()).filePath("Tupdate.exe");
        Net::ftpGet(source(ftp.port()), target);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        // Only the target remains in the directory: no working file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tupdate.exe"});
    }

    void ftpFailuresLeaveNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("dropAfter");
        // The first two rows pass -1 to the server and fail on the password or the file name
        // alone.
        QTest::newRow("wrong password") << "yanlis" << "Tupdate.exe" << -1;
        QTest::newRow("missing file") << "gizli-12345" << "Yok.exe" << -1;
        QTest::newRow("dropped halfway") << "gizli-12345" << "Tupdate.exe" << 100000;
    }
    void ftpFailuresLeaveNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, file);
        QFETCH(int, dropAfter);
        TestFtpServer ftp(updaterBytes(), "zkftp01", "gizli-12345", dropAfter);
        QTemporaryDir dir;
        Net::FtpSource s = source(ftp.port(), password);
        s.file = file;
        try {
            Net::ftpGet(s, QDir(dir.path()).filePath("Tupdate.exe"));
            QFAIL("the download did not fail");
        } catch (const Net::NetError &e) {
            const QString text = QString::fromUtf8(e.what());
            // The message must not reveal the password, the user name or the host.
            QVERIFY2(!text.contains(password) && !text.contains("zkftp01") && !text.contains("127.0.0.1"), e.what());
        }
        // After every failure the directory is empty, so no partial target is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void ftpReplacesAFilePresent()
    {
        const QByteArray bytes = updaterBytes();
        TestFtpServer ftp(bytes, "zkftp01", "gizli-12345");
        QTemporaryDir dir;
        const QString target = QDir(dir.path()).filePath("Tupdate.exe");
        // A four-byte file already stands at the target; the download must replace it entirely,
        // leaving neither its bytes nor a prefix of them.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
        old.close();
        Net::ftpGet(source(ftp.port()), target);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    void randomDrawsTheWholeRange()
    {
        // Both bounds start outside the range, so the first draw sets both of them.
        int low = 10000, high = 0;
        for (int i = 0; i < 20000; ++i) {
            const int n = Random::between(1000, 9998);
            QVERIFY(n >= 1000 && n <= 9998);
            low = qMin(low, n);
            high = qMax(high, n);
        }
        // If draws are spread evenly over the 8999 values, missing the ten lowest in 20000 draws
        // has a chance near e^-22, so this bound does not fail by chance.
        QVERIFY(low < 1010 && high > 9988);
    }
};

ZERKON_TEST_MAIN(TestNet)
#include "tst_net.moc"
