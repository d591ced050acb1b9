// A table component: one cursor ("view") on a table file.
//
// Any number of components may name the same file; they share its records (TableFile) and each
// keeps its own current record, current index, filter, range, master link, state and events.
// The behaviour follows the classic table component: states Inactive/Browse/Edit/Insert, the
// event order, "check browse mode" before moves (a modified pending edit is posted, an
// unmodified one cancelled), Close discarding a pending edit, and Abort() as the silent abort.
//
// The visible rows are held as an ordered vector of record pointers (current index order, ties
// by row id), kept up to date incrementally when any component on the file changes a record.
#pragma once
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDef.h"
#include "platform/db/RowVector.h"
#include "platform/db/TableFile.h"
#include "platform/text/CodePage.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace tmk {

class DataSource;
class FilterExpr;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

enum class FilterOption { CaseInsensitive = 0x1, NoPartialCompare = 0x2 };
Q_DECLARE_FLAGS(FilterOptions, FilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FilterOptions)

using Bookmark = qint64; // 0 = none

// The order of two stored values of a field of type t, as an index sorts them: blanks first,
// text by the code page (ci: without regard to case), numbers by value. Returns -1, 0 or 1.
int CompareValue(const QVariant &a, const QVariant &b, FieldType t, bool ci);

// What a component tells its data sources (and they their bound controls and grids).
enum class DataEvent {
    ActiveChanged,  // opened or closed
    StateChanged,   // browse / edit / insert
    FieldChanged,   // a field of the current record changed (arg: the field)
    RecordScrolled, // another record became current
    DataSetChanged, // the visible rows changed as a whole (filter, index, range, refresh)
    RowInserted,    // pos: visible row now holding a new record
    RowRemoved,     // pos: visible row that went away
    RowUpdated,     // pos: old row; pos2: its new row (equal when it did not move)
    UpdateRecord,   // before a post: controls write their pending values
};

class Table : public TableFileListener {
public:
    explicit Table(const QString &name = QString());
    ~Table() override;
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    const QString &Name() const { return name_; }

    // ---- Where the file is
    void SetDatabaseName(const QString &folder);
    const QString &DatabaseName() const { return database_; }
    void SetTableName(const QString &fileName); // a full path overrides the database folder
    const QString &TableName() const { return tableName_; }
    QString FilePath() const;
    bool Exists() const;

    // ---- Definitions and creation
    FieldDefs &FieldDefsList() { return fieldDefs_; }
    void AddFieldDef(const QString &name, FieldType type, int size = 0);
    void CreateTable(); // replaces the file; raises when the file is in use
    void EmptyTable();  // deletes every record (open or closed)
    FieldDefs ReadFieldDefs() const; // of the file, open or closed
    IndexDefs GetIndexDefs() const;  // fresh from the file
    QStringList GetIndexNames() const;
    void AddIndex(const QString &name, const QString &fields, IndexOptions options);
    // The same held in memory only (TableFile::DeclareIndex): the file is not written.
    void DeclareIndex(const QString &name, const QString &fields, IndexOptions options);
    void DeleteIndex(const QString &name);

    // ---- Open and close
    void Open();
    void Close();
    void SetActive(bool on) { on ? Open() : Close(); }
    bool Active() const { return file_ != nullptr; }
    DataSetState State() const { return state_; }
    // Edit or Insert: a record is being edited.
    bool Editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

    // ---- Fields
    Field &FieldByName(const QString &name); // raises when unknown
    Field *FindField(const QString &name);
    Field &DefineField(const QString &name); // persistent field object, also while closed
    const std::vector<Field *> &Fields() const { return fieldList_; }
    int FieldCount() const { return int(fieldList_.size()); }
    QVariant FieldValues(const QString &names) const; // "A;B" gives a QVariantList
    bool Modified() const { return modified_; }

