#include "app/Application.h"
// Statements that belong together: the transaction guard keeps both rows or
// none, and a conflict inside it runs the whole transaction again with
// numbers read anew. Also what the retry gives up on.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "data/System.h"
#include "data/UData.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

class TestTransaction : public QObject {
    Q_OBJECT
private:
    // Vehicle 101 of customer 10 of workshop 1.
    void fixture()
    {
        addWorkshop(1, QStringLiteral("usta@servis.com"), QStringLiteral("pw"));
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet'),(1,20,'Mehmet');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF) VALUES (1,10,101,'34ABC01',1);\n"));
        KULLANICIBILGI.FIRMAID = 1;
    }

    // Largest vehicle number of the workshop plus one, read right now.
    int nextVehicleId()
    {
        TUniQuery *q = FrmData->UniBosta;
        q->Clear();
        q->Add(QStringLiteral("SELECT NVL(MAX(A.T_ARACID),0)+1 ARACID FROM AT_MUSTERI_ARAC A WHERE A.T_FIRMAID = :FIRMAID"));
        q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
        return nextId(q);
    }

    void insertVehicle(int musteri, int arac, const QString &plate)
    {
        TUniQuery *q = FrmData->UniGonder;
        q->Clear();
        q->Add(QStringLiteral("Insert into AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_AKTIF) values(:FIRMAID,:MUSTERIID,:ARACID,:PLAKA,1)"));
        q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
        q->ParamByName(QStringLiteral("MUSTERIID"), musteri);
        q->ParamByName(QStringLiteral("ARACID"), arac);
        q->ParamByName(QStringLiteral("PLAKA"), plate);
        q->ExecSQL();
    }

    QList<QVariantList> vehicles()
    {
        return TestDb::rows(QStringLiteral("SELECT T_MUSTERIID,T_ARACID,T_PLAKA FROM AT_MUSTERI_ARAC ORDER BY T_ARACID"));
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init()
    {
        TestDb::reset();
        resetGlobalRecords();
        FrmData = new TFrmData();
        QVERIFY(ConnectDB());
    }
    void cleanup()
    {
        QVERIFY(!TransactionGuard::open());
        delete FrmData;
        FrmData = nullptr;
    }

    // Two inserts that belong together: committed both stay; a failure
    // after the first, or leaving without commit, leaves neither.
    void bothRowsOrNone_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("rows");
        QTest::newRow("commit") << "commit" << 3;
        QTest::newRow("exception after both inserts") << "throw" << 1;
        QTest::newRow("return without commit") << "return" << 1;
    }
    void bothRowsOrNone()
    {
        QFETCH(QString, ending);
        QFETCH(int, rows);
        fixture();
        try {
            TransactionGuard t;
            insertVehicle(20, nextVehicleId(), QStringLiteral("34NEW01"));
            insertVehicle(20, nextVehicleId(), QStringLiteral("34NEW02"));
            // Each step of the transaction sees its own rows, other connections none yet.
            QCOMPARE(TestDb::scalar(QStringLiteral("SELECT COUNT(*) FROM AT_MUSTERI_ARAC")).toInt(), 1);
            if (ending == QLatin1String("throw"))
                throw DbError(QStringLiteral("Lost connection"), 2013);
            if (ending == QLatin1String("commit"))
                t.commit();
        } catch (const DbError &e) {
            QCOMPARE(e.code(), 2013);
        }
        QCOMPARE(vehicles().size(), rows);
        if (rows == 3) {
            QCOMPARE(vehicles()[1][1].toInt(), 102);
            QCOMPARE(vehicles()[2][1].toInt(), 103);
        }
    }

