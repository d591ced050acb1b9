// The shared record store of one table file.
//
// A table file is one SQLite database that holds one table: its field definitions (in the order
// they were created, in tm_fields), its index definitions (tm_indexes) and its records (tm_data,
// the row id "tm_id" and one column per field, named after it), its layout in user_version. Every cursor (Table component) that
// names the file shares one TableFile: the records are loaded once on the first open and kept in
// memory; a post or delete is written through to SQLite in a transaction before the cursor's
// after-event runs, and every cursor on the file is told at once. The file is closed (and so is
// self-contained, with no journal beside it) when the last cursor closes.
//
// Invariants: Records() holds exactly the rows of the file; each record's Id is its row id in the
// file and never changes; the primary-key map holds every record whose table has a primary index.
#pragma once
#include "platform/db/FieldDef.h"
#include "platform/db/KeyIndex.h"

#include <QVarLengthArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tmk {

// The layout of a table file, kept as the file's user_version: 2 = the data table's columns are
// named after the fields (earlier builds wrote "f1" ... "fN" and no version).
constexpr int TableFileFormat = 2;
// The data table's row-id column; no field may have this name.
constexpr const char *RowIdColumn = "tm_id";
// A name as an SQL identifier, safe for any name: "Name", with " doubled.
QString QuotedName(const QString &name);

// One record of a table file. Its values live right behind it, in the same allocation: a post
// or a load allocates once per record, and closing a group frees once per record.
struct Record {
    struct Free {
        void operator()(Record *r) const;
    };
    using Ptr = std::unique_ptr<Record, Free>;
    // A record of n null values.
    static Ptr Make(size_t n);
    // A record holding these values, moved out of `from` (which keeps its size, every value null).
    static Ptr Make(std::vector<QVariant> &from);

    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    qint64 Id = 0;
    std::span<QVariant> Values;

private:
    Record() = default;
    static Record *Allocate(size_t n);
};

class TableFile;

// Whether two values of a field of type t would be stored alike (a post of the one over the
// other changes nothing).
bool SameStored(const QVariant &a, const QVariant &b, FieldType t);

// One part of the order a view shows: a field, compared without regard to case or not, in
// descending order or not. The row id follows the last part.
struct OrderPart {
    int Field;
    bool CaseInsensitive;
    bool Descending;
    bool operator==(const OrderPart &) const = default;
};
using OrderKey = std::vector<OrderPart>;

// The values a record held before the update being told. Most listeners never need them (a
// post that leaves the key alone moves nothing), so the whole row is put together only when one
// asks; until then only the changed fields' old values are kept.
class OldValues {
public:
    explicit OldValues(const Record &r) : record_(r) {}
    const std::vector<QVariant> &Get() const;

private:
    friend class TableFile;
    const Record &record_;
    QVarLengthArray<std::pair<int, QVariant>, 8> changed_;
    mutable std::vector<QVariant> whole_;
    mutable bool built_ = false;
};

// The fields an edit set, each once, with their new values; the record keeps the others.
struct FieldValue {
    int Field;
    QVariant Value;
};
using EditedValues = QVarLengthArray<FieldValue, 8>;

// What a cursor on the file needs to hear about changes made through another cursor.
class TableFileListener {
public:
    virtual ~TableFileListener() = default;
    virtual void RecordInserted(Record *r) = 0;
    virtual void RecordUpdated(Record *r, const OldValues &old) = 0;
    virtual void RecordDeleting(Record *r) = 0; // still valid during the call
    virtual void FileReset() = 0;               // all records replaced (emptied)
};

class TableFile {
public:
    ~TableFile();

