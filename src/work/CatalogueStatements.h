#pragma once
// Statements of the operations catalogue (AT_KART), in one place. Each
// function fills the given query object (statement and bound values); the
// caller opens or executes it. Every statement is limited to the workshop.

#include <QString>
#include <QVariant>

class TUniQuery;

// The workshop's whole catalogue, every status, favourites first then by
// name. Columns by position: 0 T_FIRMAID, 1 T_KARTID, 2 T_KARTADI,
// 3 T_KARTACIKLAMA, 4 FIYAT, 5 T_GARANTI, 6 GARANTIDURUMU, 7 T_GARANTISURE,
// 8 T_GARANTISURETUR, 9 T_KODADI, 10 T_SIKKULLANILAN, 11 T_AKTIF, 12 SKDURUM.
void catalogueList(TUniQuery *q, int firmaId);

// Next entry number of the workshop (column SIRA; 1 for the first entry).
void catalogueNextId(TUniQuery *q, int firmaId);

// A new entry; status and favourite mark come from the table's defaults.
// `tutar` is the exact decimal text of the price ("1250.00").
void catalogueInsert(TUniQuery *q, int firmaId, int kartId, const QString &kartAdi,
                     const QString &aciklama, const QString &tutar, int garanti,
                     int garantiSure, int garantiSureTur);

// Changes an entry's price, description and warranty (never its name).
void catalogueUpdate(TUniQuery *q, int firmaId, const QVariant &kartId, const QString &tutar,
                     const QString &aciklama, int garanti, int garantiSure, int garantiSureTur);

// The popup's status and favourite commands.
enum class CatalogueMark { Aktif, Pasif, SikKullan, SikKullanma };
void catalogueMark(TUniQuery *q, int firmaId, const QVariant &kartId, CatalogueMark mark);

// Valid performed operations of the workshop that use the entry (column SAY).
void catalogueUsage(TUniQuery *q, int firmaId, const QVariant &kartId);

// Marks the entry deleted (status 2); it stays listed.
void catalogueDelete(TUniQuery *q, int firmaId, const QVariant &kartId);
