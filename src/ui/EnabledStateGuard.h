#pragma once
// Busy state of a handler that disables its controls while it works (a
// login, a transfer): the guard gives the controls back the enabled state
// they had when it was made, unless dismissed, on every way out of the
// handler that did not finish, exceptions included.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace Ui {

class EnabledStateGuard {
public:
    explicit EnabledStateGuard(std::initializer_list<QWidget *> controls)
    {
        for (QWidget *w : controls)
            m_states.append({QPointer<QWidget>(w), w->isEnabled()});
    }
    ~EnabledStateGuard()
    {
        if (!m_armed)
            return;
        for (const auto &[w, enabled] : m_states)
            if (w)
                w->setEnabled(enabled);
    }
    // The handler finished: the controls keep the state it gave them.
    void dismiss() { m_armed = false; }
    EnabledStateGuard(const EnabledStateGuard &) = delete;
    EnabledStateGuard &operator=(const EnabledStateGuard &) = delete;

private:
    QList<std::pair<QPointer<QWidget>, bool>> m_states;
    bool m_armed = true;
};

} // namespace Ui
