#pragma once
// The database session under a Qt SQL connection of the MariaDB driver:
// opening it with the configured TLS files and timeouts and the session's
// character set and collation, turning bound values into SQL literals through
// the client library's escaping for the connection's character set, and
// noticing a connection that the server closed while it was idle.

#include <QString>
#include <QVariant>

class QSqlDatabase;
struct DbSettings;

enum class ConnectFailure {
    None,
    Unreachable,    // no answer, refused, host unknown, timed out
    AccessDenied,   // user or password refused, host not allowed
    NoRights,       // the account has no right to the named database
    NoDatabase,     // the database does not exist on the server
    Tls,            // the secure connection failed (certificate not trusted, ...)
    Other,
};

namespace DbSession {

// Opens `db` with the settings, on the first of the listed servers that
// answers (a cluster's nodes: see DbSettings::host). On success the session runs utf8mb4 with
// utf8mb4_turkish_ci, accepts several statements per request
// (only TBatch sends more than one), and is TLS-encrypted
// whenever the settings ask for TLS. On failure returns false and tells why.
bool open(QSqlDatabase &db, const DbSettings &s, ConnectFailure *why = nullptr, QString *message = nullptr);

// "host:port" of the server `db` is connected to, empty when closed.
QString server(const QSqlDatabase &db);

// Closes `db` on purpose; it stays closed until opened again.
void close(QSqlDatabase &db);

// Called before every statement. An open connection that the server closed
// while it was idle is opened again, with the session settings, unless a
// transaction was open on it: then it throws DbError, because the server has
// already rolled that transaction back. A connection closed after a lost
// connection (see lost()) is opened again likewise. Reopening starts with
// the server after the one that went away, so a cluster's next node takes
// over. Throws DbError when the connection cannot be made.
void ready(QSqlDatabase &db);

// The statement on `db` failed with a lost connection or a timeout: closes it
// so that the next statement opens it afresh (never in the middle of this one).
void lost(QSqlDatabase &db);

// Error numbers that mean the connection is gone (server gone away, lost
// during the query, timed out, killed, shut down, a cluster node that left
// the cluster or could not commit for that reason).
bool isConnectionLost(int code);

// The SQL literal of a value for this connection: NULL, a number, a quoted
// date, or a quoted text escaped by the client library for the connection's
// character set and SQL mode. A null value is NULL, null texts and byte
// arrays (QString(), QByteArray()) included; an empty one is '' / X''.
// Throws DbError for values SQL cannot carry.
QString literal(const QSqlDatabase &db, const QVariant &value);

// Whether NO_BACKSLASH_ESCAPES was in force at the server's last answer.
bool noBackslashEscapes(const QSqlDatabase &db);

// Whether the server reported an open transaction in its last answer.
bool inTransaction(const QSqlDatabase &db);

// The TLS cipher of the connection, empty when it is not encrypted.
QString tlsCipher(const QSqlDatabase &db);

ConnectFailure classify(int code);

} // namespace DbSession
