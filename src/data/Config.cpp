#include "data/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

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
    return {};
}

AppConfig loadConfig()
{
    AppConfig c;
    c.file = configFilePath();
    if (!c.file.isEmpty() && QFileInfo::exists(c.file)) {
        QSettings s(c.file, QSettings::IniFormat);
        c.db.host = s.value("database/host").toString();
        c.db.port = s.value("database/port", 3306).toInt();
        c.db.socket = s.value("database/socket").toString();
        c.db.user = s.value("database/user").toString();
        c.db.password = s.value("database/password").toString();
        c.db.database = s.value("database/name", "system").toString();
        c.smsUrl = s.value("sms/url").toString();
        c.smsUser = s.value("sms/user").toString();
        c.smsPassword = s.value("sms/password").toString();
        c.smsSender = s.value("sms/sender").toString();
        c.ftpHost = s.value("ftp/host").toString();
        c.ftpUser = s.value("ftp/user").toString();
        c.ftpPassword = s.value("ftp/password").toString();
        c.webAddress = s.value("operator/web").toString();
        c.contactMail = s.value("operator/mail").toString();
        c.updaterSha256 = s.value("update/updater_sha256").toString();
    }
    auto env = [](const char *name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qEnvironmentVariable(name);
    };
    if (auto v = env("ZERKON_DB_HOST")) c.db.host = *v;
    if (auto v = env("ZERKON_DB_PORT")) c.db.port = v->toInt();
    if (auto v = env("ZERKON_DB_SOCKET")) c.db.socket = *v;
    if (auto v = env("ZERKON_DB_USER")) c.db.user = *v;
    if (auto v = env("ZERKON_DB_PASSWORD")) c.db.password = *v;
    if (auto v = env("ZERKON_DB_NAME")) c.db.database = *v;
    if (c.db.database.isEmpty())
        c.db.database = QStringLiteral("system");
    if (c.db.port <= 0)
        c.db.port = 3306;
    return c;
}

static std::optional<AppConfig> g_config;

AppConfig &config()
{
    if (!g_config)
        g_config = loadConfig();
    return *g_config;
}

void setConfig(const AppConfig &c) { g_config = c; }

QString appDir()
{
    const QString env = qEnvironmentVariable("ZERKON_APP_DIR");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath();
}
