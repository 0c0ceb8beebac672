/*
 * Starts the program: creates the shared data module under the application and the main form,
 * shows the form and runs the event loop until an explicit quit, then deletes the form. When the
 * startup-timing variable is set, a one-shot filter on the login panel reports the time of its
 * first paint.
 */
#include "app/Application.h"
#include "app/UAnaForm.h"
#include "data/UData.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <cstdio>

namespace {
// ZERKON_STARTUP_TIMING=1 prints how long the start took until the login
// panel was first painted; =2 also ends the program right after.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer &t) : m_started(t) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("login panel painted after %lld ms\n", static_cast<long long>(m_started.elapsed()));
            std::fflush(stdout);
            if (qEnvironmentVariableIntValue("ZERKON_STARTUP_TIMING") > 1)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        // The paint event is only watched, never swallowed, so the panel still draws.
        return QObject::eventFilter(obj, e);
    }
private:
    // Holds a reference, so the timer must outlive the filter; in main it is declared first.
    const QElapsedTimer &m_started;
    bool m_done = false;
};
} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer started;
    started.start();
    TApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zerkon"));
    // Closing every window does not end the loop; only an explicit quit returns from exec.
    app.setQuitOnLastWindowClosed(false);

    FrmData = new TFrmData(&app);
    auto *mainWindow = new TFrmAnaForm();
    FirstPaint timing(started);
    if (qEnvironmentVariableIsSet("ZERKON_STARTUP_TIMING"))
        mainWindow->PLogin->installEventFilter(&timing);
    mainWindow->show();
    const int rc = app.exec();
    // The form has no parent, so it is deleted here, after the loop and before the application
    // object goes away.
    delete mainWindow;
    return rc;
}
