#pragma once
// Data grid showing a query object: one column per result column in SELECT
// order, addressed by position; selecting a row moves the query's current
// row. Column layout, width rule, scroll-bar rule and row colouring are the
// shared grid conventions of every screen.

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QTableView>
#include <functional>
#include <optional>

class TUniQuery;

class TQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TQueryModel(TUniQuery *query, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    struct Column {
        QString title;                    // empty: the field name
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        Qt::Alignment titleAlign = Qt::AlignCenter;
        int pointSize = 0;                // 0: the grid's font
    };
    QHash<int, Column> columns;
    void refreshHeader() { emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1)); }

private:
    TUniQuery *m_query;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(const QString &name, QWidget *parent = nullptr);

    void setQuery(TUniQuery *query);
    TUniQuery *query() const { return m_query; }

    // Column count of the shown result (hidden columns included).
    int ColumnCount() const;

    // Column settings by position; they last until the next result arrives.
    void HideColumn(int col);
    void SetColumn(int col, const QString &title, int width,
                   Qt::Alignment align = Qt::AlignLeft,
                   Qt::Alignment titleAlign = Qt::AlignCenter);
    void SetColumnTitle(int col, const QString &title);
    void SetColumnAlignment(int col, Qt::Alignment align, Qt::Alignment titleAlign = Qt::AlignCenter);
    // Cell font size of one column in points (0: the grid's font).
    void SetColumnPointSize(int col, int points);
    // Width as computed (may be zero or negative; drawn as at least 0).
    void SetColumnWidth(int col, int width);
    int ColumnWidth(int col) const { return m_widths.value(col, columnWidth(col)); }
    bool ColumnVisible(int col) const { return !isColumnHidden(col); }
    QString ColumnTitle(int col) const;
    Qt::Alignment ColumnAlignment(int col) const;
    Qt::Alignment ColumnTitleAlignment(int col) const;

    // Scroll-bar rule: the vertical bar is shown only when wanted; the
    // horizontal bar never.
    void SetVerticalBar(bool visible);
    bool VerticalBarVisible() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void HideHorizontalBar();

    // Row colouring: returns the fill for a visible row, or nullopt for the
    // grid's normal drawing. Filled rows are drawn with black text.
    using RowColor = std::function<std::optional<QColor>(int row)>;
    void SetRowColor(RowColor rule) { m_rowColor = std::move(rule); viewport()->update(); }
    std::optional<QColor> RowFill(int row) const;

    // Text of a cell as drawn.
    QString CellText(int row, int col) const;

    // Rows of the grid's query; tests click cells through this too.
    void SelectRow(int row);

    void SetRowHeight(int h);

signals:
    void CellClick(int row, int col);

private:
    void resetLayout();
    void applyLayout();
    TUniQuery *m_query = nullptr;
    TQueryModel *m_model = nullptr;
    QHash<int, int> m_widths;
    QHash<int, bool> m_hidden;
    RowColor m_rowColor;
    bool m_syncing = false;
};

// Width rule of the grids: (grid width - grid_ilk) divided by
// (column count - offset), integer division truncating toward zero.
int GridHesapla(int grid_ilk, int grid_son, int columnCount, int offset);

// Vertical bar shown when the result has at least `fromRows` rows.
void ApplyVerticalBarRule(TDBGrid *grid, int rows, int fromRows);
