/*
 * Drives the customer screen of the signed-in main window, and the vehicle transfer window,
 * through clicks, key presses and direct slot calls. Every outcome is checked on the database rows
 * and on the message left in UYGULAMA_ICI.UYAR_MESAJ. Each test starts from init's reset, seeds
 * rows with customers() or its own inserts, and opens the screen with open(). Writes by another
 * program are simulated by TUniQuery::setTextCheck hooks, which run SQL once just before a chosen
 * statement and are restored by a scope guard. The transfer window is checked from a zero-delay
 * single shot that runs while Arac_DevretClick is still in progress and always closes the window.
 */
#include "app/Application.h"
// The customer screen and the vehicle transfer: the list, customer and
// vehicle saves with their refusals, the status menus and the transfer,
// checked on the rows written.

#include "card/CardFixture.h"

#include "records/UAracDevir.h"
#include "records/UMusteri.h"
#include "ui/PanelBaslik.h"
#include "ui/PhoneEdit.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QPushButton>
#include <QResizeEvent>
#include <QMenu>
#include <QScopeGuard>

using namespace CardTest;

namespace {

// Workshop 1: 1 Zeynep (active, owes 150), 2 Ahmet (passive), 3 Silinmiş
// (deleted), 4 Ali %50 (active); workshop 2 owns a customer 1 of its own.
void customers()
{
    // Customer 1's balance comes from one visit whose single line of type 1 is 150, with no
    // payments. Workshop 2 reuses customer number 1 to show that rows are filtered by workshop.
    baseData();
    TestDb::exec(QStringLiteral(
        "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL,T_NOT) VALUES "
        "(1,1,'Zeynep',1,'(212)555-11-22',''),(1,2,'Ahmet',0,'(216)444-33-22','eski'),"
        "(1,3,'Silinmiş',2,'(212)111-11-11',''),(1,4,'Ali %50',1,'(312)222-33-44','indirim'),"
        "(2,1,'Başka',1,'(212)555-11-22','');\n"
        "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF) VALUES (1,1,900,1,1);\n"
        "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_TUR,T_TUTAR,T_AKTIF) VALUES (1,1,900,1,1,1,150,1);\n"));
}

TFrmMusteri *open(MainWindowFixture &f)
{
    // Processing events after the click lets the screen be created before FrmMusteri is required.
    signIn(f);
    QTest::mouseClick(f.w->BtnMusteriIslemleri, Qt::LeftButton);
    QCoreApplication::processEvents();
    ZT_REQUIRE(FrmMusteri);
    return FrmMusteri;
}

// Compares as text so that an integer value matches the field, and returns the first matching row
// or -1.
int rowOf(TUniQuery *q, const char *field, const QVariant &value)
{
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->FieldAt(r, QString::fromLatin1(field)).AsString() == value.toString())
            return r;
    return -1;
}

// Clicks the name column of that customer's row. The customer must be listed, so a deleted
// customer cannot be chosen this way.
void selectCustomer(TFrmMusteri *m, int musteriId)
{
    const int r = rowOf(FrmData->UniMusteri, "T_MUSTERIID", musteriId);
    ZT_REQUIRE(r >= 0);
    clickCell(m->GridMusteriler, r, 1);
}

// A field that is not passed is cleared, so text from an earlier step does not carry over.
void fillCustomer(TFrmMusteri *m, const QString &adi, const QString &tel, const QString &adres = QString())
{
    m->E_MusteriAdi->setText(adi);
    m->E_MusteriTel->setText(tel);
    m->E_MusteriAdres->setText(adres);
}

// The make is set as edit text because the combo is editable; an empty make leaves the combo
// blank.
void fillVehicle(TFrmMusteri *m, const QString &plaka, const QString &yil, const QString &marka = QString(),
                 const QString &sase = QString())
{
    m->E_AracPlaka->setText(plaka);
    m->E_AracYil->setText(yil);
    m->ComboAracMarka->setEditText(marka);
    m->E_AracSaseNo->setText(sase);
}

