#pragma once
// The application object: whatever a statement throws out of an event
// handler is caught here and shown in the standard error box; the handler
// stops where it failed and the program keeps running.

#include <QApplication>
#include <functional>

class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows a caught failure in the standard error box.
void ShowException(const std::exception &e);

namespace App {
// Ends the program (quits the message loop). Tests replace it.
void Terminate();
void setTerminator(std::function<void()> terminator);
// Starts a program through the desktop's "open" action. Tests replace it.
bool OpenFile(const QString &path);
void setOpener(std::function<bool(const QString &)> opener);
} // namespace App
