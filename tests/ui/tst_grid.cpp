/*
 * Each case builds its own small setup against the real throwaway table T_GRID and then checks
 * model data, header settings, painted pixels, scroll bars or edited text. GridFixture gives a
 * main window, a query on the program's connection and a shown grid bound to that query. addRows
 * and addNumberedRows fill the table, and open() replaces the query text and opens it. Data-driven
 * cases pair a _data method, which declares columns and rows, with the method that fetches them.
 * initTestCase creates the table once. init empties every table before each case, so all rows and
 * counts come from the case itself.
 */
#include "app/Application.h"
// Grid and field-entry rules on a small grid over a real query and a small
// form: columns by position, the width rule, scroll bars, row colouring with
// colour texts, the title panel, Enter chains, word capitals and upper case.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Query.h"
#include "data/System.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Skin.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Rows of the throwaway table: identifier, name, status (NULL allowed),
// amount, colour text.
void addRows(const QList<QVariantList> &rows)
{
    for (const QVariantList &r : rows) {
        // A null QVariant becomes the bare word NULL and anything else becomes a quoted literal,
        // so the status, amount and colour columns can be left empty in a row.
        auto lit = [](const QVariant &v) {
            return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(v.toString());
        };
        // The INSERT's column order fixes the meaning of each list position: 0 ID, 1 ADI, 2
        // T_AKTIF, 3 TUTAR, 4 RENK. A position missing from a short list reads through value() as
        // a null QVariant, so it is stored as NULL.
        TestDb::exec(QStringLiteral("INSERT INTO T_GRID (ID, ADI, T_AKTIF, TUTAR, RENK) VALUES (%1,%2,%3,%4,%5)")
                         .arg(lit(r.value(0)), lit(r.value(1)), lit(r.value(2)), lit(r.value(3)), lit(r.value(4))));
    }
}

// Adds rows 1 to n, each active (T_AKTIF 1), named after its number, with an amount of ten times
// the number and no colour. An n of 0 adds nothing, and the empty scroll-bar row relies on that.
void addNumberedRows(int n)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QVariantList{i, QStringLiteral("Satır %1").arg(i), 1, i * 10, QVariant()};
    addRows(rows);
}

// Main window, an open connection, a query object on it and a grid showing it.
struct GridFixture {
    MainWindowFixture f;
    TUniQuery *q;
    TDBGrid *grid;

    GridFixture()
    {
        // The connection must be open before the query is made on the data module's named
        // connection.
        QVERIFY(ConnectDB());
        // The query is parented to the main window of the fixture, so the fixture never deletes it
        // itself.
        q = new TUniQuery(QStringLiteral("UniTest"), QString::fromLatin1(TFrmData::ConnectionName), f.w);
        // With no parent the grid is a top-level window of its own, which the destructor deletes;
        // setQuery ties the grid's model to q before any result is open.
        grid = new TDBGrid(QStringLiteral("GridTest"), nullptr);
        grid->setQuery(q);
        grid->resize(520, 260);
        grid->show();
        // Pixel sampling and scroll-bar visibility checks need the grid actually on screen, so the
        // constructor waits for it to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(grid));
    }
    ~GridFixture() { delete grid; }

    // The default text selects all five columns in ID order, so grid row i is the i-th inserted
    // row.
    void open(const QString &sql = QStringLiteral("SELECT ID, ADI, T_AKTIF, TUTAR, RENK FROM T_GRID ORDER BY ID"))
    {
        q->Clear();
        q->Add(sql);
        q->Open();
    }

    QModelIndex index(int row, int col) const { return grid->model()->index(row, col); }

