// The statements of the customer card, each filling the query object it is
// given from typed values. The texts are sent line for line as written here
// (TUniQuery::Add splits on line breaks); every value is a bound parameter.

#include "card/CardStatements.h"

#include "data/Query.h"
#include "work/OperationsStatements.h"

#include <QDate>

namespace CardStatements {

// Returns at most one row: the customer is matched on both the workshop and the customer id, so an
// id belonging to another workshop yields an empty result.
void profile(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT
M.T_MUSTERIID,
M.T_ADI,
M.T_TEL,
M.T_TELII,
M.T_ADRES,
M.T_NOT,
M.T_MAIL
FROM AT_MUSTERI M
WHERE M.T_FIRMAID = :FIRMAID
AND M.T_MUSTERIID = :MUSTERIID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

// Only updates existing AT_SON_BAKILAN rows of this workshop and customer; when there is none,
// nothing is written. T_CREATETAR is built on the server as text in the form yyyy.mm.dd hh:mm:ss.
void recentVehicle(TUniQuery *q, const QVariant &aracId, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_SON_BAKILAN set T_ARACID = :ARACID
,T_CREATETAR = (SELECT CONCAT( DATE_FORMAT(CURDATE(),'%Y.%m.%d') ,' ',CURTIME()) )
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID)SQL"));
    q->ParamByName(QStringLiteral("ARACID"), aracId);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

void vehicles(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    // The brand name comes through a LEFT JOIN on the AT_GENELKOD rows stored under T_FIRMAID
    // '-7', so a vehicle whose brand code has no row still appears, with MARKA null. Only T_AKTIF
    // values 0 and 1 are listed, and the ascending order puts 0 before 1.
    q->Add(QStringLiteral(R"SQL(SELECT A.T_ARACID,A.T_PLAKA, G.T_KODADI MARKA,
A.T_MODEL MODEL,A.T_YIL,A.T_ARACNOT,A.T_AKTIF,A.T_SASENO
FROM AT_MUSTERI_ARAC A
LEFT JOIN AT_GENELKOD G ON G.T_FIRMAID = '-7'
AND G.T_EKRAN = 'ARACMARKA'
AND G.T_KOD = A.T_MARKA
WHERE A.T_FIRMAID = :FIRMAID
AND A.T_MUSTERIID = :MUSTERIID
AND A.T_AKTIF IN (0,1)
ORDER BY A.T_AKTIF asc, A.T_ARACID DESC)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

namespace {

// The visits list with the given condition on the vehicle records (AR) it
// follows, and what goes after the list (an order, or the newest only).
void visitsWhere(TUniQuery *q, int firmaId, const QString &vehicleCondition, const QString &tail,
                 const QString &columns)
{
    // Builds the text in this order: columns, the FROM with the IN subquery left open, the vehicle
    // condition, then the tail. The subquery does not filter on the customer, so visits recorded
    // under other customers' records of the same vehicle are included. Only visits with T_AKTIF =
    // 1 are listed, so deleteVisit removes a visit from the list.
    q->Clear();
    q->Add(columns);
    q->Add(QStringLiteral(R"SQL(FROM AT_MUSTERI_ARAC_BAKIM B
WHERE B.T_FIRMAID = :FIRMAID
AND B.T_AKTIF= 1
AND B.T_ARACID IN (
SELECT AR.T_ARACID FROM AT_MUSTERI_ARAC AR
WHERE AR.T_FIRMAID = B.T_FIRMAID
AND AR.T_AKTIF IN (0,1))SQL"));
    q->Add(vehicleCondition);
    q->Add(tail);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

// Newest first; visits of one date in the order they were entered, so the
// list and the newest visit taken in the same request agree on ties.
QString visitsOrder()
{
    // The sort keys after the date (creation time, then vehicle record and visit number) decide
    // ties. This lets two statements that sort the same rows settle on the same first row.
    return QStringLiteral(")\nORDER BY B.T_TARIH DESC, B.T_CREATETAR DESC, B.T_ARACID DESC, B.T_BAKIMID DESC");
}

const QString &visitColumns()
{
    // Built once and shared by every call. KM and SONKM are shown with '.' as the thousands
    // separator: 125000 becomes '125,000' from FORMAT and then '125.000' after REPLACE. ARAC reads
    // "plate - year Model", followed by " - brand" when T_MARKA is not 0 and " - model" when
    // T_MODEL is not empty.
    static const QString columns = QStringLiteral(R"SQL(SELECT B.T_BAKIMID
,B.T_TARIH
,REPLACE( FORMAT(B.T_KM , 0),',','.') KM
,REPLACE( FORMAT(B.T_KMSON , 0),',','.') SONKM
,B.T_KISI
,(SELECT   CONCAT(CONCAT(CONCAT(A.T_PLAKA,CONCAT(' - ',A.T_YIL),' Model'),
CASE WHEN A.T_MARKA <>0 THEN CONCAT(' - ',
(select G.T_KODADI from AT_GENELKOD G WHERE G.T_EKRAN = 'ARACMARKA' AND G.T_KOD = A.T_MARKA)
) ELSE '' END),
CASE WHEN A.T_MODEL <>'' THEN CONCAT(' - ',A.T_MODEL) ELSE '' END )
FROM AT_MUSTERI_ARAC  A WHERE A.T_FIRMAID = B.T_FIRMAID AND B.T_MUSTERIID = A.T_MUSTERIID AND B.T_ARACID = A.T_ARACID) ARAC
,B.T_SONRAKIBAKIMTAR,B.T_MUSTERIID,T_ARACID)SQL");
    return columns;
}

// The vehicle chosen in the same request (@ZK_ARAC, its chassis number
// @ZK_SASE): by chassis number when there is one, otherwise the record.
const QString &chosenVehicleCondition()
{
    // IFNULL treats a NULL chassis number and an empty one alike, so exactly one branch applies.
    // When @ZK_ARAC is NULL as well (chooseVehicle found no match), neither branch matches and the
    // list is empty.
    static const QString condition = QStringLiteral(R"SQL(AND ((IFNULL(@ZK_SASE,'') <> '' AND AR.T_SASENO = @ZK_SASE)
OR (IFNULL(@ZK_SASE,'') = '' AND AR.T_ARACID = @ZK_ARAC)))SQL");
    return condition;
}

} // namespace

void visits(TUniQuery *q, int firmaId, const QString &saseNo, const QVariant &aracId)
{
    // An empty chassis number falls back to the vehicle record id. In both branches the condition
    // has no parenthesis of its own, so the ')' at the start of visitsOrder closes the IN
    // subquery.
    if (!saseNo.isEmpty()) {
        visitsWhere(q, firmaId, QStringLiteral(R"SQL(AND AR.T_SASENO = :SASENO)SQL"),
                    visitsOrder(), visitColumns());
        q->ParamByName(QStringLiteral("SASENO"), saseNo);
    } else {
        visitsWhere(q, firmaId, QStringLiteral(R"SQL(AND  AR.T_ARACID = :ARACID)SQL"),
                    visitsOrder(), visitColumns());
        q->ParamByName(QStringLiteral("ARACID"), aracId);
    }
}

void chooseVehicle(TUniQuery *q, int firmaId, const QVariant &musteriId, const QString &plate)
{
    // Both session variables come from the same filter and order, so they describe one vehicle
    // whenever that order has no ties. With no matching plate, both become NULL.
    q->Clear();
    // The list's first vehicle (passive first, newest first) whose plate
    // contains the text; every vehicle when the text is empty.
    const QString pick = QStringLiteral(R"SQL(FROM AT_MUSTERI_ARAC A
WHERE A.T_FIRMAID = :FIRMAID
AND A.T_MUSTERIID = :MUSTERIID
AND A.T_AKTIF IN (0,1)
AND IFNULL(A.T_PLAKA,'') LIKE CONCAT('%', :PLAKA, '%')
ORDER BY A.T_AKTIF asc, A.T_ARACID DESC LIMIT 1))SQL");
    q->Add(QStringLiteral("SET @ZK_ARAC = (SELECT A.T_ARACID"));
    q->Add(pick);
    q->Add(QStringLiteral(", @ZK_SASE = (SELECT A.T_SASENO"));
    q->Add(pick);
    // Resets the newest-visit variables. A SELECT ... INTO that finds no rows leaves the variables
    // unchanged in MySQL, so without this reset a value from an earlier request on the same
    // connection would survive.
    q->Add(QStringLiteral(", @ZK_BAKARAC = NULL, @ZK_BAKIM = NULL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    // The plate passes through likeEscape before CONCAT wraps it in '%'. An empty text gives '%%',
    // and with the IFNULL this matches every vehicle, including those without a plate.
    q->ParamByName(QStringLiteral("PLAKA"), likeEscape(plate));
}

// Same variables as chooseVehicle, but taken from the caller. An empty saseNo makes
// chosenVehicleCondition select by the record id.
void givenVehicle(TUniQuery *q, const QVariant &aracId, const QString &saseNo)
{
    q->Clear();
    q->Add(QStringLiteral("SET @ZK_ARAC = :ARACID, @ZK_SASE = :SASENO, @ZK_BAKARAC = NULL, @ZK_BAKIM = NULL"));
    q->ParamByName(QStringLiteral("ARACID"), aracId);
    q->ParamByName(QStringLiteral("SASENO"), saseNo);
}

// The IS NOT NULL guard turns the update into a no-op when no vehicle was chosen.
void recentChosenVehicle(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(update AT_SON_BAKILAN set T_ARACID = @ZK_ARAC
,T_CREATETAR = (SELECT CONCAT( DATE_FORMAT(CURDATE(),'%Y.%m.%d') ,' ',CURTIME()) )
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and @ZK_ARAC IS NOT NULL)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

void visitsOfChosen(TUniQuery *q, int firmaId)
{
    visitsWhere(q, firmaId, chosenVehicleCondition(), visitsOrder(), visitColumns());
}

// Uses the same condition and order as visitsOfChosen, so the row stored in @ZK_BAKARAC and
// @ZK_BAKIM is the first row of that list. With no visits, both keep the NULL set by chooseVehicle
// or givenVehicle.
void newestVisitOfChosen(TUniQuery *q, int firmaId)
{
    visitsWhere(q, firmaId, chosenVehicleCondition(),
                visitsOrder() + QStringLiteral(" LIMIT 1\nINTO @ZK_BAKARAC, @ZK_BAKIM"),
                QStringLiteral("SELECT B.T_ARACID, B.T_BAKIMID"));
}

void operationsOfNewest(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    // Passes the names of the session variables as text, in place of bound values, so the lines
    // are read for whatever newestVisitOfChosen stored.
    operationsLinesOf(q, firmaId, musteriId, QStringLiteral("@ZK_BAKARAC"), QStringLiteral("@ZK_BAKIM"));
}

void chosenKeys(TUniQuery *q)
{
    q->Clear();
    // Reads the session variables back as one row. This only works on the same connection and
    // after the statements that set them.
    q->Add(QStringLiteral("SELECT @ZK_ARAC ARACID, @ZK_BAKARAC BAKARACID, @ZK_BAKIM BAKIMID"));
}

void insertVisitNumbered(TUniQuery *q, const NewVisit &v)
{
    q->Clear();
    // The number is MAX + 1 over every visit of this vehicle record, inactive ones included. For
    // example, visits 1, 2 and 3 with 3 deleted give 4. MAX over no rows is NULL, and NVL turns it
    // into 1. Two concurrent inserts can compute the same number, which is why the caller retries
    // on conflict.
    q->Add(QStringLiteral(R"SQL(Insert into AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI,T_SONRAKIBAKIMTAR)
SELECT :FIRMAID,:MUSTERIID,:ARACID,NVL((MAX(B.T_BAKIMID)+1),1),:AKTIF,:TARIH,:KM,:KMSON,:KISI,:SONBAKIMKM
FROM AT_MUSTERI_ARAC_BAKIM B
WHERE B.T_FIRMAID = :FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_ARACID = :ARACID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), v.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), v.musteriId);
    q->ParamByName(QStringLiteral("ARACID"), v.aracId);
    q->ParamByName(QStringLiteral("AKTIF"), 1);
    q->ParamByName(QStringLiteral("TARIH"), v.tarih);
    q->ParamByName(QStringLiteral("KM"), v.km);
    q->ParamByName(QStringLiteral("KMSON"), v.kmSon);
    q->ParamByName(QStringLiteral("KISI"), v.kisi);
    // The next visit date (sonraki) is written into T_SONRAKIBAKIMTAR.
    q->ParamByName(QStringLiteral("SONBAKIMKM"), v.sonraki);
}

void deleteVisit(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, const QVariant &bakimId)
{
    q->Clear();
    // Soft delete: the row stays with T_AKTIF = 0, so its number is still counted by
    // insertVisitNumbered. Running the update again changes nothing further.
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI_ARAC_BAKIM set T_AKTIF = 0
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and T_ARACID = :ARACID
and T_BAKIMID = :BAKIMID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    q->ParamByName(QStringLiteral("ARACID"), aracId);
    q->ParamByName(QStringLiteral("BAKIMID"), bakimId);
}

// The visit's lines, as the performed-operations window lists them: both
// show a line the same way.
void operations(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, const QVariant &bakimId)
{
    operationsLines(q, firmaId, VisitKey{musteriId, aracId, bakimId});
}

// Only active visits and their active lines are joined, and nothing filters on the customer, so
// the lines of other owners' visits of the same chassis appear as well. The LEFT JOIN to AT_KART
// keeps lines that have no card, with T_KARTADI null, and a missing amount reads as 0.
void historyLines(TUniQuery *q, int firmaId, const QString &saseNo, const QVariant &aracId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT P.T_MUSTERIID,P.T_ARACID,P.T_BAKIMID,P.T_SIRAID
,K.T_KARTADI,P.T_ADET,P.T_BIRIMFIYAT,nvl(P.T_TUTAR,0) T_TUTAR,P.T_ACIKLAMA,P.T_TUR
,nvl(CASE WHEN P.T_GARANTISURETUR = 3 THEN DATE_FORMAT(ADDDATE(AB.T_TARIH, P.T_GARANTISURE),'%d.%m.%Y')
WHEN P.T_GARANTISURETUR = 2 THEN DATE_FORMAT(ADDDATE(AB.T_TARIH, INTERVAL P.T_GARANTISURE MONTH),'%d.%m.%Y')
WHEN P.T_GARANTISURETUR = 1 THEN DATE_FORMAT(ADDDATE(AB.T_TARIH, INTERVAL P.T_GARANTISURE YEAR),'%d.%m.%Y')
END,'') GARANTIBITIS
FROM AT_MUSTERI_ARAC AR
JOIN AT_MUSTERI_ARAC_BAKIM AB ON AB.T_FIRMAID = AR.T_FIRMAID
AND AB.T_MUSTERIID = AR.T_MUSTERIID
AND AB.T_ARACID = AR.T_ARACID
AND AB.T_AKTIF = 1
JOIN AT_MUSTERI_ARAC_BAKIM_P P ON P.T_FIRMAID = AB.T_FIRMAID
AND P.T_MUSTERIID = AB.T_MUSTERIID
AND P.T_ARACID = AB.T_ARACID
AND P.T_BAKIMID = AB.T_BAKIMID
AND P.T_AKTIF = 1
LEFT JOIN AT_KART K ON K.T_FIRMAID = P.T_FIRMAID AND K.T_KARTID = P.T_ISLEMID
WHERE AR.T_FIRMAID = :FIRMAID
AND AR.T_AKTIF IN (0,1))SQL"));
    if (!saseNo.isEmpty()) {
        q->Add(QStringLiteral(R"SQL(AND AR.T_SASENO = :SASENO)SQL"));
        q->ParamByName(QStringLiteral("SASENO"), saseNo);
    } else {
        q->Add(QStringLiteral(R"SQL(AND AR.T_ARACID = :ARACID)SQL"));
        q->ParamByName(QStringLiteral("ARACID"), aracId);
    }
    // Groups the lines by vehicle record and visit, so a reader can walk them visit by visit.
    // Within a visit, the higher T_TUR comes first, then the card name, then the line order.
    q->Add(QStringLiteral(R"SQL(ORDER BY P.T_ARACID, P.T_BAKIMID, P.T_TUR DESC, K.T_KARTADI, P.T_SIRAID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void workshop(TUniQuery *q, int firmaId)
{
    q->Clear();
    q->Add(QStringLiteral(R"SQL(SELECT F.T_FIRMAADI,F.T_ADRES,F.T_TEL,F.T_TELII
FROM AT_FIRMA F
WHERE F.T_FIRMAID = :FIRMAID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void account(TUniQuery *q, int firmaId, const QVariant &musteriId)
{
    q->Clear();
    // Each visit row (TURID 0) carries the sum of its active lines with T_TUR = 1, which is NULL
    // when there are none. Each payment row (TURID 1) carries its own amount. Only visits recorded
    // under this customer are included. The totals BORC, ODENEN and KALAN come from the view and
    // are the same on every row; when the view has no row for the customer they are NULL.
    q->Add(QStringLiteral(R"SQL(SELECT ZKV.*,HH.BORC,HH.ODENEN,HH.KALAN FROM(
SELECT 0 TURID, 'Bakım' TUR,B.T_TARIH TARIH,
(SELECT SUM(BB.T_TUTAR) FROM AT_MUSTERI_ARAC_BAKIM_P BB WHERE B.T_FIRMAID =BB.T_FIRMAID
AND B.T_MUSTERIID = BB.T_MUSTERIID
AND B.T_ARACID = BB.T_ARACID
AND B.T_BAKIMID = BB.T_BAKIMID
AND BB.T_AKTIF = 1
AND BB.T_TUR = 1
) TUTAR
,CONCAT('Plaka: ',CONCAT(A.T_PLAKA,CONCAT(' Bakım Km : ',B.T_KM))) ACIKLAMA
,0 HESAPID,'' ODEMETURU,B.T_FIRMAID,B.T_MUSTERIID,B.T_CREATETAR
FROM AT_MUSTERI_ARAC_BAKIM B
LEFT JOIN AT_MUSTERI_ARAC A ON A.T_FIRMAID = B.T_FIRMAID AND A.T_MUSTERIID = B.T_MUSTERIID
AND A.T_ARACID = B.T_ARACID
WHERE B.T_FIRMAID = :FIRMAID
AND B.T_MUSTERIID = :MUSTERIID
AND B.T_AKTIF IN (1)
UNION ALL
SELECT 1,'Ödeme',H.T_TARIH,H.T_TUTAR,H.T_ACIKLAMA,H.T_HESAPID,G.T_KODADI,H.T_FIRMAID,H.T_MUSTERIID,H.T_CREATETAR
FROM AT_MUSTERI_HESAP H
LEFT JOIN AT_GENELKOD G ON G.T_KOD = H.T_ODEMETURU AND G.T_FIRMAID ='-7' AND G.T_EKRAN ='ODEMETURU'
WHERE H.T_FIRMAID = :FIRMAID
AND H.T_MUSTERIID = :MUSTERIID
AND H.T_AKTIF = 1
) ZKV
LEFT JOIN VIEW_AT_MUSTERI_HESAP HH ON HH.FIRMAID = ZKV.T_FIRMAID AND HH.MUSTERIID = ZKV.T_MUSTERIID
ORDER BY ZKV.T_CREATETAR DESC,TURID DESC)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
}

void paymentLookUp(TUniQuery *q, const QString &odemeTuru, int firmaId)
{
    q->Clear();
    // The next number is MAX + 1 over all of the workshop's payments, deleted ones included, or 1
    // when there are none. The payment type is looked up by its name, and an unknown name gives
    // code 0.
    q->Add(QStringLiteral(R"SQL(SELECT NVL((MAX(H.T_HESAPID)+1),1) HESAPID
,NVL((SELECT G.T_KOD FROM AT_GENELKOD G WHERE G.T_FIRMAID = '-7'
AND G.T_EKRAN ='ODEMETURU' AND G.T_KODADI = :ODEMETURU),0)  ODEMETURU
FROM AT_MUSTERI_HESAP H
WHERE H.T_FIRMAID = :FIRMAID)SQL"));
    q->ParamByName(QStringLiteral("ODEMETURU"), odemeTuru);
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
}

void insertPaymentNumbered(TUniQuery *q, const NewPayment &p, const QString &odemeTuru)
{
    q->Clear();
    // Numbering and the type code are worked out as in paymentLookUp, but inside the insert
    // itself, so a concurrent insert can collide and must be retried. The amount is bound as text,
    // so the server receives the exact decimal.
    q->Add(QStringLiteral(R"SQL(Insert into AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_CREATEUSER )
SELECT NVL((MAX(H.T_HESAPID)+1),1),:FIRMAID,:MUSTERIID,:TARIH,:TUTAR
,NVL((SELECT G.T_KOD FROM AT_GENELKOD G WHERE G.T_FIRMAID = '-7'
AND G.T_EKRAN ='ODEMETURU' AND G.T_KODADI = :ODEMETURU),0),:ACIKLAMA,:USER
FROM AT_MUSTERI_HESAP H
WHERE H.T_FIRMAID = :FIRMAID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), p.firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), p.musteriId);
    q->ParamByName(QStringLiteral("TARIH"), p.tarih);
    q->ParamByName(QStringLiteral("TUTAR"), p.tutar);
    q->ParamByName(QStringLiteral("ODEMETURU"), odemeTuru);
    q->ParamByName(QStringLiteral("ACIKLAMA"), p.aciklama);
    q->ParamByName(QStringLiteral("USER"), p.user);
}

void deletePayment(TUniQuery *q, int firmaId, const QVariant &musteriId, qlonglong hesapId)
{
    q->Clear();
    // Soft delete of a single payment. The row keeps its number, so MAX + 1 never hands that
    // number out again.
    q->Add(QStringLiteral(R"SQL(update AT_MUSTERI_HESAP set T_AKTIF = 0
where T_FIRMAID = :FIRMAID
and T_MUSTERIID = :MUSTERIID
and T_HESAPID = :HESAPID)SQL"));
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("MUSTERIID"), musteriId);
    q->ParamByName(QStringLiteral("HESAPID"), hesapId);
}

} // namespace CardStatements
