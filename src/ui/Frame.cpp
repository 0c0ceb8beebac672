/*
 * One unowned Host pointer is kept and each call is forwarded to it. Without a host, each call
 * does nothing or returns nullptr or 0.
 */
#include "ui/Frame.h"

#include "data/Gerekli.h"

namespace {
Frame::Host *g_host = nullptr;
}

namespace Frame {

void install(Host *host) { g_host = host; }
Host *host() { return g_host; }

void lookupHelp()
{
    if (g_host)
        g_host->lookupHelp();
}

void showChildScreen(const QString &formName)
{
    if (g_host)
        g_host->showChildScreen(formName);
}

void closeChildScreen()
{
    if (g_host)
        g_host->closeChildScreen();
}

void showSearchTab()
{
    if (g_host)
        g_host->showSearchTab();
}

QWidget *mainWindow() { return g_host ? g_host->mainWindow() : nullptr; }
int yasla() { return g_host ? g_host->titleYasla() : 0; }
void lowerUnreadCount()
{
    if (g_host)
        g_host->lowerUnreadCount();
}

void openCustomerCard(const QString &name, int musteriId, const QString &plate)
{
    if (g_host)
        g_host->openCustomerCard(name, musteriId, plate);
}

} // namespace Frame

void ShowWarning(const QString &message, int look)
{
    // The message and look are stored before the host check, so they are set even when no host
    // shows them.
    UYGULAMA_ICI.UYAR_MESAJ = message;
    UYGULAMA_ICI.UYAR_RENK = look;
    if (g_host)
        g_host->showWarning();
}
