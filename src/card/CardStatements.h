#pragma once
// Statements of the customer card in one place. Each function clears the
// query object it is given (the data module's UniMusteri, UniArac, UniBakim,
// UniParca, UniHesap, UniBosta or UniGonder, as the caller chooses), sets the
// statement text and binds the values; the caller opens or executes it.
// Identifiers read from the card's hidden fields come as idParam values.

#include <QDate>
#include <QString>
#include <QVariant>

class TUniQuery;

namespace CardStatements {

// The customer's profile (UniMusteri).
void profile(TUniQuery *q, int firmaId, const QVariant &musteriId);
// Stamps the customer's recent-opening rows with the selected vehicle (UniGonder).
void recentVehicle(TUniQuery *q, const QVariant &aracId, int firmaId, const QVariant &musteriId);
// The customer's vehicles, passive first, newest first (UniArac).
void vehicles(TUniQuery *q, int firmaId, const QVariant &musteriId);
// Visits of the physical vehicle: by chassis number when there is one,
// otherwise of the vehicle record (UniBakim).
void visits(TUniQuery *q, int firmaId, const QString &saseNo, const QVariant &aracId);

// The card's load in one request: the vehicle is chosen first (by the
// server as the card chooses it, or given), kept in session variables of the
// request, and the statements after it read it from there. chosenKeys
// tells what the server chose, so the card can check it against its own
// choice.
//
// Chooses the first vehicle of the list whose plate contains the text.
void chooseVehicle(TUniQuery *q, int firmaId, const QVariant &musteriId, const QString &plate);
// Takes the given vehicle record and chassis number as the chosen vehicle.
void givenVehicle(TUniQuery *q, const QVariant &aracId, const QString &saseNo);
// recentVehicle for the chosen vehicle (nothing when there is none).
void recentChosenVehicle(TUniQuery *q, int firmaId, const QVariant &musteriId);
// visits of the chosen vehicle (UniBakim).
void visitsOfChosen(TUniQuery *q, int firmaId);
// Takes the first of those visits as the newest one.
void newestVisitOfChosen(TUniQuery *q, int firmaId);
// operations of the newest visit (UniParca).
void operationsOfNewest(TUniQuery *q, int firmaId, const QVariant &musteriId);
// One row: ARACID (the chosen vehicle), BAKARACID and BAKIMID (the newest visit).
void chosenKeys(TUniQuery *q);

struct NewVisit {
    int firmaId = 0, musteriId = 0, aracId = 0;
    QDate tarih;
    QString km, kmSon, kisi;   // as typed (digits)
    QDate sonraki;
};
// Inserts the visit under the vehicle record's next visit number (deleted
// visits counted), taken by the server in the same statement; run under
// retryOnConflict.
void insertVisitNumbered(TUniQuery *q, const NewVisit &v);
void deleteVisit(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, const QVariant &bakimId);

// Performed operations of a visit with their total (UniParca).
void operations(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, const QVariant &bakimId);

// Valid lines of every valid visit of the physical vehicle (the visits
// list's rule: by chassis number when there is one, otherwise of the
// vehicle record), each with its visit's keys and its warranty end date
// (GARANTIBITIS, dd.MM.yyyy or empty); for the printed service history.
void historyLines(TUniQuery *q, int firmaId, const QString &saseNo, const QVariant &aracId);
// The workshop's name, address and phones for printed documents.
void workshop(TUniQuery *q, int firmaId);

// Account statement with the three totals (UniHesap).
void account(TUniQuery *q, int firmaId, const QVariant &musteriId);
// Next payment number of the workshop and the code of a payment type (UniBosta).
void paymentLookUp(TUniQuery *q, const QString &odemeTuru, int firmaId);

struct NewPayment {
    int firmaId = 0, musteriId = 0;
    QDate tarih;
    QString tutar;   // exact decimal text, "1234.50"
    QString aciklama;
    int user = 0;
};
// Inserts the payment under the workshop's next payment number with the code
// of the payment type named odemeTuru, both taken by the server in the same
// statement; run under retryOnConflict.
void insertPaymentNumbered(TUniQuery *q, const NewPayment &p, const QString &odemeTuru);
void deletePayment(TUniQuery *q, int firmaId, const QVariant &musteriId, qlonglong hesapId);

} // namespace CardStatements
