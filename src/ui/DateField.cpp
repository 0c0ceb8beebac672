/*
 * A single-line edit for dates in dd.MM.yyyy form, with an input mask and a trailing action that
 * opens a calendar popup. The text is the only state it keeps. SetDate, Date and the popup all
 * convert through the same format string, and the popup writes its pick back through SetDate. Date
 * throws DbError on any text that does not parse.
 */
#include "ui/DateField.h"

#include "data/Query.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

TDateField::TDateField(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    // Optional digits with a blank as placeholder: an empty field reads
    // "  .  .    " and a date is typed digit by digit.
    setInputMask(QStringLiteral("99.99.9999; "));
    // The arrow picture is decoded once for every date field of the run.
    static const QIcon arrow = style()->standardIcon(QStyle::SP_ArrowDown);
    QAction *drop = addAction(arrow, QLineEdit::TrailingPosition);
    drop->setObjectName(name + QStringLiteral("Takvim"));
    connect(drop, &QAction::triggered, this, &TDateField::showCalendar);
}

void TDateField::SetDate(const QDate &date)
{
    setText(date.toString(QStringLiteral("dd.MM.yyyy")));
}

QDate TDateField::Date() const
{
    const QDate d = QDate::fromString(Text(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw DbError(QStringLiteral("'%1' geçerli bir tarih değil.").arg(Text()));
    return d;
}

QSize TDateField::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    // This leaves room for one character more than a date, plus a square the field's height for
    // the action, plus 12 pixels. For example, an advance of 70 and a height of 22 give a width of
    // 104.
    s.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + s.height() + 12);
    return s;
}

void TDateField::showCalendar()
{
    auto *cal = new QCalendarWidget(this);
    cal->setWindowFlags(Qt::Popup);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->setFirstDayOfWeek(Qt::Monday);
    const QDate shown = QDate::fromString(Text(), QStringLiteral("dd.MM.yyyy"));
    // An empty or partly typed field opens the calendar on today.
    cal->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    connect(cal, &QCalendarWidget::clicked, this, [this, cal](const QDate &d) {
        SetDate(d);
        cal->close();
        setFocus(Qt::OtherFocusReason);
    });
    cal->move(mapToGlobal(QPoint(0, height())));
    cal->show();
}
