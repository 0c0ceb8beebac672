#include "app/Application.h"
// Maintenance visits and their performed operations on the customer card:
// the list across owners of one chassis number, the protection of previous
// owners' visits, the new-visit form, visit numbering, deleting, and the
// operations of the selected visit with their total.

#include "CardFixture.h"

#include "ui/DateField.h"
#include "ui/Skin.h"
#include "work/UYapilanIslemler.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

using namespace CardTest;

class TestVisits : public QObject {
    Q_OBJECT
private:
    // Customer 10 owns 101 (chassis SASE1, bought from customer 20, whose
    // passive record 90 keeps his visit), 103 (no chassis number) and the
    // passive 105. Visits of 101: 1 (01.11.2025, no lines), 2 (15.01.2026,
    // lines) and the deleted 3. Record 91 of customer 20 has no chassis
    // number either; its visit belongs to no other record.
    void fixture()
    {
        baseData();
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz'),(1,20,'Mehmet Kaya');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF) VALUES "
            "(1,10,101,'34ABC01',7,'Egea',2019,'','SASE1',1),"
            "(1,10,103,'35DEF35',0,'',2020,'','',1),"
            "(1,10,105,'06PAS06',0,'',2010,'',NULL,0),"
            "(1,20,90,'34ABC01',7,'Egea',2019,'','SASE1',0),"
            "(1,20,91,'35DEF35',0,'',2018,'','',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI) VALUES "
            "(1,10,101,1,1,'2025-11-01',48000,58000,'Ahmet'),"
            "(1,10,101,2,1,'2026-01-15',52500,62500,'Ayşe'),"
            "(1,10,101,3,0,'2026-02-01',53000,63000,''),"
            "(1,20,90,1,1,'2025-05-20',41000,51000,'Mehmet'),"
            "(1,20,91,1,1,'2025-03-03',9000,19000,'Mehmet');\n"
            "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI) VALUES (1,1,'Yağ Değişimi'),(1,2,'Filtre'),(1,3,'Balata'),(2,1,'Başka');\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) VALUES "
            "(1,10,101,2,1,1,2,1,1234.50,2469.00,'Motor yağı',1,6,2,1),"
            "(1,10,101,2,2,2,1,0,50.00,50.00,'Müşteri getirdi',0,0,0,1),"
            "(1,10,101,2,3,3,1,1,100.00,100.00,'Ön',0,0,0,1),"
            "(1,10,101,2,4,3,1,1,999.00,999.00,'silindi',0,0,0,0),"
            "(1,20,90,1,1,1,1,1,300.00,300.00,'eski sahip',0,0,0,1);\n"));
    }

    TFrmAra *open(MainWindowFixture &f)
    {
        signIn(f);
        // Vehicles listed: 105 (passive), 103, 101; the plate selects 101.
        return openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABC01"));
    }

    int visitCount(const QString &where)
    {
        return TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC_BAKIM WHERE " + where).toInt();
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void visitsFollowChassisAndPreviousOwnersAreProtected()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        TDBGrid *g = card->GridBakim;
        QCOMPARE(column(g, 1), (QStringList{"15.01.2026", "01.11.2025", "20.05.2025"}));
        QCOMPARE(column(g, 2), (QStringList{"52.500", "48.000", "41.000"}));
        QCOMPARE(column(g, 3), (QStringList{"62.500", "58.000", "51.000"}));
        QCOMPARE(column(g, 4), (QStringList{"Ayşe", "Ahmet", "Mehmet"}));
        QCOMPARE(g->ColumnTitle(3), QStringLiteral(" Son Km"));
        for (int c : {0, 5, 6, 7, 8})
            QVERIFY(!g->ColumnVisible(c));
        QVERIFY(!g->VerticalBarVisible());
        QCOMPARE(card->LblAracVarModel->text(), QStringLiteral("34ABC01 - 2019 Model - Fiat - Egea"));
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        QCOMPARE(g->RowFill(0), std::optional<QColor>());
        QCOMPARE(g->RowFill(1), std::optional<QColor>());
        QCOMPARE(g->RowFill(2), std::optional<QColor>(QColor(255, 202, 194)));

        // A previous owner's visit can be viewed ...
        clickCell(g, 2, 1);
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("1"));
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("90"));
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("20.05.2025 Tarihli Yapılan İşlemler"));
        QVERIFY(card->LblIslemYok->isVisible());
        // ... but neither deleted nor edited.
        card->BtnBakimSil->trigger();
        QCOMPARE(warning(f), QStringLiteral("Silme yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        QCOMPARE(visitCount("T_MUSTERIID=20 AND T_AKTIF=1"), 2);
        f.w->LblUyari->clear();
        QTest::mouseClick(card->BtnIslemEkle, Qt::LeftButton);
        QCOMPARE(warning(f), QStringLiteral("Değişiklik yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"));

        // A new visit saved now belongs to the card's own vehicle record.
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        QCOMPARE(visitCount("T_MUSTERIID=10 AND T_ARACID=101 AND T_BAKIMID=4"), 1);
        QCOMPARE(visitCount("T_ARACID=90"), 1);
    }

    // The visit the pencil opens for when the performed-operations window
    // comes up (closed at once from inside its modal loop); empty when none
    // opened.
    QString pencil(TFrmAra *card)
    {
        QString openedFor;
        // The timer belongs to this call: when the pencil opens nothing, it
        // dies with the call instead of closing the window of a later one.
        QObject call;
        QTimer::singleShot(0, &call, [&openedFor] {
            if (TFrmYapilanIslemler *w = FrmYapilanIslemler) {
                openedFor = w->E_Y_AracID->text() + "/" + w->E_Y_BakimID->text();
                w->reject();
            }
        });
        QTest::mouseClick(card->BtnIslemEkle, Qt::LeftButton);
        return openedFor;
    }

    // Arrow keys move the highlighted visit: the card selects it as a click
    // does, so the pencil's check, the hand-over and the shown operations
    // all concern that one row.
    void keyboardMovesSelectTheHighlightedVisit()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        TDBGrid *g = card->GridBakim;
        const QString refused = QStringLiteral("Değişiklik yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)");

        // Down twice: the previous owner's visit.
        QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(FrmData->UniBakim->RecNo(), 2);
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("1"));
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("90"));
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("20.05.2025 Tarihli Yapılan İşlemler"));
        QVERIFY(card->LblIslemYok->isVisible());
        f.w->LblUyari->clear();
        QCOMPARE(pencil(card), QString());
        QCOMPARE(warning(f), refused);

        // Clicked on the previous owner's visit, then Up: the own visit 1
        // is the one handed over, never the previous owner's record.
        clickCell(g, 2, 1);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("101"));
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("01.11.2025 Tarihli Yapılan İşlemler"));
        f.w->LblUyari->clear();
        QCOMPARE(pencil(card), QStringLiteral("101/1"));
        QCOMPARE(warning(f), QString());

        // Up again: visit 2 with its lines.
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        QVERIFY(card->GridYapilanIslemler->isVisible());
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 2.569,00 ₺"));
        QCOMPARE(pencil(card), QStringLiteral("101/2"));

        // Ctrl+End: the previous owner's visit again; a new visit saved now
        // belongs to the vehicle whose visits are shown.
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("90"));
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        QCOMPARE(visitCount("T_MUSTERIID=10 AND T_ARACID=101 AND T_BAKIMID=4"), 1);
        QCOMPARE(visitCount("T_ARACID=90"), 1);
    }

    // Arrow keys in the vehicles list select the vehicle as a click does:
    // its visits show, and a new visit is filed under it.
    void keyboardMovesSelectTheHighlightedVehicle()
    {
        fixture();
        TestDb::exec("INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID,T_CREATETAR) VALUES (1,10,'2026-01-01 10:00:00')");
        MainWindowFixture f;
        TFrmAra *card = open(f);
        TDBGrid *g = card->GridAraclarim;
        QCOMPARE(FrmData->UniArac->RecNo(), 2);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("103"));
        QVERIFY(card->LblBakimYok->isVisible());
        QVERIFY(!card->GridBakim->isVisible());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_SON_BAKILAN WHERE T_MUSTERIID=10 AND T_ARACID=103").toInt(), 1);

        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        QCOMPARE(visitCount("T_MUSTERIID=10 AND T_ARACID=103 AND T_BAKIMID=1"), 1);
        QCOMPARE(column(card->GridBakim, 1), (QStringList{QDate::currentDate().toString("dd.MM.yyyy")}));

        // Down: back to 101 and its visits, the newest selected.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("101"));
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        QCOMPARE(column(card->GridBakim, 1).size(), 3);
    }

    // The person field holds no more than its column (150 characters), so
    // a long name, typed or copied from the card's customer name, is saved.
    void longPersonNameIsSavedCut_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::newRow("typed") << false;
        QTest::newRow("copied from the customer name") << true;
    }
    void longPersonNameIsSavedCut()
    {
        QFETCH(bool, copied);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        const QString name = QString(100, QChar(u'ş')) + QString(100, QLatin1Char('x'));
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        if (copied) {
            card->LblMusteriAd->setText(name);
            QTest::mouseClick(card->BtnBakimeKendisiGetirdi, Qt::LeftButton);
        } else {
            card->E_B_Kisi->setText(name);
        }
        QCOMPARE(card->E_B_Kisi->text(), name.left(150));
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        QVERIFY(Dialogs::shown().isEmpty());
        QCOMPARE(TestDb::scalar("SELECT T_KISI FROM AT_MUSTERI_ARAC_BAKIM WHERE T_ARACID=101 AND T_BAKIMID=4").toString(), name.left(150));
    }

    void newestVisitOfAnotherOwnerShowsNoLinesOfOwnVisit()
    {
        fixture();
        // The former owner has a visit numbered like the new owner's newest one.
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI) "
                     "VALUES (1,20,90,2,1,'2024-01-01',30000,40000,'Mehmet');\n"
                     "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) "
                     "VALUES (1,20,90,2,1,3,1,1,75.00,75.00,'eski bakım',0,0,0,1)");
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 20, QStringLiteral("Mehmet Kaya"), QStringLiteral("34ABC01"));
        QCOMPARE(column(card->GridBakim, 1).value(0), QStringLiteral("15.01.2026"));
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("101"));
        QVERIFY(card->LblIslemYok->isVisible());
        QVERIFY(!card->GridYapilanIslemler->isVisible());
        // the own visit shows its line when clicked
        clickCell(card->GridBakim, 3, 1);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("90"));
        QVERIFY(card->GridYapilanIslemler->isVisible());
        QCOMPARE(card->GridYapilanIslemler->CellText(0, 1), QStringLiteral("Balata"));
    }

    // The card picks the first listed vehicle whose plate contains the
    // searched plate, letter case aside; the server picks it again in the
    // same request under the Turkish collation, where "i" and "I" differ.
    // When the two choices differ, the card's own one is loaded. Visits of
    // one date come newest entered first, with that visit's lines.
    void cardChoiceWinsOverTheServersAndSameDayVisitsKeepTheirOrder()
    {
        fixture();
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_ARACNOT,T_SASENO,T_AKTIF) VALUES "
            "(1,10,106,'34ABI07',0,'',2020,'','SASE6',1),"
            "(1,10,107,'34abi07',0,'',2021,'','SASE7',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI) VALUES "
            "(1,10,106,1,1,'2026-03-01',1000,2000,'Altı'),"
            "(1,10,107,1,1,'2026-03-02',1000,2000,'Yedi ilk'),"
            "(1,10,107,2,1,'2026-03-02',1500,2500,'Yedi son');\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) VALUES "
            "(1,10,107,1,1,1,1,1,10.00,10.00,'ilk',0,0,0,1),"
            "(1,10,107,2,1,2,1,1,20.00,20.00,'son',0,0,0,1),"
            "(1,10,106,1,1,3,1,1,30.00,30.00,'altı',0,0,0,1);\n"
            "INSERT INTO AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID) VALUES (1,10);\n"));
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABI07"));
        QCOMPARE(FrmData->UniArac->FieldByName(QStringLiteral("T_ARACID")).AsString(), QStringLiteral("107"));
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("107"));
        QCOMPARE(column(card->GridBakim, 4), (QStringList{QStringLiteral("Yedi son"), QStringLiteral("Yedi ilk")}));
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("2"));
        QVERIFY(card->GridYapilanIslemler->isVisible());
        QCOMPARE(column(card->GridYapilanIslemler, 1), QStringList{QStringLiteral("Filtre")});
        saveShot(f.w, "card_same_day_visits", QSize(1280, 800));
        // The recent-customers rows carry the card's vehicle.
        QCOMPARE(TestDb::scalar("SELECT COUNT(DISTINCT T_ARACID) FROM AT_SON_BAKILAN WHERE T_FIRMAID=1 AND T_MUSTERIID=10").toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT MAX(T_ARACID) FROM AT_SON_BAKILAN WHERE T_FIRMAID=1 AND T_MUSTERIID=10").toInt(), 107);
    }

    void vehicleWithoutChassisListsOnlyItsOwnVisits()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        clickCell(card->GridAraclarim, 1, 1);
        QCOMPARE(card->E_SeciliAracIDBakim->text(), QStringLiteral("103"));
        QVERIFY(card->LblBakimYok->isVisible());
        QVERIFY(!card->GridBakim->isVisible());
        QCOMPARE(FrmData->UniBakim->RecordCount(), 0);
    }

    void newVisitThroughTheEnterChain()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QVERIFY(card->PanelYeniEkle->isVisible());
        QVERIFY(card->BtnBakimKaydet->isVisible());
        QVERIFY(!card->BtnBakimYeni->isVisible());
        QCOMPARE(card->E_BakimID->text(), QString());
        QCOMPARE(card->DateGelisTar->Text(), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(card->DateSonrakiGelisTar->Text(), TDateField::EmptyText());

        card->DateGelisTar->clear();
        card->DateGelisTar->setFocus();
        card->DateGelisTar->setCursorPosition(0);
        typeText(card->DateGelisTar, "10022026");
        pressEnter(card->DateGelisTar);
        QCOMPARE(f.w->focusWidget(), card->E_B_Km);
        typeText(card->E_B_Km, "52x900");   // digits only
        QCOMPARE(card->E_B_Km->text(), QStringLiteral("52900"));
        pressEnter(card->E_B_Km);
        QCOMPARE(f.w->focusWidget(), card->E_B_KmEklenecek);
        pressEnter(card->E_B_KmEklenecek);
        QCOMPARE(card->E_B_SonKm->text(), QStringLiteral("62900"));
        QCOMPARE(f.w->focusWidget(), card->E_B_SonKm);
        pressEnter(card->E_B_SonKm);
        QCOMPARE(f.w->focusWidget(), card->E_B_Kisi);
        QTest::mouseClick(card->BtnBakimeKendisiGetirdi, Qt::LeftButton);
        QCOMPARE(card->E_B_Kisi->text(), QStringLiteral("Ahmet Yılmaz"));
        pressEnter(card->E_B_Kisi);
        QCOMPARE(f.w->focusWidget(), card->DateSonrakiGelisTar);
        pressEnter(card->DateSonrakiGelisTar);

        const auto r = TestDb::rows("SELECT T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,T_KISI,T_SONRAKIBAKIMTAR "
                                    "FROM AT_MUSTERI_ARAC_BAKIM WHERE T_TARIH='2026-02-10'");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][0].toInt(), 10);
        QCOMPARE(r[0][1].toInt(), 101);
        QCOMPARE(r[0][2].toInt(), 4);   // 3 is deleted, yet taken
        QCOMPARE(r[0][3].toInt(), 1);
        QCOMPARE(r[0][5].toInt(), 52900);
        QCOMPARE(r[0][6].toInt(), 62900);
        QCOMPARE(r[0][7].toString(), QStringLiteral("Ahmet Yılmaz"));
        QCOMPARE(r[0][8].toDate(), QDate(1989, 1, 1));
        QCOMPARE(warning(f), QStringLiteral("10.02.2026 Tarihli Bakım Kaydedildi."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_ON"));
        QVERIFY(!card->PanelYeniEkle->isVisible());
        QVERIFY(card->BtnBakimYeni->isVisible());
        QCOMPARE(column(card->GridBakim, 1).value(0), QStringLiteral("10.02.2026"));
        QCOMPARE(card->E_BakimID->text(), QStringLiteral("4"));
    }

    void visitNumbersPerVehicleRecord_data()
    {
        QTest::addColumn<int>("vehicleRow");
        QTest::addColumn<int>("aracId");
        QTest::addColumn<int>("number");
        QTest::newRow("first visit of a vehicle") << 1 << 103 << 1;
        QTest::newRow("after a deleted visit") << 2 << 101 << 4;
    }
    void visitNumbersPerVehicleRecord()
    {
        QFETCH(int, vehicleRow);
        QFETCH(int, aracId);
        QFETCH(int, number);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        clickCell(card->GridAraclarim, vehicleRow, 1);
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        card->DateGelisTar->SetDate(QDate(2026, 3, 1));
        card->DateSonrakiGelisTar->SetDate(QDate(2026, 9, 1));
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        const auto r = TestDb::rows(QStringLiteral("SELECT T_BAKIMID,T_KM,T_KMSON,T_SONRAKIBAKIMTAR FROM AT_MUSTERI_ARAC_BAKIM "
                                                   "WHERE T_MUSTERIID=10 AND T_ARACID=%1 AND T_TARIH='2026-03-01'").arg(aracId));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][0].toInt(), number);
        QCOMPARE(r[0][1].toInt(), 0);   // empty odometer fields store 0
        QCOMPARE(r[0][2].toInt(), 0);
        QCOMPARE(r[0][3].toDate(), QDate(2026, 9, 1));
    }

    void newVisitRefusals()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // Without a visit date nothing is written and the form stays open.
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        card->DateGelisTar->clear();
        card->E_B_Km->setText("1000");
        QTest::mouseClick(card->BtnBakimKaydet, Qt::LeftButton);
        QCOMPARE(warning(f), QStringLiteral("Bakım Tarihi Giriniz."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        QCOMPARE(f.w->focusWidget(), card->DateGelisTar);
        QVERIFY(card->PanelYeniEkle->isVisible());
        QCOMPARE(card->E_B_Km->text(), QStringLiteral("1000"));
        QCOMPARE(visitCount("1=1"), 5);

        // "X" closes the form; the passive vehicle gets no new visit.
        QTest::mouseClick(card->Label1, Qt::LeftButton);
        QVERIFY(!card->PanelYeniEkle->isVisible());
        QVERIFY(card->BtnBakimYeni->isVisible());
        QCOMPARE(card->E_B_Km->text(), QString());
        clickCell(card->GridAraclarim, 0, 1);
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QCOMPARE(warning(f), QStringLiteral("06PAS06 Plakalı araç pasife alındığından yeni bakım oluşturamazsınız."));
        QVERIFY(!card->PanelYeniEkle->isVisible());
    }

    void deletingVisits()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // The newest visit has lines: refused.
        card->BtnBakimSil->trigger();
        QCOMPARE(warning(f), QStringLiteral("\"15.01.2026\" Tarihli Bakıma İşlem Girildiğinden Silinemez! Önce İşlemleri Silin."));
        QCOMPARE(visitCount("T_AKTIF=0"), 1);

        // After the new-visit form was opened and closed no visit is
        // selected: nothing is written and no success is reported.
        QTest::mouseClick(card->BtnBakimYeni, Qt::LeftButton);
        QTest::mouseClick(card->Label1, Qt::LeftButton);
        QCOMPARE(card->E_BakimID->text(), QString());
        f.w->LblUyari->clear();
        card->BtnBakimSil->trigger();
        QCOMPARE(warning(f), QString());
        QCOMPARE(visitCount("T_AKTIF=0"), 1);

        // The highlighted row is the one deleted, even when it was reached
        // without a click (keyboard): visit 1, which has no lines.
        clickCell(card->GridBakim, 0, 1);
        card->GridBakim->SelectRow(1);
        card->BtnBakimSil->trigger();
        QCOMPARE(warning(f), QStringLiteral("\"01.11.2025\" Tarihli Bakım Silindi."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_ON"));
        QCOMPARE(visitCount("T_AKTIF=0 AND T_ARACID=101 AND T_BAKIMID=1"), 1);
        QCOMPARE(visitCount("T_AKTIF=1 AND T_ARACID=101 AND T_BAKIMID=2"), 1);
        QCOMPARE(column(card->GridBakim, 1), (QStringList{"15.01.2026", "20.05.2025"}));
    }

    void operationsOfTheSelectedVisit_data()
    {
        QTest::addColumn<int>("useColours");
        QTest::addColumn<std::optional<QColor>>("customerRowFill");
        QTest::newRow("workshop uses colours") << 1 << std::optional<QColor>(QColor(255, 255, 128));
        QTest::newRow("no colours") << 0 << std::optional<QColor>();
    }
    void operationsOfTheSelectedVisit()
    {
        QFETCH(int, useColours);
        QFETCH(std::optional<QColor>, customerRowFill);
        fixture();
        TestDb::exec(QStringLiteral("UPDATE AT_FIRMA SET T_RENK_KULLANILSINMI=%1, T_RENK_MUSTERIGETIRDI='$0080FFFF' WHERE T_FIRMAID=1").arg(useColours));
        MainWindowFixture f;
        TFrmAra *card = open(f);
        TDBGrid *g = card->GridYapilanIslemler;
        QVERIFY(g->isVisible());
        QVERIFY(!card->LblIslemYok->isVisible());
        QCOMPARE(card->lblYapilanIslemlerBaslik->text(), QStringLiteral("15.01.2026 Tarihli Yapılan İşlemler"));
        // Workshop lines by name, then the customer's own material; the
        // deleted line is gone.
        QCOMPARE(column(g, 1), (QStringList{"Balata", "Yağ Değişimi", "Filtre"}));
        QCOMPARE(column(g, 2), (QStringList{"1", "2", "1"}));
        QCOMPARE(column(g, 3), (QStringList{"100,00", "1.234,50", "50,00"}));
        QCOMPARE(column(g, 4), (QStringList{"100,00", "2.469,00", "50,00"}));
        QCOMPARE(column(g, 15), (QStringList{"Ön", "Motor yağı - Garanti Bitiş : 15.07.2026", "Müşteri getirdi"}));
        QCOMPARE(g->ColumnTitle(1), QStringLiteral("İşlem Adı"));
        QCOMPARE(g->ColumnTitle(15), QStringLiteral("Açıklama"));
        for (int c = 5; c <= 14; ++c)
            QVERIFY(!g->ColumnVisible(c));
        QVERIFY(g->ColumnVisible(15));
        // Only the charged lines count.
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 2.569,00 ₺"));
        QCOMPARE(g->RowFill(0), std::optional<QColor>());
        QCOMPARE(g->RowFill(2), customerRowFill);

        // A visit without lines.
        clickCell(card->GridBakim, 1, 1);
        QVERIFY(card->LblIslemYok->isVisible());
        QVERIFY(!g->isVisible());
        QCOMPARE(card->LblToplamTutar->text(), QStringLiteral("Toplam : 0,00 ₺"));
        // The pencil on the customer's own visit raises no refusal: it opens
        // the performed-operations window for that visit (closed here from
        // inside its modal loop).
        f.w->LblUyari->clear();
        QString openedFor;
        // The timer belongs to this call: when the pencil opens nothing, it
        // dies with the call instead of closing the window of a later one.
        QObject call;
        QTimer::singleShot(0, &call, [&openedFor] {
            if (TFrmYapilanIslemler *w = FrmYapilanIslemler) {
                openedFor = w->E_Y_BakimID->text();
                w->reject();
            }
        });
        QTest::mouseClick(card->BtnIslemEkle, Qt::LeftButton);
        QCOMPARE(openedFor, QStringLiteral("1"));
        QCOMPARE(warning(f), QString());
    }
};

ZERKON_TEST_MAIN(TestVisits)
#include "tst_visits.moc"
