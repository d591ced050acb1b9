/*
 * Holds texts row by row in one table model and shows them through four table views that share
 * that model and one selection: the grid itself and three parts laid over its edges. The grid's
 * headers and scroll bars are the reference; sizes and positions flow from them to the parts
 * through signals, FixedSizes and FixedPlaces. A change of size goes to the model first, then to
 * the column widths, then to the parts. The model reports every change by signal, so the four
 * views repaint from the same data.
 */
#include "platform/ui/StringGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>

namespace tmk {

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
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
        // The palette is read at each call, so headings follow a changed application palette.
        // Other cells give no brush, and the view's own background stays.
        if (IsFixed(index.column(), index.row()))
            return QApplication::palette().brush(QPalette::Button);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    // A heading stays enabled, so it can become the current cell though never a selected one;
    // scrollTo therefore has to cope with fixed cells too.
    if (!index.isValid() || IsFixed(index.column(), index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StringGridModel::SetSize(int cols, int rows)
{
    cols = qMax(cols, 0);
    rows = qMax(rows, 0);
    // A reset makes the views drop their selection and current cell. Both cells_ and cols_ must be
    // changed before it ends, or the views would read rows whose length differs from cols_.
    beginResetModel();
    // Rows added here start without cells, so the loop below gives every row its length. Going
    // from 5 x 5 to 3 columns and 7 rows cuts two texts off each old row and adds two rows of
    // three empty cells.
    cells_.resize(rows);
    for (QVector<QString> &r : cells_)
        r.resize(cols);
    // Stored apart from cells_, so a grid of 0 rows still knows its column count.
    cols_ = cols;
    endResetModel();
}

void StringGridModel::SetFixed(int fixedCols, int fixedRows)
{
    // Not capped at the grid's size, so the counts survive a grid that shrinks and grows again;
    // code that walks the fixed rows or columns takes the smaller of the two numbers.
    fixedCols_ = qMax(fixedCols, 0);
    fixedRows_ = qMax(fixedRows, 0);
    // Without a role list the signal covers all roles, which the headings' background needs. An
    // empty grid has no valid corner cells to name.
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
    // Only the overlap is written: two rows of three texts given to a 5 x 5 grid change 6 cells
    // and leave the other 19 as they were.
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
    // Cells that are not headings return an empty variant, which does not convert to a brush, so
    // nothing is filled for them. The selection colour takes precedence over the heading colour.
    const QVariant hintergrund = index.data(Qt::BackgroundRole);
    const bool gewaehlt = option.state.testFlag(QStyle::State_Selected);
    if (gewaehlt)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    else if (hintergrund.canConvert<QBrush>())
        painter->fillRect(option.rect, hintergrund.value<QBrush>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // The view uses the same painter for the next cell, so clip, font and pen must be put back.
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

namespace {

// Hands the wheel turned over a fixed part to the grid, which scrolls.
class RadAnsGitter : public QObject {
public:
    // The parent is the part being watched, so the filter is deleted with it; gitter_ is only
    // borrowed.
    RadAnsGitter(QObject *parent, QWidget *gitter) : QObject(parent), gitter_(gitter) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Wheel)
            return false;
        QCoreApplication::sendEvent(gitter_, e);
        // Consuming the event keeps the part from scrolling by itself and getting out of step with
        // the grid.
        return true;
    }

private:
    QWidget *gitter_;
};

} // namespace

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), model_(new StringGridModel(this))
{
    // Must come before the parts are made, since setModel creates the selection model they share.
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);

    // Laid over the grid in this order: the corner over the other two.
    fixedTop_ = FixedPart();
    fixedLeft_ = FixedPart();
    fixedCorner_ = FixedPart();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int breite) {
        for (QTableView *v : {fixedTop_, fixedLeft_, fixedCorner_})
            v->setColumnWidth(c, breite);
        FixedPlaces();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int hoehe) {
        // The left part shows all rows and needs every height; the top part and the corner show
        // only the fixed ones, so other heights are not passed on to them.
        fixedLeft_->setRowHeight(r, hoehe);
        if (r < FixedRows()) {
            fixedTop_->setRowHeight(r, hoehe);
            fixedCorner_->setRowHeight(r, hoehe);
        }
        FixedPlaces();
    });
    // A scroll bar clamps a value to its own range, so one that arrives before the part is laid
    // out can be cut short. The rangeChanged handlers below send it again.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixedTop_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedLeft_->verticalScrollBar(), &QScrollBar::setValue);
    // A part that lays itself out anew keeps the grid's scroll position.
    connect(fixedTop_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fixedTop_->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(fixedLeft_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fixedLeft_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });

    // Only now, because FixedSizes uses all three parts without testing for null.
    SetSize(5, 5);
    SetFixedCols(1);
    SetFixedRows(1);
}

