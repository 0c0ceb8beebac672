#pragma once
// Test support: the throwaway database of this test executable, the seams
// answered fast and deterministically, and the main window signed in.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest/QtTest>

#include "ui/Dialogs.h"

class TFrmAnaForm;

namespace TestDb {
// Creates the database of this executable from schema/ (once) and points the
// program's configuration at it.
void init();
// Points this process's configuration at the database that the test
// executable created, without touching it (helper processes of a test).
void attach();
// Removes every row of every table: each test case starts empty.
void reset();
// Runs statements (separated by ";" at line ends) on a connection of the tests.
void exec(const QString &sql);
QVariant scalar(const QString &sql);
QList<QVariantList> rows(const QString &sql);
// Loads an SQL file (e.g. schema/demo.sql) with the command-line client.
void loadFile(const QString &path);
QString sourceDir();
QString databaseName();
// Socket of this run's server: ZERKON_TEST_SOCKET when set, otherwise the
// folder test-db.sh recorded for the ctest run that started this executable.
QString socketPath();
} // namespace TestDb

namespace Seams {
// Answers for the next question boxes, in order; when none is left a
// question is answered No. Every box shown is kept in Dialogs::shown().
void answer(QList<Dialogs::Answer> answers);
// Fixed waits asked for since the last reset (milliseconds).
QList<int> &waits();
bool &online();
int &terminations();
void reset();
} // namespace Seams

// A fresh main window and data module for one test case (globals reset, app
// folder emptied).
struct MainWindowFixture {
    MainWindowFixture();
    ~MainWindowFixture();
    TFrmAnaForm *w = nullptr;
    QString appDir;
    void signIn(const QString &mail, const QString &password);
private:
    QTemporaryDir m_dir;
};

// Adds a workshop account (password stored as its MD5 digest).
void addWorkshop(int id, const QString &mail, const QString &password, int aktif = 1,
                 const QString &name = QStringLiteral("Test Oto"));

// With ZT_SHOTS set to a folder, saves the widget as shown there as
// <name>.png (looking at the screens as a user would); resized first when a
// size is given. Does nothing otherwise.
void saveShot(QWidget *w, const char *name, QSize size = QSize());

// Types text into the focused widget / a widget, key by key.
void typeText(QWidget *w, const QString &text);
void pressEnter(QWidget *w);

// Checks inside helpers and fixture constructors. QVERIFY / QCOMPARE there
// only leave the helper, and the test would go on with a half-made fixture
// (a null card, a window that never showed, nobody signed in). These record
// the failure the same way and then stop the running test by throwing
// TestStopped: Qt Test reports "Caught unhandled exception" after the
// failure and ends the executable, which then exits with failure.
struct TestStopped {};
#define ZT_REQUIRE(cond)                                                            \
    do {                                                                            \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", __FILE__, __LINE__)) \
            throw TestStopped{};                                                    \
    } while (false)
#define ZT_REQUIRE2(cond, message)                                                      \
    do {                                                                                \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, (message), __FILE__, __LINE__)) \
            throw TestStopped{};                                                        \
    } while (false)
#define ZT_REQUIRE_COMPARE(actual, expected)                                              \
    do {                                                                                  \
        if (!QTest::qCompare((actual), (expected), #actual, #expected, __FILE__, __LINE__)) \
            throw TestStopped{};                                                          \
    } while (false)

// Every statement text the program sends, checked before it goes out: it
// reads the same with and without NO_BACKSLASH_ESCAPES (no backslash inside
// a string literal) and holds no control character but line breaks and tabs,
// so no SQL mode can make a value's text run as SQL. A text that fails ends
// the test executable naming the statement.
void checkProgramText(const QString &programText);

// Main for test executables: the program's own application object, so
// failures escaping handlers reach the standard error box as in the program.
#define ZERKON_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                   \
    {                                                                  \
        TApplication app(argc, argv);                                  \
        TUniQuery::setTextCheck(checkProgramText);                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        TestObject tc;                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        try {                                                          \
            return QTest::qExec(&tc, argc, argv);                      \
        } catch (const TestStopped &) {                                \
            return 1;                                                  \
        }                                                              \
    }
#include "app/Application.h"
#include "data/Query.h"
