#pragma once
// Plain UTF-8 INI files with section and key names written as they are
// (non-ASCII names such as "KullanıcıKodu" stay readable).

#include <QString>

// Value of [section] key, or an empty text when the file, section or key is missing.
QString iniRead(const QString &path, const QString &section, const QString &key);
// Sets [section] key = value, keeping every other line of the file. Returns
// false when the file cannot be written.
bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value);
