/*
 * Tests for the operations catalogue screen, driven through the main window the way a user would
 * drive it. Each test seeds the database, signs in, opens the screen with its button and acts on
 * the widgets or the popup actions. It then checks the stored AT_KART rows through TestDb queries,
 * the warning text and its colour flag, the focus and the grid. The helpers reach the screen
 * through the global FrmIslemTanit and FrmData pointers, so openCatalogue has to run before rowOf,
 * selectEntry or openPopup. initTestCase prepares the database once and init resets it before
 * every test, which is why each test seeds its own data.
 */
#include "app/Application.h"
// The operations catalogue: saving new and edited entries (the rows written
// and the refusals), the list with its order, colours and columns, the popup
// commands, the delete check, the keyboard rules of the entry form, the
// reload on resize and the hosting.

#include "card/CardFixture.h"

#include "ui/PanelBaslik.h"
#include "work/UIslemTanit.h"

#include <QAction>
#include "ui/Slider.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <climits>

using namespace CardTest;

namespace {

// The delete refusal for an entry that a valid line still uses. deleteEntry expects it alone, or
// after whatever text the name field holds.
const QString kSilinemez = QStringLiteral("İşlem Bakımlara Eklendiğinden silinemez. Artık Kullanmıyorsanız Pasife Alınız..");
// The save refusal when the warranty is on but no unit is chosen. save also uses it to pick which
// widget should hold the focus afterwards.
const QString kTurSec = QStringLiteral("Garanti varsa Garanti Süre Türü Seçmeniz Gerekmektedir.");

// Workshop 1's catalogue: 1 Balata (active, 450,00, 2 Ay warranty),
// 2 Zincir (passive), 3 Akü (favourite, 1 Yıl), 5 Eski (deleted), 6 Silecek
// with a warranty unit code outside the list. Workshop 2 owns an entry 9 and
// an entry numbered 1 of its own. Lines: workshop 1 uses entry 1 on a valid
// line and entry 3 only on a deleted line; workshop 2 uses entry 6 (its own
// numbering) on a valid line.
void fixture()
{
    // The shared base rows go in first; the catalogue and line rows below are added on top of
    // them.
    baseData();
    // T_AKTIF holds 1 for active, 0 for passive and 2 for deleted, which matches what deleteEntry
    // reads back after a delete. On the lines, T_AKTIF 0 marks the deleted line that uses entry 3.
    TestDb::exec(QStringLiteral(
        "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIKKULLANILAN,T_AKTIF) VALUES "
        "(1,1,'Balata','Ön takım',450.00,1,2,2,0,1),"
        "(1,2,'Zincir','',1250.50,0,1,0,0,0),"
        "(1,3,'Akü','60 Ah',3000.00,1,1,1,1,1),"
        "(1,5,'Eski','',0,0,1,0,0,2),"
        "(1,6,'Silecek','',75.00,1,3,7,0,1),"
        "(2,1,'Başka Firma','',10,0,1,0,0,1),"
        "(2,9,'Başka Firma 2','',10,0,1,0,0,1);\n"
        "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_AKTIF) VALUES "
        "(1,10,101,1,1,1,1),(1,10,101,1,2,3,0),(2,10,101,1,1,6,1);\n"));
}

// Signs in, clicks the catalogue button and processes events so the hosted form exists. It returns
// the global form pointer, which stays null if the screen did not open, so callers check it.
TFrmIslemTanit *openCatalogue(MainWindowFixture &f)
{
    signIn(f);
    QTest::mouseClick(f.w->Btn_T_Islem, Qt::LeftButton);
    QCoreApplication::processEvents();
    return FrmIslemTanit;
}

// Scans the dataset behind the list for T_KARTID and returns its row, or -1 when the entry is not
// listed. Rows follow the list's order, not the numbers, and change after every reload, so call
// this again after any action that reloads.
int rowOf(int kartId)
{
    TUniQuery *q = FrmData->UniMusteri;
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->FieldAt(r, QStringLiteral("T_KARTID")).AsInteger() == kartId)
            return r;
    return -1;
}

void selectEntry(TFrmIslemTanit *s, int kartId)
{
    // Clicking column 2, the name column, moves the dataset cursor to that row. The closing
    // QCOMPARE confirms that the cursor really moved before the test triggers any command.
    const int row = rowOf(kartId);
    QVERIFY2(row >= 0, "entry not listed");
    clickCell(s->Grid_IslemListesi, row, 2);
    QCOMPARE(FrmData->UniMusteri->FieldByName(QStringLiteral("T_KARTID")).AsInteger(), kartId);
}

// The popup as a right click on the list opens it.
void openPopup(TFrmIslemTanit *s)
{
    // Emits the grid's context-menu signal at the centre of the current cell, so the screen's own
    // popup handler runs and sets the enabled state of each action.
    TDBGrid *g = s->Grid_IslemListesi;
    const QModelIndex idx = g->currentIndex();
    emit g->customContextMenuRequested(g->visualRect(idx).center());
    // The menu is closed straight away; the enabled states set by the handler remain for the
    // checks that follow.
    s->PopIslemDuzelt->close();
}

// A catalogue row of a workshop as one text.
QString entryRow(int firma, int kartId)
{
    // The price is cast to text so that it compares with its two stored decimals, e.g. "450.00".
    // The fields are joined with "|" in SELECT order: name, description, price, warranty,
    // duration, unit, favourite, status.
    const auto rows = TestDb::rows(QStringLiteral(
        "SELECT T_KARTADI,T_KARTACIKLAMA,CAST(T_TUTAR AS CHAR),T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIKKULLANILAN,T_AKTIF "
        "FROM AT_KART WHERE T_FIRMAID=%1 AND T_KARTID=%2").arg(firma).arg(kartId));
    // Refused saves expect this marker for the number they would have used.
    if (rows.isEmpty())
        return QStringLiteral("<none>");
    QStringList out;
    for (const QVariant &v : rows.first())
        out << v.toString();
    return out.join(QLatin1Char('|'));
}

