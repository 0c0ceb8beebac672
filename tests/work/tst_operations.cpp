/*
 * Drives the performed-operations window end to end against a seeded database. Each test reseeds
 * the same customer, vehicle, visits, catalogue and lines through fixture(), signs in and opens
 * the customer card. It then calls withWindow, which clicks an opener and runs a checking lambda
 * inside the window's modal loop from a zero-delay timer before closing the window. Results are
 * read back from the window's widgets, from rows of AT_MUSTERI_ARAC_BAKIM_P through line() and
 * lines(), and from the dialogs recorded by Dialogs and filtered by boxes(). init() resets the
 * database and Seams before every test function and data row, so queued answers and recorded
 * dialogs never carry over.
 */
#include "app/Application.h"
// The performed-operations window opened from the customer card's pencil:
// the hand-over, the catalogue and the visit's lines, adding (with the
// duplicate question), editing, quantity ±1, deleting, the price rule of the
// customer-supplied switch, the window's warning line, and the card's
// refresh after every way of closing the window.

#include "card/CardFixture.h"

#include "ui/PanelBaslik.h"
#include "ui/Skin.h"
#include "work/OperationsStatements.h"
#include "work/UYapilanIslemler.h"

#include <QAction>
#include "ui/Slider.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <climits>
#include <memory>

using namespace CardTest;
using Dialogs::Answer;

namespace {

// The ways to close the window. Esc sends the Escape key to the focused widget. BtnKapat and
// sButton1 click those buttons. CloseBox calls close(), which goes through the window's close
// handling the way the title bar's box does.
enum class Close { Esc, BtnKapat, sButton1, CloseBox };

// Catalogue rows in list order (favourite first, then by name).
enum CatalogueRow { Filtre = 0, Balata = 1, Hidrolik = 2, YagDegisimi = 3 };

} // namespace

// Registers Close as a meta-type so cardFollowsEveryClose_data can declare a column of it and
// QFETCH can read it back.
Q_DECLARE_METATYPE(Close)

class TestOperations : public QObject {
    Q_OBJECT
private:
    // Customer 10 owns vehicle 101 (bought from customer 20, whose passive
    // record 90 keeps his visit). Visit 2 of 101 (15.01.2026, the newest, so
    // selected when the card opens) has three valid lines and a deleted one
    // numbered 5; visit 1 has none. The catalogue: Filtre (favourite, 80,00),
    // Balata (12,50, warranty 1 day), Hidrolik (priced each time), Yağ
    // Değişimi (250,00, warranty 6 months, the line still holds 200,00) and
    // a passive entry. Workshop 2 owns rows with the same numbers.
    void fixture()
    {
        // The UPDATE below only takes effect on a workshop row that already exists when it runs,
        // so this call comes first.
        baseData();
        // Line numbers (T_SIRAID) 1, 2, 3 and the deleted 5 make 6 the next free number, which the
        // add tests read back with line(6). In this data T_TUR 1 is a charged line and 0 the
        // customer's own, matching what the customerBrought rows store. Visit 2's valid lines give
        // the starting total 400,00 + 0,00 + 12,50 = 412,50. The lines table starts with six rows
        // in all, the figure lines() is compared against.
        TestDb::exec(QStringLiteral(
            "UPDATE AT_FIRMA SET T_RENK_KULLANILSINMI=1, T_RENK_MUSTERIGETIRDI='$0080FFFF', T_UYARI_SURESI=3 WHERE T_FIRMAID=1;\n"
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz'),(1,20,'Mehmet Kaya');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF) VALUES "
            "(1,10,101,'34ABC01',7,'Egea',2019,'','SASE1',1),"
            "(1,20,90,'34ABC01',7,'Egea',2019,'','SASE1',0);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI) VALUES "
            "(1,10,101,1,1,'2025-11-01',48000,58000,'Ahmet'),"
            "(1,10,101,2,1,'2026-01-15',52500,62500,'Ayşe'),"
            "(1,20,90,1,1,'2025-05-20',41000,51000,'Mehmet');\n"
            "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIKKULLANILAN,T_AKTIF) VALUES "
            "(1,1,'Yağ Değişimi','5W30 yağ ile',250.00,1,6,2,0,1),"
            "(1,2,'Filtre','',80.00,0,0,0,1,1),"
            "(1,3,'Balata','Ön takım',12.50,1,1,3,0,1),"
            "(1,4,'Hidrolik','',0,0,0,0,0,1),"
            "(1,5,'Eski İşlem','',10.00,0,0,0,0,0),"
            "(2,1,'Başka',999.00,0,0,0,0,0,1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) VALUES "
            "(1,10,101,2,1,1,2,1,200.00,400.00,'Motor yağı',1,6,2,1),"
            "(1,10,101,2,2,2,1,0,0,0,'Kendi filtresi',0,0,0,1),"
            "(1,10,101,2,3,3,1,1,12.50,12.50,'Ön',0,0,0,1),"
            "(1,10,101,2,5,4,1,1,99.00,99.00,'silindi',0,0,0,0),"
            "(1,20,90,1,1,1,1,1,300.00,300.00,'eski sahip',0,0,0,1),"
            "(2,10,101,2,9,1,1,1,5.00,5.00,'başka servis',0,0,0,1);\n"));
    }

    // Every card-based test starts here, so all of them begin on customer 10 with plate 34ABC01
    // and visit 2 selected.
    TFrmAra *open(MainWindowFixture &f)
    {
        signIn(f);
        return openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABC01"));
    }

    static void closeBy(TFrmYapilanIslemler *w, Close how)
    {
        // Esc goes to the focused widget, not to the window, so each field's own key handling is
        // part of the path, with the window as fallback when nothing has focus. The two button
        // cases use real mouse clicks.
        switch (how) {
        case Close::Esc:
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
            break;
        case Close::BtnKapat:
            QTest::mouseClick(w->BtnKapat, Qt::LeftButton);
            break;
        case Close::sButton1:
            QTest::mouseClick(w->sButton1, Qt::LeftButton);
            break;
        case Close::CloseBox:
            w->close();
            break;
        }
    }

    // Opens the window through the card's pencil, the real modal path:
    // drive runs inside the modal loop, then the window is closed (unless
    // drive closed it). Returns whether the window was seen.
    bool withWindow(TFrmAra *card, const std::function<void(TFrmYapilanIslemler *)> &drive,
                    Close how = Close::Esc, QWidget *clicked = nullptr, QPoint at = QPoint())
    {
        // Shared with the timer's lambda, which is copied into the timer, so the lambda can report
        // back to this call. It stays false when the opener shows no window.
        auto seen = std::make_shared<bool>(false);
        // The timer belongs to this call: when the pencil opens nothing, it
        // dies with the call instead of driving the window of a later one.
        QObject call;
        // The zero-delay shot can only fire once an event loop runs, and the only one running is
        // the window's modal loop entered inside the mouseClick below. So drive runs while the
        // window is up, and the click returns after the window is gone.
        QTimer::singleShot(0, &call, [seen, drive, how] {
            // The global is read when the shot fires. If it is null, the opener refused and seen
            // stays false.
            TFrmYapilanIslemler *w = FrmYapilanIslemler;
            if (!w)
                return;
            *seen = true;
            w->activateWindow();
            QTest::qWaitForWindowExposed(w);
            drive(w);
            // The window is only closed if drive left this same window visible. A drive that
            // closed it itself is left alone.
            if (FrmYapilanIslemler == w && w->isVisible())
                closeBy(w, how);
            // Never leave a modal loop running behind a failed check.
            if (FrmYapilanIslemler == w && w->isVisible())
                w->reject();
        });
        // A caller-supplied widget and point replace the pencil, so other openers, such as the
        // operations title or the empty-panel label, go through the same modal path.
        QTest::mouseClick(clicked ? clicked : card->BtnIslemEkle, Qt::LeftButton, Qt::NoModifier, at);
        return *seen;
    }

