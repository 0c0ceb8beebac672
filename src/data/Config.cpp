/*
 * Finds the settings file, reads its database, SMS, FTP, operator and update values into an
 * AppConfig over the struct's defaults, then lets the ZERKON_DB_* environment variables override
 * the database part. config() loads this once on first use and keeps it in g_config; setConfig()
 * replaces it, and every later config() call returns that stored object. DbSettings::endpoints()
 * turns the comma-separated host text into the list of servers to try.
 */
#include "data/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

// The first candidate that applies wins. ZERKON_CONFIG is returned even when no such file exists,
// and loadConfig then reads nothing from it.
QString configFilePath()
{
    const QString env = qEnvironmentVariable("ZERKON_CONFIG");
    if (!env.isEmpty())
        return env;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zerkon.ini"));
    if (QFileInfo::exists(beside))
        return beside;
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("zerkon/zerkon.ini"));
    if (QFileInfo::exists(user))
        return user;
    // The settings an installed package brings for every user.
    const QString system = QStringLiteral("/etc/zerkon/zerkon.ini");
    if (QFileInfo::exists(system))
        return system;
    return {};
}

QList<DbEndpoint> DbSettings::endpoints() const
{
    QList<DbEndpoint> out;
    // Example: "db1, db2:3307,[::1]:3308" with port 3306 gives db1:3306, db2:3307 and ::1:3308. A
    // bare IPv6 address such as "::1" has more than one colon, so it stays whole as the host with
    // the default port.
    for (QString entry : host.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        DbEndpoint e{entry, port};
        QString portText;
        if (entry.startsWith(QLatin1Char('['))) {          // [IPv6]:port
            const int close = entry.indexOf(QLatin1Char(']'));
            // Without a closing bracket the host stays the whole entry, "[" included.
            if (close > 0) {
                e.host = entry.mid(1, close - 1);
                if (entry.mid(close + 1).startsWith(QLatin1Char(':')))
                    portText = entry.mid(close + 2);
            }
        } else if (entry.count(QLatin1Char(':')) == 1) {   // host:port
            const int colon = entry.indexOf(QLatin1Char(':'));
            e.host = entry.left(colon);
            portText = entry.mid(colon + 1);
        }
        if (!portText.isEmpty()) {
            bool ok = false;
            const int p = portText.toInt(&ok);
            // Port text that is not a number, or falls outside 1..65535, such as "0" or "70000",
            // leaves the default port.
            if (ok && p > 0 && p < 65536)
                e.port = p;
        }
        // Duplicates are compared by host and port together, so "db1" and "db1:3307" are both
        // kept.
        if (!e.host.isEmpty() && !out.contains(e))
            out.append(e);
    }
    // An empty or all-comma host list still yields one server.
    if (out.isEmpty())
        out.append(DbEndpoint{QStringLiteral("localhost"), port});
    return out;
}

namespace {
// "1/true/yes/on" and "0/false/no/off"; anything else (empty too) is unset.
int flag(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return 1;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
        return 0;
    // -1 matches DbSettings::tlsVerify's "unset", so an absent or misspelled tls_verify behaves as
    // not given.
    return -1;
}

// A positive number of seconds, else the default.
int seconds(const QString &text, int fallback)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // "0", "-5" or "abc" give the fallback. ftp/port goes through this parser too, so it takes any
    // positive number.
    return ok && n > 0 ? n : fallback;
}
} // namespace

