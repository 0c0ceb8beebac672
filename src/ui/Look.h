#pragma once
// The program's look and language, set up once at start by the application
// object (the program's and the tests' alike): Qt's own Turkish texts for the
// standard dialogs and menus, and the Tahoma face the screens are laid out
// for.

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

} // namespace Look
