/*
 * Maps look names to style sheets and colour texts to colours. setSkin records the name in the
 * widget's "skin" property, which skinOf reads back, and gives the widget the sheet that
 * styleSheetFor picks for that name. colorFromText takes a colour identifier in any letter case,
 * or a number, and splits its bytes into red, green and blue.
 */
#include "ui/Skin.h"

#include <QHash>
#include <QWidget>

namespace {

QString styleSheetFor(const QString &style)
{
    // Confirmation and refusal looks of the warning line; everything else is
    // a title style of the screens' title panels.
    if (style == QLatin1String("TRANSPARENT"))
        return QStringLiteral("background: transparent; color: black;");
    if (style == QLatin1String("SLIDER_ON"))
        return QStringLiteral("background-color: #2e8b57; color: white;");
    if (style == QLatin1String("SLIDER_OFF"))
        return QStringLiteral("background-color: #c0392b; color: white;");
    // Title names match in any case because of the toUpper below, while the three warning-line
    // names above must match exactly; an unknown or empty name gets the default light fill.
    static const QHash<QString, QString> titles = {
        {QStringLiteral("DRAGBAR"), QStringLiteral("background-color: #34495e; color: white;")},
        {QStringLiteral("SELECTION"), QStringLiteral("background-color: #3d7ebf; color: white;")},
        {QStringLiteral("BAR"), QStringLiteral("background-color: #5d6d7e; color: white;")},
        {QStringLiteral("PANEL"), QStringLiteral("background-color: #e5e8e8; color: black;")},
    };
    return titles.value(style.toUpper(), QStringLiteral("background-color: #dfe6ee; color: black;"));
}

} // namespace

void setSkin(QWidget *w, const QString &style)
{
    if (!w)
        return;
    w->setProperty("skin", style);
    // setStyleSheet replaces whatever sheet the widget had, so only the last look given stays.
    w->setStyleSheet(styleSheetFor(style));
}

QString skinOf(const QWidget *w)
{
    return w ? w->property("skin").toString() : QString();
}

std::optional<QColor> colorFromText(const QString &input)
{
    // Surrounding spaces are ignored, so an all-space text names no colour, just as an empty one
    // does.
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Colour identifiers and their values (blue-green-red order as numbers).
    static const QHash<QString, quint32> names = {
        {"clblack", 0x000000},   {"clmaroon", 0x000080}, {"clgreen", 0x008000},
        {"clolive", 0x008080},   {"clnavy", 0x800000},   {"clpurple", 0x800080},
        {"clteal", 0x808000},    {"clgray", 0x808080},   {"clgrey", 0x808080},
        {"clsilver", 0xC0C0C0},  {"clred", 0x0000FF},    {"cllime", 0x00FF00},
        {"clyellow", 0x00FFFF},  {"clblue", 0xFF0000},   {"clfuchsia", 0xFF00FF},
        {"claqua", 0xFFFF00},    {"clltgray", 0xC0C0C0}, {"cldkgray", 0x808080},
        {"clwhite", 0xFFFFFF},   {"clmoneygreen", 0xC0DCC0}, {"clskyblue", 0xF0CAA6},
        {"clcream", 0xF0FBFF},   {"clmedgray", 0xA4A0A0},
        // System colours, as they look on a standard desktop.
        {"clbtnface", 0xF0F0F0}, {"clwindow", 0xFFFFFF}, {"clmenubar", 0xF0F0F0},
        {"clmenu", 0xF0F0F0},    {"clinfobk", 0xE1FFFF}, {"clhighlight", 0xD77800},
        {"clwindowtext", 0x000000}, {"clbtnshadow", 0xA0A0A0}, {"clgradientactivecaption", 0xEAD1B9},
    };
    quint32 bgr = 0;
    const QString lower = text.toLower();
    if (names.contains(lower)) {
        bgr = names.value(lower);
    } else {
        bool ok = false;
        qlonglong v = 0;
        // A leading "$" or "0x" (in any case) reads the rest as hexadecimal; anything else is read
        // as decimal.
        if (text.startsWith('$'))
            v = text.mid(1).toLongLong(&ok, 16);
        else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            v = text.mid(2).toLongLong(&ok, 16);
        else
            v = text.toLongLong(&ok, 10);
        // Negative values and values wider than three bytes are no colour: "16777216" or
        // "$1000000" give nullopt.
        if (!ok || v < 0 || v > 0xFFFFFF)
            return std::nullopt;
        bgr = quint32(v);
    }
    // The low byte is red, so 0x0000FF gives red 255 and 0xFF0000 gives blue 255; "clBlue"
    // therefore becomes QColor(0, 0, 255).
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
