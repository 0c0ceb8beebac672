/*
 * Every amount here is whole kuruş in a qint64, bounded on both sides by MaxKurus. parse reads
 * field text, format and sqlText write screen and column text, fromColumn reads a stored DECIMAL,
 * and times and add refuse results beyond the column.
 */
#include "data/Money.h"

#include <cmath>

namespace Money {

namespace {
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool fits(qint64 k) { return k >= -MaxKurus && k <= MaxKurus; }
} // namespace

std::optional<qint64> parse(const QString &text)
{
    QString t = text;
    // Dots go wherever they stand, so "1.2.3" reads as 123; a second comma refuses the text.
    t.remove(QLatin1Char('.'));
    const int comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0 && t.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return std::nullopt;
    QString whole = comma < 0 ? t : t.left(comma);
    const QString frac = comma < 0 ? QString() : t.mid(comma + 1);
    // A lone "," is refused; ",5" gives 50 and "5," gives 500.
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass, so a sign, a blank or another script's digit refuses the text.
    for (const QChar c : whole + frac)
        if (!isDigit(c))
            return std::nullopt;
    // Leading zeros do not count towards the 13 digits; one zero stays.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Checked before converting, so whole * 100 stays far inside qint64.
    if (whole.size() > MaxIntegerDigits)
        return std::nullopt;
    // Example "12,345": whole 12 and the first two decimals "34" give 1234; the third decimal, 5,
    // then rounds it up to 1235.
    qint64 k = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100
               + frac.leftJustified(2, QLatin1Char('0')).left(2).toLongLong();
    // Half away from zero: the third decimal decides, the rest cannot
    // change the outcome.
    if (frac.size() > 2 && frac.at(2) >= QLatin1Char('5'))
        ++k;
    if (!fits(k))
        return std::nullopt;   // 9.999.999.999.999,995 rounds past the column
    return k;
}

QString refusal(const QString &text)
{
    return text + QStringLiteral(" Hatalı Para Formatı Tespit Edildi. ");
}

QString format(qint64 kurus)
{
    const bool negative = kurus < 0;
    // Negating in unsigned arithmetic also covers the most negative qint64 without overflow.
    const quint64 a = negative ? quint64(0) - quint64(kurus) : quint64(kurus);
    QString whole = QString::number(a / 100);
    // Dots go in from the right every three digits: 123450 gives "1.234,50".
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',')
           + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

QString sqlText(qint64 kurus)
{
    const bool negative = kurus < 0;
    const quint64 a = negative ? quint64(0) - quint64(kurus) : quint64(kurus);
    // No grouping and "." for decimals: -5 gives "-0.05".
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
           + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

qint64 fromColumn(const QVariant &amount)
{
    if (amount.isNull() || !amount.isValid())
        return 0;
    if (amount.typeId() == QMetaType::QString || amount.typeId() == QMetaType::QByteArray) {
        // Decimal text such as "-1234.5": whole part and up to two decimals.
        QString t = amount.toString().trimmed();
        const bool negative = t.startsWith(QLatin1Char('-'));
        if (negative || t.startsWith(QLatin1Char('+')))
            t = t.mid(1);
        const int dot = t.indexOf(QLatin1Char('.'));
        const QString whole = dot < 0 ? t : t.left(dot);
        // Decimals past the second are cut, not rounded: "1.239" gives 123.
        const QString frac = (dot < 0 ? QString() : t.mid(dot + 1)).leftJustified(2, QLatin1Char('0')).left(2);
        const qint64 v = whole.toLongLong() * 100 + frac.toLongLong();
        return negative ? -v : v;
    }
    // Two decimals of at most 15 digits are held by a double closely enough
    // for the rounding to give the exact kuruş.
    return std::llround(amount.toDouble() * 100.0);
}

std::optional<qint64> times(qint64 kurus, qint64 quantity)
{
    qint64 r = 0;
    // The builtin catches qint64 overflow first; fits then keeps the product within the column.
    if (__builtin_mul_overflow(kurus, quantity, &r) || !fits(r))
        return std::nullopt;
    return r;
}

std::optional<qint64> add(qint64 a, qint64 b)
{
    qint64 r = 0;
    // The same two checks for the sum.
    if (__builtin_add_overflow(a, b, &r) || !fits(r))
        return std::nullopt;
    return r;
}

} // namespace Money
