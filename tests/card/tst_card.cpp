/*
 * Drives the customer card through the real main window against a test database. Each test seeds
 * rows, mostly through fixture, builds a MainWindowFixture, signs in and opens the card with
 * openCard. openCard takes a customer number, a name and a searched plate text. The test then
 * checks widgets, grid columns and the rows written back to the database. The database is created
 * once in initTestCase and emptied before every test by init, so each test seeds its own data.
 * Assertions read the card's widgets and also the shared globals FrmAra, FrmData and UYGULAMA_ICI,
 * so they only hold while the card is the one currently open.
 */
#include "app/Application.h"
// The customer card as a whole: opening from a search row with the plate
// preselection, the vehicles list and vehicle selection, the customer
// without vehicles, the four buttons and their sheets, closing, and a failing
// statement.

#include "CardFixture.h"

#include "ui/Skin.h"

#include "work/UYapilanIslemler.h"

#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

using namespace CardTest;

// QtTest runs initTestCase once, init before every test function, and each _data slot before the
// test of the same name, once per row it adds.
class TestCard : public QObject {
    Q_OBJECT
private:
    // Customer 10 with a passive vehicle, an active one without chassis
    // number or note and the handed-over vehicle 101 (chassis SASE1, bought
    // from customer 20) with a visit and an operation line; a deleted
    // vehicle whose plate also contains the searched text; customer 30
    // without vehicles; the same numbers in workshop 2.
    void fixture()
    {
        baseData();
        // All statements go in one exec call, separated by ";\n". The brand numbers 7 and 8 show
        // as Fiat and Ford in the grid below, and 0 shows as an empty brand. The three
        // AT_SON_BAKILAN rows start with no vehicle id (two for customer 10, one for customer 20),
        // and the tests later check which of them receive one.
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL,T_TELII,T_ADRES,T_MAIL,T_NOT) VALUES "
            "(1,10,'Ahmet Yılmaz',1,'(532)111-22-33','(212)444-55-66','Sanayi Sitesi','ahmet@posta.com','Hafta sonu arar'),"
            "(1,20,'Mehmet Kaya',1,'(533)000-00-00','(   )   -  -  ','','',''),"
            "(1,30,'Boş Müşteri',1,'(534)000-00-00','(   )   -  -  ','','',''),"
            "(2,10,'Başka Firma Müşterisi',1,'(535)000-00-00','(   )   -  -  ','','','');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF) VALUES "
            "(1,10,101,'34ABC01',7,'Egea',2019,'Sol far kırık','SASE1',1),"
            "(1,10,102,'06XYZ99',8,'Focus',2015,'',NULL,0),"
            "(1,10,103,'35DEF35',0,'',2020,'','',1),"
            "(1,10,104,'34ABC09',7,'Doblo',2012,'','',2),"
            "(1,20,90,'34ABC01',7,'Egea',2019,'','SASE1',0),"
            "(2,10,201,'34ABC01',8,'Fiesta',2010,'','',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI) VALUES "
            "(1,10,101,1,1,'2026-01-15',52000,62000,'Ahmet'),"
            "(1,20,90,1,1,'2025-05-20',41000,51000,'Mehmet');\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA) VALUES "
            "(1,10,101,1,1,0,1,1,250.00,250.00,'Yağ');\n"
            "INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID,T_CREATETAR) VALUES "
            "(1,10,'2026-01-01 10:00:00'),(1,10,'2026-01-02 10:00:00'),(1,20,'2026-01-03 10:00:00');\n"));
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    // "ABC01" is part of both 34ABC01 (vehicle 101) and 34ABC09 (vehicle 104, T_AKTIF 2). Only 101
    // is listed, so 101 is selected. An empty plate selects the first listed row, 102. "34ABC09"
    // matches only the unlisted 104, so nothing is selected and the header keeps its default text.
    void opensWithSearchedPlatePreselected_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("header");
        QTest::newRow("plate part") << "ABC01" << "101" << "34ABC01 - 2019 Model - Fiat - Egea";
        QTest::newRow("no plate: first listed, the passive one") << "" << "102" << "Bakım Bilgileri";
        QTest::newRow("plate of no listed vehicle") << "34ABC09" << "" << "Bakım Bilgileri";
    }
    void opensWithSearchedPlatePreselected()
    {
        QFETCH(QString, plate);
        QFETCH(QString, selected);
        QFETCH(QString, header);
        fixture();
        MainWindowFixture f;
        signIn(f);
        // Once openCard returns, UYGULAMA_ICI.T_FORMISMI_S names the card's form.
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), plate);
        QVERIFY(card);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmAra"));

        // E_SeciliAracIDBakim holds the selected vehicle id as text and is empty when nothing is
        // selected.
        QCOMPARE(card->E_SeciliAracIDBakim->text(), selected);
        QCOMPARE(card->LblAracVarModel->text(), header);
        // Every listed vehicle shows again, passive first, newest first; the
        // selected one stays the current row.
        TDBGrid *g = card->GridAraclarim;
        // The rows are vehicles 102, 103 and 101. Vehicle 104 (T_AKTIF 2), customer 20's vehicle
        // 90 and workshop 2's vehicle 201 are absent.
        QCOMPARE(column(g, 1), (QStringList{"06XYZ99", "35DEF35", "34ABC01"}));
        QCOMPARE(column(g, 2), (QStringList{"Ford", "", "Fiat"}));
        // With no selection, the current record of UniArac is left unchecked.
        if (!selected.isEmpty())
            QCOMPARE(FrmData->UniArac->FieldByName("T_ARACID").AsString(), selected);
        QCOMPARE(g->ColumnTitle(1), QStringLiteral("Plaka"));
        QCOMPARE(g->ColumnTitle(2), QStringLiteral("Marka"));
        // Only the plate and brand columns stay visible.
        for (int c : {0, 3, 4, 5, 6, 7})
            QVERIFY2(!g->ColumnVisible(c), qPrintable(QString::number(c)));
        // Worked example: a grid 842 pixels wide gives hesapla = 600 / 3 = 200, so the plate
        // column is 335 wide and the brand column 295.
        const int hesapla = (g->width() - 242) / 3;
        QCOMPARE(g->ColumnWidth(1), hesapla + 135);
        QCOMPARE(g->ColumnWidth(2), hesapla + 95);
        // Three rows leave the vertical bar hidden; verticalBarFromEightVehicles covers the
        // threshold.
        QVERIFY(!g->VerticalBarVisible());
        // Row 0 is vehicle 102, which the fixture marks passive, and only that row carries the
        // fill; row 1, the active 103, has none.
        QCOMPARE(g->RowFill(0), std::optional<QColor>(QColor(176, 183, 255)));
        QCOMPARE(g->RowFill(1), std::optional<QColor>());

        QVERIFY(card->PanelSeciliArac->isVisible());
        QVERIFY(!card->PanelHesap->isVisible());
        QVERIFY(card->GridAraclarim->isVisible());
        QVERIFY(!card->PanelAracYok->isVisible());
        // On opening, only the vehicles tab is current and visible.
        QCOMPARE(card->Page->currentWidget(), card->TabArac);
        for (int i = 0; i < card->Page->count(); ++i)
            QCOMPARE(card->Page->isTabVisible(i), card->Page->widget(i) == card->TabArac);

        // The recent-customers rows of this customer carry the selection.
        const auto recent = TestDb::rows("SELECT T_MUSTERIID, T_ARACID FROM AT_SON_BAKILAN ORDER BY T_SONBAKILANID");
        QCOMPARE(recent.size(), 3);
        for (const auto &r : recent) {
            // Both of customer 10's rows receive the selected id. Customer 20's row stays NULL,
            // and so does every row when nothing is selected.
            if (r[0].toInt() == 10 && !selected.isEmpty())
                QCOMPARE(r[1].toString(), selected);
            else
                QVERIFY(r[1].isNull());
        }
    }

    void customerWithoutVehicles()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        // Customer 30 has no vehicles, so PanelAracYok replaces the vehicle grid, and the visit
        // and operation grids give way to their empty labels.
        TFrmAra *card = openCard(f, 30, QStringLiteral("Boş Müşteri"), QString());
        QVERIFY(card->PanelAracYok->isVisible());
        QVERIFY(!card->GridAraclarim->isVisible());
        QVERIFY(!card->PanelAracVarNot->isVisible());
        QCOMPARE(card->labelAracYok->text(),
                 QStringLiteral("Müşterinin Hesabında Kayıtlı Araç Bulunamadı.\n\nYeni Araç Kaydetmek İçin;\n\"Müşteri İşlemleri\" Ekranını Kullanınız."));
        QVERIFY(card->PanelSeciliArac->isVisible());
        QVERIFY(card->LblBakimYok->isVisible());
        QVERIFY(!card->GridBakim->isVisible());
        QVERIFY(card->LblIslemYok->isVisible());
        QVERIFY(!card->GridYapilanIslemler->isVisible());
        // An empty total still prints as zero with a comma decimal and the lira sign.
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 0,00 ₺"));
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QString());
        // "+" on a customer without vehicles opens nothing.
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QVERIFY(!card->PanelYeniEkle->isVisible());
    }

    void selectingVehicleShowsNoteAndLeavesNothingStale()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        // The card opens on vehicle 101, which has one visit carrying one 250,00 line.
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ABC01"));
        QVERIFY(card->GridYapilanIslemler->isVisible());
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 250,00 ₺"));

        // The vehicle without visits: nothing of the previous vehicle stays.
        clickCell(card->GridAraclarim, 1, 1);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("103"));
        QVERIFY(!card->PanelAracVarNot->isVisible());
        QVERIFY(card->LblBakimYok->isVisible());
        QVERIFY(!card->GridBakim->isVisible());
        QCOMPARE(card->LblAracVarModel->text(), QStringLiteral("Bakım Bilgileri"));
        QVERIFY(!card->GridYapilanIslemler->isVisible());
        // The operation query itself is emptied, not only its grid hidden.
        QCOMPARE(FrmData->UniParca->RecordCount(), 0);
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("Yapılan İşlemler"));
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 0,00 ₺"));
        QCOMPARE(card->E_BakimID->text(), QString());
        // Both of customer 10's recent rows now carry 103, so the count is 2.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN WHERE T_MUSTERIID=10 AND T_ARACID=103").toInt(), 2);

        // The vehicle with a note shows it and its visits again.
        clickCell(card->GridAraclarim, 2, 1);
        QVERIFY(card->PanelAracVarNot->isVisible());
        QCOMPARE(card->LblAracVarNot->text(), QStringLiteral("Araç Not : Sol far kırık"));
        QVERIFY(card->GridBakim->isVisible());
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("1"));
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 250,00 ₺"));
    }

    // A card opened after another one: the visits and operations of the
    // first customer (still in the shared queries) never show on the second
    // when it has no vehicle, when the searched plate is that of a vehicle
    // no longer listed, or when it matches none of its vehicles.
    void cardOpenedAfterAnotherShowsNoneOfItsVisits_data()
    {
        QTest::addColumn<int>("musteri");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<bool>("vehicles");
        QTest::newRow("no vehicles") << 30 << "" << false;
        // Customer 50's plate 34DEL50 belongs to vehicle 501 (T_AKTIF 2), so only 502 is listed.
        // Customer 20's only vehicle, 90, does not match 99ZZZ99. Customer 30 has no vehicles at
        // all.
        QTest::newRow("searched vehicle deleted") << 50 << "34DEL50" << true;
        QTest::newRow("plate matches no vehicle") << 20 << "99ZZZ99" << true;
    }
    void cardOpenedAfterAnotherShowsNoneOfItsVisits()
    {
        QFETCH(int, musteri);
        QFETCH(QString, plate);
        QFETCH(bool, vehicles);
        fixture();
        // Customer 50 is seeded here rather than in fixture, since only this test uses it.
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF) VALUES (1,50,'Yeni Sahip',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF) VALUES "
            "(1,50,501,'34DEL50',7,'Egea',2019,'','',2),(1,50,502,'34NEW50',7,'Egea',2021,'','',1);\n"));
        MainWindowFixture f;
        signIn(f);
        // The first card fills the visit and operation queries from visit 1 of vehicle 101; the
        // second card must not reuse them.
        TFrmAra *first = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ABC01"));
        QVERIFY(first->GridBakim->isVisible());
        QVERIFY(first->GridYapilanIslemler->isVisible());
        QCOMPARE(first->E_BakimID->text(), QStringLiteral("1"));

        // A new search frees the first card before the second one opens.
        f.w->CloseChildScreen();
        QVERIFY(!FrmAra);
        TFrmAra *card = openCard(f, musteri, QStringLiteral("İkinci"), plate);
        QCOMPARE(card->E_SeciliMusteriID->text(), QString::number(musteri));
        QCOMPARE(card->GridAraclarim->isVisible(), vehicles);
        QCOMPARE(card->PanelAracYok->isVisible(), !vehicles);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QString());
        QCOMPARE(card->E_BakimID->text(), QString());
        QVERIFY(card->PanelSeciliArac->isVisible());
        QVERIFY(!card->GridBakim->isVisible());
        QVERIFY(card->LblBakimYok->isVisible());
        // Both the grid models and the query record counts are checked, so rows left over from the
        // first card are caught even while the grids are hidden.
        QCOMPARE(card->GridBakim->model()->rowCount(), 0);
        QCOMPARE(FrmData->UniBakim->RecordCount(), 0);
        QCOMPARE(card->LblAracVarModel->text(), QStringLiteral("Bakım Bilgileri"));
        QVERIFY(!card->GridYapilanIslemler->isVisible());
        QCOMPARE(card->GridYapilanIslemler->model()->rowCount(), 0);
        QCOMPARE(FrmData->UniParca->RecordCount(), 0);
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("Yapılan İşlemler"));
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 0,00 ₺"));
        // Only customer 10's rows may hold a vehicle id; customer 20's recent row stays NULL in
        // every data row.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN WHERE T_ARACID IS NOT NULL AND T_MUSTERIID<>10").toInt(), 0);

        // Nothing of the first customer's visit can be deleted or edited from here.
        card->BtnBakimSil->trigger();
        QTest::mouseClick(card->BtnIslemEkle, Qt::LeftButton);
        // Visits 101/1 and 90/1 are still the two with T_AKTIF 1, so the delete changed no row.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC_BAKIM WHERE T_AKTIF=1").toInt(), 2);
        // The operation-entry form is never created.
        QVERIFY(!FrmYapilanIslemler);
    }

    void verticalBarFromEightVehicles_data()
    {
        QTest::addColumn<int>("vehicles");
        QTest::addColumn<bool>("bar");
        QTest::newRow("7") << 7 << false;
        QTest::newRow("8") << 8 << true;
    }
    // Seven vehicles fit without a vertical bar; the eighth row brings the bar in.
    void verticalBarFromEightVehicles()
    {
        QFETCH(int, vehicles);
        QFETCH(bool, bar);
        baseData();
        // Customer 40 and its vehicles are inserted without T_AKTIF and still listed, as the row
        // count drives the bar.
        TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,40,'Filo')");
        // Vehicle i gets id i and plate 34FLi, for example 34FL8 for i = 8.
        for (int i = 1; i <= vehicles; ++i)
            TestDb::exec(QStringLiteral("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL) VALUES (1,40,%1,'34FL%1',2020)").arg(i));
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 40, QStringLiteral("Filo"), QString());
        QCOMPARE(card->GridAraclarim->VerticalBarVisible(), bar);
    }

    void buttonsShowTheirSheetAndProfile()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ABC01"));
        // onlyTab checks that the sheet is current and that every other tab is hidden.
        auto onlyTab = [card](QWidget *sheet) {
            QCOMPARE(card->Page->currentWidget(), sheet);
            for (int i = 0; i < card->Page->count(); ++i)
                QCOMPARE(card->Page->isTabVisible(i), card->Page->widget(i) == sheet);
        };
        QTest::mouseClick(card->BtnProfilGoster, Qt::LeftButton);
        onlyTab(card->TabProfil);
        QCOMPARE(card->LblTel->text(), QStringLiteral("(532)111-22-33"));
        QCOMPARE(card->LblTell->text(), QStringLiteral("(212)444-55-66"));
        QCOMPARE(card->LblMail->text(), QStringLiteral("ahmet@posta.com"));
        QCOMPARE(card->LblNot->text(), QStringLiteral("Hafta sonu arar"));
        QCOMPARE(card->LblMusteriAd->text(), QStringLiteral("Ahmet Yılmaz"));

        QTest::mouseClick(card->BtnSMSGoster, Qt::LeftButton);
        onlyTab(card->TabSms);
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        onlyTab(card->Tabhesap);
        // 250,00 is the total of customer 10's single operation line, on visit 1 of vehicle 101.
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("250,00 ₺"));
        // The totals sheet leaves the vehicle panel in the right area.
        QVERIFY(card->PanelSeciliArac->isVisible());
        QTest::mouseClick(card->BtnAracGoster, Qt::LeftButton);
        onlyTab(card->TabArac);
        // Returning to the vehicles sheet keeps vehicle 101 selected.
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("101"));
    }

    void closeButtonFreesTheCard()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        // The QPointer turns null once the card object is destroyed, which lets the test observe
        // the deletion.
        QPointer<TFrmAra> card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QString());
        QTest::mouseClick(card->BtnKapat, Qt::LeftButton);
        // The form name is already cleared when the click returns.
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QString());
        // The card is deleted through a posted DeferredDelete event, so the pointer only turns
        // null after these events are processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(card.isNull());
        QVERIFY(!FrmAra);
        // Opened again, it is a new card.
        QVERIFY(openCard(f, 20, QStringLiteral("Mehmet Kaya"), QString()));
        QCOMPARE(FrmAra->E_SeciliMusteriID->text(), QStringLiteral("20"));
        QCOMPARE(FrmAra->LblMusteriAd->text(), QStringLiteral("Mehmet Kaya"));
        // Customer 20's only vehicle, 90, becomes current even though it has T_AKTIF 0.
        QCOMPARE(FrmData->UniArac->FieldByName("T_ARACID").AsInteger(), 90);
    }

    void failingStatementShowsErrorBoxAndCardStaysUsable()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ABC01"));
        // With the view renamed, the statement behind BtnHesapGoster fails.
        TestDb::exec("RENAME TABLE VIEW_AT_MUSTERI_HESAP TO VIEW_GECICI");
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        // The view is restored right after the click and before the assertions, so the next click
        // can succeed.
        TestDb::exec("RENAME TABLE VIEW_GECICI TO VIEW_AT_MUSTERI_HESAP");
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown().first().kind, Dialogs::Kind::Error);
        QVERIFY2(Dialogs::shown().first().text.contains("VIEW_AT_MUSTERI_HESAP"), qPrintable(Dialogs::shown().first().text));
        // After the failure, Hesap_Borc keeps the text "0,00 TL " instead of a computed figure.
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("0,00 TL "));

        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        // The successful retry adds no dialog, and the figure becomes 250,00.
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("250,00 ₺"));
        QTest::mouseClick(card->BtnAracGoster, Qt::LeftButton);
        // The card still switches sheets and selects vehicles after the error.
        clickCell(card->GridAraclarim, 1, 1);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("103"));
    }
};

ZERKON_TEST_MAIN(TestCard)
#include "tst_card.moc"
