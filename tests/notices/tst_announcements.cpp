// The announcements screen hosted in the signed-in main window: which
// announcements are listed and in what order, the empty list, the single
// column and the vertical bar, reading one (body, read mark, badge, colour,
// selection kept by identifier), a mark already written by another copy, the
// read-only reading area and closing.

#include "support/TestSupport.h"

#include "app/UAnaForm.h"
#include "data/Gerekli.h"
#include "data/UData.h"
#include "notices/UDuyuru.h"
#include "ui/DataGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

class TestAnnouncements : public QObject {
    Q_OBJECT
private:
    // Signs in with the account that addWorkshop created and stops the test unless the main menu
    // appears.
    void workshopSignedIn(MainWindowFixture &f)
    {
        f.signIn("a@b.c", "p");
        ZT_REQUIRE(f.w->MainMenu->isVisible());
    }
    // Seeds workshop 5: announcement 1 is for all with no end date, 2 is its own for three more
    // days, 3 is for all and ends today, 4 is for workshop 6, 5 ended yesterday, 6 ended nine days
    // ago and 7 is inactive.
    static void seed()
    {
        addWorkshop(5, "a@b.c", "p");
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1','n',1)");
        TestDb::exec(
            "INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_GECERLILIKTAR,T_AKTIF,T_FIRMAID) VALUES "
            "(1,'hepsi','metin 1',NULL,1,0),"
            "(2,'bize','<b>metin 2</b>',DATE_ADD(CURDATE(), INTERVAL 3 DAY),1,5),"
            "(3,'bugun son','metin 3',CURDATE(),1,0),"
            "(4,'baskasina','m',NULL,1,6),"
            "(5,'suresi gecmis','m',DATE_SUB(CURDATE(), INTERVAL 1 DAY),1,0),"
            "(6,'okundu eski','metin 6',DATE_SUB(CURDATE(), INTERVAL 9 DAY),1,0),"
            "(7,'pasif','m',NULL,0,0)");
        // Workshop 5 has read 6; the mark on 3 belongs to workshop 6 and counts for nothing here.
        TestDb::exec("INSERT INTO AT_DUYURU_FIRMA (T_DUYURU_ID,T_FIRMAID) VALUES (6,5),(3,6)");
    }
    static TFrmDuyuru *open(MainWindowFixture &f)
    {
        QTest::mouseClick(f.w->BtnDuyuru, Qt::LeftButton);
        auto *s = f.w->findChild<TFrmDuyuru *>("FrmDuyuru");
        ZT_REQUIRE(s);
        return s;
    }
    // Reads the identifiers from the query in row order, which is the order the grid shows.
    static QList<int> listedIds()
    {
        QList<int> ids;
        for (int r = 0; r < FrmData->UniDuyuru->RecordCount(); ++r)
            ids << FrmData->UniDuyuru->FieldAt(r, "T_DUYURU_ID").AsInteger();
        return ids;
    }
    // Gives -1 for an identifier that is not listed.
    static int rowOf(int id) { return listedIds().indexOf(id); }
    static void clickRow(TFrmDuyuru *s, int row)
    {
        TDBGrid *g = s->GridDuyuru;
        // Clicks column 2 because it is the only visible column.
        const QRect r = g->visualRect(g->model()->index(row, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Counts workshop 5's read marks; seed leaves one, for announcement 6.
    static int marks() { return TestDb::scalar("SELECT COUNT(*) FROM AT_DUYURU_FIRMA WHERE T_FIRMAID=5").toInt(); }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void listsNewestFirstAndReadsOne()
    {
        seed();
        MainWindowFixture f;
        workshopSignedIn(f);
        // Three unread are listed, 1, 2 and 3; 6 is read and the others are not listed.
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("3"));
        TFrmDuyuru *s = open(f);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmDuyuru"));
        // unread past its date and other workshops' hidden; read ones always listed
        QCOMPARE(listedIds(), (QList<int>{6, 3, 2, 1}));
        QVERIFY(s->GridDuyuru->isVisible());
        for (int c : {0, 1, 3})
            QVERIFY(!s->GridDuyuru->ColumnVisible(c));
        QVERIFY(s->GridDuyuru->ColumnVisible(2));
        QCOMPARE(s->GridDuyuru->ColumnTitle(2), QStringLiteral("Duyurular"));
        QCOMPARE(s->GridDuyuru->ColumnWidth(2), 300);
        QCOMPARE(s->MemoDuyuru->toPlainText(), QString());
        const QColor menuBar = QApplication::palette("QMenuBar").color(QPalette::Window);
        // A read row is filled with the menu bar colour; an unread row has no fill.
        QCOMPARE(s->GridDuyuru->RowFill(rowOf(6)), std::optional<QColor>(menuBar));
        QCOMPARE(s->GridDuyuru->RowFill(rowOf(2)), std::optional<QColor>());

        // a newer announcement published meanwhile moves the rows down:
        // the one read stays selected by its identifier
        TestDb::exec("INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_AKTIF,T_FIRMAID) VALUES (9,'yeni','m9',1,0)");
        // Clicking unread 2 writes its mark (1 to 2), lowers the badge from 3 to 2 and reloads, so
        // 9 now comes first.
        clickRow(s, rowOf(2));
        QCOMPARE(s->MemoDuyuru->toPlainText(), QStringLiteral("<b>metin 2</b>"));
        QCOMPARE(marks(), 2);
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("2"));
        QCOMPARE(listedIds().first(), 9);
        // Before the reload, 2 sat at row 2 of 6, 3, 2, 1; after it, it sits at row 3 of 9, 6, 3,
        // 2, 1. The current row must follow the identifier, not the old row number.
        QCOMPARE(FrmData->UniDuyuru->FieldAt(s->GridDuyuru->currentIndex().row(), "T_DUYURU_ID").AsInteger(), 2);
        QCOMPARE(s->GridDuyuru->RowFill(rowOf(2)), std::optional<QColor>(menuBar));
        saveShot(f.w, "announcements", QSize(1280, 720));
        // the badge sits at the button's top right after the change
        QCOMPARE(f.w->BadgeDuyuru->geometry().right(), f.w->BtnDuyuru->width() - 1);

        // a read one again: body shown, nothing written, badge unchanged
        clickRow(s, rowOf(6));
        QCOMPARE(s->MemoDuyuru->toPlainText(), QStringLiteral("metin 6"));
        // Re-reading 2 writes nothing, so the count stays at 2.
        clickRow(s, rowOf(2));
        QCOMPARE(marks(), 2);
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("2"));
        QVERIFY(Dialogs::shown().isEmpty());

        QTest::mouseClick(s->BtnKapat, Qt::LeftButton);
        // Closing clears the hosted form's name.
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QString());
    }

    void markWrittenByAnotherCopyIsDoneAndBadgeStopsAtZero()
    {
        seed();
        MainWindowFixture f;
        workshopSignedIn(f);
        TFrmDuyuru *s = open(f);
        // The badge is forced to 0 and another copy marks 1 first; the click must then show no
        // error box, keep the badge at 0 rather than going below it, and still set OKUDUMU for the
        // row.
        f.w->BadgeDuyuru->setText("0");
        TestDb::exec("INSERT INTO AT_DUYURU_FIRMA (T_DUYURU_ID,T_FIRMAID) VALUES (1,5)");
        clickRow(s, rowOf(1));
        QVERIFY2(Dialogs::shown().isEmpty(), qPrintable(Dialogs::shown().value(0).text));
        QCOMPARE(s->MemoDuyuru->toPlainText(), QStringLiteral("metin 1"));
        QCOMPARE(marks(), 2);
        QCOMPARE(f.w->BadgeDuyuru->text(), QStringLiteral("0"));
        QCOMPARE(FrmData->UniDuyuru->FieldAt(rowOf(1), "OKUDUMU").AsInteger(), 1);
    }

    void emptyListSaysSo()
    {
        addWorkshop(5, "a@b.c", "p");
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1','n',1)");
        MainWindowFixture f;
        workshopSignedIn(f);
        TFrmDuyuru *s = open(f);
        // With nothing to list, the grid is hidden and the reading area carries the text.
        QVERIFY(!s->GridDuyuru->isVisible());
        QCOMPARE(s->MemoDuyuru->toPlainText(), QStringLiteral("Duyuru Yok"));
    }

    void verticalBarFromSixteenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("bar");
        // Fifteen rows fit without a vertical bar; the sixteenth brings one.
        QTest::newRow("15") << 15 << false;
        QTest::newRow("16") << 16 << true;
    }
    void verticalBarFromSixteenRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, bar);
        addWorkshop(5, "a@b.c", "p");
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1','n',1)");
        for (int i = 1; i <= rows; ++i)
            TestDb::exec(QStringLiteral("INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_AKTIF,T_FIRMAID) VALUES (%1,'k%1','m',1,0)").arg(i));
        MainWindowFixture f;
        workshopSignedIn(f);
        TFrmDuyuru *s = open(f);
        QCOMPARE(s->GridDuyuru->VerticalBarVisible(), bar);
    }

    void readingAreaTakesNoTyping()
    {
        seed();
        MainWindowFixture f;
        workshopSignedIn(f);
        TFrmDuyuru *s = open(f);
        clickRow(s, rowOf(1));
        s->MemoDuyuru->setFocus();
        // Typing, Backspace and Return must all leave the body as it was.
        typeText(s->MemoDuyuru, "abc 12");
        QTest::keyClick(s->MemoDuyuru, Qt::Key_Backspace);
        QTest::keyClick(s->MemoDuyuru, Qt::Key_Return);
        QCOMPARE(s->MemoDuyuru->toPlainText(), QStringLiteral("metin 1"));
        // selection still works
        s->MemoDuyuru->selectAll();
        QCOMPARE(s->MemoDuyuru->textCursor().selectedText(), QStringLiteral("metin 1"));
    }
};

ZERKON_TEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