QTableView *StringGrid::FixedPart()
{
    auto *v = new QTableView(this);
    v->setModel(model_);
    // Sharing the selection lets a click in a part move the grid's current cell. It has to follow
    // setModel, which installs a separate selection model.
    v->setSelectionModel(selectionModel());
    v->setItemDelegate(itemDelegate());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // The grid decides the sizes: a part takes each as it is, however small.
    v->verticalHeader()->setMinimumSectionSize(0);
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    // The current cell is the grid's: only the grid scrolls to it, the parts follow the grid.
    v->setAutoScroll(false);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    // Wheel events reach a view through its viewport, so both the filter and its target are
    // viewports.
    v->viewport()->installEventFilter(new RadAnsGitter(v, viewport()));
    // Hidden until FixedPlaces finds an area for it.
    v->hide();
    return v;
}

void StringGrid::FixedSizes()
{
    for (QTableView *v : {fixedTop_, fixedLeft_, fixedCorner_}) {
        v->setWordWrap(wordWrap());
        v->setTextElideMode(textElideMode());
        v->setShowGrid(showGrid());
        v->setGridStyle(gridStyle());
        // Defaults go before the single sizes: setting a default also resizes existing sections
        // and would overwrite the sizes copied below.
        v->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
        v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int c = 0; c < ColCount(); ++c)
            v->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < RowCount(); ++r)
        fixedLeft_->setRowHeight(r, rowHeight(r));
    // With 3 fixed rows in a grid of 2, only rows 0 and 1 exist to be copied.
    for (int r = 0; r < qMin(FixedRows(), RowCount()); ++r) {
        fixedTop_->setRowHeight(r, rowHeight(r));
        fixedCorner_->setRowHeight(r, rowHeight(r));
    }
    FixedPlaces();
}

int StringGrid::FixedHeight() const
{
    // Fixed rows of 20 and 30 pixels give 50; no fixed rows, or an empty grid, give 0, which hides
    // the part.
    int h = 0;
    for (int r = 0; r < qMin(FixedRows(), RowCount()); ++r)
        h += rowHeight(r);
    return h;
}

int StringGrid::FixedWidth() const
{
    int w = 0;
    for (int c = 0; c < qMin(FixedCols(), ColCount()); ++c)
        w += columnWidth(c);
    return w;
}