    // Colour of the cell's background, sampled away from its (left-aligned) text.
    QColor background(const QImage &img, int row, int col) const
    {
        // The sample point is three pixels in from the cell's right edge on its middle line, still
        // inside the rectangle that visualRect reports.
        const QRect r = grid->visualRect(index(row, col));
        return img.pixelColor(r.right() - 3, r.center().y());
    }
    // Whether something dark (text) is drawn in the cell.
    bool hasInk(const QImage &img, int row, int col) const
    {
        // Shrinking by one pixel on each side keeps pixels on the cell's border out of the search;
        // a lightness below 80 on Qt's 0 to 255 scale counts as ink.
        const QRect r = grid->visualRect(index(row, col)).adjusted(1, 1, -1, -1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y).lightness() < 80)
                    return true;
        return false;
    }
    // Only the viewport is grabbed, because visualRect is in viewport coordinates; cell rectangles
    // then map straight to image pixels without offsets for the headers.
    QImage shot() const { return grid->viewport()->grab().toImage(); }
};

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Capitals and colours must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // T_GRID is created here, after the database exists, and only once, because reset empties
        // rows but keeps tables.
        TestDb::init();
        TestDb::exec("CREATE TABLE IF NOT EXISTS T_GRID (ID INT PRIMARY KEY, ADI VARCHAR(40), T_AKTIF INT NULL, "
                     "TUTAR DECIMAL(15,2) NULL, RENK VARCHAR(20) NULL)");
    }
    // Every case starts with no rows in any table.
    void init() { TestDb::reset(); }

    void columnsAreAddressedByPositionPerResult()
    {
        GridFixture g;
        addRows({{1, "Ali Kaya", 1, "1234.50", "clRed"}, {2, "Veli Çınar", 0, "7", QVariant()}});
        g.open();
        QCOMPARE(g.grid->ColumnCount(), 5);
        QCOMPARE(g.grid->ColumnTitle(3), QStringLiteral("TUTAR"));   // SELECT order, field names

        // The display format is applied to TUTAR by field name. With it, 1234.50 shows as
        // "1.234,50" and 7 as "7,00", with dot thousands and comma decimals even under the English
        // default locale.
        g.q->SetDisplayFormat("TUTAR", "#,##0.00");
        g.grid->HideColumn(0);
        // The last two arguments are the cell alignment and then the header alignment. Column 1
        // gets left-aligned cells under a centred header, and column 3 is right-aligned in both,
        // as the checks below expect.
        g.grid->SetColumn(1, QStringLiteral("Adı"), 150, Qt::AlignLeft, Qt::AlignCenter);
        g.grid->SetColumn(3, QStringLiteral("Tutar"), 90, Qt::AlignRight, Qt::AlignRight);

        QAbstractItemModel *m = g.grid->model();
        QVERIFY(g.grid->isColumnHidden(0));
        QVERIFY(!g.grid->isColumnHidden(1));
        QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Adı"));
        QCOMPARE(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Tutar"));
        QCOMPARE(Qt::Alignment(m->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(Qt::Alignment(m->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(Qt::Alignment(m->data(g.index(0, 3), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(Qt::Alignment(m->data(g.index(0, 1), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(g.grid->columnWidth(1), 150);
        QCOMPARE(g.grid->CellText(0, 1), QStringLiteral("Ali Kaya"));
        QCOMPARE(g.grid->CellText(0, 3), QStringLiteral("1.234,50"));
        QCOMPARE(g.grid->CellText(1, 3), QStringLiteral("7,00"));
        QCOMPARE(g.grid->CellText(1, 4), QString());   // NULL text

        // The client-side filter keeps the layout of this result.
        g.q->SetFilterContains("ADI", "çınar");
        g.q->SetFiltered(true);
        QCOMPARE(g.grid->model()->rowCount(), 1);
        QCOMPARE(g.grid->CellText(0, 1), QStringLiteral("Veli Çınar"));
        // The query's current record follows the filtered view, whose only row is ID 2.
        QCOMPARE(g.q->FieldByName("ID").AsInteger(), 2);
        QVERIFY(g.grid->isColumnHidden(0));
        QCOMPARE(g.grid->columnWidth(1), 150);
        QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Adı"));

        // A new result rebuilds the columns: the settings of the last one are gone.
        g.open("SELECT ADI, ID FROM T_GRID ORDER BY ID DESC");
        QCOMPARE(g.grid->ColumnCount(), 2);
        QVERIFY(!g.grid->isColumnHidden(0));
        QCOMPARE(g.grid->ColumnTitle(1), QStringLiteral("ID"));
        QCOMPARE(g.grid->CellText(0, 0), QStringLiteral("Veli Çınar"));
        // A column of a fresh result has a centred header, the same as a column no setting has
        // touched.
        QCOMPARE(Qt::Alignment(g.grid->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    // Clicking row 2, column 1 emits CellClick once with (row, column) and moves the query to the
    // third record, ID 3. SetRecNo(0) then moves the grid's current index, so the position is kept
    // in step in both directions, with record numbers counted from 0.
    void clickingARowMovesTheCurrentRow()
    {
        GridFixture g;
        addNumberedRows(4);
        g.open();
        QSignalSpy clicks(g.grid, &TDBGrid::CellClick);
        const QRect r = g.grid->visualRect(g.index(2, 1));
        QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks[0][0].toInt(), 2);
        QCOMPARE(clicks[0][1].toInt(), 1);
        QCOMPARE(g.q->FieldByName("ID").AsInteger(), 3);
        // and the other way round
        g.q->SetRecNo(0);
        QCOMPARE(g.grid->currentIndex().row(), 0);
    }

    // Each row gives grid_ilk, grid_son, columns and offset, and the expected share (grid_son -
    // grid_ilk) / (columns - offset) under C++ integer division. For example, (800 - 651) / (9 -
    // 4) = 149 / 5 = 29.
    void widthRule_data()
    {
        QTest::addColumn<int>("grid_ilk");
        QTest::addColumn<int>("grid_son");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("grid_hesapla");
        QTest::newRow("wider grid") << 651 << 800 << 9 << 4 << 29;        // 149 / 5
        QTest::newRow("exact fit") << 455 << 455 << 9 << 5 << 0;
        QTest::newRow("narrower: negative") << 651 << 601 << 9 << 4 << -10;  // -50 / 5
        QTest::newRow("truncates toward zero") << 651 << 642 << 9 << 4 << -1; // -9 / 5, not -2
        QTest::newRow("truncates positive") << 242 << 251 << 7 << 5 << 4;    // 9 / 2
        // Here 6 - 6 makes the divisor zero, and the rule has to return 0 rather than divide.
        QTest::newRow("divisor zero gives 0") << 300 << 500 << 6 << 6 << 0;
    }
    void widthRule()
    {
        QFETCH(int, grid_ilk);
        QFETCH(int, grid_son);
        QFETCH(int, columns);
        QFETCH(int, offset);
        QFETCH(int, grid_hesapla);
        QCOMPARE(GridHesapla(grid_ilk, grid_son, columns, offset), grid_hesapla);
    }

    void columnWidthsFollowTheGridWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("hesapla");
        // 5 result columns, divisor count - 3, base widths 135 and 95, grid_ilk 242
        QTest::newRow("wide") << 442 << 100;
        QTest::newRow("narrow") << 101 << -70;   // -141 / 2 = -70 (not -71)
    }
    void columnWidthsFollowTheGridWidth()
    {
        QFETCH(int, width);
        QFETCH(int, hesapla);
        GridFixture g;
        addNumberedRows(2);
        g.grid->resize(width, 200);
        g.open();
        // The width after the resize feeds the rule, together with the 5 columns of the default
        // SELECT and the offset 3, which gives a divisor of 2.
        const int grid_hesapla = GridHesapla(242, g.grid->width(), g.grid->ColumnCount(), 3);
        QCOMPARE(grid_hesapla, hesapla);
        g.grid->SetColumn(1, "Adı", 135 + grid_hesapla);
        g.grid->SetColumn(3, "Tutar", 95 + grid_hesapla);
        // ColumnWidth returns the width exactly as it was asked for. For the narrow row that is
        // 135 - 70 = 65 and 95 - 70 = 25.
        QCOMPARE(g.grid->ColumnWidth(1), 135 + hesapla);
        QCOMPARE(g.grid->ColumnWidth(3), 95 + hesapla);
        QCOMPARE(g.grid->columnWidth(3), qMax(0, 95 + hesapla));   // a negative width is drawn as nothing
    }

    // The vertical bar is expected once the row count reaches the threshold: 7 of 7 shows it, 6 of
    // 7 does not, and zero rows never do.
    void verticalBarFromThreshold_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("shown");
        QTest::newRow("exactly the threshold") << 7 << 7 << true;
        QTest::newRow("one fewer") << 6 << 7 << false;
        QTest::newRow("more") << 9 << 5 << true;
        QTest::newRow("empty") << 0 << 5 << false;
    }
    void verticalBarFromThreshold()
    {
        QFETCH(int, rows);
        QFETCH(int, threshold);
        QFETCH(bool, shown);
        GridFixture g;
        addNumberedRows(rows);
        g.open();
        // columns wider than the grid: the horizontal bar stays hidden all the same
        g.grid->SetColumn(1, "Adı", 900);
        // The rule is given the record count and the threshold explicitly. The HideHorizontalBar
        // call after it must hold even though column 1, at 900 pixels, overflows the 520-pixel
        // grid.
        ApplyVerticalBarRule(g.grid, g.q->RecordCount(), threshold);
        g.grid->HideHorizontalBar();
        // Pending layout and show events have to run before isVisible reports what the rule
        // decided.
        QApplication::processEvents();
        QCOMPARE(g.grid->VerticalBarVisible(), shown);
        QCOMPARE(g.grid->verticalScrollBar()->isVisible(), shown);
        QVERIFY(!g.grid->horizontalScrollBar()->isVisible());
    }

    void passiveRowsAreFilledAndNullReadsZero()
    {
        GridFixture g;
        addRows({{1, "Seçili", 1, 1, QVariant()},
                 {2, "Pasif", 0, 1, QVariant()},
                 {3, "Araçsız", QVariant(), 1, QVariant()},
                 {4, "Aktif", 1, 1, QVariant()}});
        g.open();
        TUniQuery *q = g.q;
        // passiveRows(q) gives SetRowColor a function of the row, and RowFill(row) reports its
        // result. Rows with T_AKTIF 0 or NULL get the passive colour, rows with 1 get no fill, and
        // text stays drawn on filled rows.
        g.grid->SetRowColor(passiveRows(q));
        const QImage img = g.shot();
        const QColor base = g.grid->palette().color(QPalette::Base);
        QCOMPARE(g.background(img, 1, 1), passiveRowColor());
        QCOMPARE(g.background(img, 2, 1), passiveRowColor());   // NULL status reads 0
        QCOMPARE(g.background(img, 3, 1), base);
        QVERIFY(g.hasInk(img, 1, 1));
        QVERIFY(g.hasInk(img, 3, 1));
        QVERIFY(g.grid->RowFill(2) == passiveRowColor());
        QVERIFY(!g.grid->RowFill(3));

        // no rows, or no status column: nothing is coloured
        g.open("SELECT ID, T_AKTIF FROM T_GRID WHERE ID < 0");
        // An empty result must report no fill for row 0. A result without T_AKTIF leaves row 1
        // unfilled even though that row exists.
        QVERIFY(!g.grid->RowFill(0));
        g.open("SELECT ID, ADI FROM T_GRID ORDER BY ID");
        QVERIFY(!g.grid->RowFill(1));
    }

    // colorFromText takes a colour identifier in any case, a decimal number, or a hex number after
    // "$". Both numeric forms put red in the low byte and blue in the third: 255 is red, 16711680
    // (0xFF0000) is blue, and $0080FFFF gives red FF, green FF, blue 80. Other words, bad hex, the
    // empty text and $1FFFFFFF give no colour.
    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");   // invalid: no colour
        QTest::newRow("identifier") << "clRed" << QColor(255, 0, 0);
        QTest::newRow("identifier any case") << "CLRED" << QColor(255, 0, 0);
        QTest::newRow("money green") << "clMoneyGreen" << QColor(192, 220, 192);
        QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
        QTest::newRow("decimal, blue byte") << "16711680" << QColor(0, 0, 255);
        QTest::newRow("hex blue") << "$00FF0000" << QColor(0, 0, 255);
        QTest::newRow("hex red") << "$0000FF" << QColor(255, 0, 0);
        QTest::newRow("hex mixed") << "$0080FFFF" << QColor(255, 255, 128);
        QTest::newRow("garbage") << "kırmızı" << QColor();
        QTest::newRow("bad hex") << "$GG" << QColor();
        QTest::newRow("empty") << "" << QColor();
        QTest::newRow("beyond three bytes") << "$1FFFFFFF" << QColor();
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const auto c = colorFromText(text);
        QCOMPARE(c.has_value(), colour.isValid());
        if (c)
            QCOMPARE(*c, colour);

        // Drawn: rows whose colour text converts are filled with it and keep
        // their text; a text that converts to nothing draws the row normally.
        GridFixture g;
        addRows({{1, "Seçili", 1, 1, text}, {2, "Renkli", 1, 1, text}});
        g.open();
        TUniQuery *q = g.q;
        // The row function reads RENK from the row being drawn through FieldAt, so each row's
        // colour comes from its own text and not from the current record.
        g.grid->SetRowColor([q](int row) { return colorFromText(q->FieldAt(row, "RENK").AsString()); });
        const QImage img = g.shot();
        // A text that gives no colour must leave the palette's base colour, with no fill of any
        // kind.
        QCOMPARE(g.background(img, 1, 1), colour.isValid() ? colour : g.grid->palette().color(QPalette::Base));
        QVERIFY(g.hasInk(img, 1, 1));
        QCOMPARE(g.grid->CellText(1, 1), QStringLiteral("Renkli"));
    }

    // Per row: applyTitlePanel skins the panel and close button with the theme, maps yasla 0, 1
    // and 2 to a left, right or centred caption, and raises the panel above siblings made after
    // it.
    void titlePanelTakesStyleAndAlignment_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("yasla");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << "DRAGBAR" << 0 << int(Qt::AlignLeft);
        QTest::newRow("right") << "SELECTION" << 1 << int(Qt::AlignRight);
        QTest::newRow("centre") << "DRAGBAR" << 2 << int(Qt::AlignHCenter);
    }
    void titlePanelTakesStyleAndAlignment()
    {
        QFETCH(QString, theme);
        QFETCH(int, yasla);
        QFETCH(int, alignment);
        QWidget screen;
        auto *panel = new QWidget(&screen);
        panel->setObjectName("PanelBaslik");
        auto *caption = new QLabel(QStringLiteral("Müşteriler"), panel);
        caption->setObjectName("LblPanelCaption");
        auto *close = new QPushButton(panel);
        close->setObjectName("BtnKapat");
        auto *other = new QWidget(&screen);   // created later: on top before the panel is raised
        QCOMPARE(screen.children().last(), other);

        applyTitlePanel(panel, close, theme, yasla);
        QCOMPARE(skinOf(panel), theme);
        QCOMPARE(skinOf(close), theme);
        QCOMPARE(int(caption->alignment() & Qt::AlignHorizontal_Mask), alignment);
        // raise() moves the panel to the end of its parent's children list, so being last means it
        // now lies above the later sibling.
        QCOMPARE(screen.children().last(), panel);
    }

    void enterChains_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void enterChains()
    {
        QFETCH(int, key);
        MainWindowFixture f;
        auto *form = new QWidget(f.w);
        auto *a = new QLineEdit(form);
        auto *b = new QLineEdit(form);
        auto *c = new QLineEdit(form);
        // Counts the Enter presses that reached c's action.
        int saved = 0;
        // a swallows Enter; b passes it on to the field; c runs the action
        hookKeyPress(a, [b](QWidget *, QChar &k) {
            if (k == KeyEnter) {
                k = QChar();
                b->setFocus();
            }
        });
        hookKeyPress(b, [c](QWidget *, QChar &k) {
            if (k == KeyEnter)
                c->setFocus();
        });
        hookKeyPress(c, [&saved](QWidget *, QChar &k) {
            if (k == KeyEnter) {
                k = QChar();
                ++saved;
            }
        });
        QSignalSpy aReturns(a, &QLineEdit::returnPressed);
        QSignalSpy bReturns(b, &QLineEdit::returnPressed);
        form->show();
        // The window must be active before focus changes and key clicks reach the fields.
        f.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w));
        a->setFocus();
        typeText(a, "ab");
        QCOMPARE(a->text(), QStringLiteral("ab"));   // other keys reach the field

        QTest::keyClick(a, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), b);
        // a's hook moved the focus and cleared the key, so a never emitted returnPressed.
        QCOMPARE(aReturns.count(), 0);
        QTest::keyClick(b, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), c);
        // b moved the focus but left the key, so the line edit still saw Enter and emitted
        // returnPressed once.
        QCOMPARE(bReturns.count(), 1);
        QCOMPARE(saved, 0);
        QTest::keyClick(c, Qt::Key(key));
        QCOMPARE(saved, 1);
        QCOMPARE(QApplication::focusWidget(), c);
    }

    // wordCapital turns a typed letter into a capital when it starts a word, at the start of the
    // text or after a blank at the caret, using the Turkish pairs i to İ and ı to I. After a digit
    // or inside a word the letter is left as typed.
    void wordCapitals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("turkish i and dotless i") << "" << 0 << "ismail ılgaz" << "İsmail Ilgaz";
        QTest::newRow("other letters") << "" << 0 << "çınar öz şen ğ" << "Çınar Öz Şen Ğ";
        QTest::newRow("two blanks") << "" << 0 << "a  b" << "A  B";
        QTest::newRow("after a digit no capital") << "" << 0 << "5a x" << "5a X";
        // Caret 4 sits after "ali ", so the typed i starts a word: "ali " + "İ" + "veli".
        QTest::newRow("caret after a blank") << "ali veli" << 4 << "i" << "ali İveli";
        QTest::newRow("caret inside a word") << "ali" << 1 << "i" << "aili";
        QTest::newRow("already upper stays") << "" << 0 << "İZMİR" << "İZMİR";
    }
    void wordCapitals()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QLineEdit edit;
        hookKeyPress(&edit, [&edit](QWidget *, QChar &k) { k = wordCapital(&edit, k); });
        edit.setText(start);
        edit.setCursorPosition(caret);
        typeText(&edit, typed);
        QCOMPARE(edit.text(), text);
        // The caret must advance by exactly one for each typed character, so the conversion must
        // not move the cursor.
        QCOMPARE(edit.cursorPosition(), caret + typed.size());
    }

    void turkishCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("i and ı") << "iı" << "İI" << "iı";
        QTest::newRow("İ and I") << "İI" << "İI" << "iı";
        QTest::newRow("sentence") << "Işık istanbul'da" << "IŞIK İSTANBUL'DA" << "ışık istanbul'da";
        QTest::newRow("other letters") << "çğöşü" << "ÇĞÖŞÜ" << "çğöşü";
    }
    void turkishCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(turkishUpper(text), upper);
        QCOMPARE(turkishLower(text), lower);
    }

    // setCharCaseUpper converts typed keys with the Turkish upper case and keeps the caret right
    // after the typed letter, also for an insert in the middle. Text set by the program is
    // converted too.
    void upperCaseField()
    {
        QLineEdit edit;
        setCharCaseUpper(&edit);
        typeText(&edit, "çiğdem ışık");
        QCOMPARE(edit.text(), QStringLiteral("ÇİĞDEM IŞIK"));
        QCOMPARE(edit.cursorPosition(), 11);
        edit.setCursorPosition(1);
        typeText(&edit, "i");
        QCOMPARE(edit.text(), QStringLiteral("ÇİİĞDEM IŞIK"));
        QCOMPARE(edit.cursorPosition(), 2);
        edit.setText("ılık");   // text set by a screen too
        QCOMPARE(edit.text(), QStringLiteral("ILIK"));
    }

    // Qt's own model checker watches the grid's model through loads (with
    // a change of columns), a filter on and off, a close and an empty
    // result: every signal and every index it hands out must be consistent.
    void modelPassesQtModelTester()
    {
        GridFixture g;
        addNumberedRows(12);
        // The tester is attached before the first open, so it also sees the first load's signals;
        // the QtTest reporting mode turns any inconsistency into a failure of this case.
        QAbstractItemModelTester tester(g.grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.open();
        QCOMPARE(g.grid->model()->rowCount(), 12);
        g.q->SetFilterContains("ADI", "Satır 1");   // 1, 10, 11, 12
        g.q->SetFiltered(true);
        QCOMPARE(g.grid->model()->rowCount(), 4);
        g.q->SetFiltered(false);
        QCOMPARE(g.grid->model()->rowCount(), 12);
        // Two columns instead of five: the tester must see this change of columns announced
        // correctly.
        g.open(QStringLiteral("SELECT ID, ADI FROM T_GRID WHERE ID > 6 ORDER BY ID DESC"));
        QCOMPARE(g.grid->model()->columnCount(), 2);
        QCOMPARE(g.grid->model()->rowCount(), 6);
        // Closing the query empties the model to zero rows instead of keeping the last result.
        g.q->Close();
        QCOMPARE(g.grid->model()->rowCount(), 0);
        g.open(QStringLiteral("SELECT ID, ADI, TUTAR FROM T_GRID WHERE ID < 0"));
        QCOMPARE(g.grid->model()->rowCount(), 0);
        g.open();
        QCOMPARE(g.grid->model()->rowCount(), 12);
    }
};

ZERKON_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
