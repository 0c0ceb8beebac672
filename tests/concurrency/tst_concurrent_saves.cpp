#include "app/Application.h"
// Eight copies of the program saving for one workshop at the same moment,
// each through its own handlers (zt_saver): every save works without an
// error box, and every save is in the database exactly once.
//
// With ZT_CLUSTER (the folder of a three-node Galera cluster made by
// scripts/galera-test.sh) the same runs against the cluster, the copies
// spread over its nodes, and afterwards every node holds the same tables;
// then one node is stopped while copies save through it.

#include "card/CardFixture.h"

#include <unistd.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// The cluster of this run, when the test runs against one.
struct Cluster {
    QString dir;
    QStringList ports;   // SQL ports of node 1, 2, 3 on 127.0.0.1
    QString user, password;
    bool active() const { return !dir.isEmpty(); }
    QString socket(int node) const { return QStringLiteral("%1/node%2/mysqld.sock").arg(dir).arg(node + 1); }
    // The nodes as the program lists them, the given one first.
    QString hosts(int first) const
    {
        QStringList out;
        for (int i = 0; i < ports.size(); ++i)
            out << QStringLiteral("127.0.0.1:") + ports.at((first + i) % ports.size());
        return out.join(',');
    }
};

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// What the copies printed.
struct Outcome {
    QStringList boxes;                 // "copy K: kind text"
    QHash<int, QStringList> failed;    // marks of saves that showed a box, by copy
    long long retries = 0;
};

} // namespace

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
    Cluster m_cluster;

    // Starts the copies (each with its own extra arguments), lets them sign
    // in, starts them all at once, and optionally calls `meanwhile` while
    // they save; collects what they printed.
    void runCopies(const QString &action, int count, const std::function<QStringList(int copy)> &extra,
                   Outcome *out, const std::function<void()> &meanwhile = {})
    {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int k = 0; k < Copies; ++k) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (m_cluster.active()) {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("ZT_DB_USER"), m_cluster.user);
                env.insert(QStringLiteral("ZT_DB_PASSWORD"), m_cluster.password);
                p->setProcessEnvironment(env);
            }
            p->start(m_saver, QStringList{QStringLiteral("--action"), action, QStringLiteral("--count"), QString::number(count),
                                          QStringLiteral("--copy"), QString::number(k)}
                                  + extra(k));
            copies.push_back(std::move(p));
        }
        // Every copy signed in and ready; then all start saving at once.
        for (auto &p : copies) {
            while (!p->canReadLine())
                ZT_REQUIRE2(p->waitForReadyRead(60000), "a copy did not get ready");
            ZT_REQUIRE_COMPARE(p->readLine().trimmed(), QByteArray("ready"));
        }
        for (auto &p : copies)
            p->write("go\n");
        for (auto &p : copies)
            ZT_REQUIRE(p->waitForBytesWritten(10000));
        if (meanwhile)
            meanwhile();

        for (int k = 0; k < Copies; ++k) {
            QProcess &p = *copies[k];
            ZT_REQUIRE2(p.waitForFinished(180000), "a copy did not finish");
            ZT_REQUIRE_COMPARE(p.exitStatus(), QProcess::NormalExit);
            ZT_REQUIRE_COMPARE(p.exitCode(), 0);
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            ZT_REQUIRE2(lines.contains("done"), "a copy stopped before reporting");
            for (const QByteArray &l : lines) {
                if (l.startsWith("box\t"))
                    out->boxes << QStringLiteral("copy %1: %2").arg(k).arg(QString::fromUtf8(l.mid(4)));
                else if (l.startsWith("failed\t"))
                    out->failed[k] << QString::fromUtf8(l.mid(7));
                else if (l.startsWith("retries\t"))
                    out->retries += l.mid(8).toLongLong();
            }
        }
    }

    // How often each mark of the run is in the table (marked saves), or the
    // number of rows (card openings, which carry no text of the copy).
    QHash<QString, int> savedMarks(const QString &table, const QString &markColumn, const QString &workshopColumn)
    {
        QHash<QString, int> times;
        for (const auto &r : TestDb::rows(QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE %3 = 1 AND %1 LIKE 'zt-%' GROUP BY %1")
                                              .arg(markColumn, table, workshopColumn)))
            times.insert(r[0].toString(), r[1].toInt());
        return times;
    }

    // CHECKSUM TABLE of every table on every node, each node first catching
    // up with what the cluster committed.
    void nodesHoldTheSameTables()
    {
        QStringList tables;
        for (const auto &r : TestDb::rows(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                                         "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME")))
            tables << r[0].toString();
        QList<QList<QVariantList>> sums;
        for (int node = 0; node < m_cluster.ports.size(); ++node) {
            const QString name = QStringLiteral("zt_node%1").arg(node);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
                db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_cluster.socket(node));
                db.setUserName(QStringLiteral("root"));
                db.setDatabaseName(TestDb::databaseName());
                QVERIFY2(db.open(), qPrintable(db.lastError().text()));
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1")));
                QVERIFY2(q.exec(QStringLiteral("CHECKSUM TABLE ") + tables.join(',')), qPrintable(q.lastError().text()));
                QList<QVariantList> rows;
                while (q.next())
                    rows << QVariantList{q.value(0), q.value(1)};
                sums << rows;
            }
            QSqlDatabase::removeDatabase(name);
        }
        QCOMPARE(sums.at(0).size(), tables.size());
        for (int node = 1; node < sums.size(); ++node)
            QCOMPARE(sums.at(node), sums.at(0));
    }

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

