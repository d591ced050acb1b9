// The table engine against a plain model of its rules (docs/table-engine.md): operations on three
// cursors of one file, and after each one every view's rows, order, current record, state and
// field values compared with the model, with a view opened afresh with the same settings and with
// what the view's data sources were told; the file on disk compared with the model after each
// close. A difference ends the run with the operations so far in words.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

namespace viewmodel {

enum class OpKind {
    Append,
    Insert,
    Edit,
    Set,
    KeyIfNew, // the key set only where an edit turned out an insert without one
    Post,
    Cancel,
    Delete,
    First,
    Last,
    Next,
    Prior,
    MoveBy,
    FindKey,
    Locate,
    GotoBookmark,
    SetFilter,
    SetFiltered,
    FilterCaseInsensitive,
    RecordTest,
    SetIndex,
    SetIndexFields,
    SetRange,
    CancelRange,
    Link,
    Unlink,
    Reopen,
    Refresh,
    Walk,
};

// What a walk holds and sets before it runs its operations.
enum class WalkKind { FreezeOnly, PrimaryUnfiltered, OwnFilter };

// One operation on one of the cursors A (the master), B (a detail of A when linked) and C.
struct Op {
    OpKind kind = OpKind::First;
    int view = 0;
    int field = -1;      // Set: K, N, G or T
    QVariant value;      // Set, Locate (N)
    int n = 0;           // MoveBy distance, filter, index, record test, range start, walk kind
    int m = 0;           // range end
    bool on = false;     // SetFiltered, FilterCaseInsensitive; Walk: inside a write batch
    QVariantList key;    // FindKey
    qint64 bookmark = 0; // GotoBookmark
    std::vector<Op> inner; // Walk: what it does while it holds the view
};

QString Describe(const Op &op);

struct Outcome {
    bool ok = true;
    QString failure; // what differed, the operations so far in words
    int opsRun = 0;
    std::vector<Op> ops; // those run, for running them again
    QString why;         // what differed, alone
};

// Runs the operations from an empty file in `folder` and compares after each one.
Outcome Run(const QString &folder, const std::vector<Op> &ops);
// Random operations from this seed, each made for the state the model is in.
Outcome RunRandom(const QString &folder, std::uint64_t seed, int count);
// A shorter sequence that still fails alike, found by leaving parts out; each try runs in a new
// folder.
std::vector<Op> Shrink(std::vector<Op> ops, const std::function<QString()> &newFolder);

} // namespace viewmodel
