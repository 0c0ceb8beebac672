// The statements of the customer screen and the transfer window, each
// filling the query object it is given; every value is a bound parameter.

#include "records/RecordsStatements.h"

#include "data/Transaction.h"
#include "data/Query.h"

namespace RecordsStatements {

namespace {

// The one :ARA value is tested three times: against the name, the note, and the main phone with
// "(", ")" and "-" removed. A stored phone "(555) 123-45" is compared as "555 12345".
const QString kSearch = QStringLiteral(R"SQL(and (
M.T_ADI LIKE CONCAT('%', :ARA, '%')
OR REPLACE(REPLACE(REPLACE(M.T_TEL,'(',''),')',''),'-','') LIKE CONCAT('%', :ARA, '%')
OR M.T_NOT LIKE CONCAT('%', :ARA, '%')
))SQL");

} // namespace

// Only the make names are read. vehicleCheck later looks the code up again by name through
// MAX(G.T_KOD), so two makes with one name would share the larger code there.
void makes(TUniQuery *q)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT A.T_KODADI MARKA  FROM AT_GENELKOD A
WHERE A.T_FIRMAID = -7
AND A.T_EKRAN = 'ARACMARKA'
ORDER BY A.T_KODADI ASC)SQL"));
}

// The text is built in three pieces whose order matters: the base select ending in the workshop
// filter, the optional search clause, then the status filter with ORDER BY, which has to come
// last.
void customers(TUniQuery *q, int firmaId, const QString &search)
{
    // Worked Borc: two active visits whose type-1 lines sum to 300 and 200, with payments of 150,
    // give 350.00. A visit with no such lines still puts the customer in V, so the customer shows
    // 0.00 rather than empty. Payments of 150 and no visits show -150.00.
    q->Clear();
    // Borc is the balance of the account view (VIEW_AT_MUSTERI_HESAP.KALAN,
    // empty without account activity), computed here for the whole workshop
    // at once: the workshop's lines, visits and payments are each read in one
    // pass over their primary key and summed per visit and per customer,
    // instead of one key look-up per visit through the view for every row.
    q->Add(QStringLiteral(R"SQL(SELECT M.T_MUSTERIID
,M.T_ADI
,M.T_AKTIF
,M.T_TEL
,M.T_TELII
,M.T_ADRES
,M.T_MAIL
,M.T_NOT
,CASE WHEN V.T_MUSTERIID IS NULL AND H.T_MUSTERIID IS NULL THEN NULL
      ELSE CAST(COALESCE(V.BORC, 0) - COALESCE(H.ODENEN, 0) AS DECIMAL(17,2)) END Borc
FROM AT_MUSTERI M
LEFT JOIN (SELECT B.T_MUSTERIID, SUM(L.TUTAR) BORC
             FROM AT_MUSTERI_ARAC_BAKIM B
             LEFT JOIN (SELECT P.T_MUSTERIID, P.T_ARACID, P.T_BAKIMID, SUM(P.T_TUTAR) TUTAR
                          FROM AT_MUSTERI_ARAC_BAKIM_P P
                         WHERE P.T_FIRMAID = :FIRMAID AND P.T_AKTIF = 1 AND P.T_TUR = 1
                         GROUP BY P.T_MUSTERIID, P.T_ARACID, P.T_BAKIMID) L
               ON L.T_MUSTERIID = B.T_MUSTERIID AND L.T_ARACID = B.T_ARACID AND L.T_BAKIMID = B.T_BAKIMID
            WHERE B.T_FIRMAID = :FIRMAID AND B.T_AKTIF = 1
            GROUP BY B.T_MUSTERIID) V ON V.T_MUSTERIID = M.T_MUSTERIID
LEFT JOIN (SELECT H.T_MUSTERIID, SUM(H.T_TUTAR) ODENEN
             FROM AT_MUSTERI_HESAP H
            WHERE H.T_FIRMAID = :FIRMAID AND H.T_AKTIF = 1
            GROUP BY H.T_MUSTERIID) H ON H.T_MUSTERIID = M.T_MUSTERIID
WHERE M.T_FIRMAID  = :FIRMAID)SQL"));
    // An empty search adds no clause and binds no ARA, so every customer of the workshop with
    // status 0 or 1 is listed.
    if (!search.isEmpty()) {
        q->Add(kSearch);
        q->ParamByName(QStringLiteral("ARA"), likeEscape(search));
    }
    // Status 2 rows are filtered out here. Active (1) rows sort before passive (0) ones, and each
    // group is sorted by name.
    q->Add(QStringLiteral(R"SQL(and M.T_AKTIF IN (0,1)
ORDER BY M.T_AKTIF DESC,M.T_ADI ASC)SQL"));
    // One binding serves all four uses of :FIRMAID: the three aggregate subqueries and the outer
    // filter.
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

// The pieces come in the same order as in customers. The giver is excluded in the closing piece,
// so the exclusion applies with or without a search clause. Borc here is a fixed text value, not a
// computed balance.
void receivers(TUniQuery *q, int firmaId, const QString &search, const QVariant &giverId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT M.T_MUSTERIID
,M.T_ADI
,M.T_AKTIF
,M.T_TEL
,M.T_TELII
,M.T_ADRES
,M.T_MAIL
,M.T_NOT
,'999,66' Borc
FROM AT_MUSTERI M
WHERE M.T_FIRMAID  = :FIRMAID)SQL"));
    if (!search.isEmpty()) {
        q->Add(kSearch);
        q->ParamByName(QStringLiteral("ARA"), likeEscape(search));
    }
    q->Add(QStringLiteral(R"SQL(and M.T_MUSTERIID <> :GIVER
and M.T_AKTIF IN (0,1)
ORDER BY M.T_AKTIF DESC,M.T_ADI ASC)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    // giverId must not be null: "<> NULL" is unknown for every row and would leave the list empty.
    q->ParamByName(QStringLiteral("GIVER"), giverId);
}

// The row is selected from AT_FIRMA, so an unknown workshop yields no row. SIRA is the largest
// customer number plus one, e.g. 41 gives 42, or 1 when there is none. TEL_VARMI is NULL when the
// phone is free.
void customerCheck(TUniQuery *q, int firmaId, const QString &tel, const QVariant &musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT
(SELECT NVL((MAX(M.T_MUSTERIID)+1),1) FROM AT_MUSTERI M WHERE M.T_FIRMAID = F.T_FIRMAID) SIRA
,(SELECT max(MM.T_ADI) FROM AT_MUSTERI MM WHERE MM.T_FIRMAID = F.T_FIRMAID
AND MM.T_TEL = :TEL
AND MM.T_AKTIF IN (0,1)
AND MM.T_MUSTERIID <> :MUSTERIID) TEL_VARMI
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID)SQL"));
    q->ParamByName(QStringLiteral("TEL"), tel);
    // The customer's own number is excluded, so re-saving an edited customer with an unchanged
    // phone reports no conflict.
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void insertCustomerIfPhoneFree(TUniQuery *q, const Customer &c)
{
    // The insert selects from AT_FIRMA instead of using VALUES, so the phone test and the write
    // are one statement. The SELECT yields a row only while the workshop exists and the phone is
    // free.
    q->Clear();
    q->Add(QStringLiteral(R"SQL(Insert into AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL,T_TELII,T_ADRES,T_MAIL,T_NOT)
SELECT F.T_FIRMAID,:MUSTERIID,:ADI,:AKTIF,:TEL,:TELL,:ADRES,:MAIL,:NOT
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID
AND NOT EXISTS (SELECT 1 FROM AT_MUSTERI MM WHERE MM.T_FIRMAID = F.T_FIRMAID
AND MM.T_TEL = :TEL
AND MM.T_AKTIF IN (0,1)))SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), c.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), c.musteriId);
    q->ParamByName(QStringLiteral("ADI"), c.adi);
    // A new customer is always written as active.
    q->ParamByName(QStringLiteral("AKTIF"), 1);
    q->ParamByName(QStringLiteral("TEL"), c.tel);
    q->ParamByName(QStringLiteral("TELL"), c.tell);
    q->ParamByName(QStringLiteral("ADRES"), c.adres);
    q->ParamByName(QStringLiteral("MAIL"), c.mail);
    q->ParamByName(QStringLiteral("NOT"), c.not_);
}

// The update matches on workshop and customer number together, so a customer number from another
// workshop changes nothing.
void updateCustomer(TUniQuery *q, const Customer &c)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI set T_ADI = :ADI
,T_TEL = :TEL
,T_TELII = :TELL
,T_ADRES = :ADRES
,T_MAIL = :MAIL
,T_NOT = :NOT
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID)SQL"));
    q->ParamByName(QStringLiteral("ADI"), c.adi);
    q->ParamByName(QStringLiteral("TEL"), c.tel);
    q->ParamByName(QStringLiteral("TELL"), c.tell);
    q->ParamByName(QStringLiteral("ADRES"), c.adres);
    q->ParamByName(QStringLiteral("MAIL"), c.mail);
    q->ParamByName(QStringLiteral("NOT"), c.not_);
    q->ParamByName(QStringLiteral("FIRMAID"), c.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), c.musteriId);
}

