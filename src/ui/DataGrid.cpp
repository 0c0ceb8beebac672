/*
 * Shows a query object's result in a table view. TQueryModel reads the query live, so row count,
 * cell text, fonts, alignment and row fill all come from the query and the model's column table.
 * TDBGrid builds the model in setQuery and keeps its own width and hidden settings; the query's
 * Opened signal clears them, and each model reset applies them again. The view's current row and
 * the query's current record follow each other in both directions, and m_syncing stops each change
 * from echoing back. ApplyGridLayout applies a GridLayout table after a load and uses GridHesapla
 * to work out each sized column's extra width.
 */
#include "ui/DataGrid.h"

#include "data/Query.h"
#include "ui/Skin.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// ---------------------------------------------------------------- model

TQueryModel::TQueryModel(TUniQuery *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    // The reset is announced before the query changes its rows and ended
    // once they are in place, so views never read rows half replaced.
    connect(query, &TUniQuery::AboutToChange, this, [this] {
        // m_resetting makes sure beginResetModel runs only once, even if AboutToChange fires
        // several times before the data arrives.
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    // A DataChanged without an earlier AboutToChange still opens a reset first, so every
    // endResetModel has a matching begin.
    connect(query, &TUniQuery::DataChanged, this, [this] {
        if (!m_resetting)
            beginResetModel();
        m_resetting = false;
        endResetModel();
    });
    // A new display format changes only the text, not the shape, so every cell is repainted
    // without a reset; the selection and scroll position stay. An empty result is skipped because
    // it has no valid corner index.
    connect(query, &TUniQuery::FormatChanged, this, [this] {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

int TQueryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, and a flat table has none, so it gets 0 rows.
    return parent.isValid() ? 0 : m_query->RecordCount();
}

int TQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_query->FieldCount();
}

QVariant TQueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The query formats the cell text itself, so display formats set with SetDisplayFormat show up
    // here.
    if (role == Qt::DisplayRole)
        return m_query->DisplayText(index.row(), index.column());
    if (role == Qt::FontRole) {
        const auto it = columns.constFind(index.column());
        if (it == columns.constEnd() || !it->font)
            return {};
        return *it->font;
    }
    // Background and foreground are answered together: a filled row always gets black text, and an
    // unfilled row leaves both roles to the view. rowFill is not called on an empty result.
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        const auto fill = (rowFill && m_query->RecordCount() > 0) ? rowFill(index.row()) : std::nullopt;
        if (!fill)
            return {};
        return role == Qt::BackgroundRole ? QVariant(QBrush(*fill)) : QVariant(QBrush(Qt::black));
    }
    // The horizontal alignment comes from the column's settings, with left as the default; the
    // cell is always centred vertically.
    if (role == Qt::TextAlignmentRole) {
        const auto it = columns.constFind(index.column());
        const Qt::Alignment a = it != columns.constEnd() ? it->align : (Qt::AlignLeft | Qt::AlignVCenter);
        return int(a | Qt::AlignVCenter);
    }
    return {};
}

QVariant TQueryModel::headerData(int section, Qt::Orientation o, int role) const
{
    // The vertical header shows no numbers; it serves only as the row indicator.
    if (o == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return QString();
        return {};
    }
    const auto it = columns.constFind(section);
    // If a column has no title set, its field name is used.
    if (role == Qt::DisplayRole) {
        if (it != columns.constEnd() && !it->title.isEmpty())
            return it->title;
        return m_query->FieldName(section);
    }
    if (role == Qt::TextAlignmentRole)
        return int((it != columns.constEnd() ? it->titleAlign : Qt::AlignCenter) | Qt::AlignVCenter);
    return {};
}

// ---------------------------------------------------------------- delegate

namespace {
class RowColorDelegate : public QStyledItemDelegate {
public:
    explicit RowColorDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        // Unselected rows, and rows without a fill, are drawn the normal way.
        if (!(option.state & QStyle::State_Selected) || !background.canConvert<QBrush>()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The row's colour wins over the selection colour, so a coloured row
        // keeps telling what it is while selected; selection darkens it.
        const QColor c = background.value<QBrush>().color().darker(125);
        p->fillRect(opt.rect, c);
        opt.backgroundBrush = QBrush(c);
        // Clearing the selected state stops the style from painting its highlight over the
        // darkened fill.
        opt.state &= ~QStyle::State_Selected;
        opt.palette.setColor(QPalette::Text, Qt::black);
        opt.palette.setColor(QPalette::HighlightedText, Qt::black);
        QStyledItemDelegate::paint(p, opt, index);
    }
};
} // namespace

// ---------------------------------------------------------------- header

namespace {
// Title row whose height follows its font alone: the standard header measures
// every title through the style on each new result, which was a good part
// of the time to show a loaded grid.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override
    {
        // The width is the total length of all sections; the height is the font's line height plus
        // 8 pixels.
        return QSize(length(), fontMetrics().height() + 8);
    }
};
} // namespace

