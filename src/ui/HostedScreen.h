#pragma once
// Base of the screens hosted in the main window's central panel. A screen
// that closes itself emits Closed before it goes; the host clears its record
// of the hosted form name on that signal.

#include "ui/FieldRules.h"

#include <QWidget>

class THostedScreen : public QWidget {
    Q_OBJECT
public:
    explicit THostedScreen(QWidget *parent = nullptr) : QWidget(parent) {}
    // The field hooks of the screen's controls call its handlers; they are
    // detached before the controls die, so none runs on a half-destroyed
    // screen (a focused field's exit hook would otherwise fire).
    ~THostedScreen() override { detachHooks(this); }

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