int entries(int firma)
{
    // Counts every row of the workshop, whatever its status, so a delete that only changes T_AKTIF
    // leaves the count as it was.
    return TestDb::scalar(QStringLiteral("SELECT COUNT(*) FROM AT_KART WHERE T_FIRMAID=%1").arg(firma)).toInt();
}

QList<Dialogs::Shown> errorBoxes()
{
    QList<Dialogs::Shown> out;
    for (const auto &s : Dialogs::shown())
        if (s.kind == Dialogs::Kind::Error)
            out << s;
    return out;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Prepares the test database once for the whole class.
    void initTestCase() { TestDb::init(); }
    // Runs before each test function and each data row, so no test depends on rows written by
    // another.
    void init() { TestDb::reset(); }

    // ---------------------------------------------------------------- saving

    void save_data()
    {
        QTest::addColumn<int>("editId");          // 0: a new entry
        QTest::addColumn<QString>("name");        // null: left as it stands
        QTest::addColumn<QString>("price");       // null: left as it stands
        QTest::addColumn<QString>("description"); // null: left as it stands
        QTest::addColumn<int>("warranty");        // -1: left as it stands
        // Values of 0 or less leave the spin box as it stands.
        QTest::addColumn<int>("duration");
        // -1 clears the selection, leaving the drop-down empty.
        QTest::addColumn<int>("unitIndex");       // -2: left as it stands
        QTest::addColumn<QString>("warning");
        // The expected UYGULAMA_ICI.UYAR_RENK after the save: 0 for a success message, 1 for a
        // refusal.
        QTest::addColumn<int>("look");
        // The entry number that entryRow reads back for workshop 1; for a refusal of a new entry
        // it is the number that should not exist.
        QTest::addColumn<int>("expectId");
        QTest::addColumn<QString>("expectRow");
        // Workshop 1's entry count after the click; the fixture starts it at 5.
        QTest::addColumn<int>("expectCount");

        // Next number after the workshop's highest (6, a deleted 5 included),
        // never after another workshop's 9; status and favourite by default.
        QTest::newRow("plain") << 0 << "Yağ Değişimi" << "1.250,50" << "5W-30 yağ" << 0 << 1 << -2
                               << "Yağ Değişimi Kaydedildi." << 0 << 7
                               << "Yağ Değişimi|5W-30 yağ|1250.50|0|1|0|0|1" << 6;
        // The drop-down index maps to the stored unit code by adding one when the code list is
        // loaded: index 2 is stored as unit 3 here, and index 0 as 1 in the "duration beyond 99"
        // row.
        QTest::newRow("warranty in days") << 0 << "Lastik Tamiri" << "80,00" << "" << 1 << 15 << 2
                                          << "Lastik Tamiri Kaydedildi." << 0 << 7
                                          << "Lastik Tamiri||80.00|1|15|3|0|1" << 6;
        // With the slider off the disabled fields are stored as they stand.
        QTest::newRow("slider off keeps unit") << 0 << "Rot Balans" << "0,00" << "" << 0 << 1 << 1
                                               << "Rot Balans Kaydedildi." << 0 << 7
                                               << "Rot Balans||0.00|0|1|2|0|1" << 6;
        // An empty price text is stored as 0.00 instead of being refused.
        QTest::newRow("empty price is 0") << 0 << "Fren Hidroliği" << "" << "" << 0 << 1 << -2
                                          << "Fren Hidroliği Kaydedildi." << 0 << 7
                                          << "Fren Hidroliği||0.00|0|1|0|0|1" << 6;
        // Dots group thousands and the comma marks decimals. Thirteen integer digits is the widest
        // price that is accepted; badPriceRefusedBeforeAnyStatement refuses fourteen.
        QTest::newRow("largest price") << 0 << "Motor" << "9.999.999.999.999,99" << "" << 0 << 1 << -2
                                       << "Motor Kaydedildi." << 0 << 7
                                       << "Motor||9999999999999.99|0|1|0|0|1" << 6;
        // The spin box maximum is INT_MAX (checked in switchHandlerRunsWhenUnchanged), so
        // 2147483647 is stored whole.
        QTest::newRow("duration beyond 99") << 0 << "Boya" << "0,00" << "" << 1 << 2147483647 << 0
                                            << "Boya Kaydedildi." << 0 << 7
                                            << "Boya||0.00|1|2147483647|1|0|1" << 6;
        // Quotes, a semicolon, a double dash and a backslash are all stored exactly as typed, in
        // both the name and the description.
        QTest::newRow("quotes") << 0 << "Cam 'Lamine' \"A\"" << "0,00" << "Müşteri'nin; -- \\ isteği" << 0 << 1 << -2
                                << "Cam 'Lamine' \"A\" Kaydedildi." << 0 << 7
                                << "Cam 'Lamine' \"A\"|Müşteri'nin; -- \\ isteği|0.00|0|1|0|0|1" << 6;
        // Editing the description only keeps the entry's price, warranty and
        // status; the name is never written.
        QTest::newRow("edit description only") << 1 << QString() << QString() << "Arka takım" << -1 << 0 << -2
                                               << "Balata Güncellendi." << 0 << 1
                                               << "Balata|Arka takım|450.00|1|2|2|0|1" << 5;
        // Akü stays a favourite (1) and active after the edit, and the name stays as it was
        // because the name field is disabled while editing.
        QTest::newRow("edit everything") << 3 << QString() << "3.100,25" << "O'nun aküsü" << 1 << 3 << 2
                                         << "Akü Güncellendi." << 0 << 3
                                         << "Akü|O'nun aküsü|3100.25|1|3|3|1|1" << 5;
        // A passive entry stays passive (0) when edited, and its emptied price becomes 0.00.
        QTest::newRow("edit empty price is 0") << 2 << QString() << "" << QString() << -1 << 0 << -2
                                               << "Zincir Güncellendi." << 0 << 2
                                               << "Zincir||0.00|0|1|0|0|0" << 5;
        // Turning the warranty off clears only the flag; the duration 2 and unit 2 stay stored.
        QTest::newRow("edit warranty off") << 1 << QString() << QString() << QString() << 0 << 0 << -2
                                           << "Balata Güncellendi." << 0 << 1
                                           << "Balata|Ön takım|450.00|0|2|2|0|1" << 5;
        QTest::newRow("empty name refused") << 0 << "" << "10,00" << "x" << 0 << 1 << -2
                                            << "İşlem Adı Boş Olamaz" << 1 << 7 << "<none>" << 5;
        // Index -1 leaves no unit chosen with the warranty on, which triggers kTurSec.
        QTest::newRow("warranty without unit refused") << 0 << "Egzoz" << "10,00" << "" << 1 << 2 << -1
                                                       << kTurSec << 1 << 7 << "<none>" << 5;
        // A stored unit outside the list leaves the drop-down empty.
        QTest::newRow("edit unknown unit refused") << 6 << QString() << QString() << "yeni" << -1 << 0 << -2
                                                   << kTurSec << 1 << 6 << "Silecek||75.00|1|3|7|0|1" << 5;
    }

    // Each row edits only the fields whose values are not the "left as it stands" markers, clicks
    // Kaydet once, then checks the stored row, the counts of both workshops, the warning and where
    // the focus went.
    void save()
    {
        QFETCH(int, editId);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, description);
        QFETCH(int, warranty);
        QFETCH(int, duration);
        QFETCH(int, unitIndex);
        QFETCH(QString, warning);
        QFETCH(int, look);
        QFETCH(int, expectId);
        QFETCH(QString, expectRow);
        QFETCH(int, expectCount);

        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        QVERIFY(s);
        // For an edit, the row is selected and Düzelt is triggered so that the form loads the
        // stored entry first.
        if (editId) {
            selectEntry(s, editId);
            s->P_Düzelt->trigger();
        }
        if (!name.isNull())
            s->E_IslemAdi->setText(name);
        if (!price.isNull())
            s->E_IslemFiyat->setText(price);
        if (!description.isNull())
            s->E_IslemAciklama->setText(description);
        // A click toggles the switch, so it is clicked only when its state differs from the one
        // the row asks for.
        if (warranty >= 0 && s->SGaranti->isChecked() != (warranty == 1))
            QTest::mouseClick(s->SGaranti, Qt::LeftButton);
        // Turning the warranty on must enable both the duration and the unit before they are set.
        if (warranty == 1)
            QVERIFY(s->E_G_Sure->isEnabled() && s->Combo_G_Tur->isEnabled());
        if (duration > 0)
            s->E_G_Sure->setValue(duration);
        if (unitIndex > -2)
            s->Combo_G_Tur->setCurrentIndex(unitIndex);

        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);

        QVERIFY(errorBoxes().isEmpty());
        QCOMPARE(CardTest::warning(f), warning);
        QCOMPARE(UYGULAMA_ICI.UYAR_RENK, look);
        QCOMPARE(entryRow(1, expectId), expectRow);
        QCOMPARE(entries(1), expectCount);
        // Workshop 2's two entries are never touched by a workshop 1 save.
        QCOMPARE(entries(2), 2);
        // A successful save resets the form to a new entry and reloads the list, so the saved
        // number can be found again.
        if (look == 0) {
            // Back to a new entry, name field focused, the list reloaded.
            QVERIFY(s->E_IslemID->text().isEmpty());
            QVERIFY(s->E_IslemAdi->isEnabled());
            QCOMPARE(f.w->focusWidget(), s->E_IslemAdi);
            QVERIFY(rowOf(expectId) >= 0);
        } else if (warning == kTurSec) {
            QCOMPARE(f.w->focusWidget(), s->Combo_G_Tur);
        } else {
            QCOMPARE(f.w->focusWidget(), s->E_IslemAdi);
        }
    }

    // Düzelt keeps what is stored: a warranty duration of 0 stays 0, and
    // the unit is found by its code even when the code list has no names
    // for the units (unit 2 shows "Ay").
    void editKeepsStoredDurationAndUnit()
    {
        fixture();
        // Deleting the GARANTISURETUR code rows leaves the drop-down without names from the code
        // list. Entries 7 and 8 are stored with a duration of 0, below the spin box minimum of 1
        // that a new entry gets.
        TestDb::exec(QStringLiteral(
            "DELETE FROM AT_GENELKOD WHERE T_EKRAN='GARANTISURETUR';\n"
            "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_KARTACIKLAMA,T_TUTAR,T_GARANTI,T_GARANTISURE,T_GARANTISURETUR,T_SIKKULLANILAN,T_AKTIF) VALUES "
            "(1,7,'Egzoz','',100.00,1,0,2,0,1),(1,8,'Cam','',50.00,0,0,0,0,1);\n"));
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        selectEntry(s, 7);
        s->P_Düzelt->trigger();
        // The loaded value is 0, so loading has to lower the minimum instead of clamping the value
        // to 1.
        QCOMPARE(s->E_G_Sure->value(), 0);
        QCOMPARE(s->Combo_G_Tur->currentText(), QStringLiteral("Ay"));
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        // The save goes through although the code list has no unit rows.
        QCOMPARE(warning(f), QStringLiteral("Egzoz Güncellendi."));
        QCOMPARE(entryRow(1, 7), QStringLiteral("Egzoz||100.00|1|0|2|0|1"));

        // Without warranty too; a new entry starts at 1 again.
        selectEntry(s, 8);
        s->P_Düzelt->trigger();
        QCOMPARE(s->E_G_Sure->value(), 0);
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(entryRow(1, 8), QStringLiteral("Cam||50.00|0|0|0|0|1"));
        // After the save resets the form, both the value and the minimum are back at 1.
        QCOMPARE(s->E_G_Sure->value(), 1);
        QCOMPARE(s->E_G_Sure->minimum(), 1);
    }

    // A price text that is no amount (pasted) stops the save with the
    // warning and writes nothing, for a new entry and for an edit. The texts
    // every money screen refuses, with the same message, before any
    // statement (the card's payment and the operations window refuse the
    // same).
    void badPriceRefusedBeforeAnyStatement_data()
    {
        QTest::addColumn<int>("editId");
        QTest::addColumn<QString>("price");
        // Each bad price is tried once as a new entry (id 0) and once as an edit of entry 1.
        for (const int id : {0, 1}) {
            const char *mode = id ? "edit" : "new";
            QTest::addRow("%s, 1,2,3", mode) << id << "1,2,3";
            QTest::addRow("%s, pasted letters", mode) << id << "12a";
            // Fourteen integer digits, one more than the largest price that is accepted.
            QTest::addRow("%s, 14 integer digits", mode) << id << "12345678901234,00";
            // Rounded to two decimals this gives 10000000000000.00, which needs fourteen integer
            // digits.
            QTest::addRow("%s, rounds past the column", mode) << id << "9999999999999,995";
        }
    }
    void badPriceRefusedBeforeAnyStatement()
    {
        QFETCH(int, editId);
        QFETCH(QString, price);
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        if (editId) {
            selectEntry(s, editId);
            s->P_Düzelt->trigger();
        }
        // An edit keeps the loaded name; a new entry needs a name so the name check does not stop
        // the save first.
        s->E_IslemAdi->setText(editId ? s->E_IslemAdi->text() : QStringLiteral("Yeni"));
        // Typed in elsewhere: the price field's own exit check is not what
        // is tested here.
        s->E_IslemAciklama->setFocus();
        s->E_IslemFiyat->setText(price);
        // Snapshot of the statement counter; an equal count after the click proves that the
        // refusal came before any SQL was sent.
        const qint64 sent = TUniQuery::statementsSent();
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(TUniQuery::statementsSent(), sent);
        // The message is the refused text followed by a fixed suffix that ends in a space.
        QCOMPARE(warning(f), price + QStringLiteral(" Hatalı Para Formatı Tespit Edildi. "));
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(s->E_IslemFiyat));
        QVERIFY(errorBoxes().isEmpty());
        QCOMPARE(entries(1), 5);
        QCOMPARE(entryRow(1, 1), QStringLiteral("Balata|Ön takım|450.00|1|2|2|0|1"));
        // An edit stays in edit mode with its number; a new entry keeps an empty number field.
        QCOMPARE(s->E_IslemID->text(), editId ? QString::number(editId) : QString());
    }

    // Pasted into the price field and "Kaydet" clicked straight away: the
    // field's own exit check refuses the text as the click takes the focus,
    // and the save stops there instead of storing the emptied field as 0.
    // The next click saves (an empty price is 0).
    void pastedPriceRefusedWhenSaveClicked()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        s->E_IslemAdi->setText(QStringLiteral("Yeni"));
        // The price field must really hold the focus, so that the click on Kaydet takes the focus
        // away and runs the field's exit check; QTRY waits until the focus arrives.
        s->E_IslemFiyat->setFocus();
        QTRY_VERIFY(s->E_IslemFiyat->hasFocus());
        s->E_IslemFiyat->setText(QStringLiteral("12a"));
        const qint64 sent = TUniQuery::statementsSent();
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(TUniQuery::statementsSent(), sent);
        QCOMPARE(warning(f), QStringLiteral("12a Hatalı Para Formatı Tespit Edildi. "));
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(s->E_IslemFiyat));
        QCOMPARE(entries(1), 5);
        // The exit check has already emptied the field, so this click saves the entry with a price
        // of 0.
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(warning(f), QStringLiteral("Yeni Kaydedildi."));
        QCOMPARE(entries(1), 6);
    }

    // The numbering counts the workshop's own entries; an empty workshop sees
    // the label instead of the list and starts at 1.
    void emptyCatalogueShowsLabelAndFirstEntryIsOne()
    {
        baseData();
        // The only entry belongs to workshop 2 and is numbered 4, so workshop 1's first entry has
        // to be numbered 1 and not 5.
        TestDb::exec(QStringLiteral("INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI) VALUES (2,4,'Diğer');"));
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        QVERIFY(!s->Grid_IslemListesi->isVisible());
        QVERIFY(s->LblIslemYok->isVisible());
        QCOMPARE(s->LblIslemYok->text(),
                 QStringLiteral("Kayıtlı İşlem Bulunamadı.\n\nYeni İşlem Eklemek İçin Sol Kısmı Kullanınız."));
        s->E_IslemAdi->setText(QStringLiteral("İlk"));
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(entryRow(1, 1), QStringLiteral("İlk||0.00|0|1|0|0|1"));
        // The first save brings the list back in place of the label.
        QVERIFY(s->Grid_IslemListesi->isVisible());
        QVERIFY(!s->LblIslemYok->isVisible());
    }

    // ---------------------------------------------------------------- entry form

    void resetAfterSaveAndCancel()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        // Checks the state of a fresh form: price shown as "0,00", no unit with the placeholder
        // visible, warranty off with both of its fields disabled and the duration at 1, and no
        // edit banner.
        auto checkReset = [&] {
            QVERIFY(s->E_IslemID->text().isEmpty());
            QVERIFY(s->E_IslemAdi->text().isEmpty());
            QVERIFY(s->E_IslemAdi->isEnabled());
            QCOMPARE(s->E_IslemFiyat->text(), QStringLiteral("0,00"));
            // The description goes too, or it would be saved with the next entry.
            QCOMPARE(s->E_IslemAciklama->text(), QString());
            QCOMPARE(s->Combo_G_Tur->currentIndex(), -1);
            QCOMPARE(s->Combo_G_Tur->currentText(), QString());
            QCOMPARE(s->Combo_G_Tur->placeholderText(), QStringLiteral("Seçiniz"));
            QVERIFY(!s->SGaranti->isChecked());
            QVERIFY(!s->E_G_Sure->isEnabled());
            QVERIFY(!s->Combo_G_Tur->isEnabled());
            QCOMPARE(s->E_G_Sure->value(), 1);
            QVERIFY(!s->PanelDuzelt->isVisible());
        };
        checkReset();

        s->E_IslemAdi->setText(QStringLiteral("Far Ayarı"));
        s->E_IslemAciklama->setText(QStringLiteral("sadece ön"));
        QTest::mouseClick(s->SGaranti, Qt::LeftButton);
        s->E_G_Sure->setValue(4);
        // Index 0 is stored as unit 1 in the row checked below.
        s->Combo_G_Tur->setCurrentIndex(0);
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(entryRow(1, 7), QStringLiteral("Far Ayarı|sadece ön|0.00|1|4|1|0|1"));
        checkReset();
        // The next entry is saved without the previous description.
        s->E_IslemAdi->setText(QStringLiteral("Far Sökme"));
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        // Numbering goes on from 7, and the description field was cleared by the reset.
        QCOMPARE(entryRow(1, 8), QStringLiteral("Far Sökme||0.00|0|1|0|0|1"));

        selectEntry(s, 3);
        s->P_Düzelt->trigger();
        // Cancelling an edit brings back the same fresh form as a save does.
        QTest::mouseClick(s->BtnDuzeltmeVazgec, Qt::LeftButton);
        checkReset();
    }

    // Düzelt loads the whole entry, its price included, and shows the banner.
    void editLoadsTheEntry()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        // The size is taken before the banner appears, so the closing check can show that the
        // window did not grow.
        const QSize window = f.w->size();
        selectEntry(s, 2);
        s->P_Düzelt->trigger();
        // A passive entry loads too, its price in thousands format (1250.50 becomes "1.250,50").
        QCOMPARE(s->E_IslemFiyat->text(), QStringLiteral("1.250,50"));
        QVERIFY(!s->SGaranti->isChecked());
        QVERIFY(!s->Combo_G_Tur->isEnabled());

        selectEntry(s, 1);
        s->P_Düzelt->trigger();
        QCOMPARE(s->E_IslemAdi->text(), QStringLiteral("Balata"));
        // The name is disabled while editing, which is why the edit rows in save never change the
        // stored name.
        QVERIFY(!s->E_IslemAdi->isEnabled());
        QCOMPARE(s->E_IslemID->text(), QStringLiteral("1"));
        QCOMPARE(s->E_IslemAciklama->text(), QStringLiteral("Ön takım"));
        QCOMPARE(s->E_IslemFiyat->text(), QStringLiteral("450,00"));
        QVERIFY(s->SGaranti->isChecked());
        QVERIFY(s->E_G_Sure->isEnabled() && s->Combo_G_Tur->isEnabled());
        QCOMPARE(s->E_G_Sure->value(), 2);
        QCOMPARE(s->Combo_G_Tur->currentText(), QStringLiteral("Ay"));
        QVERIFY(s->PanelDuzelt->isVisible());
        QCOMPARE(s->LblDuzelt->text(), QStringLiteral(" İşlem Düzenleniyor."));
        // After loading, the focus goes to the price field.
        QCOMPARE(f.w->focusWidget(), s->E_IslemFiyat);
        // The banner widens neither the form nor the window.
        QCoreApplication::processEvents();
        // The form's group box keeps a width of 400 while the banner is shown.
        QCOMPARE(s->sGroupBox1->width(), 400);
        QCOMPARE(f.w->size(), window);
    }

    // The switch handler runs on every programmatic change, even one that
    // leaves the switch as it stands: fields enabled by hand follow it.
    void switchHandlerRunsWhenUnchanged()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        // The fields are enabled by hand while the switch is off, so only the handler itself can
        // disable them again.
        s->E_G_Sure->setEnabled(true);
        s->Combo_G_Tur->setEnabled(true);
        QVERIFY(!s->SGaranti->isChecked());
        // Setting the value the switch already has must still run the handler.
        s->SetGaranti(false);
        QVERIFY(!s->E_G_Sure->isEnabled());
        QVERIFY(!s->Combo_G_Tur->isEnabled());
        // The handler also sets the duration range to 1..INT_MAX.
        QCOMPARE(s->E_G_Sure->maximum(), INT_MAX);
        QCOMPARE(s->E_G_Sure->minimum(), 1);
    }

    void enterChainAndTabOrder()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        s->E_IslemAdi->setFocus();
        typeText(s->E_IslemAdi, "Debriyaj");
        pressEnter(s->E_IslemAdi);
        QCOMPARE(f.w->focusWidget(), s->E_IslemFiyat);
        QCOMPARE(entries(1), 5);   // Enter in the name only moves on
        // One Backspace on the price field, then typing 1500 gives the formatted text checked
        // below.
        QTest::keyClick(s->E_IslemFiyat, Qt::Key_Backspace);
        typeText(s->E_IslemFiyat, "1500");
        QCOMPARE(s->E_IslemFiyat->text(), QStringLiteral("1.500,00"));
        pressEnter(s->E_IslemFiyat);
        QCOMPARE(f.w->focusWidget(), s->E_IslemAciklama);
        typeText(s->E_IslemAciklama, "Set");
        // Enter in the description saves, while Enter in the name and price fields only moves the
        // focus.
        pressEnter(s->E_IslemAciklama);
        QCOMPARE(entryRow(1, 7), QStringLiteral("Debriyaj|Set|1500.00|0|1|0|0|1"));
        QCOMPARE(warning(f), QStringLiteral("Debriyaj Kaydedildi."));
        QCOMPARE(f.w->focusWidget(), s->E_IslemAdi);

        // Blocks the switch's signals for the rest of the test, so checking it does not run the
        // handler and the fields can be enabled by hand.
        QSignalBlocker noSwitch(s->SGaranti);
        s->SGaranti->setChecked(true);
        s->E_G_Sure->setEnabled(true);
        s->Combo_G_Tur->setEnabled(true);
        // The expected Tab order: the switch is followed by Kaydet and only then by the duration
        // and the unit.
        const QList<QWidget *> order{s->E_IslemAdi, s->E_IslemFiyat, s->E_IslemAciklama, s->SGaranti,
                                     s->BtnIslemKaydet, s->E_G_Sure, s->Combo_G_Tur};
        // The next control Tab reaches: parts of a compound control (the spin
        // box's edit) and hidden controls are passed over.
        auto tabNext = [](QWidget *w) {
            QWidget *n = w->nextInFocusChain();
            while (n && n != w
                   && (w->isAncestorOf(n) || !n->isVisible() || !(n->focusPolicy() & Qt::TabFocus)))
                n = n->nextInFocusChain();
            while (n && n->parentWidget() && n->parentWidget()->focusProxy() == n)
                n = n->parentWidget();
            return n;
        };
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *next = tabNext(order[i]);
            // Reaching a child of the expected control also counts, for compound controls without
            // a proxy.
            QVERIFY2(next == order[i + 1] || (next && order[i + 1]->isAncestorOf(next)),
                     qPrintable(order[i]->objectName() + " -> " + (next ? next->objectName() : QString())));
        }
    }

    // Typed characters never pick a unit; only the list does.
    void unitComboSwallowsTypedCharacters()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        // Turning the warranty on enables the drop-down so it can take the focus.
        QTest::mouseClick(s->SGaranti, Qt::LeftButton);
        s->Combo_G_Tur->setFocus();
        typeText(s->Combo_G_Tur, "A");
        typeText(s->Combo_G_Tur, "G");
        QCOMPARE(s->Combo_G_Tur->currentIndex(), -1);
        s->Combo_G_Tur->setCurrentIndex(0);
        // With "Yıl" at index 0 chosen, typing "Gün" leaves it chosen.
        typeText(s->Combo_G_Tur, "Gün");
        QCOMPARE(s->Combo_G_Tur->currentText(), QStringLiteral("Yıl"));
    }

    // ---------------------------------------------------------------- list

    void listShowsEveryStatusFavouritesFirst()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        TDBGrid *g = s->Grid_IslemListesi;
        QVERIFY(g->isVisible());
        QVERIFY(!s->LblIslemYok->isVisible());
        // Favourites sort first: Akü, marked "*" in column 12, heads the list, and the rest follow
        // by name.
        QCOMPARE(column(g, 2), (QStringList{"Akü", "Balata", "Eski", "Silecek", "Zincir"}));
        QCOMPARE(column(g, 12), (QStringList{"*", "", "", "", ""}));
        QCOMPARE(column(g, 4), (QStringList{"3.000,00", "450,00", "0,00", "75,00", "1.250,50"}));
        // The warranty text joins the duration and the unit name. Silecek has the warranty on but
        // unit code 7, which is not in the list, so its cell stays empty, as it does for entries
        // without a warranty.
        QCOMPARE(column(g, 6), (QStringList{"Garantili ( 1 Yıl )", "Garantili ( 2 Ay )", "", "", ""}));
        QCOMPARE(column(g, 3), (QStringList{"60 Ah", "Ön takım", "", "", ""}));
        // Passive in its colour; deleted drawn like active.
        QCOMPARE(g->RowFill(rowOf(2)), std::optional<QColor>(QColor(176, 183, 255)));
        QCOMPARE(g->RowFill(rowOf(5)), std::optional<QColor>());
        QCOMPARE(g->RowFill(rowOf(1)), std::optional<QColor>());
        // Another workshop's colour setting changes nothing.
        KULLANICIBILGI.RENK_KULLANILSINMI = 0;
        QCOMPARE(g->RowFill(rowOf(2)), std::optional<QColor>(QColor(176, 183, 255)));
    }

    void listColumns()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        TDBGrid *g = s->Grid_IslemListesi;
        QCOMPARE(g->ColumnCount(), 13);
        // Visible columns share out whatever width is left above 615 in five equal parts. With a
        // grid 1115 wide the share is 100, so the name column becomes 313.
        const int share = (g->width() - 615) / 5;
        struct Col { int pos; QString title; int base; Qt::Alignment align; };
        const QList<Col> shown{{2, "İşlem Adı", 213, Qt::AlignLeft},
                               {3, "Açıklama", 110, Qt::AlignLeft},
                               {4, "Tutar", 75, Qt::AlignRight},
                               {6, "Garanti Durumu", 150, Qt::AlignLeft},
                               {12, "SK", -1, Qt::AlignCenter}};
        QList<int> visible;
        for (int c = 0; c < 13; ++c)
            if (g->ColumnVisible(c))
                visible << c;
        // Only five of the thirteen columns are shown.
        QCOMPARE(visible, (QList<int>{2, 3, 4, 6, 12}));
        for (const Col &c : shown) {
            QCOMPARE(g->ColumnTitle(c.pos), c.title);
            // Every shown title is centred, whatever the alignment of its cells.
            QCOMPARE(int(g->ColumnTitleAlignment(c.pos) & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
            QCOMPARE(int(g->ColumnAlignment(c.pos) & Qt::AlignHorizontal_Mask), int(c.align & Qt::AlignHorizontal_Mask));
            if (c.base >= 0)
                QCOMPARE(g->ColumnWidth(c.pos), c.base + share);
        }
        // The SK column has no base width; it keeps the header's default section size.
        QCOMPARE(g->ColumnWidth(12), g->horizontalHeader()->defaultSectionSize());
        QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // A real size change reloads the list and shares out the new width; the
    // entry being typed (or edited) stays. A resize to the same size does
    // not query again.
    void resizeReloadsAndKeepsEntry()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        selectEntry(s, 1);
        s->P_Düzelt->trigger();
        s->E_IslemAciklama->setText(QStringLiteral("yarım"));
        // A row added behind the screen's back, so the reload can be seen when it appears in the
        // list.
        TestDb::exec(QStringLiteral("INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI) VALUES (1,20,'Yeni Gelen');"));

        const qint64 before = TUniQuery::statementsSent();
        // A resize event whose old and new sizes are equal must not send any statement.
        QResizeEvent same(s->size(), s->size());
        QCoreApplication::sendEvent(s, &same);
        QCOMPARE(TUniQuery::statementsSent(), before);

        // A real resize of the main window. Flushing the posted layout requests delivers the new
        // size to the form before the checks.
        f.w->resize(f.w->width() + 120, f.w->height());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(TUniQuery::statementsSent() > before);
        QVERIFY(rowOf(20) >= 0);
        TDBGrid *g = s->Grid_IslemListesi;
        // The widths are shared out again from the new grid width.
        QCOMPARE(g->ColumnWidth(2), 213 + (g->width() - 615) / 5);
        // The entry being edited survives the reload: its number, the unsaved description, the
        // disabled name, the banner, the warranty and unit 2 at index 1.
        QCOMPARE(s->E_IslemID->text(), QStringLiteral("1"));
        QCOMPARE(s->E_IslemAciklama->text(), QStringLiteral("yarım"));
        QVERIFY(!s->E_IslemAdi->isEnabled());
        QVERIFY(s->PanelDuzelt->isVisible());
        QVERIFY(s->SGaranti->isChecked());
        QCOMPARE(s->Combo_G_Tur->currentIndex(), 1);
        QTest::mouseClick(s->BtnIslemKaydet, Qt::LeftButton);
        QCOMPARE(entryRow(1, 1), QStringLiteral("Balata|yarım|450.00|1|2|2|0|1"));
    }

    // ---------------------------------------------------------------- popup

    void popupEnabling_data()
    {
        QTest::addColumn<int>("kartId");
        QTest::addColumn<bool>("aktifEt");
        QTest::addColumn<bool>("pasifEt");
        QTest::addColumn<bool>("sikKullan");
        QTest::addColumn<bool>("sikKullanma");
        // Each row gives the enabled state expected for Aktif Et, Pasif Et, add to favourites and
        // remove from favourites.
        QTest::newRow("active") << 1 << false << true << true << false;
        QTest::newRow("passive") << 2 << true << false << true << false;
        QTest::newRow("favourite") << 3 << false << true << false << true;
        // A deleted entry enables the same actions as a passive one: Aktif Et on and Pasif Et off.
        QTest::newRow("deleted") << 5 << true << false << true << false;
    }
    void popupEnabling()
    {
        QFETCH(int, kartId);
        QFETCH(bool, aktifEt);
        QFETCH(bool, pasifEt);
        QFETCH(bool, sikKullan);
        QFETCH(bool, sikKullanma);
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        selectEntry(s, kartId);
        openPopup(s);
        QCOMPARE(s->P_AktifEt->isEnabled(), aktifEt);
        QCOMPARE(s->P_PasifEt->isEnabled(), pasifEt);
        QCOMPARE(s->P_SikKullan->isEnabled(), sikKullan);
        QCOMPARE(s->P_SikKullanma->isEnabled(), sikKullanma);
        // Sil and Düzelt are enabled for each of the four statuses.
        QVERIFY(s->P_Sil->isEnabled());
        QVERIFY(s->P_Düzelt->isEnabled());
        QStringList captions;
        // Separators are recorded as "-" so the whole menu layout compares as one list.
        for (QAction *a : s->PopIslemDuzelt->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"Aktif Et", "Pasif Et (Kullanıma Kapat)", "-", "Sil", "Düzelt", "-",
                                        "Sık Kullanılanlara Ekle", "Sık Kullanılanlardan Çıkart"}));
    }

    void statusCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kartId");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("expectRow");
        // Activating a deleted entry sets its status to 1.
        QTest::newRow("activate deleted") << "P_AktifEt" << 5 << "\"Eski\" İşlemi Aktifleştirildi."
                                          << "Eski||0.00|0|1|0|0|1";
        QTest::newRow("passive") << "P_PasifEt" << 1 << "\"Balata\" Pasife Alındı."
                                 << "Balata|Ön takım|450.00|1|2|2|0|0";
        QTest::newRow("favourite") << "P_SikKullan" << 2 << "\"Zincir\" İşlem Sık Kullanılanlara Eklendi."
                                   << "Zincir||1250.50|0|1|0|1|0";
        QTest::newRow("no favourite") << "P_SikKullanma" << 3 << "\"Akü\" İşlem Sık Kullanılanlardan Çıkartıldı."
                                      << "Akü|60 Ah|3000.00|1|1|1|0|1";
    }
    void statusCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, kartId);
        QFETCH(QString, warning);
        QFETCH(QString, expectRow);
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        selectEntry(s, kartId);
        // The action is looked up by object name, so each command string must match an action's
        // objectName.
        s->findChild<QAction *>(command)->trigger();
        QCOMPARE(CardTest::warning(f), warning);
        QCOMPARE(UYGULAMA_ICI.UYAR_RENK, 0);
        // Only the status or the favourite column of the selected row changes.
        QCOMPARE(entryRow(1, kartId), expectRow);
        // Workshop 2's entry of the same number is untouched.
        QCOMPARE(entryRow(2, 1), QStringLiteral("Başka Firma||10.00|0|1|0|0|1"));
        // All five entries stay listed whatever their status.
        QCOMPARE(s->Grid_IslemListesi->model()->rowCount(), 5);   // reloaded
    }

    // Delete asks nothing: a valid line of this workshop using the entry
    // refuses; a deleted line or another workshop's line does not.
    void deleteEntry_data()
    {
        QTest::addColumn<int>("kartId");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("look");
        // The status read back after Sil: 2 once deleted, 1 when refused.
        QTest::addColumn<int>("aktif");
        QTest::newRow("unused") << 2 << "" << "İşlem Silindi." << 0 << 2;
        QTest::newRow("used on a valid line") << 1 << "" << kSilinemez << 1 << 1;
        // Entry 3 is used only on a line whose T_AKTIF is 0, which does not block the delete.
        QTest::newRow("used on a deleted line only") << 3 << "" << "İşlem Silindi." << 0 << 2;
        // Workshop 2's line refers to its own entry 6, so workshop 1's entry 6 can be deleted.
        QTest::newRow("used by another workshop's line") << 6 << "" << "İşlem Silindi." << 0 << 2;
        // The warnings begin with whatever the name field holds.
        QTest::newRow("name field text leads") << 1 << "Yarım" << "Yarım" + kSilinemez << 1 << 1;
    }
    void deleteEntry()
    {
        QFETCH(int, kartId);
        QFETCH(QString, typedName);
        QFETCH(QString, warning);
        QFETCH(int, look);
        QFETCH(int, aktif);
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        // The name is typed before the row is selected; selecting a row does not overwrite the
        // name field, so its text leads the warning.
        s->E_IslemAdi->setText(typedName);
        selectEntry(s, kartId);
        s->P_Sil->trigger();
        // No dialog of any kind is shown, not even a confirmation.
        QVERIFY(Dialogs::shown().isEmpty());
        QCOMPARE(CardTest::warning(f), warning);
        QCOMPARE(UYGULAMA_ICI.UYAR_RENK, look);
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT T_AKTIF FROM AT_KART WHERE T_FIRMAID=1 AND T_KARTID=%1").arg(kartId)).toInt(), aktif);
        // Workshop 2's two active entries remain active.
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT COUNT(*) FROM AT_KART WHERE T_FIRMAID=2 AND T_AKTIF=1")).toInt(), 2);
        // A deleted entry stays listed, drawn like an active one.
        QVERIFY(rowOf(kartId) >= 0);
        if (aktif == 2)
            QCOMPARE(s->Grid_IslemListesi->RowFill(rowOf(kartId)), std::optional<QColor>());
    }

    // ---------------------------------------------------------------- hosting

    void hostedFromButtonAndMenuAndCloses()
    {
        fixture();
        MainWindowFixture f;
        TFrmIslemTanit *s = openCatalogue(f);
        QVERIFY(s);
        // The hosted form's name is recorded while the screen is open.
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmIslemTanit"));
        QVERIFY(s->isVisible());
        QTest::mouseClick(s->BtnKapat, Qt::LeftButton);
        // Closing clears the recorded name. The pointer goes null only after deferred deletion,
        // hence QTRY.
        QVERIFY(UYGULAMA_ICI.T_FORMISMI_S.isEmpty());
        QTRY_VERIFY(!FrmIslemTanit);

        // The data module's catalogue signal opens the screen a second time without the button.
        emit FrmData->CatalogueRequested();
        QCoreApplication::processEvents();
        QVERIFY(FrmIslemTanit);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmIslemTanit"));
        QVERIFY(errorBoxes().isEmpty());
    }

    // The help texts of the screen come from the demo data.
    void helpTextsOfTheDemo()
    {
        // Loads the full demo data set instead of the fixture.
        TestDb::loadFile(TestDb::sourceDir() + QStringLiteral("/schema/demo.sql"));
        MainWindowFixture f;
        f.signIn(QStringLiteral("demo@zerkon.test"), QStringLiteral("zerkon123"));
        // The demo account belongs to workshop 1.
        QCOMPARE(KULLANICIBILGI.FIRMAID, 1);
        QTest::mouseClick(f.w->Btn_T_Islem, Qt::LeftButton);
        QVERIFY(FrmIslemTanit);
        // The form title, the header caption and the label all carry the same text.
        QCOMPARE(UYGULAMA_ICI.T_FORM_ADI, QStringLiteral("Yapılan İşlem (Parça-Hizmet)"));
        TPanelBaslik *panel = FrmIslemTanit->PanelBaslik;
        QCOMPARE(panel->objectName(), QStringLiteral("PanelBaslik"));
        QCOMPARE(panel->Caption(), QStringLiteral("Yapılan İşlem (Parça-Hizmet)"));
        QCOMPARE(panel->LblFormBaslik->text(), QStringLiteral("Yapılan İşlem (Parça-Hizmet)"));
        // The header panel opens to a width of 300.
        QCOMPARE(panel->OpenWidth(), 300);
        QVERIFY(panel->LblFormAciklama->text().contains(QStringLiteral("Sık kullandığınız işlem ve parçaları")));
        QCOMPARE(panel->LblFormAltAciklama->text(), QStringLiteral("<i>Destek: destek@zerkon.test</i>"));
        // Centred title from the demo workshop's alignment word.
        QCOMPARE(int(panel->CaptionAlignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
        // The demo data lists at least one entry for the workshop.
        QVERIFY(FrmIslemTanit->Grid_IslemListesi->model()->rowCount() > 0);
    }
};

// Expands to the test runner's main for this class.
ZERKON_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
