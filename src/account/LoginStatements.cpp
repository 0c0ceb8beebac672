/*
 * Builds the SQL text and bound values for the sign-in and sign-out steps over AT_FIRMA,
 * AT_OPTIONS, AT_FIRMA_GIRIS and the announcement tables. Nothing here opens or executes a query,
 * so one shared query object can be reused step after step by its callers. The callers must read a
 * result before building the next statement on the same object.
 */
#include "account/LoginStatements.h"

#include "data/Query.h"

namespace LoginStatements {

void account(TUniQuery *q, const QString &mail, const QString &passwordDigest)
{
    // The three version subqueries each expect at most one AT_OPTIONS row with T_AKTIF = 1.
    // KUL_GIRISID is MAX+1: for example, a highest T_SIRA of 41 gives 42.
    q->Clear();
    // The first sign-in of an empty table gets record number 1.
    q->Add(QStringLiteral(R"(SELECT
F.T_FIRMAID,F.T_ADI,F.T_AKTIF,F.T_TEL,F.T_TELII,F.T_ADRES,F.T_MAIL,F.T_SIFRE,F.T_RENK_KULLANILSINMI
,F.T_RENK_ODEME,F.T_RENK_MUSTERIGETIRDI,F.T_BASLIK_TEMA,F.T_BASLIK_YASLA,F.T_UYARI_SURESI
,(SELECT NVL(MAX(FG.T_SIRA),0)+1 FROM AT_FIRMA_GIRIS FG) KUL_GIRISID
,(SELECT O.T_VERSIYON FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYON
,(SELECT O.T_VERSIYON_BOYUT FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYONBOYUT
,(SELECT O.T_VERSIYON_NOT FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYONNOT
,T_FIRMAADI
FROM AT_FIRMA F
WHERE F.T_MAIL = :MAIL
and F.T_SIFRE = :SIFRE)"));
    // The mail is compared exactly. The password column is compared with the hex digest, not with
    // the typed text.
    q->ParamByName(QStringLiteral("MAIL"), mail);
    q->ParamByName(QStringLiteral("SIFRE"), passwordDigest);
}

void schemaTables(TUniQuery *q)
{
    q->Clear();
    // Only two of the program's tables are checked, so SAY is 0, 1 or 2 for the connection's
    // current database.
    q->Add(QStringLiteral(R"(SELECT COUNT(*) SAY FROM information_schema.TABLES
WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME IN ('AT_FIRMA','AT_OPTIONS'))"));
}

void nextLoginRecordId(TUniQuery *q)
{
    q->Clear();
    // NVL turns the MAX of an empty table into 0, so the first record gets 1.
    q->Add(QStringLiteral("SELECT NVL(MAX(FG.T_SIRA),0)+1 KUL_GIRISID FROM AT_FIRMA_GIRIS FG"));
}

void loginRecord(TUniQuery *q, int sira, int firmaId, const QString &machineName,
                 const QString &machineIp, const QString &version)
{
    q->Clear();
    q->Add(QStringLiteral(R"(Insert into AT_FIRMA_GIRIS (T_SIRA,T_FIRMA_ID,T_MACHINE_NAME,T_MACHINE_IP,T_VERSIYON)
values(:SIRA,:FIRMAID,:MAKINEADI,:MAKINEIP,:VERSIYON ))"));
    q->ParamByName(QStringLiteral("SIRA"), sira);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MAKINEADI"), machineName);
    q->ParamByName(QStringLiteral("MAKINEIP"), machineIp);
    q->ParamByName(QStringLiteral("VERSIYON"), version);
}

void unreadAnnouncements(TUniQuery *q, int firmaId)
{
    q->Clear();
    // The innermost select marks each active announcement addressed to workshop 0 or to this one
    // as read (OKUDUMU = 1) when a row for this workshop exists. A missing validity date becomes
    // today, and dates are formatted as YYYY.MM.DD so that comparing the strings orders them as
    // dates. The outer filter keeps unread entries whose date is today or later. For example, one
    // with no date counts, and one dated yesterday does not.
    q->Add(QStringLiteral(R"(SELECT COUNT(*) SAY  FROM
(SELECT ZKV.*
,CASE WHEN ZKV.OKUDUMU = 0 AND DATE_FORMAT(CURDATE(),'%Y.%m.%d') <= BOSGECERLILIKTAR  THEN 1
WHEN ZKV.OKUDUMU = 1 THEN 1 ELSE 0 END DURUM
FROM (SELECT CASE WHEN U.T_DUYURU_ID IS NULL THEN 0 ELSE 1 END OKUDUMU,
D.T_DUYURU_ID,D.T_KONU,D.T_METIN,D.T_GECERLILIKTAR GECERLILIKTAR,
CASE WHEN D.T_GECERLILIKTAR IS NULL THEN DATE_FORMAT(CURDATE(),'%Y.%m.%d')
ELSE  DATE_FORMAT(D.T_GECERLILIKTAR,'%Y.%m.%d') END BOSGECERLILIKTAR
FROM AT_DUYURU D
LEFT JOIN AT_DUYURU_FIRMA U ON U.T_DUYURU_ID = D.T_DUYURU_ID AND U.T_FIRMAID = :FIRMAID
WHERE D.T_AKTIF = 1
AND (D.T_FIRMAID = 0 or D.T_FIRMAID = :FIRMAID)) ZKV ) ZKVSON
WHERE ZKVSON.DURUM = 1
AND ZKVSON.OKUDUMU = 0)"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void signOut(TUniQuery *q, int girisId, int firmaId, bool blocked)
{
    q->Clear();
    // The end time is stored as text in the form date, space, CURTIME(). The optional error
    // assignment is added before the WHERE part, so it stays in the SET list.
    q->Add(QStringLiteral("update AT_FIRMA_GIRIS set T_CIKIS = (SELECT CONCAT( DATE_FORMAT(CURDATE(),'%Y.%m.%d') ,' ',CURTIME()) )"));
    if (blocked)
        q->Add(QStringLiteral(", t_HATA = 1"));
    q->Add(QStringLiteral(R"(where T_SIRA = :GIRISID
and  T_FIRMA_ID = :FIRMAID)"));
    q->ParamByName(QStringLiteral("GIRISID"), girisId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

} // namespace LoginStatements
