#pragma once
// Printed documents of the customer card: the account statement and the
// service history of a vehicle, laid out for A4. Each document is built once
// from the query rows the card itself shows (the statement from the account
// sheet's own rows and totals, the history from the visits list and the
// lines of those visits), then previewed, printed or saved as PDF.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QTextDocument;
class QWidget;
class TUniQuery;

namespace CardPrint {

// Top of every page set: the workshop (name, address and phones where the
// workshop row has them), the customer and the date of printing.
struct Heading {
    QString firma;
    QString adres;
    QString tel;
    QString musteri;
    QString tarih;   // dd.MM.yyyy
};

// The account statement: every movement of the open account query (date,
// kind, description, debt, payment), then the three totals of the sheet.
std::unique_ptr<QTextDocument> statement(const Heading &h, TUniQuery *hesap);

// The service history of one vehicle: every visit of the open visits query
// with its lines from lines (CardStatements::historyLines), the visit's total;
// visits of another customer (a previous owner) are marked, never named.
std::unique_ptr<QTextDocument> history(const Heading &h, const QString &arac, TUniQuery *visits,
                                       TUniQuery *lines, const QVariant &musteriId);

// Writes the document as an A4 PDF (real text); false when the file cannot
// be written.
bool savePdf(QTextDocument *doc, const QString &path);

// Opens the print preview (printing on any printer the system knows, and
// "PDF olarak kaydet", which needs no printer).
void show(QWidget *parent, QTextDocument *doc, const QString &fileName);

// A suggested file name: the title and a name, without path separators.
QString fileName(const QString &title, const QString &name);

// Tests: receive the document instead of the preview window.
void setPreviewSeam(std::function<void(QTextDocument *)> seam);

} // namespace CardPrint
