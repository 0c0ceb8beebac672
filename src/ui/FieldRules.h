#pragma once
// Field-entry rules shared by the screens: key-press handlers that may
// swallow or replace the typed character (Enter chains), key-down handlers,
// word-initial capitals and upper/lower-case fields, and the title panel.

#include <QChar>
#include <QString>
#include <functional>

class QWidget;
class QLineEdit;
class QAbstractButton;

// Called for every typed character (Enter arrives as '\r'). Setting the key
// to QChar() swallows it; replacing it types the replacement instead.
using KeyPressHandler = std::function<void(QWidget *sender, QChar &key)>;
void hookKeyPress(QWidget *w, KeyPressHandler handler);

// Called on every key press before the character is produced; setting the
// key to 0 swallows it.
using KeyDownHandler = std::function<void(QWidget *sender, int &key, Qt::KeyboardModifiers mods)>;
void hookKeyDown(QWidget *w, KeyDownHandler handler);

// Called when the field loses the focus.
void hookExit(QWidget *w, std::function<void(QWidget *sender)> handler);

constexpr QChar KeyEnter = QChar(13);

// Upper / lower case by Turkish rules (i -> İ, ı -> I, I -> ı, İ -> i),
// whatever the machine's locale.
QString turkishUpper(const QString &s);
QString turkishLower(const QString &s);

// Word capitals: the typed character is upper-cased when the caret is at the
// start of the text or right after a blank.
QChar wordCapital(const QLineEdit *edit, QChar key);

// Lower case of e-mail addresses by plain rules: A-Z give a-z, "I" and "İ"
// give "i", every other letter its own one-letter lower case. No combining
// mark is ever added (the full Unicode lower case of "İ" is "i" followed by
// a combining dot), and a combining dot above that follows an "i" or "j" is
// dropped, so the text keeps one character per letter.
QString plainLower(const QString &s);

// Fields whose typed or pasted text is turned to upper case (Turkish rules)
// or lower case (plainLower, as in e-mail addresses).
void setCharCaseUpper(QLineEdit *edit);
void setCharCaseLower(QLineEdit *edit);

// Enter (Return or the keypad's Enter) on the focused button clicks it once,
// as Space does; for buttons where an Enter chain ends. The key goes no
// further (a dialog's default button is not clicked as well); a held key
// does not click again. Use it instead of a key-press hook that clicks, not
// together with one.
void enterClicks(QAbstractButton *button);

// Title alignment word of the workshop ("taLeftJustify", "taRightJustify",
// "taCenter") to the three-valued alignment 0 left, 1 right, 2 centre;
// `current` stays for any other word.
int yaslaFromWord(const QString &word, int current);
Qt::Alignment alignmentFromYasla(int yasla);

// Title panel of a screen: the workshop's title style on the panel and its
// close button, the caption alignment, panel brought to the front.
void applyTitlePanel(QWidget *panel, QWidget *closeButton, const QString &theme, int yasla);
