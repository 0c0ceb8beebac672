/*
 * Turns field texts into bound values: identifiers, checked integers and DECIMAL amounts in kuruş.
 */
#include "data/Values.h"

#include "data/Money.h"
#include "data/Query.h"

QVariant idParam(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    // " 42 " binds the integer 42; "A7" binds its own text.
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
    return Money::fromColumn(amount);
}
