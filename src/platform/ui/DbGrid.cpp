/*
 * Keeps a table view and the table component's current record in step, in both directions. A
 * change in the component arrives as a model notification and moves the view through
 * SyncFromTable; a move by the user arrives in currentChanged, which moves the component and then
 * shows wherever it really stands. The syncing_ counter and the model's InNotification stop one
 * direction from setting off the other. A cell editor is recorded when the delegate creates it,
 * puts the component into edit at the first keystroke and hands over its text when the cell
 * commits or the record is about to post. Selected rows are remembered as bookmarks in the order
 * they were selected, so that they can be found again after a model reset.
 */
#include "platform/ui/DbGrid.h"

#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <unordered_set>

namespace tmk {

// ================================================================ DbGridDelegate

DbGridDelegate::DbGridDelegate(DbGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

// Besides building the editor, this records it in the grid, where CommitEditorForPost, EditingText
// and RevertEditText find it. The length limit, the case rule and the keystroke hook are added to
// line edits; another kind of editor is recorded without them.
QWidget *DbGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        const DbGridColumn *col = grid_->model_->Column(index.column());
        const Field *f = col ? col->Field() : nullptr;
        if (f && f->DataType() == FieldType::String && f->Size() > 0)
            le->setMaxLength(f->Size());
        if (col && col->CharCase() != CharCase::Normal)
            le->setValidator(new CaseValidator([c = col->CharCase()] { return c; }, le));
        // Kept as a persistent index because the lambda outlives this call and rows may be
        // inserted or removed while the editor is open.
        const QPersistentModelIndex at(index);
        DbGrid *grid = grid_;
        connect(le, &QLineEdit::textEdited, grid, [grid, le, at] {
            // A keystroke the case validator turned into a capital leaves the line edit
            // unmodified; what the user typed must not be replaced by the field's value.
            le->setModified(true);
            grid->EditorEdited(le, at);
        });
    }
    grid_->editor_ = w;
    grid_->editorIndex_ = index;
    // A new editor starts with the flag down, so its first keystroke asks the component for
    // permission to edit again.
    grid_->editorStarted_ = false;
    return w;
}

void DbGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // What the user typed stays, whatever the model reports meanwhile.
    if (auto *le = qobject_cast<QLineEdit *>(editor); le && le->isModified())
        return;
    // Filling a line edit by setText leaves its modified mark off. That is why the first fill gets
    // past the test above and why an untouched editor writes nothing in setModelData.
    QStyledItemDelegate::setEditorData(editor, index);
}

void DbGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // An editor the user did not change writes nothing, so that merely passing through a cell
    // does not make the record modified.
    if (auto *le = qobject_cast<QLineEdit *>(editor); le && !le->isModified())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void DbGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Changes the painting alone; the cell stays current and keyboard input still goes to it.
    if (!grid_->showFocusRect_)
        option->state &= ~QStyle::State_HasFocus;
    // Paints the current cell as selected without touching the selection model, so SelectedRecords
    // does not report it. This shows mainly with multiple selection, where the current cell can
    // lie outside the selection.
    if (grid_->invertSelect_ && index == grid_->currentIndex())
        option->state |= QStyle::State_Selected;
}

// ================================================================ DbGrid