    // Another copy takes the number of the second insert once the
    // transaction has read it (both numbers are read at the start). The
    // retry around the guard undoes the first insert too and runs the whole
    // transaction again from its start with new numbers; a retry inside the
    // transaction does not try on its own (after a deadlock nothing of the
    // transaction is left to go on with).
    void conflictRunsTheWholeTransactionAgain()
    {
        fixture();
        int runs = 0, innerRuns = 0;
        retryOnConflict([&] {
            ++runs;
            TransactionGuard t;
            const int first = nextVehicleId();
            if (runs == 1)   // the other copy, on a connection of its own
                TestDb::exec(QStringLiteral("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA) VALUES (1,20,%1,'06OTH06')").arg(first + 1));
            insertVehicle(20, first, QStringLiteral("34NEW01"));
            retryOnConflict([&] {
                ++innerRuns;
                insertVehicle(20, runs == 1 ? first + 1 : nextVehicleId(), QStringLiteral("34NEW02"));
            });
            t.commit();
        });
        QCOMPARE(runs, 2);
        QCOMPARE(innerRuns, 2);
        const QList<QVariantList> expected{{10, 101, "34ABC01"}, {20, 103, "06OTH06"}, {20, 104, "34NEW01"}, {20, 105, "34NEW02"}};
        QCOMPARE(vehicles().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(vehicles()[i][c].toString(), expected[i][c].toString());
    }

    // A conflict that does not go away (the row really exists) reaches the
    // caller after the given attempts; any other failure at once.
    void retryGivesUp_data()
    {
        QTest::addColumn<int>("aracId");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("runs");
        QTest::newRow("duplicate every time") << 101 << "34DUP01" << 1062 << 3;
        QTest::newRow("other failure") << 102 << QString(QChar('X')).repeated(11) << 1406 << 1;
    }
    void retryGivesUp()
    {
        QFETCH(int, aracId);
        QFETCH(QString, plate);
        QFETCH(int, code);
        QFETCH(int, runs);
        fixture();
        int n = 0;
        try {
            retryOnConflict([&] {
                ++n;
                insertVehicle(10, aracId, plate);
            }, 3);
            QFAIL("no failure");
        } catch (const DbError &e) {
            QCOMPARE(e.code(), code);
        }
        QCOMPARE(n, runs);
        QCOMPARE(vehicles().size(), 1);
    }

    // A numbered insert reads the scope's largest number without locking
    // what it read, even inside a transaction: another connection inserting
    // next to those rows (on a cluster, a node applying another node's
    // insert) does not wait for the transaction to end.
    void numberedInsertLeavesItsScopeFree()
    {
        fixture();
        TransactionGuard t;
        TUniQuery *q = FrmData->UniGonder;
        q->Clear();
        q->Add(QStringLiteral("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA) "
                              "SELECT 1,20,MAX(A.T_ARACID)+1,'34NEW01' FROM AT_MUSTERI_ARAC A WHERE A.T_FIRMAID=1"));
        q->ExecSQL();
        QCOMPARE(q->RowsAffected(), 1);
        // waits at most a second for a lock, then fails with 1205
        QSqlQuery other(QSqlDatabase::database(QStringLiteral("zerkon_tests")));
        QVERIFY2(other.exec(QStringLiteral("SET STATEMENT innodb_lock_wait_timeout=1 FOR INSERT INTO AT_MUSTERI_ARAC "
                                           "(T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA) VALUES (1,20,150,'06OTH06')")),
                 qPrintable(other.lastError().text()));
        t.commit();
        QCOMPARE(vehicles().size(), 3);
        QCOMPARE(vehicles()[1][1].toInt(), 102);
        QCOMPARE(vehicles()[2][1].toInt(), 150);
    }

    // Writes in one compound statement: every one must change one row, or
    // nothing of them stays; a failure inside undoes the earlier writes and
    // leaves no transaction open on the connection, and a duplicate key
    // reaches the caller as the conflict retryOnConflict runs again.
    void atomicBlockAllOrNothing_data()
    {
        QTest::addColumn<QString>("second");   // the statement after the insert of vehicle 102
        QTest::addColumn<int>("code");         // 0: done, -1: row check failed, else the error
        QTest::addColumn<int>("rows");
        QTest::newRow("both change one row") << "UPDATE AT_MUSTERI_ARAC SET T_AKTIF=0 WHERE T_FIRMAID=1 AND T_ARACID=101" << 0 << 2;
        QTest::newRow("second changes none") << "UPDATE AT_MUSTERI_ARAC SET T_AKTIF=0 WHERE T_FIRMAID=1 AND T_ARACID=999" << -1 << 1;
        QTest::newRow("second changes two") << "UPDATE AT_MUSTERI_ARAC SET T_AKTIF=0 WHERE T_FIRMAID=1" << -1 << 1;
        QTest::newRow("second fails") << "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID) VALUES (1,10,101)" << 1062 << 1;
    }
    void atomicBlockAllOrNothing()
    {
        QFETCH(QString, second);
        QFETCH(int, code);
        QFETCH(int, rows);
        fixture();
        TUniQuery *q = FrmData->UniGonder;
        q->Clear();
        q->Add(atomicBlock({QStringLiteral("INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA) VALUES (1,20,102,:PLAKA)"),
                            second}));
        q->ParamByName(QStringLiteral("PLAKA"), QStringLiteral("1'; DROP--"));
        int got = 0;
        try {
            got = execAtomic(q) ? 0 : -1;
        } catch (const DbError &e) {
            got = e.code();
        }
        QCOMPARE(got, code);
        QCOMPARE(vehicles().size(), rows);
        // Nothing of the block stays open: a row inserted next on this
        // connection is seen at once from another.
        insertVehicle(20, 200, QStringLiteral("34SON01"));
        QCOMPARE(TestDb::scalar(QStringLiteral("SELECT COUNT(*) FROM AT_MUSTERI_ARAC WHERE T_ARACID=200")).toInt(), 1);
    }
};

ZERKON_TEST_MAIN(TestTransaction)
#include "tst_transaction.moc"
