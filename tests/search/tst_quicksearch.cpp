/*
 * Drives the main window's quick search and its recent-customers list with real clicks and key
 * presses against a test database. Each test then checks the result grid, the warning label, the
 * hosted card and the AT_SON_BAKILAN rows. The helpers sign in at workshop 1 with a second
 * workshop present, insert customers and vehicles, type a search and click grid rows, and
 * expectCardFor groups the checks for a card hosted for one customer. init resets the database
 * before each test, and cleanup restores the default locale that oneMatchOpensCardAtOnce changes.
 */
#include "app/Application.h"
// Quick search of the "Ara" tab and the recent-customers list: one match opens
// the card, several fill the result list, none warns; the recent list; the
// hand-over to the card and the record of each opening.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/UData.h"
#include "search/SearchStatements.h"
#include "ui/DataGrid.h"
#include "ui/Skin.h"

#include <QEventLoop>
#include <QFrame>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Two workshops exist so every test has a second one whose rows must stay hidden. One active
// AT_OPTIONS row is added before the sign-in, which must leave the session at workshop 1.
void signedIn(MainWindowFixture &f)
{
    addWorkshop(1, "usta@servis.com", "p");
    addWorkshop(2, "baska@servis.com", "p");
    TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V07-22.07.08',1)");
    f.signIn("usta@servis.com", "p");
    QVERIFY(f.w->MainMenu->isVisible());
    QCOMPARE(KULLANICIBILGI.FIRMAID, 1);
}

// Values are bound, not spliced into the text, so names with quotes, percent signs or underscores
// are stored exactly as written. The default phone is the bare mask with no digits, so a digit
// search never matches it.
void customer(int firma, int id, const QString &name, int aktif = 1, const QString &tel = "(   )   -  -  ",
              const QString &adres = "", const QString &note = "")
{
    QSqlQuery q(QSqlDatabase::database("zerkon_tests"));
    q.prepare("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL,T_ADRES,T_NOT) VALUES (?,?,?,?,?,?,?)");
    for (const QVariant &v : QVariantList{firma, id, name, aktif, tel, adres, note})
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastQuery()));
}

// aktif uses the same marks as customer rows in these tests: 1 active, 0 passive and 2 deleted.
void vehicle(int firma, int musteri, int id, const QString &plate, int aktif = 1, const QString &sase = "",
             const QString &note = "")
{
    QSqlQuery q(QSqlDatabase::database("zerkon_tests"));
    q.prepare("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO,T_ARACNOT) VALUES (?,?,?,?,?,?,?)");
    for (const QVariant &v : QVariantList{firma, musteri, id, plate, aktif, sase, note})
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastQuery()));
}

// The box must be empty after the click and before typing, so leftover text never joins the new
// search; Enter then runs the search.
void search(MainWindowFixture &f, const QString &typed)
{
    QTest::mouseClick(f.w->E_Ara, Qt::LeftButton);   // a click empties the box
    QCOMPARE(f.w->E_Ara->text(), QString());
    typeText(f.w->E_Ara, typed);
    pressEnter(f.w->E_Ara);
}

// Clicks the centre of the cell on the viewport, as a user would; an invalid rectangle means the
// cell is not laid out and fails the test before any click.
void clickRow(TDBGrid *g, int row, int col)
{
    const QRect r = g->visualRect(g->model()->index(row, col));
    QVERIFY(r.isValid());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// The card is hosted for this customer, with the searched plate handed over
// and the opening recorded.
void expectCardFor(MainWindowFixture &f, int musteriId, const QString &name, const QString &plate, int openings = 1)
{
    QVERIFY(FrmAra);
    QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmAra"));
    QCOMPARE(f.w->T_FORMISMI_TFORM.data(), static_cast<QWidget *>(FrmAra));
    QCOMPARE(FrmAra->parentWidget(), f.w->MainPanel);
    QVERIFY(FrmAra->isVisible());
    QCOMPARE(FrmAra->LblMusteriAd->text(), name);
    QCOMPARE(FrmAra->E_SeciliMusteriID->text(), QString::number(musteriId));
    QCOMPARE(UYGULAMA_ICI.T_ARANANKELIME, plate);
    QCOMPARE(f.w->E_Ara->text(), QString());
    QVERIFY(!f.w->PanelSonuc->isVisible());
    // The rows are ordered by T_SONBAKILANID, so last() is the newest opening; openings counts
    // every row, so callers pass the running total.
    const auto rec = TestDb::rows("SELECT T_FIRMAID, T_MUSTERIID FROM AT_SON_BAKILAN ORDER BY T_SONBAKILANID");
    QCOMPARE(rec.size(), openings);
    QCOMPARE(rec.last()[0].toInt(), 1);
    QCOMPARE(rec.last()[1].toInt(), musteriId);
}

} // namespace

class TestQuickSearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }
    // QTest calls cleanup after each test function, failed or not, so the English default set by
    // oneMatchOpensCardAtOnce never reaches later tests.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Every searched field, each found by a text that matches one row only.
    void oneMatchOpensCardAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("musteri");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plate");
        QTest::newRow("plate as stored") << "34 abc 12" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("plate without blanks") << "34abc12" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        // The stored phone keeps its mask, (532)111-22-33; the search must still find it from the
        // digits alone, even when they span the ')' and '-' of the mask.
        QTest::newRow("phone digits across the mask") << "5321112233" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("phone digits over ')' and '-'") << "2111" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("chassis number") << "jzxw000001" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("vehicle note") << "sol far kırık" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("address") << "sanayi" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        QTest::newRow("customer note") << "kaskolu" << 1 << "Ahmet Yılmaz" << "34 ABC 12";
        // Case folding of the dotted capital İ depends on locale rules; with an English default,
        // typing ismail must still find İsmail Kaya.
        QTest::newRow("ismail typed on an English desktop") << "ismail" << 2 << "İsmail Kaya" << "06 XY 999";
        // A passive vehicle is still found, and its plate is handed over.
        QTest::newRow("passive vehicle") << "35 pp" << 4 << "Kemal Su" << "35 PP 35";
        // A customer without a vehicle opens with an empty plate.
        QTest::newRow("customer without vehicle") << "veli" << 3 << "Veli Demir" << "";
    }
    void oneMatchOpensCardAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(int, musteri);
        QFETCH(QString, name);
        QFETCH(QString, plate);
        // Set before the window is built, so the whole search runs under the English default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz", 1, "(532)111-22-33", "Sanayi Sitesi", "Kaskolu");
        vehicle(1, 1, 1, "34 ABC 12", 1, "WVWZZZ1JZXW000001", "Sol far kırık");
        customer(1, 2, "İsmail Kaya", 1, "(212)444-55-66");
        vehicle(1, 2, 2, "06 XY 999");
        customer(1, 3, "Veli Demir", 1, "(555)777-88-99");
        customer(1, 4, "Kemal Su");
        vehicle(1, 4, 3, "35 PP 35", 0);
        // the same data at another workshop is never found
        customer(2, 1, "Ahmet Yılmaz", 1, "(532)111-22-33", "Sanayi Sitesi", "Kaskolu");
        vehicle(2, 1, 1, "34 ABC 12", 1, "WVWZZZ1JZXW000001", "Sol far kırık");
        customer(2, 2, "İsmail Kaya");
        customer(2, 3, "Veli Demir");
        // This name holds a plate and a first name that workshop 1 also has, so any search that
        // leaked across workshops would find a second row here.
        customer(2, 4, "35 PP 35 Veli");

        search(f, typed);
        expectCardFor(f, musteri, name, plate);
        // A single match opens the card at once, with no dialog.
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // Once a card was shown and the program waits for input, the next card
    // is built ahead, out of sight; the next search shows that one, bound to
    // the new customer's data and in the state of a new card, whatever the
    // card before it was left in.
    void cardBuiltAheadServesTheNextSearch()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz", 1, "(532)111-22-33");
        vehicle(1, 1, 1, "34 ABC 12");
        customer(1, 2, "İsmail Kaya", 1, "(212)444-55-66");
        vehicle(1, 2, 2, "06 XY 999");
        vehicle(1, 2, 3, "06 XY 998");
        // The program waiting for input as between a user's clicks (an
        // event loop that blocks, not a loop of processEvents).
        auto waitForInput = [] {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        };
        // Collects parentless TFrmAra widgets other than the current FrmAra; a hosted card has
        // MainPanel as its parent, so only cards kept out of sight are counted.
        auto builtAhead = [] {
            QList<TFrmAra *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *c = qobject_cast<TFrmAra *>(w); c && c != FrmAra)
                    found << c;
            return found;
        };
        search(f, "34 abc 12");
        expectCardFor(f, 1, "Ahmet Yılmaz", "34 ABC 12");
        TFrmAra *first = FrmAra;
        // The first card is left on its account sheet with text in E_B_Kisi, so the checks below
        // can tell whether the next card starts fresh or inherits this state.
        QTest::mouseClick(first->BtnHesapGoster, Qt::LeftButton);   // left on the account sheet
        first->E_B_Kisi->setText("Eski müşterinin ustası");
        QCOMPARE(builtAhead().size(), 0);   // not while the program is busy
        waitForInput();
        // After one idle pass of the event loop there is exactly one card built ahead.
        QCOMPARE(builtAhead().size(), 1);
        TFrmAra *ahead = builtAhead().first();
        QVERIFY(!ahead->isVisible());
        QCOMPARE(ahead->parentWidget(), nullptr);
        // Only the hosted card belongs to the window; the card built ahead stays outside it until
        // it is used.
        QCOMPARE(f.w->findChildren<TFrmAra *>(), QList<TFrmAra *>{first});

        search(f, "06 xy 999");
        // The next search shows the card built ahead instead of making one; together with the
        // first, two openings are now recorded.
        QCOMPARE(FrmAra, ahead);
        expectCardFor(f, 2, "İsmail Kaya", "06 XY 999", 2);
        // A new card's state: the vehicle tab, an empty E_B_Kisi, and a grid holding customer 2's
        // two vehicles.
        QCOMPARE(ahead->Page->currentWidget(), ahead->TabArac);
        QCOMPARE(ahead->E_B_Kisi->text(), QString());
        QCOMPARE(ahead->GridAraclarim->model()->rowCount(), 2);
        // UniArac stands on the searched plate, not on the customer's other vehicle.
        QCOMPARE(FrmData->UniArac->FieldByName("T_PLAKA").AsString(), QStringLiteral("06 XY 999"));
        QCOMPARE(f.w->findChildren<TFrmAra *>(), QList<TFrmAra *>{ahead});
        // a click on the card's own controls reaches the new card
        QTest::mouseClick(ahead->BtnHesapGoster, Qt::LeftButton);
        QCOMPARE(ahead->Page->currentWidget(), ahead->Tabhesap);
        // and the one after it is built ahead again
        waitForInput();
        QCOMPARE(builtAhead().size(), 1);
        // The card built ahead this time is a new one, not the card just shown.
        QVERIFY(builtAhead().first() != ahead);
    }

    void severalMatchesFillTheList()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz", 1, "(532)111-22-33", "", "Eski müşteri");
        vehicle(1, 1, 1, "34 ABC 12", 1, "", "Lastik");
        vehicle(1, 1, 2, "16 ZZ 16", 0);
        vehicle(1, 1, 3, "01 SIL 01", 2);   // deleted vehicle
        customer(1, 2, "Ahmet Can");         // no vehicle
        customer(1, 3, "Ahmet Pasif", 0);
        vehicle(1, 3, 4, "07 AA 07");
        customer(1, 4, "Ahmet Silindi", 2);  // deleted customer
        vehicle(1, 4, 5, "08 BB 08");
        customer(1, 5, "Mehmet Öz");
        vehicle(1, 5, 6, "09 AHMET 9", 2);   // found only through a deleted vehicle

        // ahmet matches customers 1, 2 and 3 by name. Customer 4 is deleted, and customer 5
        // matches only through a deleted vehicle, so neither appears; customer 1's deleted vehicle
        // is left out as well.
        search(f, "ahmet");
        QVERIFY(f.w->PanelSonuc->isVisible());
        // Several matches host no card and record no opening.
        QVERIFY(UYGULAMA_ICI.T_FORMISMI_S.isEmpty());
        QVERIFY(!FrmAra);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN").toInt(), 0);

        TDBGrid *g = f.w->GridAraSonuc;
        QCOMPARE(g->model()->rowCount(), 4);
        QCOMPARE(g->ColumnCount(), 9);
        const QStringList names{"Ahmet Can", "Ahmet Pasif", "Ahmet Yılmaz", "Ahmet Yılmaz"};
        const QStringList plates{"", "07 AA 07", "16 ZZ 16", "34 ABC 12"};
        // One row per vehicle, ordered by name and then plate; a customer without vehicles gets a
        // single row with an empty plate.
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(g->CellText(r, 1), names[r]);
            QCOMPARE(g->CellText(r, 6), plates[r]);
        }
        QCOMPARE(g->CellText(3, 2), QStringLiteral("(532)111-22-33"));
        QCOMPARE(g->CellText(3, 5), QStringLiteral("Eski müşteri"));
        QCOMPARE(g->CellText(3, 7), QStringLiteral("Lastik"));

        // no vehicle and the passive vehicle are drawn passive; a passive
        // customer's active vehicle is not
        QCOMPARE(g->RowFill(0), std::optional<QColor>(QColor(176, 183, 255)));
        // Customer 3 is passive, but its vehicle is active, so its row stays unfilled.
        QCOMPARE(g->RowFill(1), std::optional<QColor>());
        QCOMPARE(g->RowFill(2), std::optional<QColor>(QColor(176, 183, 255)));
        QCOMPARE(g->RowFill(3), std::optional<QColor>());

        // Columns 0, 3, 4 and 8 are hidden.
        for (int c : {0, 3, 4, 8})
            QVERIFY2(!g->ColumnVisible(c), qPrintable(QString::number(c)));
        QVERIFY2(g->width() > 600, qPrintable(QString::number(g->width())));   // laid out in its panel
        // The width beyond 651 is split evenly over the five visible columns and added to each
        // base width. A grid 901 wide gives (901 − 651) / 5 = 50, so Adı is 142 + 50 = 192;
        // integer division drops any remainder.
        const int hesapla = (g->width() - 651) / 5;
        QCOMPARE(f.w->grid_ilk, 651);
        QCOMPARE(f.w->grid_son, g->width());
        QCOMPARE(f.w->grid_hesapla, hesapla);
        const QList<std::tuple<int, QString, int>> shown{
            {1, "Adı", 142}, {2, "Tel", 130}, {5, "Müşteri Not", 130}, {6, "Plaka", 90}, {7, "Araç Not", 130}};
        for (const auto &[col, title, base] : shown) {
            QVERIFY(g->ColumnVisible(col));
            QCOMPARE(g->ColumnTitle(col), title);
            QCOMPARE(g->ColumnWidth(col), hesapla + base);
            QCOMPARE(g->ColumnAlignment(col), Qt::AlignLeft);
            QCOMPARE(g->ColumnTitleAlignment(col), Qt::AlignHCenter);
        }
        // Four rows fit, so there is no vertical bar; the horizontal bar is always off.
        QVERIFY(!g->VerticalBarVisible());
        QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // choosing the second vehicle of the same customer opens that customer
        // with that row's plate
        clickRow(g, 2, 1);
        // The clicked row's plate, 16 ZZ 16, is handed over instead of the customer's other plate.
        expectCardFor(f, 1, "Ahmet Yılmaz", "16 ZZ 16");
    }

    void verticalBarFromSevenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("bar");
        QTest::newRow("6 rows") << 6 << false;
        QTest::newRow("7 rows") << 7 << true;
    }
    // One customer with n vehicles gives n result rows; the bar appears from seven rows, and six
    // rows show none.
    void verticalBarFromSevenRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, bar);
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Filo Lojistik");
        for (int i = 1; i <= rows; ++i)
            vehicle(1, 1, i, QStringLiteral("34 FL %1").arg(i));
        search(f, "filo");
        QCOMPARE(f.w->GridAraSonuc->model()->rowCount(), rows);
        QCOMPARE(f.w->GridAraSonuc->VerticalBarVisible(), bar);
    }

    // The recent list decides its own vertical bar by its own rows, whatever
    // the search before it showed: the panel has room for six rows, so the
    // bar comes with the seventh.
    void recentListHasItsOwnVerticalBar_data()
    {
        QTest::addColumn<int>("searchRows");   // rows of the search shown first
        QTest::addColumn<int>("recentRows");
        QTest::addColumn<bool>("bar");
        QTest::newRow("after a search with bar, 2 recent") << 7 << 2 << false;
        QTest::newRow("after a search with bar, 6 recent") << 9 << 6 << false;
        QTest::newRow("after a search without bar, 7 recent") << 2 << 7 << true;
        QTest::newRow("after a search without bar, 9 recent") << 3 << 9 << true;
        QTest::newRow("after a search with bar, 9 recent") << 8 << 9 << true;
    }
    void recentListHasItsOwnVerticalBar()
    {
        QFETCH(int, searchRows);
        QFETCH(int, recentRows);
        QFETCH(bool, bar);
        MainWindowFixture f;
        signedIn(f);
        // Id 100 keeps the searched customer apart from the recent customers numbered from 1.
        customer(1, 100, "Filo Lojistik");
        for (int i = 1; i <= searchRows; ++i)
            vehicle(1, 100, i, QStringLiteral("34 FL %1").arg(i));
        for (int i = 1; i <= recentRows; ++i) {
            customer(1, i, QStringLiteral("Müşteri %1").arg(i));
            TestDb::exec(QStringLiteral("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID) VALUES (1,%1)").arg(i));
        }
        search(f, "filo");
        TDBGrid *g = f.w->GridAraSonuc;
        QCOMPARE(g->model()->rowCount(), searchRows);
        // The search grid shows a bar from seven rows, which sets up the state that the recent
        // list must not keep.
        QCOMPARE(g->VerticalBarVisible(), searchRows >= 7);

        // The button loads the same grid with the recent list, which must decide its bar by its
        // own row count.
        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        QVERIFY(f.w->PanelSonuc->isVisible());
        QCOMPARE(g->model()->rowCount(), recentRows);
        QCOMPARE(g->VerticalBarVisible(), bar);
        QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The statements of the search area fill any query object from typed
    // values; the handlers send exactly what they build, one clean line per
    // line of the statement.
    void statementsFillAnyQueryObject()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 5, "Ahmet Yılmaz");
        vehicle(1, 5, 1, "34 ABC 12");
        customer(2, 6, "Başka Firma");
        vehicle(2, 6, 1, "34 ABC 12");
        // A separate query object on the program's connection receives each statement, so the test
        // can run it itself and compare its text with what the handlers put in UniAra.
        TUniQuery q("statements", TFrmData::ConnectionName);
        QStringList lines;

        // The filled insert adds exactly one AT_SON_BAKILAN row for workshop 1 and customer 5.
        SearchStatements::recordOpening(&q, 1, 5);
        lines << q.SQL;
        q.ExecSQL();
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN WHERE T_FIRMAID = 1 AND T_MUSTERIID = 5").toInt(), 1);

        // The recorded opening is the only one, so the list has one row; its seven fields match
        // the seven columns of the recent grid.
        SearchStatements::recentList(&q, 1);
        lines << q.SQL;
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("T_MUSTERIID").AsInteger(), 5);
        QCOMPARE(q.FieldCount(), 7);
        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        // The recent button must send the same text that the statement builder produced.
        QCOMPARE(FrmData->UniAra->SQL, q.SQL);

        // Workshop 2 has the same plate, yet only workshop 1's customer is found; the nine fields
        // match the nine columns of the search grid.
        SearchStatements::quickSearch(&q, 1, "34abc12");
        lines << q.SQL;
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldByName("T_ADI").AsString(), QStringLiteral("Ahmet Yılmaz"));
        QCOMPARE(q.FieldCount(), 9);
        search(f, "34abc12");
        QVERIFY(FrmAra);
        QCOMPARE(FrmData->UniAra->SQL, q.SQL);

        // Every collected line must be non-empty and have no leading or trailing whitespace.
        for (const QString &line : lines)
            QVERIFY2(!line.isEmpty() && line.trimmed() == line, qPrintable("[" + line + "]"));
    }

    // The typed text matches as written: pattern characters and quotes carry
    // no meaning of their own.
    void searchTextMatchesLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("musteri");   // 0: nothing found
        // '%' must find only the name that contains a percent sign; as a wildcard it would match
        // every name.
        QTest::newRow("percent") << "%" << 1;
        // '_' must find only A_B Ltd; as a single-character wildcard it would also match AxB Ltd.
        QTest::newRow("underscore") << "_" << 2;
        QTest::newRow("backslash") << "\\" << 0;
        // The quote is matched as a character, and O'Neil is found.
        QTest::newRow("quote") << "o'neil" << 3;
        QTest::newRow("injection") << "x' OR '1'='1" << 0;
        QTest::newRow("deleted customer") << "silindi" << 0;
        QTest::newRow("deleted vehicle") << "01 del" << 0;
        QTest::newRow("other workshop") << "başka" << 0;
    }
    void searchTextMatchesLiterally()
    {
        QFETCH(QString, typed);
        QFETCH(int, musteri);
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Yüzde %50 Oto");
        customer(1, 2, "A_B Ltd");
        customer(1, 3, "O'Neil");
        customer(1, 4, "Silindi Usta", 2);
        customer(1, 5, "AxB Ltd");
        vehicle(1, 5, 1, "01 DEL 01", 2);
        customer(2, 1, "Başka Firma Müşterisi");

        search(f, typed);
        // A nonzero musteri means exactly one match and an open card for that customer.
        if (musteri) {
            QVERIFY(FrmAra);
            QCOMPARE(FrmAra->E_SeciliMusteriID->text(), QString::number(musteri));
            return;
        }
        // After a failed search the box keeps the typed text, and the warning quotes that text.
        const QString text = f.w->E_Ara->text();
        QVERIFY(!text.isEmpty());
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("\"%1\" ilgili kayıt bulunamadı.").arg(text));
        QCOMPARE(UYGULAMA_ICI.UYAR_RENK, 1);
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        // Focus goes back to the box for the next attempt.
        QCOMPARE(QApplication::focusWidget(), f.w->E_Ara);
        QVERIFY(!f.w->PanelSonuc->isVisible());
        QVERIFY(!FrmAra);
        // All six customer rows are still there and no opening was recorded, so no typed text
        // changed the tables.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI").toInt(), 6);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN").toInt(), 0);
        QVERIFY(Dialogs::shown().isEmpty());
    }

    void emptySearchClosesHostedScreenAndShowsNothing()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz");
        search(f, "ahmet");
        QVERIFY(FrmAra);
        const QString warning = f.w->LblUyari->text();
        // Taken after the first search, this counter must not move, because an empty search sends
        // no statement at all.
        const qint64 sent = TUniQuery::statementsSent();

        search(f, "");
        QVERIFY(!FrmAra);
        QVERIFY(UYGULAMA_ICI.T_FORMISMI_S.isEmpty());
        QVERIFY(!f.w->PanelSonuc->isVisible());
        QCOMPARE(f.w->LblUyari->text(), warning);
        QCOMPARE(TUniQuery::statementsSent(), sent);
    }

    void recentListIsEmpty()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(2, 1, "Başka Firma");
        TestDb::exec("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID) VALUES (2,1)");
        // The only opening belongs to workshop 2, so workshop 1's list is empty. No panel is
        // shown, and the warning gets UYAR_RENK 0 and the SLIDER_ON skin.
        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        QVERIFY(!f.w->PanelSonuc->isVisible());
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral(" Son Bakılan Müşteri Listesi Bulunamadı."));
        QCOMPARE(UYGULAMA_ICI.UYAR_RENK, 0);
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_ON"));
    }

    void recentListShowsAReopenedCustomerAtItsLatestOpening()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz");
        customer(1, 2, "Banu Kaya");
        TestDb::exec("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID,T_CREATETAR) VALUES "
                     "(1,1,'2024-03-05 10:00:00'),(1,2,'2024-03-05 10:01:00'),(1,1,'2024-03-05 10:02:00')");
        // Customer 1 was opened at minutes 0 and 2 and customer 2 at minute 1. One row per
        // customer, ordered by that customer's latest opening, puts Ahmet (minute 2) above Banu
        // (minute 1).
        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        TDBGrid *g = f.w->GridAraSonuc;
        QCOMPARE(g->model()->rowCount(), 2);
        QCOMPARE(g->CellText(0, 3), QStringLiteral("Ahmet Yılmaz"));
        QCOMPARE(g->CellText(1, 3), QStringLiteral("Banu Kaya"));
    }

    void recentListNewestFirstDistinctAtMostNine()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz");
        vehicle(1, 1, 1, "34 ABC 12");
        vehicle(1, 1, 2, "16 ZZ 16", 0);
        customer(1, 2, "Silinmiş Müşteri", 2);
        vehicle(1, 2, 3, "06 SS 06");
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_TARIH) VALUES (1,1,1,1,'2024-03-05')");
        for (int i = 3; i <= 12; ++i)
            customer(1, i, QStringLiteral("Müşteri %1").arg(i, 2, 10, QLatin1Char('0')));
        customer(2, 1, "Başka Firma");
        // (customer, vehicle, visit, minutes after 10:00); rows 2 and 3 are
        // the same opening twice in a row
        const QList<std::tuple<int, QString, QString, int>> openings{
            {3, "NULL", "NULL", 0}, {4, "NULL", "NULL", 1}, {5, "NULL", "NULL", 2},
            {6, "NULL", "NULL", 3}, {7, "NULL", "NULL", 4}, {8, "NULL", "NULL", 5},
            {1, "1", "NULL", 6}, {1, "1", "NULL", 7}, {1, "1", "1", 8},
            {2, "3", "NULL", 9}, {1, "2", "NULL", 10}, {9, "NULL", "NULL", 11}};
        // arg(a, b) fills %2 and %3 in one call, and NULL goes in unquoted; the minute is padded
        // to two digits.
        for (const auto &[m, a, b, minute] : openings)
            TestDb::exec(QStringLiteral("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_CREATETAR) "
                                        "VALUES (1,%1,%2,%3,'2024-03-05 10:%4:00')")
                             .arg(m).arg(a, b).arg(minute, 2, 10, QLatin1Char('0')));
        // A later opening at workshop 2 must not show in workshop 1's list.
        TestDb::exec("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID,T_CREATETAR) VALUES (2,1,'2024-03-05 11:00:00')");

        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        QVERIFY(f.w->PanelSonuc->isVisible());
        TDBGrid *g = f.w->GridAraSonuc;
        QCOMPARE(g->ColumnCount(), 7);
        const QList<std::pair<QString, QString>> expected{
            {"Müşteri 09", ""}, {"Ahmet Yılmaz", "16 ZZ 16"}, {"Silinmiş Müşteri", "06 SS 06"},
            {"Ahmet Yılmaz", "34 ABC 12"}, {"Ahmet Yılmaz", "34 ABC 12"}, {"Müşteri 08", ""},
            {"Müşteri 07", ""}, {"Müşteri 06", ""}, {"Müşteri 05", ""}};
        // Newest first: customer 9 (minute 11), vehicle 2 (10), the deleted customer's vehicle
        // (9), vehicle 1 with the visit (8), then the two identical openings at 7 and 6 merged
        // into one row, and customers 8 down to 5. Customers 4 and 3 fall beyond the nine rows.
        QCOMPARE(g->model()->rowCount(), expected.size());
        for (int r = 0; r < expected.size(); ++r) {
            QCOMPARE(g->CellText(r, 3), expected[r].first);
            QCOMPARE(g->CellText(r, 4), expected[r].second);
        }
        // the visit's date tells the two openings of 34 ABC 12 apart
        QCOMPARE(g->CellText(3, 5), QStringLiteral("05.03.2024"));
        QCOMPARE(g->CellText(4, 5), QString());
        // The row of passive vehicle 16 ZZ 16 is filled, while active 34 ABC 12 is not.
        QCOMPARE(g->RowFill(1), std::optional<QColor>(QColor(176, 183, 255)));
        QCOMPARE(g->RowFill(3), std::optional<QColor>());

        for (int c : {0, 1, 2, 5, 6})
            QVERIFY2(!g->ColumnVisible(c), qPrintable(QString::number(c)));
        // Two columns are visible here. A grid 901 wide gives (901 − 651) / 2 = 125, so Adı is 575
        // and Plaka 295.
        const int hesapla = (g->width() - 651) / 2;
        QCOMPARE(f.w->grid_hesapla, hesapla);
        QCOMPARE(g->ColumnTitle(3), QStringLiteral("Adı"));
        QCOMPARE(g->ColumnWidth(3), hesapla + 450);
        QCOMPARE(g->ColumnTitle(4), QStringLiteral("Plaka"));
        QCOMPARE(g->ColumnWidth(4), hesapla + 170);
        QCOMPARE(g->ColumnTitleAlignment(4), Qt::AlignHCenter);
        QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // a row of the list opens its customer with its plate
        clickRow(g, 1, 3);
        QVERIFY(FrmAra);
        QCOMPARE(FrmAra->E_SeciliMusteriID->text(), QStringLiteral("1"));
        QCOMPARE(FrmAra->LblMusteriAd->text(), QStringLiteral("Ahmet Yılmaz"));
        QCOMPARE(UYGULAMA_ICI.T_ARANANKELIME, QStringLiteral("16 ZZ 16"));
        // The twelve openings inserted at workshop 1 plus the one just recorded make 13.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN WHERE T_FIRMAID = 1").toInt(), 13);
    }

    void singleRecentRowStillShowsTheList()
    {
        MainWindowFixture f;
        signedIn(f);
        customer(1, 1, "Ahmet Yılmaz");
        search(f, "ahmet");           // opens the card and records the opening
        QVERIFY(FrmAra);
        QTest::mouseClick(f.w->BtnSonBakilanArac, Qt::LeftButton);
        QVERIFY(!FrmAra);             // the list closes the card first
        QVERIFY(f.w->PanelSonuc->isVisible());
        QCOMPARE(f.w->GridAraSonuc->model()->rowCount(), 1);
        QCOMPARE(f.w->GridAraSonuc->CellText(0, 3), QStringLiteral("Ahmet Yılmaz"));
        // the invisible button opens the current row
        f.w->BtnSonucGonder->click();
        // The customer has no vehicle, so the list row hands over an empty plate; the search's
        // opening and this one make two.
        expectCardFor(f, 1, "Ahmet Yılmaz", "", 2);
    }
};

ZERKON_TEST_MAIN(TestQuickSearch)
#include "tst_quicksearch.moc"
