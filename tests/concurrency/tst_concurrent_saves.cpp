#include "app/Application.h"
// Eight copies of the program saving for one workshop at the same moment,
// each through its own handlers (zt_saver): every save works without an
// error box, and every save is in the database exactly once.

#include "card/CardFixture.h"

#include <QProcess>
#include <memory>
#include <vector>

class TestConcurrentSaves : public QObject {
    Q_OBJECT
private:
    static constexpr int Copies = 8;
    // Each copy reaches the server through a relay holding data back this
    // long each way, as over a network: the copies then wait on the server
    // side by side instead of taking turns on the processor, as they do at
    // workstations of their own.
    static constexpr int DelayMs = 2;
    QString m_saver;

    // Workshop 1 with customer 10, vehicle 101 and a visit charged
    // 1.000.000,00 (payments never exceed the balance); earlier rows in every
    // scope, so new numbers continue from them.
    void fixture()
    {
        CardTest::baseData();
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL,T_AKTIF) VALUES (1,10,101,'34ABC01',2019,1);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_AKTIF,T_TARIH,T_KM) VALUES "
            "(1,10,101,1,1,'2026-01-10',52000);\n"
            "INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID,T_MUSTERIID,T_ARACID,T_BAKIMID,T_SIRAID,T_TUR,T_BIRIMFIYAT,T_TUTAR,T_AKTIF) VALUES "
            "(1,10,101,1,1,1,1000000.00,1000000.00,1);\n"
            "INSERT INTO AT_MUSTERI_HESAP (T_HESAPID,T_FIRMAID,T_MUSTERIID,T_TARIH,T_TUTAR,T_ODEMETURU,T_AKTIF) VALUES "
            "(3,1,10,'2026-01-11',10.00,1,1);\n"
            "INSERT INTO AT_FIRMA_GIRIS (T_SIRA,T_FIRMA_ID,T_MACHINE_NAME) VALUES (5,2,'diger');\n"));
        // Catalogue entries 100.. for the visit lines: one per save, so no
        // copy is asked whether to add an entry again.
        QStringList entries;
        for (int id = 100; id < 100 + Copies * 25; ++id)
            entries << QStringLiteral("(1,%1,'Parça %1',5.00,1)").arg(id);
        TestDb::exec(QStringLiteral("INSERT INTO AT_KART (T_FIRMAID,T_KARTID,T_KARTADI,T_TUTAR,T_AKTIF) VALUES ") + entries.join(',') + ';');
        // Customer 11 receives transfers of vehicles 1000.. of customer 10,
        // one vehicle per save, each with a chassis number of its own.
        QStringList vehicles;
        for (int id = 1000; id < 1000 + Copies * 25; ++id)
            vehicles << QStringLiteral("(1,10,%1,'T %1',2015,1,'CH-%1','kaynak')").arg(id);
        TestDb::exec(QStringLiteral("INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI,T_TEL) VALUES (1,11,'Alıcı','(212)000-00-11');\n"
                                    "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL,T_AKTIF,T_SASENO,T_ARACNOT) VALUES ")
                     + vehicles.join(',') + ';');
    }

    // Starts the copies, lets them save at once and collects the boxes they showed.
    void runCopies(const QString &action, int count, QStringList &boxes)
    {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int k = 0; k < Copies; ++k) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(m_saver, {QStringLiteral("--action"), action, QStringLiteral("--count"), QString::number(count),
                               QStringLiteral("--copy"), QString::number(k),
                               QStringLiteral("--delay"), QString::number(DelayMs)});
            copies.push_back(std::move(p));
        }
        // Every copy signed in and ready; then all start saving at once.
        for (auto &p : copies) {
            while (!p->canReadLine())
                QVERIFY2(p->waitForReadyRead(60000), "a copy did not get ready");
            QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
        }
        for (auto &p : copies)
            p->write("go\n");
        for (auto &p : copies)
            QVERIFY(p->waitForBytesWritten(10000));

        for (int k = 0; k < Copies; ++k) {
            QProcess &p = *copies[k];
            QVERIFY2(p.waitForFinished(120000), "a copy did not finish");
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            QVERIFY2(lines.contains("done"), "a copy stopped before reporting");
            for (const QByteArray &l : lines)
                if (l.startsWith("box\t"))
                    boxes << QStringLiteral("copy %1: %2").arg(k).arg(QString::fromUtf8(l.mid(4)));
        }
    }