// ---------------------------------------------------------------- grid

TDBGrid::TDBGrid(const QString &name, QWidget *parent) : QTableView(parent)
{
    // The grid uses Tahoma at 16 pixels, selects one whole row at a time and cannot be edited.
    setObjectName(name);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    setFont(f);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setAlternatingRowColors(false);
    setWordWrap(false);
    setHorizontalHeader(new GridHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    // Computed widths are honoured down to 0: the header's own minimum (about
    // the height of a line) would widen the narrow columns of a small grid.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setVisible(true);          // row indicator
    verticalHeader()->setFixedWidth(12);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new RowColorDelegate(this));
    HideHorizontalBar();
    // Clicks on valid cells are passed on as CellClick with their row and column.
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            emit CellClick(i.row(), i.column());
    });
}

// Each call makes a new model for the query and wires up the reset, layout and current-row links
// again.
void TDBGrid::setQuery(TUniQuery *query)
{
    m_query = query;
    m_model = new TQueryModel(query, this);
    // The fill goes through RowFill, so a rule set later with SetRowColor takes effect without
    // changing the model.
    m_model->rowFill = [this](int row) { return RowFill(row); };
    setModel(m_model);
    // A newly opened result drops the column settings of the previous one; after each model reset
    // the settings made since are applied again.
    connect(query, &TUniQuery::Opened, this, &TDBGrid::resetLayout);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TDBGrid::applyLayout);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) {
                // The view's current row moves the query's record. The flag ignores moves that
                // this grid made itself.
                if (m_syncing || !cur.isValid() || !m_query)
                    return;
                m_syncing = true;
                m_query->SetRecNo(cur.row());
                m_syncing = false;
            });
    connect(query, &TUniQuery::CurrentChanged, this, [this](int row) {
        // A query record outside the model's rows is ignored, so the view never selects an index
        // that does not exist.
        if (m_syncing || row < 0 || !m_model || row >= m_model->rowCount())
            return;
        m_syncing = true;
        selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_syncing = false;
    });
}

void TDBGrid::resetLayout()
{
    // The per-result widths, hidden flags, titles, alignments and fonts are cleared, so the next
    // result starts from the defaults.
    m_widths.clear();
    m_hidden.clear();
    if (m_model)
        m_model->columns.clear();
}

