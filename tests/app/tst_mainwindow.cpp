// Main window frame: the tab strip, the hosting of one child screen at a
// time, the quick-access menu and the one-second clock.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/UData.h"
#include "data/Query.h"
#include "ui/Frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {
int g_created = 0;
}

class TestMainWindow : public QObject {
    Q_OBJECT
private:
    void signedIn(MainWindowFixture &f)
    {
        addWorkshop(1, "a@b.c", "p");
        TestDb::exec("INSERT INTO AT_OPTIONS (T_VERSIYON,T_AKTIF) VALUES ('V07-22.07.08',1)");
        f.signIn("a@b.c", "p");
        ZT_REQUIRE(f.w->MainMenu->isVisible());
    }

private slots:
    void initTestCase()
    {
        TestDb::init();
        // Two plain screens stand in for the hosted screens.
        for (const char *name : {"FrmTestA", "FrmTestB"}) {
            registerScreen(QString::fromLatin1(name), [name](QWidget *owner) {
                ++g_created;
                auto *w = new QWidget(owner);
                w->setObjectName(QString::fromLatin1(name));
                return w;
            });
        }
    }
    void init() { TestDb::reset(); g_created = 0; }

    void layoutBeforeLogin()
    {
        MainWindowFixture f;
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Zerkon"));
        QVERIFY(f.w->PLogin->isVisible());
        QVERIFY(!f.w->MainMenu->isVisible());
        QVERIFY(!f.w->MainPanelALT->isVisible());
        QVERIFY(!f.w->TimPing->isActive());
        QCOMPARE(f.w->LBL_TarihSaat->text(), QString());
        QStringList tabs;
        for (int i = 0; i < f.w->MainMenu->count(); ++i)
            tabs << f.w->MainMenu->tabText(i);
        QCOMPARE(tabs, (QStringList{"Hızlı Erişim", "Ara", "Tanımlama", "Raporlama/SMS", "Ayarlar"}));
        QCOMPARE(f.w->MainMenu->currentWidget(), f.w->TabAra);
        QCOMPARE(f.w->PanelVersiyon->text(), QStringLiteral("V07-22.07.08"));
        QVERIFY(!KULLANICIBILGI.PC_NAME.isEmpty());
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(KULLANICIBILGI.PC_IP).hasMatch());
    }

    void hostingKeepsOneScreen()
    {
        MainWindowFixture f;
        signedIn(f);
        f.w->ShowChildScreen("FrmTestA");
        QPointer<QWidget> a = f.w->T_FORMISMI_TFORM;
        QVERIFY(a);
        QCOMPARE(a->parentWidget(), f.w->MainPanel);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmTestA"));
        // the same screen again: nothing happens
        f.w->ShowChildScreen("FrmTestA");
        QCOMPARE(g_created, 1);
        QCOMPARE(f.w->T_FORMISMI_TFORM.data(), a.data());
        // another screen replaces it
        f.w->ShowChildScreen("FrmTestB");
        QVERIFY(!a);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QStringLiteral("FrmTestB"));
        QCOMPARE(f.w->MainPanel->findChildren<QWidget *>("FrmTestA").size(), 0);
        // closing hides the result panel and frees the screen
        f.w->PanelSonuc->setVisible(true);
        QPointer<QWidget> b = f.w->T_FORMISMI_TFORM;
        f.w->CloseChildScreen();
        QVERIFY(!b);
        QVERIFY(!f.w->PanelSonuc->isVisible());
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QString());
        // a screen that closed itself is created anew next time
        f.w->ShowChildScreen("FrmTestA");
        QWidget *again = f.w->T_FORMISMI_TFORM;
        f.w->ChildScreenClosed(again);
        delete again;
        f.w->ShowChildScreen("FrmTestA");
        QCOMPARE(g_created, 4);
    }

    void tabChangeAndMenuCloseHostedScreen()
    {
        MainWindowFixture f;
        signedIn(f);
        f.w->ShowChildScreen("FrmTestA");
        QPointer<QWidget> a = f.w->T_FORMISMI_TFORM;
        f.w->MainMenu->setCurrentWidget(f.w->sTabSheet3);
        QVERIFY(!a);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QString());

        // the menu tab opens the quick-access menu instead of a page
        f.w->MainMenu->setCurrentWidget(f.w->sMenuTab);
        QCOMPARE(f.w->MainMenu->currentWidget(), f.w->sTabSheet3);
        QTRY_VERIFY(FrmData->PopupMenu->isVisible());
        FrmData->PopupMenu->hide();
        QStringList items;
        for (QAction *act : FrmData->PopupMenu->actions())
            items << act->text() + (act->isEnabled() ? "" : " (off)");
        QCOMPARE(items, (QStringList{"-Ara - (off)", "Ara (Müşteri-Araç)", "-Tanımlama- (off)", "Müşteri İşlemleri",
                                     "Yapılan İşlem (Parça-Hizmet)", "-Raporlama- (off)", "Müşteri Listesi"}));

        // "Ara (Müşteri-Araç)" closes the hosted screen and brings the search tab
        f.w->ShowChildScreen("FrmTestB");
        QPointer<QWidget> b = f.w->T_FORMISMI_TFORM;
        FrmData->MenuItem3->trigger();
        QVERIFY(!b);
        QCOMPARE(f.w->MainMenu->currentWidget(), f.w->TabAra);
    }

    void buttonsWithoutBehaviourDoNothing()
    {
        MainWindowFixture f;
        signedIn(f);
        const qint64 before = TUniQuery::statementsSent();
        for (const char *name : {"BtnTumMusteriListesi", "BtnMusteriHesapDokumu", "BtnIslemDokumu",
                                 "BtnHizliErisimDuzenle", "BtnProgramAyarlari"}) {
            auto *b = f.w->findChild<QPushButton *>(name);
            QVERIFY2(b, name);
            b->click();
        }
        for (const char *name : {"BtnProfil", "BtnYardim", "BtnHesapMakinesi"})
            f.w->findChild<QToolButton *>(name)->click();
        FrmData->MenuItem8->trigger();
        QCOMPARE(TUniQuery::statementsSent(), before);
        QCOMPARE(UYGULAMA_ICI.T_FORMISMI_S, QString());
        QVERIFY(Dialogs::shown().isEmpty());
    }

    // Only a left click into the search box empties it; other buttons (the
    // right one opens the edit menu) leave the typed text alone.
    void onlyALeftClickEmptiesTheSearchBox_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    }
    void onlyALeftClickEmptiesTheSearchBox()
    {
        QFETCH(int, button);
        QFETCH(bool, emptied);
        MainWindowFixture f;
        signedIn(f);
        f.w->E_Ara->setText("34 ABC 12");
        // The press goes straight to the box: a right press through the
        // window system would also open the (modal) edit menu.
        const QPointF at(5, 5);
        const auto b = Qt::MouseButton(button);
        QMouseEvent press(QEvent::MouseButtonPress, at, f.w->E_Ara->mapToGlobal(at), b, b, Qt::NoModifier);
        QApplication::sendEvent(f.w->E_Ara, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, f.w->E_Ara->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.w->E_Ara, &release);
        QCOMPARE(f.w->E_Ara->text(), emptied ? QString() : QStringLiteral("34 ABC 12"));
    }

    // No text in a field or on the warning line changes the window's size:
    // a long search text (which also comes back in the no-match warning), a
    // long warning of a screen, a long line in the login messages.
    void longTextsKeepTheWindowSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::newRow("typed search, no match") << 0 << 113;
        QTest::newRow("long search text, no match") << 1 << 10000;
        QTest::newRow("long search text, not searched") << 2 << 10000;
        QTest::newRow("long warning") << 3 << 10000;
        QTest::newRow("long login message") << 4 << 10000;
    }
    void longTextsKeepTheWindowSize()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        MainWindowFixture f;
        if (kind != 4)
            signedIn(f);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        const QSize before = f.w->size();
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'A' + i % 26);
        switch (kind) {
        case 0:
            f.w->E_Ara->setFocus();
            typeText(f.w->E_Ara, text);
            pressEnter(f.w->E_Ara);
            QVERIFY(f.w->LblUyari->text().contains(f.w->E_Ara->text()));
            break;
        case 1:
            f.w->E_Ara->setText(text);
            pressEnter(f.w->E_Ara);
            QVERIFY(f.w->LblUyari->text().contains(text));
            break;
        case 2:
            f.w->E_Ara->setText(text);
            break;
        case 3:
            ShowWarning(text, 1);
            QCOMPARE(f.w->LblUyari->text(), text);
            break;
        case 4:
            f.w->MemoLogin->setVisible(true);
            f.w->MemoInsert(text);
            break;
        }
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        QCOMPARE(f.w->size(), before);
        QVERIFY2(f.w->minimumSizeHint().width() <= before.width(), qPrintable(QString::number(f.w->minimumSizeHint().width())));
    }

    void clockTicksAfterLogin()
    {
        MainWindowFixture f;
        signedIn(f);
        QCOMPARE(f.w->TimPing->interval(), 1000);
        const qint64 before = TUniQuery::statementsSent();
        f.w->TimPingTimer();
        const QString clock = f.w->LBL_TarihSaat->text();
        // the Turkish short date, two blanks, the long time
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{2}\\.\\d{4}  \\d{2}:\\d{2}:\\d{2}")).match(clock).hasMatch(),
                 qPrintable(clock));
        QVERIFY(clock.contains(QString::number(QDate::currentDate().year())));
        QCOMPARE(TUniQuery::statementsSent(), before);   // the timer never talks to the server
    }
};

ZERKON_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
