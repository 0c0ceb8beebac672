/*
 * Prints customer 10's account statement and service history from the open card, then checks the
 * text of the resulting PDF. printed swaps the preview for a seam that saves the document into
 * m_dir, clicks the button, runs pdftotext and splits its output into pages. Each test looks in
 * the flattened text for the expected lines, and for the absence of strings from deleted rows,
 * another workshop's rows or the vehicle's previous owner. init empties the database and resets
 * the seams before every test. fixture seeds a fixed data set, and the long-history test seeds its
 * own.
 */
#include "app/Application.h"
// Printed account statement and service history from the customer card: the
// documents are saved as PDF through the same path as the preview's
// "PDF olarak kaydet", and their text is read back with pdftotext.

#include "card/CardFixture.h"

#include "card/CardPrint.h"

#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace CardTest;

class TestPrint : public QObject {
    Q_OBJECT
private:
    // One temporary directory serves all tests in the class and is removed with the object. Each
    // test writes a PDF under its own name, so no file is overwritten.
    QTemporaryDir m_dir;

    // Customer 10 owns vehicle 101 (chassis SASE1), bought from customer 20
    // (passive record 90). Visits: 101/1 (two lines, one brought by the
    // customer), 101/2 (one line), 90/1 of the previous owner (one line with
    // a warranty), 101/3 deleted (its line must not print). Payments: two
    // valid, one deleted. Workshop 2 owns rows with the same numbers.
    void fixture()
    {
        baseData();
        // Worked totals for the statement: visit 101/1 counts 700,00 + 0,00, since its third line
        // has T_AKTIF 0, and visit 101/2 counts 3.703,50, giving a debt of 4.403,50. Visit 101/3
        // has T_AKTIF 0, so its 777,00 line is left out. Payments are 200,00 + 1.500,25 =
        // 1.700,25, because payment 7 is inactive. The balance is therefore 2.703,25.
        TestDb::exec(QStringLiteral(
            "UPDATE AT_FIRMA SET T_FIRMAADI='Usta Oto Servis', T_ADRES='Çarşı Cad. No:5 İzmir', T_TEL='0232 111 22 33' WHERE T_FIRMAID=1;\n"
            "UPDATE AT_FIRMA SET T_FIRMAADI='Öteki Servis', T_ADRES='Başka Sokak' WHERE T_FIRMAID=2;\n"
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz'),(1,20,'Mehmet Kaya'),(2,10,'Yabancı Müşteri');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_MARKA,T_MODEL,T_YIL,T_SASENO,T_AKTIF) VALUES "
            "(1,10,101,'34ABC01',7,'Egea',2019,'SASE1',1),(1,20,90,'34ABC01',7,'Egea',2019,'SASE1',0),"
            "(2,10,101,'34ABC01',7,'Egea',2019,'SASE1',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KISI,T_CREATETAR) VALUES "
            "(1,10,101,1,1,'2026-01-10',52000,'Ayşe Yılmaz','2026-01-10 10:00:00'),"
            "(1,10,101,2,1,'2026-02-01',55000,'Ahmet','2026-02-01 10:00:00'),"
            "(1,10,101,3,0,'2026-03-01',56000,'Silinen','2026-03-01 10:00:00'),"
            "(1,20,90,1,1,'2025-05-20',41000,'Mehmet Kaya','2025-05-20 10:00:00'),"
            "(2,10,101,1,1,'2026-01-15',99000,'Yabancı','2026-01-15 10:00:00');\n"
            "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_TUTAR) VALUES "
            "(1,1,'Yağ Değişimi',250),(1,2,'Filtre',80),(1,3,'Balata',120),(2,1,'GizliKalem',1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA,T_GARANTISURE,T_GARANTISURETUR,T_AKTIF) VALUES "
            "(1,10,101,1,1,1,2,1,350.00,700.00,'5W30',6,2,1),"
            "(1,10,101,1,2,2,1,0,0,0,'',0,0,1),"
            "(1,10,101,1,3,3,1,1,999.00,999.00,'silinmiş satır',0,0,0),"
            "(1,10,101,2,1,3,3,1,1234.50,3703.50,'Ön takım',0,0,1),"
            "(1,10,101,3,1,3,1,1,777.00,777.00,'silinen bakım',0,0,1),"
            "(1,20,90,1,1,2,1,1,80.00,80.00,'eski',1,1,1),"
            "(2,10,101,1,1,1,1,1,4444.00,4444.00,'başka servis',0,0,1);\n"
            "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_ACIKLAMA,T_AKTIF,T_CREATETAR) VALUES "
            "(5,1,10,'2026-01-11',200.00,2,'Kaparo',1,'2026-01-11 09:00:00'),"
            "(6,1,10,'2026-02-02',1500.25,1,'Taksit',1,'2026-02-02 09:00:00'),"
            "(7,1,10,'2026-02-03',50.00,1,'iptal edilen',0,'2026-02-03 09:00:00'),"
            "(50,2,10,'2026-01-12',6666.00,1,'yabancı ödeme',1,'2026-01-12 09:00:00');\n"));
    }

