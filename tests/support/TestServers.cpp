/*
 * Runs the python helper servers as child processes and talks to them through files in their
 * temporary directories. Each server must print its listening port as its first line of output,
 * and that value becomes the object's port. The gateway reads script.json for how to answer and
 * writes to the requests.jsonl path it is given, which requests() reads back. useSettings loads an
 * INI text as the program's configuration while keeping the test database settings. closedPort
 * supplies a port with no listener.
 */
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include "data/Config.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

namespace {

// Debian's interpreter, which has python3-pyftpdlib; any other when absent.
QString python()
{
    // An absolute interpreter path is chosen when present; otherwise the name is left to PATH
    // lookup.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                            : QStringLiteral("python3");
}

// The script is resolved under tests/servers of the source tree, and its error output goes to the
// test's own stderr. Starting and each wait for output may take up to 10 seconds. Output that is
// not a number converts to 0 and fails the port check.
int startServer(QProcess &proc, const QString &script, const QStringList &args)
{
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(python(), QStringList{QDir(TestDb::sourceDir()).filePath(QStringLiteral("tests/servers/") + script)} + args);
    ZT_REQUIRE2(proc.waitForStarted(10000), qPrintable(script));
    while (!proc.canReadLine())
        ZT_REQUIRE2(proc.waitForReadyRead(10000), qPrintable(script + QStringLiteral(" printed no port")));
    const int port = proc.readLine().trimmed().toInt();
    ZT_REQUIRE(port > 0);
    return port;
}

void stopServer(QProcess &proc)
{
    // The server is killed outright, then given up to 5 seconds to exit.
    proc.kill();
    proc.waitForFinished(5000);
}

QTemporaryDir &settingsDir()
{
    // A function-local static, so one directory lasts until the process ends, and every
    // useSettings call overwrites the same zerkon.ini in it.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

void useSettings(const QString &iniText)
{
    // The database settings are saved before loading, and put back afterwards, so the INI text
    // cannot point the program away from the test database.
    const DbSettings db = config().db;
    const QString path = QDir(settingsDir().path()).filePath(QStringLiteral("zerkon.ini"));
    QFile f(path);
    ZT_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(iniText.toUtf8());
    f.close();
    // Set before loadConfig is called.
    qputenv("ZERKON_CONFIG", path.toUtf8());
    AppConfig c = loadConfig();
    c.db = db;
    setConfig(c);
}

TestGateway::TestGateway()
{
    // An answer file exists before the server starts, so the first request is answered with 200
    // and "1:OK" unless a test scripts another.
    script(200, QStringLiteral("1:OK"));
    m_port = startServer(m_proc, QStringLiteral("http_gateway.py"),
                         {QDir(m_dir.path()).filePath(QStringLiteral("requests.jsonl")),
                          QDir(m_dir.path()).filePath(QStringLiteral("script.json"))});
}

TestGateway::~TestGateway() { stopServer(m_proc); }

QString TestGateway::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/panel/smsgonder1Npost.php").arg(m_port);
}

void TestGateway::script(int status, const QString &body, double delay)
{
    // Overwrites the whole file, also replacing any sequence written before.
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("script.json")));
    ZT_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(QJsonObject{{"status", status}, {"body", body}, {"delay", delay}}).toJson());
}

void TestGateway::scriptSequence(const QList<Answer> &answers)
{
    QJsonArray list;
    for (const Answer &a : answers)
        list.append(QJsonObject{{"status", a.status}, {"body", a.body}, {"delay", a.delay}});
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("script.json")));
    ZT_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The sequence goes under an "answers" key, while a single answer is written as a bare object.
    f.write(QJsonDocument(QJsonObject{{"answers", list}}).toJson());
}

QList<QJsonObject> TestGateway::requests() const
{
    QList<QJsonObject> out;
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("requests.jsonl")));
    // No file yet means no request so far, which gives an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Blank lines are skipped. A line that is not valid JSON yields an empty object.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

TestFtpServer::TestFtpServer(const QByteArray &updater, const QString &user, const QString &password, int dropAfter)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("DownloadTVR"));
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("DownloadTVR/Tupdate.exe")));
    ZT_REQUIRE(f.open(QIODevice::WriteOnly));
    f.write(updater);
    f.close();
    // The script gets three arguments, or four when dropAfter is given.
    QStringList args{m_dir.path(), user, password};
    if (dropAfter >= 0)
        args << QString::number(dropAfter);
    m_port = startServer(m_proc, QStringLiteral("ftp_server.py"), args);
}

TestFtpServer::~TestFtpServer() { stopServer(m_proc); }

int closedPort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free local port, which is released again before it is
    // returned.
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}
