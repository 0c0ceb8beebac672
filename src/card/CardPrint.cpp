/*
 * Builds printable documents for the customer card: an account statement from the account query,
 * and a service history from a visits query and a lines query. Both builders put together HTML
 * from the heading, header-row and cell helpers, escaping every value, and hand it to
 * makeDocument, which yields an A4 text document whose top-level tables repeat their title row.
 * show either passes the document to a seam set through setPreviewSeam, skipping every dialog, or
 * opens a print preview with an added save-as-PDF action. The caller keeps ownership of the
 * document throughout.
 */
#include "card/CardPrint.h"

#include "card/CardCommon.h"
#include "data/Query.h"
#include "data/Values.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolBar>

namespace CardPrint {

namespace {

// Empty by default; when set, show hands the document here and opens nothing.
std::function<void(QTextDocument *)> g_previewSeam;

QString esc(const QString &s) { return s.toHtmlEscaped(); }

// The value is turned into whole kuruş by kurus and back to lira, so the printed figure is the one
// the kuruş count holds.
QString money(const QVariant &v) { return formatNumber(double(kurus(v)) / 100.0, QStringLiteral("#,##0.00")); }

QString moneyKurus(qint64 k) { return formatNumber(double(k) / 100.0, QStringLiteral("#,##0.00")); }

// Dates as the screens show them.
QString shownDate(const QVariant &v)
{
    const QDate d = v.toDate();
    // A value that gives no valid date is printed as its plain text rather than dropped.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : v.toString();
}

// The address and phone lines are left out when empty; the firm, title, customer and date lines
// are always written.
QString headingHtml(const Heading &h, const QString &title)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(esc(h.firma));
    if (!h.adres.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(esc(h.adres));
    if (!h.tel.isEmpty())
        html += QStringLiteral("<p>Tel : %1</p>").arg(esc(h.tel));
    html += QStringLiteral("<h3>%1</h3>").arg(esc(title));
    html += QStringLiteral("<p>Müşteri : <b>%1</b><br>Tarih : %2</p>").arg(esc(h.musteri), esc(h.tarih));
    return html;
}

// Column titles with their share of the page width (percent).
QString headerRow(const QList<QPair<QString, int>> &titles)
{
    QString row = QStringLiteral("<tr>");
    for (const auto &[t, width] : titles)
        row += QStringLiteral("<th bgcolor=\"#d8d8d8\" align=\"left\" width=\"%2%\" nowrap>%1</th>").arg(esc(t)).arg(width);
    return row + QStringLiteral("</tr>");
}

// right aligns and forbids wrapping, keep only forbids wrapping, span above 1 adds colspan; for
// example cell("1.234,50", true) gives a right-aligned, unwrapped cell.
QString cell(const QString &text, bool right = false, int span = 1, bool bold = false, bool keep = false)
{
    QString attrs;
    // Amounts and dates never break inside.
    if (right)
        attrs += QStringLiteral(" align=\"right\"");
    if (right || keep)
        attrs += QStringLiteral(" nowrap");
    if (span > 1)
        attrs += QStringLiteral(" colspan=\"%1\"").arg(span);
    const QString body = bold ? QStringLiteral("<b>%1</b>").arg(esc(text)) : esc(text);
    // The multi-argument arg substitutes both values in one pass, so a percent sign inside the
    // escaped text is not replaced again.
    return QStringLiteral("<td%1>%2</td>").arg(attrs, body);
}

// A document for A4 with a font that holds the Turkish letters; every table
// repeats its first row (the column titles) on each page it runs onto.
std::unique_ptr<QTextDocument> makeDocument(const QString &html)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    doc->setDefaultFont(font);
    doc->setDefaultStyleSheet(QStringLiteral("h2{margin:0;} h3{margin-top:6px;} p{margin:0;}"));
    doc->setHtml(html);
    // Only direct children of the root frame are visited, so only top-level tables get the
    // repeated title row.
    for (QTextFrame *f : doc->rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            QTextTableFormat fmt = t->format();
            fmt.setHeaderRowCount(1);
            t->setFormat(fmt);
        }
    }
    return doc;
}

QString tableOpen()
{
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse;\">");
}

} // namespace

