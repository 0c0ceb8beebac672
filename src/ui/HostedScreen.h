#pragma once
// Base of the screens hosted in the main window's central panel. A screen
// that closes itself emits Closed before it goes; the host clears its record
// of the hosted form name on that signal.

#include "ui/FieldRules.h"

#include <QWidget>

class TPanelBaslik;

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

    // The first steps of a hosted screen's creation: the title look (the
    // workshop's title style on the help panel and the close button, the
    // main window's title alignment), then the help texts of the hosted form
    // name into the panel; without a help row the panel keeps its designed
    // caption and width.
    static void createTitle(TPanelBaslik *panel, QWidget *closeButton);

signals:
    void Closed(THostedScreen *screen);
};
