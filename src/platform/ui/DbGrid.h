// A data grid: a QTableView over a DbGridModel, with the behaviour of the classic grid view.
//
// - The grid follows its table component both ways: the component moving selects the record's
//   row, and the user focusing another row moves the component there (posting a pending edit on
//   the way; when the post is refused the grid stays on the edited row).
// - In-place editing writes through the component: the first keystroke puts it into Edit, the
//   cell's value is assigned to the field when the editor closes, and the record is posted when
//   the user leaves the row or presses Enter (Enter moves to the next cell instead when
//   EnterMovesToNextCell is on). Escape outside an editor cancels the component's edit. Boolean
//   fields are check boxes.
// - Sorting by columns (visible or hidden) is a view order on top of the component's order; a
//   header click sorts when the grid's header sorting and the column's sorting are both on
//   (Shift adds the column to the sorting). The column's OnHeaderClick and the grid's
//   OnColumnHeaderClick run before that.
// - Single or multiple selection of rows; SelectedRecords() gives the selected records'
//   bookmarks in the order they were selected.
// - The view options are switched at run time, as the grid modes of the program need them.
//
// Handlers run through the default handler. OnCellClick runs when a mouse button is released on
// the cell it was pressed on (the row is focused by then); setting handled keeps the grid from
// doing anything more with that click (no editor, no check box toggle).
#pragma once
#include "platform/db/DataSource.h"
#include "platform/ui/DbGridModel.h"
#include "platform/ui/DbLink.h"

#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

namespace tmk {

class DbGrid;

// Paints and edits the cells of a DbGrid.
class DbGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DbGridDelegate(DbGrid *grid);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    DbGrid *grid_;
};

