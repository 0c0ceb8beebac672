#include "ui/RowSelection.h"

#include "ui/DataGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

namespace Ui {

RowSelection::RowSelection(TDBGrid *grid, std::function<bool(int)> isSelected, std::function<void(int)> select)
    : QObject(grid), m_grid(grid), m_isSelected(std::move(isSelected)), m_select(std::move(select))
{
    grid->viewport()->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) {
                if (cur.isValid())
                    currentMoved(cur.row());
            });
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { keepCurrentCellShown(); });
    connect(grid, &TDBGrid::CellClick, this, [this](int row, int) { clicked(row); });
}

void RowSelection::keepCurrentCellShown()
{
    const QModelIndex cur = m_grid->currentIndex();
    if (!cur.isValid() || !m_grid->isColumnHidden(cur.column()))
        return;
    const QHeaderView *header = m_grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int col = header->logicalIndex(visual);
        if (!m_grid->isColumnHidden(col)) {
            // Same row: no new selection, only the cell the keys start from.
            m_grid->selectionModel()->setCurrentIndex(m_grid->model()->index(cur.row(), col), QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

bool RowSelection::eventFilter(QObject *, QEvent *event)
{
    // Only watched, never consumed: a press starts a new click.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressed = true;
        m_selectedByPress = false;
        break;
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    default:
        break;
    }
    return false;
}

void RowSelection::run(int row)
{
    const QScopedValueRollback<bool> guard(m_selecting, true);
    m_select(row);
}

void RowSelection::currentMoved(int row)
{
    // Moves made by a load, or by the selection itself setting the query's
    // current row, are no new selection.
    if (m_suspended || m_selecting || m_isSelected(row))
        return;
    // A press that moved the current row is followed by the click on the
    // same row, which then has nothing left to do.
    m_selectedByPress = m_pressed;
    run(row);
}

void RowSelection::clicked(int row)
{
    if (m_selectedByPress) {
        m_selectedByPress = false;
        return;
    }
    if (!m_selecting)
        run(row);
}

} // namespace Ui
