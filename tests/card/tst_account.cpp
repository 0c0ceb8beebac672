/*
 * Covers the account panel of the customer card: the totals, the movement list, recording and
 * deleting payments, and the reload when the card is resized. Every slot starts from an empty
 * database (`init`). `fixture` seeds the rows, and `openAccount` signs in and opens the card with
 * the totals and then the movements panel. `Seams::answer` queues the answers to the questions the
 * card asks, `questions` keeps only those question dialogs, and `payments` counts payment rows
 * directly in the database. `TUniQuery::statementsSent` before and after an action shows whether
 * anything reached the server.
 */
#include "app/Application.h"
// The account on the customer card: totals, the movements list, recording a
// payment (refusals, the overpayment question, numbering, the entry reset),
// deleting a payment, and the reload on resize.

#include "CardFixture.h"

#include "ui/DateField.h"
#include "ui/Skin.h"

#include <QAction>
#include <QResizeEvent>

using namespace CardTest;
using Dialogs::Answer;

// Customer 10 is seeded in both workshops, and the higher numbers of workshop 2 must never leak
// into numbering or totals.
class TestAccount : public QObject {
    Q_OBJECT
private:
    // Customer 10: visit 1 charged 700,00, a payment of 200,00 by card
    // (balance 500,00) and visit 2 without lines. Customer 20 has a deleted
    // payment numbered 7, the workshop's highest; workshop 2 has higher
    // numbers of its own. Customer 30 has no movement at all.
    void fixture()
    {
        baseData();
        // Colours are switched off for the workshop, yet the payment colour set here is what the
        // payment row's fill is later compared with. Visit 1 has a 700,00 line and an 80,00 line
        // of another type, but only the 700,00 shows as charged. Row 50 of workshop 2 shares
        // customer id 10 and must not appear in the list.
        TestDb::exec(QStringLiteral(
            "UPDATE AT_FIRMA SET T_RENK_KULLANILSINMI=0, T_RENK_ODEME='$00C0FFC0';\n"
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz'),(1,20,'Mehmet Kaya'),(1,30,'Yeni Müşteri');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL) VALUES (1,10,101,'34ABC01',2019);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_CREATETAR) VALUES "
            "(1,10,101,1,1,'2026-01-10',52000,'2026-01-10 10:00:00'),"
            "(1,10,101,2,1,'2026-02-01',55000,'2026-02-01 10:00:00');\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_TUR,T_BIRIMFIYAT,T_TUTAR) VALUES "
            "(1,10,101,1,1,1,700.00,700.00),(1,10,101,1,2,0,80.00,80.00);\n"
            "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_AKTIF,T_CREATETAR) VALUES "
            "(5,1,10,'2026-01-11',200.00,2,'Kaparo',1,'2026-01-11 09:00:00'),"
            "(7,1,20,'2026-01-12',50.00,1,'',0,'2026-01-12 09:00:00'),"
            "(50,2,10,'2026-01-12',50.00,1,'',1,'2026-01-12 09:00:00');\n"));
    }

    // The totals button must come before the movements button: the tests expect the panel and the
    // reset entry that the movements button produces.
    TFrmAra *openAccount(MainWindowFixture &f, int musteri = 10)
    {
        signIn(f);
        TFrmAra *card = openCard(f, musteri, QStringLiteral("Müşteri"), QString());
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        QTest::mouseClick(card->BtnHesapHareketleri, Qt::LeftButton);
        return card;
    }

    // The condition is pasted into the SQL as it stands. The default counts every row of both
    // workshops, deleted ones included, which is 3 after `fixture`.
    int payments(const QString &where = QStringLiteral("1=1"))
    {
        return TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_HESAP WHERE " + where).toInt();
    }

