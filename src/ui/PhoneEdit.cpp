/*
 * Keeps a phone number in the form (ddd)ddd-dd-dd, where each digit place holds a digit or a blank
 * and the separators never move. Edits go through typeDigits, blankRange or pasteText, which
 * change only digit places and pass the result to setNumber, whose normalise rebuilds the form;
 * the textChanged hook normalises text that arrives by any other route. A field is acceptable when
 * blank or when all seven places from position 5 on hold digits. Leaving a half-filled field by
 * Tab, click or program call ends in refuse(), which shows an error and takes the focus back;
 * until then an application-wide filter holds clicks back. Esc restores the text the field had
 * when it got the focus.
 */
#include "ui/PhoneEdit.h"

#include "ui/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Places of the digits in "(ddd)ddd-dd-dd"; the first three are the area code.
constexpr int DigitPlaces[] = {1, 2, 3, 5, 6, 7, 9, 10, 12, 13};
// The area code (places 1 to 3) may stay blank; every digit place from 5 on must hold a digit for
// the number to be accepted.
constexpr int FirstRequiredPlace = 5;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString onlyDigits(const QString &text)
{
    QString d;
    for (const QChar c : text)
        if (isAsciiDigit(c))
            d += c;
    return d;
}

} // namespace

TPhoneEdit::TPhoneEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(Length);
    // Text cannot arrive by dragging; keys, paste and setText are the only ways in.
    setAcceptDrops(false);
    setDragEnabled(false);
    QLineEdit::setText(blankText());
    // Every change that does not come through the keys handled below (a
    // text set through a QLineEdit pointer, the context menu's paste or
    // delete) is read back into the field's form.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        const QString n = normalise(t);
        if (n != t) {
            // Only a text out of form is rewritten, so the hook does not loop on its own setText;
            // the caret is kept, capped at the field's length.
            const int caret = qMin(cursorPosition(), int(Length));
            QLineEdit::setText(n);
            setCursorPosition(caret);
        }
    });
}

bool TPhoneEdit::isDigitPlace(int pos)
{
    for (int p : DigitPlaces)
        if (p == pos)
            return true;
    return false;
}

