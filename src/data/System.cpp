#include "data/System.h"

#include "data/Config.h"
#include "data/DbSession.h"
#include "data/UData.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSqlDatabase>

namespace {
ConnectFailure g_failure = ConnectFailure::None;
QString g_failureText;
} // namespace

bool ConnectDB()
{
    try {
        QSqlDatabase db = FrmData ? FrmData->UniBaglan() : QSqlDatabase();
        if (!db.isValid()) {
            g_failure = ConnectFailure::Other;
            g_failureText.clear();
            return false;
        }
        if (db.isOpen())
            return true;
        return DbSession::open(db, config().db, &g_failure, &g_failureText);
    } catch (...) {
        g_failure = ConnectFailure::Other;
        g_failureText.clear();
        return false;
    }
}

ConnectFailure lastConnectFailure() { return g_failure; }
QString lastConnectError() { return g_failureText; }

QString ComputerName()
{
    return QHostInfo::localHostName().left(256);
}

uint32_t GetIPAddress()
{
    // The machine's own network address: the first IPv4 address of an
    // interface that is up and running and not the loopback. The host name
    // resolves to 127.0.0.1 on many machines, which says nothing about the
    // workstation, so the name is asked only when no interface has one.
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if ((f & QNetworkInterface::IsLoopBack) || !(f & QNetworkInterface::IsUp)
            || !(f & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                return a.toIPv4Address();
        }
    }
    // The old rule: the local host name resolved to its first IPv4 address;
    // 7.0.0.1 when it cannot be resolved.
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
