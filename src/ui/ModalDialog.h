#pragma once
// Base of the program's modal windows (the vehicle transfer, the performed
// operations of a visit):
// - Esc closes the window from whichever child has the focus (a grid or a
//   combo box would otherwise keep the key), through escape(), which a
//   window may override; by default it rejects;
// - the field hooks of the window's controls are detached before the
//   controls die, so none runs on a half-destroyed window;
// - the window's global instance pointer is set while it lives and cleared
//   when it dies (only when it still points to this window);
// - showModal() runs the modal loop and frees the window once it closed,
//   however it was closed, also when a failure leaves the loop.

#include <QDialog>
#include <functional>

class TModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit TModalDialog(QWidget *owner);
    ~TModalDialog() override;

    // Runs the window modally and frees it afterwards; returns exec()'s result.
    static int showModal(TModalDialog *window);

public slots:
    // Esc: closes the window (rejected).
    virtual void escape();

protected:
    // Sets the window's global pointer (e.g. &FrmAracDevir) to this window
    // until it dies. Called from the window's constructor.
    template <class T>
    void setInstance(T **global, T *self)
    {
        *global = self;
        m_clearInstance = [global, self] {
            if (*global == self)
                *global = nullptr;
        };
    }

private:
    std::function<void()> m_clearInstance;
};