void StringGrid::FixedPlaces()
{
    // The base class can call updateGeometries while the constructor has not made the parts yet.
    if (!fixedTop_)
        return;
    // The parts are children of the grid, not of its viewport, so they are placed by the
    // viewport's position inside the grid.
    const QRect vp = viewport()->geometry();
    // Capped at the viewport, so that large fixed areas do not cover the scroll bars.
    const int h = qMin(FixedHeight(), vp.height());
    const int w = qMin(FixedWidth(), vp.width());
    // In a viewport of 300 x 200 with fixed sizes of 64 wide and 20 high, the top part is 300 x
    // 20, the left part 64 x 200 and the corner 64 x 20.
    fixedTop_->setGeometry(vp.x(), vp.y(), vp.width(), h);
    fixedLeft_->setGeometry(vp.x(), vp.y(), w, vp.height());
    fixedCorner_->setGeometry(vp.x(), vp.y(), w, h);
    fixedTop_->setVisible(h > 0);
    fixedLeft_->setVisible(w > 0);
    fixedCorner_->setVisible(h > 0 && w > 0);
    // Over the grid's cells, the corner over the other two.
    for (QTableView *v : {fixedTop_, fixedLeft_, fixedCorner_})
        v->raise();
    // Rows stay at the top, columns at the left edge; each moves along the other way.
    fixedTop_->verticalScrollBar()->setValue(0);
    fixedLeft_->horizontalScrollBar()->setValue(0);
    fixedCorner_->horizontalScrollBar()->setValue(0);
    fixedCorner_->verticalScrollBar()->setValue(0);
    fixedTop_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    fixedLeft_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void StringGrid::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    FixedPlaces();
}

void StringGrid::updateGeometries()
{
    // The base settles the scroll ranges first; FixedPlaces then copies the resulting positions.
    QTableView::updateGeometries();
    FixedPlaces();
}

void StringGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const bool festeZeile = index.isValid() && index.row() < FixedRows();
    const bool festeSpalte = index.isValid() && index.column() < FixedCols();
    const int senkrecht = verticalScrollBar()->value();
    const int waagrecht = horizontalScrollBar()->value();
    // The base treats the whole viewport as visible and may leave the cell under a fixed part, or
    // scroll for a heading that is in view anyway. The positions saved above allow the second to
    // be undone.
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    // Otherwise the bar goes back a step at a time until the row's top clears the fixed rows.
    // Scrolling by rows of 20 pixels with one fixed, row 3 at value 3 lies at 0, under the
    // heading; value 2 puts it at 20 and the loop ends. The test against the minimum ends it when
    // nothing is left to scroll. Columns work alike.
    if (festeZeile)
        v->setValue(senkrecht);
    else
        while (v->value() > v->minimum() && rowViewportPosition(index.row()) < FixedHeight())
            v->setValue(v->value() - 1);
    if (festeSpalte)
        h->setValue(waagrecht);
    else
        while (h->value() > h->minimum() && columnViewportPosition(index.column()) < FixedWidth())
            h->setValue(h->value() - 1);
}

void StringGrid::SetSize(int cols, int rows)
{
    // The header keeps the widths of the columns that stay; new ones get the default.
    const int kept = qMin(cols, ColCount());
    // kept had to be read before this call changes ColCount. From 5 to 8 columns it is 5, so
    // columns 5 to 7 get the default width; from 8 to 5 no column does.
    model_->SetSize(cols, rows);
    ApplyDefaultWidths(kept);
    FixedSizes();
}

void StringGrid::SetColCount(int cols) { SetSize(cols, RowCount()); }

void StringGrid::SetRowCount(int rows) { SetSize(ColCount(), rows); }

void StringGrid::SetFixedCols(int n)
{
    model_->SetFixed(n, FixedRows());
    FixedSizes();
}

void StringGrid::SetFixedRows(int n)
{
    model_->SetFixed(FixedCols(), n);
    // Heights of rows that were not fixed until now never reached the top part and the corner, so
    // they are copied here.
    FixedSizes();
}

void StringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
    // From column 0, so widths set one by one are replaced too.
    ApplyDefaultWidths(0);
    FixedSizes();
}

void StringGrid::SetDefaultRowHeight(int height)
{
    // This resizes the existing rows as well, including those set one by one. The header is the
    // only place the default height is kept.
    verticalHeader()->setDefaultSectionSize(height);
    FixedSizes();
}

void StringGrid::ApplyDefaultWidths(int fromCol)
{
    for (int c = fromCol; c < ColCount(); ++c)
        setColumnWidth(c, defaultColWidth_);
}

} // namespace tmk