class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget *parent = nullptr);
    ~DbGrid() override;

    // ---- Data
    void SetDataSource(tmk::DataSource *src) { model_->SetDataSource(src); }
    tmk::DataSource *DataSource() const { return model_->DataSource(); }
    Table *DataSet() const { return model_->DataSet(); }
    DbGridModel *GridModel() const { return model_; }
    // The name of the view (its layouts are stored under it): "tvGridStamm".
    const QString &ViewName() const { return viewName_; }
    void SetViewName(const QString &name) { viewName_ = name; }

    // ---- Columns
    DbGridColumn *AddColumn(const QString &name, const QString &fieldName,
                            const QString &caption = {}, int width = 64);
    void ClearColumns() { model_->ClearColumns(); }
    int ColumnCount() const { return model_->ColumnCount(); }
    DbGridColumn *Columns(int logical) const { return model_->Column(logical); }
    DbGridColumn *ColumnByName(const QString &name) const { return model_->ColumnByName(name); }
    DbGridColumn *ColumnByField(const QString &fieldName) const { return model_->ColumnByField(fieldName); }
    // Every column in the order shown (hidden ones included) / the visible ones.
    QList<DbGridColumn *> ColumnsInViewOrder() const;
    QList<DbGridColumn *> VisibleColumns() const;

    // ---- View options
    void SetEditing(bool on);
    bool Editing() const { return model_->Editing(); }
    // Insert key inserts a record.
    void SetInserting(bool on) { inserting_ = on; }
    bool Inserting() const { return inserting_; }
    // Ctrl+Delete deletes the focused record (after DeleteConfirmText, when not empty).
    void SetDeleting(bool on) { deleting_ = on; }
    bool Deleting() const { return deleting_; }
    QString DeleteConfirmText = QStringLiteral("Datensatz löschen?");
    // Cells are focused and selected one by one instead of whole rows.
    void SetCellSelect(bool on);
    bool CellSelect() const { return cellSelect_; }
    void SetMultiSelect(bool on);
    bool MultiSelect() const { return multiSelect_; }
    // Shows the focused cell in the selection colour too.
    void SetInvertSelect(bool on) { invertSelect_ = on; viewport()->update(); }
    bool InvertSelect() const { return invertSelect_; }
    void SetShowFocusRect(bool on) { showFocusRect_ = on; viewport()->update(); }
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetHeaderSorting(bool on) { headerSorting_ = on; }
    bool HeaderSorting() const { return headerSorting_; }
    // Typing (with editing off) jumps to the first row whose focused cell starts with the text.
    void SetIncSearch(bool on) { incSearch_ = on; }
    bool IncSearch() const { return incSearch_; }
    // A click on the focused cell opens its editor at once.
    void SetImmediateEditor(bool on);
    bool ImmediateEditor() const { return immediateEditor_; }
    void SetColumnMoving(bool on);
    bool ColumnMoving() const;
    void SetEnterMovesToNextCell(bool on) { enterNextCell_ = on; }
    bool EnterMovesToNextCell() const { return enterNextCell_; }

    // ---- Rows and focus
    int RowCount() const { return model_->rowCount(); }
    int FocusedRow() const;
    // Focuses the row (the component moves there).
    void SetFocusedRow(int row);
    Bookmark FocusedRecord() const { return model_->RowRecord(FocusedRow()); }
    DbGridColumn *FocusedColumn() const;
    void SetFocusedColumn(DbGridColumn *column);
    Bookmark RecordAt(int row) const { return model_->RowRecord(row); }
    int RowOf(Bookmark b) const { return model_->RowOfRecord(b); }
    QString CellText(int row, DbGridColumn *column) const;
    QVariant CellValue(int row, DbGridColumn *column) const;

    // ---- Sorting
    void ClearSorting() { model_->ClearSorting(); }
    // Sorts by the column alone (keepOthers: in addition to the columns sorting already).
    void SortBy(DbGridColumn *column, SortOrder order, bool keepOthers = false);
    QList<DbGridColumn *> SortedColumns() const { return model_->SortedColumns(); }

    // ---- Selection
    // The selected records' bookmarks in the order they were selected.
    QList<Bookmark> SelectedRecords() const;
    int SelectedRowCount() const { return int(SelectedRecords().size()); }
    bool RowSelected(int row) const;
    void SelectRow(int row, bool select = true);
    void SelectAll();
    void ClearSelection();
    // Deletes every selected record through the component, in selection order; stops at the
    // first refusal (which is raised).
    void DeleteSelection();

    // ---- Cell editing
    bool IsEditing() const { return state() == EditingState && editor_; }
    QString EditingText() const;
    // Writes the open editor's text to the field now, leaving the editor open.
    void PostEditValue();
    // The open editor shows its field's value again and counts as unchanged: a handler replaced
    // what was typed, which closing the editor must not write once more.
    void RevertEditText();

    // ---- Following the component
    void BeginUpdate() { model_->BeginUpdate(); }
    void EndUpdate() { model_->EndUpdate(); }
    void Refresh() { model_->Refresh(); }

    // ---- Events
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnDblClick;
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnFocusedRecordChanged;
    std::function<void(DbGridColumn *previous, DbGridColumn *focused)> OnFocusedItemChanged;
    std::function<void(DbGridColumn *column, int row, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, bool &handled)> OnCellClick;
    std::function<void(DbGridColumn *column)> OnColumnHeaderClick;
    // A keystroke changed the text of the open cell editor.
    std::function<void(DbGridColumn *column)> OnEditChanged;
    // A cell's value reached the field.
    std::function<void(DbGridColumn *column)> OnEditValueChanged;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyboardSearch(const QString &search) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    friend class DbGridDelegate;

    void SyncFromTable(bool fireEvents);
    void SyncSelectionToCurrent();
    void MoveTableToRow(int row);
    void FireFocusEvents();
    void HeaderClicked(int logical);
    void UpdateSortIndicator();
    void ApplyColumn(DbGridColumn *column);
    void ApplyEditTriggers();
    void SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void CommitEditorForPost();
    void EditorEdited(QWidget *editor, const QModelIndex &index);
    int FirstVisibleColumn() const;
    void SetCurrent(const QModelIndex &index);
    void MoveToNextCell();
    bool PostPending();

    DbGridModel *model_;
    DbGridDelegate *delegate_;
    std::unique_ptr<FocusWatch> focus_;
    QString viewName_;
    bool inserting_ = false;
    bool deleting_ = false;
    bool cellSelect_ = false;
    bool multiSelect_ = false;
    bool invertSelect_ = false;
    bool showFocusRect_ = true;
    bool headerSorting_ = true;
    bool incSearch_ = false;
    bool immediateEditor_ = false;
    bool enterNextCell_ = false;
    int syncing_ = 0;
    bool rowChange_ = false;
    bool suppressEdit_ = false;
    bool editorStarted_ = false;
    bool restoringSel_ = false;
    bool selChangedPending_ = false;
    QPointer<QWidget> editor_;
    QPersistentModelIndex editorIndex_;
    QPersistentModelIndex pressed_;
    std::vector<Bookmark> selOrder_;
    std::vector<Bookmark> savedSel_;
    Bookmark lastFocused_ = -1;
    int lastFocusedRow_ = -2;
    QPointer<DbGridColumn> lastColumn_;
};

} // namespace tmk
