#pragma once
// Data grid showing a query object: one column per result column in SELECT
// order, addressed by position; selecting a row moves the query's current
// row. Column layout, width rule, scroll-bar rule and row colouring are the
// shared grid conventions of every screen.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QVector>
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
        std::optional<QFont> font;        // none: the grid's font
    };
    QHash<int, Column> columns;
    void refreshHeader() { emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1)); }

    // Fill of a row (Qt::BackgroundRole), or nullopt for normal drawing.
    std::function<std::optional<QColor>(int row)> rowFill;

private:
    TUniQuery *m_query;
    bool m_resetting = false;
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
    void ShowColumn(int col);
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
    void SetRowColor(RowColor rule);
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

// A grid's columns described as data: after each load, every column of the
// result that is not listed is hidden; each listed column gets its title,
// alignments, font and display format, and a sized column gets its base
// width plus the computed share of the width rule below.
struct GridColumn {
    int pos = 0;                       // position in the SELECT list
    QString title = {};
    int width = 0;                     // base width of a sized column
    bool sized = true;                 // false: keeps the grid's default width
    Qt::Alignment align = Qt::AlignLeft;
    Qt::Alignment titleAlign = Qt::AlignCenter;
    int pointSize = 0;                 // cell font size in points; 0: the grid's font
    QString format = {};               // display format, e.g. "#,##0.00"
};

struct GridLayout {
    int ilk = 0;                       // grid_ilk: width not shared out
    int divisorOffset = 0;             // share = (width - ilk) / (columns - offset)
    int vbarFrom = 0;                  // vertical bar from this many rows; 0: left as it is
    QVector<GridColumn> columns;
};

// Lays out a freshly loaded grid from its table; returns grid_hesapla, the
// computed share.
int ApplyGridLayout(TDBGrid *grid, const GridLayout &layout);

// Width rule of the grids: (grid width - grid_ilk) divided by
// (column count - offset), integer division truncating toward zero.
int GridHesapla(int grid_ilk, int grid_son, int columnCount, int offset);

// Vertical bar shown when the result has at least `fromRows` rows.
void ApplyVerticalBarRule(TDBGrid *grid, int rows, int fromRows);

// The colour rule of the record lists: a row whose status column (read as
// an integer, NULL reading 0) is 0 is passive and filled with
// passiveRowColor(); other rows, an empty result and a result without that
// column keep the grid's own drawing.
TDBGrid::RowColor passiveRows(TUniQuery *query, const QString &statusField = QStringLiteral("T_AKTIF"));