    // Runs click with the preview replaced by a PDF save; returns the pages'
    // text (pdftotext, one entry per page).
    QStringList printed(QWidget *button, const QString &name)
    {
        // The PDF is written into the temporary directory under the given name.
        const QString pdf = m_dir.filePath(name);
        bool seen = false;
        // The lambda captures seen and pdf by reference, so it is valid only while printed runs.
        // That is why the seam is cleared right after the click.
        CardPrint::setPreviewSeam([&](QTextDocument *doc) {
            seen = true;
            if (!CardPrint::savePdf(doc, pdf))
                qWarning("PDF not written");
        });
        QTest::mouseClick(button, Qt::LeftButton);
        CardPrint::setPreviewSeam(nullptr);
        // If no preview was requested, the result is an empty list, which fails the callers'
        // page-count check.
        if (!seen)
            return {};
        // When ZT_KEEP_PDF is set, it names a directory that receives a copy of the PDF for
        // inspection.
        if (qEnvironmentVariableIsSet("ZT_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("ZT_KEEP_PDF") + QLatin1Char('/') + name);
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // qFatal stops the whole test run, not only the current test.
        if (tool.isEmpty())
            qFatal("pdftotext (poppler-utils) is missing");
        QProcess p;
        // -layout keeps each table row on one line, and "-" sends the text to standard output.
        p.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // The process gets up to 60 seconds before its output is read.
        p.waitForFinished(60000);
        // pdftotext ends every page with a form feed, so the split leaves a trailing empty entry,
        // which the loop removes.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Whitespace runs made single, so table cells compare as one line.
    static QString flat(const QString &s) { return s.simplified(); }

    TFrmAra *open(MainWindowFixture &f)
    {
        signIn(f);
        // The searched plate selects vehicle 101, which both printouts describe.
        return openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABC01"));
    }

private slots:
    void initTestCase()
    {
        TestDb::init();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        TestDb::reset();
        // Seams set by an earlier test would otherwise remain in place for the next one.
        Seams::reset();
    }

    void accountStatement()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        // The movements view is what makes BtnHesapYazdir visible.
        QTest::mouseClick(card->BtnHesapHareketleri, Qt::LeftButton);
        QVERIFY(card->BtnHesapYazdir->isVisible());
        saveShot(f.w, "hesap");
        QCOMPARE(card->BtnHesapYazdir->text(), QStringLiteral("Yazdır"));
        const QStringList pages = printed(card->BtnHesapYazdir, QStringLiteral("hesap.pdf"));
        QCOMPARE(pages.size(), 1);
        // Pages are joined and whitespace is collapsed, so a table row can be matched as one
        // spaced string.
        const QString text = flat(pages.join(QLatin1Char(' ')));
        // The three total lines are built from the sheet's own labels, so the printout must agree
        // with the screen.
        const QStringList expected{
            QStringLiteral("Usta Oto Servis"), QStringLiteral("Çarşı Cad. No:5 İzmir"), QStringLiteral("0232 111 22 33"),
            QStringLiteral("Hesap Ekstresi"), QStringLiteral("Ahmet Yılmaz"),
            QStringLiteral("Tarih Tür Açıklama Borç Ödeme"),
            QStringLiteral("10.01.2026 Bakım Plaka: 34ABC01 Bakım Km : 52000 700,00"),
            QStringLiteral("01.02.2026 Bakım Plaka: 34ABC01 Bakım Km : 55000 3.703,50"),
            QStringLiteral("11.01.2026 Ödeme Kaparo (Kredi Kartı) 200,00"),
            QStringLiteral("02.02.2026 Ödeme Taksit (Nakit) 1.500,25"),
            QStringLiteral("Toplam Borç : ") + card->Hesap_Borc->text().simplified(),
            QStringLiteral("Toplam Ödenen : ") + card->Hesap_Odenen->text().simplified(),
            QStringLiteral("Bakiye : ") + card->Hesap_Kalan->text().simplified(),
        };
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral("\n--- in ---\n") + text));
        // The sheet's own figures.
        QCOMPARE(card->Hesap_Borc->text().simplified(), QStringLiteral("4.403,50 ₺"));
        QCOMPARE(card->Hesap_Kalan->text().simplified(), QStringLiteral("2.703,25 ₺"));
        // These strings come from payment 7 (inactive), workshop 2's payment and name, and the
        // 777,00 line of inactive visit 101/3.
        for (const QString &never : {QStringLiteral("iptal edilen"), QStringLiteral("yabancı ödeme"), QStringLiteral("6.666,00"),
                                     QStringLiteral("Öteki Servis"), QStringLiteral("777,00")})
            QVERIFY2(!text.contains(never), qPrintable(never));
    }

