#pragma once
// The money entry field shared by the price, unit-price and payment fields.
//
// The field holds an amount as "I,DD": the integer part grouped with "." as
// thousands separator, "," and exactly two decimals (1.234,50). Typing is
// not free: a digit in the integer part is appended to the integer part,
// which is then re-grouped; digits behind the comma overwrite the decimals;
// the comma key jumps behind the comma; Backspace and Delete empty the field;
// everything else is swallowed. Leaving the field tests its characters and
// reports a pasted bad text on the main window's warning line.
//
// "," and "." are fixed as decimal and thousands separators here, whatever
// the machine's locale.

#include "data/Money.h"

#include <QChar>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Value of an amount text: "." removed, anything but digits and "," dropped,
// "," read as decimal separator; 0 for an empty text or one that does not
// parse (e.g. "1,2,3").
double StrToNum(const QString &s);

// True when s holds only digits, "," and "." (an empty text passes).
// Otherwise reports "<s> Hatalı Para Formatı Tespit Edildi. " in the error
// look of the warning line and returns false.
bool sayimi(const QString &s);

namespace MoneyField {

// The integer part takes at most this many digits: the largest amount the
// money columns hold (DECIMAL(15,2)). A further digit is ignored; without
// the limit the number conversion would also start changing typed digits
// beyond 15 of them.
constexpr int MaxIntegerDigits = Money::MaxIntegerDigits;

// Pure key rule: new text and caret after typing `key` with the caret at
// `caret` (the start of the selection). Enter leaves text and caret as they
// are (the field's Enter action belongs to the screen).
// Decimals behind a re-grouped integer part: the old text's two decimals are
// always kept (12,50 and 5 gives 125,50; 1.234,50 and 5 gives 12.345,50);
// "00" when the old text has no ",DD" ending (an empty field).
struct Result {
    QString text;
    int caret;
};
Result Apply(const QString &text, int caret, QChar key);

// Key-press handler body (hooked with hookKeyPress). Every key is swallowed;
// the field's text is changed here. Enter runs onEnter.
void KeyPress(QLineEdit *edit, QChar &key, const std::function<void()> &onEnter);

// Key-down handler body (hooked with hookKeyDown): Delete empties the field,
// and so does Backspace with or without Ctrl (the key press rule, caught
// here too because Ctrl+Backspace brings no character on every platform).
void KeyDown(QLineEdit *edit, int &key);

// Exit handler body (hooked with hookExit). With zeroOnExit the texts "0",
// "" and "0.00" become "0,00". A text that fails sayimi is emptied and the
// focus goes to focusOnBadText (when given). Returns false for such a text.
bool Exit(QLineEdit *edit, bool zeroOnExit, QWidget *focusOnBadText);

// Sets an edit up as a money field: right-aligned, and keyboard shortcuts
// that would change the text behind the key rule (Ctrl+V, Ctrl+X, Ctrl+Z,
// Ctrl+Y, Ctrl+K, Ctrl+U, ...) do nothing. Pasting through the context menu
// or Shift+Insert stays possible; the exit test catches a bad pasted text.
void Setup(QLineEdit *edit);

} // namespace MoneyField

// Storage conversions of an amount text: every "." removed, then "," read as
// the decimal separator.
// "1.234,50" -> 1234.5. A text that does not parse (empty, "1,2,3", a sign,
// letters) throws DbError("'<text>' is not a valid floating point value"),
// so the handler stops with the standard error box.
double amountForParameter(const QString &text);
// "1.234,50" -> "1234.50"
QString amountForSql(const QString &text);
