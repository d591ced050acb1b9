// A plain read-only grid of texts with fixed rows and columns.
//
// Cells are addressed (col, row) as in the classic grid; the first FixedRows rows and FixedCols
// columns are headings, drawn in the button colour, and stay in view when the grid scrolls, as
// in a spreadsheet: views of their own over the same model lie over the grid's top and left
// edge and scroll along only sideways (the rows) or up and down (the columns); the cells that
// scroll pass under them. Changing the size keeps the texts that are still in range. Addresses
// out of range read as empty and are not written.
#pragma once
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

#include <vector>

namespace tmk {

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void SetSize(int cols, int rows);
    void SetFixed(int fixedCols, int fixedRows);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    void ClearCells();
    // Every cell from the rows given ([row][col], from cell 0, 0; what lies out of range is not
    // written), announced as one change.
    void SetAllCells(const std::vector<std::vector<QString>> &rows);
    int Cols() const { return cols_; }
    int Rows() const { return int(cells_.size()); }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

private:
    QVector<QVector<QString>> cells_; // [row][col]
    int cols_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
};

// Paints a cell as one line of plain text, cut at the cell's edge: the grid's cells hold short
// texts aligned by their blanks, and a grid of some thousand cells repaints in a fraction of
// the time the general item painting takes.
class StringGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    // The classic default: 5 x 5 with one fixed row and column.
    explicit StringGrid(QWidget *parent = nullptr);

    int ColCount() const { return model_->Cols(); }
    void SetColCount(int cols);
    int RowCount() const { return model_->Rows(); }
    void SetRowCount(int rows);
    void SetSize(int cols, int rows);
    int FixedCols() const { return model_->FixedCols(); }
    void SetFixedCols(int n);
    int FixedRows() const { return model_->FixedRows(); }
    void SetFixedRows(int n);

    QString Cells(int col, int row) const { return model_->Cell(col, row); }
    void SetCells(int col, int row, const QString &text) { model_->SetCell(col, row, text); }
    // Empties every cell, headings included; the size stays.
    void ClearCells() { model_->ClearCells(); }
    // Fills the grid from rows of texts at once ([row][col]); see StringGridModel::SetAllCells.
    void SetAllCells(const std::vector<std::vector<QString>> &rows) { model_->SetAllCells(rows); }

    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    int RowHeights(int row) const { return rowHeight(row); }
    void SetRowHeights(int row, int height) { setRowHeight(row, height); }
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }
    void SetDefaultRowHeight(int height);

    StringGridModel *GridModel() const { return model_; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void updateGeometries() override;
    // A cell that would end up under the fixed rows or columns is scrolled out from under them;
    // a fixed cell scrolls nothing in the direction it stays put in.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void ApplyDefaultWidths(int fromCol);
    QTableView *FixedPart();
    // The sizes of every column and of the rows each fixed part shows, copied from the grid.
    void FixedSizes();
    // Where the fixed parts lie and how far they are scrolled.
    void FixedPlaces();
    int FixedHeight() const;
    int FixedWidth() const;

    StringGridModel *model_;
    int defaultColWidth_ = 64;
    // The fixed rows (all columns), the fixed columns (all rows) and their corner.
    QTableView *fixedTop_ = nullptr;
    QTableView *fixedLeft_ = nullptr;
    QTableView *fixedCorner_ = nullptr;
};

} // namespace tmk
