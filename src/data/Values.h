#pragma once
// Conversions between the texts of fields and the values bound to
// statements, shared by every screen.

#include <QString>
#include <QVariant>

// Value bound where a statement compares an identifier column with the text
// of a hidden field: the integer when the text is one, otherwise the text
// itself. An empty field binds '' (never NULL), so it matches no row and a
// "<>" comparison with it keeps its meaning.
QVariant idParam(const QString &text);

// The integer in a field's text; a text that is not an integer throws
// DbError, which stops the handler with the standard error box.
int toInt(const QString &text);

// An amount of a DECIMAL column (or its text) in kuruş, exactly.
qint64 kurus(const QVariant &amount);
