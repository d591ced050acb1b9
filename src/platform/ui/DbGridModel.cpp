/*
 * Mirrors the visible records of a table component as rows of a Qt table model. It keeps two lists
 * of record ids, one in the component's order and one in the order shown, plus the row of a record
 * being inserted, which is in neither list. Component events arrive in DataChanged and are turned
 * into single row inserts, moves and removals, with a full reset when an event does not fit the
 * mirror. Cell values are not copied: they are read from the component or its stored records when
 * asked for. Writes go the other way through setData, which puts the component into edit before
 * assigning the field.
 */
#include "platform/ui/DbGridModel.h"

#include "platform/db/Table.h"
#include "platform/ui/Guard.h"

#include <algorithm>
#include <limits>

namespace tmk {

// ================================================================ DbGridColumn

DbGridColumn::DbGridColumn(DbGridModel *model, const QString &name, const QString &fieldName)
    : QObject(model), model_(model), fieldName_(fieldName), caption_(fieldName)
{
    setObjectName(name);
}

// Refresh resets the whole model, which looks up the field again and also re-sorts. The cost is
// that a view loses its current cell and selection.
void DbGridColumn::SetFieldName(const QString &fieldName)
{
    fieldName_ = fieldName;
    model_->Refresh();
}

void DbGridColumn::SetCaption(const QString &caption)
{
    caption_ = caption;
    const int c = LogicalIndex();
    emit model_->headerDataChanged(Qt::Horizontal, c, c);
}

void DbGridColumn::SetWidth(int width)
{
    // A negative width is stored as 0. The model only passes the change on to OnColumnChanged;
    // applying it to a header is left to that handler.
    width_ = qMax(0, width);
    model_->ColumnChanged(this);
}

void DbGridColumn::SetVisible(bool visible)
{
    // A hidden column stays in the model's columns and keeps its logical index, so it can still
    // take part in the sorting.
    visible_ = visible;
    model_->ColumnChanged(this);
}

Qt::Alignment DbGridColumn::Alignment() const
{
    // Empty flags mean that no alignment was set; then the field's type decides, numbers to the
    // right and everything else to the left, also when the field was not found.
    if (alignment_)
        return alignment_;
    if (field_ && IsNumericType(field_->DataType()))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void DbGridColumn::SetAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    const int c = LogicalIndex();
    // Without rows there is no valid index range to report.
    if (model_->rowCount() > 0)
        emit model_->dataChanged(model_->index(0, c), model_->index(model_->rowCount() - 1, c),
                                 {Qt::TextAlignmentRole});
}

// Keeps the other sorting columns. A column not yet sorting is added as the last key, and None
// takes it out.
void DbGridColumn::SetSortOrder(tmk::SortOrder order) { model_->SetSort(this, order, true); }

// Place among the sort keys, 0 for the first one and -1 when the column does not sort. The
// const_cast is needed only because the list holds non-const pointers.
int DbGridColumn::SortIndex() const { return int(model_->sortList_.indexOf(const_cast<DbGridColumn *>(this))); }

int DbGridColumn::LogicalIndex() const { return int(model_->columns_.indexOf(const_cast<DbGridColumn *>(this))); }

// The position shown counts hidden columns too. Without a header the logical index stands in for
// it.
int DbGridColumn::Index() const
{
    const int c = LogicalIndex();
    return model_->header_ ? model_->header_->visualIndex(c) : c;
}

void DbGridColumn::SetIndex(int position)
{
    if (!model_->header_)
        return;
    const int from = Index();
    // Clamped to the existing columns: with 5 columns, 9 becomes 4 and -3 becomes 0.
    position = qBound(0, position, model_->ColumnCount() - 1);
    if (from >= 0 && from != position)
        model_->header_->moveSection(from, position);
}

// A field with a negative index counts as missing. Callers use the index directly into a record's
// Values, where -1 cast to size_t would be far out of range.
tmk::Field *DbGridColumn::Field() const { return field_ && field_->Index() >= 0 ? field_ : nullptr; }

// ================================================================ DbGridModel

DbGridModel::DbGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void DbGridModel::SetDataSource(tmk::DataSource *src)
{
    if (Follow(src))
        Refresh();
}

// ---------------------------------------------------------------- columns

DbGridColumn *DbGridModel::AddColumn(const QString &name, const QString &fieldName)
{
    // The new column goes to the end, so the logical indexes of the existing ones stay valid.
    const int c = int(columns_.size());
    beginInsertColumns({}, c, c);
    auto *col = new DbGridColumn(this, name, fieldName);
    columns_.append(col);
    endInsertColumns();
    ResolveColumns();
    // Runs last, so that the handler finds the column in the model with its field already looked
    // up.
    if (OnColumnAdded)
        OnColumnAdded(col);
    return col;
}

void DbGridModel::ClearColumns()
{
    if (columns_.isEmpty())
        return;
    // Remembered before the list is emptied, because Sorted() can no longer tell afterwards and
    // OnSortChanged should run only for a real change.
    const bool sorted = Sorted();
    // The sort list points to the columns deleted below, so it has to be empty before they go.
    sortList_.clear();
    beginResetModel();
    qDeleteAll(columns_);
    columns_.clear();
    endResetModel();
    // Rebuilds the rows too: without sort keys the view order falls back to the component's order.
    Reset();
    if (sorted && OnSortChanged)
        OnSortChanged();
}

DbGridColumn *DbGridModel::Column(int logical) const
{
    return logical >= 0 && logical < columns_.size() ? columns_[logical] : nullptr;
}

// Object names of all columns are tried first, then field names, both without regard to case. A
// column named like another column's field therefore wins.
DbGridColumn *DbGridModel::ColumnByName(const QString &name) const
{
    for (DbGridColumn *c : columns_)
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return ColumnByField(name);
}

DbGridColumn *DbGridModel::ColumnByField(const QString &fieldName) const
{
    for (DbGridColumn *c : columns_)
        if (c->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// Must run whenever the columns or the component's fields may have changed. While the component is
// inactive the pointers are cleared, so no column keeps a field of a closed table.
void DbGridModel::ResolveColumns()
{
    Table *t = Active() ? DataSet() : nullptr;
    for (DbGridColumn *c : columns_)
        c->field_ = t ? t->FindField(c->fieldName_) : nullptr;
}

void DbGridModel::ColumnChanged(DbGridColumn *column)
{
    if (OnColumnChanged)
        OnColumnChanged(column);
}

// ---------------------------------------------------------------- rows

const Record *DbGridModel::RecordOf(Bookmark id) const
{
    Table *t = DataSet();
    if (id == 0 || !t || !t->File())
        return nullptr;
    return t->File()->RecordById(id);
}

// Turns a shown row into an index into view_, which has no entry for the insert row. With
// insertAt_ at 2, row 1 gives 1, row 2 gives -1 and row 3 gives 2.
int DbGridModel::OrderIndex(int row) const
{
    if (row < 0 || row == insertAt_)
        return -1;
    const int k = (insertAt_ >= 0 && row > insertAt_) ? row - 1 : row;
    return k < int(view_.size()) ? k : -1;
}

Bookmark DbGridModel::RowRecord(int row) const
{
    const int k = OrderIndex(row);
    return k < 0 ? 0 : view_[size_t(k)];
}

// Position of an id in the list, or -1. The index is built on the first lookup after a change, so
// whoever changes table_ or view_ must set the matching Dirty flag, or lookups return old
// positions.
int DbGridModel::Positions::Of(const std::vector<Bookmark> &list, Bookmark id)
{
    // Rebuilt after every reset of a grid: one sorted array, no allocation per row.
    if (Dirty) {
        Index.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            Index[i] = {list[i], int(i)};
        std::sort(Index.begin(), Index.end());
        Dirty = false;
    }
    // Paired with the smallest int, the searched id sorts before every real entry with that id, so
    // lower_bound stops at its first one.
    auto it = std::lower_bound(Index.begin(), Index.end(), std::pair<Bookmark, int>(id, std::numeric_limits<int>::min()));
    return it == Index.end() || it->first != id ? -1 : it->second;
}

int DbGridModel::TableRow(Bookmark b) const { return b == 0 ? -1 : TablePos(b); }

int DbGridModel::RowOfRecord(Bookmark b) const
{
    if (b == 0)
        return -1;
    // Unsorted, view_ equals table_, so the table's index serves and the view's need not be built.
    const int k = Sorted() ? ViewPos(b) : TablePos(b);
    return k < 0 ? -1 : ViewRow(k);
}

int DbGridModel::CurrentRow() const
{
    Table *t = DataSet();
    if (!Active() || !t)
        return -1;
    // The record being inserted has no row in the lists yet, so its place comes from insertAt_.
    // That is still -1 until SyncInsertRow has run.
    if (t->State() == DataSetState::Insert)
        return insertAt_;
    return RowOfRecord(t->GetBookmark());
}

QVariant DbGridModel::CellValue(int row, int column) const
{
    Table *t = DataSet();
    const DbGridColumn *col = Column(column);
    tmk::Field *f = col ? col->Field() : nullptr;
    if (!t || !f || !Active())
        return {};
    // The second test matters: insertAt_ is -1 without an insert row, and a row of -1 would match
    // it.
    if (row == insertAt_ && insertAt_ >= 0)
        return t->Editing() ? t->CurrentValue(f->Index()) : QVariant();
    const Bookmark id = RowRecord(row);
    // The record in edit shows its pending values; other rows, and this one outside Edit, show
    // what is stored.
    if (id != 0 && t->State() == DataSetState::Edit && t->GetBookmark() == id)
        return t->CurrentValue(f->Index());
    const Record *r = RecordOf(id);
    return r ? r->Values[size_t(f->Index())] : QVariant();
}

QString DbGridModel::CellText(int row, int column, bool display) const
{
    const DbGridColumn *col = Column(column);
    const tmk::Field *f = col ? col->Field() : nullptr;
    return f ? f->TextOf(CellValue(row, column), display) : QString();
}

// ---------------------------------------------------------------- sorting

int DbGridModel::Compare(const Record *a, const Record *b) const
{
    // The first key that differs decides. Columns without a field are skipped. The stored values
    // are compared, not pending ones, so typing in a cell does not change the order.
    for (const DbGridColumn *c : sortList_) {
        const tmk::Field *f = c->Field();
        if (!f)
            continue;
        const size_t i = size_t(f->Index());
        // Text without regard to case, as the user reads it.
        int r = CompareValue(a->Values[i], b->Values[i], f->DataType(), true);
        if (r != 0)
            return c->sortOrder_ == SortOrder::Descending ? -r : r;
    }
    // Ties fall back to the component's order, so two different records in the table do not
    // compare equal. This makes std::sort sufficient and gives each record one definite place, but
    // needs table_ to be up to date first.
    const int pa = TablePos(a->Id), pb = TablePos(b->Id);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

// Where r goes in view_ (leaving out view_[skip]) so that view_ stays sorted.
int DbGridModel::SortedIndexFor(const Record *r, int skip) const
{
    // A binary search over the list as if view_[skip] were gone. With 5 entries and skip 2, hi
    // starts at 4 and mid 2 reads entry 3. The result is thus the index after removal, as MoveRow
    // expects it. A skip of -1 searches the whole list.
    int lo = 0, hi = int(view_.size()) - (skip >= 0 ? 1 : 0);
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int k = (skip >= 0 && mid >= skip) ? mid + 1 : mid;
        const Record *other = RecordOf(view_[size_t(k)]);
        if (other && Compare(r, other) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void DbGridModel::SortView()
{
    // Starts from the component's order each time. table_ must be filled and tablePos_ marked
    // dirty if it changed, because Compare looks up positions there.
    viewPos_.Dirty = true;
    view_ = table_;
    if (!Sorted())
        return;
    std::vector<const Record *> recs;
    recs.reserve(view_.size());
    for (Bookmark id : view_)
        if (const Record *r = RecordOf(id))
            recs.push_back(r);
    std::sort(recs.begin(), recs.end(), [this](const Record *a, const Record *b) { return Compare(a, b) < 0; });
    view_.clear();
    for (const Record *r : recs)
        view_.push_back(r->Id);
}

void DbGridModel::SetSort(DbGridColumn *column, tmk::SortOrder order, bool keepOthers)
{
    if (!column || !columns_.contains(column))
        return;
    if (!keepOthers) {
        for (DbGridColumn *c : sortList_)
            if (c != column)
                c->sortOrder_ = SortOrder::None;
        // Only other columns are dropped; the column itself stays in the list if it was there.
        sortList_.removeIf([column](DbGridColumn *c) { return c != column; });
    }
    column->sortOrder_ = order;
    if (order == SortOrder::None)
        sortList_.removeAll(column);
    else if (!sortList_.contains(column))
        sortList_.append(column);
    Resort();
    if (OnSortChanged)
        OnSortChanged();
}

void DbGridModel::ClearSorting()
{
    if (sortList_.isEmpty())
        return;
    for (DbGridColumn *c : sortList_)
        c->sortOrder_ = SortOrder::None;
    sortList_.clear();
    Resort();
    if (OnSortChanged)
        OnSortChanged();
}

// A new view order under the same rows: the view keeps its current row and selection.
void DbGridModel::Resort()
{
    // Must come before the persistent indexes are read: views may create some in answer to this
    // signal, for their selection or current cell.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<Bookmark> ids;
    ids.reserve(size_t(before.size()));
    // Rows have to be turned into ids before SortView, while row numbers still refer to the old
    // order. -1 marks the insert row, which has no record id.
    for (const QModelIndex &i : before)
        ids.push_back(IsInsertRow(i.row()) ? -1 : RowRecord(i.row()));
    SortView();
    if (insertAt_ >= 0)
        insertAt_ = InsertRowPlace();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype n = 0; n < before.size(); ++n) {
        const Bookmark id = ids[size_t(n)];
        const int row = id == -1 ? insertAt_ : RowOfRecord(id);
        // A record no longer in the view gets an invalid index, which drops the old one from the
        // selection.
        after.append(row >= 0 ? index(row, before[n].column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------- editing

bool DbGridModel::CellEditable(int row, int column) const
{
    const DbGridColumn *col = Column(column);
    const tmk::Field *f = col ? col->Field() : nullptr;
    // The grid, the component, the column and the field all have to allow it. flags and WriteCell
    // both ask here.
    if (!editing_ || !Active() || !f || col->readOnly_ || f->ReadOnly)
        return false;
    return row >= 0 && row < rowCount();
}

void DbGridModel::StartEditing(int row)
{
    Table *t = DataSet();
    if (!t || !Active())
        return;
    // On the insert row the component is already at the right record, so it must not be moved.
    if (!IsInsertRow(row)) {
        const Bookmark id = RowRecord(row);
        if (id != 0 && t->GetBookmark() != id) {
            // Leaving the record being edited may move rows: find the target again after it.
            t->CheckBrowseMode();
            // MoveToRow wants the component's position, not the shown row, which differs under
            // sorting or with an insert row. It is looked up by id only now, after
            // CheckBrowseMode.
            const int p = TableRow(id);
            if (p < 0)
                Abort();
            t->MoveToRow(p);
        }
    }
    t->Edit();
}

// Writes only real changes, so closing an untouched editor does not put the component into Edit.
// OnCellWritten runs after the field has taken the value, and not when the write raises.
void DbGridModel::WriteCell(int row, int column, const QVariant &value, int role)
{
    DbGridColumn *col = Column(column);
    if (!CellEditable(row, column))
        return;
    tmk::Field *f = col->Field();
    if (role == Qt::CheckStateRole) {
        const bool on = value.toInt() == Qt::Checked;
        const QVariant now = CellValue(row, column);
        // A cell without a value displays as unchecked but still takes False, because it fails
        // isValid().
        if (now.isValid() && now.toBool() == on)
            return;
        StartEditing(row);
        f->SetAsBoolean(on);
    } else if (role == Qt::EditRole) {
        // The case is converted before comparing, so text that differs only by this conversion
        // counts as unchanged. The comparison uses the edit text, not the display format, since
        // that is what the editor holds.
        const QString text = ApplyCharCase(value.toString(), col->charCase_);
        if (text == CellText(row, column, false))
            return;
        StartEditing(row);
        f->SetAsString(text);
    } else {
        return;
    }
    if (OnCellWritten)
        OnCellWritten(col);
}

bool DbGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    // Starting the edit or assigning the field can raise, and Qt calls setData from its own event
    // handling, so the write runs inside Guarded.
    return Guarded([&] { WriteCell(index.row(), index.column(), value, role); });
}

// ---------------------------------------------------------------- QAbstractTableModel

int DbGridModel::rowCount(const QModelIndex &parent) const
{
    // Rows and columns exist only at the top level; Qt expects a table to report none below a
    // valid index.
    if (parent.isValid())
        return 0;
    return int(view_.size()) + (insertAt_ >= 0 ? 1 : 0);
}

int DbGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DbGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const DbGridColumn *col = Column(index.column());
    const tmk::Field *f = col ? col->Field() : nullptr;
    if (!f)
        return {};
    const bool isBool = f->DataType() == FieldType::Boolean;
    switch (role) {
    case Qt::DisplayRole:
        // Boolean cells give no text, so only their check box is painted.
        if (isBool)
            return {};
        return f->TextOf(CellValue(index.row(), index.column()), true);
    case Qt::EditRole:
        return f->TextOf(CellValue(index.row(), index.column()), false);
    case Qt::CheckStateRole:
        if (!isBool)
            return {};
        return CellValue(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(col->Alignment());
    default:
        return {};
    }
}

QVariant DbGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Vertical) {
        // An empty string for ordinary rows keeps row numbers out of the vertical header.
        if (role == Qt::DisplayRole)
            return IsInsertRow(section) ? QStringLiteral("*") : QString();
        return {};
    }
    const DbGridColumn *col = Column(section);
    if (!col)
        return {};
    if (role == Qt::DisplayRole)
        return col->caption_;
    return {};
}

Qt::ItemFlags DbGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CellEditable(index.row(), index.column())) {
        const DbGridColumn *col = Column(index.column());
        // Boolean cells get the check flag instead of the edit flag, so no text editor opens for
        // them.
        if (col->Field()->DataType() == FieldType::Boolean)
            fl |= Qt::ItemIsUserCheckable;
        else
            fl |= Qt::ItemIsEditable;
    }
    return fl;
}

// ---------------------------------------------------------------- following the component

void DbGridModel::DataChanged(DataEvent e, tmk::Field *, int pos, int pos2)
{
    // Handled before the update lock and the counter: it has to reach the handler even during
    // BeginUpdate, as it is the chance to write an open editor before the post.
    if (e == DataEvent::UpdateRecord) {
        if (OnUpdateRecord)
            OnUpdateRecord(); // may raise: the post stops
        return;
    }
    if (updateCount_ > 0)
        return; // EndUpdate reads everything again
    // Handlers can trigger further events while one is handled. The depth makes OnNotified run
    // only once the outermost event is done and the rows are settled.
    ++notifying_;
    try {
        switch (e) {
        case DataEvent::ActiveChanged:
        case DataEvent::DataSetChanged: Reset(); break;
        case DataEvent::StateChanged:
            // First the insert row appears or goes, then the current row is repainted, since
            // entering or leaving Edit changes where its values are read from.
            SyncInsertRow();
            EmitRowChanged(CurrentRow());
            break;
        case DataEvent::FieldChanged: EmitRowChanged(CurrentRow()); break;
        // Scrolling changes no rows here, but OnNotified still runs below, which lets a view
        // follow the current record.
        case DataEvent::RecordScrolled: break;
        case DataEvent::RowInserted: InsertRecordAt(pos); break;
        case DataEvent::RowRemoved: RemoveRecordAt(pos); break;
        case DataEvent::RowUpdated: UpdateRecordAt(pos, pos2); break;
        case DataEvent::UpdateRecord: break;
        }
    } catch (...) {
        // Without this an exception would leave the depth above 0 and OnNotified would not run
        // again.
        --notifying_;
        throw;
    }
    --notifying_;
    if (notifying_ == 0 && OnNotified)
        OnNotified(e);
}

void DbGridModel::EndUpdate()
{
    // Calls nest, and only the last EndUpdate reads the rows again. One without a BeginUpdate does
    // nothing.
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0)
        Refresh();
}

void DbGridModel::Refresh()
{
    // Counts as a notification like an event does, so the handler runs after the reset and not
    // inside an outer one.
    ++notifying_;
    Reset();
    --notifying_;
    if (notifying_ == 0 && OnNotified)
        OnNotified(DataEvent::DataSetChanged);
}

void DbGridModel::Reset()
{
    // Reads everything again from the component. The order inside matters: the fields are needed
    // for sorting, table_ for view_, and view_ for the place of the insert row.
    beginResetModel();
    table_.clear();
    view_.clear();
    insertAt_ = -1;
    tablePos_.Dirty = true;
    viewPos_.Dirty = true;
    ResolveColumns();
    Table *t = DataSet();
    if (Active() && t) {
        const int n = t->VisibleCount();
        table_.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            table_.push_back(t->VisibleRecord(i)->Id);
        SortView();
        if (t->State() == DataSetState::Insert)
            insertAt_ = InsertRowPlace();
    }
    endResetModel();
}

void DbGridModel::EmitRowChanged(int row)
{
    // A current row of -1 arrives here when no record is shown, and there is no index to report.
    if (row < 0 || row >= rowCount() || columns_.isEmpty())
        return;
    // The whole row, so that an open cell editor keeps what is typed in it.
    emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

// Where the record being inserted shows: before the record the component shows after it (at the
// end when it appends). insertAt_ must be -1 or ignored by the caller.
int DbGridModel::InsertRowPlace() const
{
    Table *t = DataSet();
    const int tIns = t ? t->InsertRow() : -1;
    // -1 means that there is no record after the new one, so it shows at the end.
    if (tIns < 0 || tIns >= int(table_.size()))
        return int(view_.size());
    if (!Sorted())
        return tIns;
    // InsertRow counts in the component's order. If it gives 2 and the record at table_[2] is
    // shown first, the insert row goes to row 0.
    const int k = ViewPos(table_[size_t(tIns)]);
    return k < 0 ? int(view_.size()) : k;
}

void DbGridModel::SyncInsertRow()
{
    Table *t = DataSet();
    const bool want = Active() && t && t->State() == DataSetState::Insert;
    // Compares the state with what is shown, so repeated state events neither add a second insert
    // row nor remove one twice.
    if (want && insertAt_ < 0) {
        const int k = InsertRowPlace();
        beginInsertRows({}, k, k);
        insertAt_ = k;
        endInsertRows();
    } else if (!want && insertAt_ >= 0) {
        RemoveInsertRow();
    }
}

void DbGridModel::RemoveInsertRow()
{
    if (insertAt_ < 0)
        return;
    beginRemoveRows({}, insertAt_, insertAt_);
    insertAt_ = -1;
    endRemoveRows();
}

void DbGridModel::InsertRecordAt(int pos)
{
    Table *t = DataSet();
    // pos may equal the mirror's size, which is an append. Anything beyond means the mirror has
    // missed something, and a reset brings it back in line.
    if (!t || !Active() || pos < 0 || pos >= t->VisibleCount() || pos > int(table_.size())) {
        Reset();
        return;
    }
    const Record *r = t->VisibleRecord(pos);
    // This component's own new record was posted: its row becomes the record's.
    if (insertAt_ >= 0 && t->State() == DataSetState::Insert && t->GetBookmark() == r->Id)
        RemoveInsertRow();
    table_.insert(table_.begin() + pos, r->Id);
    tablePos_.Dirty = true;
    // Searched only after table_ holds the new id, because Compare breaks ties by table position.
    const int k = Sorted() ? SortedIndexFor(r, -1) : pos;
    const int v = ViewRow(k);
    beginInsertRows({}, v, v);
    view_.insert(view_.begin() + k, r->Id);
    viewPos_.Dirty = true;
    // A record placed before the insert row pushes it down by one. With k equal to insertAt_ the
    // record goes below it, and the insert row keeps its place.
    if (insertAt_ >= 0 && k < insertAt_)
        ++insertAt_;
    endInsertRows();
}

void DbGridModel::RemoveRecordAt(int pos)
{
    if (pos < 0 || pos >= int(table_.size())) {
        Reset();
        return;
    }
    const Bookmark id = table_[size_t(pos)];
    const int k = Sorted() ? ViewPos(id) : pos;
    table_.erase(table_.begin() + pos);
    tablePos_.Dirty = true;
    if (k < 0) {
        Reset();
        return;
    }
    // The shown row is taken while view_ and insertAt_ still describe the old state, as
    // beginRemoveRows needs it.
    const int v = ViewRow(k);
    beginRemoveRows({}, v, v);
    view_.erase(view_.begin() + k);
    viewPos_.Dirty = true;
    if (insertAt_ >= 0 && k < insertAt_)
        --insertAt_;
    endRemoveRows();
}

void DbGridModel::UpdateRecordAt(int oldPos, int newPos)
{
    Table *t = DataSet();
    // The component already has the new order while table_ still has the old one. The same id must
    // stand at newPos there and at oldPos here, otherwise the mirror is off and is read again.
    if (!t || oldPos < 0 || oldPos >= int(table_.size()) || newPos < 0 ||
        newPos >= t->VisibleCount() || t->VisibleRecord(newPos)->Id != table_[size_t(oldPos)]) {
        Reset();
        return;
    }
    const Bookmark id = table_[size_t(oldPos)];
    // Most posts leave the record where it was: then the positions stay valid (rebuilding them
    // on every post of a walk over thousands of rows made each post cost the whole table).
    if (newPos != oldPos) {
        table_.erase(table_.begin() + oldPos);
        table_.insert(table_.begin() + newPos, id);
        tablePos_.Dirty = true;
    }
    int kOld = oldPos, kNew = newPos;
    if (Sorted()) {
        kOld = ViewPos(id);
        if (kOld < 0) {
            Reset();
            return;
        }
        // The changed values can move the record in the sorted view even when its table position
        // is the same. Its old entry is left out of the search, as view_ is only known to be in
        // order without it.
        kNew = SortedIndexFor(t->VisibleRecord(newPos), kOld);
    }
    MoveRow(kOld, kNew, id);
}

// Moves view_[kOld] to kNew (its index once it is moved), telling the view.
void DbGridModel::MoveRow(int kOld, int kNew, Bookmark id)
{
    const int vOld = ViewRow(kOld);
    // Works out the insert row's place after the move. With rows A, *, B, C, moving A from 0 to 2
    // takes ia from 1 to 0 and gives vNew 3, so the rows become *, B, C, A.
    int ia = insertAt_;
    if (ia >= 0 && kOld < ia)
        --ia;
    if (ia >= 0 && kNew < ia)
        ++ia;
    const int vNew = kNew + ((ia >= 0 && kNew >= ia) ? 1 : 0);
    const bool moves = vNew != vOld;
    // Qt wants the destination counted before the move, hence one more when moving down: from row
    // 0 to row 3 it is 4. A move onto the same place is not allowed, so it is left out.
    if (moves)
        beginMoveRows({}, vOld, vOld, {}, vNew > vOld ? vNew + 1 : vNew);
    if (kNew != kOld) {
        view_.erase(view_.begin() + kOld);
        view_.insert(view_.begin() + kNew, id);
        viewPos_.Dirty = true;
    }
    insertAt_ = ia;
    if (moves)
        endMoveRows();
    // Also sent when nothing moved, because the record's values have changed.
    EmitRowChanged(vNew);
}

// Compares the mirror with the component and reports the first difference in why, which may be
// null. It changes no rows.
bool DbGridModel::CheckConsistency(QString *why) const
{
    auto fail = [why](const QString &m) {
        if (why)
            *why = m;
        return false;
    };
    Table *t = DataSet();
    if (!Active() || !t)
        return view_.empty() && table_.empty() && insertAt_ < 0 ? true : fail("rows while inactive");
    // During BeginUpdate events are skipped, so the mirror may lag behind until EndUpdate.
    if (updateCount_ > 0)
        return true;
    if (int(table_.size()) != t->VisibleCount())
        return fail(QStringLiteral("%1 rows mirrored, %2 visible").arg(table_.size()).arg(t->VisibleCount()));
    for (int i = 0; i < t->VisibleCount(); ++i)
        if (table_[size_t(i)] != t->VisibleRecord(i)->Id)
            return fail(QStringLiteral("row %1 differs").arg(i));
    if (view_.size() != table_.size())
        return fail("view and table differ in size");
    // Sorted copies are compared, which finds missing, foreign and duplicate ids whatever the view
    // order is.
    std::vector<Bookmark> a = view_, b = table_;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        return fail("view is no permutation of the table");
    if (!Sorted() && view_ != table_)
        return fail("unsorted view not in table order");
    for (size_t i = 1; Sorted() && i < view_.size(); ++i)
        if (Compare(RecordOf(view_[i - 1]), RecordOf(view_[i])) > 0)
            return fail(QStringLiteral("view not sorted at %1").arg(i));
    const bool inserting = t->State() == DataSetState::Insert;
    // Between events an insert row must be shown exactly while the component is in Insert.
    if (inserting != (insertAt_ >= 0))
        return fail("insert row does not follow the state");
    return true;
}

} // namespace tmk