DbGrid::DbGrid(QWidget *parent)
    : QTableView(parent), model_(new DbGridModel(this)), delegate_(new DbGridDelegate(this))
{
    // Must come before the header and selection connections below: setModel creates the selection
    // model they connect to, and it connects the view's own reset handling, which has to run ahead
    // of the modelReset handler further down.
    setModel(model_);
    setItemDelegate(delegate_);
    model_->AttachHeader(horizontalHeader());
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setSortingEnabled(false);
    // A header press would select the whole column (and move to its first row); the view
    // connects that in setSortingEnabled, so it is undone after it.
    QObject::disconnect(horizontalHeader(), &QHeaderView::sectionPressed, nullptr, nullptr);
    QObject::disconnect(horizontalHeader(), &QHeaderView::sectionEntered, nullptr, nullptr);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    ApplyEditTriggers();

    model_->OnNotified = [this](DataEvent e) {
        // Focus handlers run only where the component has finished its change.
        const bool settled = e == DataEvent::RecordScrolled || e == DataEvent::DataSetChanged ||
                             e == DataEvent::ActiveChanged || e == DataEvent::StateChanged;
        SyncFromTable(settled);
    };
    // Not guarded, unlike the other hooks: the exception of a refused value has to travel on to
    // the code that is posting.
    model_->OnUpdateRecord = [this] { CommitEditorForPost(); };
    model_->OnCellWritten = [this](DbGridColumn *c) {
        if (OnEditValueChanged)
            Guarded([&] { OnEditValueChanged(c); });
    };
    model_->OnSortChanged = [this] { UpdateSortIndicator(); };
    model_->OnColumnAdded = [this](DbGridColumn *c) { ApplyColumn(c); };
    model_->OnColumnChanged = [this](DbGridColumn *c) { ApplyColumn(c); };

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { Guarded([&] { HeaderClicked(logical); }); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        DbGridColumn *c = model_->Column(logical);
        // Hiding a column reports size 0. Without this test the column would lose the width it
        // needs when it is shown again.
        if (c && size > 0 && !horizontalHeader()->isSectionHidden(logical))
            c->width_ = size;
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &s, const QItemSelection &d) { SelectionChanged(s, d); });
    // The selection has to be saved as bookmarks before the reset, because the reset clears it and
    // row numbers mean nothing afterwards.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QList<Bookmark> sel = SelectedRecords();
        savedSel_.assign(sel.begin(), sel.end());
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // The same records stay selected, in the same order.
        restoringSel_ = true;
        // The order is rebuilt by SelectionChanged as the rows are selected one by one. With 7 and
        // 3 saved, and 3 now at row 0 and 7 at row 5, row 5 is selected first and the order is 7,
        // 3 again. Records without a row are dropped.
        selOrder_.clear();
        for (Bookmark b : savedSel_) {
            const int row = model_->RowOfRecord(b);
            if (row >= 0 && model_->columnCount() > 0)
                selectionModel()->select(model_->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        savedSel_.clear();
        restoringSel_ = false;
    });
    focus_ = std::make_unique<FocusWatch>(this, [this] { RunHandler(OnEnter); }, [this] { RunHandler(OnExit); });
}

DbGrid::~DbGrid()
{
    // The model is a child object and outlives this class's members, while its hooks capture the
    // grid. The hooks are therefore emptied first, and the data source is detached last, when a
    // notification can no longer reach a half destroyed grid.
    focus_.reset();
    model_->OnNotified = nullptr;
    model_->OnUpdateRecord = nullptr;
    model_->OnCellWritten = nullptr;
    model_->OnSortChanged = nullptr;
    model_->OnColumnAdded = nullptr;
    model_->OnColumnChanged = nullptr;
    model_->SetDataSource(nullptr);
}

// ---------------------------------------------------------------- columns

DbGridColumn *DbGrid::AddColumn(const QString &name, const QString &fieldName, const QString &caption,
                                int width)
{
    DbGridColumn *col = model_->AddColumn(name, fieldName);
    col->SetCaption(caption.isEmpty() ? fieldName : caption);
    col->SetWidth(width);
    // Without columns there is no cell that could be current, even when the component stands on a
    // record. The first column added makes up for that here, without running focus handlers.
    if (!currentIndex().isValid())
        SyncFromTable(false);
    return col;
}

// Walks the visual positions, so columns the user has dragged come in screen order: A, B, C with C
// moved to the front gives C, A, B. Hidden columns are included; VisibleColumns filters them.
QList<DbGridColumn *> DbGrid::ColumnsInViewOrder() const
{
    QList<DbGridColumn *> out;
    for (int v = 0; v < model_->ColumnCount(); ++v)
        if (DbGridColumn *c = model_->Column(horizontalHeader()->logicalIndex(v)))
            out.append(c);
    return out;
}

QList<DbGridColumn *> DbGrid::VisibleColumns() const
{
    QList<DbGridColumn *> out;
    for (DbGridColumn *c : ColumnsInViewOrder())
        if (c->Visible())
            out.append(c);
    return out;
}

// Gives a logical index, as the model expects. With every column hidden it falls back to 0, so
// that a row can still be current; -1 means there are no columns.
int DbGrid::FirstVisibleColumn() const
{
    const QList<DbGridColumn *> vis = VisibleColumns();
    if (!vis.isEmpty())
        return vis.front()->LogicalIndex();
    return model_->ColumnCount() > 0 ? 0 : -1;
}