AppConfig loadConfig()
{
    AppConfig c;
    c.file = configFilePath();
    // A path that does not exist leaves c.file set but every value at its default.
    if (!c.file.isEmpty() && QFileInfo::exists(c.file)) {
        QSettings s(c.file, QSettings::IniFormat);
        c.db.host = s.value("database/host").toString();
        c.db.port = s.value("database/port", 3306).toInt();
        c.db.socket = s.value("database/socket").toString();
        c.db.user = s.value("database/user").toString();
        c.db.password = s.value("database/password").toString();
        c.db.database = s.value("database/name", "system").toString();
        c.db.tlsCa = s.value("database/tls_ca").toString();
        c.db.tlsCert = s.value("database/tls_cert").toString();
        c.db.tlsKey = s.value("database/tls_key").toString();
        c.db.tlsVerify = flag(s.value("database/tls_verify").toString());
        c.db.connectTimeout = seconds(s.value("database/connect_timeout").toString(), c.db.connectTimeout);
        c.db.readTimeout = seconds(s.value("database/read_timeout").toString(), c.db.readTimeout);
        c.db.writeTimeout = seconds(s.value("database/write_timeout").toString(), c.db.writeTimeout);
        c.smsUrl = s.value("sms/url").toString();
        c.smsUser = s.value("sms/user").toString();
        c.smsPassword = s.value("sms/password").toString();
        c.smsSender = s.value("sms/sender").toString();
        c.smsConnectTimeout = seconds(s.value("sms/connect_timeout").toString(), c.smsConnectTimeout);
        c.smsTimeout = seconds(s.value("sms/timeout").toString(), c.smsTimeout);
        c.ftpHost = s.value("ftp/host").toString();
        c.ftpPort = seconds(s.value("ftp/port").toString(), c.ftpPort);
        // Only an explicit true value turns FTP TLS on; unset counts as off.
        c.ftpTls = flag(s.value("ftp/tls").toString()) == 1;
        c.ftpConnectTimeout = seconds(s.value("ftp/connect_timeout").toString(), c.ftpConnectTimeout);
        c.ftpTimeout = seconds(s.value("ftp/timeout").toString(), c.ftpTimeout);
        c.ftpUser = s.value("ftp/user").toString();
        c.ftpPassword = s.value("ftp/password").toString();
        c.webAddress = s.value("operator/web").toString();
        c.contactMail = s.value("operator/mail").toString();
        c.updaterSha256 = s.value("update/updater_sha256").toString();
    }
    // Tells an unset variable from one set to empty text: an empty ZERKON_DB_HOST clears the host,
    // and endpoints() then falls back to localhost.
    auto env = [](const char *name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qEnvironmentVariable(name);
    };
    if (auto v = env("ZERKON_DB_HOST")) c.db.host = *v;
    // Text that is not a number gives 0 here, which the check below turns back into 3306.
    if (auto v = env("ZERKON_DB_PORT")) c.db.port = v->toInt();
    if (auto v = env("ZERKON_DB_SOCKET")) c.db.socket = *v;
    if (auto v = env("ZERKON_DB_USER")) c.db.user = *v;
    if (auto v = env("ZERKON_DB_PASSWORD")) c.db.password = *v;
    if (auto v = env("ZERKON_DB_NAME")) c.db.database = *v;
    if (auto v = env("ZERKON_DB_TLS_CA")) c.db.tlsCa = *v;
    if (auto v = env("ZERKON_DB_TLS_CERT")) c.db.tlsCert = *v;
    if (auto v = env("ZERKON_DB_TLS_KEY")) c.db.tlsKey = *v;
    // An empty or unrecognised value resets tlsVerify to -1, overriding the file's setting.
    if (auto v = env("ZERKON_DB_TLS_VERIFY")) c.db.tlsVerify = flag(*v);
    if (auto v = env("ZERKON_DB_CONNECT_TIMEOUT")) c.db.connectTimeout = seconds(*v, c.db.connectTimeout);
    if (auto v = env("ZERKON_DB_READ_TIMEOUT")) c.db.readTimeout = seconds(*v, c.db.readTimeout);
    if (auto v = env("ZERKON_DB_WRITE_TIMEOUT")) c.db.writeTimeout = seconds(*v, c.db.writeTimeout);
    // Both repairs run after the file and the environment, so an empty name or a non-positive port
    // from either source ends as the default.
    if (c.db.database.isEmpty())
        c.db.database = QStringLiteral("system");
    if (c.db.port <= 0)
        c.db.port = 3306;
    return c;
}

static std::optional<AppConfig> g_config;

AppConfig &config()
{
    // Later calls return the same object, so changes made through the returned reference persist.
    if (!g_config)
        g_config = loadConfig();
    return *g_config;
}

void setConfig(const AppConfig &c) { g_config = c; }

QString appDir()
{
    // Unlike the database variables, an empty ZERKON_APP_DIR counts as unset.
    const QString env = qEnvironmentVariable("ZERKON_APP_DIR");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath();
}

QString missingSmsSetting()
{
    const AppConfig &c = config();
    // Checked in this order, so with several settings missing only the first one is named.
    if (c.smsUrl.isEmpty()) return QStringLiteral("[sms] url");
    if (c.smsUser.isEmpty()) return QStringLiteral("[sms] user");
    if (c.smsPassword.isEmpty()) return QStringLiteral("[sms] password");
    if (c.smsSender.isEmpty()) return QStringLiteral("[sms] sender");
    return {};
}
