/*
 * Each test builds a fresh MainWindowFixture and, for the widget tests, a MoneyForm whose amount
 * edit gets MoneyField's setup and its key press, key down and exit handlers through the hook
 * functions. Real key events from key and typeToken then pass through those hooks, and the tests
 * compare the edit's text, caret, focus and the main window's warning label with table rows. The
 * pure pieces (MoneyField::Apply, StrToNum, sayimi, amountForParameter, amountForSql) are called
 * directly with no widgets. The clipboard is shared state, so each test that pastes sets it first.
 */
#include "app/Application.h"
// The money entry field: the key rule typed through real key events, the
// number conversion, the exit test with its warning and the storage
// conversions.

#include "support/TestSupport.h"

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Query.h"
#include "ui/FieldRules.h"
#include "ui/MoneyEdit.h"
#include "ui/Skin.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// A small form on the main window: the amount field, the field that gets
// the focus after a bad text (as the payment date does) and a third field
// the user moves to.
struct MoneyForm {
    // The form is a child of the given parent, so it and its three edits are deleted with that
    // parent, not with the MoneyForm.
    QWidget *form;
    QLineEdit *amount, *date, *other;
    // Counts the calls of the action handed to MoneyField::KeyPress; typed keys must leave it at 0
    // and Enter raises it to 1.
    int enters = 0;

    // zeroOnExit goes straight to MoneyField::Exit, and focusSelfOnBadText picks whether a bad
    // text keeps the focus on the amount or sends it to the date field; the object names are the
    // ones exitRules compares with.
    MoneyForm(QWidget *parent, bool zeroOnExit, bool focusSelfOnBadText)
    {
        form = new QWidget(parent);
        form->setGeometry(10, 10, 300, 120);
        amount = new QLineEdit(form);
        amount->setObjectName("O_OdenenTutar");
        amount->setGeometry(0, 0, 150, 24);
        date = new QLineEdit(form);
        date->setObjectName("O_OdemeTar");
        date->setGeometry(0, 30, 150, 24);
        other = new QLineEdit(form);
        other->setObjectName("O_OdemeAciklama");
        other->setGeometry(0, 60, 150, 24);
        MoneyField::Setup(amount);
        // The hooks capture the edit pointer by value, but the key press hook also captures this
        // for the counter, so the MoneyForm must stay in scope while keys reach the field.
        QLineEdit *a = amount;
        QWidget *badTarget = focusSelfOnBadText ? amount : date;
        // The key arrives by reference, so KeyPress can change or swallow the character before the
        // edit sees it.
        hookKeyPress(amount, [this, a](QWidget *, QChar &key) { MoneyField::KeyPress(a, key, [this] { ++enters; }); });
        hookKeyDown(amount, [a](QWidget *, int &key, Qt::KeyboardModifiers) { MoneyField::KeyDown(a, key); });
        hookExit(amount, [a, zeroOnExit, badTarget](QWidget *) { MoneyField::Exit(a, zeroOnExit, badTarget); });
        // The window is activated and awaited before the focus is set, because focus changes, and
        // with them the exit handler, only take effect in an active window.
        form->show();
        parent->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(parent));
        amount->setFocus();
    }
};

// A key as a keyboard sends it: key code, modifiers and the character text.
void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    // Sent with sendEvent instead of QTest so the text argument can carry the control character a
    // real keyboard adds, which the key rule looks at.
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