    // ---- Order, filter, range
    void SetIndexName(const QString &name); // "" = primary order
    const QString &IndexName() const { return indexName_; }
    void SetIndexFieldNames(const QString &fields); // order by fields ("" = primary order)
    const QString &IndexFieldNames() const { return indexFieldNames_; }
    QStringList CurrentIndexFields() const;
    void SetFilter(const QString &text);
    const QString &Filter() const { return filterText_; }
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }
    void SetFilterOptions(FilterOptions o);
    FilterOptions GetFilterOptions() const { return filterOptions_; }
    // An extra test of each record, for values no filter text should carry.
    std::function<bool(Table &)> OnFilterRecord;
    void SetRange(const QVariantList &start, const QVariantList &end);
    void CancelRange();
    // Quotes a value for a filter text: 'O''Neil' (a trailing * stays a wildcard only when asked).
    static QString QuoteFilterValue(const QString &value, bool allowPrefix = false);

    // ---- Master and detail
    void SetMasterSource(DataSource *src);
    DataSource *MasterSource() const { return masterSource_; }
    void SetMasterFields(const QString &fields); // detail fields = master fields by name
    const QString &MasterFields() const { return masterFields_; }

    // ---- Navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return rows_.empty() && state_ != DataSetState::Insert; }
    int RecordCount() const { return int(rows_.size()); }
    int RecNo() const; // 1-based; 0 when none
    void SetRecNo(int recNo);

    // ---- Search
    bool FindKey(const QVariantList &values);
    // The same without building a list: e.FindKey({ssnr, w}).
    bool FindKey(std::initializer_list<QVariant> values);
    bool FindKey(std::span<const QVariant> values);
    void FindNearest(const QVariantList &values);
    bool Locate(const QString &fields, const QVariant &values, LocateOptions options = {});
    QVariant Lookup(const QString &keyFields, const QVariant &keyValues,
                    const QString &resultFields);

    // ---- Bookmarks
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark b);
    bool BookmarkValid(Bookmark b) const;
    void FreeBookmark(Bookmark) {}

    // ---- Editing
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    void CheckBrowseMode();
    // A post of this view and whatever its AfterPost writes into the files of `others` are one
    // transaction over those files (see WriteBatch): a kill leaves all of it written or none. An
    // exception leaving the post rolls all of it back. Inside another batch the post is that
    // batch's like any other.
    void SetPostsTogetherWith(std::vector<Table *> others) { postsTogether_ = std::move(others); }

    // ---- Bound controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    int DisableCount() const { return disableCount_; }

    // ---- Events
    using Event = std::function<void(Table &)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll;

    // ---- For grids and data sources
    int VisibleCount() const { return int(rows_.size()); }
    const Record *VisibleRecord(int row) const { return rows_.at(size_t(row)); }
    int CurrentRow() const; // visible row of the current record, or the insert row; -1 when none
    int InsertRow() const { return state_ == DataSetState::Insert ? insertRow_ : -1; }
    // A stored value of the file's field (not the pending edit).
    QVariant StoredValue(const Record *r, int fieldIndex) const;
    // Moves to a visible row with the usual checks and scroll events.
    void MoveToRow(int row);
    TableFile *File() const { return file_.get(); }
    const std::shared_ptr<TableFile> &SharedFile() const { return file_; }
    // Expires when the component is destroyed: for a guard that outlives it.
    std::weak_ptr<const bool> Alive() const { return alive_; }
    void AttachSource(DataSource *src);
    void DetachSource(DataSource *src);
    void CountDetailSources(); // after a source gained or lost a detail
    // Called by the master's data source when the master moved or its link fields changed; with
    // the field a change of the master's record was to, nothing happens unless it links.
    void MasterChanged(const Field *changed = nullptr);

    // Engine use: the current values a field reads.
    const QVariant &CurrentValue(int fieldIndex) const;
    void SetCurrentValue(Field &f, const QVariant &v);
    void SetCurrentValue(Field &f, QVariant &&v);

protected:
    // TableFileListener
    void RecordInserted(Record *r) override;
    void RecordUpdated(Record *r, const OldValues &old) override;
    void RecordDeleting(Record *r) override;
    void FileReset() override;

