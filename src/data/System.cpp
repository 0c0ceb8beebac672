#include "data/System.h"

#include "data/Config.h"
#include "data/UData.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSqlDatabase>
#include <QSqlQuery>

bool ConnectDB()
{
    try {
        QSqlDatabase db = FrmData ? FrmData->UniBaglan() : QSqlDatabase();
        if (!db.isValid())
            return false;
        const DbSettings &s = config().db;
        QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_RECONNECT=1");
        if (!s.socket.isEmpty())
            options += QStringLiteral(";UNIX_SOCKET=") + s.socket;
        db.setHostName(s.host.isEmpty() ? QStringLiteral("localhost") : s.host);
        db.setPort(s.port);
        db.setUserName(s.user);
        db.setPassword(s.password);
        db.setDatabaseName(s.database);
        db.setConnectOptions(options);
        if (db.isOpen())
            return true;
        if (!db.open())
            return false;
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci"));
        return true;
    } catch (...) {
        return false;
    }
}

QString ComputerName()
{
    return QHostInfo::localHostName().left(256);
}

uint32_t GetIPAddress()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toIPv4Address();
    }
    return (7u << 24) | 1u;
}

QString GetIPAddressAsString()
{
    const uint32_t a = GetIPAddress();
    return QStringLiteral("%1.%2.%3.%4")
        .arg((a >> 24) & 0xff)
        .arg((a >> 16) & 0xff)
        .arg((a >> 8) & 0xff)
        .arg(a & 0xff);
}

static std::function<bool()> g_internetCheck;

void setInternetCheck(std::function<bool()> check) { g_internetCheck = std::move(check); }

bool InternetVarMi()
{
    if (g_internetCheck)
        return g_internetCheck();
    // Connected when some interface other than loopback is up and running
    // and carries an address.
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if ((f & QNetworkInterface::IsLoopBack) || !(f & QNetworkInterface::IsUp)
            || !(f & QNetworkInterface::IsRunning))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}
