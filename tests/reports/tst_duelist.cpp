// The service reminders screen: which vehicles are due and why (date past,
// within and beyond the chosen days, the "none" date, the kilometre estimate
// from 0, 1, 2 and many visits, passive and deleted vehicles and customers,
// another workshop), the order and texts of the rows, the card opened from a
// row, the SMS batch through the loopback test gateway (the requests it
// received, the log rows, one message per customer), a refused and a failed
// send in the middle of a batch, the no-double-send rule, the stop button,
// the length of the text against one SMS, and the upgrade of an older log
// table.

#include "support/TestServers.h"
#include "support/TestSupport.h"

#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/Gerekli.h"
#include "net/Net.h"
#include "reports/UBakimHatirlatma.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

namespace {

const QDate kToday(2026, 6, 15);

QString settings(const QString &url)
{
    return QStringLiteral("[sms]\nurl=%1\nuser=gwuser\npassword=gw&pass\nsender=ZERKON\n"
                          "connect_timeout=1\ntimeout=3\n")
        .arg(url);
}

// Workshop 5 (signed in) and workshop 6 with the same numbers.
void seed()
{
    addWorkshop(5, "a@b.c", "p");
    addWorkshop(6, "x@y.z", "p", 1, "Diğer Oto");
    TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_VERSIYON_BOYUT,T_VERSIYON_NOT,T_AKTIF) VALUES ('V07-22.07.08','1','n',1)");
    TestDb::exec("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_AKTIF,T_TEL) VALUES "
                 "(5,1,'Ali Veli',1,'(532)111-22-33'),(5,2,'Ayşe Çelik',1,'(533)222-33-44'),"
                 "(5,3,'Mehmet Öz',1,'(534)333-44-55'),(5,4,'Pasif Müşteri',0,'(535)444-55-66'),"
                 "(5,5,'Zeynep Ak',1,'(536)555-66-77'),(5,6,'Numarasız',1,'(   )   -  -  '),"
                 "(6,1,'Başka Firma',1,'(537)666-77-88')");
    TestDb::exec("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF) VALUES "
                 "(5,1,1,'34 AAA 01',1),(5,1,2,'34 AAA 02',1),(5,5,3,'34 AAA 03',1),(5,2,4,'34 AAA 04',1),"
                 "(5,2,5,'34 AAA 05',1),(5,2,6,'34 AAA 06',1),(5,2,7,'34 AAA 07',1),(5,3,8,'34 AAA 08',1),"
                 "(5,3,9,'34 AAA 09',0),(5,3,10,'34 AAA 10',2),(5,4,11,'34 AAA 11',1),(5,6,12,'34 AAA 12',1),"
                 "(5,5,13,'34 AAA 13',1),"
                 "(6,1,1,'06 BBB 01',1)");
    // T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_AKTIF, T_TARIH, T_KM, T_KMSON, T_SONRAKIBAKIMTAR
    TestDb::exec(
        "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM,T_KMSON,"
        "T_SONRAKIBAKIMTAR) VALUES "
        // 1: date past (the older visit's later date does not count)
        "(5,1,1,1,1,'2025-06-01',0,0,'2027-01-01'),(5,1,1,2,1,'2026-01-10',0,0,'2026-06-01'),"
        // 2: date within 30 days
        "(5,1,2,1,1,'2026-01-10',0,0,'2026-07-10'),"
        // 3: date in 35 days: beyond 30, within 40
        "(5,5,3,1,1,'2026-02-10',0,0,'2026-07-20'),"
        // 4: the none date, one visit whose km would be long past
        "(5,2,4,1,1,'2020-01-01',1000,1001,'1989-01-01'),"
        // 5: km from two visits: 4000 km in 59 days, due since 29.05.2026
        "(5,2,5,1,1,'2026-01-01',10000,0,'1989-01-01'),(5,2,5,2,1,'2026-03-01',14000,20000,'1989-01-01'),"
        // 6: two visits on one day: no km per day
        "(5,2,6,1,1,'2026-03-01',10000,0,'1989-01-01'),(5,2,6,2,1,'2026-03-01',12000,12001,'1989-01-01'),"
        // 8: many visits: the last five give 10000 km in 365 days (the first
        // one would make it 59000 in 731); the newest, deleted one is not read
        "(5,3,8,1,1,'2024-01-01',1000,0,'1989-01-01'),(5,3,8,2,1,'2025-01-01',50000,0,'1989-01-01'),"
        "(5,3,8,3,1,'2025-04-01',52000,0,'1989-01-01'),(5,3,8,4,1,'2025-07-01',55000,0,'1989-01-01'),"
        "(5,3,8,5,1,'2025-10-01',57000,0,'1989-01-01'),(5,3,8,6,1,'2026-01-01',60000,64000,'1989-01-01'),"
        "(5,3,8,7,0,'2026-05-01',99999,100000,'2026-06-20'),"
        // 9 passive, 10 deleted vehicle; 11 of a passive customer; 12 without a phone
        "(5,3,9,1,1,'2026-01-01',0,0,'2026-05-01'),(5,3,10,1,1,'2026-01-01',0,0,'2026-05-01'),"
        "(5,4,11,1,1,'2026-01-01',0,0,'2026-05-01'),(5,6,12,1,1,'2026-01-01',0,0,'2026-06-10'),"
        // 13: both: date past and 100 km a day, due by km since 11.04.2026
        "(5,5,13,1,1,'2026-01-01',10000,0,'1989-01-01'),(5,5,13,2,1,'2026-02-01',13100,20000,'2026-06-05'),"
        // another workshop's vehicle 1
        "(6,1,1,1,1,'2026-01-01',0,0,'2026-05-01')");
}

