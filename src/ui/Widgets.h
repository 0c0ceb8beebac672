#pragma once
// Small construction helpers shared by every screen: controls named after
// their member (tests find them by object name), the Tahoma pixel fonts of
// the screens, the invisible edits and buttons that carry hand-over state,
// the common look of the data grids and click actions on plain widgets.

#include <QFont>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TDBGrid;

namespace Ui {

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

QFont tahoma(int px, bool bold = false);

// A flat tool button with caption and hint.
QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &hint);
// Invisible controls whose text or click carries hand-over state.
QPushButton *hiddenButton(QWidget *parent, const char *name);
QLineEdit *hiddenEdit(QWidget *parent, const char *name);

// A label that shows a text as typed, never as markup (customer data in a
// label is no HTML), and never widens its window for a long text.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &text = QString());

// The common look of the data grids: light background, black 16-pixel
// cells, 23-pixel rows, the given title font size, no horizontal bar.
void styleGrid(TDBGrid *grid, int titlePx);

// Runs the action when the widget (or a child that lets the click through)
// is clicked with the left button.
void onClick(QWidget *w, std::function<void()> action);

} // namespace Ui
