#pragma once
// Screens whose grid column widths follow the window load their grid again
// when the window's size changes. Qt also delivers resize events that keep
// the size (a layout pass, a tab switch, showing the window again), and a
// load can itself resize the window through its layout; reloading on those
// would throw away the row the user picked and what is being typed. The
// guard lets a resize through only when the size really changed and no
// load of the screen is running.

#include <functional>

class QResizeEvent;

namespace Ui {

class SizeGuard {
public:
    // Marks a load of the screen's grids for its lifetime.
    class Loading {
    public:
        explicit Loading(SizeGuard &g) : m_g(g), m_was(g.m_loading) { g.m_loading = true; }
        ~Loading() { m_g.m_loading = m_was; }
        Loading(const Loading &) = delete;
        Loading &operator=(const Loading &) = delete;

    private:
        SizeGuard &m_g;
        bool m_was;
    };

    bool loading() const { return m_loading; }

    // The event changed the size and no load is running.
    bool realChange(const QResizeEvent *e) const;
    // Runs reload (as a load) when realChange; true when it ran.
    bool onResize(const QResizeEvent *e, const std::function<void()> &reload);

private:
    bool m_loading = false;
};

} // namespace Ui