private slots:
    void initTestCase()
    {
        if (const QString dir = qEnvironmentVariable("ZT_CLUSTER"); !dir.isEmpty()) {
            // The cluster this ctest run started: its folder is recorded under
            // the pid of ctest, the parent of this program.
            m_cluster.dir = readFile(dir + QStringLiteral("/") + QString::number(getppid()));
            QVERIFY2(!m_cluster.dir.isEmpty(), "no test cluster recorded for this run");
            m_cluster.ports = readFile(m_cluster.dir + QStringLiteral("/ports")).split(' ');
            const QStringList account = readFile(m_cluster.dir + QStringLiteral("/account")).split(' ');
            QCOMPARE(m_cluster.ports.size(), 3);
            QCOMPARE(account.size(), 2);
            m_cluster.user = account.at(0);
            m_cluster.password = account.at(1);
            qputenv("ZERKON_TEST_SOCKET", m_cluster.socket(0).toLocal8Bit());
        }
        TestDb::init();
        // Reads of the test wait until node 1 has applied what the cluster
        // committed through the other nodes.
        if (m_cluster.active())
            TestDb::exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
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
        // Card openings: the recent-openings row of each and the update of
        // the customer's rows; no mark, so the rows are counted.
        QTest::newRow("card openings") << "opening" << 20 << "AT_SON_BAKILAN" << "" << "T_FIRMAID";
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

        Outcome out;
        runCopies(action, count, [this](int k) {
            // On a cluster each copy starts on a node of its own turn; on one
            // server through the relay.
            return m_cluster.active() ? QStringList{QStringLiteral("--hosts"), m_cluster.hosts(k % 3)}
                                      : QStringList{QStringLiteral("--delay"), QString::number(DelayMs)};
        }, &out);
        if (QTest::currentTestFailed())
            return;
        qInfo("%s: %lld conflicts retried", qPrintable(action), out.retries);
        QVERIFY2(out.boxes.isEmpty(), qPrintable(QStringLiteral("%1 boxes:\n").arg(out.boxes.size()) + out.boxes.join('\n')));

        // Each save exactly once: none lost, none written twice.
        if (markColumn.isEmpty()) {
            QCOMPARE(TestDb::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 1").arg(table, workshopColumn)).toInt(),
                     Copies * count);
        } else {
            QHash<QString, int> times = savedMarks(table, markColumn, workshopColumn);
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
        }
        if (action == QLatin1String("transfer")) {
            // every source retired once, every copy at the receiver
            QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=10 AND T_ARACID>=1000 AND T_AKTIF=0").toInt(),
                     Copies * count);
            QCOMPARE(TestDb::scalar("SELECT COUNT(DISTINCT T_SASENO) FROM AT_MUSTERI_ARAC WHERE T_FIRMAID=1 AND T_MUSTERIID=11 AND T_AKTIF=1").toInt(),
                     Copies * count);
        }
        if (m_cluster.active())
            nodesHoldTheSameTables();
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
        Outcome out;
        runCopies(QStringLiteral("readmark"), Count, [this](int k) {
            return m_cluster.active() ? QStringList{QStringLiteral("--hosts"), m_cluster.hosts(k % 3)}
                                      : QStringList{QStringLiteral("--delay"), QString::number(DelayMs)};
        }, &out);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(out.boxes.isEmpty(), qPrintable(QStringLiteral("%1 boxes:\n").arg(out.boxes.size()) + out.boxes.join('\n')));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM AT_DUYURU_FIRMA WHERE T_FIRMAID = 1").toInt(), Count);
        QCOMPARE(TestDb::scalar("SELECT COUNT(DISTINCT T_DUYURU_ID) FROM AT_DUYURU_FIRMA WHERE T_FIRMAID = 1").toInt(), Count);
        if (m_cluster.active())
            nodesHoldTheSameTables();
    }

    // A node leaves (shut down) while copies save through it: each of them
    // shows the error box at most once, for the save that was under way;
    // its next saves work on another node; every save it reported as done
    // is there once, and the one that failed is there at most once.
    void nodeLeavesWhileCopiesSave()
    {
        if (!m_cluster.active())
            QSKIP("runs against the test cluster only");
        fixture();
        const int count = 40;
        const QString pidFile = m_cluster.dir + QStringLiteral("/node3/mysqld.pid");
        const qint64 pid = readFile(pidFile).toLongLong();
        QVERIFY(pid > 0);
        Outcome out;
        runCopies(QStringLiteral("payment"), count, [this](int k) {
            // Most copies on the node that leaves, the others beside it.
            return QStringList{QStringLiteral("--hosts"), m_cluster.hosts(k < 6 ? 2 : k % 2),
                               QStringLiteral("--pause"), QStringLiteral("40")};
        }, &out, [pid] {
            QTest::qWait(700);
            ::kill(pid_t(pid), SIGTERM);
        });
        qInfo("failover: %lld conflicts retried, boxes: %s", out.retries, qPrintable(out.boxes.join(" | ")));
        QStringList tooMany;
        for (auto it = out.failed.cbegin(); it != out.failed.cend(); ++it)
            if (it.value().size() > 1)
                tooMany << QStringLiteral("copy %1: %2").arg(it.key()).arg(it.value().join(' '));
        QVERIFY2(tooMany.isEmpty(), qPrintable(tooMany.join('\n')));

        QHash<QString, int> times = savedMarks(QStringLiteral("AT_MUSTERI_HESAP"), QStringLiteral("T_ACIKLAMA"), QStringLiteral("T_FIRMAID"));
        QStringList lost, doubled;
        for (int k = 0; k < Copies; ++k) {
            for (int i = 0; i < count; ++i) {
                const QString mark = QStringLiteral("zt-%1-%2").arg(k).arg(i);
                const int n = times.take(mark);
                if (n > 1)
                    doubled << mark;
                else if (n == 0 && !out.failed.value(k).contains(mark))
                    lost << mark;
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost: ") + lost.join(' ')));
        QVERIFY2(doubled.isEmpty(), qPrintable(QStringLiteral("doubled: ") + doubled.join(' ')));
    }
};

ZERKON_TEST_MAIN(TestConcurrentSaves)
#include "tst_concurrent_saves.moc"