    static QString line(int sira, int firma = 1)
    {
        // Casting the amounts to text returns them as stored, with both decimals (250.00, 12.50).
        // The expected strings can then be compared exactly instead of through a floating-point
        // conversion.
        const auto r = TestDb::rows(QStringLiteral(
            "SELECT T_ISLEMID,T_ADET,T_TUR,CAST(T_BIRIMFIYAT AS CHAR),CAST(T_TUTAR AS CHAR),T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF "
            "FROM AT_MUSTERI_ARAC_BAKIM_P WHERE T_FIRMAID=%1 AND T_MUSTERIID=10 AND T_ARACID=101 AND T_BAKIMID=2 AND T_SIRAID=%2")
                                        .arg(firma).arg(sira));
        // A line number with no row in that workshop and visit gives an empty string, not an
        // error.
        if (r.isEmpty())
            return QString();
        QStringList parts;
        for (const QVariant &v : r.first())
            parts << v.toString();
        // Fields are joined with '|' in select order: entry id, quantity, kind, unit price, total,
        // description, warranty flag, warranty length, warranty unit, active flag. For example,
        // the fixture's first line reads 1|2|1|200.00|400.00|Motor yağı|1|6|2|1.
        return parts.join(QLatin1Char('|'));
    }

    static int lines(const QString &where = QStringLiteral("1=1"))
    {
        // The default condition counts every row of the table, across all workshops, customers and
        // visits. After the fixture this is 6, and each successful add makes it one more.
        return TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC_BAKIM_P WHERE " + where).toInt();
    }

    static QList<Dialogs::Shown> boxes(Dialogs::Kind kind)
    {
        // Keeps only dialogs of the requested kind, in recorded order. Because init() resets the
        // record, the count covers everything shown since the current test began.
        QList<Dialogs::Shown> out;
        for (const auto &s : Dialogs::shown())
            if (s.kind == kind)
                out << s;
        return out;
    }

    // Clicks the name column of a catalogue row, the way a user picks an entry. Column 1 is the
    // catalogue's only visible column.
    static void pick(TFrmYapilanIslemler *w, int row) { clickCell(w->GridIslem, row, 1); }

    // Row of the lines grid holding the line with this name.
    static int rowOf(TFrmYapilanIslemler *w, const QString &name)
    {
        // Searches the visible name column by exact text. It returns -1 when no line has that
        // name, and the first match when two lines share one.
        return column(w->GridIslemSecili, 1).indexOf(name);
    }

private slots:
    // The database is prepared once for the run. Per-test state is cleared in init().
    void initTestCase() { TestDb::init(); }
    void init()
    {
        // Running before each test function and each data row, these calls give every case the
        // same empty database, no queued dialog answers and no recorded dialogs.
        TestDb::reset();
        Seams::reset();
    }

    void opensForTheSelectedVisit()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // Visit 2 is selected as the card opens, so the window must receive 2 as its visit id.
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        const bool seen = withWindow(card, [&](TFrmYapilanIslemler *w) {
            QVERIFY(w->isModal());
            QCOMPARE(w->parentWidget(), card);
            QCOMPARE(w->windowTitle(), QStringLiteral("FrmYapilanIslemler"));
            QVERIFY(!(w->windowState() & Qt::WindowMaximized));
            // The caption is built from vehicle 101's plate, year, brand and model, followed by a
            // fixed ending.
            QCOMPARE(w->LblSecilen->text(), QStringLiteral("34ABC01 - 2019 Model - Fiat - Egea İçin Seçilen İşlemler"));
            QCOMPARE(w->E_Y_MusteriID->text(), QStringLiteral("10"));
            QCOMPARE(w->E_Y_AracID->text(), QStringLiteral("101"));
            QCOMPARE(w->E_Y_BakimID->text(), QStringLiteral("2"));
            TPanelBaslik *help = w->PanelBaslik;
            QCOMPARE(help->Caption(), QStringLiteral("İşlem Ekle"));
            QCOMPARE(help->LblFormBaslik->text(), QStringLiteral("İşlem Ekle"));
            QCOMPARE(help->LblFormAciklama->text(),
                     QStringLiteral("Araca Yapılan işlemleri seçiniz. Yeni işlem tanıtmak için Tanımlama Menüsünden Yapılan İşlemler Ekranını Kullanınız."));
            QCOMPARE(help->LblFormEgitim->text(), QString());
            QCOMPARE(help->LblFormAltAciklama->text(), QString());
            QCOMPARE(help->OpenWidth(), 500);

            // Catalogue: active entries of this workshop, favourite first,
            // only the name shown.
            TDBGrid *c = w->GridIslem;
            QVERIFY(c->isVisible());
            QVERIFY(!w->LblIslemYok->isVisible());
            // Filtre leads because it is the favourite, and the rest follow by name. The passive
            // entry and workshop 2's entry are absent.
            QCOMPARE(column(c, 1), (QStringList{"Filtre", "Balata", "Hidrolik", "Yağ Değişimi"}));
            QCOMPARE(c->ColumnTitle(1), QStringLiteral("İşlem Adı"));
            QCOMPARE(c->ColumnTitleAlignment(1), Qt::Alignment(Qt::AlignHCenter));
            QCOMPARE(c->ColumnAlignment(1), Qt::Alignment(Qt::AlignLeft));
            for (int col : {0, 2, 3, 4, 5, 6})
                QVERIFY(!c->ColumnVisible(col));
            QVERIFY(!c->VerticalBarVisible());

            // Lines: charged first, then the customer's own, each by name;
            // the deleted line and the other workshop's line are not listed.
            TDBGrid *g = w->GridIslemSecili;
            QVERIFY(g->isVisible());
            QVERIFY(!w->LblEkliIslemYok->isVisible());
            // Balata (12,50) and Yağ Değişimi (400,00) are charged, so they come first by name.
            // Filtre is the customer's own, so it comes last.
            QCOMPARE(column(g, 1), (QStringList{"Balata", "Yağ Değişimi", "Filtre"}));
            QCOMPARE(column(g, 2), (QStringList{"1", "2", "1"}));
            // Unit prices show the line's stored value, so Yağ Değişimi reads 200,00, not the
            // catalogue's current 250,00. Its warranty end below is the visit date 15.01.2026 plus
            // 6 of unit 2 (months), giving 15.07.2026.
            QCOMPARE(column(g, 3), (QStringList{"12,50", "200,00", "0,00"}));
            QCOMPARE(column(g, 4), (QStringList{"12,50", "400,00", "0,00"}));
            // A line without a warranty date keeps its description.
            QCOMPARE(column(g, 15), (QStringList{"Ön", "Motor yağı - Garanti Bitiş : 15.07.2026", "Kendi filtresi"}));
            const QStringList titles{"İşlem Adı", "Miktar", "B.Fiyat", "Tutar"};
            for (int col = 1; col <= 4; ++col)
                QCOMPARE(g->ColumnTitle(col), titles.at(col - 1));
            QCOMPARE(g->ColumnTitle(15), QStringLiteral("Açıklama"));
            QCOMPARE(g->ColumnAlignment(2), Qt::Alignment(Qt::AlignHCenter));
            QCOMPARE(g->ColumnAlignment(3), Qt::Alignment(Qt::AlignRight));
            QCOMPARE(g->ColumnAlignment(4), Qt::Alignment(Qt::AlignRight));
            for (int col : {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
                QVERIFY(!g->ColumnVisible(col));
            // Integer division spreads the width beyond 693 px over the visible columns. For
            // example, a grid 719 px wide gives (719 − 693) / 13 = 2, so the name column is 262 px
            // and the quantity column 57 px.
            const int hesapla = (g->width() - 693) / 13;
            QCOMPARE(w->grid_hesapla, hesapla);
            QCOMPARE(g->ColumnWidth(1), hesapla + 260);
            QCOMPARE(g->ColumnWidth(2), hesapla + 55);
            QCOMPARE(g->ColumnWidth(3), hesapla + 85);
            QCOMPARE(g->ColumnWidth(4), hesapla + 86);
            const QFont ascFont = g->model()->index(0, 15).data(Qt::FontRole).value<QFont>();
            QCOMPARE(ascFont.pointSize(), 8);
            QVERIFY(!g->VerticalBarVisible());
            // 12,50 + 400,00 + 0,00 over the three listed lines. The deleted line's 99,00 and
            // workshop 2's 5,00 are not counted.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 412,50"));
            QCOMPARE(w->sLabel1->text(), QStringLiteral("   TL"));
            // The customer's own material coloured (the workshop uses colours).
            QCOMPARE(g->RowFill(2), std::optional<QColor>(QColor(255, 255, 128)));
            QCOMPARE(g->RowFill(0), std::optional<QColor>());
            // Without the workshop's colour setting nothing is coloured.
            KULLANICIBILGI.RENK_KULLANILSINMI = 0;
            // RowFill answers from the flag's current value without a reload, so clearing it is
            // enough. The flag is restored at once for the checks that follow.
            QCOMPARE(g->RowFill(2), std::optional<QColor>());
            KULLANICIBILGI.RENK_KULLANILSINMI = 1;

            // The entry row after the reset.
            QCOMPARE(w->duzenleniyor, 0);
            QCOMPARE(w->LblIslemAdi->text(), QString());
            QCOMPARE(w->E_IslemID->text(), QString());
            QCOMPARE(w->E_Miktar->text(), QStringLiteral("1"));
            QCOMPARE(w->E_Miktar->minimum(), 1);
            // The quantity box cannot go below 1, which is why the empty-quantity refusal in
            // addRefusals is reached by clearing the text rather than by setting a value.
            QCOMPARE(w->E_Miktar->maximum(), INT_MAX);
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("0,00"));
            QVERIFY(w->E_Tutar->isEnabled());
            QVERIFY(!w->S_MalzMusteriMiGetirdi->isChecked());
            QCOMPARE(w->P_MiktarEkle->text(), QStringLiteral("Miktar Ekle  (+1)"));
            QCOMPARE(w->P_MiktarAzalt->text(), QStringLiteral("Miktar Azalt (-1)"));
            // Labels that show data show it as typed.
            for (QLabel *l : {w->LblSecilen, w->LblIslemAdi, w->LblMalzAciklama, w->LblToplamTutar, w->LblUyariIslemler})
                QCOMPARE(l->textFormat(), Qt::PlainText);
        });
        // seen proves the window appeared at all. The next lines prove it was destroyed after
        // closing, not just hidden: the global is null and no such child is left under the card.
        QVERIFY(seen);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(FrmYapilanIslemler, nullptr);   // freed
        QVERIFY(card->findChildren<TFrmYapilanIslemler *>().isEmpty());
    }

