#include "app/Application.h"
// Closing the customer card while a field with entry hooks has the focus:
// the payment amount field's exit hook must not run on a card that is being
// destroyed (it would reach the card's members and the field after their
// destructors ran). The sanitizer build (ZERKON_SANITIZE) stops on such an
// access; in every build a bad amount left in the field of a card that is
// gone raises no warning.

#include "CardFixture.h"

#include <QApplication>
#include <QPointer>

using namespace CardTest;

class TestCardClose : public QObject {
    Q_OBJECT
private:
    enum class Way { PageChange, MainWindowGone, CloseButton };

    void fixture()
    {
        baseData();
        TestDb::exec(QStringLiteral(
            "INSERT INTO AT_MUSTERI (T_FIRMAID,T_MUSTERIID,T_ADI) VALUES (1,10,'Ahmet Yılmaz');\n"
            "INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID,T_MUSTERIID,T_ARACID,T_PLAKA,T_YIL) VALUES (1,10,101,'34ABC01',2019);\n"));
    }

private slots:
    void initTestCase() { TestDb::init(); }
    void init() { TestDb::reset(); }

    void closeWithFocusInAmount_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("amount");
        QTest::newRow("page change, amount typed") << int(Way::PageChange) << QStringLiteral("150,00");
        QTest::newRow("page change, bad pasted amount") << int(Way::PageChange) << QStringLiteral("12a");
        QTest::newRow("main window deleted") << int(Way::MainWindowGone) << QStringLiteral("12a");
        QTest::newRow("close button") << int(Way::CloseButton) << QStringLiteral("150,00");
    }

    void closeWithFocusInAmount()
    {
        QFETCH(int, way);
        QFETCH(QString, amount);
        fixture();
        MainWindowFixture f;
        signIn(f);
        QPointer<TFrmAra> card = openCard(f, 10, QStringLiteral("Ahmet Yılmaz"), QString());
        QTest::mouseClick(card->BtnHesapGoster, Qt::LeftButton);
        QTest::mouseClick(card->BtnHesapHareketleri, Qt::LeftButton);
        QVERIFY(card->O_OdenenTutar->isVisible());

        f.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w));
        card->O_OdenenTutar->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(card->O_OdenenTutar));
        card->O_OdenenTutar->setText(amount);
        const QString warningBefore = warning(f);
        QPointer<QWidget> field = card->O_OdenenTutar;

        switch (Way(way)) {
        case Way::PageChange: {
            // Another page of the main window: the hosted card is destroyed.
            QTabWidget *tabs = f.w->MainMenu;
            int other = -1;
            for (int i = 0; i < tabs->count() && other < 0; ++i)
                if (i != tabs->currentIndex() && tabs->widget(i) != f.w->sMenuTab)
                    other = i;
            QVERIFY(other >= 0);
            tabs->setCurrentIndex(other);
            QVERIFY(card.isNull());
            // The amount of a card that is gone is not checked any more.
            QCOMPARE(warning(f), warningBefore);
            break;
        }
        case Way::MainWindowGone:
            delete f.w;
            f.w = nullptr;
            QVERIFY(card.isNull());
            break;
        case Way::CloseButton:
            QTest::mouseClick(card->BtnKapat, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(card.isNull());
            break;
        }
        QVERIFY(field.isNull());
        QVERIFY(!FrmAra);
    }
};

ZERKON_TEST_MAIN(TestCardClose)
#include "tst_cardclose.moc"
