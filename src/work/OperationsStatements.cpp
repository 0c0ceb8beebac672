/*
 * Builds the SQL for the performed-operations window: the catalogue to pick from, the visit's
 * lines, the next line number, the running-warranty lookup, and the insert, update and soft delete
 * of a line. A line is keyed by workshop, customer, vehicle, visit, its number T_SIRAID and its
 * catalogue entry T_ISLEMID, which joins to AT_KART.T_KARTID. Lines count only while T_AKTIF is 1,
 * but line numbers are taken over all of them. bindLine gives the insert and the update the same
 * line values.
 */
#include "work/OperationsStatements.h"

#include "data/Query.h"

void operationsCatalogue(TUniQuery *q, int firmaId)
{
    q->Clear();
    // Only status 1 entries are returned, so passive (0) and deleted (2) entries cannot be picked.
    // A missing price comes back as 0.
    q->Add(QStringLiteral(R"(SELECT
K.T_KARTID
,K.T_KARTADI
,nvl((K.T_TUTAR),0) T_TUTAR
,K.T_GARANTI
,K.T_GARANTISURE
,K.T_GARANTISURETUR,K.T_KARTACIKLAMA
FROM AT_KART K
WHERE K.T_FIRMAID = :FIRMAID
AND K.T_AKTIF = 1
ORDER BY K.T_SIKKULLANILAN DESC,K.T_KARTADI ASC)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void operationsLines(TUniQuery *q, int firmaId, const VisitKey &v)
{
    // operationsLinesOf starts with Clear and puts the two placeholder texts into the SQL, so
    // ARACID and BAKIMID can only be bound after it returns.
    operationsLinesOf(q, firmaId, v.musteri, QStringLiteral(":ARACID"), QStringLiteral(":BAKIMID"));
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
}

// Both joins are LEFT JOINs, so a line stays listed even when its catalogue entry or visit row is
// missing. In that case T_KARTADI is NULL and KARTTUTAR is 0.
void operationsLinesOf(TUniQuery *q, int firmaId, const QVariant &musteri, const QString &arac, const QString &bakim)
{
    // A line without a warranty end date keeps its own description (ELSE ''):
    // otherwise CONCAT with the missing date would blank it, and the card
    // shows such a line with its description too.
    q->Clear();
    // The end date adds T_GARANTISURE to the visit day: in days for code 3, months for 2 and years
    // for 1. For example, code 2 with duration 6 gives the date six months after the visit. Any
    // other code, or a missing visit, leaves it NULL. TOPLAMTUTAR sums only valid T_TUR 1 lines.
    // ORDER BY TUR DESC lists those lines before the T_TUR 0 lines labelled by TURADI.
    q->Add(QStringLiteral(R"(SELECT ZKV.*,
CONCAT(ZKV.T_ACIKLAMA, CASE WHEN ZKV.ACIKLAMA_GARANTI <> '' THEN CONCAT(' - Garanti Bitiş : ',ZKV.ACIKLAMA_GARANTI) ELSE '' END) ASD
FROM ( SELECT
B.T_ISLEMID
,K.T_KARTADI
,B.T_ADET
,B.T_BIRIMFIYAT
,nvl(B.T_TUTAR,0)T_TUTAR
,T_ACIKLAMA,CASE WHEN B.T_GARANTISURETUR = 3 THEN
DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), B.T_GARANTISURE ),'%d.%m.%Y')
WHEN B.T_GARANTISURETUR = 2 THEN
DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), INTERVAL B.T_GARANTISURE MONTH ),'%d.%m.%Y')
WHEN B.T_GARANTISURETUR = 1 THEN
DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), INTERVAL B.T_GARANTISURE YEAR ),'%d.%m.%Y')
END ACIKLAMA_GARANTI
,CASE WHEN B.T_TUR = 0 THEN 'Kendisi Getirdi' end TURADI
,B.T_TUR TUR
,nvl((SELECT SUM(BB.T_TUTAR) FROM AT_MUSTERI_ARAC_BAKIM_P BB WHERE BB.T_FIRMAID = B.T_FIRMAID AND BB.T_MUSTERIID = B.T_MUSTERIID
AND BB.T_ARACID = B.T_ARACID AND BB.T_BAKIMID = B.T_BAKIMID AND BB.T_TUR = 1 AND BB.T_AKTIF = 1),0) TOPLAMTUTAR
,nvl(K.T_TUTAR,0) KARTTUTAR,B.T_SIRAID
,K.T_GARANTI KGARANTI,K.T_GARANTISURE KGARANTISURE,K.T_GARANTISURETUR KGARANTISURETUR
FROM AT_MUSTERI_ARAC_BAKIM_P B
LEFT JOIN AT_KART K ON K.T_FIRMAID = B.T_FIRMAID AND K.T_KARTID = B.T_ISLEMID
LEFT JOIN AT_MUSTERI_ARAC_BAKIM AB ON AB.T_FIRMAID = B.T_FIRMAID
AND AB.T_MUSTERIID = B.T_MUSTERIID
AND AB.T_ARACID = B.T_ARACID
AND AB.T_BAKIMID = B.T_BAKIMID
WHERE B.T_FIRMAID = :FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_ARACID = )") + arac + QStringLiteral(R"(
AND B.T_BAKIMID = )") + bakim + QStringLiteral(R"(
AND B.T_AKTIF = 1 )ZKV
ORDER BY TUR DESC, T_KARTADI ASC)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteri);
}

