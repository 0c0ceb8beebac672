/*
 * Key handling is hooked onto a widget through one KeyFilter per widget. The filter is made on
 * first use as the widget's child and is shared by the key-down, key-press and exit handlers.
 * Key-down runs first and may swallow the key. Key-press then sees only Enter and character keys
 * and may swallow or replace them. Alongside are Turkish case mappings, text-rewriting case hooks,
 * Enter-to-click for buttons and title alignment helpers.
 */
#include "ui/FieldRules.h"

#include "ui/Skin.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QPointer>

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget *w) : QObject(w), m_widget(w) {}
    KeyPressHandler press;
    KeyDownHandler down;
    std::function<void(QWidget *)> exit;

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj != m_widget)
            return false;
        if (e->type() == QEvent::FocusOut && exit) {
            // Leaving the field means the focus moved to another control; a
            // context menu opening over the field or another window coming
            // to the front (a message box, another program) is no exit.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                exit(m_widget);
            // Returning false lets the widget still handle its own focus loss.
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        if (down) {
            // The handler gets a copy of the key. Only setting it to 0 has an effect here; any
            // other value leaves the event as it was.
            int key = ke->key();
            down(m_widget, key, ke->modifiers());
            if (key == 0)
                return true;
        }
        if (!press)
            return false;
        // Return and Enter become KeyEnter. Keys that produce no printable or backspace character,
        // such as the arrows, pass to the widget untouched.
        QChar key;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
            key = KeyEnter;
        else if (!ke->text().isEmpty() && (ke->text().at(0).isPrint() || ke->text().at(0) == QChar(8)))
            key = ke->text().at(0);
        else
            return false;
        const QChar original = key;
        // The handler may destroy the widget, for example by closing its screen. The guard stops
        // the code below from touching a dead widget, and the key is then swallowed.
        QPointer<QWidget> alive(m_widget);
        press(m_widget, key);
        if (!alive)
            return true;
        if (key.isNull())
            return true;
        // A replaced key is typed into a writable line edit in place of the original, as with
        // wordCapital's 'A' for 'a'. For other widget types the original event goes on.
        if (key != original) {
            if (auto *le = qobject_cast<QLineEdit *>(m_widget)) {
                if (!le->isReadOnly())
                    le->insert(QString(key));
                return true;
            }
        }
        return false;
    }

    // Looking among the children first means repeated hooks on one widget share a single filter.
    // As a child, the filter is deleted with the widget.
    static KeyFilter *of(QWidget *w)
    {
        KeyFilter *f = nullptr;
        for (QObject *c : w->children())
            if ((f = dynamic_cast<KeyFilter *>(c)))
                break;
        if (!f) {
            f = new KeyFilter(w);
            w->installEventFilter(f);
        }
        return f;
    }

private:
    QWidget *m_widget;
};

} // namespace

void hookKeyPress(QWidget *w, KeyPressHandler handler) { KeyFilter::of(w)->press = std::move(handler); }
void hookKeyDown(QWidget *w, KeyDownHandler handler) { KeyFilter::of(w)->down = std::move(handler); }
void hookExit(QWidget *w, std::function<void(QWidget *)> handler) { KeyFilter::of(w)->exit = std::move(handler); }

QString turkishUpper(const QString &s)
{
    QString out;
    out.reserve(s.size());
    // Each character maps to exactly one character, so the length is kept: "istanbul ılık" gives
    // "İSTANBUL ILIK".
    for (const QChar c : s) {
        if (c == QChar(u'i'))
            out += QChar(u'İ');
        else if (c == QChar(u'ı'))
            out += QChar(u'I');
        else
            out += c.toUpper();
    }
    return out;
}

QString turkishLower(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QChar(u'I'))
            out += QChar(u'ı');
        else if (c == QChar(u'İ'))
            out += QChar(u'i');
        else
            out += c.toLower();
    }
    return out;
}

QChar wordCapital(const QLineEdit *edit, QChar key)
{
    // This is the place the typed character will take. With a selection made left to right the
    // caret sits at its end, so the selection's length is subtracted. For example, "ali veli" with
    // "veli" selected and the caret at 8 gives 4, which follows a blank, so the key is
    // capitalised.
    const int pos = edit->cursorPosition() - (edit->hasSelectedText() && edit->selectionStart() < edit->cursorPosition()
                                                  ? edit->selectedText().size() : 0);
    const QString text = edit->text();
    if (pos <= 0 || (pos <= text.size() && text.at(pos - 1) == QChar(' ')))
        return turkishUpper(QString(key)).at(0);
    return key;
}

static void keepCase(QLineEdit *edit, QString (*convert)(const QString &))
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, convert](const QString &t) {
        const QString c = convert(t);
        if (c != t) {
            // The caret stays behind the same character when a mapping drops one.
            const int pos = convert(t.left(edit->cursorPosition())).size();
            // All signals of the edit are blocked during setText, so this slot is not re-entered
            // and other receivers never see the unconverted text.
            const QSignalBlocker block(edit);
            edit->setText(c);
            edit->setCursorPosition(qMin(pos, c.size()));
        }
    });
}

void setCharCaseUpper(QLineEdit *edit) { keepCase(edit, &turkishUpper); }

QString plainLower(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // ASCII capitals are shifted by arithmetic, so no locale rule applies; "I" gives "i".
        if (u >= u'A' && u <= u'Z')
            out += QChar(char16_t(u + (u'a' - u'A')));
        else if (u == u'İ')
            out += QChar(u'i');
        else if (u == 0x0307 && !out.isEmpty() && (out.back() == QChar(u'i') || out.back() == QChar(u'j')))
            continue;   // combining dot above on a letter that has its dot already
        else
            out += c.toLower();   // one-letter (simple) lower case
    }
    return out;
}

void setCharCaseLower(QLineEdit *edit) { keepCase(edit, &plainLower); }

namespace {

class EnterClicker : public QObject {
public:
    explicit EnterClicker(QAbstractButton *b) : QObject(b), m_button(b) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj != m_button || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return false;
        // The release is consumed as well as the press, so neither reaches the button or its
        // dialog.
        if (e->type() == QEvent::KeyPress && !ke->isAutoRepeat() && m_button->isEnabled())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

} // namespace

void enterClicks(QAbstractButton *button)
{
    if (!button)
        return;
    for (QObject *c : button->children())
        if (dynamic_cast<EnterClicker *>(c))
            return;
    button->installEventFilter(new EnterClicker(button));
}

// Unknown words, the empty one included, return current unchanged.
int yaslaFromWord(const QString &word, int current)
{
    if (word == QLatin1String("taCenter"))
        return 2;
    if (word == QLatin1String("taLeftJustify"))
        return 0;
    if (word == QLatin1String("taRightJustify"))
        return 1;
    return current;
}

Qt::Alignment alignmentFromYasla(int yasla)
{
    switch (yasla) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignCenter;
    // Any value other than 1 or 2, including 0 and out-of-range values, gives left. All three
    // choices are vertically centred.
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void applyTitlePanel(QWidget *panel, QWidget *closeButton, const QString &theme, int yasla)
{
    if (!panel)
        return;
    setSkin(panel, theme);
    if (closeButton)
        setSkin(closeButton, theme);
    panel->setProperty("titleAlignment", int(alignmentFromYasla(yasla)));
    // findChildren searches all descendants, so caption labels nested in sub-panels are aligned
    // too.
    for (QLabel *l : panel->findChildren<QLabel *>(QStringLiteral("LblPanelCaption")))
        l->setAlignment(alignmentFromYasla(yasla));
    panel->raise();
}
