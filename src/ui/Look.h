#pragma once
// The program's look and language, set up once at start by the application
// object (the program's and the tests' alike): Qt's own Turkish texts for the
// standard dialogs and menus, and the Tahoma face the screens are laid out
// for.

#include <QByteArray>
#include <QString>

class QCoreApplication;

namespace Look {

// Loads Qt's Turkish translations (qtbase_tr.qm from the folder Qt reports)
// whatever the machine's language is. When the file is missing, Qt's
// English texts stay and one line on standard error says so. Returns whether
// the translations were installed. `folder` replaces Qt's folder (tests).
bool installTranslations(QCoreApplication *app, const QString &folder = QString());

// Registers Tahoma from the metric-compatible files of Debian's fonts-wine
// package with the application's font database when the system has no
// Tahoma. Without the files nothing happens and the system's fallback face
// is used. Returns whether a face named Tahoma is available afterwards.
// `folder` replaces the package's fonts folder (tests).
bool registerTahoma(const QString &folder = QString());

// The Tahoma files as the screens are laid out for them: both mends below.
QByteArray mendTahoma(const QByteArray &font);

// Those files ask for their typographic line metrics (ascent 1566 of 2048),
// which leave the accents of capitals (Ö, Ü, İ) above the line, where a
// label of one line's height cuts them off. Windows lays the face out with
// its ascent and descent for display (2049 and 423), which hold every
// accent; the returned font asks for those. Unchanged when it asks already.
QByteArray useWindowsLineMetrics(const QByteArray &font);

// The bold file of that package has the bold face's widths but regular
// strokes, so bold text came out as spaced-out regular text. Returns the
// font marked as a medium weight, not bold: asked for bold, Qt then picks it
// (the nearest weight) and draws its strokes emboldened, on the bold widths.
QByteArray strokesToEmbolden(const QByteArray &font);

// The capital dotted I (U+0130) of those files is a bare stem, narrower
// than the capital I, whose hinting loses the dot on screen: "İşlem" reads
// "I şlem". Returns the font with that glyph redrawn as a composite of the
// font's own capital I and its dot accent, centred, at the old dot's height.
// Bytes that are no TrueType font with those three glyphs, or whose dotted I
// is a composite already, come back unchanged.
QByteArray mendDottedCapitalI(const QByteArray &font);

} // namespace Look
