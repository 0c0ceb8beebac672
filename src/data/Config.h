#pragma once
// Settings of the installation: database server, SMS gateway, FTP server,
// operator addresses and the approved updater's digest. Nothing of this is
// compiled in; it comes from an INI file and, for the database, from the
// ZERKON_DB_* environment variables, which take precedence.

#include <QString>

struct DbSettings {
    QString host;
    int port = 3306;
    QString socket;
    QString user;
    QString password;
    QString database = QStringLiteral("system");
};

struct AppConfig {
    DbSettings db;
    QString smsUrl, smsUser, smsPassword, smsSender;
    QString ftpHost, ftpUser, ftpPassword;
    QString webAddress, contactMail;
    QString updaterSha256;
    QString file;   // the settings file that was read, empty when none
};

// Path of the settings file: ZERKON_CONFIG, else "zerkon.ini" beside the
// executable, else the per-user config folder.
QString configFilePath();

// Reads the settings file (if any) and applies the environment overrides.
AppConfig loadConfig();

// The configuration in use; loaded on first access.
AppConfig &config();
void setConfig(const AppConfig &c);

// Folder of the program's own files (system.ini, update.ini): ZERKON_APP_DIR
// when set, else the executable's folder.
QString appDir();
