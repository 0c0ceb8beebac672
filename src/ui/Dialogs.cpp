/*
 * Every message box goes through present. It appends the box to a shared list, then either hands
 * it to an installed answerer or shows a modal QMessageBox parented to the active window. Wait::ms
 * likewise defers to an installed waiter. Without one, it runs a nested event loop for the given
 * time while an application-wide filter drops user input.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace Dialogs {

static std::function<Answer(const Shown &)> g_answerer;
static QList<Shown> g_shown;

void setAnswerer(std::function<Answer(const Shown &)> answerer) { g_answerer = std::move(answerer); }
QList<Shown> &shown() { return g_shown; }

static Answer present(const Shown &s)
{
    // The box is recorded before it is answered, so shown() lists every box in order whether or
    // not an answerer is set.
    g_shown.append(s);
    if (g_answerer)
        return g_answerer(s);
    QWidget *parent = QApplication::activeWindow();
    switch (s.kind) {
    case Kind::Question: {
        // No is the default button, so pressing Enter alone answers No.
        const auto b = QMessageBox::question(parent, s.caption, s.text,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    case Kind::Information:
        QMessageBox::information(parent, s.caption, s.text);
        return Answer::Ok;
    case Kind::Error:
        QMessageBox::critical(parent, s.caption, s.text);
        return Answer::Ok;
    }
    return Answer::Ok;
}

Answer Question(const QString &caption, const QString &text)
{
    return present({Kind::Question, caption, text});
}

void Information(const QString &caption, const QString &text)
{
    present({Kind::Information, caption, text});
}

void Error(const QString &text)
{
    present({Kind::Error, QStringLiteral("Hata"), text});
}

} // namespace Dialogs

namespace Wait {

static std::function<void(int)> g_waiter;

void setWaiter(std::function<void(int)> waiter) { g_waiter = std::move(waiter); }

namespace {
// Swallows user input while a fixed wait runs; painting and timers go on.
class InputBlocker : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

void ms(int milliseconds)
{
    if (g_waiter) {
        g_waiter(milliseconds);
        return;
    }
    // The filter is installed on the application object, so it sees the input of every widget.
    // Close is swallowed as well, so no window can be shut during the wait.
    InputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QEventLoop loop;
    // The loop is the timer's context, so the quit ends this loop; with 0 ms it ends on its first
    // pass.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    qApp->removeEventFilter(&blocker);
}

} // namespace Wait
