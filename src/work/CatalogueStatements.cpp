/*
 * Builds the SQL for the operations catalogue table AT_KART. Each function clears the query it is
 * given, adds the statement text and binds every named parameter. T_AKTIF holds the status: Aktif
 * writes 1, Pasif writes 0 and deletion writes 2. T_SIKKULLANILAN holds the favourite flag.
 * catalogueNextId supplies the number that catalogueInsert writes, and a zero count from
 * catalogueUsage is what allows catalogueDelete.
 */
#include "work/CatalogueStatements.h"

#include "data/Query.h"

void catalogueList(TUniQuery *q, int firmaId)
{
    q->Clear();
    // The CASE in GARANTIDURUMU has no ELSE, so when T_GARANTI is not 1 it yields NULL and the
    // nested CONCATs return NULL. With T_GARANTI 1, duration 6 and unit name N, the column reads
    // "Garantili ( 6 N )". A unit code with no AT_GENELKOD row leaves T_KODADI NULL, so the column
    // is NULL too.
    q->Add(QStringLiteral(R"(SELECT K.T_FIRMAID
,T_KARTID
,T_KARTADI
,T_KARTACIKLAMA
,T_TUTAR FIYAT
,T_GARANTI
, CONCAT(CONCAT(CONCAT(CONCAT( CASE WHEN T_GARANTI = 1 THEN 'Garantili ( ' end ,K.T_GARANTISURE),' '),A.T_KODADI),' )') GARANTIDURUMU
,T_GARANTISURE
,T_GARANTISURETUR
,A.T_KODADI
,T_SIKKULLANILAN,K.T_AKTIF
, CASE WHEN T_SIKKULLANILAN  = 1 THEN '*' END SKDURUM
FROM AT_KART K
LEFT JOIN AT_GENELKOD A ON A.T_EKRAN = 'GARANTISURETUR' AND A.T_KOD = K.T_GARANTISURETUR
WHERE K.T_FIRMAID = :FIRMAID
ORDER BY K.T_SIKKULLANILAN DESC,K.T_KARTADI ASC)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void catalogueNextId(TUniQuery *q, int firmaId)
{
    q->Clear();
    // MAX runs over all of the workshop's rows, deleted ones included. For example, ids 1, 2 and 5
    // give 6. With no rows, MAX is NULL, NULL+1 is NULL, and NVL turns that into 1.
    q->Add(QStringLiteral(R"(SELECT NVL((MAX(KK.T_KARTID)+1),1) SIRA
FROM AT_KART KK
WHERE KK.T_FIRMAID = :FIRMAID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void catalogueInsert(TUniQuery *q, int firmaId, int kartId, const QString &kartAdi,
                     const QString &aciklama, const QString &tutar, int garanti,
                     int garantiSure, int garantiSureTur)
{
    q->Clear();
    q->Add(QStringLiteral(R"(Insert into AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR )
values(:FIRMAID,:KARTID,:KARTADI,:ACIKLAMA,:TUTAR,:GARANTI,:GARANTISURE,:GARANTISURETUR))"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("KARTID"), kartId);
    q->ParamByName(QStringLiteral("KARTADI"), kartAdi);
    q->ParamByName(QStringLiteral("ACIKLAMA"), aciklama);
    q->ParamByName(QStringLiteral("TUTAR"), tutar);
    q->ParamByName(QStringLiteral("GARANTI"), garanti);
    q->ParamByName(QStringLiteral("GARANTISURE"), garantiSure);
    q->ParamByName(QStringLiteral("GARANTISURETUR"), garantiSureTur);
}

void catalogueUpdate(TUniQuery *q, int firmaId, const QVariant &kartId, const QString &tutar,
                     const QString &aciklama, int garanti, int garantiSure, int garantiSureTur)
{
    q->Clear();
    q->Add(QStringLiteral(R"(update AT_KART set T_TUTAR = :TUTAR
, T_KARTACIKLAMA = :ACIKLAMA
, T_GARANTI = :GARANTI
, T_GARANTISURE = :GARANTISURE
, T_GARANTISURETUR = :GARANTISURETUR
where T_FIRMAID = :FIRMAID
and T_KARTID = :KARTID)"));
    q->ParamByName(QStringLiteral("TUTAR"), tutar);
    q->ParamByName(QStringLiteral("ACIKLAMA"), aciklama);
    q->ParamByName(QStringLiteral("GARANTI"), garanti);
    q->ParamByName(QStringLiteral("GARANTISURE"), garantiSure);
    q->ParamByName(QStringLiteral("GARANTISURETUR"), garantiSureTur);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("KARTID"), kartId);
}

void catalogueMark(TUniQuery *q, int firmaId, const QVariant &kartId, CatalogueMark mark)
{
    q->Clear();
    // Each mark picks one SET clause, and the shared WHERE below limits it to the one entry. Aktif
    // writes T_AKTIF 1 whatever the entry's status was, so it also applies to an entry at status
    // 2.
    switch (mark) {
    case CatalogueMark::Aktif:
        q->Add(QStringLiteral("update AT_KART set T_AKTIF = 1"));
        break;
    case CatalogueMark::Pasif:
        q->Add(QStringLiteral("update AT_KART set T_AKTIF = 0"));
        break;
    case CatalogueMark::SikKullan:
        q->Add(QStringLiteral("update AT_KART set T_SIKKULLANILAN = 1"));
        break;
    case CatalogueMark::SikKullanma:
        q->Add(QStringLiteral("update AT_KART set T_SIKKULLANILAN = 0"));
        break;
    }
    q->Add(QStringLiteral(R"(where T_FIRMAID = :FIRMAID
and T_KARTID = :KARTID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("KARTID"), kartId);
}

void catalogueUsage(TUniQuery *q, int firmaId, const QVariant &kartId)
{
    q->Clear();
    // Leads with the workshop so the count runs on the (workshop, entry,
    // status) index and never sees another workshop's lines.
    q->Add(QStringLiteral(R"(SELECT COUNT(P.T_ISLEMID) SAY
FROM AT_MUSTERI_ARAC_BAKIM_P P
WHERE P.T_FIRMAID = :FIRMAID
AND P.T_ISLEMID = :KARTID
AND T_AKTIF = 1)"));
    // KARTID is compared with the lines' T_ISLEMID, which the lines statements join to T_KARTID.
    // Lines at T_AKTIF 0 are not counted, so an entry used only on deleted lines can be deleted.
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("KARTID"), kartId);
}

void catalogueDelete(TUniQuery *q, int firmaId, const QVariant &kartId)
{
    q->Clear();
    // The row stays with status 2, so lines that refer to it keep their join and catalogueNextId
    // still counts its number. operationsCatalogue only offers status 1 entries.
    q->Add(QStringLiteral(R"(update AT_KART set T_AKTIF = 2
where T_FIRMAID = :FIRMAID
and T_KARTID = :KARTID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("KARTID"), kartId);
}
