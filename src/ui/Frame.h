#pragma once
// The seam between the screens and the main window that hosts them. Screens
// live below the main window and never include it: they reach the warning
// line, the help lookup, the hosting of another screen and the search tab
// through the host installed here. The main window installs itself when it
// is made; tests may install their own.

#include <QString>

class QWidget;

namespace Frame {

class Host {
public:
    virtual ~Host() = default;
    // Shows the pending warning of UYGULAMA_ICI on the warning line.
    virtual void showWarning() = 0;
    // Reads the help texts of the screen named by UYGULAMA_ICI.T_FORMISMI_S
    // into UYGULAMA_ICI.
    virtual void lookupHelp() = 0;
    // Hosts the screen registered under the form name (replacing the hosted one).
    virtual void showChildScreen(const QString &formName) = 0;
    // Destroys the hosted screen, if any.
    virtual void closeChildScreen() = 0;
    // Brings the quick-search tab to the front.
    virtual void showSearchTab() = 0;
    // The main window (owner of modal windows, source of the window state).
    virtual QWidget *mainWindow() = 0;
    // Title alignment of the hosted screens (yasla: 0 left, 1 right,
    // 2 centre), as the main window took it from the workshop at login.
    virtual int titleYasla() const { return 0; }
    // One unread announcement fewer: the unread count goes down by one,
    // never below 0.
    virtual void lowerUnreadCount() {}
    // Opens the customer's card (replacing the hosted screen) with the
    // vehicle of that plate selected, as a quick-search row opens it.
    virtual void openCustomerCard(const QString &name, int musteriId, const QString &plate)
    {
        Q_UNUSED(name);
        Q_UNUSED(musteriId);
        Q_UNUSED(plate);
    }
};

// Installs the host (nullptr removes it). The host is not owned.
void install(Host *host);
Host *host();

// Convenience calls; each does nothing when no host is installed.
void lookupHelp();
void showChildScreen(const QString &formName);
void closeChildScreen();
void showSearchTab();
QWidget *mainWindow();
int yasla();   // 0 without a host
void lowerUnreadCount();
void openCustomerCard(const QString &name, int musteriId, const QString &plate);

} // namespace Frame

// Reports an outcome on the warning line: look 0 confirmation, 1 refusal.
void ShowWarning(const QString &message, int look);
