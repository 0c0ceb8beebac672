#include "ui/MoneyEdit.h"

#include "ui/Frame.h"
#include "data/Query.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "digits[,digits]" with at least one digit -> value; nullopt otherwise.
std::optional<double> parseCommaDecimal(const QString &s)
{
    const QStringList parts = s.split(QLatin1Char(','));
    if (parts.size() > 2)
        return std::nullopt;
    const QString intPart = parts.at(0);
    const QString frac = parts.size() == 2 ? parts.at(1) : QString();
    if (intPart.isEmpty() && frac.isEmpty())
        return std::nullopt;
    for (const QChar c : intPart + frac)
        if (!isAsciiDigit(c))
            return std::nullopt;
    bool ok = false;
    const QString plain = (intPart.isEmpty() ? QStringLiteral("0") : intPart)
                          + (frac.isEmpty() ? QString() : QLatin1Char('.') + frac);
    const double v = plain.toDouble(&ok);   // QString::toDouble reads "." whatever the locale
    if (!ok)
        return std::nullopt;
    return v;
}

// Decimals written behind a re-grouped integer part: the old text's two
// decimals when it has the form "...,DD", "00" otherwise. The decimals are
// kept whether or not the integer part already had a thousands separator,
// so a digit typed into the integer part never changes the decimals.
QString keptDecimals(const QString &text)
{
    const int L = text.size();
    if (L >= 3 && text.at(L - 3) == QLatin1Char(',') && isAsciiDigit(text.at(L - 2)) && isAsciiDigit(text.at(L - 1)))
        return text.right(2);
    return QStringLiteral("00");
}

int integerDigits(const QString &grouped)
{
    int n = 0;
    for (const QChar c : grouped)
        if (isAsciiDigit(c))
            ++n;
    return n;
}

// Keyboard shortcuts of the line edit that change the text (paste, cut,
// undo, redo, delete to line end, ...): swallowed, so the text changes only
// through the key rule. Copy and select-all stay; Backspace and Delete pass
// on to the key-down rule, which empties the field; Shift+Insert pastes.
class ShortcutGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete)
            return false;
        if (ke->key() == Qt::Key_Insert && ke->modifiers() == Qt::ShiftModifier)
            return false;
        if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::SelectAll))
            return false;
        return ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut)
               || ke->matches(QKeySequence::Undo) || ke->matches(QKeySequence::Redo)
               || ((ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                   && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z);
    }
};

} // namespace

double StrToNum(const QString &s)
{
    if (s.isEmpty())
        return 0;
    QString t = s;
    t.remove(QLatin1Char('.'));
    QString kept;
    kept.reserve(t.size());
    for (const QChar c : t)
        if (isAsciiDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('.'))
            kept += c;
    if (kept.isEmpty())
        return 0;
    kept.prepend(QLatin1Char('0'));   // ",5" reads as 0,5
    return parseCommaDecimal(kept).value_or(0);
}

bool sayimi(const QString &s)
{
    for (const QChar c : s) {
        if (!isAsciiDigit(c) && c != QLatin1Char(',') && c != QLatin1Char('.')) {
            ShowWarning(s + QStringLiteral(" Hatalı Para Formatı Tespit Edildi. "), 1);
            return false;
        }
    }
    return true;
}

namespace MoneyField {

Result Apply(const QString &text, int caret, QChar key)
{
    const int L = text.size();
    const int selStart = qBound(0, caret, L);

    if (key == QChar(8) || key == QChar(127))
        return {QString(), 0};

    if (isAsciiDigit(key)) {
        if (selStart == 0 || selStart <= L - 3) {
            // The digit lands at the end of the integer part, wherever the
            // caret stood in it; the integer part is grouped again.
            const QString head = L < 3 ? QString() : text.left(L - 3);
            const QString integer = Money::format(qint64(std::llround(StrToNum(head + key))) * 100).chopped(3);
            if (integerDigits(integer) > MaxIntegerDigits)
                return {text, selStart};
            const QString next = integer + QLatin1Char(',') + keptDecimals(text);
            return {next, int(next.size()) - 3};
        }
        // Behind the comma: overwrite the character right of the caret.
        if (selStart >= L)
            return {text, selStart};
        QString next = text;
        next[selStart] = key;
        return {next, selStart + 1};
    }

    if (key == QLatin1Char(','))
        return {text, qMax(0, L - 2)};

    // Enter, the point, letters, blanks, control characters: no change.
    return {text, selStart};
}

void KeyPress(QLineEdit *edit, QChar &key, const std::function<void()> &onEnter)
{
    const QChar myKey = key;
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    key = QChar();
    if (myKey == QChar(13)) {
        if (onEnter)
            onEnter();
        return;
    }
    const Result r = Apply(edit->text(), selStart, myKey);
    if (r.text == edit->text() && r.caret == selStart)
        return;   // swallowed without effect: caret and selection stay as they are
    if (r.text != edit->text())
        edit->setText(r.text);
    edit->setCursorPosition(r.caret);
}

void KeyDown(QLineEdit *edit, int &key)
{
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        edit->clear();
        key = 0;
    }
}

bool Exit(QLineEdit *edit, bool zeroOnExit, QWidget *focusOnBadText)
{
    if (zeroOnExit) {
        const QString t = edit->text();
        if (t == QLatin1String("0") || t.isEmpty() || t == QLatin1String("0.00"))
            edit->setText(QStringLiteral("0,00"));
    }
    if (!sayimi(edit->text())) {
        edit->clear();
        if (focusOnBadText)
            focusOnBadText->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void Setup(QLineEdit *edit)
{
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->installEventFilter(new ShortcutGuard(edit));
}

} // namespace MoneyField

double amountForParameter(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    const auto v = parseCommaDecimal(t);
    if (!v)
        throw DbError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return *v;
}

QString amountForSql(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}
