#include "ui/ModalDialog.h"

#include "ui/FieldRules.h"

#include <QKeySequence>
#include <QShortcut>
#include <memory>

TModalDialog::TModalDialog(QWidget *owner) : QDialog(owner)
{
    setModal(true);
    // Key preview: the window's shortcut sees Esc before the focused child.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(QStringLiteral("EscKapat"));
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { escape(); });
}

TModalDialog::~TModalDialog()
{
    // No field hook may run on the window while its controls are destroyed.
    detachHooks(this);
    if (m_clearInstance)
        m_clearInstance();
}

void TModalDialog::escape()
{
    reject();
}

int TModalDialog::showModal(TModalDialog *window)
{
    const std::unique_ptr<TModalDialog> owned(window);
    return owned->exec();
}
