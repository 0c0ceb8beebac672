#include "data/Values.h"

#include "data/Query.h"

#include <cmath>

QVariant idParam(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(text.isNull() ? QString(QLatin1String("")) : text);
}

int toInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw DbError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

qint64 kurus(const QVariant &amount)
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
        const QString frac = (dot < 0 ? QString() : t.mid(dot + 1)).leftJustified(2, QLatin1Char('0')).left(2);
        const qint64 v = whole.toLongLong() * 100 + frac.toLongLong();
        return negative ? -v : v;
    }
    // Two decimals of at most 15 digits are held by a double closely enough
    // for the rounding to give the exact kuruş.
    return std::llround(amount.toDouble() * 100.0);
}
