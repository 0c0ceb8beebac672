#include "search/SearchStatements.h"

#include "data/Query.h"

namespace SearchStatements {

void quickSearch(TUniQuery *q, int firmaId, const QString &text)
{
    q->Clear();
    // The typed text matches literally: "%", "_" and "\" are escaped and the
    // text is bound, never spliced.
    q->Add(QStringLiteral(R"(SELECT
M.T_MUSTERIID,
M.T_ADI,
M.T_TEL,
M.T_TELII,
M.T_ADRES,
M.T_NOT,
MA.T_PLAKA,
MA.T_ARACNOT,MA.T_AKTIF
FROM AT_MUSTERI M
LEFT JOIN AT_MUSTERI_ARAC MA ON MA.T_FIRMAID = M.T_FIRMAID
AND MA.T_MUSTERIID = M.T_MUSTERIID and MA.T_AKTIF IN (0,1)
WHERE M.T_FIRMAID = :FIRMAID
AND (
M.T_ADI LIKE CONCAT('%', :ARA, '%')
OR M.T_ADRES LIKE CONCAT('%', :ARA, '%')
OR M.T_NOT LIKE CONCAT('%', :ARA, '%')
OR MA.T_PLAKA LIKE CONCAT('%', :ARA, '%')
OR MA.T_SASENO LIKE CONCAT('%', :ARA, '%')
OR REPLACE(MA.T_PLAKA,' ','') LIKE CONCAT('%', :ARA, '%')
OR MA.T_ARACNOT LIKE CONCAT('%', :ARA, '%')
OR REPLACE(REPLACE(REPLACE(M.T_TEL,'(',''),')',''),'-','') LIKE CONCAT('%', :ARA, '%')
)
AND M.T_AKTIF IN (0,1)
order by M.T_ADI,MA.T_PLAKA)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("ARA"), likeEscape(text));
}

void recentList(TUniQuery *q, int firmaId)
{
    q->Clear();
    // Each distinct (customer, vehicle, visit) entry at its latest opening.
    // Grouping the workshop's history first lets the server pick the nine
    // before joining, instead of joining and de-duplicating the whole,
    // ever-growing history on every click.
    q->Add(QStringLiteral(R"(SELECT BAK.T_MUSTERIID,BAK.T_ARACID,BAK.T_BAKIMID ,MUS.T_ADI,MAR.T_PLAKA,MBAK.T_TARIH BAKIM_TAR,MAR.T_AKTIF
FROM (SELECT S.T_FIRMAID,S.T_MUSTERIID,S.T_ARACID,S.T_BAKIMID,MAX(S.T_CREATETAR) T_CREATETAR
FROM AT_SON_BAKILAN S
WHERE S.T_FIRMAID = :FIRMAID
GROUP BY S.T_FIRMAID,S.T_MUSTERIID,S.T_ARACID,S.T_BAKIMID
ORDER BY T_CREATETAR DESC LIMIT 9) BAK
LEFT JOIN AT_MUSTERI MUS ON MUS.T_FIRMAID = BAK.T_FIRMAID
AND MUS.T_MUSTERIID = BAK.T_MUSTERIID
LEFT JOIN AT_MUSTERI_ARAC MAR ON MUS.T_FIRMAID = MAR.T_FIRMAID
AND MUS.T_MUSTERIID = MAR.T_MUSTERIID
AND MAR.T_ARACID = BAK.T_ARACID
LEFT JOIN AT_MUSTERI_ARAC_BAKIM MBAK ON MBAK.T_FIRMAID = MAR.T_FIRMAID
AND MAR.T_MUSTERIID = MBAK.T_MUSTERIID
AND MAR.T_ARACID = MBAK.T_ARACID
AND MBAK.T_BAKIMID = BAK.T_BAKIMID
ORDER BY BAK.T_CREATETAR DESC)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void recordOpening(TUniQuery *q, int firmaId, int musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"(Insert into AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID)
values(:FIRMAID,:MUSTERIID))"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

} // namespace SearchStatements
