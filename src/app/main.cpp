#include "app/Application.h"
#include "app/UAnaForm.h"
#include "data/UData.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zerkon"));
    app.setQuitOnLastWindowClosed(false);
    // ZERKON_STARTUP_TIMING=1 prints how long the login panel took to paint.
    QElapsedTimer started;
    started.start();

    auto *mainWindow = new TFrmAnaForm();
    FrmData = new TFrmData(&app);
    mainWindow->show();
    if (qEnvironmentVariableIntValue("ZERKON_STARTUP_TIMING")) {
        QTimer::singleShot(0, [&started] {
            std::printf("login panel painted after %lld ms\n", static_cast<long long>(started.elapsed()));
            std::fflush(stdout);
            if (qEnvironmentVariableIntValue("ZERKON_STARTUP_TIMING") > 1)
                QCoreApplication::quit();
        });
    }
    const int rc = app.exec();
    delete mainWindow;
    return rc;
}