void DbGrid::ApplyColumn(DbGridColumn *column)
{
    const int l = column->LogicalIndex();
    if (l < 0)
        return;
    setColumnHidden(l, !column->Visible());
    // A hidden column keeps its width in the column object and gets it applied when it becomes
    // visible.
    if (column->Visible())
        setColumnWidth(l, column->Width());
}

// ---------------------------------------------------------------- options

void DbGrid::SetEditing(bool on)
{
    model_->SetEditing(on);
    ApplyEditTriggers();
}

void DbGrid::SetImmediateEditor(bool on)
{
    immediateEditor_ = on;
    ApplyEditTriggers();
}

void DbGrid::ApplyEditTriggers()
{
    // With editing off the triggers are removed whatever immediateEditor_ says. Both setters come
    // through here because the result depends on both flags.
    if (!model_->Editing()) {
        setEditTriggers(NoEditTriggers);
        return;
    }
    EditTriggers t = DoubleClicked | EditKeyPressed | AnyKeyPressed;
    if (immediateEditor_)
        t |= SelectedClicked;
    setEditTriggers(t);
}

void DbGrid::SetCellSelect(bool on)
{
    cellSelect_ = on;
    setSelectionBehavior(on ? SelectItems : SelectRows);
    // With single selection the selected cell grows to its row, or the row shrinks to its cell. A
    // multiple selection is left as the user made it.
    if (!multiSelect_)
        SyncSelectionToCurrent();
}

void DbGrid::SetMultiSelect(bool on)
{
    multiSelect_ = on;
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
    if (!on)
        SyncSelectionToCurrent();
}

void DbGrid::SetColumnMoving(bool on) { horizontalHeader()->setSectionsMovable(on); }

bool DbGrid::ColumnMoving() const { return horizontalHeader()->sectionsMovable(); }

// ---------------------------------------------------------------- rows and focus

int DbGrid::FocusedRow() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() : -1;
}

// Moves the current cell and, with single selection, the selection with it. With multiple
// selection the flags stay at NoUpdate, so that moving the cursor does not throw away the selected
// records. The call reaches currentChanged before it returns, and outside a sync that moves the
// component too.
void DbGrid::SetCurrent(const QModelIndex &index)
{
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::NoUpdate;
    if (!multiSelect_) {
        flags = QItemSelectionModel::ClearAndSelect;
        if (!cellSelect_)
            flags |= QItemSelectionModel::Rows;
    }
    selectionModel()->setCurrentIndex(index, flags);
}

// Keeps the current column and ignores a row out of range. The component may refuse to leave its
// record, so after the call FocusedRow can differ from the row asked for.
void DbGrid::SetFocusedRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    const QModelIndex cur = currentIndex();
    const int col = cur.isValid() ? cur.column() : FirstVisibleColumn();
    if (col < 0)
        return;
    SetCurrent(model_->index(row, col));
}

DbGridColumn *DbGrid::FocusedColumn() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? model_->Column(cur.column()) : nullptr;
}

void DbGrid::SetFocusedColumn(DbGridColumn *column)
{
    if (!column || column->LogicalIndex() < 0)
        return;
    // Without a current cell the component's own row is taken, so that choosing a column does not
    // move the component.
    const int row = FocusedRow() >= 0 ? FocusedRow() : model_->CurrentRow();
    if (row < 0)
        return;
    SetCurrent(model_->index(row, column->LogicalIndex()));
}

QString DbGrid::CellText(int row, DbGridColumn *column) const
{
    return column ? model_->CellText(row, column->LogicalIndex()) : QString();
}

QVariant DbGrid::CellValue(int row, DbGridColumn *column) const
{
    return column ? model_->CellValue(row, column->LogicalIndex()) : QVariant();
}

