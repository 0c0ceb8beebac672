#pragma once
// Base of the screens hosted in the main window's central panel. A screen
// that closes itself emits Closed before it goes; the host clears its record
// of the hosted form name on that signal.

#include <QWidget>

class THostedScreen : public QWidget {
    Q_OBJECT
public:
    explicit THostedScreen(QWidget *parent = nullptr) : QWidget(parent) {}

    // Closes the screen from within: announces it, hides it and frees it
    // once the running handler has returned.
    void closeScreen()
    {
        emit Closed(this);
        hide();
        deleteLater();
    }

signals:
    void Closed(THostedScreen *screen);
};
