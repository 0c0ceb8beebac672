#pragma once
// Statements of the quick search and the recent-customers list. Each
// function empties the given query object and fills it with its statement
// and values; the caller opens or executes it.

#include <QString>

class TUniQuery;

namespace SearchStatements {

// Customers and their active or passive vehicles of the workshop whose name,
// address, note, plate (with or without blanks), chassis number, vehicle
// note or phone digits contain the text; the text matches literally.
// Columns: T_MUSTERIID, T_ADI, T_TEL, T_TELII, T_ADRES, T_NOT, T_PLAKA,
// T_ARACNOT, T_AKTIF.
void quickSearch(TUniQuery *q, int firmaId, const QString &text);

// The nine most recently opened distinct (customer, vehicle, visit) entries
// of the workshop, newest first. Columns: T_MUSTERIID, T_ARACID, T_BAKIMID,
// T_ADI, T_PLAKA, BAKIM_TAR, T_AKTIF.
void recentList(TUniQuery *q, int firmaId);

// Records that the customer's card was opened (the server stamps the time).
void recordOpening(TUniQuery *q, int firmaId, int musteriId);

} // namespace SearchStatements