// The view shows the component's current record (and, with single selection, selects it).
void DbGrid::SyncFromTable(bool fireEvents)
{
    const int row = model_->CurrentRow();
    const QModelIndex cur = currentIndex();
    // While the counter is above zero, currentChanged does not move the component back and
    // SelectionChanged holds its handler until later. A counter rather than a flag lets syncs
    // nest.
    ++syncing_;
    if (row < 0) {
        if (cur.isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        if (!multiSelect_)
            selectionModel()->clearSelection();
    } else if (!cur.isValid() || cur.row() != row) {
        // The column is kept, so following the component to another record moves the cursor
        // straight up or down.
        const int col = cur.isValid() ? cur.column() : FirstVisibleColumn();
        if (col >= 0) {
            const QModelIndex idx = model_->index(row, col);
            SetCurrent(idx);
            scrollTo(idx);
        }
    } else if (!multiSelect_) {
        SyncSelectionToCurrent();
    }
    --syncing_;
    if (fireEvents) {
        FireFocusEvents();
        // A selection change held back during the component's change is told here, once, however
        // many signals it took. An unsettled notification leaves it waiting for the next settled
        // one.
        if (selChangedPending_) {
            selChangedPending_ = false;
            RunHandler(OnSelectionChanged);
        }
    }
}

void DbGrid::SyncSelectionToCurrent()
{
    if (multiSelect_)
        return;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return;
    const bool selected = cellSelect_ ? selectionModel()->isSelected(cur)
                                      : selectionModel()->isRowSelected(cur.row(), {});
    // The count tells whether something else is selected as well. Selecting rows with 5 columns, 5
    // selected cells mean this row alone, while 10 mean that a second row is selected and the
    // selection has to be set again.
    if (selected && selectionModel()->selectedIndexes().size() ==
                        (cellSelect_ ? 1 : qsizetype(model_->ColumnCount())))
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (!cellSelect_)
        flags |= QItemSelectionModel::Rows;
    selectionModel()->select(cur, flags);
}

void DbGrid::FireFocusEvents()
{
    const int row = FocusedRow();
    const Bookmark id = row >= 0 ? model_->RowRecord(row) : -1;
    // The bookmark decides, so a record that merely moves to another row by sorting is no change.
    // Rows without a record share the bookmark 0 and are told apart by row number; -1 stands for
    // no row.
    if (id != lastFocused_ || (id == 0 && row != lastFocusedRow_)) {
        // The new state is stored before the handler runs, so a handler that comes back here by
        // moving the cursor does not get the same change twice.
        lastFocused_ = id;
        lastFocusedRow_ = row;
        RunHandler(OnFocusedRecordChanged);
    }
    DbGridColumn *col = FocusedColumn();
    if (col != lastColumn_) {
        DbGridColumn *prev = lastColumn_;
        lastColumn_ = col;
        if (OnFocusedItemChanged)
            Guarded([&] { OnFocusedItemChanged(prev, col); });
    }
}

void DbGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Tells closeEditor, which the base class may call from the next line, that the editor closes
    // because the row is left and not because Enter was pressed.
    rowChange_ = current.row() != previous.row();
    QTableView::currentChanged(current, previous); // commits an open editor
    rowChange_ = false;
    // During a sync or a notification the component has already moved. Moving it again from here
    // would go in a circle, and the focus handlers are left to SyncFromTable.
    if (syncing_ > 0 || model_->InNotification())
        return;
    if (current.isValid())
        MoveTableToRow(current.row());
    FireFocusEvents();
}

// Moves the component to the row's record; the view then shows where the component is (also
// when leaving the edited record was refused).
void DbGrid::MoveTableToRow(int row)
{
    Table *t = DataSet();
    if (!t || !model_->Active() || model_->IsInsertRow(row))
        return;
    const Bookmark id = model_->RowRecord(row);
    // A matching bookmark means the component is already there, except during an insert, where the
    // new record still has to be posted before the move.
    if (id == 0 || (t->State() != DataSetState::Insert && t->GetBookmark() == id))
        return;
    Guarded([&] {
        // Posting may move rows: the target is found again afterwards.
        t->CheckBrowseMode();
        if (t->GetBookmark() == id)
            return;
        // The row number from before the post cannot be used any more. A negative result means the
        // record is no longer among the table's rows, and the component stays where it is.
        const int p = model_->TableRow(id);
        if (p >= 0)
            t->MoveToRow(p);
    });
    // Runs after a refusal as well and so puts the cursor back on the record that could not be
    // left. Focus handlers are not run here because currentChanged does that next.
    SyncFromTable(false);
}

// ---------------------------------------------------------------- sorting

void DbGrid::SortBy(DbGridColumn *column, SortOrder order, bool keepOthers)
{
    model_->SetSort(column, order, keepOthers);
}