private slots:
    void initTestCase()
    {
        TestDb::init();
        m_saver = qEnvironmentVariable("ZT_SAVER");
        QVERIFY2(QFileInfo(m_saver).isExecutable(), "ZT_SAVER names no program: run the tests through ctest");
    }
    void init() { TestDb::reset(); }

    void eightCopiesSaveForOneWorkshop_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("count");
        // Where the saves land: table, the column holding the mark, and the
        // workshop column.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("markColumn");
        QTest::addColumn<QString>("workshopColumn");
        QTest::newRow("payments") << "payment" << 25 << "AT_MUSTERI_HESAP" << "T_ACIKLAMA" << "T_FIRMAID";
        QTest::newRow("visits") << "visit" << 25 << "AT_MUSTERI_ARAC_BAKIM" << "T_KISI" << "T_FIRMAID";
        QTest::newRow("catalogue entries") << "catalogue" << 25 << "AT_KART" << "T_KARTADI" << "T_FIRMAID";
        QTest::newRow("visit lines") << "line" << 25 << "AT_MUSTERI_ARAC_BAKIM_P" << "T_ACIKLAMA" << "T_FIRMAID";
        QTest::newRow("customers") << "customer" << 25 << "AT_MUSTERI" << "T_ADI" << "T_FIRMAID";
        QTest::newRow("vehicles") << "vehicle" << 25 << "AT_MUSTERI_ARAC" << "T_ARACNOT" << "T_FIRMAID";
        QTest::newRow("transfers") << "transfer" << 25 << "AT_MUSTERI_ARAC" << "T_ARACNOT" << "T_FIRMAID";
        QTest::newRow("login records") << "login" << 40 << "AT_FIRMA_GIRIS" << "T_MACHINE_NAME" << "T_FIRMA_ID";
        // New workshops: each its own account (every new account is active).
        QTest::newRow("workshop registrations") << "register" << 25 << "AT_FIRMA" << "T_FIRMAADI" << "T_AKTIF";
    }
    void eightCopiesSaveForOneWorkshop()
    {
        QFETCH(QString, action);
        QFETCH(int, count);
        QFETCH(QString, table);
        QFETCH(QString, markColumn);
        QFETCH(QString, workshopColumn);
        fixture();

        QStringList boxes;
        runCopies(action, count, boxes);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("%1 boxes:\n").arg(boxes.size()) + boxes.join('\n')));

        // Each save exactly once: none lost, none written twice.
        QHash<QString, int> times;
        for (const auto &r : TestDb::rows(QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE %3 = 1 AND %1 LIKE 'zt-%' GROUP BY %1")
                                              .arg(markColumn, table, workshopColumn)))
            times.insert(r[0].toString(), r[1].toInt());
        QStringList lost, doubled;
        for (int k = 0; k < Copies; ++k) {
            for (int i = 0; i < count; ++i) {
                const QString mark = QStringLiteral("zt-%1-%2").arg(k).arg(i);
                const int n = times.take(mark);
                if (n == 0)
                    lost << mark;
                else if (n > 1)
                    doubled << mark;
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost: ") + lost.join(' ')));
        QVERIFY2(doubled.isEmpty(), qPrintable(QStringLiteral("doubled: ") + doubled.join(' ')));
        QVERIFY2(times.isEmpty(), qPrintable(QStringLiteral("unexpected: ") + QStringList(times.keys()).join(' ')));
        if (action == QLatin1String("transfer")) {
            // every source retired once, every copy at the receiver
            QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=10 AND T_ARACID>=1000 AND T_AKTIF=0").toInt(),
                     Copies * count);
            QCOMPARE(TestDb::scalar("SELECT COUNT(DISTINCT T_SASENO) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=11 AND T_AKTIF=1").toInt(),
                     Copies * count);
        }
    }

    // Eight copies of one workshop open the same announcements at once:
    // every announcement is marked read once, and no copy sees an error.
    void eightCopiesMarkTheSameAnnouncementsRead()
    {
        constexpr int Count = 25;
        fixture();
        QStringList rows;
        for (int id = 1; id <= Count; ++id)
            rows << QStringLiteral("(%1,'Duyuru %1','metin',1,0)").arg(id);
        TestDb::exec(QStringLiteral("INSERT INTO AT_DUYURU (T_DUYURU_ID,T_KONU,T_METIN,T_AKTIF,T_FIRMAID) VALUES ") + rows.join(',') + ';');
        QStringList boxes;
        runCopies(QStringLiteral("readmark"), Count, boxes);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("%1 boxes:\n").arg(boxes.size()) + boxes.join('\n')));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_DUYURU_FIRMA WHERE T_FIRMAID = 1").toInt(), Count);
        QCOMPARE(TestDb::scalar("SELECT COUNT(DISTINCT T_DUYURU_ID) FROM AT_DUYURU_FIRMA WHERE T_FIRMAID = 1").toInt(), Count);
    }
};

ZERKON_TEST_MAIN(TestConcurrentSaves)
#include "tst_concurrent_saves.moc"
