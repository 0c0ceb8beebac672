#pragma once
// Settings of the installation: database server, SMS gateway, FTP server,
// operator addresses and the approved updater's digest. Nothing of this is
// compiled in; it comes from an INI file and, for the database, from the
// ZERKON_DB_* environment variables, which take precedence.

#include <QList>
#include <QString>

// One server to try: a host name or address and its port.
struct DbEndpoint {
    QString host;
    int port = 3306;
    bool operator==(const DbEndpoint &o) const { return host == o.host && port == o.port; }
};

struct DbSettings {
    // One server, or the nodes of a cluster separated by commas
    // ("db1,db2,db3"); an entry may carry its own port ("db2:3307",
    // "[::1]:3307"), otherwise `port` applies.
    QString host;
    int port = 3306;
    QString socket;
    QString user;
    QString password;
    QString database = QStringLiteral("system");
    // TLS: the CA that signed the server's certificate, the client's own
    // certificate and key (when the server asks for one), and whether the
    // server's certificate is checked: -1 unset (checked whenever a CA is
    // given), 0 no, 1 yes (against the system's authorities when no CA).
    QString tlsCa;
    QString tlsCert;
    QString tlsKey;
    int tlsVerify = -1;
    // Seconds before the connect, a read of an answer, a write of a request
    // gives up.
    int connectTimeout = 10;
    int readTimeout = 30;
    int writeTimeout = 30;

    // Any TLS file or an explicit tls_verify (true or false) switches TLS on.
    bool tlsEnabled() const { return !tlsCa.isEmpty() || !tlsCert.isEmpty() || !tlsKey.isEmpty() || tlsVerify >= 0; }
    // The servers in the order they are tried ("localhost" when none).
    QList<DbEndpoint> endpoints() const;
    bool tlsVerifyServer() const { return tlsVerify == 1 || (tlsVerify < 0 && !tlsCa.isEmpty()); }
};

struct AppConfig {
    DbSettings db;
    QString smsUrl, smsUser, smsPassword, smsSender;
    int smsConnectTimeout = 10, smsTimeout = 30;     // seconds
    QString ftpHost, ftpUser, ftpPassword;
    int ftpPort = 21;
    bool ftpTls = false;
    int ftpConnectTimeout = 10, ftpTimeout = 120;    // seconds
    QString webAddress, contactMail;
    QString updaterSha256;
    QString file;   // the settings file that was read, empty when none
};

// Path of the settings file: ZERKON_CONFIG, else "zerkon.ini" beside the
// executable, else the per-user config folder, else /etc/zerkon/zerkon.ini
// (the installed package's).
QString configFilePath();

// Reads the settings file (if any) and applies the environment overrides.
AppConfig loadConfig();

// The configuration in use; loaded on first access.
AppConfig &config();
void setConfig(const AppConfig &c);

// The first SMS gateway setting that is missing, as "[sms] key"; empty
// when url, user, password and sender are all given.
QString missingSmsSetting();

// Folder of the program's own files (system.ini, update.ini): ZERKON_APP_DIR
// when set, else the executable's folder.
QString appDir();