private:
    struct KeyPart {
        int field;
        FieldType type;
        bool caseInsensitive;
        bool descending;
    };
    // A search key in the form the index compares: texts as texts, other values converted to
    // numbers (or null) once, not at every comparison.
    struct SearchPart {
        QString text;   // text key parts
        QVariant value; // other key parts
    };
    using SearchKey = QVarLengthArray<SearchPart, 4>;
    // A name lookup of fields that does not allocate: names compare without regard to case.
    struct NameLess {
        using is_transparent = void;
        bool operator()(const QString &a, const QString &b) const
        {
            return CompareTextCp(QStringView(a), QStringView(b)) < 0;
        }
    };

    // Raises when closed. A view that has not yet taken a change being told (another view told
    // before it moved a master or ran the program's code) takes it now, before it acts.
    void CheckActive()
    {
        if (!file_)
            RaiseInactive();
        if (file_->ToldChange() > rowsAt_)
            RebuildWhileTold();
    }
    [[noreturn]] void RaiseInactive() const;
    void StartNewRecord(bool atEnd); // Insert at the current row or Append at the end
    // Asked at every field set and post: who hears nothing returns here, without a call.
    void Notify(DataEvent e, Field *f = nullptr, int pos = -1, int pos2 = -1)
    {
        if (disableCount_ > 0) {
            changedWhileDisabled_ = true;
            if (detailSources_ == 0)
                return; // frozen controls hear nothing; only details follow their master
        } else if (sources_.empty()) {
            return; // a view no control shows: a walk or a write-back posts through many of them
        }
        NotifySources(e, f, pos, pos2);
    }
    void NotifySources(DataEvent e, Field *f, int pos, int pos2);
    void SetState(DataSetState s);
    // The order by index name or by field list (one of them empty).
    void SetOrder(const QString &name, const QString &fields);
    void BuildKeyParts();
    void IndexAdded(); // an open view orders by the file's indexes as they are now
    bool Less(const Record *a, const Record *b) const;
    int CompareRecords(ValueSpan a, ValueSpan b) const;
    SearchKey MakeSearchKey(std::span<const QVariant> values) const;
    // The row of the first record whose fields equal the wanted texts, found through the file's
    // primary key when the fields are its fields: -2 when the key cannot serve (every row is
    // compared then), -1 when no record shown matches.
    int KeyRow(const std::vector<int> &fields, const QVariantList &values, bool ci) const;
    int CompareKeyTo(ValueSpan values, const SearchKey &key, bool partialLastString) const;
    bool Less(const Record *a, ValueSpan av, const Record *b, ValueSpan bv) const;
    void PrepareRange();
    bool Visible(const Record *r) const;
    bool Visible(ValueSpan values, const Record *r) const;
    // Where the current record goes when the rows built anew do not show it.
    enum class GoneCurrent { ToItsPlace, ToFirst };
    void Rebuild(GoneCurrent gone = GoneCurrent::ToItsPlace); // recomputes rows_, keeps the current record where it can
    bool RowsMayBeStale() const;
    size_t InsertPlaceNear(const Record *r, size_t hint) const;
    // The row of r, found by its place in the order (r's key being `values`); -1 when it is not
    // shown. Looks through the rows instead while the file's order may be stale.
    int PosOf(const Record *r) const;
    int PosOf(const Record *r, ValueSpan values) const;
    int BinaryPosOf(const Record *r, ValueSpan values) const;
    // The row of r, looked for first at the hint and its neighbours (a change moves a row by
    // at most one), else as PosOf.
    int RowOf(const Record *r, int hint) const;
    // The same without the search: -1 when r is neither at the hint nor beside it.
    int RowNear(const Record *r, int hint) const;
    void PlaceCurrentAt(int pos);
    // The current record left the rows through a change of the file (another cursor's post or
    // delete, or rows built anew while a change is told): the row now at its place `pos`, or
    // the new last one, becomes current. An edit of the record that left ends as a delete of it
    // ends it (it never goes over to another record); true when one ended.
    bool CurrentLeft(int pos);
    // A view with no current record that gains rows stands on `pos` as after First.
    void PlaceFirstCurrent(int pos);
    // Whether the rows already show the change being told (they were built from the records
    // while it was told).
    bool RowsShowToldChange() const { return rowsAt_ >= file_->ToldChange(); }
    // A change told inside the telling of another: the rows are built again from the records,
    // which show every change so far. `posted`: this cursor's own new record.
    void RebuildWhileTold(const Record *posted = nullptr);
    // This cursor's post is written and it is the first to hear: its edit ends now, before any
    // other view reacts (a master that moves would otherwise post it again).
    void PostWritten();
    void ScrollTo(int pos, bool checkBrowse = true);
    void DoEvent(const Event &e) { if (e) e(*this); }
    void ParseFilter();
    // Whether a change of these fields can move a record in this view, show or hide it.
    bool OrderDependsOn(const std::vector<int> &fields) const; // the view's index reads one of them
    bool OrderOrSetDependsOn(const std::vector<int> &fields) const;
    std::vector<QVariant> MasterValues() const;
    QString KeyViolationText() const;
    void SetEdited(int field, QVariant &&v); // notes an edit's value of a field
    void NullBuffer();                       // the insert buffer all null again
    void ClearEdit();                        // forgets a pending edit or insert
    void ResetFlagsAfterMove() { bof_ = false; eof_ = false; }

    QString name_;
    QString database_;
    QString tableName_;
    FieldDefs fieldDefs_;
    std::shared_ptr<TableFile> file_;
    DataSetState state_ = DataSetState::Inactive;

    std::map<QString, std::unique_ptr<Field>, NameLess> fieldStore_; // by name, without regard to case
    std::vector<Field *> fieldList_;                       // in file order while open

    QString indexName_;
    QString indexFieldNames_;
    std::vector<KeyPart> keyParts_;
    OrderKey orderKey_; // keyParts_ as the file names orders it shares between views

    QString filterText_;
    bool filtered_ = false;
    FilterOptions filterOptions_;
    std::unique_ptr<FilterExpr> filterExpr_;
    std::vector<int> filterFields_; // the fields the filter reads
    QString filterError_;
    bool rangeActive_ = false;
    QVariantList rangeStart_, rangeEnd_;
    SearchKey rangeStartKey_, rangeEndKey_;

    DataSource *masterSource_ = nullptr;
    QString masterFields_;
    QStringList masterFieldNames_; // masterFields_ split, in the master
    std::vector<int> masterLinkFields_; // in this table
    std::vector<QVariant> masterValues_;
    bool masterActive_ = false;

    RowVector rows_; // a gap buffer: inserts in rising order move few rows
    // The rows of the filters last switched away from, while no change could alter them: a walk
    // sets its own filter and gives the view's filter back, which then needs no rebuild, and a
    // routine that filters the view by each class in turn (scoring, the lists) finds each
    // class's rows again as long as no post could have changed them.
    struct SetAsideRows {
        QString filter;
        FilterOptions options;
        OrderKey order;
        std::vector<int> fields; // what the filter reads and the order sorts by
        RowVector rows;
        quint64 at = 0; // the change the rows show (see rowsAt_)
    };
    std::vector<SetAsideRows> setAside_; // the most recently set aside last
    static constexpr size_t kSetAsideMax = 20; // the class filters of a regatta and the view's own
    mutable bool rowsTested_ = false; // the record test decided some of the rows since they were built
    bool CanSetRowsAside() const;
    SetAsideRows RowsToSetAside(); // the rows, moved out, with what they were made by
    bool TakeSetAside();           // the rows of the filter now set, when they were set aside
    void KeepSetAside(SetAsideRows &&rows);
    void KeepCurrentAfterRebuild(int oldPos, GoneCurrent gone);
    size_t lastInsertPlace_ = 0; // where the last insert went: the next one is searched from there
    size_t insertStride_ = 1;    // how far beyond the insert before it that was
    int lastUpdatedPos_ = -1;    // where the last record another cursor updated stood
    quint64 rowsAt_ = 0;         // the last change of the file the rows show
    Record *cur_ = nullptr;
    int curPos_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    std::vector<QVariant> buf_; // pending insert: every field
    EditedValues edits_;        // pending edit: the fields set, each once
    bool modified_ = false;
    int insertRow_ = -1;
    bool posting_ = false; // a post of this cursor is being written; see PostWritten
    const QVariant *evalValues_ = nullptr; // the values of the record under test by OnFilterRecord

    std::vector<Table *> postsTogether_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    std::vector<DataSource *> sources_;
    int detailSources_ = 0; // of sources_, those that lead a detail
};

} // namespace tmk
