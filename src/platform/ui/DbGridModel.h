// The model behind a data grid: the visible records of a table component, one row each, in the
// component's index order and filter, and the grid's columns, each bound to a field.
//
// The model keeps a mirror of the component's visible records as record ids (never pointers, so
// a record deleted while the grid was not listening cannot be read) and follows the component
// incrementally: a posted, inserted or deleted record becomes one dataChanged, move, insert or
// remove of rows; only a change of the whole set (filter, index, range, refresh, re-enabled
// controls) resets the model. Cells are read on demand from the stored record (the current
// record's pending edit while the component is in Edit or Insert). While the component is
// inserting, the new record is shown as an extra row where the component shows it.
//
// Sorting is a view order on top of the component's order: the sorted columns' stored values,
// then the component's order. Sorting keeps the rows the view had as current and selected.
//
// Invariants: table_ lists the component's visible records in its order; view_ is table_ in view
// order (the same order when nothing sorts); insertAt_ is the row of the record being inserted
// or -1; rowCount() == view_.size() + (insertAt_ >= 0).
#pragma once
#include "platform/db/DataSource.h"
#include "platform/ui/DbLink.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <functional>
#include <unordered_map>
#include <vector>

namespace tmk {

class DbGridModel;

enum class SortOrder { None, Ascending, Descending };

// One column of a grid: a field shown under a caption. Its object name is its name in the
// program ("tvGridSeSNr"); a column without one is known by its field name.
class DbGridColumn : public QObject {
    Q_OBJECT
public:
    QString Name() const { return objectName().isEmpty() ? fieldName_ : objectName(); }
    const QString &FieldName() const { return fieldName_; }
    void SetFieldName(const QString &fieldName);
    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    int Width() const { return width_; }
    void SetWidth(int width);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // No editing in this column (the grid's editing switch and the field's ReadOnly apply too).
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The alignment of the cells: the one set, else numbers right and everything else left.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    // Whether a click on the header sorts by this column (with the grid's header sorting on).
    bool SortingEnabled() const { return sortingEnabled_; }
    void SetSortingEnabled(bool on) { sortingEnabled_ = on; }
    // The column's part in the grid's sorting; setting it keeps the other columns' sorting
    // (clear the grid's sorting first for this column alone).
    tmk::SortOrder SortOrder() const { return sortOrder_; }
    void SetSortOrder(tmk::SortOrder order);
    // Place among the sorted columns (0 first), -1 when the column does not sort.
    int SortIndex() const;
    // Letters typed into the column's cells are turned into this case.
    tmk::CharCase CharCase() const { return charCase_; }
    void SetCharCase(tmk::CharCase c) { charCase_ = c; }
    // Position in the grid as shown (hidden columns count), and the model's column number.
    int Index() const;
    void SetIndex(int position);
    int LogicalIndex() const;
    // The bound field while the table is open, else nullptr.
    tmk::Field *Field() const;
    DbGridModel *Model() const { return model_; }

    // A click on this column's header (before the grid sorts by it).
    std::function<void()> OnHeaderClick;

private:
    friend class DbGridModel;
    friend class DbGrid;
    DbGridColumn(DbGridModel *model, const QString &name, const QString &fieldName);

    DbGridModel *model_;
    QString fieldName_;
    QString caption_;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_;
    bool sortingEnabled_ = true;
    tmk::SortOrder sortOrder_ = tmk::SortOrder::None;
    tmk::CharCase charCase_ = tmk::CharCase::Normal;
    tmk::Field *field_ = nullptr;
};

class DbGridModel : public QAbstractTableModel, public SourceFollower {
    Q_OBJECT
public:
    explicit DbGridModel(QObject *parent = nullptr);

    // ---- Data
    void SetDataSource(tmk::DataSource *src);
    bool Active() const { return SourceActive(DataSource()); }

    // ---- Columns (the model's column number is the order of adding)
    DbGridColumn *AddColumn(const QString &name, const QString &fieldName);
    void ClearColumns();
    int ColumnCount() const { return int(columns_.size()); }
    DbGridColumn *Column(int logical) const;
    const QList<DbGridColumn *> &Columns() const { return columns_; }
    // By name, else by field name (case-insensitive); nullptr when none.
    DbGridColumn *ColumnByName(const QString &name) const;
    DbGridColumn *ColumnByField(const QString &fieldName) const;
    // The header that shows the columns (positions, widths, hiding).
    void AttachHeader(QHeaderView *header) { header_ = header; }
    QHeaderView *Header() const { return header_; }