void operationsLineNumber(TUniQuery *q, int firmaId, const VisitKey &v, int islemId)
{
    q->Clear();
    q->Add(QStringLiteral(R"(SELECT
(SELECT NVL((MAX(B.T_SIRAID)+1),1)
FROM AT_MUSTERI_ARAC_BAKIM_P B
WHERE B.T_FIRMAID = F.T_FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_ARACID = :ARACID
AND B.T_BAKIMID = :BAKIMID
) SIRAID
,(SELECT COUNT(DISTINCT P.T_ISLEMID)
FROM AT_MUSTERI_ARAC_BAKIM_P P
WHERE P.T_FIRMAID = F.T_FIRMAID
AND P.T_AKTIF = 1
AND P.T_MUSTERIID = :MUSTERIID
AND P.T_ARACID = :ARACID
AND P.T_BAKIMID = :BAKIMID
AND P.T_ISLEMID = :ISLEMID
) ISLEM_SAY
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID)"));
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteri);
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
    q->ParamByName(QStringLiteral("ISLEMID"), islemId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void operationsWarranty(TUniQuery *q, int firmaId, const VisitKey &v, int islemId)
{
    // An empty or missing chassis number links nothing: then only the
    // vehicle's own record counts.
    q->Clear();
    // A unit code outside 1 to 3 gives a NULL end date, which fails BITIS >= CURDATE, so such
    // lines never count. The NOT clause drops only the given visit, so the vehicle's other visits
    // still count. The latest end date wins, and ties go to the later fitting date.
    q->Add(QStringLiteral(R"(SELECT DATE_FORMAT(Z.T_TARIH,'%d.%m.%Y') TAKILDI
,DATE_FORMAT(Z.BITIS,'%d.%m.%Y') BITIS
FROM ( SELECT AB.T_TARIH
,CASE WHEN P.T_GARANTISURETUR = 3 THEN ADDDATE(AB.T_TARIH, P.T_GARANTISURE)
WHEN P.T_GARANTISURETUR = 2 THEN ADDDATE(AB.T_TARIH, INTERVAL P.T_GARANTISURE MONTH)
WHEN P.T_GARANTISURETUR = 1 THEN ADDDATE(AB.T_TARIH, INTERVAL P.T_GARANTISURE YEAR)
END BITIS
FROM AT_MUSTERI_ARAC A
JOIN AT_MUSTERI_ARAC_BAKIM AB ON AB.T_FIRMAID = A.T_FIRMAID
AND AB.T_MUSTERIID = A.T_MUSTERIID
AND AB.T_ARACID = A.T_ARACID
AND AB.T_AKTIF = 1
JOIN AT_MUSTERI_ARAC_BAKIM_P P ON P.T_FIRMAID = AB.T_FIRMAID
AND P.T_MUSTERIID = AB.T_MUSTERIID
AND P.T_ARACID = AB.T_ARACID
AND P.T_BAKIMID = AB.T_BAKIMID
AND P.T_AKTIF = 1
AND P.T_TUR = 1
AND P.T_ISLEMID = :ISLEMID
WHERE A.T_FIRMAID = :FIRMAID
AND A.T_AKTIF IN (0,1)
AND (A.T_ARACID = :ARACID
OR A.T_SASENO = (SELECT C.T_SASENO FROM AT_MUSTERI_ARAC C
WHERE C.T_FIRMAID = :FIRMAID AND C.T_ARACID = :ARACID AND C.T_SASENO <> ''))
AND NOT (AB.T_MUSTERIID = :MUSTERIID AND AB.T_ARACID = :ARACID AND AB.T_BAKIMID = :BAKIMID)
) Z
WHERE Z.BITIS >= CURDATE()
ORDER BY Z.BITIS DESC, Z.T_TARIH DESC
LIMIT 1)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteri);
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
    q->ParamByName(QStringLiteral("ISLEMID"), islemId);
}

// The values of a line as the insert and the update bind them (parameter
// names as in both statements).
static void bindLine(TUniQuery *q, const VisitLine &line)
{
    // ISLEMID is bound here, so the T_ISLEMID condition in operationsUpdate's WHERE compares
    // against line.islemId.
    q->ParamByName(QStringLiteral("ISLEMID"), line.islemId);
    q->ParamByName(QStringLiteral("ADET"), line.adet);
    q->ParamByName(QStringLiteral("TUR"), line.tur);
    q->ParamByName(QStringLiteral("BFIYAT"), line.birimFiyat);
    q->ParamByName(QStringLiteral("TUTAR"), line.tutar);
    q->ParamByName(QStringLiteral("ACIKLAMA"), line.aciklama);
    q->ParamByName(QStringLiteral("GARANTI"), line.garanti);
    q->ParamByName(QStringLiteral("GARANTISURE"), line.garantiSure);
    q->ParamByName(QStringLiteral("GARANTISURETUR"), line.garantiSureTur);
}

void operationsInsertNumbered(TUniQuery *q, int firmaId, const VisitKey &v, const VisitLine &line)
{
    q->Clear();
    q->Add(QStringLiteral(R"(Insert into AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIRAID)
SELECT F.T_FIRMAID,:MUSTERIID,:ARACID,:BAKIMID,:ISLEMID,:ADET,:TUR,:BFIYAT,:TUTAR,:ACIKLAMA,:GARANTI,:GARANTISURE,:GARANTISURETUR
,(SELECT NVL((MAX(B.T_SIRAID)+1),1)
FROM AT_MUSTERI_ARAC_BAKIM_P B
WHERE B.T_FIRMAID = F.T_FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_ARACID = :ARACID
AND B.T_BAKIMID = :BAKIMID)
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteri);
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
    bindLine(q, line);
}

void operationsUpdate(TUniQuery *q, int firmaId, const VisitKey &v, const VisitLine &line, int siraId)
{
    q->Clear();
    // Both the number and the entry must match. If the line at siraId now holds another entry,
    // zero rows change and no error arises. T_ISLEMID itself is never rewritten.
    q->Add(QStringLiteral(R"(update AT_MUSTERI_ARAC_BAKIM_P set T_ADET = :ADET
, T_TUR = :TUR
, T_BIRIMFIYAT = :BFIYAT
, T_TUTAR = :TUTAR
, T_ACIKLAMA = :ACIKLAMA
, T_GARANTI  = :GARANTI
, T_GARANTISURE = :GARANTISURE
, T_GARANTISURETUR = :GARANTISURETUR
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and T_ARACID = :ARACID
and T_BAKIMID = :BAKIMID
and T_SIRAID = :SIRAID
and T_ISLEMID = :ISLEMID)"));
    bindLine(q, line);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteri);
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
    q->ParamByName(QStringLiteral("SIRAID"), siraId);
}

void operationsDelete(TUniQuery *q, int firmaId, const VisitKey &v, int siraId, int islemId)
{
    q->Clear();
    // T_AKTIF 0 hides the line from the lines list, ISLEM_SAY, the visit total, the warranty
    // lookup and the catalogue usage count. The row stays, so the MAX-based numbering still counts
    // its T_SIRAID.
    q->Add(QStringLiteral(R"(update AT_MUSTERI_ARAC_BAKIM_P set T_AKTIF = 0
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and T_ARACID = :ARACID
and T_BAKIMID = :BAKIMID
and T_SIRAID = :SIRAID
and T_ISLEMID = :ISLEMID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteri);
    q->ParamByName(QStringLiteral("ARACID"), v.arac);
    q->ParamByName(QStringLiteral("BAKIMID"), v.bakim);
    q->ParamByName(QStringLiteral("SIRAID"), siraId);
    q->ParamByName(QStringLiteral("ISLEMID"), islemId);
}