    // Keeps only question dialogs, so warnings and errors do not disturb the counts.
    QList<Dialogs::Shown> questions()
    {
        QList<Dialogs::Shown> out;
        for (const auto &s : Dialogs::shown())
            if (s.kind == Dialogs::Kind::Question)
                out << s;
        return out;
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void totalsAndMovements()
    {
        fixture();
        MainWindowFixture f;
        signIn(f);
        TFrmAra *card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QString());
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        QCOMPARE(card->Hesap_Borc->text(), QStringLiteral("700,00 ₺"));
        QCOMPARE(card->Hesap_Odenen->text(), QStringLiteral("200,00 ₺"));
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("500,00 ₺"));
        QVERIFY(card->PanelSeciliArac->isVisible());

        // Text typed before the panel opens is discarded: the entry is reset to 0,00, Nakit, no
        // description and today's date.
        card->O_OdemeAciklama->setText("yarım kalan");
        QTest::mouseClick(card->BtnHesapHareketleri, Qt::LeftButton);
        QVERIFY(card->PanelHesap->isVisible());
        QVERIFY(!card->PanelSeciliArac->isVisible());
        QCOMPARE(card->O_OdenenTutar->text(), QStringLiteral("0,00"));
        QCOMPARE(card->O_OdemeTuru->currentText(), QStringLiteral("Nakit"));
        QCOMPARE(card->O_OdemeAciklama->text(), QString());
        QCOMPARE(card->O_OdemeTar->Text(), QDate::currentDate().toString("dd.MM.yyyy"));

        TDBGrid *g = card->GridHesapHareketleri;
        // Newest first by date. Visit 2 has no lines, so its amount cell is empty.
        QCOMPARE(column(g, 1), (QStringList{"Bakım", "Ödeme", "Bakım"}));
        QCOMPARE(column(g, 2), (QStringList{"01.02.2026", "11.01.2026", "10.01.2026"}));
        QCOMPARE(column(g, 3), (QStringList{"", "200,00", "700,00"}));
        QCOMPARE(column(g, 4), (QStringList{"Plaka: 34ABC01 Bakım Km : 55000", "Kaparo", "Plaka: 34ABC01 Bakım Km : 52000"}));
        QCOMPARE(column(g, 6), (QStringList{"", "Kredi Kartı", ""}));
        QCOMPARE(g->ColumnTitle(6), QStringLiteral("Ödeme Türü"));
        for (int c : {0, 5, 7, 8, 9, 10, 11, 12})
            QVERIFY(!g->ColumnVisible(c));
        // Integer division: for a grid 1292 wide, (1292 - 792) / 5 = 100, so column 4 is expected
        // at 480.
        const int hesapla = (g->width() - 792) / 5;
        QCOMPARE(g->ColumnWidth(4), hesapla + 380);
        // Payments are coloured even though the workshop uses no colours.
        QCOMPARE(g->RowFill(1), std::optional<QColor>(QColor(192, 255, 192)));
        // A visit row has no fill at all, not merely a default colour.
        QCOMPARE(g->RowFill(0), std::optional<QColor>());