// Lists workshop 1's vehicles ordered by identifier, each as customer/id/plate/status/chassis,
// with a NULL chassis spelled out, joined by blanks; for example "1/5/06 A 1/0/S1". The where text
// follows the workshop condition, so it must start with AND.
QString vehicles(const QString &where)
{
    QStringList out;
    for (const QVariantList &r : TestDb::rows("SELECT T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,IFNULL(T_SASENO,'NULL') FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 "
                                              + where + " ORDER BY T_ARACID")) {
        QStringList cells;
        for (const QVariant &v : r)
            cells << v.toString();
        out << cells.join(QLatin1Char('/'));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }
    void init()
    {
        TestDb::reset();
        Seams::reset();
        Dialogs::shown().clear();
        // The failing trigger created by transfer's second row is dropped here, so that each test
        // starts without it.
        TestDb::exec("DROP TRIGGER IF EXISTS zt_fail");
    }

    // Active before passive, each by name; deleted and other workshops'
    // customers never; passive rows coloured; name and balance shown only.
    void listOrderColoursAndColumns()
    {
        MainWindowFixture f;
        customers();
        TFrmMusteri *m = open(f);
        TDBGrid *g = m->GridMusteriler;
        QCOMPARE(column(g, 1), (QStringList{"Ali %50", "Zeynep", "Ahmet"}));
        // Only customer 1 has rows that make a balance; the others show an empty cell, not 0,00.
        QCOMPARE(column(g, 8), (QStringList{"", "150,00", ""}));
        QVERIFY(!g->RowFill(0));
        // The last row is the passive one. The same colour marks a passive vehicle at the end of
        // transfer.
        QCOMPARE(*g->RowFill(2), QColor(176, 183, 255));
        for (int c = 0; c < g->ColumnCount(); ++c)
            QCOMPARE(g->ColumnVisible(c), c == 1 || c == 8);
        QCOMPARE(g->ColumnTitle(1), QStringLiteral("Müşteri Adı"));
        QCOMPARE(g->ColumnTitle(8), QStringLiteral("Borç"));
        QVERIFY(g->ColumnAlignment(8) & Qt::AlignRight);
        // The name column is the computed value plus 175; a grid 900 wide would give (900 - 300) /
        // 3 = 200, so 375.
        QCOMPARE(m->grid_hesapla, (g->width() - 300) / 3);
        QCOMPARE(g->ColumnWidth(1), m->grid_hesapla + 175);
        QCOMPARE(m->Page->currentWidget(), m->TabBilgilendirme);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmMusteri"));
        // no help row: the designed caption
        QCOMPARE(m->PanelBaslik->Caption(), QStringLiteral("Kasa Tanımlama"));
        // the make list, once, by name; the fixed information text
        QCOMPARE(m->ComboAracMarka->count(), 2);
        QCOMPARE(m->ComboAracMarka->itemText(0), QStringLiteral("Fiat"));
        QCOMPARE(m->ComboAracMarka->itemText(1), QStringLiteral("Ford"));
        QVERIFY(m->ComboAracMarka->isEditable());
        QCOMPARE(m->LblBilgilendirme->text(),
                 QStringLiteral("Her müşteri için tek sefer kayıt yapmanız gerekmektedir. Kayıt işleminden sonra Aşağıda bulunan "
                                "<b>\"Araçlar\"</b> sekmesinden sınırsız araç kaydı yapabilirsiniz. <br><br>\n"
                                "Müşterinin şimdiye kadar hesap hareketlerini de yine aşağıda bulunan <b>\"Hesap Hareketleri\"</b> "
                                "sekmesinden ulaşabilirsiniz."));
    }

    // The list sums the workshop's lines, visits and payments itself; every
    // balance it shows must be the account view's, for each kind of row that
    // counts or must not count.
    void listBalancesAgreeWithAccountView()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec(QStringLiteral(
            // 5 visit without lines; 6 payments only (one cancelled); 7 a
            // cancelled visit with a charged line and one payment; 8 a visit
            // with a charged, a cancelled and a not-charged line; 9 two
            // vehicles, three visits, payments; workshop 2's customer 5 has
            // rows under the same numbers
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF) VALUES "
            "(1,5,'C5',1),(1,6,'C6',1),(1,7,'C7',1),(1,8,'C8',0),(1,9,'C9',1),(2,5,'Diğer',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF) VALUES "
            "(1,5,501,1,1),(1,7,701,1,0),(1,8,801,1,1),(1,9,901,1,1),(1,9,901,2,1),(1,9,902,1,1),(2,5,501,1,1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_TUR,T_TUTAR,T_AKTIF) VALUES "
            "(1,7,701,1,1,1,500,1),"
            "(1,8,801,1,1,1,1234.5,1),(1,8,801,1,2,1,99,0),(1,8,801,1,3,2,40,1),"
            "(1,9,901,1,1,1,100,1),(1,9,901,1,2,1,0.25,1),(1,9,901,2,1,1,300,1),(1,9,902,1,1,1,50,1),"
            "(2,5,501,1,1,1,777,1);\n"
            "INSERT INTO AT_MUSTERI_HESAP (T_FIRMAID,T_HESAPID,T_MUSTERIID,T_TUTAR,T_AKTIF) VALUES "
            "(1,1,6,80,1),(1,2,6,20,0),(1,3,7,60,1),(1,4,9,200,1),(1,5,9,0.25,1),(2,1,5,10,1);\n"));
        TFrmMusteri *m = open(f);
        TUniQuery *q = FrmData->UniMusteri;
        const QHash<QString, QString> expected{
            {"1", "150,00"}, {"2", ""}, {"4", ""}, {"5", "0,00"}, {"6", "-80,00"},
            {"7", "-60,00"}, {"8", "1.234,50"}, {"9", "250,00"}};
        // Eight rows: deleted 3 and workshop 2's customers are not among them, while passive 8 is.
        QCOMPARE(q->RecordCount(), expected.size());
        for (int r = 0; r < q->RecordCount(); ++r) {
            const QString id = q->FieldAt(r, QStringLiteral("T_MUSTERIID")).AsString();
            QCOMPARE(m->GridMusteriler->CellText(r, 8), expected.value(id));
            const QList<QVariantList> view = TestDb::rows(
                QStringLiteral("SELECT KALAN FROM VIEW_AT_MUSTERI_HESAP WHERE FIRMAID=1 AND MUSTERIID=%1").arg(id));
            // Borc is NULL exactly when the account view has no row for the customer; such a cell
            // is empty.
            QCOMPARE(q->FieldAt(r, QStringLiteral("Borc")).IsNull(), view.isEmpty());
            if (!view.isEmpty())
                QCOMPARE(q->FieldAt(r, QStringLiteral("Borc")).AsFloat(), view.first().first().toDouble());
        }
    }

    // The search: name, phone digits without "(", ")" and "-", note; "%"
    // and "_" literal; nothing found shows the label.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name") << "eyn" << QStringList{"Zeynep"};
        // Phone digits match without the brackets and hyphens, so "2125551" finds the stored
        // "(212)555-11-22" while "(212)" finds nothing.
        QTest::newRow("phone digits") << "2125551" << QStringList{"Zeynep"};
        QTest::newRow("area code with parenthesis") << "(212)" << QStringList{};
        QTest::newRow("note") << "eski" << QStringList{"Ahmet"};
        // Taken as a wildcard, "%5" would also return the customer whose phone digits contain a 5;
        // taken literally, only the name with "%50" matches.
        QTest::newRow("percent literal") << "%5" << QStringList{"Ali %50"};
        QTest::newRow("underscore literal") << "_" << QStringList{};
        // A single quote must simply find nothing.
        QTest::newRow("quote") << "'" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        MainWindowFixture f;
        customers();
        TFrmMusteri *m = open(f);
        m->E_MusteriAra->setText(text);
        pressEnter(m->E_MusteriAra);
        // The grid and the label are shown in turn, never together; isVisibleTo does not depend on
        // the window being shown.
        QCOMPARE(m->GridMusteriler->isVisibleTo(m), !names.isEmpty());
        QCOMPARE(m->labelMusteriYok->isVisibleTo(m), names.isEmpty());
        if (!names.isEmpty())
            QCOMPARE(column(m->GridMusteriler, 1), names);
        else
            QCOMPARE(m->labelMusteriYok->text(),
                     QStringLiteral("Hesabınızda kayıtlı Müşteri Bulunamadı.\n\n+ Butonuna tıklayarak yeni müşterinizi kaydedebilirsiniz."));
    }

    // Customer saves and refusals, new and edited, checked on the rows.
    void customerSave_data()
    {
        QTest::addColumn<int>("edit");   // 0 new, else the customer clicked
        QTest::addColumn<QString>("adi");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("rows");   // name/phone of the customer afterwards, or ""
        // rows is "id/name/phone/status". A new customer gets 5, one above workshop 1's highest
        // number, 4.
        const QString bos = QStringLiteral("Müşteri Adı Boş Olamaz");
        QTest::newRow("empty name") << 0 << "" << "5554443322" << bos << "";
        QTest::newRow("empty phone") << 0 << "Veli" << "" << "Müşteri Telefon Numarası Boş Olamaz" << "";
        QTest::newRow("half phone") << 0 << "Veli" << "555" << TPhoneEdit::incompleteMessage() << "";
        // A passive customer's phone still counts as taken.
        QTest::newRow("phone of a passive customer") << 0 << "Veli" << "2164443322"
                                                     << "Mükerrer Kayıt! Telefon numarası \"Ahmet\" Tanımlı." << "";
        // A deleted customer's phone is free again.
        QTest::newRow("phone of a deleted customer") << 0 << "Veli" << "2121111111" << "Veli Kaydedildi."
                                                     << "5/Veli/(212)111-11-11/1";
        // Ten digits are stored in the (ddd)ddd-dd-dd form; quotes are kept as typed.
        QTest::newRow("quotes") << 0 << "O'Neil \"Usta\"" << "5551112233" << "O'Neil \"Usta\" Kaydedildi."
                                << "5/O'Neil \"Usta\"/(555)111-22-33/1";
        QTest::newRow("edit unchanged") << 1 << "Zeynep" << "2125551122" << "Zeynep Güncellendi."
                                        << "1/Zeynep/(212)555-11-22/1";
        // Editing a passive customer keeps its status 0.
        QTest::newRow("edit passive keeps status") << 2 << "Ahmet Bey" << "2164443322" << "Ahmet Bey Güncellendi."
                                                   << "2/Ahmet Bey/(216)444-33-22/0";
        QTest::newRow("edit to another's phone") << 1 << "Zeynep" << "2164443322"
                                                  << "Mükerrer Kayıt! Telefon numarası \"Ahmet\" Tanımlı." << "";
    }
    void customerSave()
    {
        QFETCH(int, edit);
        QFETCH(QString, adi);
        QFETCH(QString, tel);
        QFETCH(QString, message);
        QFETCH(QString, rows);
        MainWindowFixture f;
        customers();
        TFrmMusteri *m = open(f);
        if (edit)
            selectCustomer(m, edit);
        else
            QTest::mouseClick(m->BtnMusteriYeni, Qt::LeftButton);
        fillCustomer(m, adi, tel);
        // Counted over all workshops, so a refusal must leave the whole table as it was.
        const QString before = TestDb::rows("SELECT COUNT(*) FROM AT_MUSTERI").value(0).value(0).toString();
        pressEnter(m->BtnMusteriKaydet);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, message);
        if (rows.isEmpty()) {
            QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM AT_MUSTERI").value(0).value(0).toString(), before);
            return;
        }
        // The first section is the customer number and the rest is compared with the stored row.
        const int id = rows.section('/', 0, 0).toInt();
        const QVariantList r = TestDb::rows(QStringLiteral("SELECT T_ADI,T_TEL,T_AKTIF FROM AT_MUSTERI WHERE T_FIRMAID=1 AND T_MUSTERIID=%1").arg(id)).value(0);
        QCOMPARE(QStringList({r.value(0).toString(), r.value(1).toString(), r.value(2).toString()}).join('/'), rows.section('/', 1));
        if (!edit) {
            // after an insert: the vehicles sheet of the new customer, the list not reloaded
            QCOMPARE(m->E_MusteriID->text(), QString::number(id));
            QCOMPARE(m->Page->currentWidget(), m->TabArac);
            QCOMPARE(m->labelAracYok->text(), adi + QStringLiteral(" Müşterisinin Hesabında Kayıtlı Araç Bulunamadı. \n\n"
                                                                   "Yeni Araç Kaydetmek İçin;\nAraç Bilgilerini doldurun ardından ✓ butonuna tıklayınız."));
            // The new customer is not in the loaded list, since the list is not reloaded.
            QVERIFY(rowOf(FrmData->UniMusteri, "T_MUSTERIID", id) < 0);
        } else {
            // After an edit, the identifier is cleared and the information sheet is shown.
            QCOMPARE(m->E_MusteriID->text(), QString());
            QCOMPARE(m->Page->currentWidget(), m->TabBilgilendirme);
        }
    }

    // Vehicle saves: numbering, plate equality, chassis rules, makes, year.
    void vehicleSave_data()
    {
        // added is "customer/id/plate/status/chassis/make"; the make is 7 when Fiat is picked and
        // 0 when it is hand-typed or left empty.
        QTest::addColumn<QString>("existing");   // rows of AT_MUSTERI_ARAC (customer,id,plate,status,chassis)
        QTest::addColumn<QString>("plaka");
        QTest::addColumn<QString>("sase");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("added");      // the new row, or ""
        QTest::newRow("first of the workshop") << "" << "34 AB 123" << "" << "Fiat" << "34 AB 123 Plakalı Araç Kaydedildi."
                                               << "1/1/34 AB 123/1/NULL/7";
        // Numbering is per workshop, not per customer: customer 4 already holds 7, so the new
        // vehicle is 8.
        QTest::newRow("numbering across customers") << "(1,4,7,'06 X 1',1,NULL)" << "34 AB 123" << "" << "" << "34 AB 123 Plakalı Araç Kaydedildi."
                                                    << "1/8/34 AB 123/1/NULL/0";
        // Plates compare with their blanks removed, so "34AB123" matches "34 AB 123".
        QTest::newRow("same plate, same customer") << "(1,1,3,'34 AB 123',1,NULL)" << "34AB123" << "" << ""
                                                   << "Hata !.. Araç Plakası Müşteride Zaten Tanımlı." << "";
        // Another customer's vehicle blocks the plate even when it is passive, and the message
        // names that customer.
        QTest::newRow("same plate without blanks, other customer") << "(1,4,3,'34AB123',0,NULL)" << "34 AB 123" << "" << ""
                                                                   << "Hata !.. Araç Plakası Ali %50 Müşteride Tanımlı.Devir İşlemini Kullanınız." << "";
        // A longer plate that contains the new one does not block it.
        QTest::newRow("part of another plate is another plate") << "(1,4,3,'34 AB 1234',1,NULL)" << "34 AB 123" << "" << ""
                                                                << "34 AB 123 Plakalı Araç Kaydedildi." << "1/4/34 AB 123/1/NULL/0";
        QTest::newRow("percent is literal") << "(1,4,3,'34 AB 123',1,NULL)" << "34 AB %" << "" << ""
                                            << "34 AB % Plakalı Araç Kaydedildi." << "1/4/34 AB %/1/NULL/0";
        // Status 2, deleted, frees the plate.
        QTest::newRow("plate of a deleted vehicle is free") << "(1,4,3,'34 AB 123',2,NULL)" << "34 AB 123" << "" << ""
                                                            << "34 AB 123 Plakalı Araç Kaydedildi." << "1/4/34 AB 123/1/NULL/0";
        // Blanks alone count as no chassis and are stored as NULL; two NULL chassis never
        // conflict. The new vehicle is 5, after 3 and 4.
        QTest::newRow("no chassis twice") << "(1,4,3,'06 A 1',1,NULL),(1,4,4,'06 A 2',1,NULL)" << "34 C 3" << "  " << ""
                                          << "34 C 3 Plakalı Araç Kaydedildi." << "1/5/34 C 3/1/NULL/0";
        // A chassis on a passive row is still taken, and the message names that row's plate.
        QTest::newRow("chassis taken") << "(1,4,3,'06 A 1',0,'SASE1')" << "34 C 3" << "SASE1" << ""
                                       << "Hata ! Girmiş Olduğunuz Şase No 06 A 1 Plakalı Aracta Tanımlı." << "";
        // The same chassis on two rows gives one message, not two.
        QTest::newRow("chassis on two rows after a transfer") << "(1,4,3,'06 A 1',0,'SASE1'),(1,2,4,'06 A 1',1,'SASE1')" << "34 C 3" << "SASE1" << ""
                                                              << "Hata ! Girmiş Olduğunuz Şase No 06 A 1 Plakalı Aracta Tanımlı." << "";
        QTest::newRow("hand-typed make") << "" << "34 D 4" << "" << "Togg" << "34 D 4 Plakalı Araç Kaydedildi." << "1/1/34 D 4/1/NULL/0";
        QTest::newRow("quotes") << "" << "34 'E' 5" << "O'S" << "" << "34 'E' 5 Plakalı Araç Kaydedildi." << "1/1/34 'E' 5/1/O'S/0";
    }
    void vehicleSave()
    {
        QFETCH(QString, existing);
        QFETCH(QString, plaka);
        QFETCH(QString, sase);
        QFETCH(QString, marka);
        QFETCH(QString, message);
        QFETCH(QString, added);
        MainWindowFixture f;
        customers();
        if (!existing.isEmpty())
            TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES " + existing);
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        fillVehicle(m, plaka, "2015", marka, sase);
        // The note holds a CR; it is stored with a blank in its place, as checked below.
        m->E_AracNot->setText(QStringLiteral("Not\rsatır"));
        const int before = TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC").toInt();
        // Enter on the note field, the last of the vehicle chain, saves the vehicle.
        pressEnter(m->E_AracNot);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, message);
        if (added.isEmpty()) {
            QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC").toInt(), before);
            return;
        }
        // The newest vehicle of customer 1, by descending identifier.
        const QVariantList r = TestDb::rows(QStringLiteral("SELECT T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,IFNULL(T_SASENO,'NULL'),T_MARKA "
                                                           "FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=1 ORDER BY T_ARACID DESC")).value(0);
        QStringList cells;
        for (const QVariant &v : r)
            cells << v.toString();
        QCOMPARE(cells.join('/'), added);
        QCOMPARE(TestDb::scalar("SELECT T_ARACNOT FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=1 ORDER BY T_ARACID DESC LIMIT 1").toString(),
                 QStringLiteral("Not satır"));
        // The grid is reloaded and shows the new vehicle first.
        QCOMPARE(m->GridAraclar->CellText(0, 1), plaka);
    }

    // A pasted year that is no number: the standard error box, nothing written.
    void yearNotANumber()
    {
        MainWindowFixture f;
        customers();
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        m->E_AracYil->setValidator(nullptr);   // as a paste that got past the field
        fillVehicle(m, "34 F 6", "20x5");
        QTest::mouseClick(m->BtnAracKaydet, Qt::LeftButton);
        // A bad year gives exactly one error box and no row; it is not a message in UYAR_MESAJ.
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown().at(0).kind, Dialogs::Kind::Error);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC").toInt(), 0);
    }

    // Editing: the plate stays, the banner names it, a received vehicle
    // keeps its chassis number without a conflict with its former row.
    void editReceivedVehicle()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO,T_YIL,T_MARKA) VALUES "
                     "(1,4,3,'06 A 1',0,'SASE1',2010,7),(1,1,4,'06 A 1',1,'SASE1',2010,7)");
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        m->Arac_DuzenleClick();
        QVERIFY(!m->E_AracPlaka->isEnabled());
        QCOMPARE(m->PanelDuzeltCaption(), QStringLiteral("06 A 1 Plakalı Araç Düzenleniyor."));
        // Make 7 is shown by name.
        QCOMPARE(m->ComboAracMarka->currentText(), QStringLiteral("Fiat"));
        m->E_AracModel->setText("Doblo");
        QTest::mouseClick(m->BtnAracKaydet, Qt::LeftButton);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("06 A 1 Plakalı Araç Güncellendi."));
        // Only the model changes; chassis, status and make stay as they were, and there is no
        // conflict with row 3.
        QCOMPARE(TestDb::scalar("SELECT CONCAT(T_MODEL,'/',T_SASENO,'/',T_AKTIF,'/',T_MARKA) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=4").toString(),
                 QStringLiteral("Doblo/SASE1/1/7"));
        // emptying the chassis of an edited vehicle stores NULL
        m->Arac_DuzenleClick();
        m->E_AracSaseNo->clear();
        QTest::mouseClick(m->BtnAracKaydet, Qt::LeftButton);
        QVERIFY(TestDb::scalar("SELECT T_SASENO FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=4").isNull());
    }

    // The menus: captions and enabling, the writes with their conditions.
    void customerMenu()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF) VALUES (1,2,1,'06 P 1',0)");
        TFrmMusteri *m = open(f);
        // The current record is set directly, and the menu is then prepared for passive customer
        // 2.
        FrmData->UniMusteri->SetRecNo(rowOf(FrmData->UniMusteri, "T_MUSTERIID", 2));
        m->PopMusteriSilPopup();
        QCOMPARE(m->Page->currentWidget(), m->TabArac);
        // One vehicle, even a passive one, blocks the delete; the menu says so and offers only
        // activation.
        QCOMPARE(m->P_M_Sil->text(), QStringLiteral("Silinemez! Ahmet Müşteriye ait \"1\" Araç Bulundu"));
        QVERIFY(!m->P_M_Sil->isEnabled());
        QVERIFY(m->P_M_AktifEt->isEnabled());
        QVERIFY(!m->P_M_PasifEt->isEnabled());
        // the delete written anyway (a stale menu) changes nothing
        m->P_M_SilClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Silinemez! Ahmet Müşteriye ait \"1\" Araç Bulundu"));
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI WHERE T_FIRMAID=1 AND T_MUSTERIID=2").toInt(), 0);
        m->P_M_AktifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Ahmet Aktif Edildi."));
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI WHERE T_FIRMAID=1 AND T_MUSTERIID=2").toInt(), 1);
        // Activating the customer leaves its vehicle passive.
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=1").toInt(), 0);
        // a customer with a balance and no vehicle can be deleted
        FrmData->UniMusteri->SetRecNo(rowOf(FrmData->UniMusteri, "T_MUSTERIID", 1));
        m->PopMusteriSilPopup();
        QCOMPARE(m->P_M_Sil->text(), QStringLiteral("Zeynep Müşteriyi Sil"));
        QVERIFY(m->P_M_Sil->isEnabled());
        m->P_M_PasifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Zeynep Pasife Alındı. (Kullanıma Kapatıldı.)"));
        // The record is set again because the passive write reloads the list, which moves customer
        // 1 to another row.
        FrmData->UniMusteri->SetRecNo(rowOf(FrmData->UniMusteri, "T_MUSTERIID", 1));
        m->PopMusteriSilPopup();
        m->P_M_SilClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Zeynep Silindi."));
        // A delete sets status 2 instead of removing the row, and the list then drops the
        // customer.
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI WHERE T_FIRMAID=1 AND T_MUSTERIID=1").toInt(), 2);
        QVERIFY(rowOf(FrmData->UniMusteri, "T_MUSTERIID", 1) < 0);
        QVERIFY(Dialogs::shown().isEmpty());
    }

    void vehicleMenu()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES "
                     "(1,1,1,'06 A 1',0,'S1'),(1,1,2,'06 B 2',1,NULL),(1,1,900,'06 V 9',1,NULL),(1,4,3,'06 A 1',1,'S1')");
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        TUniQuery *a = FrmData->UniArac;
        // Vehicles are listed by descending identifier; row 3 belongs to customer 4 and is not
        // shown.
        QCOMPARE(column(m->GridAraclar, 1), (QStringList{"06 V 9", "06 B 2", "06 A 1"}));
        // passive row of a transferred vehicle: only activation, which is refused
        a->SetRecNo(rowOf(a, "T_ARACID", 1));
        m->PopAracPopup();
        QVERIFY(m->Arac_AktifEt->isEnabled());
        QVERIFY(!m->Arac_Sil->isEnabled() && !m->Arac_Devret->isEnabled() && !m->Arac_Duzenle->isEnabled());
        m->Arac_AktifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Devir ettiğiniz aracı aktif edemezsiniz. Devredilen Kişi : \"Ali %50\" Devredilen Araç Plaka : \"06 A 1\""));
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=1").toInt(), 0);
        // a vehicle with a valid visit is not deleted
        a->SetRecNo(rowOf(a, "T_ARACID", 900));
        m->Arac_SilClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("06 V 9 Plakalı Araç \"1\" sefer bakıma geldiğinden silinemez."));
        // passive, active, deleted without a message
        a->SetRecNo(rowOf(a, "T_ARACID", 2));
        m->Arac_PasifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("\"06 B 2\" Plakalı Araç Pasife Alındı."));
        // Each action reloads the list, so the record is set again before the next one.
        a->SetRecNo(rowOf(a, "T_ARACID", 2));
        m->Arac_AktifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("\"06 B 2\" Plakalı Araç Aktifleştirildi."));
        // Cleared so that the silent delete can be seen to leave no message.
        UYGULAMA_ICI.UYAR_MESAJ.clear();
        a->SetRecNo(rowOf(a, "T_ARACID", 2));
        m->Arac_SilClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QString());
        // The deleted vehicle gets status 2 and leaves the grid.
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=2").toInt(), 2);
        QCOMPARE(column(m->GridAraclar, 1), (QStringList{"06 V 9", "06 A 1"}));
        // no chassis: the transfer is refused before any window
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES (1,1,10,'06 N 1',1,'')");
        // Reloads the vehicle list so that the row inserted just above is listed.
        m->BtnAracGetirClick();
        a->SetRecNo(rowOf(a, "T_ARACID", 10));
        m->Arac_DevretClick();
        // An empty chassis string is refused just as NULL would be.
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Devir İşlemlerde Şase No Boş Olamaz. Şase no yazıp güncelledikten sonra devir işlemi kullanınız. "));
        QCOMPARE(FrmAracDevir, nullptr);
    }

    // Another program changes the vehicle between the screen's check and its
    // write: a visit recorded before the delete, a newer row with the same
    // chassis (a transfer) before the activation. The write's own condition
    // refuses, the refusal is shown and the row stays as it was.
    void staleVehicleStatusRefusedByTheWrite()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES "
                     "(1,1,5,'06 D 5',1,NULL),(1,1,6,'06 P 6',0,'S6')");
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        TUniQuery *a = FrmData->UniArac;
        // Runs the given rows once, right before the first update of the vehicle is sent.
        auto beforeWrite = [](const char *sql) {
            // The flag lets the SQL run only once; checkProgramText still checks every statement.
            TUniQuery::setTextCheck([sql, done = false](const QString &text) mutable {
                checkProgramText(text);
                // Matches only statements that start with this update prefix, so earlier reads
                // pass untouched.
                if (!done && text.startsWith(QLatin1String("update AT_MUSTERI_ARAC A set"))) {
                    done = true;
                    TestDb::exec(QString::fromUtf8(sql));
                }
            });
        };
        // The default check is restored even when a comparison ends the test early.
        auto restore = qScopeGuard([] { TUniQuery::setTextCheck(checkProgramText); });

        // The visit appears after the screen's own check. The update's condition must refuse, and
        // the message counts the one visit.
        beforeWrite("INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF) VALUES (1,1,5,1,1)");
        a->SetRecNo(rowOf(a, "T_ARACID", 5));
        m->Arac_SilClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("06 D 5 Plakalı Araç \"1\" sefer bakıma geldiğinden silinemez."));
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=5").toInt(), 1);

        // A newer active row under customer 4 with chassis S6 makes vehicle 6 transferred; the
        // activation must be refused.
        beforeWrite("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES (1,4,7,'06 P 6',1,'S6')");
        a->SetRecNo(rowOf(a, "T_ARACID", 6));
        m->Arac_AktifEtClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Devir ettiğiniz aracı aktif edemezsiniz. Devredilen Kişi : \"Ali %50\" Devredilen Araç Plaka : \"06 P 6\""));
        QCOMPARE(TestDb::scalar("SELECT T_AKTIF FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=6").toInt(), 0);
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // Another program saves a customer with the same phone between the
    // phone test and the insert: the insert writes nothing, the test runs
    // again and reports the phone, one customer has it.
    void phoneTakenBetweenTestAndInsert()
    {
        MainWindowFixture f;
        customers();
        TFrmMusteri *m = open(f);
        m->BtnMusteriYeniClick();
        fillCustomer(m, QStringLiteral("Yeni"), QStringLiteral("(532)111-22-33"));
        TUniQuery::setTextCheck([done = false](const QString &text) mutable {
            checkProgramText(text);
            // The prefix uses the case of the program's own statement text.
            if (!done && text.startsWith(QLatin1String("Insert into AT_MUSTERI "))) {
                done = true;
                TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL) VALUES (1,50,'Önce',1,'(532)111-22-33')");
            }
        });
        auto restore = qScopeGuard([] { TUniQuery::setTextCheck(checkProgramText); });
        m->BtnMusteriKaydetClick();
        // The check runs again and names the customer the other program saved.
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Mükerrer Kayıt! Telefon numarası \"Önce\" Tanımlı."));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI WHERE T_FIRMAID=1 AND T_TEL='(532)111-22-33'").toInt(), 1);
        // No identifier is assigned to the refused new customer.
        QCOMPARE(m->E_MusteriID->text(), QString());
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // The transfer through the window: the receiving list, the pick kept
    // across activation, the status label, the rows written.
    void transfer_data()
    {
        // In the failing row, the trigger rejects any update that sets T_AKTIF to 0, which retires
        // the source row; the transfer must then leave every vehicle row as it was.
        QTest::addColumn<bool>("failRetire");
        QTest::newRow("success") << false;
        QTest::newRow("second statement fails") << true;
    }
    void transfer()
    {
        QFETCH(bool, failRetire);
        MainWindowFixture f;
        customers();
        // HTML characters in a name test the escaping in the status label.
        TestDb::exec("UPDATE AT_MUSTERI SET T_ADI='Ali <b>&' WHERE T_FIRMAID=1 AND T_MUSTERIID=4");
        // Vehicle 7 of customer 2 makes the new vehicle 8 and the transferred copy 9.
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO,T_YIL,T_ARACNOT) VALUES "
                     "(1,2,7,'06 Z 7',1,NULL,2012,'')");
        if (failRetire)
            TestDb::exec("CREATE TRIGGER zt_fail BEFORE UPDATE ON AT_MUSTERI_ARAC FOR EACH ROW "
                         "BEGIN IF NEW.T_AKTIF = 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'zt retire'; END IF; END");
        TFrmMusteri *m = open(f);
        // new customer, save, first vehicle: the list's current row is
        // another customer; the giver is the customer whose vehicles are listed
        QTest::mouseClick(m->BtnMusteriYeni, Qt::LeftButton);
        fillCustomer(m, "Yeni Müşteri", "5550001122");
        QTest::mouseClick(m->BtnMusteriKaydet, Qt::LeftButton);
        fillVehicle(m, "06 A 1", "2011", "", "S1");
        m->E_AracNot->setText("not");
        QTest::mouseClick(m->BtnAracKaydet, Qt::LeftButton);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("06 A 1 Plakalı Araç Kaydedildi."));
        // Selects the only vehicle of the new customer.
        FrmData->UniArac->SetRecNo(0);
        // The Yes answers the confirmation question whose caption is checked after the call.
        Seams::answer({Dialogs::Answer::Yes});
        bool checked = false;
        QTimer::singleShot(0, [&] {
            // Rejects the window if it is still open, whatever check fails, so that
            // Arac_DevretClick can return.
            const auto closer = qScopeGuard([] { if (FrmAracDevir) FrmAracDevir->reject(); });
            TFrmAracDevir *d = FrmAracDevir;
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Araç Devir işlemleri"));
            QCOMPARE(d->PanelDuzelt->text(), QStringLiteral("06 A 1 Plakalı Aracın Devir İşlemi Başlatıldı."));
            // Year and chassis are locked; only the note can be edited.
            QVERIFY(!d->E_AracYil->isEnabled() && !d->E_AracSaseNo->isEnabled() && d->E_AracNot->isEnabled());
            // The giver, new customer 5, is not offered. Active customers come by name, then the
            // passive one; names appear as plain text.
            QCOMPARE(column(d->GridMusteriler, 1), (QStringList{"Ali <b>&", "Zeynep", "Ahmet"}));
            clickCell(d->GridMusteriler, 2, 1);   // Ahmet
            // activation again (after a box, another program) keeps the pick
            d->FormActivate();
            QCOMPARE(FrmData->UniBos->FieldByName("T_ADI").AsString(), QStringLiteral("Ahmet"));
            d->E_AracPlaka->setText("06 YENI 1");
            // The new-plate line appears only when the plate differs from the current one.
            QCOMPARE(d->LblDurum->text(),
                     QStringLiteral("<br></b><br>Araç Plakası            : <b>06 A 1</b><br>Devreden Müşteri : <b>Yeni Müşteri</b>"
                                    "<br>Devredilecek Müşteri : <b>Ahmet</b><br>Yeni Araç Plakası         : <b> 06 YENI 1</b>"));
            clickCell(d->GridMusteriler, 0, 1);
            // The name is HTML-escaped in the label.
            QVERIFY(d->LblDurum->text().contains(QStringLiteral("<b>Ali &lt;b&gt;&amp;</b>")));
            clickCell(d->GridMusteriler, 2, 1);
            d->E_AracPlaka->setText("06A1");   // same plate with other blanks: no new-plate line
            QVERIFY(!d->LblDurum->text().contains(QStringLiteral("Yeni Araç")));
            d->E_AracPlaka->setText("06 YENI 1");
            // Set before the click, because the click closes the window.
            checked = true;
            QTest::mouseClick(d->BtnAracDevirET, Qt::LeftButton);
        });
        const QString before = vehicles("");
        m->Arac_DevretClick();
        QVERIFY(checked);
        QCOMPARE(FrmAracDevir, nullptr);
        QCOMPARE(Dialogs::shown().value(0).caption, QStringLiteral("Devredilsin mi?."));
        QCOMPARE(Dialogs::shown().value(0).text, QStringLiteral(" Gerekli devir işlemi yapılcaktır. Devam Etmek İstiyor musunuz?"));
        if (failRetire) {
            QCOMPARE(vehicles(""), before);
            // The error box is the second dialog, after the question.
            QCOMPARE(Dialogs::shown().value(1).kind, Dialogs::Kind::Error);
            return;
        }
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Araç Devir İşlemi Başarılı..."));
        // Vehicle 8 of customer 5 is retired with status 0, and 9 is written for customer 2 with
        // the new plate and the same chassis.
        QCOMPARE(vehicles(""), QStringLiteral("2/7/06 Z 7/1/NULL 5/8/06 A 1/0/S1 2/9/06 YENI 1/1/S1"));
        // Year and note are copied from row 8 to row 9.
        QCOMPARE(TestDb::scalar("SELECT CONCAT(T_YIL,'/',T_ARACNOT) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_ARACID=9").toString(),
                 QStringLiteral("2011/not"));
        // The giver keeps only the retired row, coloured as passive.
        QCOMPARE(column(m->GridAraclar, 1), QStringList{"06 A 1"});
        QCOMPARE(*m->GridAraclar->RowFill(0), QColor(176, 183, 255));
    }

    // A copy that finds no active source row writes nothing and says so.
    void transferOfAVehicleNoLongerActive()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES (1,1,5,'06 A 1',1,'S1')");
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        // The row turns passive after the list was loaded, so the screen still shows it as active.
        TestDb::exec("UPDATE AT_MUSTERI_ARAC SET T_AKTIF=0 WHERE T_FIRMAID=1 AND T_ARACID=5");
        Seams::answer({Dialogs::Answer::Yes});
        QTimer::singleShot(0, [&] {
            const auto closer = qScopeGuard([] { if (FrmAracDevir) FrmAracDevir->reject(); });
            QTest::mouseClick(FrmAracDevir->BtnAracDevirET, Qt::LeftButton);
        });
        m->Arac_DevretClick();
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Araç Devir İşlemi Yapılamadı. Araç bu müşteride aktif değil; listeyi yenileyip tekrar deneyiniz."));
        // No new row is written and the source stays passive.
        QCOMPARE(vehicles(""), QStringLiteral("1/5/06 A 1/0/S1"));
    }

    // Only customer: an empty receiving list and its refusal.
    void transferWithoutReceiver()
    {
        MainWindowFixture f;
        baseData();
        TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL) VALUES (1,1,'Tek',1,'(212)555-11-22');\n"
                     "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_SASENO) VALUES (1,1,5,'06 A 1',1,'S1')");
        TFrmMusteri *m = open(f);
        selectCustomer(m, 1);
        // With one customer, the receiving list is empty.
        QTimer::singleShot(0, [&] {
            const auto closer = qScopeGuard([] { if (FrmAracDevir) FrmAracDevir->reject(); });
            TFrmAracDevir *d = FrmAracDevir;
            QCOMPARE(d->labelMusteriYok->text(), QStringLiteral(" Müşteri Bulunamadı."));
            QVERIFY(d->LblDurum->text().contains(QStringLiteral("<b>Sol Listeden Müşteri Seçiniz.</b>")));
            QTest::mouseClick(d->BtnAracDevirET, Qt::LeftButton);
            QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Devredilecek Müşteriyi Seçiniz."));
            // Escape closes the window, so the guard has nothing left to close.
            QTest::keyClick(d->E_AracNot, Qt::Key_Escape);
        });
        m->Arac_DevretClick();
        QCOMPARE(FrmAracDevir, nullptr);
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // Hosting from the quick-access menu; Enter chains of both field groups
    // (the key goes on unchanged), word capitals, the sheet's show handler
    // on selection, "new", and the reload on a real resize only.
    void keysSheetsAndResize()
    {
        MainWindowFixture f;
        customers();
        TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF,T_YIL) VALUES (1,1,1,'06 A 1',1,2010)");
        signIn(f);
        // The screen is opened from the quick-access menu, not from the button.
        for (QAction *a : FrmData->PopupMenu->actions())
            if (a->text() == QStringLiteral("Müşteri İşlemleri"))
                a->trigger();
        QCoreApplication::processEvents();
        TFrmMusteri *m = FrmMusteri;
        QVERIFY(m);
        // Activating the main window makes focusWidget report the field that has the focus.
        f.w->activateWindow();
        QList<QWidget *> chain{m->E_MusteriAdi, m->E_MusteriTel, m->E_MusteriTell, m->E_MusteriAdres, m->E_MusteriNot, m->E_MusteriMail};
        m->E_MusteriAdi->setFocus();
        // Enter moves the focus one field along the chain.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            pressEnter(chain[i]);
            QCOMPARE(f.w->focusWidget(), chain[i + 1]);
        }
        // Enter on the last customer field saves, which is refused for the empty name.
        pressEnter(m->E_MusteriMail);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Müşteri Adı Boş Olamaz"));

        selectCustomer(m, 1);
        QList<QWidget *> vchain{m->E_AracPlaka, m->E_AracYil, m->ComboAracMarka, m->E_AracModel, m->E_AracSaseNo, m->E_AracNot};
        m->E_AracPlaka->setFocus();
        for (int i = 0; i + 1 < vchain.size(); ++i) {
            // Focus proxies are compared, so a field whose focus goes to an inner editor still
            // matches.
            pressEnter(vchain[i]->focusProxy() ? vchain[i]->focusProxy() : vchain[i]);
            QCOMPARE(f.w->focusWidget()->focusProxy() ? f.w->focusWidget()->focusProxy() : f.w->focusWidget(),
                     vchain[i + 1]->focusProxy() ? vchain[i + 1]->focusProxy() : vchain[i + 1]);
        }
        pressEnter(m->E_AracNot);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Araç Plakası Boş Olamaz"));
        m->E_AracModel->clear();
        m->E_AracModel->setFocus();
        // Each word gets a capital, and dotless ı becomes I.
        typeText(m->E_AracModel, QStringLiteral("yeni ıspanak"));
        QCOMPARE(m->E_AracModel->text(), QStringLiteral("Yeni Ispanak"));

        // the sheet's show handler: on selection, not on a window show
        m->E_AracPlaka->setText("X");
        m->E_AracSaseNo->setText("S");
        m->Page->setCurrentWidget(m->TabBilgilendirme);
        // Selecting the vehicles sheet clears the plate but keeps the chassis.
        m->Page->setCurrentWidget(m->TabArac);
        QCOMPARE(m->E_AracPlaka->text(), QString());
        QCOMPARE(m->E_AracSaseNo->text(), QStringLiteral("S"));

        // an edit ends on a real resize, not on a resize to the same size
        m->Arac_DuzenleClick();
        QVERIFY(m->PanelDuzelt->isVisibleTo(m));
        // A resize event to the same size must keep the edit open.
        QResizeEvent same(m->size(), m->size());
        QCoreApplication::sendEvent(m, &same);
        QVERIFY(m->PanelDuzelt->isVisibleTo(m));
        QCOMPARE(m->E_AracID->text(), QStringLiteral("1"));
        f.w->resize(f.w->width() + 40, f.w->height());
        QCoreApplication::processEvents();
        // A real resize of 40 pixels ends the edit and clears the identifier; QTRY waits for this
        // in case it arrives later.
        QTRY_VERIFY(!m->PanelDuzelt->isVisibleTo(m));
        QCOMPARE(m->E_AracID->text(), QString());

        // "new": the title, the information sheet; the chassis field stays
        m->E_AracSaseNo->setText("S2");
        m->E_AracNot->setText("N");
        QTest::mouseClick(m->BtnMusteriYeni, Qt::LeftButton);
        QCOMPARE(m->LblMusteriAdi->text(), QStringLiteral("Yeni Müşteri Kayıt İçin Sistem Hazır"));
        QCOMPARE(m->Page->currentWidget(), m->TabBilgilendirme);
        QCOMPARE(m->E_MusteriID->text(), QString());
        QCOMPARE(m->E_AracNot->text(), QString());
        QCOMPARE(m->E_AracSaseNo->text(), QStringLiteral("S2"));
        QCOMPARE(f.w->focusWidget(), m->E_MusteriAdi);
        // a vehicle without a customer: the refusal and the list reloaded
        m->E_AracPlaka->setText("06 K 1");
        m->E_AracYil->setText("2001");
        // With no customer chosen, the save is refused, the customer name label is cleared and
        // only the seeded vehicle remains.
        QTest::mouseClick(m->BtnAracKaydet, Qt::LeftButton);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("Sol Listeden Müşteri Seçiniz"));
        QCOMPARE(m->LblMusteriAdi->text(), QString());
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC").toInt(), 1);
    }
};

ZERKON_TEST_MAIN(TestRecords)
#include "tst_records.moc"
