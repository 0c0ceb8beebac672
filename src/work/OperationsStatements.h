#pragma once
// Statements of the performed-operations window, in one place. Each function
// fills the given query object (statement and bound values); the handler
// then opens or executes it. Every statement leads with the workshop.

#include <QString>
#include <QVariant>

class TUniQuery;

// The visit a window works on: identifiers as bound values (idParam of the
// received texts).
struct VisitKey {
    QVariant musteri;
    QVariant arac;
    QVariant bakim;
};

// The workshop's active catalogue entries, favourites first, then by name.
void operationsCatalogue(TUniQuery *q, int firmaId);

// The visit's valid lines with warranty end dates, the visit's total and the
// current catalogue values of each line's entry.
void operationsLines(TUniQuery *q, int firmaId, const VisitKey &v);
// The same lines for the vehicle record and visit number given as SQL
// expressions of the program (session variables set earlier in the same
// request), never as typed text.
void operationsLinesOf(TUniQuery *q, int firmaId, const QVariant &musteri, const QString &arac, const QString &bakim);

// Next line number of the visit (SIRAID, deleted lines counted) and whether
// the entry is already on a valid line of it (ISLEM_SAY).
void operationsLineNumber(TUniQuery *q, int firmaId, const VisitKey &v, int islemId);

// The newest warranty still running (end date today or later) of a valid,
// workshop-supplied line of the catalogue entry on this vehicle: its own
// record and every record sharing its chassis number (earlier owners too),
// valid visits only, the given visit left out. One row (TAKILDI, BITIS as
// dd.MM.yyyy) or none.
void operationsWarranty(TUniQuery *q, int firmaId, const VisitKey &v, int islemId);

// A line to write. Amounts are exact decimal texts ("1234.50").
struct VisitLine {
    int islemId = 0;
    int adet = 1;
    int tur = 1;
    QString birimFiyat;
    QString tutar;
    QString aciklama;
    int garanti = 0;
    int garantiSure = 0;
    int garantiSureTur = 0;
};

// Inserts the line under the visit's next line number (deleted lines
// counted), taken by the server in the same statement; nothing is written
// when the workshop's row is missing. Run under retryOnConflict.
void operationsInsertNumbered(TUniQuery *q, int firmaId, const VisitKey &v, const VisitLine &line);

// Updates the line numbered siraId of the visit (still holding islemId).
void operationsUpdate(TUniQuery *q, int firmaId, const VisitKey &v, const VisitLine &line, int siraId);

// Marks the line deleted.
void operationsDelete(TUniQuery *q, int firmaId, const VisitKey &v, int siraId, int islemId);