// A refusal shows as 0 affected rows: the row is missing, already deleted, or, for status 2, still
// has an active or passive vehicle.
void customerStatus(TUniQuery *q, int firmaId, const QVariant &musteriId, int status)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI M set M.T_AKTIF = :AKTIF
where M.T_FIRMAID = :FIRMAID
and M.T_MUSTERIID = :MUSTERIID
and M.T_AKTIF IN (0,1))SQL"));
    // Only deletion looks at vehicles; any other status is written without that test.
    if (status == 2)
        q->Add(QStringLiteral(R"SQL(and NOT EXISTS (SELECT 1 FROM AT_MUSTERI_ARAC A
WHERE A.T_FIRMAID = M.T_FIRMAID
AND A.T_MUSTERIID = M.T_MUSTERIID
AND A.T_AKTIF IN (0,1)))SQL"));
    q->ParamByName(QStringLiteral("AKTIF"), status);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

// The LEFT JOIN keeps a vehicle whose make code is missing from the code list; its MARKA is then
// NULL.
void vehicles(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT A.T_ARACID,A.T_PLAKA, G.T_KODADI MARKA,
A.T_MODEL MODEL,A.T_YIL,A.T_ARACNOT,A.T_AKTIF,T_SASENO
FROM AT_MUSTERI_ARAC A
LEFT JOIN AT_GENELKOD G ON G.T_FIRMAID = -7
AND G.T_EKRAN = 'ARACMARKA'
AND G.T_KOD = A.T_MARKA
WHERE A.T_FIRMAID = :FIRMAID
AND A.T_MUSTERIID = :MUSTERIID
AND A.T_AKTIF not in (2)
ORDER BY A.T_ARACID DESC)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