QString TPhoneEdit::normalise(const QString &text)
{
    // Fast path for a text already in form: an underscore in a digit place becomes a blank, e.g.
    // "(532)1__-45-67" gives "(532)1  -45-67"; any other character there sends the text to the
    // digit path.
    if (text.size() == Length && text.at(0) == QLatin1Char('(') && text.at(4) == QLatin1Char(')')
        && text.at(8) == QLatin1Char('-') && text.at(11) == QLatin1Char('-')) {
        bool ok = true;
        QString out = text;
        for (int p : DigitPlaces) {
            const QChar c = text.at(p);
            if (c == QLatin1Char('_'))
                out[p] = QLatin1Char(' ');
            else if (!isAsciiDigit(c) && c != QLatin1Char(' '))
                ok = false;
        }
        if (ok)
            return out;
    }
    QString digits = onlyDigits(text);
    // Example: "0532 123 45 67" has 11 digits starting with 0, drops the 0 and fills all ten
    // places as "(532)123-45-67".
    if (digits.size() == 11 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    QString out = blankText();
    // Seven digits are a number without area code: they fill places 5 to 13 and the area code
    // stays blank.
    if (digits.size() == 7) {
        for (int i = 0; i < 7; ++i)
            out[DigitPlaces[3 + i]] = digits.at(i);
        return out;
    }
    // Otherwise digits fill from the area code on; digits beyond ten are dropped.
    for (int i = 0; i < digits.size() && i < 10; ++i)
        out[DigitPlaces[i]] = digits.at(i);
    return out;
}

bool TPhoneEdit::IsBlank() const { return Digits().isEmpty(); }

bool TPhoneEdit::IsAcceptable() const
{
    // A blank field passes; the area code is never required.
    if (IsBlank())
        return true;
    const QString t = text();
    for (int p : DigitPlaces)
        if (p >= FirstRequiredPlace && !isAsciiDigit(t.at(p)))
            return false;
    return true;
}

QString TPhoneEdit::Digits() const { return onlyDigits(text()); }

int TPhoneEdit::firstMissingPlace() const
{
    const QString t = text();
    for (int p : DigitPlaces)
        if (p >= FirstRequiredPlace && !isAsciiDigit(t.at(p)))
            return p;
    // The field's length comes back when nothing is missing, which puts the caret at the end.
    return Length;
}

void TPhoneEdit::setNumber(const QString &text, int caret)
{
    QLineEdit::setText(normalise(text));
    setCursorPosition(qBound(0, caret, int(Length)));
}

void TPhoneEdit::blankRange(int from, int to)
{
    QString t = text();
    for (int p : DigitPlaces)
        if (p >= from && p < to)
            t[p] = QLatin1Char(' ');
    // Blanked places pass through normalise, and the caret goes to the start of the range.
    setNumber(t, from);
}

// Digits (or blanks, which skip a place) typed from the caret on; a ")"
// skips the rest of the area code.
void TPhoneEdit::typeDigits(const QString &typed)
{
    int pos = cursorPosition();
    QString t = text();
    // A selection is blanked first and typing starts at its start.
    if (hasSelectedText()) {
        pos = selectionStart();
        const int end = pos + selectedText().size();
        for (int p : DigitPlaces)
            if (p >= pos && p < end)
                t[p] = QLatin1Char(' ');
    }
    for (const QChar c : typed) {
        if (c == QLatin1Char(')')) {
            // ")" jumps to the first place after the area code, never backwards.
            pos = qMax(pos, FirstRequiredPlace);
            continue;
        }
        // Separators are skipped; characters past the last place are dropped.
        while (pos < Length && !isDigitPlace(pos))
            ++pos;
        if (pos >= Length)
            break;
        // A typed blank clears the place and moves on, so a blank skips a place.
        t[pos] = isAsciiDigit(c) ? c : QLatin1Char(' ');
        ++pos;
    }
    // The caret ends on the next digit place, e.g. after filling place 3 it lands on 5, past ")".
    while (pos < Length && !isDigitPlace(pos))
        ++pos;
    setNumber(t, pos);
}

void TPhoneEdit::pasteText(const QString &pasted)
{
    const QString digits = onlyDigits(pasted);
    if (digits.isEmpty())
        return;
    // Example: pasting "0532 123 45 67" into a blank field replaces the whole number; pasting "45"
    // into a half-filled field types the two digits at the caret.
    const bool whole = IsBlank() || (hasSelectedText() && selectedText().size() == Length);
    const bool number = digits.size() == 7 || digits.size() == 10
                        || (digits.size() == 11 && digits.startsWith(QLatin1Char('0')));
    if (whole && number) {
        setNumber(digits, Length);
        return;
    }
    typeDigits(digits);
}

void TPhoneEdit::keyPressEvent(QKeyEvent *event)
{
    // Handled here so that only the clipboard's digits reach the field, through pasteText.
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            pasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (!isReadOnly() && hasSelectedText()) {
            QApplication::clipboard()->setText(selectedText());
            const int from = selectionStart();
            // Only the selection's digit places are blanked; separators stay.
            blankRange(from, from + selectedText().size());
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Undo, redo and word or line deletions are swallowed because they would change the text
    // outside the digit rules.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)
        || event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (!isReadOnly()) {
            if (hasSelectedText()) {
                const int from = selectionStart();
                blankRange(from, from + selectedText().size());
            } else {
                // Without a selection, Backspace blanks the nearest digit place left of the caret,
                // skipping separators, and the caret moves onto it.
                int p = cursorPosition() - 1;
                while (p >= 0 && !isDigitPlace(p))
                    --p;
                if (p >= 0)
                    blankRange(p, p + 1);
            }
        }
        event->accept();
        return;
    case Qt::Key_Delete:
        if (!isReadOnly()) {
            const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
            if (hasSelectedText()) {
                blankRange(caret, caret + selectedText().size());
            } else {
                // Delete blanks the next digit place at or right of the caret, and the caret stays
                // where it was.
                int p = caret;
                while (p < Length && !isDigitPlace(p))
                    ++p;
                if (p < Length) {
                    blankRange(p, p + 1);
                    setCursorPosition(caret);
                }
            }
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        // Abandons what was typed since the field got the focus.
        if (text() != m_entered && !isReadOnly()) {
            setNumber(m_entered, 0);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // These keep their usual handling; Tab and Backtab then reach focusNextPrevChild, which
        // can refuse a half-filled number.
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Typed text is taken only when each character is a digit, a blank or ")"; a mixed text is
    // wholly dropped.
    if (!typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        bool takes = true;
        for (const QChar c : typed)
            takes = takes && (isAsciiDigit(c) || c == QLatin1Char(' ') || c == QLatin1Char(')'));
        if (takes && !isReadOnly())
            typeDigits(typed);
        event->accept();
        return;
    }
    if (!typed.isEmpty()) {
        // Any other character, and control characters that would edit the
        // text in ways the field does not keep, are refused.
        event->accept();
        return;
    }
    // Caret movement and selection.
    QLineEdit::keyPressEvent(event);
}

void TPhoneEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Input method commits are reduced to their digits and typed like keys.
    const QString committed = onlyDigits(event->commitString());
    if (!committed.isEmpty() && !isReadOnly())
        typeDigits(committed);
    event->accept();
}

void TPhoneEdit::focusInEvent(QFocusEvent *event)
{
    // Returning from a popup or another window, or the refusal's own setFocus, keeps the text
    // recorded earlier for Esc.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
        && !m_refusing)
        m_entered = text();
    QLineEdit::focusInEvent(event);
}

void TPhoneEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // A popup or a switch to another window does not count as leaving the field.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (m_refusing || IsAcceptable())
        return;
    // A click on another control or a focus move by the program: bring the
    // focus back once the move has finished (a field that is being hidden or
    // closed is let go).
    holdClicks(true);
    // Runs once the focus move has finished; a field that has the focus again, is hidden, disabled
    // or now acceptable is let go.
    QTimer::singleShot(0, this, [this] {
        holdClicks(false);
        if (!hasFocus() && isVisible() && isEnabled() && !IsAcceptable())
            refuse();
    });
}

bool TPhoneEdit::focusNextPrevChild(bool next)
{
    if (!IsAcceptable() && !m_refusing) {
        refuse();
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void TPhoneEdit::refuse()
{
    // The error box moves the focus itself; this flag makes the focus handlers and this method
    // return early meanwhile.
    if (m_refusing)
        return;
    m_refusing = true;
    // The modal error box runs an event loop in which the field can be deleted; then nothing more
    // is touched.
    QPointer<TPhoneEdit> alive(this);
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(firstMissingPlace());
    Dialogs::Error(incompleteMessage());
    if (!alive)
        return;
    // Focus and caret are set again because the closed error box took the focus.
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(firstMissingPlace());
    m_refusing = false;
}

// Between a focus move away from a half-filled field and the refusal, the
// click that moved the focus is held back, so the control clicked (a save
// button) does not act on the half-filled number.
bool TPhoneEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse button events aimed at other widgets are held back; keys and the field's own
    // events pass.
    if (m_holdClicks && watched != this && watched->isWidgetType()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick))
        return true;
    return QLineEdit::eventFilter(watched, event);
}

void TPhoneEdit::holdClicks(bool on)
{
    // A repeated call with the same state neither installs the filter twice nor removes it twice.
    if (on == m_holdClicks)
        return;
    m_holdClicks = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}
