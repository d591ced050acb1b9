#include "platform/ui/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>

namespace tmk {

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.column(), index.row());
    case Qt::BackgroundRole:
        if (IsFixed(index.column(), index.row()))
            return QApplication::palette().brush(QPalette::Button);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || IsFixed(index.column(), index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StringGridModel::SetSize(int cols, int rows)
{
    cols = qMax(cols, 0);
    rows = qMax(rows, 0);
    beginResetModel();
    cells_.resize(rows);
    for (QVector<QString> &r : cells_)
        r.resize(cols);
    cols_ = cols;
    endResetModel();
}

void StringGridModel::SetFixed(int fixedCols, int fixedRows)
{
    fixedCols_ = qMax(fixedCols, 0);
    fixedRows_ = qMax(fixedRows, 0);
    if (Rows() > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, cols_ - 1));
}

QString StringGridModel::Cell(int col, int row) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return {};
    return cells_[row][col];
}

void StringGridModel::SetCell(int col, int row, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[row][col] = text;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void StringGridModel::ClearCells()
{
    for (QVector<QString> &r : cells_)
        for (QString &c : r)
            c.clear();
    if (Rows() > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, cols_ - 1), {Qt::DisplayRole});
}

void StringGridModel::SetAllCells(const std::vector<std::vector<QString>> &rows)
{
    const int n = qMin(Rows(), int(rows.size()));
    for (int r = 0; r < n; ++r) {
        const std::vector<QString> &src = rows[size_t(r)];
        const int m = qMin(cols_, int(src.size()));
        for (int c = 0; c < m; ++c)
            cells_[r][c] = src[size_t(c)];
    }
    if (Rows() > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, cols_ - 1), {Qt::DisplayRole});
}

void StringGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QVariant hintergrund = index.data(Qt::BackgroundRole);
    const bool gewaehlt = option.state.testFlag(QStyle::State_Selected);
    if (gewaehlt)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    else if (hintergrund.canConvert<QBrush>())
        painter->fillRect(option.rect, hintergrund.value<QBrush>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), model_(new StringGridModel(this))
{
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetSize(5, 5);
    model_->SetFixed(1, 1);
}

void StringGrid::SetSize(int cols, int rows)
{
    // The header keeps the widths of the columns that stay; new ones get the default.
    const int kept = qMin(cols, ColCount());
    model_->SetSize(cols, rows);
    ApplyDefaultWidths(kept);
}

void StringGrid::SetColCount(int cols) { SetSize(cols, RowCount()); }

void StringGrid::SetRowCount(int rows) { SetSize(ColCount(), rows); }

void StringGrid::SetFixedCols(int n) { model_->SetFixed(n, FixedRows()); }

void StringGrid::SetFixedRows(int n) { model_->SetFixed(FixedCols(), n); }

void StringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
    ApplyDefaultWidths(0);
}

void StringGrid::ApplyDefaultWidths(int fromCol)
{
    for (int c = fromCol; c < ColCount(); ++c)
        setColumnWidth(c, defaultColWidth_);
}

} // namespace tmk
