/*
 * Reads and rewrites INI files by loading every line into a list: iniRead returns the first
 * matching key's value, and iniWrite edits the list in place and writes all of it back. Section
 * and key names match regardless of case.
 */
#include "data/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

// A missing or unreadable file gives no lines, so iniRead finds nothing and iniWrite starts a new
// file.
static QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte-order mark is dropped so it does not join the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

static bool isSection(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    if (t.startsWith('[') && t.endsWith(']')) {
        *name = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    return false;
}

QString iniRead(const QString &path, const QString &section, const QString &key)
{
    QString current;
    bool inSection = false;
    for (const QString &line : readLines(path)) {
        QString name;
        if (isSection(line, &name)) {
            // A later header with the same name turns matching on again.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QStringList lines = readLines(path);
    // insertAt is -1 while the section is still open, the next header's index once it ends, and -2
    // once the key was replaced.
    int sectionAt = -1, insertAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSection(lines.at(i), &name)) {
            if (sectionAt >= 0 && insertAt < 0)
                insertAt = i;
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                sectionAt = i;
            continue;
        }
        if (sectionAt >= 0 && insertAt < 0) {
            const int eq = lines.at(i).indexOf('=');
            if (eq >= 0 && lines.at(i).left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                // The line is rebuilt with the key as passed, losing its former spacing and
                // spelling.
                lines[i] = key + '=' + value;
                insertAt = -2;
                break;
            }
        }
    }
    if (insertAt != -2) {
        if (sectionAt < 0) {
            lines << QStringLiteral("[%1]").arg(section) << key + '=' + value;
        } else {
            if (insertAt < 0)
                insertAt = lines.size();
            // Keep the new key before the blank lines that end the section.
            while (insertAt > sectionAt + 1 && lines.at(insertAt - 1).trimmed().isEmpty())
                --insertAt;
            lines.insert(insertAt, key + '=' + value);
        }
    }
    // QSaveFile replaces the old file only on commit, so a failed write leaves it as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Every line ends with CRLF, the last included; no byte-order mark is written.
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return f.commit();
}
