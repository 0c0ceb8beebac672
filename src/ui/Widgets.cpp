/*
 * Builds the shared controls, naming each one through named() before applying its settings, and
 * attaches click actions. onClick installs a ClickFilter parented to the widget, so the filter and
 * its action are deleted along with the widget.
 */
#include "ui/Widgets.h"

#include "ui/DataGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace Ui {

QLabel *plainLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    // The Ignored horizontal policy lets the layout shrink the label below its text width, so a
    // long text is cut off instead of widening the window.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

QFont tahoma(int px, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *hiddenButton(QWidget *parent, const char *name)
{
    auto *b = named(new QPushButton(parent), name);
    b->setVisible(false);
    return b;
}

QLineEdit *hiddenEdit(QWidget *parent, const char *name)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setVisible(false);
    return e;
}

void styleGrid(TDBGrid *grid, int titlePx)
{
    grid->setFrameShape(QFrame::NoFrame);
    // A palette, not a style sheet: style sheets make every child of the
    // grid recompute its style, which dominated the time to open a screen.
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::Text, Qt::black);
    grid->setPalette(pal);
    grid->setFont(tahoma(16));
    grid->SetRowHeight(23);
    grid->horizontalHeader()->setFont(tahoma(titlePx));
    grid->HideHorizontalBar();
}

namespace {
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only a left-button release runs the action; presses and other buttons pass through
        // unchanged.
        if (e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_action();
            // The release is consumed, so the widget's own release handling, such as a button
            // emitting clicked, does not also run.
            return true;
        }
        return false;
    }
private:
    std::function<void()> m_action;
};
} // namespace

void onClick(QWidget *w, std::function<void()> action)
{
    // Filters installed later run first, and this one consumes the release, so a second onClick on
    // the same widget takes over from the first.
    w->installEventFilter(new ClickFilter(w, std::move(action)));
}

} // namespace Ui
