/*
 * Lets a resize reload the screen only when its size differs and no load is running.
 */
#include "ui/SizeGuard.h"

#include <QResizeEvent>

namespace Ui {

bool SizeGuard::realChange(const QResizeEvent *e) const
{
    return !m_loading && e->size() != e->oldSize();
}

bool SizeGuard::onResize(const QResizeEvent *e, const std::function<void()> &reload)
{
    if (!realChange(e))
        return false;
    // Resizes caused by the reload itself are then ignored.
    const Loading loading(*this);
    reload();
    return true;
}

} // namespace Ui
