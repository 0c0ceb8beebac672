#include "ui/Look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace Look {

bool installTranslations(QCoreApplication *app, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_tr"), dir)) {
        delete translator;
        std::fprintf(stderr, "zerkon: %s not found, standard dialogs and menus stay in English\n",
                     qPrintable(QDir(dir).filePath(QStringLiteral("qtbase_tr.qm"))));
        return false;
    }
    app->installTranslator(translator);
    return true;
}

bool registerTahoma(const QString &folder)
{
    const QString tahoma = QStringLiteral("Tahoma");
    if (QFontDatabase::hasFamily(tahoma))
        return true;
    const QString dir = folder.isEmpty() ? QStringLiteral("/usr/share/wine/fonts") : folder;
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    return QFontDatabase::hasFamily(tahoma);
}

} // namespace Look