std::unique_ptr<QTextDocument> statement(const Heading &h, TUniQuery *hesap)
{
    QString html = headingHtml(h, QStringLiteral("Hesap Ekstresi"));
    html += tableOpen();
    html += headerRow({{QStringLiteral("Tarih"), 15}, {QStringLiteral("Tür"), 10}, {QStringLiteral("Açıklama"), 45},
                       {QStringLiteral("Borç"), 15}, {QStringLiteral("Ödeme"), 15}});
    const int n = hesap->RecordCount();
    for (int i = 0; i < n; ++i) {
        // A row with TURID 1 is a payment: its amount goes in the Ödeme column, any other row's in
        // the Borç column.
        const bool odeme = hesap->FieldAt(i, QStringLiteral("TURID")).AsInteger() == 1;
        QString aciklama = hesap->FieldAt(i, QStringLiteral("ACIKLAMA")).AsString();
        const QString tur = hesap->FieldAt(i, QStringLiteral("ODEMETURU")).AsString();
        // A payment's type is appended in parentheses; description "Peşin" with type "Nakit" gives
        // "Peşin (Nakit)", an empty description just "(Nakit)".
        if (odeme && !tur.isEmpty())
            aciklama += (aciklama.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(%1)").arg(tur);
        const QString tutar = money(hesap->FieldAt(i, QStringLiteral("TUTAR")).Value());
        html += QStringLiteral("<tr>") + cell(shownDate(hesap->FieldAt(i, QStringLiteral("TARIH")).Value()), false, 1, false, true)
                + cell(hesap->FieldAt(i, QStringLiteral("TUR")).AsString()) + cell(aciklama)
                + cell(odeme ? QString() : tutar, true) + cell(odeme ? tutar : QString(), true) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // The totals exactly as the sheet shows them (same rows, same function).
    const double borc = n ? hesap->FieldAt(0, QStringLiteral("BORC")).AsFloat() : 0.0;
    const double odenen = n ? hesap->FieldAt(0, QStringLiteral("ODENEN")).AsFloat() : 0.0;
    const double kalan = n ? hesap->FieldAt(0, QStringLiteral("KALAN")).AsFloat() : 0.0;
    html += QStringLiteral("<p><br>Toplam Borç : <b>%1</b><br>Toplam Ödenen : <b>%2</b><br>Bakiye : <b>%3</b></p>")
                .arg(esc(Card::lira(borc)), esc(Card::lira(odenen)), esc(Card::lira(kalan)));
    return makeDocument(html);
}

std::unique_ptr<QTextDocument> history(const Heading &h, const QString &arac, TUniQuery *visits, TUniQuery *lines,
                                       const QVariant &musteriId)
{
    QString html = headingHtml(h, QStringLiteral("Araç Servis Geçmişi"));
    html += QStringLiteral("<p>Araç : <b>%1</b></p><br>").arg(esc(arac));
    html += tableOpen();
    // Each visit is a row over the whole width (date, kilometres, who
    // brought it), followed by its lines and its total.
    html += headerRow({{QStringLiteral("İşlem"), 44}, {QStringLiteral("Miktar"), 10}, {QStringLiteral("B.Fiyat"), 15},
                       {QStringLiteral("Tutar"), 15}, {QStringLiteral("Garanti Bitiş"), 16}});
    // Lines by visit (vehicle record and visit number identify a visit
    // within the workshop).
    QMultiHash<QPair<int, int>, int> byVisit;
    // Rows are grouped under the pair of vehicle record and visit number; a line whose pair
    // matches no visit is never printed.
    for (int i = lines->RecordCount() - 1; i >= 0; --i)
        byVisit.insert({lines->FieldAt(i, QStringLiteral("T_ARACID")).AsInteger(),
                        lines->FieldAt(i, QStringLiteral("T_BAKIMID")).AsInteger()},
                       i);
    // A null or non-numeric customer value becomes 0 here.
    const int current = musteriId.toInt();
    for (int v = 0; v < visits->RecordCount(); ++v) {
        const QPair<int, int> key{visits->FieldAt(v, QStringLiteral("T_ARACID")).AsInteger(),
                                  visits->FieldAt(v, QStringLiteral("T_BAKIMID")).AsInteger()};
        // A previous owner's visit is marked; who brought it then is that
        // owner's business and is left out.
        const bool previousOwner = visits->FieldAt(v, QStringLiteral("T_MUSTERIID")).AsInteger() != current;
        // For example a visit at 45000 km brought by Ali reads "<date>  -  Km : 45000  -  Getiren
        // : Ali".
        QString visitText = shownDate(visits->FieldAt(v, QStringLiteral("T_TARIH")).Value()) + QStringLiteral("  -  Km : ")
                            + visits->FieldAt(v, QStringLiteral("KM")).AsString();
        if (previousOwner) {
            visitText += QStringLiteral("  -  Önceki sahip");
        } else {
            const QString kisi = visits->FieldAt(v, QStringLiteral("T_KISI")).AsString();
            if (!kisi.isEmpty())
                visitText += QStringLiteral("  -  Getiren : ") + kisi;
        }
        html += QStringLiteral("<tr bgcolor=\"#eeeeee\">") + cell(visitText, false, 5, true) + QStringLiteral("</tr>");
        qint64 total = 0;
        QList<int> rows = byVisit.values(key);
        // Sorted so a visit's lines print in query order whatever order the hash returns them in;
        // a visit without lines prints its row and a total of 0,00.
        std::sort(rows.begin(), rows.end());
        for (int i : rows) {
            // Lines with T_TUR 0 are material the customer brought: their amount is still printed
            // but kept out of the visit total.
            const bool getirdi = lines->FieldAt(i, QStringLiteral("T_TUR")).AsInteger() == 0;
            QString ad = lines->FieldAt(i, QStringLiteral("T_KARTADI")).AsString();
            const QString aciklama = lines->FieldAt(i, QStringLiteral("T_ACIKLAMA")).AsString();
            if (!aciklama.isEmpty())
                ad += QStringLiteral(" - ") + aciklama;
            if (getirdi)
                ad += QStringLiteral(" (Kendisi Getirdi)");
            const QVariant tutar = lines->FieldAt(i, QStringLiteral("T_TUTAR")).Value();
            if (!getirdi)
                total += kurus(tutar);
            html += QStringLiteral("<tr>") + cell(ad) + cell(lines->FieldAt(i, QStringLiteral("T_ADET")).AsString(), true)
                    + cell(money(lines->FieldAt(i, QStringLiteral("T_BIRIMFIYAT")).Value()), true) + cell(money(tutar), true)
                    + cell(lines->FieldAt(i, QStringLiteral("GARANTIBITIS")).AsString(), false, 1, false, true)
                    + QStringLiteral("</tr>");
        }
        // The label spans the first three columns and the total sits under Tutar, with an empty
        // last cell, so the row fills all five columns.
        html += QStringLiteral("<tr>") + cell(QStringLiteral("Bakım Toplamı"), true, 3, true) + cell(moneyKurus(total), true, 1, true)
                + cell(QString()) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return makeDocument(html);
}

// Success is judged only by a non-empty file existing at the path once printing is done.
bool savePdf(QTextDocument *doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The document keeps 2 cm on every side itself when printed.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(doc->metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Zerkon"));
    doc->print(&writer);
    return QFileInfo(path).exists() && QFileInfo(path).size() > 0;
}

void show(QWidget *parent, QTextDocument *doc, const QString &fileName)
{
    // With a seam set, neither printer nor dialog is created.
    if (g_previewSeam) {
        g_previewSeam(doc);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins, as in savePdf, so the preview and the saved PDF lay out the same.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [doc](QPrinter *p) { doc->print(p); });
    // The PDF action is added only when the preview has a toolbar; without one the dialog opens
    // with no save action.
    if (auto *bar = dlg.findChild<QToolBar *>()) {
        QAction *pdf = bar->addAction(QStringLiteral("PDF olarak kaydet"));
        pdf->setObjectName(QStringLiteral("PdfKaydet"));
        // The dialog is captured by reference, which holds because exec below blocks until it
        // closes.
        QObject::connect(pdf, &QAction::triggered, &dlg, [&dlg, doc, fileName] {
            const QString path = QFileDialog::getSaveFileName(&dlg, QStringLiteral("PDF olarak kaydet"), fileName,
                                                              QStringLiteral("PDF (*.pdf)"));
            // A cancelled file dialog returns an empty path, and nothing is written.
            if (path.isEmpty())
                return;
            if (!savePdf(doc, path))
                Dialogs::Error(QStringLiteral("PDF dosyası yazılamadı: ") + path);
        });
    }
    dlg.resize(1000, 800);
    dlg.exec();
}

// Slashes, backslashes and colons become hyphens and the name is trimmed; title "Hesap Ekstresi"
// with name " A/B " gives "Hesap Ekstresi - A-B.pdf".
QString fileName(const QString &title, const QString &name)
{
    QString n = name;
    for (QChar &c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('-');
    return title + QStringLiteral(" - ") + n.trimmed() + QStringLiteral(".pdf");
}

// Passing an empty function brings back the preview dialog.
void setPreviewSeam(std::function<void(QTextDocument *)> seam) { g_previewSeam = std::move(seam); }

} // namespace CardPrint
