/*
 * Supplies test support: a MariaDB test database, replaceable program hooks, and a main-window
 * fixture. TestDb rebuilds the database from the schema through the mariadb command-line client
 * over a unix socket. It keeps a separate named Qt connection for the tests' own SQL and points
 * the program's configuration at the same database. Seams swaps dialogs, waits, the internet
 * check, termination and URL opening for recorders that tests can steer or inspect. A test case
 * calls TestDb::init once, and each test calls TestDb::reset before building a MainWindowFixture.
 */
#include "support/TestSupport.h"

#include "app/Application.h"
#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/System.h"
#include "data/UData.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <unistd.h>
#include <pwd.h>

namespace {
// The tests' own connection: init opens it, and exec, rows and reset run on it.
const char *kConn = "zerkon_tests";

QString osUser()
{
    // Socket login uses the account name of the user running the tests; root is the fallback when
    // the lookup fails.
    if (const passwd *pw = getpwuid(getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("root");
}

using TestDb::socketPath;

// --no-defaults keeps option files out of the client's settings. A file given as standard input is
// how SQL scripts are loaded. A run taking over two minutes or exiting nonzero aborts the whole
// test program.
void client(const QStringList &args, const QString &inputFile = {})
{
    QProcess p;
    if (!inputFile.isEmpty())
        p.setStandardInputFile(inputFile);
    p.start(QStringLiteral("mariadb"),
            QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socketPath(),
                        QStringLiteral("-u") + osUser(), QStringLiteral("--default-character-set=utf8mb4")}
                + args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("mariadb client failed: %s", p.readAllStandardError().constData());
}

QSqlDatabase testConnection()
{
    return QSqlDatabase::database(kConn);
}
} // namespace

void checkProgramText(const QString &programText)
{
    // Newline and tab are the only control characters allowed; DEL is rejected as well.
    for (const QChar c : programText)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c.unicode() == 0x7f)
            qFatal("control character in statement text: %s", qPrintable(programText));
    if (!readsAlikeInEverySqlMode(programText))
        qFatal("statement text reads differently under NO_BACKSLASH_ESCAPES: %s", qPrintable(programText));
}

namespace TestDb {

QString sourceDir() { return QStringLiteral(ZERKON_SOURCE_DIR); }

QString socketPath()
{
    // Resolved once per process.
    static const QString path = [] {
        QString s = qEnvironmentVariable("ZERKON_TEST_SOCKET");
        if (s.isEmpty()) {
            // ctest starts the fixture script and this executable alike, so
            // the parent pid names the run whose server is ours.
            const QString runs = qEnvironmentVariable("ZERKON_TEST_RUNS");
            if (runs.isEmpty())
                qFatal("neither ZERKON_TEST_SOCKET nor ZERKON_TEST_RUNS is set: run the tests through ctest");
            QFile record(runs + QStringLiteral("/") + QString::number(getppid()));
            if (!record.open(QIODevice::ReadOnly))
                qFatal("no test server recorded in %s for this run (started by ctest?)", qPrintable(record.fileName()));
            // The record holds the server's directory; trimming drops a trailing newline before
            // the socket name is appended.
            s = QString::fromLocal8Bit(record.readAll()).trimmed() + QStringLiteral("/mysqld.sock");
        }
        // Child processes (tests that start the client themselves) see it too.
        qputenv("ZERKON_TEST_SOCKET", s.toLocal8Bit());
        return s;
    }();
    return path;
}

QString databaseName()
{
    const QString n = qEnvironmentVariable("ZERKON_TEST_DB");
    // zt_default is used when no name is set.
    return n.isEmpty() ? QStringLiteral("zt_default") : n;
}

void init()
{
    const QString db = databaseName();
    // Drops and recreates the database with utf8mb4 and Turkish collation, then loads the schema
    // into it.
    client({QStringLiteral("-e"),
            QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci").arg(db)});
    client({db}, sourceDir() + QStringLiteral("/schema/schema.sql"));

    attach();

    // The connection is added only once, so calling init again reuses the open one.
    if (!QSqlDatabase::contains(kConn)) {
        QSqlDatabase t = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kConn);
        t.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socketPath());
        t.setUserName(osUser());
        t.setDatabaseName(db);
        if (!t.open())
            qFatal("test connection failed: %s", qPrintable(t.lastError().text()));
        // The test session uses the same character set and collation that the database was created
        // with.
        QSqlQuery(t).exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci"));
    }
}

void attach()
{
    // A fresh AppConfig, so every setting apart from the database fields keeps its default.
    AppConfig c;
    c.db.socket = socketPath();
    c.db.user = osUser();
    c.db.database = databaseName();
    setConfig(c);
}

void exec(const QString &sql)
{
    QSqlQuery q(testConnection());
    // Statements end with ";" at the end of a line.
    const QStringList parts = sql.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)")), Qt::SkipEmptyParts);
    for (const QString &s : parts) {
        if (s.trimmed().isEmpty())
            continue;
        // Any failing statement aborts the test program and prints the statement.
        if (!q.exec(s))
            qFatal("test SQL failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(s));
    }
}

QList<QVariantList> rows(const QString &sql)
{
    QSqlQuery q(testConnection());
    if (!q.exec(sql))
        qFatal("test SQL failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList r;
        // Values are taken by column index, so each inner list follows the select order.
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i);
        out << r;
    }
    return out;
}

QVariant scalar(const QString &sql)
{
    const auto r = rows(sql);
    // An invalid QVariant stands for no row.
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

void reset()
{
    QStringList tables;
    // Only base tables are listed, so views are left alone.
    for (const auto &r : rows(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'")))
        tables << r.first().toString();
    QSqlQuery q(testConnection());
    for (const QString &t : tables)
        q.exec(QStringLiteral("DELETE FROM `%1`").arg(t));
}

void loadFile(const QString &path) { client({databaseName()}, path); }

} // namespace TestDb

namespace Seams {

static QList<Dialogs::Answer> g_answers;
static QList<int> g_waits;
static bool g_online = true;
static int g_terminations = 0;

// Questions are answered from this queue in order.
void answer(QList<Dialogs::Answer> answers) { g_answers = std::move(answers); }
QList<int> &waits() { return g_waits; }
bool &online() { return g_online; }
int &terminations() { return g_terminations; }

void reset()
{
    g_answers.clear();
    g_waits.clear();
    g_online = true;
    g_terminations = 0;
    Dialogs::shown().clear();
    // Dialogs other than questions are answered Ok. A question takes the next queued answer, or No
    // once the queue is empty.
    Dialogs::setAnswerer([](const Dialogs::Shown &s) {
        if (s.kind != Dialogs::Kind::Question)
            return Dialogs::Answer::Ok;
        return g_answers.isEmpty() ? Dialogs::Answer::No : g_answers.takeFirst();
    });
    // Waits are recorded in milliseconds instead of being slept.
    Wait::setWaiter([](int ms) { g_waits << ms; });
    setInternetCheck([] { return g_online; });
    // Termination is counted instead of ending the process, and opening anything reports success.
    App::setTerminator([] { ++g_terminations; });
    App::setOpener([](const QString &) { return true; });
}

} // namespace Seams

MainWindowFixture::MainWindowFixture()
{
    // Globals and seams are reset before the window is built, so its constructor already sees the
    // test hooks.
    resetGlobalRecords();
    Seams::reset();
    appDir = m_dir.path();
    // The program's directory is the fixture's temporary one.
    qputenv("ZERKON_APP_DIR", appDir.toUtf8());
    if (!FrmData)
        FrmData = new TFrmData();
    FrmData->Disconnect();
    w = new TFrmAnaForm();
    w->show();
    // The window must be exposed before a test clicks in it.
    ZT_REQUIRE(QTest::qWaitForWindowExposed(w));
}

MainWindowFixture::~MainWindowFixture()
{
    delete w;
    // The global is cleared so the next fixture creates a new TFrmData.
    delete FrmData;
    FrmData = nullptr;
}

void MainWindowFixture::signIn(const QString &mail, const QString &password)
{
    w->ELoginMailAdresi->setText(mail);
    w->ELoginSifre->setText(password);
    // A real mouse click on the login button, so its signal path runs as for a user.
    QTest::mouseClick(w->BtnLoginGiris, Qt::LeftButton);
}

void addWorkshop(int id, const QString &mail, const QString &password, int aktif, const QString &name)
{
    // The password is stored as the hex MD5 digest of its UTF-8 bytes.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
    // The warning duration is always 5. The name, mail and digest are inserted without quote
    // escaping.
    TestDb::exec(QStringLiteral("INSERT INTO AT_FIRMA (T_FIRMAID,T_ADI,T_FIRMAADI,T_TEL,T_MAIL,T_SIFRE,T_AKTIF,T_UYARI_SURESI) "
                                "VALUES (%1,'Yetkili','%2','(532)000-00-00','%3','%4',%5,5)")
                     .arg(id).arg(name, mail, digest).arg(aktif));
}

void saveShot(QWidget *w, const char *name, QSize size)
{
    const QString dir = qEnvironmentVariable("ZT_SHOTS");
    if (dir.isEmpty())
        return;
    // An invalid size keeps the widget's current size; otherwise it is resized and given 200 ms to
    // relayout.
    if (size.isValid()) {
        w->resize(size);
        QTest::qWait(200);
    }
    QCoreApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void typeText(QWidget *w, const QString &text)
{
    // Key events carrying the character, as a keyboard of any layout sends them.
    for (const QChar c : text) {
        // A space is sent as Key_Space; every other character is sent as Key_unknown, carrying
        // only its text. Each character gets both a press and a release.
        QKeyEvent press(QEvent::KeyPress, c == ' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c == ' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void pressEnter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