    // The store of the file, opened and loaded on first use; shared by every cursor on the path.
    static std::shared_ptr<TableFile> Acquire(const QString &path);
    // Creates (or replaces) the file with the given fields and no records. Inside a write batch
    // it is made in the transaction the batch commits, together with what is posted into it.
    static void Create(const QString &path, const FieldDefs &fields, const IndexDefs &indexes);
    // Reads the definitions of a closed or open file without loading its records.
    static FieldDefs ReadFieldDefs(const QString &path);
    static IndexDefs ReadIndexDefs(const QString &path);
    static void AddIndex(const QString &path, const IndexDef &def);
    // An index the program needs while it works on the file, kept in memory only: its views use
    // it as any stored one and the file is not written. It holds for the path (also while the
    // file is closed) until DeleteIndex names it or Create makes the file anew.
    static void DeclareIndex(const QString &path, const IndexDef &def);
    static void DeleteIndex(const QString &path, const QString &name);
    // Why the file cannot be written, as the system says it in German; empty when it can: the
    // file is opened in place for writing and a journal made beside it.
    static QString WriteObstacle(const QString &path);
    // True while some cursor has the file open.
    static bool IsInUse(const QString &path);
    static QString NormalPath(const QString &path);

    const QString &Path() const { return path_; }
    const FieldDefs &Fields() const { return fields_; }
    const IndexDefs &Indexes() const { return indexes_; }
    const IndexDef *PrimaryIndex() const;
    int FieldIndex(const QString &name) const; // -1 when missing; case-insensitive
    const std::vector<Record::Ptr> &Records() const { return records_; }
    // The record with this row id, or nullptr when the file has none.
    const Record *RecordById(qint64 id) const;

    // Finds another record with the same primary key (nullptr when none or no primary index);
    // keyHash, when given, receives the key's hash for an Insert of the same values.
    Record *FindPrimaryDuplicate(ValueSpan values, const Record *self,
                                 size_t *keyHash = nullptr) const;
    // Hands each record whose primary key is that of `values` (as the key compares) to `each`: a
    // look-up by key instead of a pass over every record. False without a primary index.
    bool ForEachWithKey(ValueSpan values, const std::function<void(const Record *)> &each) const;
    const std::vector<int> &KeyFields() const { return keyFields_; }
    bool KeyCaseInsensitive() const { return keyCaseInsensitive_; }
    // Whether two value lists have the same primary key (true without a primary index).
    bool SamePrimaryKey(ValueSpan a, ValueSpan b) const { return SameKey(a, b); }
    // The fields the update being told to the listeners changed.
    const std::vector<int> &ChangedFields() const { return writeFields_; }

    // Writes through to the file, then tells every listener. Raise EDatabaseError on failure
    // (the store is then unchanged). Insert moves the values into the record once they are
    // written (they stay with the caller when the write fails; after it, the caller's vector
    // keeps its size, all null).
    Record *Insert(std::vector<QVariant> &&values, TableFileListener *origin, const size_t *keyHash = nullptr);
    void Update(Record *r, const std::vector<QVariant> &values, TableFileListener *origin);
    // The same for an edit that set only these fields (a changed key is checked for duplicates
    // by the caller, as for Update).
    void UpdateFields(Record *r, const EditedValues &changes, TableFileListener *origin);
    // Whether a change of this field can change the primary key.
    bool IsKeyField(int field) const { return size_t(field) < isKeyField_.size() && isKeyField_[size_t(field)]; }
    void Remove(Record *r, TableFileListener *origin);
    void RemoveAll();

    // Every record in the order of `key`, as a view sorted them last; nullptr when no view did
    // since a change that could alter that order. Views of one file share it, so that opening
    // several or switching a filter on and off does not sort the records each time.
    const std::vector<Record *> *SortedOrder(const OrderKey &key) const;
    const std::vector<Record *> &KeepSortedOrder(const OrderKey &key, std::vector<Record *> &&rows);

    // The place an inserted record takes among all other records in the order of `key`, as
    // the first view that shows them all found it while the insert is told; false when none has.
    bool InsertPlace(const Record *r, const OrderKey &key, size_t *place) const;
    void NoteInsertPlace(const Record *r, const OrderKey &key, size_t place);

    // True while a change is told to the listeners inside the telling of another change: a
    // listener may then hold records at places that no longer match their values, and must
    // find them by looking rather than by their order.
    bool OrderMayBeStale() const { return nestedChange_; }

