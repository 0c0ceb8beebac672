#pragma once
// Money as the program holds it: whole kuruş in a 64-bit integer. One rule
// for every screen turns the text of a money field (typed or pasted) into
// kuruş and back, keeps amounts within the money columns (DECIMAL(15,2))
// and multiplies and adds them without floating point.

#include <QString>
#include <QVariant>
#include <optional>

namespace Money {

// The largest amount of the money columns, DECIMAL(15,2): 13 integer digits.
constexpr int MaxIntegerDigits = 13;
constexpr qint64 MaxKurus = 999'999'999'999'999LL;

// A field's text as kuruş: "." are thousands separators (dropped wherever
// they stand), "," is the decimal separator, otherwise only digits; at least
// one digit. Rounded once to the kuruş, half away from zero, as the column
// stores it ("12,345" -> 1235, "0,004" -> 0). nullopt for a text that is no
// amount (empty, "1,2,3", a sign, letters, blanks) and for an amount the
// column cannot hold (more than 13 integer digits).
std::optional<qint64> parse(const QString &text);

// The message on the warning line for a text parse() refuses.
QString refusal(const QString &text);

// Kuruş as the screens show it ("#,##0.00" with "." for thousands and ","
// for decimals): 123450 -> "1.234,50", -5 -> "-0,05".
QString format(qint64 kurus);
// Kuruş as the exact decimal text bound to a DECIMAL column: "1234.50".
QString sqlText(qint64 kurus);
// An amount read from a DECIMAL column (decimal text or number) in kuruş;
// NULL reads as 0.
qint64 fromColumn(const QVariant &amount);

// Quantity x unit price and sums, nullopt when the result leaves the
// column's range (either sign).
std::optional<qint64> times(qint64 kurus, qint64 quantity);
std::optional<qint64> add(qint64 a, qint64 b);

} // namespace Money