        // "Sil" only for payments.
        g->SelectRow(0);
        // The popup handler is called directly after each selection; `HesapSil` is enabled only
        // when the selected row is a payment.
        card->PopHesapHareketleriPopup();
        QVERIFY(!card->HesapSil->isEnabled());
        g->SelectRow(1);
        card->PopHesapHareketleriPopup();
        QVERIFY(card->HesapSil->isEnabled());

    }

    // Resizing while the account panel shows reads the statement again and
    // sizes the columns anew, but keeps a half-typed payment; a resize event
    // without a change of size reads nothing.
    void resizeKeepsTheTypedPayment()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        card->O_OdenenTutar->setText("250,00");
        card->O_OdemeTar->SetDate(QDate(2026, 3, 4));
        card->O_OdemeTuru->setEditText("Evrak");
        card->O_OdemeAciklama->setText("yarım kalan");

        // A resize event whose old and new sizes are equal must send no statement.
        qint64 before = TUniQuery::statementsSent();
        QResizeEvent same(card->size(), card->size());
        QCoreApplication::sendEvent(card, &same);
        QCOMPARE(TUniQuery::statementsSent(), before);

        // Widening the main window resizes the card. `QTRY_` waits, because the reload may run
        // only after queued events.
        f.w->resize(f.w->width() + 120, f.w->height());
        QTRY_VERIFY(TUniQuery::statementsSent() > before);
        TDBGrid *g = card->GridHesapHareketleri;
        QTRY_COMPARE(g->ColumnWidth(4), (g->width() - 792) / 5 + 380);
        QCOMPARE(card->O_OdenenTutar->text(), QStringLiteral("250,00"));
        QCOMPARE(card->O_OdemeTar->Text(), QStringLiteral("04.03.2026"));
        QCOMPARE(card->O_OdemeTuru->currentText(), QStringLiteral("Evrak"));
        QCOMPARE(card->O_OdemeAciklama->text(), QStringLiteral("yarım kalan"));

        // The kept entry is what gets saved.
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);
        // Number 8 is the next after the workshop's highest, the deleted 7; workshop 2's 50 is
        // ignored. Type 3 comes from the typed "Evrak".
        QCOMPARE(payments("T_HESAPID=8 AND T_TARIH='2026-03-04' AND T_TUTAR=250 AND T_ODEMETURU=3 AND T_ACIKLAMA='yarım kalan'"), 1);
    }

    // `typeAfter` is the type text left after the refusal, and `focused` is the object name of the
    // widget that should hold focus.
    void paymentRefusals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("typeAfter");
        QTest::newRow("empty amount") << "" << true << "Nakit" << "Ödenen Tutar Boş Olamaz" << "O_OdenenTutar" << "Nakit";
        QTest::newRow("0") << "0" << true << "Nakit" << "Ödenen Tutar Boş Olamaz" << "O_OdenenTutar" << "Nakit";
        QTest::newRow("0.00") << "0.00" << true << "Nakit" << "Ödenen Tutar Boş Olamaz" << "O_OdenenTutar" << "Nakit";
        QTest::newRow("0,00 as the reset entry shows") << "0,00" << true << "Nakit" << "Ödenen Tutar Boş Olamaz" << "O_OdenenTutar" << "Nakit";
        // 0,004 rounds to 0,00 at two decimals, so it is refused as an empty amount, not as a bad
        // format.
        QTest::newRow("0,004 rounds to nothing") << "0,004" << true << "Nakit" << "Ödenen Tutar Boş Olamaz" << "O_OdenenTutar" << "Nakit";
        // Format refusals repeat the typed text and end with a blank.
        QTest::newRow("more digits than the column holds") << "12345678901234,00" << true << "Nakit"
                                                           << "12345678901234,00 Hatalı Para Formatı Tespit Edildi. " << "O_OdenenTutar" << "Nakit";
        QTest::newRow("two commas") << "1,2,3" << true << "Nakit"
                                    << "1,2,3 Hatalı Para Formatı Tespit Edildi. " << "O_OdenenTutar" << "Nakit";
        QTest::newRow("pasted letters") << "12a" << true << "Nakit"
                                        << "12a Hatalı Para Formatı Tespit Edildi. " << "O_OdenenTutar" << "Nakit";
        QTest::newRow("no date") << "100,00" << false << "Nakit" << "Ödeme Tarihi Boş Olamaz." << "O_OdemeTar" << "Nakit";
        QTest::newRow("no type") << "100,00" << true << "" << "Ödeme Türü Boş Olamaz." << "O_OdemeTuru" << "";
        // A type that is not in the list is refused, and the type field is left empty.
        QTest::newRow("unknown type") << "100,00" << true << "Çek" << "Ödeme Türü Sistemde Bulunamadı." << "O_OdemeTuru" << "";
    }
    void paymentRefusals()
    {
        QFETCH(QString, amount);
        QFETCH(bool, date);
        QFETCH(QString, type);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QString, typeAfter);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        card->O_OdenenTutar->setText(amount);
        if (!date)
            card->O_OdemeTar->clear();
        card->O_OdemeTuru->setEditText(type);
        // Only format refusals are checked for sending nothing at all; the other refusals are
        // checked only for writing no row.
        const bool amountRefused = message.endsWith(QStringLiteral("Hatalı Para Formatı Tespit Edildi. "));
        const qint64 sent = TUniQuery::statementsSent();
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);
        if (amountRefused)
            QCOMPARE(TUniQuery::statementsSent(), sent);
        QCOMPARE(warning(f), message);
        // Refusals use the `SLIDER_OFF` skin, while a saved payment shows `SLIDER_ON`.
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
        // An empty name stands for no focused widget.
        QCOMPARE(f.w->focusWidget() ? f.w->focusWidget()->objectName() : QString(), focused);
        QCOMPARE(card->O_OdemeTuru->currentText(), typeAfter);
        QCOMPARE(payments(), 3);
        QVERIFY(questions().isEmpty());
    }

    void overpaymentQuestion_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("asked");
        // `stored` is the amount as the database gives it back through `CAST ... AS CHAR`.
        QTest::addColumn<QString>("stored");   // empty: nothing written
        QTest::newRow("more than the balance, No") << "600,00" << QList<Answer>{Answer::No} << true << "";
        // The dot is read as a thousands separator, giving 1500.
        QTest::newRow("more than the balance, Yes") << "1.500,00" << QList<Answer>{Answer::Yes} << true << "1500.00";
        QTest::newRow("exactly the balance") << "500,00" << QList<Answer>{} << false << "500.00";
        // No answer is queued, and the test expects a question and no row.
        QTest::newRow("a kuruş above the balance") << "500,01" << QList<Answer>{} << true << "";
        QTest::newRow("below the balance") << "499,99" << QList<Answer>{} << false << "499.99";
        // Pasted with three decimals: rounded half away from zero once, as
        // the column stores it, for the question and for the stored amount.
        QTest::newRow("three decimals rounding above the balance") << "500,005" << QList<Answer>{Answer::No} << true << "";
        // 500,005 rounds half away from zero to 500,01, which is above 500,00, so the question
        // comes and "Yes" stores 500.01.
        QTest::newRow("three decimals rounding above, Yes") << "500,005" << QList<Answer>{Answer::Yes} << true << "500.01";
        // 500,0049 becomes 500,00, equal to the balance, so no question is asked.
        QTest::newRow("three decimals rounding down to the balance") << "500,0049" << QList<Answer>{} << false << "500.00";
        // 499,995 rounds up to 500,00, which again equals the balance.
        QTest::newRow("three decimals rounding up to the balance") << "499,995" << QList<Answer>{} << false << "500.00";
    }
    void overpaymentQuestion()
    {
        QFETCH(QString, amount);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, asked);
        QFETCH(QString, stored);
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        // Answers must be queued before the click that asks.
        Seams::answer(answers);
        card->O_OdenenTutar->setText(amount);
        card->O_OdemeTuru->setEditText("Evrak");
        card->O_OdemeAciklama->setText("Senet");
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);

        QCOMPARE(questions().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(questions().first().caption, QStringLiteral("Fazla Ödeme ?"));
            QCOMPARE(questions().first().text,
                     QStringLiteral("Müşterinin Borcundan fazla ödeme yapıyorsunuz. Devam Etmek İstiyor musun? Müşteri Borcu:  500,00"));
        }
        // After "No" or a refusal, the typed amount stays as it was and focus returns to the
        // amount field.
        if (stored.isEmpty()) {
            QCOMPARE(payments(), 3);
            QCOMPARE(card->O_OdenenTutar->text(), amount);
            QCOMPARE(f.w->focusWidget(), card->O_OdenenTutar);
            return;
        }
        // Next number of the workshop (the deleted 7 counts, workshop 2 not).
        const auto r = TestDb::rows("SELECT T_MUSTERIID,T_TARIH,CAST(T_TUTAR AS CHAR),T_ODEMETURU,T_ACIKLAMA,T_CREATEUSER,T_AKTIF "
                                    "FROM AT_MUSTERI_HESAP WHERE T_FIRMAID=1 AND T_HESAPID=8");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][0].toInt(), 10);
        QCOMPARE(r[0][1].toDate(), QDate::currentDate());
        QCOMPARE(r[0][2].toString(), stored);
        QCOMPARE(r[0][3].toInt(), 3);
        QCOMPARE(r[0][4].toString(), QStringLiteral("Senet"));
        QCOMPARE(r[0][5].toInt(), 0);
        QCOMPARE(r[0][6].toInt(), 1);
        QCOMPARE(warning(f), QStringLiteral("Ödeme Kaydedildi."));
        QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_ON"));
        // The list shows it and the entry is reset.
        QCOMPARE(column(card->GridHesapHareketleri, 4).value(0), QStringLiteral("Senet"));
        QCOMPARE(card->O_OdenenTutar->text(), QStringLiteral("0,00"));
        QCOMPARE(card->O_OdemeTuru->currentText(), QStringLiteral("Nakit"));
        QCOMPARE(card->O_OdemeAciklama->text(), QString());
        QCOMPARE(card->O_OdemeTar->Text(), QDate::currentDate().toString("dd.MM.yyyy"));
    }

    void firstPaymentOfACustomerWithoutMovements()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f, 30);
        // With no movements the label reads "0,00 TL ", a different text from the "0,00 ₺" shown
        // once a balance exists.
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("0,00 TL "));
        QCOMPARE(card->GridHesapHareketleri->model()->rowCount(), 0);

        // No balance yet: it counts as 0,00, so any amount asks first.
        card->O_OdenenTutar->setText("100,00");
        // The first click is answered "No" and writes nothing; the second is answered "Yes" and
        // stores number 8 for this customer.
        Seams::answer({Answer::No});
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);
        QCOMPARE(questions().size(), 1);
        QVERIFY(questions().first().text.endsWith(QStringLiteral("Müşteri Borcu:  0,00")));
        QCOMPARE(payments("T_MUSTERIID=30"), 0);
        Seams::answer({Answer::Yes});
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);
        QCOMPARE(payments("T_MUSTERIID=30 AND T_HESAPID=8 AND T_TUTAR=100"), 1);
        QCOMPARE(card->Hesap_Odenen->text(), QStringLiteral("100,00 ₺"));
        // Nothing charged minus 100,00 paid gives -100,00.
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("-100,00 ₺"));

        // Deleting the only movement leaves no balance behind on the labels.
        card->GridHesapHareketleri->SelectRow(0);
        Seams::answer({Answer::Yes});
        card->HesapSil->trigger();
        // Deleting only clears `T_AKTIF`; the row itself stays in the table.
        QCOMPARE(payments("T_MUSTERIID=30 AND T_AKTIF=0"), 1);
        QCOMPARE(card->Hesap_Odenen->text(), QStringLiteral("0,00 TL "));
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("0,00 TL "));
    }

    void paymentTypedThroughTheEnterChain()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        card->O_OdenenTutar->setFocus();
        // Backspace on the reset "0,00" and then typing 250 must show "250,00".
        QTest::keyClick(card->O_OdenenTutar, Qt::Key_Backspace);
        typeText(card->O_OdenenTutar, "250");
        QCOMPARE(card->O_OdenenTutar->text(), QStringLiteral("250,00"));
        pressEnter(card->O_OdenenTutar);
        QCOMPARE(f.w->focusWidget(), card->O_OdemeTar);
        pressEnter(card->O_OdemeTar);
        QCOMPARE(f.w->focusWidget(), card->O_OdemeTuru);
        // Index 1 is "Kredi Kartı", stored as type 2.
        card->O_OdemeTuru->setCurrentIndex(1);
        pressEnter(card->O_OdemeTuru);
        QCOMPARE(f.w->focusWidget(), card->O_OdemeAciklama);
        typeText(card->O_OdemeAciklama, "Taksit 1");
        // Enter on the description saves. Since 250,00 is below the balance of 500,00, no question
        // comes and 250,00 remains.
        pressEnter(card->O_OdemeAciklama);
        QVERIFY(questions().isEmpty());
        QCOMPARE(payments("T_HESAPID=8 AND T_TUTAR=250 AND T_ODEMETURU=2 AND T_ACIKLAMA='Taksit 1'"), 1);
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("250,00 ₺"));
    }

    // The description holds no more than its column (500 characters), so a
    // long pasted text is saved cut instead of failing the save.
    void longDescriptionIsSavedCut()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        // Three hundred 'ğ' and three hundred 'y' make 600 characters. The limit counts
        // characters, so 300 'ğ' and 200 'y' are kept, even though 'ğ' takes two bytes in UTF-8.
        const QString text = QString(300, QChar(u'ğ')) + QString(300, QLatin1Char('y'));
        card->O_OdenenTutar->setText("100,00");
        card->O_OdemeAciklama->setText(text);
        QCOMPARE(card->O_OdemeAciklama->text(), text.left(500));
        QTest::mouseClick(card->BtnOdemeKaydet, Qt::LeftButton);
        // No dialog of any kind: 100,00 is below the balance, and the cut text saves without
        // error.
        QVERIFY(Dialogs::shown().isEmpty());
        QCOMPARE(TestDb::scalar("SELECT T_ACIKLAMA FROM AT_MUSTERI_HESAP WHERE T_FIRMAID=1 AND T_HESAPID=8").toString(), text.left(500));
    }

    void deletingAPaymentAsksFirst()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = openAccount(f);
        // Cleared first so the test can show that deleting writes no warning.
        f.w->LblUyari->clear();
        // Row 1 is the payment; row 0 is visit 2.
        card->GridHesapHareketleri->SelectRow(1);
        Seams::answer({Answer::No});
        card->HesapSil->trigger();
        QCOMPARE(questions().size(), 1);
        QCOMPARE(questions().first().caption, QStringLiteral("Ödeme Silinecek"));
        QCOMPARE(questions().first().text, QStringLiteral("Seçili Ödeme Silinecek. Devam Etmek İstiyor musun?"));
        QCOMPARE(payments("T_HESAPID=5 AND T_AKTIF=1"), 1);

        card->GridHesapHareketleri->SelectRow(1);
        Seams::answer({Answer::Yes});
        card->HesapSil->trigger();
        // After "Yes" the payment is inactive, the list keeps only the two visits, paid drops to
        // 0,00 and 700,00 remains.
        QCOMPARE(payments("T_HESAPID=5 AND T_AKTIF=0"), 1);
        QCOMPARE(column(card->GridHesapHareketleri, 1), (QStringList{"Bakım", "Bakım"}));
        QCOMPARE(card->Hesap_Odenen->text(), QStringLiteral("0,00 ₺"));
        QCOMPARE(card->Hesap_Kalan->text(), QStringLiteral("700,00 ₺"));
        QCOMPARE(warning(f), QString());

        // A visit row is never deleted here.
        card->GridHesapHareketleri->SelectRow(0);
        // No answer is queued; the question count staying at 2 shows that nothing was asked for a
        // visit row.
        card->HesapSil->trigger();
        QCOMPARE(questions().size(), 2);
    }
};

ZERKON_TEST_MAIN(TestAccount)
#include "tst_account.moc"