QStringList rowTexts(TFrmBakimHatirlatma *s, int row)
{
    QStringList out;
    for (int c = 0; c < s->GridBakim->columnCount(); ++c)
        out << s->GridBakim->item(row, c)->text();
    return out;
}

QList<QStringList> allRows(TFrmBakimHatirlatma *s)
{
    QList<QStringList> out;
    for (int r = 0; r < s->GridBakim->rowCount(); ++r)
        out << rowTexts(s, r);
    return out;
}

int rowOf(TFrmBakimHatirlatma *s, const QString &plate)
{
    for (int r = 0; r < s->GridBakim->rowCount(); ++r)
        if (s->GridBakim->item(r, 0)->text() == plate)
            return r;
    return -1;
}

void selectPlates(TFrmBakimHatirlatma *s, const QStringList &plates)
{
    s->GridBakim->clearSelection();
    for (const QString &p : plates) {
        const int r = rowOf(s, p);
        ZT_REQUIRE2(r >= 0, qPrintable(p));
        s->GridBakim->selectionModel()->select(s->GridBakim->model()->index(r, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// The XML document of a gateway request, form decoding undone.
QString sentDocument(const QJsonObject &request)
{
    QByteArray body = request["body"].toString().toLatin1();
    body.replace('+', ' ');
    QString text = QUrl::fromPercentEncoding(body);
    ZT_REQUIRE(text.startsWith(QStringLiteral("data=")));
    return text.mid(5);
}

QString document(const QString &text, const QString &number)
{
    return QStringLiteral("<sms><kno></kno><kulad>gwuser</kulad><sifre>gw&amp;pass</sifre><gonderen>ZERKON</gonderen>"
                          "<mesaj>")
        + text + QStringLiteral("</mesaj><numaralar>") + number + QStringLiteral("</numaralar><tur>Normal</tur></sms>");
}

QString message(const QString &plates, const QString &date)
{
    return QStringLiteral("Sayın müşterimiz, %1 plakalı aracınızın bakım zamanı: %2. Randevu için bizi arayabilirsiniz. "
                          "Test Oto")
        .arg(plates, date);
}

QList<QVariantList> logRows()
{
    return TestDb::rows("SELECT T_MODUL,T_EKRAN,T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_TEL,T_MESAJ,T_SONUC "
                        "FROM SMS_LOG ORDER BY T_SMSLOGID");
}

const QStringList kRow13 = {"34 AAA 13", "Zeynep Ak", "(536)555-66-77", "01.02.2026", "05.06.2026",
                            "Tarihi geçti, kilometresi doldu", ""};
const QStringList kRow8 = {"34 AAA 08", "Mehmet Öz", "(534)333-44-55", "01.01.2026", "≈ 64.520 km (bakım 64.000 km)",
                           "Kilometresi doldu", ""};
const QStringList kRow5 = {"34 AAA 05", "Ayşe Çelik", "(533)222-33-44", "01.03.2026", "≈ 21.186 km (bakım 20.000 km)",
                           "Kilometresi doldu", ""};
const QStringList kRow1 = {"34 AAA 01", "Ali Veli", "(532)111-22-33", "10.01.2026", "01.06.2026", "Tarihi geçti", ""};
const QStringList kRow12 = {"34 AAA 12", "Numarasız", "(   )   -  -  ", "01.01.2026", "10.06.2026", "Tarihi geçti", ""};
const QStringList kRow2 = {"34 AAA 02", "Ali Veli", "(532)111-22-33", "10.01.2026", "10.07.2026",
                           "Tarihi yaklaşıyor", ""};
const QStringList kRow3 = {"34 AAA 03", "Zeynep Ak", "(536)555-66-77", "10.02.2026", "20.07.2026",
                           "Tarihi yaklaşıyor", ""};

} // namespace

class TestDueList : public QObject {
    Q_OBJECT
private:
    static TFrmBakimHatirlatma *open(MainWindowFixture &f)
    {
        f.signIn("a@b.c", "p");
        ZT_REQUIRE(f.w->MainMenu->isVisible());
        QTest::mouseClick(f.w->BtnBakimHatirlatma, Qt::LeftButton);
        auto *s = f.w->findChild<TFrmBakimHatirlatma *>("FrmBakimHatirlatma");
        ZT_REQUIRE(s);
        return s;
    }
    static void send(TFrmBakimHatirlatma *s) { QTest::mouseClick(s->BtnSmsGonder, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        TestDb::init();
        Clock::setClock([] { return QDateTime(kToday, QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setClock({}); }
    void init() { TestDb::reset(); }

    void listsDueVehiclesByUrgency()
    {
        seed();
        // another workshop's reminder for its vehicle 1, visit 2, and a
        // registration SMS: neither marks this workshop's vehicle 1
        TestDb::exec("INSERT INTO SMS_LOG (T_MODUL,T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID) VALUES (6,6,1,1,2),"
                     "(5,5,1,1,2)");
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmBakimHatirlatma"));
        QCOMPARE(s->E_Gun->value(), 30);
        QStringList titles;
        for (int c = 0; c < s->GridBakim->columnCount(); ++c)
            titles << s->GridBakim->horizontalHeaderItem(c)->text();
        QCOMPARE(titles, (QStringList{"Plaka", "Müşteri", "Telefon", "Son Bakım", "Bakım Tarihi / Km", "Neden", "Durum"}));
        // past, within 30 days and km-due listed, by the day each fell due;
        // beyond 30 days, the none date, estimates from one visit or one
        // day, passive/deleted vehicles, passive customers, deleted visits
        // and the other workshop never
        QCOMPARE(allRows(s), (QList<QStringList>{kRow13, kRow8, kRow5, kRow1, kRow12, kRow2}));
        QCOMPARE(s->LblAdet->text(), QStringLiteral("6 araç"));

        s->E_Gun->setValue(40);
        QTest::mouseClick(s->BtnListele, Qt::LeftButton);
        QCOMPARE(allRows(s), (QList<QStringList>{kRow13, kRow8, kRow5, kRow1, kRow12, kRow2, kRow3}));
        s->E_Gun->setValue(0);
        QTest::mouseClick(s->BtnListele, Qt::LeftButton);
        QCOMPARE(allRows(s), (QList<QStringList>{kRow13, kRow8, kRow5, kRow1, kRow12}));

        // the length of the first row's message against one SMS (Turkish
        // letters: the shift table's 155)
        // nine letters of the shift table (ı ş ı ı ı ı ı ı ç): two units each
        const int n = int(message("34 AAA 13", "11.04.2026").size()) + 9;
        QCOMPARE(s->LblSmsUzunluk->text(), QStringLiteral("Uzunluk: %1 / 155 karakter, 1 SMS").arg(n));
        s->MemoSablon->setPlainText(QString(156, QLatin1Char('a')));
        QCOMPARE(s->LblSmsUzunluk->text(), QStringLiteral("Uzunluk: 156 / 160 karakter, 1 SMS"));
        s->MemoSablon->setPlainText(QString(80, QChar(0x0131)));
        QCOMPARE(s->LblSmsUzunluk->text(), QStringLiteral("Uzunluk: 160 / 155 karakter, 2 SMS"));
        saveShot(f.w, "due_list", QSize(1280, 860));
    }

    void smsLengthRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("parts");
        QTest::newRow("empty") << QString() << 0 << 160 << 0;
        QTest::newRow("gsm 160") << QString(160, QLatin1Char('a')) << 160 << 160 << 1;
        QTest::newRow("gsm 161") << QString(161, QLatin1Char('a')) << 161 << 160 << 2;
        QTest::newRow("gsm 307") << QString(307, QLatin1Char('a')) << 307 << 160 << 3;
        QTest::newRow("öüÇ in the alphabet") << QStringLiteral("ÖöÜüÇ") << 5 << 160 << 1;
        QTest::newRow("escaped €") << QStringLiteral("10 €") << 5 << 160 << 1;
        QTest::newRow("Turkish letters") << QStringLiteral("ğış") << 6 << 155 << 1;
        QTest::newRow("Turkish 156") << QStringLiteral("ş") + QString(154, QLatin1Char('a')) << 156 << 155 << 2;
        QTest::newRow("other letter: UCS-2") << QStringLiteral("â") + QString(69, QLatin1Char('a')) << 70 << 70 << 1;
        QTest::newRow("UCS-2 71") << QStringLiteral("â") + QString(70, QLatin1Char('a')) << 71 << 70 << 2;
    }
    void smsLengthRules()
    {
        QFETCH(QString, text);
        QFETCH(int, used);
        QFETCH(int, limit);
        QFETCH(int, parts);
        const Net::SmsLength n = Net::smsLength(text);
        QCOMPARE(n.used, used);
        QCOMPARE(n.limit, limit);
        QCOMPARE(n.parts, parts);
    }

    void sendsOneReminderPerCustomerAndLogsEachVehicle()
    {
        TestGateway gw;
        gw.script(200, QStringLiteral("1:OK:7781"));
        useSettings(settings(gw.url()));
        seed();
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        selectPlates(s, {"34 AAA 02", "34 AAA 05", "34 AAA 01"});
        Seams::answer({Dialogs::Answer::Yes});
        send(s);

        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("SMS Gönder"));
        QCOMPARE(Dialogs::shown()[0].text,
                 QStringLiteral("2 müşteriye bakım hatırlatma SMS'i gönderilecektir. Devam etmek istiyor musunuz?"));
        const auto reqs = gw.requests();
        QCOMPARE(reqs.size(), 2);
        QCOMPARE(reqs[0]["request_line"].toString(), QStringLiteral("POST /panel/smsgonder1Npost.php HTTP/1.0"));
        // in the list's order; the two vehicles of one customer in one message
        // with the earlier due date
        QCOMPARE(sentDocument(reqs[0]), document(message("34 AAA 05", "29.05.2026"), "(533)222-33-44"));
        QCOMPARE(sentDocument(reqs[1]), document(message("34 AAA 01, 34 AAA 02", "01.06.2026"), "(532)111-22-33"));

        QCOMPARE(logRows(),
                 (QList<QVariantList>{
                     {6, "BakımHatırlatma", 5, 2, 5, 2, "(533)222-33-44", message("34 AAA 05", "29.05.2026"), "1:OK:7781"},
                     {6, "BakımHatırlatma", 5, 1, 1, 2, "(532)111-22-33", message("34 AAA 01, 34 AAA 02", "01.06.2026"),
                      "1:OK:7781"},
                     {6, "BakımHatırlatma", 5, 1, 2, 1, "(532)111-22-33", message("34 AAA 01, 34 AAA 02", "01.06.2026"),
                      "1:OK:7781"}}));
        for (const char *p : {"34 AAA 05", "34 AAA 01", "34 AAA 02"})
            QCOMPARE(s->GridBakim->item(rowOf(s, p), 6)->text(), QStringLiteral("Gönderildi"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 08"), 6)->text(), QString());
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("2 SMS gönderildi."));
        QVERIFY(s->FrmSmsGonderim == nullptr);
        QVERIFY(s->BtnSmsGonder->isEnabled());

        // listed again: the reminded visits are marked
        QTest::mouseClick(s->BtnListele, Qt::LeftButton);
        for (const char *p : {"34 AAA 05", "34 AAA 01", "34 AAA 02"})
            QCOMPARE(s->GridBakim->item(rowOf(s, p), 6)->text(), QStringLiteral("Hatırlatıldı"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 08"), 6)->text(), QString());

        // not again unless the user says so: No sends only the others
        Dialogs::shown().clear();
        selectPlates(s, {"34 AAA 01", "34 AAA 08"});
        Seams::answer({Dialogs::Answer::No, Dialogs::Answer::Yes});
        send(s);
        QCOMPARE(Dialogs::shown().size(), 2);
        QCOMPARE(Dialogs::shown()[0].caption, QStringLiteral("Daha Önce Hatırlatıldı"));
        QCOMPARE(Dialogs::shown()[0].text,
                 QStringLiteral("1 araç için bu bakımın hatırlatması daha önce gönderildi. Bu araçlara tekrar gönderilsin mi?"));
        QCOMPARE(Dialogs::shown()[1].text,
                 QStringLiteral("1 müşteriye bakım hatırlatma SMS'i gönderilecektir. Devam etmek istiyor musunuz?"));
        QCOMPARE(gw.requests().size(), 3);
        QCOMPARE(sentDocument(gw.requests()[2]), document(message("34 AAA 08", "27.05.2026"), "(534)333-44-55"));
        // only reminded ones chosen and No: nothing is sent, nothing asked further
        Dialogs::shown().clear();
        selectPlates(s, {"34 AAA 05"});
        Seams::answer({Dialogs::Answer::No});
        send(s);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(gw.requests().size(), 3);
        // Yes: sent again and logged again
        selectPlates(s, {"34 AAA 05"});
        Seams::answer({Dialogs::Answer::Yes, Dialogs::Answer::Yes});
        send(s);
        QCOMPARE(gw.requests().size(), 4);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG WHERE T_ARACID = 5").toInt(), 2);
        // the other workshop sees none of these marks
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG WHERE T_FIRMAID <> 5").toInt(), 0);
    }

    void failedSendsInTheMiddleLeaveTheOthersGoing()
    {
        TestGateway gw;
        gw.scriptSequence({{200, "1:OK"}, {200, "2:Bakiye yetersiz"}, {500, "hata"}, {200, "1:OK"}});
        useSettings(settings(gw.url()));
        seed();
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        s->E_Gun->setValue(40);
        QTest::mouseClick(s->BtnListele, Qt::LeftButton);
        // customers 3, 2, 6 (no phone), 1, 5 in the list's order
        selectPlates(s, {"34 AAA 08", "34 AAA 05", "34 AAA 12", "34 AAA 01", "34 AAA 03"});
        Seams::answer({Dialogs::Answer::Yes});
        send(s);
        QCOMPARE(gw.requests().size(), 4);
        QCOMPARE(sentDocument(gw.requests()[3]), document(message("34 AAA 03", "20.07.2026"), "(536)555-66-77"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 08"), 6)->text(), QStringLiteral("Gönderildi"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 05"), 6)->text(),
                 QStringLiteral("Gönderilemedi: sağlayıcı kabul etmedi (2:Bakiye yetersiz)"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 12"), 6)->text(),
                 QStringLiteral("Gönderilemedi: telefon numarası yok"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 01"), 6)->text(),
                 QStringLiteral("Gönderilemedi: Sunucu isteği kabul etmedi (HTTP 500)"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 03"), 6)->text(), QStringLiteral("Gönderildi"));
        QCOMPARE(TestDb::rows("SELECT T_ARACID FROM SMS_LOG ORDER BY T_SMSLOGID"),
                 (QList<QVariantList>{{8}, {3}}));
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("2 SMS gönderildi, 3 gönderilemedi."));

        // a gateway that does not answer in time fails its row the same way
        gw.script(200, QStringLiteral("1:OK"), 5);
        selectPlates(s, {"34 AAA 05"});
        Seams::answer({Dialogs::Answer::Yes});
        send(s);
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 05"), 6)->text(),
                 QStringLiteral("Gönderilemedi: İstek gönderilemedi: sunucu zamanında cevap vermedi (28)"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG").toInt(), 2);
    }

    void stopButtonEndsTheBatchAfterTheMessageOnItsWay()
    {
        TestGateway gw;
        gw.script(200, QStringLiteral("1:OK"), 1.0);
        useSettings(settings(gw.url()));
        seed();
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        selectPlates(s, {"34 AAA 08", "34 AAA 05", "34 AAA 01"});
        Seams::answer({Dialogs::Answer::Yes});
        bool shown = false, painting = false;
        QTimer::singleShot(300, s, [&] {
            // the first message is on its way: the window still runs its
            // events and the progress display is up
            painting = true;
            QProgressDialog *p = s->FrmSmsGonderim;
            ZT_REQUIRE(p);
            shown = p->isVisible();
            QCOMPARE(p->labelText(), QStringLiteral("SMS gönderiliyor: 1 / 3"));
            auto *stop = p->findChild<QPushButton *>("BtnDurdur");
            ZT_REQUIRE(stop);
            QCOMPARE(stop->text(), QStringLiteral("Durdur"));
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        send(s);
        QVERIFY(painting);
        QVERIFY(shown);
        QCOMPARE(gw.requests().size(), 1);
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 08"), 6)->text(), QStringLiteral("Gönderildi"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 05"), 6)->text(), QStringLiteral("Durduruldu, gönderilmedi"));
        QCOMPARE(s->GridBakim->item(rowOf(s, "34 AAA 01"), 6)->text(), QStringLiteral("Durduruldu, gönderilmedi"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG").toInt(), 1);
        QCOMPARE(UYGULAMA_ICI.UYAR_MESAJ, QStringLiteral("1 SMS gönderildi, 2 durduruldu."));
        QVERIFY(s->BtnSmsGonder->isEnabled());
    }

    void refusesWithoutSelectionOrSettings()
    {
        TestGateway gw;
        useSettings(QStringLiteral("[sms]\nurl=%1\nuser=u\npassword=p\n").arg(gw.url()));
        seed();
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        send(s);
        QCOMPARE(Dialogs::shown().size(), 1);
        QCOMPARE(Dialogs::shown()[0].text, QStringLiteral("Hatırlatma gönderilecek araçları listeden seçiniz."));
        selectPlates(s, {"34 AAA 01"});
        send(s);
        QCOMPARE(Dialogs::shown().size(), 2);
        QCOMPARE(Dialogs::shown()[1].kind, Dialogs::Kind::Error);
        QCOMPARE(Dialogs::shown()[1].text, QStringLiteral("SMS gönderilemiyor: ayar dosyasında [sms] sender değeri yok."));
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM SMS_LOG").toInt(), 0);
    }

    void doubleClickOpensTheCardOnThatVehicle()
    {
        seed();
        MainWindowFixture f;
        TFrmBakimHatirlatma *s = open(f);
        const int row = rowOf(s, "34 AAA 02");
        QTableWidget *g = s->GridBakim;
        const QPoint at = g->visualItemRect(g->item(row, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(f.w->findChild<TFrmBakimHatirlatma *>("FrmBakimHatirlatma") == nullptr);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmAra"));
        QVERIFY(FrmAra);
        QCOMPARE(FrmAra->E_SeciliMusteriID->text(), QStringLiteral("1"));
        QCOMPARE(FrmAra->E_SeciliAracIDBakim->text(), QStringLiteral("2"));
    }

    void upgradeAddsTheReminderColumnsToAnOlderLog()
    {
        const QVariant current = TestDb::rows("SHOW CREATE TABLE SMS_LOG").value(0).value(1);
        TestDb::exec("ALTER TABLE SMS_LOG DROP KEY IX_SMSLOG_BAKIM, DROP COLUMN T_FIRMAID, DROP COLUMN T_MUSTERIID, "
                     "DROP COLUMN T_ARACID, DROP COLUMN T_BAKIMID");
        QVERIFY(TestDb::rows("SHOW CREATE TABLE SMS_LOG").value(0).value(1) != current);
        TestDb::loadFile(TestDb::sourceDir() + QStringLiteral("/schema/upgrade.sql"));
        QCOMPARE(TestDb::rows("SHOW CREATE TABLE SMS_LOG").value(0).value(1), current);
        // and once more on an up-to-date table: nothing changes, nothing fails
        TestDb::loadFile(TestDb::sourceDir() + QStringLiteral("/schema/upgrade.sql"));
        QCOMPARE(TestDb::rows("SHOW CREATE TABLE SMS_LOG").value(0).value(1), current);
    }
};

ZERKON_TEST_MAIN(TestDueList)
#include "tst_duelist.moc"