    // ---- Rows
    // The record shown in the row (0: the record being inserted, or no such row).
    Bookmark RowRecord(int row) const;
    bool IsInsertRow(int row) const { return row >= 0 && row == insertAt_; }
    int RowOfRecord(Bookmark b) const; // -1 when not shown
    // The row of the component's current record (or of the record being inserted); -1 none.
    int CurrentRow() const;
    // Where the record stands in the component's order (for MoveToRow); -1 when not visible.
    int TableRow(Bookmark b) const;
    // The value shown in a cell: the stored value, or the pending one for the current record.
    QVariant CellValue(int row, int column) const;
    QString CellText(int row, int column, bool display = true) const;

    // ---- Sorting
    void SetSort(DbGridColumn *column, tmk::SortOrder order, bool keepOthers);
    void ClearSorting();
    QList<DbGridColumn *> SortedColumns() const { return sortList_; }
    bool Sorted() const { return !sortList_.isEmpty(); }

    // ---- Editing
    void SetEditing(bool on) { editing_ = on; }
    bool Editing() const { return editing_; }
    bool CellEditable(int row, int column) const;
    // Puts the component into Edit on the row's record (moving there first); raises.
    void StartEditing(int row);
    // Writes a cell (EditRole text or CheckStateRole) through the component; nothing when the
    // value is what the cell shows; raises what the component or the field raises.
    void WriteCell(int row, int column, const QVariant &value, int role);

    // ---- Following
    // While updating the model does not follow the component; EndUpdate reads it again.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void Refresh();
    // True while the model is handling a change of the component.
    bool InNotification() const { return notifying_ > 0; }
    // For tests: whether the mirror agrees with the component (why not, in *why).
    bool CheckConsistency(QString *why = nullptr) const;

    // Hooks for the grid: plain calls, so that what they raise reaches the component's caller.
    std::function<void()> OnUpdateRecord;          // the component is about to post
    std::function<void(DataEvent)> OnNotified;     // a change was handled
    std::function<void(DbGridColumn *)> OnCellWritten;
    std::function<void()> OnSortChanged;
    std::function<void(DbGridColumn *)> OnColumnAdded;
    std::function<void(DbGridColumn *)> OnColumnChanged; // width, visibility, caption

    // ---- QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // ---- DataLink
    void DataChanged(DataEvent e, tmk::Field *f, int pos, int pos2) override;

private:
    friend class DbGridColumn;

    const Record *RecordOf(Bookmark id) const;
    int ViewRow(int k) const { return k + ((insertAt_ >= 0 && k >= insertAt_) ? 1 : 0); }
    int OrderIndex(int row) const; // index in view_; -1 for the insert row or out of range
    int TablePos(Bookmark id) const { return tablePos_.Of(table_, id); }
    int ViewPos(Bookmark id) const { return viewPos_.Of(view_, id); }
    int Compare(const Record *a, const Record *b) const;
    int SortedIndexFor(const Record *r, int skip) const;
    void SortView();
    void ResolveColumns();
    void ColumnChanged(DbGridColumn *column);
    void Reset();
    void Resort();
    void InsertRecordAt(int pos);
    void RemoveRecordAt(int pos);
    void UpdateRecordAt(int oldPos, int newPos);
    void MoveRow(int kOld, int kNew, Bookmark id);
    void SyncInsertRow();
    void RemoveInsertRow();
    int InsertRowPlace() const;
    void EmitRowChanged(int row);

    // Where each record stands in a list of records, built again on the first look after a change.
    struct Positions {
        int Of(const std::vector<Bookmark> &list, Bookmark id);
        std::vector<std::pair<Bookmark, int>> Index; // by bookmark
        bool Dirty = true;
    };

    QList<DbGridColumn *> columns_;
    QList<DbGridColumn *> sortList_;
    QPointer<QHeaderView> header_;
    std::vector<Bookmark> table_;
    std::vector<Bookmark> view_;
    int insertAt_ = -1;
    mutable Positions tablePos_; // in table_
    mutable Positions viewPos_;  // in view_, while sorted
    bool editing_ = false;
    int updateCount_ = 0;
    int notifying_ = 0;
};

} // namespace tmk