void TDBGrid::applyLayout()
{
    // A reset of the model shows every section again; the settings made for
    // this result stay.
    for (int c = 0; c < ColumnCount(); ++c) {
        setColumnHidden(c, m_hidden.value(c, false));
        if (m_widths.contains(c))
            setColumnWidth(c, qMax(0, m_widths.value(c)));
    }
    // The query's current record is selected again after the reset. m_syncing keeps this from
    // writing the same record back to the query.
    if (m_query && m_query->RecordCount() > 0 && m_query->RecNo() >= 0) {
        m_syncing = true;
        selectionModel()->setCurrentIndex(m_model->index(m_query->RecNo(), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_syncing = false;
    }
}

int TDBGrid::ColumnCount() const { return m_model ? m_model->columnCount() : 0; }

void TDBGrid::HideColumn(int col)
{
    // The flag is stored so that applyLayout can hide the column again after a reset.
    m_hidden[col] = true;
    setColumnHidden(col, true);
}

void TDBGrid::ShowColumn(int col)
{
    m_hidden[col] = false;
    setColumnHidden(col, false);
}

// Shows the column and sets its title, alignments and width in one call.
void TDBGrid::SetColumn(int col, const QString &title, int width, Qt::Alignment align, Qt::Alignment titleAlign)
{
    m_hidden[col] = false;
    setColumnHidden(col, false);
    SetColumnTitle(col, title);
    SetColumnAlignment(col, align, titleAlign);
    SetColumnWidth(col, width);
}

void TDBGrid::SetColumnTitle(int col, const QString &title)
{
    if (!m_model)
        return;
    // operator[] adds a default column entry if none exists yet.
    m_model->columns[col].title = title;
    m_model->refreshHeader();
}

void TDBGrid::SetColumnAlignment(int col, Qt::Alignment align, Qt::Alignment titleAlign)
{
    if (!m_model)
        return;
    m_model->columns[col].align = align;
    m_model->columns[col].titleAlign = titleAlign;
    m_model->refreshHeader();
    viewport()->update();
}

void TDBGrid::SetColumnPointSize(int col, int points)
{
    if (!m_model)
        return;
    // A positive size gets a copy of the grid font at that size; 0 or less removes the override
    // and the grid font is used.
    if (points > 0) {
        QFont f = font();
        f.setPointSize(points);
        m_model->columns[col].font = f;
    } else {
        m_model->columns[col].font.reset();
    }
    viewport()->update();
}

void TDBGrid::SetRowColor(RowColor rule)
{
    m_rowColor = std::move(rule);
    viewport()->update();
}

void TDBGrid::SetColumnWidth(int col, int width)
{
    // The raw value is kept so ColumnWidth reports the computed width; for example, -12 is stored
    // but drawn as 0.
    m_widths[col] = width;
    setColumnWidth(col, qMax(0, width));
}

QString TDBGrid::ColumnTitle(int col) const
{
    return m_model ? m_model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

Qt::Alignment TDBGrid::ColumnAlignment(int col) const
{
    if (!m_model)
        return Qt::AlignLeft;
    // A column with no settings reads as the default left alignment; the mask removes the vertical
    // flag.
    return m_model->columns.value(col).align & Qt::AlignHorizontal_Mask;
}

Qt::Alignment TDBGrid::ColumnTitleAlignment(int col) const
{
    if (!m_model)
        return Qt::AlignCenter;
    return m_model->columns.value(col).titleAlign & Qt::AlignHorizontal_Mask;
}

void TDBGrid::SetVerticalBar(bool visible)
{
    // The bar is either always on or always off, never shown only when needed.
    setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TDBGrid::HideHorizontalBar()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::optional<QColor> TDBGrid::RowFill(int row) const
{
    // nullopt is returned when there is no rule, no query or no rows.
    if (!m_rowColor || !m_query || m_query->RecordCount() == 0)
        return std::nullopt;
    return m_rowColor(row);
}

QString TDBGrid::CellText(int row, int col) const
{
    // The text is read through the model's display role, so display formats apply.
    return m_model ? m_model->data(m_model->index(row, col), Qt::DisplayRole).toString() : QString();
}

void TDBGrid::SelectRow(int row)
{
    // Rows out of range are ignored. A valid row becomes current, and the current-row link then
    // moves the query's record.
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TDBGrid::SetRowHeight(int h)
{
    verticalHeader()->setDefaultSectionSize(h);
    // The minimum is the smaller of h and 10: 23 gives 10, and 8 gives 8.
    verticalHeader()->setMinimumSectionSize(qMin(h, 10));
}

int GridHesapla(int grid_ilk, int grid_son, int columnCount, int offset)
{
    // A divisor of 0 gives 0. For example, ilk 651, width 663, 9 columns and offset 4 give
    // (663-651)/5 = 2; a width of 640 gives -11/5 = -2.
    const int divisor = columnCount - offset;
    if (divisor == 0)
        return 0;
    return (grid_son - grid_ilk) / divisor;   // C++ division truncates toward zero
}

void ApplyVerticalBarRule(TDBGrid *grid, int rows, int fromRows)
{
    // With fromRows 7, six rows show no bar and seven rows do.
    grid->SetVerticalBar(rows >= fromRows);
}

int ApplyGridLayout(TDBGrid *grid, const GridLayout &layout)
{
    TUniQuery *q = grid->query();
    const int count = grid->ColumnCount();
    // The share is worked out from the grid's current width and its full column count, hidden
    // columns included.
    const int share = GridHesapla(layout.ilk, grid->width(), count, layout.divisorOffset);
    // This records which positions the table names, so the second loop hides all the others.
    QVector<bool> listed(count, false);
    for (const GridColumn &c : layout.columns) {
        // Positions outside the result are skipped.
        if (c.pos < 0 || c.pos >= count)
            continue;
        listed[c.pos] = true;
        grid->ShowColumn(c.pos);
        grid->SetColumnTitle(c.pos, c.title);
        grid->SetColumnAlignment(c.pos, c.align, c.titleAlign);
        grid->SetColumnPointSize(c.pos, c.pointSize);
        // Unsized columns keep their current width.
        if (c.sized)
            grid->SetColumnWidth(c.pos, c.width + share);
        // The format is set on the query by field name, so it also applies to the text in the
        // cells.
        if (!c.format.isEmpty() && q)
            q->SetDisplayFormat(q->FieldName(c.pos), c.format);
    }
    for (int col = 0; col < count; ++col)
        if (!listed[col])
            grid->HideColumn(col);
    // A vbarFrom of 0 leaves the bar as it was.
    if (layout.vbarFrom > 0)
        ApplyVerticalBarRule(grid, q ? q->RecordCount() : 0, layout.vbarFrom);
    grid->HideHorizontalBar();
    return share;
}

TDBGrid::RowColor passiveRows(TUniQuery *query, const QString &statusField)
{
    return [query, statusField](int row) -> std::optional<QColor> {
        // The row range and the status field are checked on every call, because the query's result
        // can change after the rule is made.
        if (row < 0 || row >= query->RecordCount() || query->FieldIndex(statusField) < 0)
            return std::nullopt;
        if (query->FieldAt(row, statusField).AsInteger() == 0)
            return passiveRowColor();
        return std::nullopt;
    };
}
