#include "data/DbSession.h"

#include "data/Config.h"
#include "data/Query.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTime>

#include <mysql.h>
#include <errmsg.h>
#include <poll.h>
#include <cmath>
#include <vector>

namespace {

// Strict for every table, no silent engine change, division by zero an
// error; dates as the server's default allows them.
constexpr const char *kSqlMode = "STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";

// Settings each connection was last opened with, and whether it is meant to
// be open (opened and not closed on purpose).
struct State {
    DbSettings settings;
    bool wanted = false;
    int endpoint = 0;   // index into settings.endpoints() of the server in use
};
QHash<QString, State> &states()
{
    static QHash<QString, State> s;
    return s;
}

MYSQL *handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    // The driver declares the type as MYSQL* or, by its struct, st_mysql*.
    if (!v.isValid() || (qstrcmp(v.typeName(), "MYSQL*") != 0 && qstrcmp(v.typeName(), "st_mysql*") != 0))
        return nullptr;
    return *static_cast<MYSQL *const *>(v.constData());
}

// True when the server has closed its end of the connection (shut down,
// restarted, killed the session): nothing is sent, the socket is only polled.
bool peerClosed(MYSQL *m)
{
    const my_socket fd = mysql_get_socket(m);
    if (fd < 0)
        return true;
    pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
    if (::poll(&p, 1, 0) < 0)
        return false;
    return (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

QString quoted(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

} // namespace

namespace DbSession {

ConnectFailure classify(int code)
{
    switch (code) {
    case 0:
        return ConnectFailure::Other;
    case 1044:   // no right to the database
        return ConnectFailure::NoRights;
    case 1045:   // user or password refused
    case 1129:   // host blocked
    case 1130:   // host not allowed
    case 1698:   // user refused without password
    case 1251:   // authentication protocol refused
        return ConnectFailure::AccessDenied;
    case 1049:   // unknown database
        return ConnectFailure::NoDatabase;
    case CR_SSL_CONNECTION_ERROR:
        return ConnectFailure::Tls;
    default:
        break;
    }
    if (code >= 2000 && code < 3000)   // client-side: no connection came about
        return ConnectFailure::Unreachable;
    if (code == 1040 || code == 1053 || isConnectionLost(code))
        return ConnectFailure::Unreachable;
    return ConnectFailure::Other;
}

bool isConnectionLost(int code)
{
    return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST || code == CR_SERVER_LOST_EXTENDED
        || code == 1927 /* connection killed */ || code == 4031 /* idle session closed by the server */
        || code == 1053 /* server shutdown */
        || code == 1047 /* cluster node left the cluster's primary component, not ready for statements */
        || code == 1180 /* a write could not be committed: a cluster node that lost the cluster */;
}

namespace {

// Opens `db` on the first of the settings' servers that answers, trying them
// in order from `first` on and around. A server that cannot be reached
// passes the turn to the next one; any other refusal (account, database,
// certificate) ends the attempt, as every node of one service answers alike.
bool openFrom(QSqlDatabase &db, const DbSettings &s, int first, ConnectFailure *why, QString *message);

} // namespace

bool open(QSqlDatabase &db, const DbSettings &s, ConnectFailure *why, QString *message)
{
    return openFrom(db, s, 0, why, message);
}

namespace {

bool openFrom(QSqlDatabase &db, const DbSettings &s, int first, ConnectFailure *why, QString *message)
{
    auto failed = [&](ConnectFailure f, const QString &text) {
        if (why)
            *why = f;
        if (message)
            *message = text;
        return false;
    };
    if (db.isOpen())
        db.close();

    // The driver splits its options at ";": a value holding one could add
    // options of its own.
    for (const QString &v : {s.socket, s.tlsCa, s.tlsCert, s.tlsKey})
        if (v.contains(QLatin1Char(';')))
            return failed(ConnectFailure::Other, QStringLiteral("';' in a path of the database settings"));

    QStringList o;
    o << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(s.connectTimeout)
      << QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(s.readTimeout)
      << QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(s.writeTimeout);
    if (!s.socket.isEmpty())
        o << QStringLiteral("UNIX_SOCKET=") + s.socket;
    const bool tls = s.tlsEnabled();
    if (tls) {
        const bool verify = s.tlsVerifyServer();
        // The client library verifies the server's certificate against the
        // CA whenever one is given, and only then.
        if (verify) {
            if (!s.tlsCa.isEmpty())
                o << QStringLiteral("SSL_CA=") + s.tlsCa;
            else
                o << QStringLiteral("SSL_CAPATH=/etc/ssl/certs");   // the system's trusted authorities
        }
        if (!s.tlsCert.isEmpty())
            o << QStringLiteral("SSL_CERT=") + s.tlsCert;
        if (!s.tlsKey.isEmpty())
            o << QStringLiteral("SSL_KEY=") + s.tlsKey;
        if (!verify && s.tlsCert.isEmpty() && s.tlsKey.isEmpty())
            o << QStringLiteral("SSL_CIPHER=HIGH:!aNULL");   // TLS without a certificate check
        for (const QString &f : {verify ? s.tlsCa : QString(), s.tlsCert, s.tlsKey})
            if (!f.isEmpty() && !QFileInfo(f).isReadable())
                return failed(ConnectFailure::Tls, QStringLiteral("TLS file not readable: %1").arg(f));
    }
    db.setUserName(s.user);
    db.setPassword(s.password);
    db.setDatabaseName(s.database);
    db.setConnectOptions(o.join(QLatin1Char(';')));
    // With a socket there is one server; otherwise each listed one in turn.
    const QList<DbEndpoint> servers = s.socket.isEmpty() ? s.endpoints() : QList<DbEndpoint>{DbEndpoint{}};
    const int count = int(servers.size());
    for (int k = 0; k < count; ++k) {
        const int index = (first + k) % count;
        const bool last = k == count - 1;
        db.setHostName(s.socket.isEmpty() ? servers.at(index).host : QStringLiteral("localhost"));
        db.setPort(s.socket.isEmpty() ? servers.at(index).port : s.port);
        if (!db.open()) {
            const QSqlError e = db.lastError();
            const ConnectFailure f = classify(e.nativeErrorCode().toInt());
            if (f == ConnectFailure::Unreachable && !last)
                continue;
            return failed(f, e.databaseText().isEmpty() ? e.text() : e.databaseText());
        }
        MYSQL *m = handleOf(db);
        if (!m) {
            db.close();
            return failed(ConnectFailure::Other, QStringLiteral("not a MariaDB connection"));
        }
        if (tls && !mysql_get_ssl_cipher(m)) {
            db.close();
            return failed(ConnectFailure::Tls, QStringLiteral("the server did not encrypt the connection"));
        }
        // Several statements per request, so that the statements of one
        // user action travel together (TBatch). Values cannot add one: they
        // arrive as escaped literals, and every single statement's text is
        // checked to hold one statement before it is sent.
        mysql_set_server_option(m, MYSQL_OPTION_MULTI_STATEMENTS_ON);
        // The session's character set and a strict SQL mode in one request: a
        // value that does not fit its column fails instead of being cut or
        // changed, whatever the server's own configuration says.
        QSqlQuery q(db);
        // Reads at READ COMMITTED take no locks on the rows they read, not
        // even inside a write: the numbered inserts (INSERT ... SELECT
        // MAX(...)+1) then leave the rows and gaps they read free. At
        // REPEATABLE READ they hold shared locks on the scope's last rows,
        // which a cluster node applying another node's insert into that
        // scope must wait for; a node was seen to stall for the whole lock
        // wait timeout there, every copy of the program with it. Two copies
        // reading the same largest number still meet on the primary key.
        if (!q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci, SESSION sql_mode = '%1', "
                                   "SESSION tx_isolation = 'READ-COMMITTED'")
                        .arg(QLatin1String(kSqlMode)))) {
            const QSqlError e = q.lastError();
            q = QSqlQuery();
            db.close();
            const ConnectFailure f = classify(e.nativeErrorCode().toInt());
            if (f == ConnectFailure::Unreachable && !last)
                continue;
            return failed(f, e.databaseText());
        }
        State &st = states()[db.connectionName()];
        st.settings = s;
        st.wanted = true;
        st.endpoint = index;
        if (why)
            *why = ConnectFailure::None;
        return true;
    }
    return failed(ConnectFailure::Unreachable, QStringLiteral("no database server given"));
}

} // namespace

QString server(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return {};
    return QStringLiteral("%1:%2").arg(db.hostName()).arg(db.port());
}

void close(QSqlDatabase &db)
{
    states()[db.connectionName()].wanted = false;
    if (db.isOpen())
        db.close();
}

void lost(QSqlDatabase &db)
{
    if (db.isOpen())
        db.close();
}

void ready(QSqlDatabase &db)
{
    if (db.isOpen()) {
        MYSQL *m = handleOf(db);
        if (!m || !peerClosed(m))
            return;
        const bool transaction = inTransaction(db);
        db.close();
        if (transaction)
            throw DbError(QStringLiteral("Veritabanı bağlantısı bir işlemin ortasında koptu; işlem geri alındı. "
                                         "Lütfen tekrar deneyiniz."),
                          CR_SERVER_LOST);
    }
    const State st = states().value(db.connectionName());
    if (!st.wanted)
        throw DbError(QStringLiteral("Veritabanı bağlantısı yok."));
    ConnectFailure why = ConnectFailure::None;
    QString message;
    // The server in use went away or closed the session: the next one of
    // the list is tried first (with one server, that same one again).
    if (!openFrom(db, st.settings, st.endpoint + 1, &why, &message))
        throw DbError(QStringLiteral("Veritabanı sunucusuna bağlanılamadı: %1").arg(message), CR_SERVER_GONE_ERROR);
}

namespace {

// The session state flags the server reported with its last answer; 0 without a connection.
unsigned int serverStatus(const QSqlDatabase &db)
{
    MYSQL *m = handleOf(db);
    unsigned int status = 0;
    if (!m || mariadb_get_infov(m, MARIADB_CONNECTION_SERVER_STATUS, &status))
        return 0;
    return status;
}

} // namespace

bool noBackslashEscapes(const QSqlDatabase &db)
{
    return serverStatus(db) & SERVER_STATUS_NO_BACKSLASH_ESCAPES;
}

bool inTransaction(const QSqlDatabase &db)
{
    return serverStatus(db) & SERVER_STATUS_IN_TRANS;
}

QString tlsCipher(const QSqlDatabase &db)
{
    MYSQL *m = handleOf(db);
    const char *c = m ? mysql_get_ssl_cipher(m) : nullptr;
    return c ? QString::fromLatin1(c) : QString();
}

QString literal(const QSqlDatabase &db, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    // Qt 6 no longer calls a variant holding a null text or byte array null;
    // such a value stands for "no value" as it does with bound parameters.
    if ((v.typeId() == QMetaType::QString && v.toString().isNull())
        || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull()))
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
        return QString::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            throw DbError(QStringLiteral("Geçersiz sayı: %1").arg(d));
        // The shortest text that reads back as the same double.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? quoted(d.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("NULL");
    }
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? quoted(d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))) : QStringLiteral("NULL");
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.isValid() ? quoted(t.toString(QStringLiteral("HH:mm:ss.zzz"))) : QStringLiteral("NULL");
    }
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(v.toByteArray().toHex()) + QLatin1Char('\'');
    default:
        break;
    }
    // Text: UTF-8 bytes escaped by the client library for the connection's
    // character set (utf8mb4) and SQL mode (quotes doubled instead of
    // backslashes under NO_BACKSLASH_ESCAPES), inside single quotes.
    MYSQL *m = handleOf(db);
    if (!m)
        throw DbError(QStringLiteral("Veritabanı bağlantısı yok."));
    const QByteArray utf8 = v.toString().toUtf8();
    std::vector<char> buf(size_t(utf8.size()) * 2 + 1);
    const unsigned long n = mysql_real_escape_string(m, buf.data(), utf8.constData(), (unsigned long)utf8.size());
    if (n == (unsigned long)-1)
        throw DbError(QStringLiteral("Metin veritabanına gönderilemedi."));
    // Back to text byte for byte: a leading U+FEFF is a character of the
    // value here, not a byte-order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString escaped = decoder.decode(QByteArrayView(buf.data(), qsizetype(n)));
    return quoted(escaped);
}

} // namespace DbSession
