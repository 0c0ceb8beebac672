#pragma once
// Keeps a grid's highlighted row and the screen's selection together: when
// the current row moves without a click (arrow keys, Page Up/Down, Home/End,
// a drag with the mouse), the screen selects that row exactly as a click on
// it does, so what the screen acts on is always the row the user sees.

#include <QObject>
#include <functional>

class TDBGrid;

namespace Ui {

class RowSelection : public QObject {
    Q_OBJECT
public:
    // isSelected(row): the screen's selection already is this row.
    // select(row): the screen's click handler for the row.
    // Installed after the grid has its query. Replaces a direct connection of
    // the grid's CellClick to the click handler: a click selects once.
    RowSelection(TDBGrid *grid, std::function<bool(int)> isSelected, std::function<void(int)> select);

    // While a screen loads the grid's query, the moves of the current row
    // that the load makes are no selection.
    void setSuspended(bool on) { m_suspended = on; }
    bool suspended() const { return m_suspended; }

    // Moves the grid's current cell out of a hidden column (the identifier
    // columns) into the first shown one of the same row: from a hidden
    // column the arrow keys would not move at all. Run after each layout.
    void keepCurrentCellShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentMoved(int row);
    void clicked(int row);
    void run(int row);

    TDBGrid *m_grid;
    std::function<bool(int)> m_isSelected;
    std::function<void(int)> m_select;
    bool m_suspended = false;
    bool m_selecting = false;
    bool m_pressed = false;
    // The press of the current click already selected its row.
    bool m_selectedByPress = false;
};

// Suspends a RowSelection for the life of the guard.
class SuspendSelection {
public:
    explicit SuspendSelection(RowSelection *s) : m_s(s), m_was(s->suspended()) { m_s->setSuspended(true); }
    ~SuspendSelection() { m_s->setSuspended(m_was); }
    SuspendSelection(const SuspendSelection &) = delete;
    SuspendSelection &operator=(const SuspendSelection &) = delete;

private:
    RowSelection *m_s;
    bool m_was;
};

} // namespace Ui