    void serviceHistory()
    {
        fixture();
        MainWindowFixture f;
        TFrmAra *card = open(f);
        // The print button is visible on the vehicles sheet right after opening, with no extra
        // clicks.
        QVERIFY(card->BtnBakimYazdir->isVisible());
        saveShot(f.w, "bakim");
        QCOMPARE(card->BtnBakimYazdir->text(), QStringLiteral("Yazdır"));
        const QStringList pages = printed(card->BtnBakimYazdir, QStringLiteral("gecmis.pdf"));
        QCOMPARE(pages.size(), 1);
        const QString text = flat(pages.join(QLatin1Char(' ')));
        const QStringList expected{
            QStringLiteral("Usta Oto Servis"), QStringLiteral("Araç Servis Geçmişi"), QStringLiteral("Ahmet Yılmaz"),
            QStringLiteral("34ABC01 - 2019 Model - Fiat - Egea"),
            QStringLiteral("İşlem Miktar B.Fiyat Tutar Garanti Bitiş"),
            QStringLiteral("01.02.2026 - Km : 55.000 - Getiren : Ahmet"),
            QStringLiteral("Balata - Ön takım 3 1.234,50 3.703,50"),
            QStringLiteral("Bakım Toplamı 3.703,50"),
            QStringLiteral("10.01.2026 - Km : 52.000 - Getiren : Ayşe Yılmaz"),
            QStringLiteral("Yağ Değişimi - 5W30 2 350,00 700,00 10.07.2026"),
            QStringLiteral("Filtre (Kendisi Getirdi) 1 0,00 0,00"),
            QStringLiteral("Bakım Toplamı 700,00"),
            QStringLiteral("20.05.2025 - Km : 41.000 - Önceki sahip"),
            QStringLiteral("Filtre - eski 1 80,00 80,00 20.05.2026"),
            QStringLiteral("Bakım Toplamı 80,00"),
        };
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral("\n--- in ---\n") + text));
        // Newest first, as the list shows the visits.
        QVERIFY(text.indexOf(QStringLiteral("01.02.2026 - Km : 55.000")) < text.indexOf(QStringLiteral("10.01.2026 - Km : 52.000")));
        QVERIFY(text.indexOf(QStringLiteral("10.01.2026 - Km : 52.000")) < text.indexOf(QStringLiteral("20.05.2025 - Km : 41.000")));
        // Never the previous owner's name, deleted lines or visits, or
        // another workshop's rows.
        for (const QString &never : {QStringLiteral("Mehmet"), QStringLiteral("silinmiş satır"), QStringLiteral("silinen bakım"),
                                     QStringLiteral("Silinen"), QStringLiteral("GizliKalem"), QStringLiteral("4.444,00"),
                                     QStringLiteral("99.000"), QStringLiteral("Öteki Servis")})
            QVERIFY2(!text.contains(never), qPrintable(never));
    }

    // A long history runs over several A4 pages, each starting with the
    // column titles; every visit is printed.
    void longHistoryRepeatsTheHeader()
    {
        // This test seeds its own rows instead of calling fixture.
        baseData();
        QStringList visits, lines;
        // Visit i is dated 2020-01-01 plus i days, with km i*100 and one line priced i. For
        // example, i = 5 gives 2020-01-06, km 500 and the printed text "Yıkama - Kalem 5 1 5,00
        // 5,00".
        for (int i = 1; i <= 200; ++i) {
            visits << QStringLiteral("(1,10,101,%1,1,DATE_ADD('2020-01-01', INTERVAL %1 DAY),%2,'Kişi %1')").arg(i).arg(i * 100);
            lines << QStringLiteral("(1,10,101,%1,1,1,1,1,%1.00,%1.00,'Kalem %1')").arg(i);
        }
        TestDb::exec(QStringLiteral(
                         "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz');\n"
                         "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL,T_SASENO) VALUES (1,10,101,'34ABC01',2019,'SASE1');\n"
                         "INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_TUTAR) VALUES (1,1,'Yıkama',10);\n"
                         "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KISI) VALUES ")
                     + visits.join(',') + QStringLiteral(";\n")
                     + QStringLiteral("INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_ISLEMID,T_ADET,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_ACIKLAMA) VALUES ")
                     + lines.join(','));
        MainWindowFixture f;
        TFrmAra *card = open(f);
        const QStringList pages = printed(card->BtnBakimYazdir, QStringLiteral("uzun.pdf"));
        // Two hundred visits must spill onto at least three pages.
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int p = 0; p < pages.size(); ++p)
            QVERIFY2(flat(pages[p]).contains(QStringLiteral("İşlem Miktar B.Fiyat Tutar Garanti Bitiş")),
                     qPrintable(QStringLiteral("page %1").arg(p + 1)));
        const QString all = flat(pages.join(QLatin1Char(' ')));
        // Every visit's line must appear somewhere in the printout, so no page break may drop a
        // row.
        for (int i = 1; i <= 200; ++i)
            QVERIFY2(all.contains(QStringLiteral("Yıkama - Kalem %1 1 %1,00 %1,00").arg(i)), qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
