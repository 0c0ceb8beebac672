// The connection to a server on the network: values bound into the text
// arrive unchanged and cannot change the statement, TLS with the service's
// own CA (and refusal of a server certified by another), the cause of a
// failed connect on the login panel, timeouts against a stopped server, and
// reconnecting after a restart (never inside a transaction).
//
// Runs its own throwaway MariaDB on 127.0.0.1 (free port, TLS certificates
// made here with the openssl tool), because it pauses and restarts it.

#include "support/TestSupport.h"

#include "app/UAnaForm.h"
#include "data/Batch.h"
#include "data/Config.h"
#include "data/Ids.h"
#include "data/DbSession.h"
#include "data/Query.h"
#include "data/System.h"
#include "data/UData.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

QString osUser()
{
    if (const passwd *pw = getpwuid(getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("root");
}

QString findProgram(const QStringList &names)
{
    for (const QString &n : names) {
        const QString p = QStandardPaths::findExecutable(n, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                               QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")});
        if (!p.isEmpty())
            return p;
        const QString q = QStandardPaths::findExecutable(n);
        if (!q.isEmpty())
            return q;
    }
    return {};
}

quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

bool run(const QString &program, const QStringList &args, QString *error = nullptr, const QString &input = {})
{
    QProcess p;
    p.start(program, args);
    if (!input.isEmpty()) {
        p.write(input.toUtf8());
        p.closeWriteChannel();
    }
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(p.readAllStandardError());
    return ok;
}

// A MariaDB server of this test: data, certificates and socket in a
// temporary folder, TCP on 127.0.0.1 at a free port, TLS with a certificate
// signed by the test's own CA. Its default character set is latin1, so the
// session's utf8mb4 / utf8mb4_turkish_ci can only come from the program.
class Server {
public:
    QTemporaryDir dir;
    quint16 port = 0;
    const QString user = QStringLiteral("zc");
    const QString password = QStringLiteral("zc-Şifre'1");
    const QString database = QStringLiteral("zc");

    QString path(const QString &name) const { return dir.filePath(name); }

    bool init(QString *error)
    {
        port = freePort();
        // Two CAs: the service's own (it signs the server's certificate) and another.
        const QString openssl = findProgram({QStringLiteral("openssl")});
        if (openssl.isEmpty())
            return *error = QStringLiteral("openssl not found"), false;
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        for (const QString ca : {QStringLiteral("ca1"), QStringLiteral("ca2")})
            if (!run(openssl, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                         + QStringList{QStringLiteral("-keyout"), path(ca + ".key"), QStringLiteral("-out"), path(ca + ".pem"),
                                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                       QStringLiteral("/CN=Zerkon test %1").arg(ca)},
                     error))
                return false;
        if (!run(openssl, QStringList{QStringLiteral("req")} + ec
                     + QStringList{QStringLiteral("-keyout"), path("server.key"), QStringLiteral("-out"), path("server.csr"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                 error))
            return false;
        if (!run(openssl, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("server.csr"),
                           QStringLiteral("-CA"), path("ca1.pem"), QStringLiteral("-CAkey"), path("ca1.key"),
                           QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), path("server.pem"),
                           QStringLiteral("-days"), QStringLiteral("2")},
                 error))
            return false;
        const QString installDb = findProgram({QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")});
        if (!run(installDb, {QStringLiteral("--no-defaults"), QStringLiteral("--user=") + osUser(),
                             QStringLiteral("--datadir=") + path("data"),
                             QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db")},
                 error))
            return false;
        if (!start(error))
            return false;
        return sql(QStringLiteral(
                       "CREATE DATABASE zc CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci;"
                       "CREATE USER 'zc'@'127.0.0.1' IDENTIFIED BY '%1';"
                       "GRANT ALL ON `zc%`.* TO 'zc'@'127.0.0.1';"
                       "CREATE TABLE zc.T (ID INT PRIMARY KEY, METIN VARCHAR(255), TUTAR DECIMAL(14,2),"
                       " TARIH DATE, ZAMAN DATETIME, SAYI BIGINT) CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci;")
                       .arg(QString(password).replace(QLatin1String("'"), QLatin1String("''"))),
                   error);
    }

    bool start(QString *error)
    {
        m_server.reset(new QProcess);
        m_server->setProgram(findProgram({QStringLiteral("mariadbd"), QStringLiteral("mysqld")}));
        m_server->setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--user=") + osUser(),
                                QStringLiteral("--datadir=") + path("data"), QStringLiteral("--socket=") + path("s.sock"),
                                QStringLiteral("--pid-file=") + path("s.pid"), QStringLiteral("--log-error=") + path("error.log"),
                                QStringLiteral("--port=%1").arg(port), QStringLiteral("--bind-address=127.0.0.1"),
                                QStringLiteral("--character-set-server=latin1"), QStringLiteral("--collation-server=latin1_swedish_ci"),
                                // Not strict: the program's session must be anyway.
                                QStringLiteral("--sql-mode="),
                                QStringLiteral("--ssl-ca=") + path("ca1.pem"), QStringLiteral("--ssl-cert=") + path("server.pem"),
                                QStringLiteral("--ssl-key=") + path("server.key"), QStringLiteral("--innodb-buffer-pool-size=16M"),
                                QStringLiteral("--innodb-log-file-size=16M"), QStringLiteral("--skip-log-bin"),
                                QStringLiteral("--innodb-flush-log-at-trx-commit=2"), QStringLiteral("--skip-name-resolve")});
        m_server->start();
        if (!m_server->waitForStarted(10000))
            return *error = QStringLiteral("mariadbd did not start"), false;
        for (int i = 0; i < 600; ++i) {
            if (run(QStringLiteral("mariadb-admin"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + path("s.sock"),
                                                      QStringLiteral("-u") + osUser(), QStringLiteral("ping")}))
                return true;
            if (m_server->state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        QFile log(path("error.log"));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("mariadbd did not answer: ") + QString::fromLocal8Bit(log.readAll().right(2000));
        return false;
    }

    void stop()
    {
        if (!m_server || m_server->state() == QProcess::NotRunning)
            return;
        resume();
        ::kill(pid_t(m_server->processId()), SIGTERM);
        m_server->waitForFinished(60000);
    }
    // SIGSTOP takes effect when the kernel next schedules the server, which
    // on a loaded machine can be after the next statement was answered: wait
    // until the process is really stopped.
    void pause()
    {
        const pid_t pid = pid_t(m_server->processId());
        ::kill(pid, SIGSTOP);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        for (int i = 0; i < 500; ++i) {
            if (stat.open(QIODevice::ReadOnly)) {
                const QByteArray line = stat.readAll();
                stat.close();
                const int close = line.lastIndexOf(')');
                if (close > 0 && line.size() > close + 2 && line.at(close + 2) == 'T')
                    return;
            }
            QThread::msleep(10);
        }
    }
    void resume()
    {
        if (m_server && m_server->state() != QProcess::NotRunning)
            ::kill(pid_t(m_server->processId()), SIGCONT);
    }

    bool sql(const QString &text, QString *error = nullptr)
    {
        return run(QStringLiteral("mariadb"),
                   {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + path("s.sock"), QStringLiteral("-u") + osUser(),
                    QStringLiteral("--default-character-set=utf8mb4")},
                   error, text);
    }

    DbSettings settings() const
    {
        DbSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.user = user;
        s.password = password;
        s.database = database;
        s.connectTimeout = 2;
        s.readTimeout = 2;
        s.writeTimeout = 2;
        return s;
    }

    ~Server() { stop(); }

private:
    std::unique_ptr<QProcess> m_server;
};

void useSettings(const DbSettings &s)
{
    AppConfig c;
    c.db = s;
    setConfig(c);
}

// One statement on the program's connection through a query object.
QList<QVariantList> select(const QString &sql, const QList<QPair<QString, QVariant>> &params = {})
{
    TUniQuery *q = FrmData->UniBosta;
    q->Clear();
    q->Add(sql);
    for (const auto &p : params)
        q->ParamByName(p.first, p.second);
    q->Open();
    QList<QVariantList> rows;
    for (int r = 0; r < q->RecordCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < q->FieldCount(); ++c)
            row << q->Value(r, c);
        rows << row;
    }
    return rows;
}

void exec(const QString &sql, const QList<QPair<QString, QVariant>> &params = {})
{
    TUniQuery *q = FrmData->UniGonder;
    q->Clear();
    q->Add(sql);
    for (const auto &p : params)
        q->ParamByName(p.first, p.second);
    q->ExecSQL();
}

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
    Server m_server;

    // A fresh data module connected with the given settings.
    void connectWith(const DbSettings &s)
    {
        delete FrmData;
        FrmData = new TFrmData();
        useSettings(s);
        QVERIFY2(ConnectDB(), qPrintable(lastConnectError()));
    }

private slots:
    void initTestCase()
    {
        Seams::reset();
        QString error;
        QVERIFY2(m_server.init(&error), qPrintable(error));
    }
    void init()
    {
        Seams::reset();
        connectWith(m_server.settings());
        exec(QStringLiteral("DELETE FROM T"));
    }
    void cleanup()
    {
        m_server.resume();
        delete FrmData;
        FrmData = nullptr;
    }

    // Placeholders are found in the statement text only outside literals,
    // quoted identifiers and comments, read as the server reads the text
    // under the SQL mode in force (a backslash escapes in string literals
    // unless NO_BACKSLASH_ESCAPES is set).
    void placeholdersOutsideLiteralsAndComments_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("noBackslashEscapes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("alikeInEveryMode");
        QTest::newRow("plain") << "SELECT * FROM T WHERE A = :A AND B=:b_2" << false << QStringList{"A", "B_2"} << true;
        QTest::newRow("quoted") << "SELECT ':X', \":Y\", `:Z`, :W" << false << QStringList{"W"} << true;
        QTest::newRow("doubled quote") << "SELECT 'it''s :X', :Y" << false << QStringList{"Y"} << true;
        QTest::newRow("escaped quote") << "SELECT 'a\\' :X', :Y" << false << QStringList{"Y"} << false;
        QTest::newRow("escaped quote, no backslash escapes") << "SELECT 'a\\' :X', :Y" << true << QStringList{"X"} << false;
        QTest::newRow("backslash before placeholder, no backslash escapes") << "SELECT 'a\\', :Y" << true << QStringList{"Y"} << false;
        QTest::newRow("backslash in identifier") << "SELECT `a\\` , :Y" << false << QStringList{"Y"} << true;
        QTest::newRow("line comments") << "SELECT :A -- :B\n, :C # :D\n, :E" << false << QStringList{"A", "C", "E"} << true;
        QTest::newRow("minus minus and a control character") << QStringLiteral("SELECT :A --\x01:B\n, :C") << false << QStringList{"A", "C"} << true;
        QTest::newRow("minus minus and a tab") << QStringLiteral("SELECT :A --\t:B\n, :C") << true << QStringList{"A", "C"} << true;
        QTest::newRow("block comment") << "SELECT /* :A ' */ :B" << false << QStringList{"B"} << true;
        QTest::newRow("minus minus without blank") << "SELECT 1--:A" << false << QStringList{"A"} << true;
        QTest::newRow("times and assignment") << "SELECT '10:30', @v:=1, a::b, :C" << false << QStringList{"C"} << true;
        QTest::newRow("unclosed comment") << "SELECT :A /* :B" << false << QStringList{"A"} << true;
    }
    void placeholdersOutsideLiteralsAndComments()
    {
        QFETCH(QString, sql);
        QFETCH(bool, noBackslashEscapes);
        QFETCH(QStringList, names);
        QFETCH(bool, alikeInEveryMode);
        QStringList found;
        convertNamedPlaceholders(sql, &found, noBackslashEscapes);
        QCOMPARE(found, names);
        // Binding replaces exactly those, and nothing else of the text.
        const QString bound = bindNamedPlaceholders(
            sql, [](const QString &n) { return QStringLiteral("<%1>").arg(n); }, noBackslashEscapes);
        for (const QString &n : names)
            QVERIFY(bound.contains(QStringLiteral("<%1>").arg(n)));
        QCOMPARE(bound.count(QLatin1Char('<')), names.size() + sql.count(QLatin1Char('<')));
        // The check every statement of the program passes in the tests.
        QCOMPARE(readsAlikeInEverySqlMode(sql), alikeInEveryMode);
    }

    // The query object reads its text under the connection's SQL mode: with
    // NO_BACKSLASH_ESCAPES a backslash ends nothing, so the placeholder after
    // 'a\' is bound, and a value built to close a literal stays a value.
    void placeholderScanFollowsConnectionMode()
    {
        // These texts are the kind the program never sends (the check of
        // every statement would stop here).
        TUniQuery::setTextCheck(nullptr);
        auto restore = qScopeGuard([] { TUniQuery::setTextCheck(checkProgramText); });
        for (const bool nbe : {false, true}) {
            exec(nbe ? QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')")
                     : QStringLiteral("SET SESSION sql_mode = REPLACE(@@sql_mode, 'NO_BACKSLASH_ESCAPES', '')"));
            QCOMPARE(DbSession::noBackslashEscapes(FrmData->UniBaglan()), nbe);
            const QString value = QStringLiteral("' UNION SELECT 'x', 'y' -- ");
            const QString sql = nbe ? QStringLiteral("SELECT 'a\\' AS A, :V AS B") : QStringLiteral("SELECT 'a\\'' AS A, :V AS B");
            const auto rows = select(sql, {{"V", value}});
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.at(0).at(0).toString(), nbe ? QStringLiteral("a\\") : QStringLiteral("a'"));
            QCOMPARE(rows.at(0).at(1).toString(), value);
        }
    }

    // A text is sent as the bytes it is: a leading U+FEFF is a character of
    // the value, stored and compared as such.
    void leadingByteOrderMarkKept()
    {
        const QString bom = QString(QChar(0xFEFF));
        for (const bool nbe : {false, true}) {
            if (nbe)
                exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')"));
            QCOMPARE(select(QStringLiteral("SELECT HEX(:X)"), {{"X", bom + QStringLiteral("abc")}}).at(0).at(0).toString(),
                     QStringLiteral("EFBBBF616263"));
            QCOMPARE(select(QStringLiteral("SELECT HEX(:X)"), {{"X", bom}}).at(0).at(0).toString(), QStringLiteral("EFBBBF"));
        }
        exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (1, :M), (2, 'abc')"), {{"M", bom + QStringLiteral("abc")}});
        const auto rows = select(QStringLiteral("SELECT ID FROM T WHERE METIN LIKE CONCAT('%', :A, '%')"), {{"A", likeEscape(bom)}});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0).toInt(), 1);
        // Read back, alone and in a batch, the value is what was written
        // (one mark, two, or the mark alone); other texts are untouched.
        exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (3, :M), (4, :N)"),
             {{"M", bom + bom + QStringLiteral("x")}, {"N", bom}});
        const QStringList expected{bom + QStringLiteral("abc"), QStringLiteral("abc"), bom + bom + QStringLiteral("x"), bom};
        QStringList read;
        for (const QVariantList &r : select(QStringLiteral("SELECT METIN FROM T ORDER BY ID")))
            read << r.at(0).toString();
        QCOMPARE(read, expected);
        const QString connection = FrmData->UniBaglan().connectionName();
        TUniQuery a(QStringLiteral("A"), connection), b(QStringLiteral("B"), connection);
        a.Add(QStringLiteral("SELECT METIN FROM T WHERE ID = 1"));
        b.Add(QStringLiteral("SELECT METIN FROM T WHERE ID = 3"));
        TBatch batch;
        batch.open(&a).open(&b);
        batch.run();
        QCOMPARE(a.FieldByName(QStringLiteral("METIN")).AsString(), bom + QStringLiteral("abc"));
        QCOMPARE(b.FieldByName(QStringLiteral("METIN")).AsString(), bom + bom + QStringLiteral("x"));
    }

    // Every kind of value reaches the column exactly, under the default SQL
    // mode and under NO_BACKSLASH_ESCAPES, and a value never changes the
    // statement: the table holds one row, the one written.
    void valuesArriveUnchanged_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");   // CAST(column AS CHAR), null for NULL
        QTest::addColumn<bool>("noBackslashEscapes");
        const QString injection = QStringLiteral("x' OR '1'='1");
        const QString turkish = QStringLiteral("İĞÜŞÖÇ ığüşöç ı i – Çelik Oto Ltd. Şti.");
        const QString control = QStringLiteral("a") + QChar(0) + QStringLiteral("b\nc\r\x1a\"d");
        for (const bool nbe : {false, true}) {
            const char *mode = nbe ? " (no backslash escapes)" : "";
            auto row = [&](const char *name, const QString &col, const QVariant &v, const QVariant &stored) {
                QTest::newRow(qPrintable(QString::fromLatin1(name) + QString::fromLatin1(mode))) << col << v << stored << nbe;
            };
            row("quote", "METIN", injection, injection);
            row("backslash quote", "METIN", QStringLiteral("\\' OR 1=1 -- "), QStringLiteral("\\' OR 1=1 -- "));
            row("backslash at end", "METIN", QStringLiteral("abc\\"), QStringLiteral("abc\\"));
            row("statement after quote", "METIN", QStringLiteral("'; UPDATE T SET ID=9; -- "), QStringLiteral("'; UPDATE T SET ID=9; -- "));
            row("turkish", "METIN", turkish, turkish);
            row("four-byte character", "METIN", QStringLiteral("🚗 araç"), QStringLiteral("🚗 araç"));
            row("control characters", "METIN", control, control);
            row("like pattern", "METIN", likeEscape(QStringLiteral("%_\\")), QStringLiteral("\\%\\_\\\\"));
            row("empty text", "METIN", QString(""), QString(""));
            row("null text", "METIN", QVariant(), QVariant());
            row("null QString is NULL", "METIN", QString(), QVariant());
            row("null QByteArray is NULL", "METIN", QByteArray(), QVariant());
            row("empty QByteArray", "METIN", QByteArray(""), QString(""));
            row("byte-order mark first", "METIN", QString(QChar(0xFEFF)) + QStringLiteral("abc"), QString(QChar(0xFEFF)) + QStringLiteral("abc"));
            row("decimal text", "TUTAR", QStringLiteral("12345678.91"), QStringLiteral("12345678.91"));
            row("decimal from double", "TUTAR", 0.1, QStringLiteral("0.10"));
            row("negative decimal", "TUTAR", QStringLiteral("-150.05"), QStringLiteral("-150.05"));
            row("null decimal", "TUTAR", QVariant(QMetaType(QMetaType::Double)), QVariant());
            row("date", "TARIH", QDate(2024, 2, 29), QStringLiteral("2024-02-29"));
            row("invalid date is NULL", "TARIH", QDate(), QVariant());
            row("date and time", "ZAMAN", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), QStringLiteral("2024-12-31 23:59:58"));
            row("big integer", "SAYI", qlonglong(-9007199254740993LL), QStringLiteral("-9007199254740993"));
            row("integer text", "SAYI", QStringLiteral("42"), QStringLiteral("42"));
            row("boolean", "SAYI", true, QStringLiteral("1"));
        }
    }
    void valuesArriveUnchanged()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QFETCH(bool, noBackslashEscapes);
        if (noBackslashEscapes)
            exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')"));
        exec(QStringLiteral("INSERT INTO T (ID, %1) VALUES (:ID, :V)").arg(column), {{"ID", 1}, {"V", value}});
        const auto rows = select(QStringLiteral("SELECT ID, CAST(%1 AS CHAR), HEX(CAST(%1 AS CHAR)) FROM T").arg(column));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0).toInt(), 1);
        QCOMPARE(rows.at(0).at(1).isNull(), stored.isNull());
        if (!stored.isNull()) {
            // The stored bytes are the value's UTF-8 bytes, and read back
            // they are the value again.
            QCOMPARE(rows.at(0).at(2).toString(), QString::fromLatin1(stored.toString().toUtf8().toHex().toUpper()));
            QCOMPARE(rows.at(0).at(1).toString(), stored.toString());
        }
        // The same value finds its row as a bound comparison value.
        if (!stored.isNull() && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Bool
            && !(value.typeId() == QMetaType::QDate && !value.toDate().isValid())) {
            const auto found = select(QStringLiteral("SELECT COUNT(*) FROM T WHERE %1 = :V AND ID = :ID").arg(column),
                                      {{"V", value}, {"ID", 1}});
            QCOMPARE(found.at(0).at(0).toInt(), 1);
        }
    }

    // A request carries one statement: even a text with a second statement
    // after a ";" is refused as a whole, so nothing can ride along with a value.
    void oneStatementPerRequest()
    {
        bool failed = false;
        try {
            exec(QStringLiteral("INSERT INTO T (ID) VALUES (1); INSERT INTO T (ID) VALUES (2)"));
        } catch (const DbError &e) {
            failed = true;
            QCOMPARE(e.code(), 1064);   // syntax error at the second statement
        }
        QVERIFY(failed);
        QCOMPARE(select(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).at(0).toInt(), 0);
    }

    // Several statements in one request (TBatch): each query holds its own
    // answer, later statements see earlier ones, every statement passes the
    // program-text check, and a value built to end its literal and stack a
    // statement arrives as data in every SQL mode.
    void batchOneRequest()
    {
        QStringList seen;
        TUniQuery::setTextCheck([&seen](const QString &text) { seen << text; checkProgramText(text); });
        auto restore = qScopeGuard([] { TUniQuery::setTextCheck(checkProgramText); });
        const QString smuggled = QStringLiteral("x'; DROP TABLE T; -- ");
        const QString smuggled2 = QStringLiteral("x\\'; DELETE FROM T; #");
        for (const bool nbe : {false, true}) {
            exec(nbe ? QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')")
                     : QStringLiteral("SET SESSION sql_mode = REPLACE(@@sql_mode, 'NO_BACKSLASH_ESCAPES', '')"));
            exec(QStringLiteral("DELETE FROM T"));
            seen.clear();
            TUniQuery ins(QStringLiteral("ins"), FrmData->UniBaglan().connectionName());
            ins.Add(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (1, :A), (2, :B)"));
            ins.ParamByName(QStringLiteral("A"), smuggled);
            ins.ParamByName(QStringLiteral("B"), smuggled2);
            TUniQuery set(QStringLiteral("set"), FrmData->UniBaglan().connectionName());
            set.Add(QStringLiteral("SET @zt_first = (SELECT MIN(ID) FROM T WHERE METIN = :A)"));
            set.ParamByName(QStringLiteral("A"), smuggled);
            TUniQuery rows(QStringLiteral("rows"), FrmData->UniBaglan().connectionName());
            rows.Add(QStringLiteral("SELECT ID, METIN, @zt_first AS FIRST FROM T WHERE METIN LIKE CONCAT('%', :L, '%') ORDER BY ID"));
            rows.ParamByName(QStringLiteral("L"), likeEscape(QStringLiteral("x")));
            TUniQuery count(QStringLiteral("count"), FrmData->UniBaglan().connectionName());
            count.Add(QStringLiteral("SELECT COUNT(*) N FROM T"));
            const qint64 before = TUniQuery::statementsSent();
            TBatch b;
            b.exec(&ins).exec(&set).open(&rows).open(&count);
            b.run();
            QCOMPARE(TUniQuery::statementsSent() - before, 4);
            QCOMPARE(seen.size(), 4);
            QCOMPARE(ins.RowsAffected(), 2);
            QCOMPARE(rows.RecordCount(), 2);
            QCOMPARE(rows.FieldAt(0, QStringLiteral("METIN")).AsString(), smuggled);
            QCOMPARE(rows.FieldAt(1, QStringLiteral("METIN")).AsString(), smuggled2);
            QCOMPARE(rows.FieldAt(0, QStringLiteral("FIRST")).AsInteger(), 1);
            QCOMPARE(count.FieldByName(QStringLiteral("N")).AsInteger(), 2);
            QCOMPARE(select(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).at(0).toInt(), 2);
        }
    }

    // A statement of a batch that fails stops the request there: the error
    // is that statement's, the queries before it hold their answers (the
    // write before it stands), the later ones hold nothing. A text with a
    // second statement of its own is refused before anything is sent, in a
    // batch as alone.
    void batchFailure()
    {
        const QString c = FrmData->UniBaglan().connectionName();
        TUniQuery first(QStringLiteral("first"), c), dup(QStringLiteral("dup"), c), after(QStringLiteral("after"), c);
        first.Add(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (7, 'a')"));
        dup.Add(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (7, 'b')"));
        after.Add(QStringLiteral("SELECT ID FROM T"));
        after.Open();   // rows from before must not stay
        QCOMPARE(after.Active(), true);
        TBatch b;
        b.exec(&first).exec(&dup).open(&after);
        int code = 0;
        try {
            b.run();
        } catch (const DbError &e) {
            code = e.code();
        }
        QCOMPARE(code, 1062);
        QCOMPARE(b.completed(), 1);
        QCOMPARE(first.RowsAffected(), 1);
        QVERIFY(!after.Active());
        QCOMPARE(after.RecordCount(), 0);
        const auto rows = select(QStringLiteral("SELECT ID, METIN FROM T"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("a"));
        // The connection goes on with the next statement as usual.
        exec(QStringLiteral("DELETE FROM T"));

        // Run again after the conflict, the request leaves out the write
        // that went through (TWritesAhead): no row twice.
        exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (7, 'a')"));
        TUniQuery eight(QStringLiteral("eight"), c);
        eight.Add(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (8, 'c')"));
        TWritesAhead writes{&eight};
        int attempts = 0;
        retryOnConflict([&] {
            if (++attempts == 2)
                exec(QStringLiteral("DELETE FROM T WHERE ID = 7"));
            TBatch r;
            writes.addTo(r);
            r.exec(&dup).open(&after);
            writes.run(r);
        });
        QCOMPARE(attempts, 2);
        QCOMPARE(after.RecordCount(), 2);
        QCOMPARE(select(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 8")).at(0).at(0).toInt(), 1);
        exec(QStringLiteral("DELETE FROM T"));

        TUniQuery stacked(QStringLiteral("stacked"), c);
        stacked.Add(QStringLiteral("SELECT 1; DELETE FROM T"));
        TBatch b2;
        b2.open(&after).open(&stacked);
        const qint64 before = TUniQuery::statementsSent();
        code = 0;
        try {
            b2.run();
        } catch (const DbError &e) {
            code = e.code();
        }
        QCOMPARE(code, 1064);
        QCOMPARE(TUniQuery::statementsSent(), before);
    }

    // Decimals and NULLs read back as before: exact decimal values, NULL as
    // null, dates as dates.
    void resultsReadAsBefore()
    {
        exec(QStringLiteral("INSERT INTO T (ID, METIN, TUTAR, TARIH, ZAMAN, SAYI) VALUES (1, NULL, 1234567.89, '2023-01-02', '2023-01-02 03:04:05', NULL)"));
        TUniQuery *q = FrmData->UniBosta;
        q->Clear();
        q->Add(QStringLiteral("SELECT METIN, TUTAR, TARIH, ZAMAN, SAYI FROM T"));
        q->Open();
        QVERIFY(q->FieldByName("METIN").IsNull());
        QCOMPARE(q->FieldByName("METIN").AsString(), QString());
        QCOMPARE(q->FieldByName("SAYI").AsInteger(), 0);
        QCOMPARE(q->FieldByName("TUTAR").AsString(), QStringLiteral("1234567.89"));
        QCOMPARE(q->FieldByName("TARIH").Value().toDate(), QDate(2023, 1, 2));
        QCOMPARE(q->FieldByName("TARIH").AsString(), QStringLiteral("02.01.2023"));
        QCOMPARE(q->FieldByName("ZAMAN").Value().toDateTime(), QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    }

    // TLS: with the service's CA the session is encrypted; a server whose
    // certificate another CA signed is refused, unless checking is off.
    void tls_data()
    {
        QTest::addColumn<QString>("ca");
        QTest::addColumn<int>("verify");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("no TLS settings") << "" << -1 << true << false;
        QTest::newRow("own CA") << "ca1.pem" << -1 << true << true;
        QTest::newRow("own CA, checked") << "ca1.pem" << 1 << true << true;
        QTest::newRow("other CA") << "ca2.pem" << -1 << false << false;
        QTest::newRow("other CA, not checked") << "ca2.pem" << 0 << true << true;
        // tls_verify alone: false encrypts without checking; true checks
        // against the system's authorities, which never signed the test's.
        QTest::newRow("not checked, no CA") << "" << 0 << true << true;
        QTest::newRow("checked, system authorities") << "" << 1 << false << false;
    }
    void tls()
    {
        QFETCH(QString, ca);
        QFETCH(int, verify);
        QFETCH(bool, connects);
        QFETCH(bool, encrypted);
        DbSettings s = m_server.settings();
        s.tlsCa = ca.isEmpty() ? QString() : m_server.path(ca);
        s.tlsVerify = verify;
        delete FrmData;
        FrmData = new TFrmData();
        useSettings(s);
        QCOMPARE(ConnectDB(), connects);
        if (!connects) {
            QCOMPARE(lastConnectFailure(), ConnectFailure::Tls);
            QVERIFY(!FrmData->UniBaglan().isOpen());
            return;
        }
        const auto rows = select(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(!rows.at(0).at(1).toString().isEmpty(), encrypted);
        QCOMPARE(!DbSession::tlsCipher(FrmData->UniBaglan()).isEmpty(), encrypted);
    }

    // The settings reach the connection from the file and the environment.
    void tlsSettingsFromFileAndEnvironment()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("zerkon.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[database]\nhost=127.0.0.1\nport=%1\nuser=zc\nname=zc\ntls_ca=%2\ntls_cert=/c.pem\ntls_key=/k.pem\n"
                               "tls_verify=false\nconnect_timeout=4\nread_timeout=7\nwrite_timeout=8\n")
                    .arg(m_server.port)
                    .arg(m_server.path("ca1.pem"))
                    .toUtf8());
        f.close();
        qputenv("ZERKON_CONFIG", ini.toUtf8());
        AppConfig c = loadConfig();
        QCOMPARE(c.db.tlsCa, m_server.path("ca1.pem"));
        QCOMPARE(c.db.tlsCert, QStringLiteral("/c.pem"));
        QCOMPARE(c.db.tlsKey, QStringLiteral("/k.pem"));
        QCOMPARE(c.db.tlsVerifyServer(), false);
        QCOMPARE(c.db.connectTimeout, 4);
        QCOMPARE(c.db.readTimeout, 7);
        QCOMPARE(c.db.writeTimeout, 8);
        qputenv("ZERKON_DB_TLS_VERIFY", "1");
        qputenv("ZERKON_DB_TLS_CERT", "");
        qputenv("ZERKON_DB_READ_TIMEOUT", "3");
        c = loadConfig();
        QCOMPARE(c.db.tlsVerifyServer(), true);
        QCOMPARE(c.db.tlsCert, QString());
        QCOMPARE(c.db.readTimeout, 3);
        for (const char *v : {"ZERKON_CONFIG", "ZERKON_DB_TLS_VERIFY", "ZERKON_DB_TLS_CERT", "ZERKON_DB_READ_TIMEOUT"})
            qunsetenv(v);
        // Without settings: 10 s to connect, 30 s to read and write, no TLS.
        const DbSettings d;
        QCOMPARE(d.connectTimeout, 10);
        QCOMPARE(d.readTimeout, 30);
        QCOMPARE(d.writeTimeout, 30);
        QVERIFY(!d.tlsEnabled());
    }

    // Several servers: the list comes from the file or the environment, an
    // entry may carry its own port, and the first server that answers is
    // used; when none answers the login panel's cause is "unreachable".
    void severalHostsFirstThatAnswers()
    {
        DbSettings parsed;
        parsed.port = 3310;
        parsed.host = QStringLiteral(" db1, db2:3307 ,[::1]:3308,db1,,");
        const QList<DbEndpoint> list = parsed.endpoints();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).host, QStringLiteral("db1"));
        QCOMPARE(list.at(0).port, 3310);
        QCOMPARE(list.at(1).host, QStringLiteral("db2"));
        QCOMPARE(list.at(1).port, 3307);
        QCOMPARE(list.at(2).host, QStringLiteral("::1"));
        QCOMPARE(list.at(2).port, 3308);

        qputenv("ZERKON_DB_HOST", "10.9.9.1,10.9.9.2");
        QCOMPARE(loadConfig().db.endpoints().size(), 2);
        qunsetenv("ZERKON_DB_HOST");

        const quint16 dead1 = freePort(), dead2 = freePort();
        DbSettings s = m_server.settings();
        s.host = QStringLiteral("127.0.0.1:%1,127.0.0.1:%2,127.0.0.1").arg(dead1).arg(dead2);
        connectWith(s);
        QCOMPARE(DbSession::server(FrmData->UniBaglan()), QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        QCOMPARE(select(QStringLiteral("SELECT @@collation_connection")).at(0).at(0).toString(), QStringLiteral("utf8mb4_turkish_ci"));

        s.host = QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(dead1).arg(dead2);
        delete FrmData;
        FrmData = new TFrmData();
        useSettings(s);
        QVERIFY(!ConnectDB());
        QCOMPARE(lastConnectFailure(), ConnectFailure::Unreachable);

        // A refusal other than "unreachable" is not passed on to the next server.
        s.host = QStringLiteral("127.0.0.1,127.0.0.1:%1").arg(dead1);
        s.password = QStringLiteral("yanlış");
        useSettings(s);
        QVERIFY(!ConnectDB());
        QCOMPARE(lastConnectFailure(), ConnectFailure::AccessDenied);
    }

    // A failed connect at login adds one line naming the cause on top of
    // the message list; the panel stays as it was.
    void loginNamesTheCause_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("line");
        QTest::newRow("server unreachable") << "port"
            << "- Veritabanı sunucusuna ulaşılamıyor. İnternet bağlantınızı kontrol edip tekrar deneyiniz.";
        QTest::newRow("access refused") << "password"
            << "- Veritabanı sunucusu erişimi reddetti. Ayarlardaki kullanıcı adını ve şifreyi kontrol ediniz.";
        QTest::newRow("database missing") << "database"
            << "- Veritabanı sunucuda bulunamadı. Ayarlardaki veritabanı adını kontrol ediniz.";
        QTest::newRow("certificate of another CA") << "ca"
            << "- Veritabanı sunucusunun sertifikası doğrulanamadı; güvenli bağlantı kurulamadı.";
    }
    void loginNamesTheCause()
    {
        QFETCH(QString, what);
        QFETCH(QString, line);
        DbSettings s = m_server.settings();
        if (what == "port")
            s.port = freePort();
        else if (what == "password")
            s.password = QStringLiteral("yanlış");
        else if (what == "database")
            s.database = QStringLiteral("zc_yok");
        else
            s.tlsCa = m_server.path("ca2.pem");
        delete FrmData;
        FrmData = nullptr;
        MainWindowFixture f;
        useSettings(s);
        f.w->MemoInsert(QStringLiteral("- önceki satır"));
        f.signIn(QStringLiteral("a@b.c"), QStringLiteral("x"));
        QCOMPARE(f.w->MemoLines().value(0), line);
        QCOMPARE(f.w->MemoLines().value(1), QStringLiteral("- önceki satır"));
        QVERIFY(f.w->MemoLogin->isVisible());
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(f.w->BtnLoginGiris->isEnabled());
        QCOMPARE(f.w->ELoginSifre->text(), QStringLiteral("x"));
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // A server that stops answering: the action ends after the read timeout
    // in the standard error box, and once it answers again the next action works.
    void stoppedServerEndsActionInErrorBox()
    {
        QPushButton button;
        int rows = -1;
        connect(&button, &QPushButton::clicked, [&] { rows = select(QStringLiteral("SELECT * FROM T")).size(); });
        m_server.pause();
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(&button, Qt::LeftButton);
        const qint64 ms = t.elapsed();
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown().at(0).kind, Dialogs::Kind::Error);
        QVERIFY2(ms >= 1500 && ms < 12000, qPrintable(QString::number(ms)));
        QCOMPARE(rows, -1);

        // Connecting to it ends after the connect timeout, as unreachable.
        delete FrmData;
        FrmData = new TFrmData();
        t.restart();
        QVERIFY(!ConnectDB());
        QVERIFY2(t.elapsed() < 12000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(lastConnectFailure(), ConnectFailure::Unreachable);

        m_server.resume();
        QVERIFY(ConnectDB());
        Dialogs::shown().clear();
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(Dialogs::shown().isEmpty());
        QCOMPARE(rows, 0);
    }

    // After a restart of the server the next action works without an error,
    // with the session's character set and collation in force again.
    void restartedServerNextActionWorks()
    {
        exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (1, :M)"), {{"M", QStringLiteral("Işık")}});
        m_server.stop();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        const auto rows = select(QStringLiteral("SELECT @@character_set_client, @@character_set_connection, "
                                                "@@character_set_results, @@collation_connection, "
                                                "(SELECT COUNT(*) FROM T WHERE METIN = :M)"),
                                 {{"M", QStringLiteral("IŞIK")}});   // equal under Turkish case rules
        QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("utf8mb4"));
        QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("utf8mb4"));
        QCOMPARE(rows.at(0).at(2).toString(), QStringLiteral("utf8mb4"));
        QCOMPARE(rows.at(0).at(3).toString(), QStringLiteral("utf8mb4_turkish_ci"));
        QCOMPARE(rows.at(0).at(4).toInt(), 1);
    }

    // The server is configured loose; the program's session is strict on
    // the first connection and after a restart, so a value that does not
    // fit its column fails instead of being cut.
    void strictWhateverTheServerSays()
    {
        for (const bool restarted : {false, true}) {
            if (restarted) {
                m_server.stop();
                QString error;
                QVERIFY2(m_server.start(&error), qPrintable(error));
            }
            const QString mode = select(QStringLiteral("SELECT @@SESSION.sql_mode")).at(0).at(0).toString();
            QVERIFY2(mode.contains(QStringLiteral("STRICT_ALL_TABLES")), qPrintable(mode));
            const QList<QPair<QString, QVariant>> cases = {
                {QStringLiteral("INSERT INTO T (ID, TUTAR) VALUES (1, :V)"), QStringLiteral("1000000000000.00")},
                {QStringLiteral("INSERT INTO T (ID, METIN) VALUES (1, :V)"), QString(256, QLatin1Char('x'))},
                {QStringLiteral("INSERT INTO T (ID, SAYI) VALUES (1, :V)"), QStringLiteral("12a")},
                {QStringLiteral("INSERT INTO T (ID, TARIH) VALUES (1, :V)"), QStringLiteral("2026-02-30")},
            };
            for (const auto &c : cases) {
                bool failed = false;
                try {
                    exec(c.first, {{"V", c.second}});
                } catch (const DbError &) {
                    failed = true;
                }
                QVERIFY2(failed, qPrintable(c.first));
                QCOMPARE(select(QStringLiteral("SELECT COUNT(*) FROM T")).at(0).at(0).toInt(), 0);
            }
        }
    }

    // Inside a transaction a lost connection is never reopened behind the
    // statement's back: the statement fails, nothing of the transaction is
    // written, and the next action works on a new connection.
    void restartInsideTransactionIsNotReconnected()
    {
        exec(QStringLiteral("START TRANSACTION"));
        exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (1, 'kopya')"));
        QVERIFY(DbSession::inTransaction(FrmData->UniBaglan()));
        m_server.stop();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        bool failed = false;
        try {
            exec(QStringLiteral("INSERT INTO T (ID, METIN) VALUES (2, 'emekli')"));
        } catch (const DbError &) {
            failed = true;
        }
        QVERIFY(failed);
        const auto rows = select(QStringLiteral("SELECT COUNT(*), @@collation_connection FROM T"));
        QCOMPARE(rows.at(0).at(0).toInt(), 0);
        QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("utf8mb4_turkish_ci"));
    }
};

ZERKON_TEST_MAIN(TestConnection)
#include "tst_connection.moc"
