#pragma once
// Date entry field of the customer card: a masked dd.mm.yyyy text with a
// calendar drop-down. Unlike a spin-box date editor it can be empty; an empty
// field shows the text "  .  .    ", which the card's handlers test against.

#include <QDate>
#include <QLineEdit>

class TDateField : public QLineEdit {
    Q_OBJECT
public:
    explicit TDateField(const QString &name, QWidget *parent = nullptr);

    // The text an empty field shows.
    static QString EmptyText() { return QStringLiteral("  .  .    "); }

    // The field's text as shown, blanks included ("15.01.2026", "  .  .    ").
    QString Text() const { return displayText(); }
    bool IsEmpty() const { return Text() == EmptyText(); }

    void SetDate(const QDate &date);
    // The date shown; throws DbError when the text is not a valid date (an
    // empty or partly typed field included).
    QDate Date() const;

    // Wide enough for a whole date and the drop-down button.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    void showCalendar();
};
