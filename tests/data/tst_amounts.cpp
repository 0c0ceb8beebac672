/*
 * Field texts are run through Money::parse, and each accepted amount is checked three ways: its
 * kuruş value, its screen text and its SQL text. Both texts must then read back to the same
 * amount, through parse and fromColumn. Separate cases cover negative formatting, reading column
 * values and the refusal message. The arithmetic cases require times and add to return nothing
 * once a result leaves the column's range or 64 bits.
 */
#include "app/Application.h"
// The one money rule: field text to kuruş (rounded once, half away from
// zero, within DECIMAL(15,2)), kuruş to the screens' and the statements'
// texts, and the arithmetic of quantity x price and totals.

#include "support/TestSupport.h"

#include "data/Money.h"

#include <limits>

class TestAmounts : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        // Negative values are markers only, since parse refuses a minus sign, so any negative
        // kuruş here means the text must be refused.
        QTest::addColumn<qint64>("kurus");   // -1: refused
        QTest::addColumn<QString>("shown");  // Money::format of the result
        QTest::addColumn<QString>("sql");    // Money::sqlText of the result

        QTest::newRow("as the field shows") << "1.234,50" << qint64(123450) << "1.234,50" << "1234.50";
        QTest::newRow("zero") << "0,00" << qint64(0) << "0,00" << "0.00";
        QTest::newRow("no decimals") << "12" << qint64(1200) << "12,00" << "12.00";
        QTest::newRow("one decimal") << "12,5" << qint64(1250) << "12,50" << "12.50";
        QTest::newRow("leading comma") << ",5" << qint64(50) << "0,50" << "0.50";
        QTest::newRow("trailing comma") << "7," << qint64(700) << "7,00" << "7.00";
        // Points are grouping marks and are dropped wherever they stand: "1.2.3,4" reads as 123,4,
        // that is 12340 kuruş.
        QTest::newRow("points anywhere") << "1.2.3,4" << qint64(12340) << "123,40" << "123.40";
        QTest::newRow("leading zeros") << "0007,10" << qint64(710) << "7,10" << "7.10";
        QTest::newRow("pasted third decimal rounds up") << "12,345" << qint64(1235) << "12,35" << "12.35";
        QTest::newRow("third decimal below half") << "12,344999" << qint64(1234) << "12,34" << "12.34";
        // 700,005 is 70000.5 kuruş; the half goes away from zero to 70001.
        QTest::newRow("half a kuruş rounds away from zero") << "700,005" << qint64(70001) << "700,01" << "700.01";
        QTest::newRow("rounds to nothing") << "0,004" << qint64(0) << "0,00" << "0.00";
        // 0,995 is 99.5 kuruş, which rounds to 100 and carries into the lira.
        QTest::newRow("rounds over a lira") << "0,995" << qint64(100) << "1,00" << "1.00";
        QTest::newRow("largest of the column") << "9.999.999.999.999,99" << qint64(999999999999999LL)
                                               << "9.999.999.999.999,99" << "9999999999999.99";
        // With the zeros stripped, 13 integer digits remain, which is the most DECIMAL(15,2)
        // holds.
        QTest::newRow("leading zeros do not count as digits") << "00009999999999999,99" << qint64(999999999999999LL)
                                                              << "9.999.999.999.999,99" << "9999999999999.99";
        // Fourteen integer digits are one more than the column allows, so the text is refused
        // before rounding matters.
        QTest::newRow("14 integer digits") << "12345678901234,00" << qint64(-1) << "" << "";
        // Rounding gives 1000000000000000 kuruş, one past MaxKurus, so the range check must come
        // after rounding.
        QTest::newRow("rounds past the column") << "9999999999999,995" << qint64(-1) << "" << "";
        QTest::newRow("empty") << "" << qint64(-1) << "" << "";
        QTest::newRow("commas only") << ",," << qint64(-1) << "" << "";
        QTest::newRow("points only") << "..." << qint64(-1) << "" << "";
        QTest::newRow("two commas") << "1,2,3" << qint64(-1) << "" << "";
        QTest::newRow("letters") << "12a" << qint64(-1) << "" << "";
        QTest::newRow("minus") << "-5,00" << qint64(-1) << "" << "";
        QTest::newRow("plus") << "+5,00" << qint64(-1) << "" << "";
        QTest::newRow("blank inside") << "1 234" << qint64(-1) << "" << "";
        // Digits outside ASCII are refused even though Unicode counts them as digits.
        QTest::newRow("other digits") << QString::fromUtf8("١٢") << qint64(-1) << "" << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(qint64, kurus);
        QFETCH(QString, shown);
        QFETCH(QString, sql);
        const std::optional<qint64> k = Money::parse(text);
        if (kurus < 0) {
            // On an unexpected success the message shows the amount parse produced.
            QVERIFY2(!k, qPrintable(QString::number(k.value_or(0))));
            return;
        }
        QVERIFY(k);
        QCOMPARE(*k, kurus);
        QCOMPARE(Money::format(*k), shown);
        QCOMPARE(Money::sqlText(*k), sql);
        // What the screens show reads back as the same amount.
        QCOMPARE(Money::parse(Money::format(*k)), k);
        // And what the column returns too.
        QCOMPARE(Money::fromColumn(QVariant(Money::sqlText(*k))), *k);
    }

    void negativeAndColumnValues()
    {
        QCOMPARE(Money::format(-5), QStringLiteral("-0,05"));
        QCOMPARE(Money::format(-123456789), QStringLiteral("-1.234.567,89"));
        QCOMPARE(Money::sqlText(-123450), QStringLiteral("-1234.50"));
        QCOMPARE(Money::fromColumn(QVariant()), qint64(0));
        QCOMPARE(Money::fromColumn(QVariant(QStringLiteral("-1234.5"))), qint64(-123450));
        // A double column value such as 12.35 must round to 1235, not fall short through its
        // binary form.
        QCOMPARE(Money::fromColumn(QVariant(12.35)), qint64(1235));
        QCOMPARE(Money::refusal(QStringLiteral("12a")), QStringLiteral("12a Hatalı Para Formatı Tespit Edildi. "));
    }

    void arithmetic_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("product");   // a x b, -1: refused
        QTest::addColumn<qint64>("sum");       // a + b, -1: refused
        const qint64 max = Money::MaxKurus;
        // 1235 x 3 = 3705. The sum adds the raw values, 1235 + 3 = 1238.
        QTest::newRow("pasted 12,345 x 3") << qint64(1235) << qint64(3) << qint64(3705) << qint64(1238);
        QTest::newRow("zero") << qint64(0) << qint64(1000000) << qint64(0) << qint64(1000000);
        QTest::newRow("product at the limit") << max / 5 << qint64(5) << max / 5 * 5 << max / 5 + 5;
        // MaxKurus is odd, so (max / 2 + 1) x 2 is max + 1 and is refused, while the sum max / 2 +
        // 3 still fits.
        QTest::newRow("product one kuruş over") << max / 2 + 1 << qint64(2) << qint64(-1) << max / 2 + 3;
        QTest::newRow("sum over") << max << qint64(1) << max << qint64(-1);
        // Here the product passes the qint64 limit itself, so times must refuse it rather than
        // wrap; the sum, about 4.6e18, is far past MaxKurus.
        QTest::newRow("64-bit overflow") << std::numeric_limits<qint64>::max() / 2 << qint64(3) << qint64(-1) << qint64(-1);
    }
    void arithmetic()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, product);
        QFETCH(qint64, sum);
        // Both calls return an empty optional on refusal, which the checks below test with !p and
        // !s.
        const auto p = Money::times(a, b);
        const auto s = Money::add(a, b);
        if (product < 0)
            QVERIFY(!p);
        else
            QCOMPARE(p, std::optional<qint64>(product));
        if (sum < 0)
            QVERIFY(!s);
        else
            QCOMPARE(s, std::optional<qint64>(sum));
    }
};

ZERKON_TEST_MAIN(TestAmounts)
#include "tst_amounts.moc"