// The handlers are called directly because the header connection guards the whole method. An
// exception in one of them therefore also skips the sorting.
void DbGrid::HeaderClicked(int logical)
{
    DbGridColumn *col = model_->Column(logical);
    if (!col)
        return;
    if (col->OnHeaderClick)
        col->OnHeaderClick();
    if (OnColumnHeaderClick)
        OnColumnHeaderClick(col);
    if (headerSorting_ && col->SortingEnabled() && model_->Column(logical) == col) {
        // Anything but ascending becomes ascending, so repeated clicks on an unsorted column give
        // ascending, descending, ascending. With Shift held the other sorted columns stay in the
        // sort.
        const SortOrder next = col->SortOrder() == SortOrder::Ascending ? SortOrder::Descending
                                                                        : SortOrder::Ascending;
        const bool keep = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
        SortBy(col, next, keep);
    }
    UpdateSortIndicator(); // the header flips its arrow by itself on a click
}

void DbGrid::UpdateSortIndicator()
{
    const QList<DbGridColumn *> sorted = model_->SortedColumns();
    QHeaderView *h = horizontalHeader();
    if (sorted.isEmpty()) {
        h->setSortIndicatorShown(false);
        h->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    // The header can draw one arrow, so with several sorted columns the leading one gets it.
    DbGridColumn *first = sorted.front();
    h->setSortIndicatorShown(true);
    h->setSortIndicator(first->LogicalIndex(), first->SortOrder() == SortOrder::Descending
                                                   ? Qt::DescendingOrder
                                                   : Qt::AscendingOrder);
}

// ---------------------------------------------------------------- selection

void DbGrid::SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // With cell selection a row can lose one cell and still have another selected. The record
    // leaves the order when no cell of its row is selected any more.
    for (const QModelIndex &i : deselected.indexes()) {
        const Bookmark id = model_->RowRecord(i.row());
        if (id != 0 && !RowSelected(i.row()))
            selOrder_.erase(std::remove(selOrder_.begin(), selOrder_.end(), id), selOrder_.end());
    }
    // New records go to the end, and those already listed keep their place. Rows with bookmark 0
    // are not tracked.
    for (const QItemSelectionRange &r : selected) {
        for (int row = r.top(); row <= r.bottom(); ++row) {
            const Bookmark id = model_->RowRecord(row);
            if (id != 0 && std::find(selOrder_.begin(), selOrder_.end(), id) == selOrder_.end())
                selOrder_.push_back(id);
        }
    }
    if (restoringSel_)
        return;
    if (model_->InNotification() || syncing_ > 0)
        selChangedPending_ = true; // told once the component's change is done
    else
        RunHandler(OnSelectionChanged);
}

// One selected cell is enough for the row to count, whether cells or whole rows are being
// selected.
bool DbGrid::RowSelected(int row) const
{
    return row >= 0 && selectionModel()->rowIntersectsSelection(row, {});
}

QList<Bookmark> DbGrid::SelectedRecords() const
{
    QList<Bookmark> out;
    std::unordered_set<Bookmark> seen;
    // The remembered order is checked against the live selection, because it may still name
    // records whose row has gone or is no longer selected.
    for (Bookmark id : selOrder_) {
        const int row = model_->RowOfRecord(id);
        if (row >= 0 && RowSelected(row) && seen.insert(id).second)
            out.append(id);
    }
    // Anything selected that the order missed goes last, in view order.
    QList<int> rows;
    // A row appears here once for each selected cell, three times with three columns selected; the
    // seen set lets its record through once.
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const Bookmark id = model_->RowRecord(row);
        if (id != 0 && seen.insert(id).second)
            out.append(id);
    }
    return out;
}

// Adds the whole row to the selection or takes it out, leaving other rows alone. A row out of
// range, or a grid without columns, is ignored.
void DbGrid::SelectRow(int row, bool select)
{
    if (row < 0 || row >= RowCount() || model_->ColumnCount() == 0)
        return;
    selectionModel()->select(model_->index(row, 0), (select ? QItemSelectionModel::Select
                                                            : QItemSelectionModel::Deselect) |
                                                        QItemSelectionModel::Rows);
}

void DbGrid::SelectAll() { selectAll(); }

void DbGrid::ClearSelection()
{
    clearSelection();
    selOrder_.clear();
}

// Deletes without asking, unlike Ctrl+Delete. Nothing is caught here: a refused delete raises to
// the caller, with the earlier records already gone and the later ones untouched.
void DbGrid::DeleteSelection()
{
    Table *t = DataSet();
    if (!t || !model_->Active())
        return;
    // The list is taken before the first delete, since deleting changes rows and selection. A
    // record that has disappeared in the meantime is skipped by the bookmark test.
    const QList<Bookmark> ids = SelectedRecords();
    for (Bookmark b : ids) {
        if (!t->BookmarkValid(b))
            continue;
        t->GotoBookmark(b);
        t->Delete();
    }
}