void vehicleCheck(TUniQuery *q, int firmaId, const QString &make, const QString &plate,
                  const QVariant &saseNo, const QVariant &editedId)
{
    // One row per workshop carries every test, so a single open answers all the questions of a
    // save. MARKAID falls back to 0 for an unknown make name, and PLAKA_VARMI_MID to 0 when no
    // active or passive vehicle has the plate. PLAKA_VARMI_MMADI is the name of the customer with
    // that number.
    q->Clear();
    // Plates are equal when they are equal with every blank removed (the
    // collation compares them without regard to case, Turkish rules).
    q->Add(QStringLiteral(R"SQL(SELECT ZKV.*
,(SELECT MAX(M.T_ADI) FROM AT_MUSTERI M
WHERE M.T_FIRMAID = ZKV.T_FIRMAID
AND M.T_MUSTERIID = ZKV.PLAKA_VARMI_MID) PLAKA_VARMI_MMADI
FROM (SELECT F.T_FIRMAID,
(SELECT NVL((MAX(A.T_ARACID)+1),1)
FROM AT_MUSTERI_ARAC A
WHERE A.T_FIRMAID = F.T_FIRMAID) ARACID,
nvl((SELECT MAX(G.T_KOD) FROM AT_GENELKOD G
WHERE G.T_FIRMAID = -7
AND G.T_EKRAN ='ARACMARKA'
AND G.T_KODADI = :MARKA),0) MARKAID,
nvl((SELECT COUNT(AA.T_PLAKA) FROM AT_MUSTERI_ARAC AA
WHERE AA.T_FIRMAID = F.T_FIRMAID and AA.T_AKTIF in (0,1)
AND REPLACE(AA.T_PLAKA,' ','') = :PLAKA),0) PLAKA_VARMI,
nvl((SELECT MAX(AA.T_MUSTERIID) FROM AT_MUSTERI_ARAC AA
WHERE AA.T_FIRMAID = F.T_FIRMAID and AA.T_AKTIF in (0,1)
AND REPLACE(AA.T_PLAKA,' ','') = :PLAKA),0) PLAKA_VARMI_MID
,(SELECT MAX(S.T_PLAKA) FROM AT_MUSTERI_ARAC S
WHERE S.T_FIRMAID = F.T_FIRMAID
AND S.T_SASENO = :SASENO
AND S.T_ARACID <> :ARACID
AND S.T_AKTIF in (0,1)
AND S.T_SASENO IS NOT NULL
AND NOT EXISTS (SELECT 1 FROM AT_MUSTERI_ARAC E
WHERE E.T_FIRMAID = F.T_FIRMAID
AND E.T_ARACID = :ARACID
AND E.T_SASENO = :SASENO)) SASEVARMI
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID
)ZKV)SQL"));
    // The plate is bound without blanks to match the REPLACE on the stored side: "34 AB 123" and
    // "34AB 123" both become "34AB123".
    QString bare = plate;
    bare.remove(QLatin1Char(' '));
    q->ParamByName(QStringLiteral("MARKA"), make);
    q->ParamByName(QStringLiteral("PLAKA"), bare);
    // A null saseNo makes every chassis equality unknown, so SASEVARMI stays NULL.
    q->ParamByName(QStringLiteral("SASENO"), saseNo);
    // editedId is used twice: to skip the edited row itself, and to drop the chassis test when
    // that row already stores this chassis number.
    q->ParamByName(QStringLiteral("ARACID"), editedId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

// T_AKTIF is not in the column list, so the new row gets the table's default status. The vehicle
// number comes from the caller.
void insertVehicle(TUniQuery *q, const Vehicle &v)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(Insert into AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO)
values(:FIRMAID,:MUSTERIID,:ARACID,:PLAKA,:MARKA,:MODEL,:YIL,:NOT,:SASENO))SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), v.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteriId);
    q->ParamByName(QStringLiteral("ARACID"), v.aracId);
    q->ParamByName(QStringLiteral("PLAKA"), v.plaka);
    q->ParamByName(QStringLiteral("MARKA"), v.marka);
    q->ParamByName(QStringLiteral("MODEL"), v.model);
    q->ParamByName(QStringLiteral("YIL"), v.yil);
    q->ParamByName(QStringLiteral("NOT"), v.not_);
    q->ParamByName(QStringLiteral("SASENO"), v.saseNo);
}

