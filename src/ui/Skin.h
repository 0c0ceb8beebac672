#pragma once
// Named looks of the controls ("TRANSPARENT", "SLIDER_ON", "SLIDER_OFF" and
// the workshop's title styles) and the colour-text conversion.

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// Gives the widget the named look; the name stays readable as the widget's
// "skin" property.
void setSkin(QWidget *w, const QString &style);
QString skinOf(const QWidget *w);

// Converts a colour text: a colour identifier such as "clRed", or an integer
// in decimal or hexadecimal with a leading "$" whose low byte is red, next
// byte green and third byte blue. nullopt when the text names no colour.
std::optional<QColor> colorFromText(const QString &text);

// Fill of passive rows (red 176, green 183, blue 255).
inline QColor passiveRowColor() { return QColor(176, 183, 255); }