// ---------------------------------------------------------------- cell editing

bool DbGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Set while mouseReleaseEvent passes on a click that OnCellClick has handled, so that this
    // click does not open an editor.
    if (suppressEdit_)
        return false;
    return QTableView::edit(index, trigger, event);
}

// Runs at each keystroke, but asks the component to edit just at the first one of an editor.
// OnEditChanged follows each keystroke unless that request was refused.
void DbGrid::EditorEdited(QWidget *editor, const QModelIndex &index)
{
    if (!editorStarted_) {
        editorStarted_ = true;
        const bool ok = Guarded([&] { model_->StartEditing(index.row()); });
        if (!ok) {
            // The component refused to edit: the editor goes without writing anything.
            if (auto *le = qobject_cast<QLineEdit *>(editor))
                le->setModified(false);
            // The call comes from the line edit's own signal, so closing waits until the event
            // loop runs again. The guarded pointer covers an editor that is gone by then.
            QPointer<QWidget> e(editor);
            QMetaObject::invokeMethod(
                this, [this, e] { if (e) closeEditor(e, QAbstractItemDelegate::RevertModelCache); },
                Qt::QueuedConnection);
            return;
        }
    }
    if (OnEditChanged)
        Guarded([&] { OnEditChanged(model_->Column(index.column())); });
}

QString DbGrid::EditingText() const
{
    if (auto *le = qobject_cast<QLineEdit *>(editor_.data()))
        return le->text();
    return QString();
}

// Writes the open editor's text to the field and leaves the record unposted. A refusal is dealt
// with here instead of reaching the caller.
void DbGrid::PostEditValue()
{
    Guarded([this] { CommitEditorForPost(); });
}

void DbGrid::RevertEditText()
{
    auto *le = qobject_cast<QLineEdit *>(editor_.data());
    if (!le || !editorIndex_.isValid())
        return;
    // Setting the text from code does not emit textEdited, so this does not count as typing. The
    // component stays in edit, and the unmodified editor writes nothing when it closes.
    le->setText(model_->CellText(editorIndex_.row(), editorIndex_.column(), false));
    le->setModified(false);
}

// The component is about to post: the open editor's value goes in first (a refusal stops the post).
void DbGrid::CommitEditorForPost()
{
    auto *le = qobject_cast<QLineEdit *>(editor_.data());
    // An untouched editor must not write its display text back, as that would change the record
    // just because a cell was open.
    if (!le || !editorIndex_.isValid() || !le->isModified())
        return;
    model_->WriteCell(editorIndex_.row(), editorIndex_.column(), le->text(), Qt::EditRole);
}

void DbGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab: the cursor moves first, then the editor opens wherever it stands. The
    // handlers of the move may put it elsewhere (a look-up goes past the column it filled), and
    // what the user types next belongs there, not in the cell Tab reached.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // The base class gets no hint, so it closes the editor without moving the cursor or
        // opening the next one itself.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (!next.isValid())
            return;
        SetCurrent(next);
        // Read again because the handlers run by SetCurrent may have moved on. An editor they have
        // opened already is left alone, and a cell that cannot be edited just becomes current.
        const QModelIndex at = currentIndex();
        if (at.isValid() && state() != EditingState && (model_->flags(at) & Qt::ItemIsEditable))
            QAbstractItemView::edit(at);
        return;
    }
    // Enter in an editor arrives as SubmitModelCache; leaving the row does too, but the row change
    // posts by itself.
    const bool fromEnter = hint == QAbstractItemDelegate::SubmitModelCache && !rowChange_;
    // With the original hint the base class would call the model's submit. Posting is decided
    // below instead, which is why fromEnter is worked out before the hint is replaced.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        hint = QAbstractItemDelegate::NoHint;
    QTableView::closeEditor(editor, hint);
    if (!fromEnter)
        return;
    if (enterNextCell_)
        MoveToNextCell();
    else
        PostPending();
}

// True also when there was nothing to post; false means that the post was refused or aborted.
bool DbGrid::PostPending()
{
    Table *t = DataSet();
    if (!t || !t->Editing())
        return true;
    return Guarded([t] { t->Post(); });
}