    // Every change is numbered when it is made, before anyone hears of it: Records() then
    // already show it (a deleted record is out of them, though still valid while it is told).
    // A view notes the number its rows show when it builds them from the records, and takes
    // no change twice that it heard of after it had built them.
    quint64 LastChange() const { return lastChange_; }
    // The number of the change being told now (the innermost one); 0 while none is told.
    quint64 ToldChange() const { return toldChange_; }

    void AddListener(TableFileListener *l);
    void RemoveListener(TableFileListener *l);
    const std::vector<TableFileListener *> &Listeners() const { return listeners_; }

    // Transactions of a write batch (see WriteBatch). The rollback gives memory the records the
    // file holds and tells every cursor (FileReset).
    void CommitBatchTransaction();
    void RollbackBatchTransaction();

private:
    friend class WriteBatch;
    explicit TableFile(const QString &path);
    void Load();
    void ReadRecords(); // the file's records into records_ (empty before)
    void TellReset();   // every listener hears FileReset
    void Exec(const char *sql);
    void ExecWrite(const QString &sql); // on the connection the writes go through
    // The writes go through `db` (another file's connection, which has this file attached as
    // `schema`) while a batch writes the files together; nullptr: through its own again.
    void WriteThrough(sqlite3 *db, const QString &schema);
    void ForgetWriteStatements();
    // This file's connection takes the others in (each then writes through it), and lets them go.
    void AttachTogether(const std::vector<TableFile *> &others);
    void DetachTogether(const std::vector<TableFile *> &others);
    // Binds values[0..] to the parameters from `first` on; texts go in as UTF-8 from one buffer
    // kept between posts (the file stores UTF-8, so SQLite need not convert them).
    void BindValues(sqlite3_stmt *st, int first, ValueSpan values,
                    const std::vector<int> &fields);
    // The same with value(k) giving the value of fields[k].
    template <class Value>
    void BindValuesBy(sqlite3_stmt *st, int first, const std::vector<int> &fields, const Value &value);
    // Writes the fields writeFields_ holds (value(k): the new value of the k-th), sets them in
    // the record and tells the listeners.
    template <class Value>
    void WriteUpdate(Record *r, const Value &value, TableFileListener *origin);
    // The column of field i in the data table, as SQL names it.
    QString ColumnSql(size_t i) const;
    // A prepared INSERT ('I') or UPDATE ('U') of just these fields, kept for reuse.
    sqlite3_stmt *WriteStatement(char kind, const std::vector<int> &fields);
    void Begin();
    // Runs a bound write statement of the transaction Begin() opened and commits (a failure
    // rolls back what the statement did and raises).
    void StepAndCommit(sqlite3_stmt *st);
    void Commit();
    void Rollback();
    size_t KeyHash(ValueSpan values) const;
    bool SameKey(ValueSpan a, ValueSpan b) const;
    void RebuildKeyMap();
    bool HasDuplicateKeys(const IndexDef &pk);
    static void AddIndexTo(const QString &path, const IndexDef &def, bool declared);
    static void MakeTables(sqlite3 *h, const QString &key, const FieldDefs &fields);
    static void CreateInBatch(const QString &key, const FieldDefs &fields);
    [[noreturn]] void Fail(const QString &what) const;

    // Counts the listener calls in progress (see OrderMayBeStale) and numbers the change.
    class Telling {
    public:
        explicit Telling(TableFile &f);
        ~Telling();

    private:
        TableFile &f_;
        quint64 outer_; // the change told around this one
    };
    // Tells every listener, the origin first, of a change already made. One that fails does not
    // keep the others from hearing (the change is made: a view that missed it would show a
    // record that is gone); the first failure is raised when all have heard. A listener that
    // left while another was told hears nothing more.
    template <class Tell>
    void TellListeners(TableFileListener *origin, const Tell &tell);

