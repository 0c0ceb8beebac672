#pragma once
// Small helpers shared by the customer card's source files.

#include <QFont>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;
class TDBGrid;
class TUniQuery;

namespace Card {

// Value bound where a statement compares an identifier column with the text
// of a hidden field: the integer when the text is one, otherwise the text
// itself (an empty field matches no row, as the quoted text did).
QVariant idParam(const QString &text);

// The integer in a field's text; a text that is not an integer throws
// DbError, which stops the handler with the standard error box.
int toInt(const QString &text);

// Money as the card shows it: "#,##0.00", a blank and the lira sign.
QString lira(double amount);

// An amount of a DECIMAL column (or its text) in kuruş, exactly.
qint64 kurus(const QVariant &amount);

QFont tahoma(int px, bool bold = false);

// The common look of the card's four grids.
void styleGrid(TDBGrid *grid, int titlePx);

// Runs the action when the widget (or a child that lets the click through)
// is clicked with the left button.
void onClick(QWidget *w, std::function<void()> action);

} // namespace Card
