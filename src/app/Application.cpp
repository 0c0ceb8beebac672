#include "app/Application.h"

#include "data/Query.h"
#include "ui/Dialogs.h"
#include "ui/Look.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Turkish standard dialogs and menus, and the face the screens are laid
    // out for, in the program and in the tests alike.
    Look::installTranslations(this);
    Look::registerTahoma();
    // Dates and times in the Turkish formats (the clock, date pickers),
    // whatever the machine's language is, like the texts. Amounts and SQL
    // values never go through the locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void ShowException(const std::exception &e)
{
    if (auto *db = dynamic_cast<const DbError *>(&e))
        Dialogs::Error(db->message());
    else
        Dialogs::Error(QString::fromUtf8(e.what()));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        Dialogs::Error(QStringLiteral("Beklenmeyen hata."));
    }
    return false;
}

namespace App {

static std::function<void()> g_terminator;
static std::function<bool(const QString &)> g_opener;

void setTerminator(std::function<void()> terminator) { g_terminator = std::move(terminator); }
void setOpener(std::function<bool(const QString &)> opener) { g_opener = std::move(opener); }

void Terminate()
{
    if (g_terminator) {
        g_terminator();
        return;
    }
    QCoreApplication::quit();
}

bool OpenFile(const QString &path)
{
    if (g_opener)
        return g_opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace App