    QString path_;
    sqlite3 *db_ = nullptr;
    sqlite3 *writeDb_ = nullptr;                   // db_, or the connection of a batch's files together
    QString writeTable_ = QStringLiteral("tm_data"); // the data table as writeDb_ names it
    sqlite3_stmt *deleteSt_ = nullptr;             // made on first use
    // A post writes only the fields it sets or changes: binding and storing the other columns
    // of a wide table (the sailors have 74) would cost more than the write itself.
    struct WriteSt {
        char kind;
        std::vector<int> fields;
        sqlite3_stmt *st;
    };
    std::vector<WriteSt> writeSts_; // the most recently used last
    std::vector<int> writeFields_;  // the fields of the post being written
    struct Sorted {
        OrderKey key;
        std::vector<Record *> rows;
    };
    std::vector<Sorted> sorted_; // see SortedOrder
    struct Place {
        const Record *record = nullptr; // the record being inserted; nullptr: none noted
        OrderKey key;
        size_t place = 0;
    };
    std::vector<Place> places_; // see InsertPlace; the first placesUsed_ hold, emptied at each insert
    size_t placesUsed_ = 0;
    void ForgetOrders(const std::vector<int> *changedFields);
    FieldDefs fields_;
    IndexDefs indexes_;
    std::vector<Record::Ptr> records_; // in row-id order
    std::vector<int> keyFields_;
    std::vector<char> isKeyField_; // by field: part of the primary key (asked at every post)
    bool keyCaseInsensitive_ = false;
    KeyIndex keyMap_; // by KeyHash; SameKey decides
    std::vector<TableFileListener *> listeners_;
    quint64 removals_ = 0; // listeners that left: one told after another left must still listen
    bool inBatch_ = false;
    bool together_ = false; // its batch transaction is the one it shares with other files
    int telling_ = 0;
    bool nestedChange_ = false;
    quint64 lastChange_ = 0;
    quint64 toldChange_ = 0;
    std::vector<char> utf8_;                      // texts of the row being bound
};

// Groups the posts of an operation into one transaction per file, so that a walk over many
// records does not pay a disk sync per record. Every table file written while any WriteBatch is
// alive joins; all of them commit when the outermost batch ends (also when it ends by an
// exception: what was posted in memory is what is on disk).
//
// A batch made with AllOrNothing rolls back instead when an exception leaves it: every file
// written since the outermost batch began goes back to what it held, on disk and in every open
// cursor (a pending edit or insert is dropped, the current record is kept where it still
// exists). So does its Commit for the files whose commit failed.
//
// Files named to the outermost batch are written together: the first of them written takes the
// others into its connection (SQLite's ATTACH), their writes are one transaction, and SQLite
// commits it across the files through a journal that names them all, so a kill leaves every
// one of them written or none. Files written in a batch without being named commit one after
// another, each in a transaction of its own, so a commit failing for one leaves those before it
// committed. A file closed inside the batch commits at its close (a named one commits what the
// named files wrote so far; they write alone from then on). A batch inside another takes no
// files of its own: the outer batch decides. A file created inside a batch is made in the
// transaction the batch commits for it, with its first records.
class WriteBatch {
public:
    enum Mode { CommitAlways, AllOrNothing };

    explicit WriteBatch(Mode mode = CommitAlways);
    // A batch whose writes to these files are one transaction (null entries are left out).
    WriteBatch(Mode mode, std::vector<TableFile *> together);
    ~WriteBatch();
    WriteBatch(const WriteBatch &) = delete;
    WriteBatch &operator=(const WriteBatch &) = delete;

    // Commits what the batch holds so far and raises when that fails (outermost batch only).
    void Commit();
    static bool Active();
    static void Join(TableFile *f);
    // A file about to write its first row in the batch: true when it writes together with
    // others (their transaction is open then), false when it needs one of its own.
    static bool BeginTogether(TableFile *f);
    static void LeaveTogether(TableFile *f); // a file closing inside a batch
    static void Keep(std::shared_ptr<TableFile> f); // a file made in the batch, held until its end
    static void Leave(TableFile *f); // a file closing inside a batch commits early

private:
    static void CommitAll(std::vector<TableFile *> *failed = nullptr);
    static void RollbackAll();
    static void RollbackAll(const std::vector<TableFile *> &files);
    static void Dissolve(); // the files written together let go of each other
    static void Ended();    // the outermost batch is over

    Mode mode_;
    int unwinding_; // exceptions in flight when the batch began
};

} // namespace tmk