// The update is keyed on workshop, customer and vehicle number, so the same vehicle number under
// another customer is untouched.
void updateVehicle(TUniQuery *q, const Vehicle &v)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI_ARAC set T_SASENO = :SASENO
,T_MARKA = :MARKA
,T_MODEL = :MODEL
,T_YIL = :YIL
,T_ARACNOT = :NOT
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and T_ARACID = :ARACID)SQL"));
    q->ParamByName(QStringLiteral("SASENO"), v.saseNo);
    q->ParamByName(QStringLiteral("MARKA"), v.marka);
    q->ParamByName(QStringLiteral("MODEL"), v.model);
    q->ParamByName(QStringLiteral("YIL"), v.yil);
    q->ParamByName(QStringLiteral("NOT"), v.not_);
    q->ParamByName(QStringLiteral("FIRMAID"), v.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteriId);
    q->ParamByName(QStringLiteral("ARACID"), v.aracId);
}

// Each branch requires the row's current status, so a repeated or out-of-order request affects 0
// rows instead of changing a row in the wrong state.
void vehicleStatus(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, int status)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI_ARAC A set A.T_AKTIF = :AKTIF
where A.T_FIRMAID = :FIRMAID
and A.T_MUSTERIID = :MUSTERIID
and A.T_ARACID = :ARACID)SQL"));
    if (status == 0) {
        q->Add(QStringLiteral("and A.T_AKTIF = 1"));
    } else if (status == 1) {
        // Example: row 40 is passive with chassis X; while row 57 with chassis X has status 0 or
        // 1, activating 40 affects 0 rows. A blank chassis fails TRIM <> '' and a NULL one never
        // matches, so neither blocks.
        q->Add(QStringLiteral(R"SQL(and A.T_AKTIF = 0
and NOT EXISTS (SELECT 1 FROM AT_MUSTERI_ARAC S
WHERE S.T_FIRMAID = A.T_FIRMAID
AND S.T_SASENO = A.T_SASENO
AND TRIM(A.T_SASENO) <> ''
AND S.T_ARACID > A.T_ARACID
AND S.T_AKTIF IN (0,1)))SQL"));
    } else {
        // Every status other than 0 and 1 takes this branch. The row must be active and have no
        // visit with T_AKTIF = 1.
        q->Add(QStringLiteral(R"SQL(and A.T_AKTIF = 1
and NOT EXISTS (SELECT 1 FROM AT_MUSTERI_ARAC_BAKIM B
WHERE B.T_FIRMAID = A.T_FIRMAID
AND B.T_MUSTERIID = A.T_MUSTERIID
AND B.T_ARACID = A.T_ARACID
AND B.T_AKTIF = 1))SQL"));
    }
    q->ParamByName(QStringLiteral("AKTIF"), status);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    q->ParamByName(QStringLiteral("ARACID"), aracId);
}

// This repeats the chassis test of the activation branch of vehicleStatus, so an empty result
// means that test will not block the activation. T_ADI is NULL if the owner row is missing.
void activationCheck(TUniQuery *q, int firmaId, const QVariant &aracId)
{
    q->Clear();
    // The newest active or passive row with the same chassis number, when it
    // is newer than this one; a row without a chassis number has none.
    q->Add(QStringLiteral(R"SQL(SELECT S.T_PLAKA SASEVARMI,M.T_ADI FROM AT_MUSTERI_ARAC S
JOIN AT_MUSTERI_ARAC C ON C.T_FIRMAID = S.T_FIRMAID AND C.T_ARACID = :ARACID
LEFT JOIN AT_MUSTERI M ON M.T_FIRMAID = S.T_FIRMAID AND M.T_MUSTERIID = S.T_MUSTERIID
WHERE S.T_FIRMAID = :FIRMAID
AND S.T_SASENO = C.T_SASENO
AND TRIM(C.T_SASENO) <> ''
AND S.T_ARACID > C.T_ARACID
AND S.T_AKTIF IN (0,1)
ORDER BY S.T_ARACID DESC
LIMIT 1)SQL"));
    q->ParamByName(QStringLiteral("ARACID"), aracId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

// COUNT always returns one row; SAY is 0 for a vehicle without valid visits, which is the case in
// which vehicleStatus lets a deletion through.
void visitCount(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT COUNT(B.T_ARACID) SAY
FROM AT_MUSTERI_ARAC_BAKIM B
WHERE B.T_FIRMAID = :FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_ARACID = :ARACID
AND B.T_AKTIF = 1)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    q->ParamByName(QStringLiteral("ARACID"), aracId);
}

void transfer(TUniQuery *q, const Transfer &t)
{
    // The copy reads the source row before the retirement changes it.
    const QString copy = QStringLiteral(R"SQL(INSERT INTO AT_MUSTERI_ARAC
(T_FIRMAID, T_MUSTERIID, T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF )
SELECT A.T_FIRMAID,
:RECEIVER MUSTERIID,
(SELECT MAX(AA.T_ARACID)+1 FROM AT_MUSTERI_ARAC AA WHERE AA.T_FIRMAID = A.T_FIRMAID) NEWARACID,
:PLAKA NEWPLAKA,
A.T_MARKA,A.T_MODEL,A.T_YIL,
:NOT NEWARACNOT,
A.T_SASENO,1 AKTIF
FROM AT_MUSTERI_ARAC A
WHERE  A.T_FIRMAID = :FIRMAID
AND A.T_MUSTERIID = :GIVER
AND A.T_ARACID = :ARACID
AND A.T_SASENO = :SASENO
AND A.T_AKTIF = 1)SQL");
    // The retirement also requires T_AKTIF = 1, as the copy does, so a source row that is no
    // longer active makes both statements affect nothing.
    const QString retire = QStringLiteral(R"SQL(update AT_MUSTERI_ARAC set T_AKTIF = 0
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :GIVER
and T_ARACID = :ARACID
and T_AKTIF = 1)SQL");
    q->Clear();
    // The order is required: with the retirement first, the copy's T_AKTIF = 1 filter would find
    // no source row. The new number is the workshop's largest plus one, e.g. 120 gives 121. The
    // source row itself is counted, so MAX is not NULL here.
    q->Add(atomicBlock({copy, retire}));
    q->ParamByName(QStringLiteral("RECEIVER"), t.receiverId);
    q->ParamByName(QStringLiteral("PLAKA"), t.plaka);
    q->ParamByName(QStringLiteral("NOT"), t.not_);
    q->ParamByName(QStringLiteral("FIRMAID"), t.firmaId);
    q->ParamByName(QStringLiteral("GIVER"), t.giverId);
    q->ParamByName(QStringLiteral("ARACID"), t.aracId);
    q->ParamByName(QStringLiteral("SASENO"), t.saseNo);
}

} // namespace RecordsStatements
