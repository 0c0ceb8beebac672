#pragma once
// The one message-box service: every question, information and error box of
// the program goes through here, so tests can answer without a modal loop.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace Dialogs {

enum class Answer { Yes, No, Ok };
enum class Kind { Question, Information, Error };

struct Shown {
    Kind kind;
    QString caption;
    QString text;
};

// Yes/No question with the question icon; Yes or No.
Answer Question(const QString &caption, const QString &text);
// Information box with an OK button.
void Information(const QString &caption, const QString &text);
// Error box with an OK button (also the standard box for failed statements).
void Error(const QString &text);

// Tests: answer boxes instead of showing them. The answerer receives each box
// and returns the button pressed; every box is also kept in shown().
void setAnswerer(std::function<Answer(const Shown &)> answerer);
QList<Shown> &shown();

} // namespace Dialogs

// Fixed waits that keep the window painting but take no input meanwhile.
namespace Wait {
void ms(int milliseconds);
// Tests: replace the wait (e.g. record the duration and return at once).
void setWaiter(std::function<void(int)> waiter);
} // namespace Wait