// Goes through the visible columns in screen order. With logical columns 2, 0, 1 on screen, 0
// leads to 1, and 1 leads to column 2 of the next row, where the row change posts the record. On
// the last cell of the last row it posts and stays.
void DbGrid::MoveToNextCell()
{
    const QModelIndex cur = currentIndex();
    const QList<DbGridColumn *> vis = VisibleColumns();
    if (!cur.isValid() || vis.isEmpty())
        return;
    int at = -1;
    for (int i = 0; i < vis.size(); ++i)
        if (vis[i]->LogicalIndex() == cur.column())
            at = i;
    if (at >= 0 && at + 1 < vis.size()) {
        SetCurrent(model_->index(cur.row(), vis[at + 1]->LogicalIndex()));
    } else if (cur.row() + 1 < RowCount()) {
        SetCurrent(model_->index(cur.row() + 1, vis.front()->LogicalIndex()));
    } else {
        PostPending();
    }
}

// ---------------------------------------------------------------- keys and mouse

void DbGrid::keyPressEvent(QKeyEvent *e)
{
    Table *t = DataSet();
    // While an editor is open its keys are left to it and the base class. Without an active table
    // the shortcuts below have nothing to act on.
    if (state() != EditingState && t && model_->Active()) {
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (e->key()) {
        case Qt::Key_Escape:
            // Escape is taken while there is something to cancel; otherwise it goes on to the base
            // class.
            if (t->Editing()) {
                Guarded([t] { t->Cancel(); });
                e->accept();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain && (enterNextCell_ || t->Editing())) {
                if (enterNextCell_)
                    MoveToNextCell();
                else
                    PostPending();
                e->accept();
                return;
            }
            break;
        case Qt::Key_Insert:
            if (plain && inserting_) {
                Guarded([t] { t->Insert(); });
                e->accept();
                return;
            }
            break;
        case Qt::Key_Delete:
            if (deleting_ && (e->modifiers() & Qt::ControlModifier)) {
                // Accepted before the checks, so the key is used up even when the table is empty
                // or the user declines. An empty DeleteConfirmText deletes without a question.
                e->accept();
                if (t->IsEmpty())
                    return;
                if (!DeleteConfirmText.isEmpty() && !Dlg().AskOkCancel(DeleteConfirmText))
                    return;
                Guarded([t] { t->Delete(); });
                return;
            }
            break;
        default: break;
        }
    }
    QTableView::keyPressEvent(e);
    // A cursor key may have asked for a row the component refused to go to. With single selection,
    // the selection is brought back to the current cell.
    SyncSelectionToCurrent();
}

void DbGrid::keyboardSearch(const QString &search)
{
    // With editing on, a typed character is meant to open the cell editor, so the search is for
    // grids that do not edit.
    if (incSearch_ && !Editing())
        QTableView::keyboardSearch(search);
}

void DbGrid::mousePressEvent(QMouseEvent *e)
{
    // Remembered before the base class moves the cursor, because that move can post a record and
    // shift rows. The persistent index follows the cell through this.
    pressed_ = indexAt(e->position().toPoint());
    QTableView::mousePressEvent(e);
    // A refused move leaves the row where the component is; the press must not select another.
    SyncSelectionToCurrent();
}

void DbGrid::mouseReleaseEvent(QMouseEvent *e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && pressed_.isValid() && idx == QModelIndex(pressed_) && OnCellClick) {
        // Cleared before the handler runs, so one press gives at most one click. A release over
        // another cell than the pressed one is no click at all.
        pressed_ = QPersistentModelIndex();
        bool handled = false;
        DbGridColumn *col = model_->Column(idx.column());
        const int row = idx.row();
        Guarded([&] { OnCellClick(col, row, e->button(), e->modifiers(), handled); });
        if (handled) {
            // The base class still gets the release, to finish its own mouse handling, but may not
            // open an editor for it.
            suppressEdit_ = true;
            QTableView::mouseReleaseEvent(e);
            suppressEdit_ = false;
            return;
        }
    }
    QTableView::mouseReleaseEvent(e);
}

void DbGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Forgets the press, so that the release ending the double click does not run OnCellClick once
    // more.
    pressed_ = QPersistentModelIndex();
    QTableView::mouseDoubleClickEvent(e);
    RunHandler(OnDblClick);
}

} // namespace tmk
