#pragma once
// The phone field: a number of the form (ddd)ddd-dd-dd whose three area-code
// digits are optional and whose seven following digits are required.
//
// The literal characters stay in the text and an untyped digit reads as a
// blank, so text() is always 14 characters: "(   )   -  -  " when nothing was
// typed, "(   )123-45-67" without an area code, "(212)123-45-67" in full. The
// field does not use QLineEdit's input mask (whose text() drops the blanks
// and reads "()--" for an empty field, and whose digit placeholders mean the
// opposite of the ones the phone mask is written with); it keeps the 14
// characters itself:
// - a typed digit fills the next digit place from the caret on, overwriting,
//   and the caret skips the literal characters; other characters are refused;
// - Backspace and Delete blank a digit place (or every place of a selection);
// - pasted text gives its digits: 10 digits (or 11 with a leading 0) fill the
//   whole number, 7 digits the number without area code, any other run fills
//   the places from the caret on;
// - a text set by the program is read the same way ("" gives the blank field).
//
// Leaving the field half filled (some digit typed, a required place still
// blank) is refused, as a masked field does: the focus stays in the field,
// with the caret on the first missing digit, and the standard error box says
// "Telefon numarası eksik. Numarayı tamamlayın ya da silin.". This holds for
// Tab, for a click on a control that takes the focus (the click itself is
// held back, so a save button is not pressed) and for a focus move made by
// the program (the focus comes back as soon as the move has finished). Esc abandons the
// changes made since the field got the focus. Switching to another window
// or opening a menu is no leaving. Controls that take no focus when clicked
// (tool buttons) are not held back: handlers that save test IsAcceptable().

#include <QLineEdit>

class TPhoneEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TPhoneEdit(QWidget *parent = nullptr);

    static constexpr int Length = 14;
    // The text of a field in which nothing was typed.
    static QString blankText() { return QStringLiteral("(   )   -  -  "); }
    // The refusal shown when the field is left half filled.
    static QString incompleteMessage()
    {
        return QStringLiteral("Telefon numarası eksik. Numarayı tamamlayın ya da silin.");
    }

    // A text set by the program is read into the field's form ("" gives the
    // blank field). These hide QLineEdit's own, which reach the same result
    // through the field's change handler when called on a QLineEdit pointer.
    void setText(const QString &text) { setNumber(text, Length); }
    void clear() { setNumber(QString(), 0); }

    // No digit typed.
    bool IsBlank() const;
    // Blank, or all seven required digits typed (the area code may be left out).
    bool IsAcceptable() const;
    // The digits of the text, in order.
    QString Digits() const;
    // The 14-character text that a given text (digits with or without
    // separators, or the field's own form) reads as.
    static QString normalise(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isDigitPlace(int pos);
    void typeDigits(const QString &digits);
    void blankRange(int from, int to);
    void pasteText(const QString &text);
    void setNumber(const QString &text, int caret);
    void refuse();
    int firstMissingPlace() const;
    void holdClicks(bool on);

    QString m_entered;           // text when the field got the focus (Esc restores it)
    bool m_refusing = false;
    bool m_holdClicks = false;
};