    void windowStateFollowsTheMainWindow()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // The main window is maximised before the window opens. The window must take the same
        // state when shown.
        f.w->showMaximized();
        Qt::WindowStates state;
        withWindow(card, [&](TFrmYapilanIslemler *w) { state = w->windowState(); });
        QVERIFY(state & Qt::WindowMaximized);
    }

    void verticalBars_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("catalogueBar");
        QTest::addColumn<bool>("linesBar");
        // The catalogue fits 15 rows and the lines grid 11 before a vertical bar appears. One more
        // of each shows both bars.
        QTest::newRow("15 entries, 11 lines") << 15 << 11 << false << false;
        QTest::newRow("16 entries, 12 lines") << 16 << 12 << true << true;
    }
    void verticalBars()
    {
        QFETCH(int, entries);
        QFETCH(int, lineCount);
        QFETCH(bool, catalogueBar);
        QFETCH(bool, linesBar);
        fixture();
        // Workshop 1's whole catalogue and all its lines are removed, so the grids hold exactly
        // entries and lineCount rows.
        TestDb::exec(QStringLiteral("DELETE FROM AT_KART WHERE T_FIRMAID=1;\n"
                                    "DELETE FROM AT_MUSTERI_ARAC_BAKIM_P WHERE T_FIRMAID=1"));
        QStringList kart, satir;
        // Every generated line points at entry 1 with quantity 1 and 10,00. Only the number of
        // rows matters for the bars.
        for (int i = 1; i <= entries; ++i)
            kart << QStringLiteral("(1,%1,'İşlem %1',10.00)").arg(i);
        for (int i = 1; i <= lineCount; ++i)
            satir << QStringLiteral("(1,10,101,2,%1,1,1,1,10.00,10.00)").arg(i);
        TestDb::exec(QStringLiteral("INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_TUTAR) VALUES ") + kart.join(',') + QStringLiteral(";\n")
                     + QStringLiteral("INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR) VALUES ")
                     + satir.join(','));
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            QCOMPARE(w->GridIslem->VerticalBarVisible(), catalogueBar);
            QCOMPARE(w->GridIslemSecili->VerticalBarVisible(), linesBar);
            // The lines grid never needs a horizontal bar, not even when its vertical bar takes
            // width.
            QVERIFY(!w->GridIslemSecili->horizontalScrollBar()->isVisible());
        });
        QVERIFY(!QTest::currentTestFailed());
    }

    void addLines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("price");        // typed over the entry's price; empty: kept
        QTest::addColumn<bool>("customerBrought");
        QTest::addColumn<bool>("enter");           // Enter in the description instead of the button
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("total");
        // Each total adds the new line to 412,50. 3 × 250,00 = 750,00 gives 1.162,50, and the line
        // copies Yağ Değişimi's warranty 1|6|2. A customer-supplied line stores kind 0, price 0,00
        // and no warranty, so the total stays 412,50.
        QTest::newRow("fixed price with warranty") << int(YagDegisimi) << 3 << "" << false << false
                                                   << "1|3|1|250.00|750.00|it's \"new\"|1|6|2|1" << "Yağ Değişimi Kaydedildi."
                                                   << "Toplam : 1.162,50";
        QTest::newRow("3 x 12,50 is 37,50") << int(Balata) << 3 << "" << false << true
                                            << "3|3|1|12.50|37.50|it's \"new\"|1|1|3|1" << "Balata Kaydedildi."
                                            << "Toplam : 450,00";
        QTest::newRow("priced each time") << int(Hidrolik) << 2 << "45,75" << false << false
                                          << "4|2|1|45.75|91.50|it's \"new\"|0|0|0|1" << "Hidrolik Kaydedildi."
                                          << "Toplam : 504,00";
        QTest::newRow("customer brought it") << int(YagDegisimi) << 2 << "" << true << false
                                             << "1|2|0|0.00|0.00|it's \"new\"|0|0|0|1" << "Yağ Değişimi Kaydedildi."
                                             << "Toplam : 412,50";
        QTest::newRow("large amount stays exact") << int(Hidrolik) << 7 << "1.234.567.890,13" << false << false
                                                  << "4|7|1|1234567890.13|8641975230.91|it's \"new\"|0|0|0|1"
                                                  << "Hidrolik Kaydedildi." << "Toplam : 8.641.975.643,41";
    }
    void addLines()
    {
        QFETCH(int, row);
        QFETCH(int, adet);
        QFETCH(QString, price);
        QFETCH(bool, customerBrought);
        QFETCH(bool, enter);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QFETCH(QString, total);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // Adding an entry already on the visit asks first.
        Seams::answer({Answer::Yes});
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, row);
            // Picking an entry moves focus to the quantity and shows 1 there.
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Miktar));
            QCOMPARE(w->E_Miktar->text(), QStringLiteral("1"));
            w->E_Miktar->setValue(adet);
            if (!price.isEmpty())
                w->E_Tutar->setText(price);
            if (customerBrought) {
                // The switch empties the price to 0,00 and disables it as soon as it is clicked,
                // before any add.
                QTest::mouseClick(w->S_MalzMusteriMiGetirdi, Qt::LeftButton);
                QCOMPARE(w->E_Tutar->text(), QStringLiteral("0,00"));
                QVERIFY(!w->E_Tutar->isEnabled());
            }
            w->E_Aciklama->setText(QStringLiteral("it's \"new\""));
            if (enter)
                pressEnter(w->E_Aciklama);
            else
                QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // The SLIDER_ON skin marks a success. Refusals use SLIDER_OFF, as addRefusals checks.
            QCOMPARE(w->LblUyariIslemler->text(), message);
            QCOMPARE(skinOf(w->LblUyariIslemler), QStringLiteral("SLIDER_ON"));
            QCOMPARE(w->LblToplamTutar->text(), total);
            // Reloaded: the entry row is reset and the price field enabled
            // again after a customer-supplied line.
            QCOMPARE(w->LblIslemAdi->text(), QString());
            QCOMPARE(w->E_Aciklama->text(), QString());
            QVERIFY(w->E_Tutar->isEnabled());
            // Picking Filtre after the add shows its 80,00 in an enabled field. This shows that a
            // customer-supplied add leaves the switch off for the next pick.
            pick(w, Filtre);
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("80,00"));
            QVERIFY(w->E_Tutar->isEnabled());
        });
        QVERIFY(!QTest::currentTestFailed());
        // Next number above the deleted line's 5.
        QCOMPARE(line(6), stored);
        // One row more than the fixture's six.
        QCOMPARE(lines(), 7);
        QVERIFY(boxes(Dialogs::Kind::Error).isEmpty());
    }

    void duplicateQuestion()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            // No: nothing written, the entry row stays as it was.
            Seams::answer({Answer::No});
            pick(w, Balata);
            w->E_Miktar->setValue(2);
            w->E_Aciklama->setText(QStringLiteral("arka"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            const auto q = boxes(Dialogs::Kind::Question);
            QCOMPARE(q.size(), 1);
            QCOMPARE(q.first().caption, QStringLiteral("Tekrardan eklensin mi?."));
            QCOMPARE(q.first().text, QStringLiteral("Balata İşlemi daha önceden listeye eklemiştiniz.  Devam Etmek İstiyor musunuz?"));
            // Still six rows, since the No stopped the write. The picked entry, quantity and
            // description stay for another try.
            QCOMPARE(lines(), 6);
            QCOMPARE(w->LblIslemAdi->text(), QStringLiteral("Balata"));
            QCOMPARE(w->E_IslemID->text(), QStringLiteral("3"));
            QCOMPARE(w->E_Miktar->text(), QStringLiteral("2"));
            QCOMPARE(w->E_Aciklama->text(), QStringLiteral("arka"));

            // Yes, while another copy of the program writes the next number
            // during the question: the line takes the number after it, asked
            // once, no error box.
            Dialogs::setAnswerer([](const Dialogs::Shown &) {
                TestDb::exec(QStringLiteral(
                    "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR) "
                    "VALUES (1,10,101,2,6,2,1,1,80.00,80.00)"));
                return Answer::Yes;
            });
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // The count reaches 2: this add asked once more, and the concurrent row caused no
            // second question or error box.
            QCOMPARE(boxes(Dialogs::Kind::Question).size(), 2);
            QVERIFY(boxes(Dialogs::Kind::Error).isEmpty());
            // The line lands on 7, above the row written during the question. Its warranty 1|1|3
            // comes from Balata's catalogue entry, and the quantity kept from the refused try
            // gives 2 × 12,50 = 25,00.
            QCOMPARE(line(7), QStringLiteral("3|2|1|12.50|25.00|arka|1|1|3|1"));

            // An entry not yet on the visit asks nothing.
            pick(w, Hidrolik);
            w->E_Tutar->setText(QStringLiteral("10,00"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            QCOMPARE(boxes(Dialogs::Kind::Question).size(), 2);
            // Hidrolik's only earlier line is the deleted number 5, so no question is asked:
            // deleted lines do not count as on the visit. The previous add reset the row, so the
            // line has quantity 1 and an empty description.
            QCOMPARE(line(8), QStringLiteral("4|1|1|10.00|10.00||0|0|0|1"));
        });
        QVERIFY(!QTest::currentTestFailed());
    }

    // The line is written for the picked entry: moving the catalogue's
    // current row with the keyboard afterwards changes neither the warranty
    // nor the duplicate test nor the price the switch restores.
    void addUsesThePickedEntry()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        Seams::answer({Answer::Yes});
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, YagDegisimi);
            // The current row moves without a click (as the arrow keys do).
            w->GridIslem->SelectRow(Hidrolik);
            // The dataset behind the catalogue now points at Hidrolik, while the picked entry
            // stays Yağ Değişimi.
            QCOMPARE(FrmData->UniBos->RecNo(), int(Hidrolik));
            // Switching on and then off restores the picked entry's price, 250,00, not the 0 of
            // Hidrolik under the current row.
            QTest::mouseClick(w->S_MalzMusteriMiGetirdi, Qt::LeftButton);
            QTest::mouseClick(w->S_MalzMusteriMiGetirdi, Qt::LeftButton);
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("250,00"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // Yağ Değişimi is already on the visit: asked.
            QCOMPARE(boxes(Dialogs::Kind::Question).size(), 1);
        });
        QVERIFY(!QTest::currentTestFailed());
        // Price 250,00 and warranty 1|6|2 are Yağ Değişimi's. Hidrolik has no price and no
        // warranty.
        QCOMPARE(line(6), QStringLiteral("1|1|1|250.00|250.00||1|6|2|1"));
    }

    // Enter: quantity -> price -> add; the keys reach the fields through
    // the real key events.
    void enterChain()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        Seams::answer({Answer::Yes});
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            // A description typed first stays when the entry is picked.
            w->E_Aciklama->setText(QStringLiteral("önce"));
            pick(w, Hidrolik);
            QCOMPARE(w->E_Aciklama->text(), QStringLiteral("önce"));
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Miktar));
            // Return in the quantity only moves focus on to the price. The unchanged count shows
            // nothing was written.
            QTest::keyClick(w->E_Miktar, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Tutar));
            QCOMPARE(lines(), 6);
            // A pasted text that is no amount is reported on the main
            // window's line when the field is left, and emptied.
            w->E_Tutar->setText(QStringLiteral("12a"));
            // Leaving the price field runs the format check. The report goes to the main window's
            // line, the field is emptied and focus is put back on it.
            w->E_Aciklama->setFocus();
            QCOMPARE(warning(f), QStringLiteral("12a Hatalı Para Formatı Tespit Edildi. "));
            QCOMPARE(w->E_Tutar->text(), QString());
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Tutar));
            QTest::keyClicks(w->E_Tutar, QStringLiteral("75"));
            // The keys pass through the field's own handling, which shows the typed 75 as 75,00.
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("75,00"));
            // Return in the price performs the add. Hidrolik is not on the visit, so no question
            // is asked.
            QTest::keyClick(w->E_Tutar, Qt::Key_Return);
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Hidrolik Kaydedildi."));
        });
        QVERIFY(!QTest::currentTestFailed());
        // The description typed before the pick is stored with the line.
        QCOMPARE(line(6), QStringLiteral("4|1|1|75.00|75.00|önce|0|0|0|1"));
        QVERIFY(boxes(Dialogs::Kind::Question).isEmpty());
    }

    void addRefusals()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            // Each refusal shows its text on the window's own line with the SLIDER_OFF skin and
            // starts the window's own TimUyar at 1000 ms.
            auto refused = [&](const QString &text) {
                QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
                QCOMPARE(w->LblUyariIslemler->text(), text);
                QCOMPARE(skinOf(w->LblUyariIslemler), QStringLiteral("SLIDER_OFF"));
                QVERIFY(w->TimUyar->isActive());
                QCOMPARE(w->TimUyar->interval(), 1000);
            };
            refused(QStringLiteral("Sol listeden İşlem Seçiniz."));
            // Stopping here keeps one failed refusal from making the later ones fail for the wrong
            // reason.
            if (QTest::currentTestFailed())
                return;
            pick(w, Filtre);
            w->E_Miktar->clear();
            refused(QStringLiteral("Miktar kısmı Boş Olamaz."));
            if (QTest::currentTestFailed())
                return;
            // The quantity stays empty while the three ids are cleared one after another, yet each
            // id message wins. So the id checks come before the quantity check, with customer
            // before vehicle and vehicle before visit.
            w->E_Y_BakimID->clear();
            refused(QStringLiteral("Hata! Bakım Bilgileri Alınamadı."));
            w->E_Y_AracID->clear();
            refused(QStringLiteral("Hata! Araç Bilgileri Alınamadı."));
            w->E_Y_MusteriID->clear();
            refused(QStringLiteral("Hata! Müşteri Bilgileri Alınamadı."));
        });
        QVERIFY(!QTest::currentTestFailed());
        // No refusal wrote a row.
        QCOMPARE(lines(), 6);
        // The main window's line is not used for these.
        QCOMPARE(warning(f), QString());
    }

    // A pasted price with a third decimal is rounded once, and the total is
    // that rounded price times the quantity. A total the line's column
    // cannot hold is refused before any statement, on add and on +1.
    void pastedPriceAndTotalLimit()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // Once the first Hidrolik add succeeds, Hidrolik is on the visit, so later Hidrolik adds
        // can ask the duplicate question. Answers are queued for that.
        Seams::answer({Answer::Yes, Answer::Yes});
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, Hidrolik);
            w->E_Miktar->setValue(3);
            // 12,345 is rounded to 12,35 first, so the total is 3 × 12,35 = 37,05. Rounding the
            // product instead would give 3 × 12,345 = 37,035, then 37,04.
            w->E_Tutar->setText(QStringLiteral("12,345"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Hidrolik Kaydedildi."));
            QCOMPARE(line(6), QStringLiteral("4|3|1|12.35|37.05||0|0|0|1"));

            pick(w, Hidrolik);
            w->E_Miktar->setValue(2);
            // 2 × 5.000.000.000.000,00 = 10.000.000.000.000,00 needs 14 integer digits. That is
            // one more than the largest stored value, 9.999.999.999.999,99, has.
            w->E_Tutar->setText(QStringLiteral("5.000.000.000.000,00"));
            qint64 sent = TUniQuery::statementsSent();
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // An unchanged statement counter proves the refusal happens before the database is
            // touched.
            QCOMPARE(TUniQuery::statementsSent(), sent);
            QCOMPARE(w->LblUyariIslemler->text(),
                     QStringLiteral("Tutar Çok Büyük: Miktar x Birim Fiyat Toplam Sütununa Sığmıyor."));
            // Only the first add of this test wrote a row.
            QCOMPARE(lines(), 7);

            // The largest price once fits; +1 would double it.
            TestDb::exec(QStringLiteral("UPDATE AT_MUSTERI_ARAC_BAKIM_P SET T_ADET=1,T_BIRIMFIYAT=9999999999999.99,"
                                        "T_TUTAR=9999999999999.99 WHERE T_FIRMAID=1 AND T_SIRAID=6"));
            // The lines are read again so the grid holds the changed row before it is selected.
            w->BtnY_IslemEklenenGetirClick();
            w->GridIslemSecili->SelectRow(rowOf(w, QStringLiteral("Hidrolik")));
            sent = TUniQuery::statementsSent();
            // +1 would give 2 × 9.999.999.999.999,99, which needs 14 integer digits. No statement
            // is sent and the row keeps quantity 1.
            w->P_MiktarEkle->trigger();
            QCOMPARE(TUniQuery::statementsSent(), sent);
            QCOMPARE(line(6), QStringLiteral("4|1|1|9999999999999.99|9999999999999.99||0|0|0|1"));
        });
        QVERIFY(!QTest::currentTestFailed());
    }

    void badPriceStopsBothModes_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("price");
        for (const bool edit : {false, true}) {
            const char *mode = edit ? "edit" : "add";
            QTest::addRow("%s, empty", mode) << edit << "";
            QTest::addRow("%s, 1,2,3", mode) << edit << "1,2,3";
            QTest::addRow("%s, pasted letters", mode) << edit << "12a";
            // 14 integer digits is one more than the stored amount column holds.
            QTest::addRow("%s, 14 integer digits", mode) << edit << "12345678901234,00";
        }
    }
    void badPriceStopsBothModes()
    {
        QFETCH(bool, edit);
        QFETCH(QString, price);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        const QString before = line(1);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            if (edit) {
                w->GridIslemSecili->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
                w->P_Duzelt->trigger();
            } else {
                pick(w, Hidrolik);
            }
            w->E_Tutar->setText(price);
            const qint64 sent = TUniQuery::statementsSent();
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // No statement is sent for any bad price, so no partial write can happen.
            QCOMPARE(TUniQuery::statementsSent(), sent);
            // The message is the typed text followed by a fixed ending. For an empty price it
            // therefore starts with a space.
            QCOMPARE(w->LblUyariIslemler->text(), price + QStringLiteral(" Hatalı Para Formatı Tespit Edildi. "));
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Tutar));
            QVERIFY(boxes(Dialogs::Kind::Error).isEmpty());
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(lines(), 6);
        QCOMPARE(line(1), before);
    }

    // Düzelt remembers its line: selecting another line before the add
    // does not redirect the update. The edit copies the entry's current
    // warranty.
    void editUpdatesTheLineBeingEdited()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            TDBGrid *g = w->GridIslemSecili;
            // A line loads with its own unit price, not the catalogue's.
            g->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
            w->P_Duzelt->trigger();
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("200,00"));
            QVERIFY(w->E_Tutar->isEnabled());
            // A second Düzelt replaces the first. E_IslemID stays empty in edit mode while
            // LblIslemAdi shows the line's name.
            g->SelectRow(rowOf(w, QStringLiteral("Balata")));
            w->P_Duzelt->trigger();
            QCOMPARE(w->duzenleniyor, 1);
            QCOMPARE(w->E_IslemID->text(), QString());
            QCOMPARE(w->LblIslemAdi->text(), QStringLiteral("Balata"));
            QCOMPARE(w->E_Miktar->text(), QStringLiteral("1"));
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("12,50"));
            QCOMPARE(w->E_Aciklama->text(), QStringLiteral("Ön"));
            QVERIFY(!w->S_MalzMusteriMiGetirdi->isChecked());
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->E_Miktar));
            w->E_Miktar->setValue(4);
            w->E_Tutar->setText(QStringLiteral("15,00"));
            w->E_Aciklama->setText(QStringLiteral("Ön 've' arka"));
            // A click on another line between Düzelt and the add.
            clickCell(g, rowOf(w, QStringLiteral("Yağ Değişimi")), 1);
            // Enter in the description saves the edit to Balata's line, although Yağ Değişimi is
            // now selected in the grid.
            pressEnter(w->E_Aciklama);
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Balata Güncellendi."));
            QCOMPARE(w->duzenleniyor, 0);
            // 400,00 + 0,00 + 4 × 15,00 = 460,00.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 460,00"));
        });
        QVERIFY(!QTest::currentTestFailed());
        // The warranty becomes Balata's catalogue 1|1|3 in place of the line's stored 0|0|0, and
        // the quotes in the description are stored as typed.
        QCOMPARE(line(3), QStringLiteral("3|4|1|15.00|60.00|Ön 've' arka|1|1|3|1"));
        QCOMPARE(line(1), QStringLiteral("1|2|1|200.00|400.00|Motor yağı|1|6|2|1"));
        QCOMPARE(lines(), 6);
    }

    // Düzelt on a customer-supplied line, then, unsaved, on a charged line:
    // the charged line's own price shows (not the catalogue's 250,00), and
    // saving keeps its price and total.
    void editChargedLineAfterCustomerSupplied()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            TDBGrid *g = w->GridIslemSecili;
            g->SelectRow(rowOf(w, QStringLiteral("Filtre")));
            w->P_Duzelt->trigger();
            // Filtre's line is customer-supplied, so Düzelt turns the switch on with 0,00.
            QVERIFY(w->S_MalzMusteriMiGetirdi->isChecked());
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("0,00"));
            g->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
            w->P_Duzelt->trigger();
            // Moving to a charged line without saving turns the switch off and shows that line's
            // own 200,00.
            QVERIFY(!w->S_MalzMusteriMiGetirdi->isChecked());
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("200,00"));
            QVERIFY(w->E_Tutar->isEnabled());
            pressEnter(w->E_Aciklama);
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Yağ Değişimi Güncellendi."));
        });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(line(1), QStringLiteral("1|2|1|200.00|400.00|Motor yağı|1|6|2|1"));
    }

    // The signed-in workshop's row cannot be read when a line is added:
    // the standard error box, nothing written.
    void unreadableWorkshopRowOnAdd()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, Balata);
            // The workshop row is deleted after the window has opened, so only the lookup made
            // while adding can fail.
            TestDb::exec(QStringLiteral("DELETE FROM AT_FIRMA WHERE T_FIRMAID=1"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            const auto errors = boxes(Dialogs::Kind::Error);
            QCOMPARE(errors.size(), 1);
            // The failure is reported in the error box, not on the window's line, which stays
            // empty.
            QCOMPARE(errors.first().text, QStringLiteral("Hata! Firma Bilgileri Alınamadı."));
            QVERIFY(w->LblUyariIslemler->text().isEmpty());
        });
        QVERIFY(!QTest::currentTestFailed());
        // Nothing was written.
        QCOMPARE(lines(), 6);
    }

    void editToCustomerSuppliedAndBack()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            // The customer's own line loads with the switch on.
            w->GridIslemSecili->SelectRow(rowOf(w, QStringLiteral("Filtre")));
            w->P_Duzelt->trigger();
            QVERIFY(w->S_MalzMusteriMiGetirdi->isChecked());
            QVERIFY(!w->E_Tutar->isEnabled());
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("0,00"));
            // Switched off by the user: the entry's current price.
            QTest::mouseClick(w->S_MalzMusteriMiGetirdi, Qt::LeftButton);
            QVERIFY(w->E_Tutar->isEnabled());
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("80,00"));
            // BtnEkle also saves in edit mode, and the message is the edit message.
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Filtre Güncellendi."));

            // A charged line switched to the customer's own: nothing charged.
            w->GridIslemSecili->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
            w->P_Duzelt->trigger();
            QTest::mouseClick(w->S_MalzMusteriMiGetirdi, Qt::LeftButton);
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // Filtre is now charged at 80,00 and Yağ Değişimi is free: 80,00 + 12,50 + 0,00 =
            // 92,50.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 92,50"));
        });
        QVERIFY(!QTest::currentTestFailed());
        // Filtre is now kind 1 at the catalogue's 80,00, with its description kept and no
        // warranty.
        QCOMPARE(line(2), QStringLiteral("2|1|1|80.00|80.00|Kendi filtresi|0|0|0|1"));
        // Switching to customer-supplied stores kind 0 with zero price and total, and clears the
        // warranty to 0|0|0.
        QCOMPARE(line(1), QStringLiteral("1|2|0|0.00|0.00|Motor yağı|0|0|0|1"));
    }

    // ±1 keeps the line's own unit price even when the catalogue price
    // changed and the switch was on before (its rule would put the
    // catalogue price in).
    void quantityPlusMinusKeepsTheLinePrice()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            TDBGrid *g = w->GridIslemSecili;
            // Leave the switch on: edit the customer's own line first.
            g->SelectRow(rowOf(w, QStringLiteral("Filtre")));
            w->P_Duzelt->trigger();
            QVERIFY(w->S_MalzMusteriMiGetirdi->isChecked());

            g->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
            // The popup handler decides which actions are enabled for the selected line. A
            // quantity of 2 allows minus.
            w->PopEklenenIslemlerPopup();
            QVERIFY(w->P_MiktarAzalt->isEnabled());
            // 2 → 3 at the line's own 200,00 gives 600,00. The switch left on by the earlier
            // Düzelt brings in no catalogue price.
            w->P_MiktarEkle->trigger();
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Yağ Değişimi Güncellendi."));
            QCOMPARE(line(1), QStringLiteral("1|3|1|200.00|600.00|Motor yağı|1|6|2|1"));

            // The line is selected again before each action, so the action applies to the intended
            // row.
            g->SelectRow(rowOf(w, QStringLiteral("Yağ Değişimi")));
            // 3 → 2 brings the total back to 400,00.
            w->P_MiktarAzalt->trigger();
            QCOMPARE(line(1), QStringLiteral("1|2|1|200.00|400.00|Motor yağı|1|6|2|1"));

            // A line of quantity 1: minus disabled, plus allowed.
            g->SelectRow(rowOf(w, QStringLiteral("Balata")));
            w->PopEklenenIslemlerPopup();
            QVERIFY(!w->P_MiktarAzalt->isEnabled());
            QVERIFY(w->P_MiktarEkle->isEnabled());
            QVERIFY(w->P_Sil->isEnabled());
            QVERIFY(w->P_Duzelt->isEnabled());
            w->P_MiktarEkle->trigger();
            // 1 → 2 at 12,50 gives 25,00, with the line's warranty and description unchanged.
            QCOMPARE(line(3), QStringLiteral("3|2|1|12.50|25.00|Ön|1|1|3|1"));

            // The customer's own line stays free of charge.
            g->SelectRow(rowOf(w, QStringLiteral("Filtre")));
            w->P_MiktarEkle->trigger();
            // Kind 0 keeps price and total at zero whatever the quantity.
            QCOMPARE(line(2), QStringLiteral("2|2|0|0.00|0.00|Kendi filtresi|0|0|0|1"));
            // 400,00 + 25,00 + 0,00 = 425,00.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 425,00"));
        });
        QVERIFY(!QTest::currentTestFailed());
        // None of the ±1 steps asked a question, even for entries already on the visit.
        QVERIFY(boxes(Dialogs::Kind::Question).isEmpty());
    }

    void deleteAsksNothing()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            w->GridIslemSecili->SelectRow(rowOf(w, QStringLiteral("Balata")));
            // The delete runs at once, with no question, and reports success with the SLIDER_ON
            // skin.
            w->P_Sil->trigger();
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Balata Silindi."));
            QCOMPARE(skinOf(w->LblUyariIslemler), QStringLiteral("SLIDER_ON"));
            QCOMPARE(column(w->GridIslemSecili, 1), (QStringList{"Yağ Değişimi", "Filtre"}));
            // Only Yağ Değişimi's 400,00 and Filtre's 0,00 remain.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 400,00"));
            QCOMPARE(w->duzenleniyor, 0);
            // The next line gets a number above every earlier one.
            pick(w, Balata);
            // Balata is no longer on the visit, so this add asks nothing either.
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(boxes(Dialogs::Kind::Question).isEmpty());
        // The deleted line stays in the table with its active flag at 0.
        QCOMPARE(line(3), QStringLiteral("3|1|1|12.50|12.50|Ön|0|0|0|0"));
        // The new line is numbered 6, above both the deleted 3 and 5. It takes Balata's catalogue
        // warranty and an empty description.
        QCOMPARE(line(6), QStringLiteral("3|1|1|12.50|12.50||1|1|3|1"));
        // Workshop 2's row with the same customer, vehicle and visit numbers is untouched by the
        // delete and the add.
        QCOMPARE(line(9, 2), QStringLiteral("1|1|1|5.00|5.00|başka servis|0|0|0|1"));
    }

    void emptyVisitAndEmptyCatalogue()
    {
        fixture();
        // Every entry of workshop 1 is made passive, so the catalogue is empty.
        TestDb::exec(QStringLiteral("UPDATE AT_KART SET T_AKTIF=0 WHERE T_FIRMAID=1"));
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // Row 1 of the visit grid is visit 1, which has no lines.
        clickCell(card->GridBakim, 1, 1);
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("1"));
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            QVERIFY(!w->GridIslemSecili->isVisible());
            QVERIFY(w->LblEkliIslemYok->isVisible());
            QCOMPARE(w->LblEkliIslemYok->text(),
                     QStringLiteral("Bu bakımda Yapılan İşlemler Bulunamadı.\n\nYeni işlem eklemek için sol taraftan işlem seçip ekleyiniz."));
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 0,00"));
            QVERIFY(!w->GridIslem->isVisible());
            QVERIFY(w->LblIslemYok->isVisible());
            QCOMPARE(w->LblIslemYok->text(),
                     QStringLiteral("Hesabınızda kayıtlı İşlem Bulunamadı.\n\nTanımlama sekmesinde bulunan \"Yapılan İşlem\" ekranından tanımlama yapınız."));
        });
        QVERIFY(!QTest::currentTestFailed());
    }

    void pencilRefusals()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // A previous owner's visit.
        clickCell(card->GridBakim, 2, 1);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("90"));
        // withWindow returns false, meaning the pencil refused without opening the window.
        QVERIFY(!withWindow(card, [](TFrmYapilanIslemler *) {}));
        // The refusal goes to the main window's line, since the window never existed.
        QCOMPARE(warning(f), QStringLiteral("Değişiklik yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        // No visit selected: nothing at all.
        f.w->LblUyari->clear();
        // With no visit id, the pencil shows neither a window nor a message.
        card->E_BakimID->clear();
        QVERIFY(!withWindow(card, [](TFrmYapilanIslemler *) {}));
        QCOMPARE(warning(f), QString());
        // Pending events are run first, so anything the click scheduled has happened before the
        // pointer is checked.
        QCoreApplication::processEvents();
        QCOMPARE(FrmYapilanIslemler, nullptr);
    }

    // Every way of closing refreshes the card: its operations, total and,
    // when that sheet is shown, its account.
    void cardFollowsEveryClose_data()
    {
        QTest::addColumn<Close>("how");
        QTest::addColumn<QString>("focus");
        // Esc is tried from each focusable part of the window, because the focused widget receives
        // the key before the window.
        QTest::newRow("Esc in the description") << Close::Esc << "E_Aciklama";
        QTest::newRow("Esc in the quantity") << Close::Esc << "E_Miktar";
        QTest::newRow("Esc in the price") << Close::Esc << "E_Tutar";
        QTest::newRow("Esc in the catalogue") << Close::Esc << "GridIslem";
        QTest::newRow("Esc in the lines") << Close::Esc << "GridIslemSecili";
        QTest::newRow("close button") << Close::BtnKapat << "";
        QTest::newRow("X button") << Close::sButton1 << "";
        QTest::newRow("close box") << Close::CloseBox << "";
    }
    void cardFollowsEveryClose()
    {
        QFETCH(Close, how);
        QFETCH(QString, focus);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // The account sheet is shown first, so its debt figure can be checked after the close.
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        QCOMPARE(card->Page->currentWidget(), card->Tabhesap);
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("412,50 ₺"));
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 412,50 ₺"));
        // The current form name is set to the window's before opening. Every close must set it
        // back to FrmAra.
        UYGULAMA_ICI.T_FORMISMI_S = QStringLiteral("FrmYapilanIslemler");
        Seams::answer({Answer::Yes});   // Filtre is on the visit already
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, Filtre);
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            // 412,50 + 80,00 = 492,50.
            QCOMPARE(w->LblToplamTutar->text(), QStringLiteral("Toplam : 492,50"));
            if (!focus.isEmpty()) {
                auto *target = w->findChild<QWidget *>(focus);
                QVERIFY(target);
                target->setFocus();
                // Confirming focus makes sure the Escape key reaches the widget this row names.
                QCOMPARE(QApplication::focusWidget(), target);
            }
            closeBy(w, how);
            QVERIFY(!w->isVisible());
        }, how);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(FrmYapilanIslemler, nullptr);
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 492,50 ₺"));
        // The card lists the new Filtre line too, in its own order.
        QCOMPARE(column(card->GridYapilanIslemler, 1), (QStringList{"Balata", "Filtre", "Yağ Değişimi", "Filtre"}));
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("492,50 ₺"));
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmAra"));
    }

    // The window counts its own message time: the main window's counter
    // neither clears it early nor keeps it.
    void warningLineHasItsOwnCounter()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            // The workshop's warning duration comes from the fixture's T_UYARI_SURESI=3.
            QCOMPARE(KULLANICIBILGI.UYARI_SURESI, 3);
            // With TimUyar stopped, its handler runs only when called by hand, so the count is
            // under control.
            w->TimUyar->stop();
            UYGULAMA_ICI.UYAR_SURE = 0;
            // A refused add with nothing picked shows a warning. The main window's UYAR_SURE stays
            // 0, showing the window does not advance it.
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
            QCOMPARE(UYGULAMA_ICI.UYAR_SURE, 0);
            w->TimUyar->stop();
            // The main window reaching its limit meanwhile changes nothing here.
            UYGULAMA_ICI.UYAR_SURE = 5;
            // The first manual tick leaves the message, although the main counter is 5.
            w->TimUyarTimer();
            QCOMPARE(w->LblUyariIslemler->text(), QStringLiteral("Sol listeden İşlem Seçiniz."));
            UYGULAMA_ICI.UYAR_SURE = 0;
            // The second tick clears the line, sets the TRANSPARENT skin and stops the timer, with
            // the main counter at 0.
            w->TimUyarTimer();
            QCOMPARE(w->LblUyariIslemler->text(), QString());
            QCOMPARE(skinOf(w->LblUyariIslemler), QStringLiteral("TRANSPARENT"));
            QVERIFY(!w->TimUyar->isActive());
            // Nothing shown: a tick does nothing.
            w->TimUyarTimer();
            // With nothing shown, the tick leaves the window's own counter at 0.
            QCOMPARE(w->uyarSure, 0);
        });
        QVERIFY(!QTest::currentTestFailed());
    }

    // Besides the pencil, a click on the card's operations title, and on
    // the operations panel of a visit without lines, opens the window for
    // the selected visit.
    void openedByTitleAndEmptyPanel()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        QString bakim;
        // The title label as click target opens the window for visit 2, the selected one.
        QVERIFY(withWindow(card, [&](TFrmYapilanIslemler *w) { bakim = w->E_Y_BakimID->text(); }, Close::Esc,
                           card->lblYapilanIslemlerBaslik));
        QCOMPARE(bakim, QStringLiteral("2"));

        // Visit 1 has no lines: the panel shows its empty-panel label.
        TUniQuery *visits = FrmData->UniBakim;
        // The visit dataset is searched instead of assuming a row, because the previous owner also
        // has a visit numbered 1.
        int row = -1;
        for (int r = 0; r < visits->RecordCount(); ++r)
            if (visits->FieldAt(r, QStringLiteral("T_BAKIMID")).AsInteger() == 1
                && visits->FieldAt(r, QStringLiteral("T_MUSTERIID")).AsInteger() == 10)
                row = r;
        QVERIFY(row >= 0);
        clickCell(card->GridBakim, row, 1);
        // QTRY_VERIFY polls until the card's empty-panel label is shown, before that label is used
        // as the opener.
        QTRY_VERIFY(card->LblIslemYok->isVisible());
        bakim.clear();
        QVERIFY(withWindow(card, [&](TFrmYapilanIslemler *w) { bakim = w->E_Y_BakimID->text(); }, Close::Esc,
                           card->LblIslemYok));
        QCOMPARE(bakim, QStringLiteral("1"));
    }

    // Warranty end dates from the visit's date: years, months (the month's
    // last day where the day is missing), days, and no warranty.
    void warrantyEndDates_data()
    {
        QTest::addColumn<QString>("visitDate");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("description");
        // Unit 1 adds years, 2 months and 3 days. 29.02.2024 plus one year gives 28.02.2025, and
        // 31.01.2026 plus one month gives 28.02.2026, the last day of the shorter month.
        // 25.12.2025 plus 10 days crosses the year to 04.01.2026. Unit 0 appends nothing.
        QTest::newRow("years") << "2026-01-15" << 1 << 2 << "Not - Garanti Bitiş : 15.01.2028";
        QTest::newRow("leap day plus a year") << "2024-02-29" << 1 << 1 << "Not - Garanti Bitiş : 28.02.2025";
        QTest::newRow("months") << "2026-01-15" << 2 << 6 << "Not - Garanti Bitiş : 15.07.2026";
        QTest::newRow("month end") << "2026-01-31" << 2 << 1 << "Not - Garanti Bitiş : 28.02.2026";
        QTest::newRow("days") << "2026-01-15" << 3 << 10 << "Not - Garanti Bitiş : 25.01.2026";
        QTest::newRow("days over the year") << "2025-12-25" << 3 << 10 << "Not - Garanti Bitiş : 04.01.2026";
        QTest::newRow("no warranty") << "2026-01-15" << 0 << 0 << "Not";
    }
    void warrantyEndDates()
    {
        QFETCH(QString, visitDate);
        QFETCH(int, unit);
        QFETCH(int, duration);
        QFETCH(QString, description);
        fixture();
        // Visit 3 gets one line whose warranty flag is 1 exactly when a unit is given.
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM) VALUES (1,10,101,3,1,'%1',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) VALUES "
            "(1,10,101,3,1,1,1,1,10,10,'Not',%2,%3,%4,1);\n")
                         .arg(visitDate).arg(unit ? 1 : 0).arg(duration).arg(unit));
        MainWindowFixture f;
        signIn(f);
        TUniQuery *q = FrmData->UniBos2;
        // The lines statement for workshop 1 and visit 3 is built and run without any window. Its
        // ASD field carries the description, with the end date appended when there is a warranty.
        operationsLines(q, 1, VisitKey{10, 101, 3});
        q->Open();
        QCOMPARE(q->RecordCount(), 1);
        QCOMPARE(q->FieldByName(QStringLiteral("ASD")).AsString(), description);
    }

    // A single fixed border: the designed size that dragging cannot change,
    // centred on the screen, not over the card; maximised it may grow.
    void fixedBorderCentredOnScreen()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // The main window is moved to the top-left corner, so a window centred on it would sit
        // away from the screen's centre.
        f.w->move(0, 0);
        QVERIFY(withWindow(card, [&](TFrmYapilanIslemler *w) {
            QCOMPARE(w->size(), QSize(1044, 565));
            QCOMPARE(w->minimumSize(), w->size());
            QCOMPARE(w->maximumSize(), w->size());
            // Resizing from code is refused just as dragging would be.
            w->resize(w->width() + 130, w->height() + 40);
            QCOMPARE(w->size(), QSize(1044, 565));
            const QPoint screenCentre = w->screen()->availableGeometry().center();
            // Up to 4 px of difference is allowed for rounding when centring.
            QVERIFY2((w->geometry().center() - screenCentre).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                                    .arg(w->geometry().center().x()).arg(w->geometry().center().y())
                                    .arg(screenCentre.x()).arg(screenCentre.y())));
            // Maximising lifts the size limit, and returning to the normal state puts the fixed
            // size back.
            w->setWindowState(Qt::WindowMaximized);
            QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            w->setWindowState(Qt::WindowNoState);
            QCOMPARE(w->maximumSize(), QSize(1044, 565));
        }));
        QVERIFY(!QTest::currentTestFailed());
    }

    // A real change of size reads the lines again for the new widths and
    // keeps a half-filled entry row; the same size reads nothing.
    void resizeKeepsTheEntryRow()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            pick(w, Hidrolik);
            w->E_Tutar->setText(QStringLiteral("33,00"));
            w->E_Aciklama->setText(QStringLiteral("yarım"));
            qint64 sent = TUniQuery::statementsSent();
            // Resizing to the current size is no real change and sends no statement.
            w->resize(w->size());
            QCoreApplication::processEvents();
            QCOMPARE(TUniQuery::statementsSent(), sent);
            // The border is fixed; maximising is the change of size left.
            w->setWindowState(Qt::WindowMaximized);
            // QTRY_VERIFY waits for the reload that the new size causes.
            QTRY_VERIFY(TUniQuery::statementsSent() > sent);
            TDBGrid *g = w->GridIslemSecili;
            // The name column is recomputed from the new width with the same formula as on
            // opening.
            QCOMPARE(g->ColumnWidth(1), (g->width() - 693) / 13 + 260);
            // The reload leaves the half-filled entry row as it was.
            QCOMPARE(w->LblIslemAdi->text(), QStringLiteral("Hidrolik"));
            QCOMPARE(w->E_IslemID->text(), QStringLiteral("4"));
            QCOMPARE(w->E_Tutar->text(), QStringLiteral("33,00"));
            QCOMPARE(w->E_Aciklama->text(), QStringLiteral("yarım"));
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The add after the reload stores the kept entry, price and description.
        QCOMPARE(line(6), QStringLiteral("4|1|1|33.00|33.00|yarım|0|0|0|1"));
    }

    // Names shown as typed; long captions do not widen the window.
    void captionsAsPlainTextAndFixedWidth()
    {
        fixture();
        // A name containing markup plus 80 more characters, and a 30-character model, make both
        // captions long.
        const QString longName = QStringLiteral("<b>Kalın</b> ") + QString(80, QLatin1Char('x'));
        TestDb::exec(QStringLiteral("UPDATE AT_KART SET T_KARTADI='%1' WHERE T_FIRMAID=1 AND T_KARTID=4").arg(longName));
        TestDb::exec(QStringLiteral("UPDATE AT_MUSTERI_ARAC SET T_MODEL='%1' WHERE T_ARACID=101").arg(QString(30, QLatin1Char('M'))));
        MainWindowFixture f;
        TFrmAra *card = open(f);
        withWindow(card, [&](TFrmYapilanIslemler *w) {
            const QSize before = w->size();
            pick(w, column(w->GridIslem, 1).indexOf(longName));
            QCOMPARE(w->LblIslemAdi->text(), longName);
            QCoreApplication::processEvents();
            // Showing the long name leaves the window's size unchanged, and its size hint stays
            // within the designed 1044 width.
            QCOMPARE(w->size(), before);
            QVERIFY(w->minimumSizeHint().width() <= 1044);
            // The caption still ends with its fixed ending after the long model.
            QVERIFY(w->LblSecilen->text().endsWith(QStringLiteral(" İçin Seçilen İşlemler")));
        });
        QVERIFY(!QTest::currentTestFailed());
    }
};

ZERKON_TEST_MAIN(TestOperations)
#include "tst_operations.moc"