// "<BS>" Backspace, "<C-BS>" Ctrl+Backspace, "<DEL>" Delete, "<C-V>" ...,
// anything else is typed character by character.
void typeToken(QWidget *w, const QString &t)
{
    // Backspace sends character 8, Ctrl+Backspace and Delete send 127, Ctrl+V and Ctrl+X send 22
    // and 24. Shift+Insert sends no text at all, which is how exitRules gets a pasted text past
    // the key rule.
    if (t == "<BS>") key(w, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    else if (t == "<C-BS>") key(w, Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(127)));
    else if (t == "<DEL>") key(w, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    else if (t == "<C-V>") key(w, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    else if (t == "<C-X>") key(w, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    else if (t == "<S-INS>") key(w, Qt::Key_Insert, Qt::ShiftModifier);
    else typeText(w, t);
}

} // namespace

// Each slot makes its own fixture and form, so no test depends on the focus or text left by
// another.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDb::init(); }

    void keySequences_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        // With a selection, setSelection leaves the cursor at its end, so the caret a swallowed
        // key reports is start plus length (see the "keeps the selection" row).
        QTest::addColumn<int>("selected");      // length of a selection starting at caret
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");

        // Integer digits land at the end of the integer part, re-grouped.
        QTest::newRow("7 into 0,00") << "0,00" << 0 << 0 << QStringList{"7"} << "7,00" << 1;
        QTest::newRow("75") << "0,00" << 0 << 0 << QStringList{"75"} << "75,00" << 2;
        // Traced: the 0 before the comma is a leading zero and vanishes, the four digits are
        // grouped as 7.538, and the caret ends at 5, just before the comma.
        QTest::newRow("7538 groups thousands") << "0,00" << 0 << 0 << QStringList{"7538"} << "7.538,00" << 5;
        QTest::newRow("0 into 0,00") << "0,00" << 0 << 0 << QStringList{"0"} << "0,00" << 1;
        QTest::newRow("leading zeros vanish") << "" << 0 << 0 << QStringList{"007"} << "7,00" << 1;
        QTest::newRow("5 into empty") << "" << 0 << 0 << QStringList{"5"} << "5,00" << 1;
        // A digit always lands at the end of the integer part whatever the caret: 1234 becomes
        // 12345, grouped 12.345, and the caret stops before the comma at 6.
        QTest::newRow("caret inside integer part") << "1.234,00" << 1 << 0 << QStringList{"5"} << "12.345,00" << 6;
        QTest::newRow("caret just before comma") << "150,00" << 3 << 0 << QStringList{"2"} << "1.502,00" << 5;
        QTest::newRow("pre-filled amount is appended to") << "150,00" << 0 << 0 << QStringList{"2"} << "1.502,00" << 5;
        // Decimals are kept when the integer part grows, with or without a thousands separator.
        QTest::newRow("decimals kept below 1.000") << "12,50" << 0 << 0 << QStringList{"5"} << "125,50" << 3;
        QTest::newRow("decimals kept above 1.000") << "1.234,50" << 5 << 0 << QStringList{"5"} << "12.345,50" << 6;
        // The field holds twelve digits here, so the 3 is taken and the 4 swallowed; 13 digits and
        // 4 points put the caret at 17.
        QTest::newRow("13 integer digits at most") << "123.456.789.012,00" << 0 << 0 << QStringList{"34"}
                                                   << "1.234.567.890.123,00" << 17;

        // Comma jumps behind the comma; digits then overwrite the decimals.
        QTest::newRow("comma") << "7.538,00" << 5 << 0 << QStringList{","} << "7.538,00" << 6;
        QTest::newRow("comma 2") << "7.538,00" << 5 << 0 << QStringList{",2"} << "7.538,20" << 7;
        QTest::newRow("comma 25") << "7.538,00" << 5 << 0 << QStringList{",25"} << "7.538,25" << 8;
        // Both decimals are already filled and the caret is behind them, so the third digit has
        // nowhere to go.
        QTest::newRow("digit at the end changes nothing") << "7.538,00" << 5 << 0 << QStringList{",259"} << "7.538,25" << 8;
        // The comma moves the caret behind the comma from anywhere, and the 9 overwrites the first
        // decimal, leaving the caret at 4.
        QTest::newRow("comma from the integer start") << "12,34" << 0 << 0 << QStringList{",9"} << "12,94" << 4;
        // With no comma in the text the comma key has nothing to jump to and is dropped.
        QTest::newRow("comma in empty field") << "" << 0 << 0 << QStringList{","} << "" << 0;
        QTest::newRow("whole amount typed") << "" << 0 << 0 << QStringList{"1234,5"} << "1.234,50" << 7;

        // A selection counts by its start only: typing never replaces it.
        QTest::newRow("selected decimals overwritten one") << "1.234,50" << 6 << 2 << QStringList{"9"} << "1.234,90" << 7;
        // Only the selection's start (0) counts, so the 6 is appended to 1234 and the selected
        // text stays.
        QTest::newRow("select-all then digit appends") << "1.234,50" << 0 << 8 << QStringList{"6"} << "12.346,50" << 6;

        // Backspace, Ctrl+Backspace and Delete empty the field anywhere.
        QTest::newRow("backspace") << "1.234,50" << 3 << 0 << QStringList{"<BS>"} << "" << 0;
        // Backspace empties the field even at its end, and the next digit starts a new amount with
        // ",00" added.
        QTest::newRow("backspace then digit") << "1.234,50" << 8 << 0 << QStringList{"<BS>", "5"} << "5,00" << 1;
        QTest::newRow("ctrl+backspace") << "1.234,50" << 6 << 0 << QStringList{"<C-BS>"} << "" << 0;
        QTest::newRow("delete") << "1.234,50" << 0 << 0 << QStringList{"<DEL>"} << "" << 0;

        // Everything else is swallowed.
        QTest::newRow("point letters blank minus") << "12,50" << 1 << 0 << QStringList{".a -Ğ"} << "12,50" << 1;
        QTest::newRow("swallowed key keeps the selection") << "12,50" << 0 << 2 << QStringList{"x"} << "12,50" << 2;
        QTest::newRow("ctrl+v") << "12,50" << 0 << 0 << QStringList{"<C-V>"} << "12,50" << 0;
        // Cutting is swallowed like pasting, so the selection and the text stay.
        QTest::newRow("ctrl+x on a selection") << "12,50" << 0 << 5 << QStringList{"<C-X>"} << "12,50" << 5;
    }
    void keySequences()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        MainWindowFixture f;
        // Any paste that got through the key rule would show "99" in the text.
        QGuiApplication::clipboard()->setText("99");
        MoneyForm m(f.w, true, false);
        m.amount->setText(start);
        if (selected > 0)
            m.amount->setSelection(caret, selected);
        else
            m.amount->setCursorPosition(caret);
        for (const QString &k : keys)
            typeToken(m.amount, k);
        QCOMPARE(m.amount->text(), text);
        QCOMPARE(m.amount->cursorPosition(), caretAfter);
        QCOMPARE(m.enters, 0);
        // No key in the table may move the focus away from the amount.
        QCOMPARE(QApplication::focusWidget(), m.amount);
    }

    // Enter runs the field's own action once, emits no returnPressed and leaves the text; Setup
    // also right-aligns the edit.
    void enterRunsTheFieldsActionOnly()
    {
        MainWindowFixture f;
        MoneyForm m(f.w, true, false);
        QSignalSpy returns(m.amount, &QLineEdit::returnPressed);
        m.amount->setText("1.234,50");
        m.amount->setCursorPosition(2);
        pressEnter(m.amount);
        QCOMPARE(m.enters, 1);
        QCOMPARE(returns.count(), 0);
        QCOMPARE(m.amount->text(), QStringLiteral("1.234,50"));
        QCOMPARE(m.amount->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void pureRuleMatchesEdgeCases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        // Carriage return passes unchanged, so Enter leaves text and caret alone at the pure-rule
        // level.
        QTest::newRow("enter") << "12,50" << 2 << "\r" << "12,50" << 2;
        QTest::newRow("char 127") << "12,50" << 2 << "\x7f" << "" << 0;
        // The caret 9 is clamped to the text length 5, which is behind the decimals, so the digit
        // is dropped.
        QTest::newRow("caret beyond text is clamped") << "12,50" << 9 << "1" << "12,50" << 5;
        // Without a comma a caret at the end counts as behind the decimals, so the 7 is not added
        // to the integer part.
        QTest::newRow("short text without comma, digit at end") << "5" << 1 << "7" << "5" << 1;
        // Only ASCII digits are accepted; a digit from another script is swallowed.
        QTest::newRow("non-ASCII digit swallowed") << "12,50" << 0 << QString(QChar(0x0663)) << "12,50" << 0;
    }
    void pureRuleMatchesEdgeCases()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        const MoneyField::Result r = MoneyField::Apply(text, caret, key.at(0));
        QCOMPARE(r.text, after);
        QCOMPARE(r.caret, caretAfter);
    }

    // The rows show the rule: points are removed, letters and the minus are dropped, more than one
    // comma gives 0, and "1e3" reads as 13 because the e is dropped like any letter.
    void strToNum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("grouped") << "1.234,50" << 1234.5;
        QTest::newRow("large") << "12.345.678,09" << 12345678.09;
        QTest::newRow("leading comma") << ",5" << 0.5;
        QTest::newRow("trailing comma") << "5," << 5.0;
        QTest::newRow("points only removed") << "1.2.3" << 123.0;
        QTest::newRow("two commas") << "1,2,3" << 0.0;
        QTest::newRow("commas only") << ",," << 0.0;
        QTest::newRow("letters dropped") << "12a" << 12.0;
        QTest::newRow("minus dropped") << "-5" << 5.0;
        QTest::newRow("nothing left") << "abc" << 0.0;
        QTest::newRow("exponent is no exponent") << "1e3" << 13.0;
    }
    void strToNum()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(StrToNum(text), value);
    }

    void exitRules_data()
    {
        QTest::addColumn<bool>("zeroOnExit");
        QTest::addColumn<bool>("focusSelf");
        QTest::addColumn<QString>("start");
        // Shift+Insert pastes without going through the key rule, the only way a text with letters
        // or a minus reaches the exit test.
        QTest::addColumn<QString>("pasted");    // typed in through Shift+Insert
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focused");

        const QString bad = QStringLiteral(" Hatalı Para Formatı Tespit Edildi. ");
        QTest::newRow("empty becomes 0,00") << true << false << "" << "" << "0,00" << "" << "O_OdemeAciklama";
        QTest::newRow("0 becomes 0,00") << true << false << "0" << "" << "0,00" << "" << "O_OdemeAciklama";
        QTest::newRow("0.00 becomes 0,00") << true << false << "0.00" << "" << "0,00" << "" << "O_OdemeAciklama";
        QTest::newRow("amount kept") << true << false << "12,50" << "" << "12,50" << "" << "O_OdemeAciklama";
        // "1,2,3" holds only digits and commas, so the exit check accepts it unchanged even though
        // StrToNum reads it as 0.
        QTest::newRow("unparsable digits pass") << true << false << "1,2,3" << "" << "1,2,3" << "" << "O_OdemeAciklama";
        QTest::newRow("no zeroing: empty stays") << false << true << "" << "" << "" << "" << "O_OdemeAciklama";
        QTest::newRow("no zeroing: 0 stays") << false << true << "0" << "" << "0" << "" << "O_OdemeAciklama";
        // A bad text is cleared, and the warning is the text followed by the message, which begins
        // with a blank.
        QTest::newRow("pasted 12a, focus to date") << true << false << "" << "12a" << "" << "12a" + bad << "O_OdemeTar";
        QTest::newRow("pasted 12a, focus stays") << false << true << "" << "12a" << "" << "12a" + bad << "O_OdenenTutar";
        QTest::newRow("pasted minus") << true << false << "" << "-5,00" << "" << "-5,00" + bad << "O_OdemeTar";
    }
    void exitRules()
    {
        QFETCH(bool, zeroOnExit);
        QFETCH(bool, focusSelf);
        QFETCH(QString, start);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, warning);
        QFETCH(QString, focused);
        MainWindowFixture f;
        MoneyForm m(f.w, zeroOnExit, focusSelf);
        m.amount->setText(start);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            typeToken(m.amount, "<S-INS>");
            QCOMPARE(m.amount->text(), pasted);
        }
        // Tab as the reason makes this a real exit; popup and other-window reasons are not, as
        // contextMenuOrOtherWindowIsNoExit shows.
        m.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(m.amount->text(), after);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(f.w->LblUyari->text(), warning);
        if (!warning.isEmpty()) {
            // Besides the text, a warning sets the label's skin and both UYGULAMA_ICI warning
            // values to 1.
            QCOMPARE(skinOf(f.w->LblUyari), QStringLiteral("SLIDER_OFF"));
            QCOMPARE(UYGULAMA_ICI.UYAR_RENK, 1);
            QCOMPARE(UYGULAMA_ICI.UYAR_SURE, 1);
        }
    }

    void contextMenuOrOtherWindowIsNoExit_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("popup") << int(Qt::PopupFocusReason);
        QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason);
    }
    void contextMenuOrOtherWindowIsNoExit()
    {
        QFETCH(int, reason);
        MainWindowFixture f;
        MoneyForm m(f.w, true, false);
        m.amount->setText("12a");
        // A bare FocusOut with one of these reasons must leave even a bad text and an empty
        // warning label.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(m.amount, &out);
        QCOMPARE(m.amount->text(), QStringLiteral("12a"));
        QCOMPARE(f.w->LblUyari->text(), QString());
    }

    // sayimi accepts the empty text and any mix of digits, commas and points; the blank in "1 234"
    // fails it and writes the text plus the message to the warning label.
    void sayimiAcceptsDigitsCommasPoints()
    {
        MainWindowFixture f;
        QVERIFY(sayimi(""));
        QVERIFY(sayimi("1.234,50"));
        QVERIFY(sayimi(",,.."));
        QCOMPARE(f.w->LblUyari->text(), QString());
        QVERIFY(!sayimi("1 234"));
        QCOMPARE(f.w->LblUyari->text(), QStringLiteral("1 234 Hatalı Para Formatı Tespit Edildi. "));
    }

    // amountForSql removes the points and turns the comma into a point without adding digits, so
    // ",5" becomes ".5" and "12" stays "12".
    void storageConversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("sql");
        QTest::newRow("grouped") << "1.234,50" << 1234.5 << "1234.50";
        QTest::newRow("zero") << "0,00" << 0.0 << "0.00";
        QTest::newRow("no decimals") << "12" << 12.0 << "12";
        QTest::newRow("millions") << "12.345.678,09" << 12345678.09 << "12345678.09";
        QTest::newRow("leading comma") << ",5" << 0.5 << ".5";
    }
    void storageConversions()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, sql);
        QCOMPARE(amountForParameter(text), value);
        QCOMPARE(amountForSql(text), sql);
    }

    // Unlike StrToNum, which returns 0 for these, amountForParameter throws a DbError whose
    // message quotes the original text; the empty text throws too.
    void unparsableAmountThrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("commas only") << ",,";
        QTest::newRow("letters") << "12a";
        QTest::newRow("minus") << "-5,00";
        QTest::newRow("point decimal after removal") << ".";
    }
    void unparsableAmountThrows()
    {
        QFETCH(QString, text);
        try {
            amountForParameter(text);
            QFAIL("no error");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }
};

ZERKON_TEST_MAIN(TestMoney)
#include "tst_money.moc"
