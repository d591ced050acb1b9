/*
 * Runs the same operations on three table views of one file and on a plain in-memory model, and
 * reports the first point where the two disagree. An operation goes through Harness::Step to the
 * model and then to the engine; after it the raised errors, rows, current record, state, field
 * values and data source events are compared. The model keeps no row lists: it filters and sorts
 * its records anew whenever rows are asked for. View B can follow view A, so changes in the model
 * end in Settle. Run replays a list, RunRandom draws operations from a seed, and Shrink shortens a
 * failing list by replaying it in new folders.
 */
#include "ViewModel.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/db/TableWalk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace viewmodel {

using namespace tmk;

namespace {

// ------------------------------------------------------------------ the table and its settings

constexpr int kK = 0, kN = 1, kG = 2, kT = 3;
// The order is that of kK to kT and of the slots in Values; an operation's field number indexes
// all of them, so they can only be changed together.
const char *const kFieldNames[] = {"K", "N", "G", "T"};
const char *const kViewNames[] = {"A", "B", "C"};
// A is the master and B the detail when they are linked. The third view, C, has no constant and is
// addressed as 2; the generator adds records through it.
constexpr int kA = 0, kB = 1;
const QString kFile = QStringLiteral("kngt.db");

using Values = std::array<QVariant, 4>;

// An invalid QVariant stands for a blank field. Returning nullopt keeps a blank apart from a
// stored 0, which the filters below depend on.
std::optional<int> Int(const QVariant &v) { return v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt; }
QString Text(const QVariant &v) { return v.isValid() ? v.toString() : QString(); }

// One column of an index: the field's slot in Values, whether its text is compared without regard
// to case, and whether it sorts downwards.
struct Part {
    int field;
    bool ci;
    bool desc;
};
struct IndexSpec {
    const char *name;   // "" = the primary index
    const char *fields; // as SetIndexFieldNames names them
    std::vector<Part> parts;
};
// The primary index has to stay first, because index 0 is treated as the primary throughout: it is
// what an empty index name or an empty field list selects. The Harness takes the options of a
// whole index from its first part, so the parts of one index must agree; that is why the number G
// in ByTG is marked like T.
const IndexSpec kIndexes[] = {
    {"", "K", {{kK, false, false}}},
    {"ByN", "N", {{kN, false, false}}},
    {"ByGDesc", "G", {{kG, false, true}}},
    {"ByTG", "T;G", {{kT, true, false}, {kG, true, false}}},
};
constexpr int kIndexCount = int(std::size(kIndexes));

// The engine gets the text and the model the function, which must say the same. A new filter needs
// both, and the ci argument matters only where T is compared.
struct FilterSpec {
    const char *text;
    bool (*test)(const Values &v, bool ci);
};
bool Lt3(const Values &v) { return Int(v[kN]) && *Int(v[kN]) < 3; }
// A blank fails a comparison, so a record with a blank N is in neither "N < 3" nor "N >= 3", but
// it is in "not (N = 2)". The star matches by prefix: 'a*' takes "a", "ab" and "aB", and with case
// ignored also "A" and "Ab".
const FilterSpec kFilters[] = {
    {"N < 3", [](const Values &v, bool) { return Lt3(v); }},
    {"N >= 3", [](const Values &v, bool) { return Int(v[kN]) && *Int(v[kN]) >= 3; }},
    {"N < 3 and K <> 2", [](const Values &v, bool) { return Lt3(v) && Int(v[kK]) && *Int(v[kK]) != 2; }},
    {"G = 1 or G = 3", [](const Values &v, bool) { return Int(v[kG]) && (*Int(v[kG]) == 1 || *Int(v[kG]) == 3); }},
    {"not (N = 2)", [](const Values &v, bool) { return !(Int(v[kN]) && *Int(v[kN]) == 2); }},
    {"T = 'a'", [](const Values &v, bool ci) { return ci ? Text(v[kT]).toUpper() == "A" : Text(v[kT]) == "a"; }},
    {"T = 'a*'", [](const Values &v, bool ci) {
         return ci ? Text(v[kT]).toUpper().startsWith("A") : Text(v[kT]).startsWith("a");
     }},
    {"K > 105 or T = 'B'", [](const Values &v, bool ci) {
         return (Int(v[kK]) && *Int(v[kK]) > 105) || (ci ? Text(v[kT]).toUpper() == "B" : Text(v[kT]) == "B");
     }},
};
constexpr int kFilterCount = int(std::size(kFilters));

struct RecordTestSpec {
    const char *name;
    bool (*model)(const Values &v);
    bool (*engine)(Table &t);
};
// Entry 0 has null functions and means that no handler is set, so the model must check for a
// number above 0 before calling. A blank counts as 0 here: a blank K is not odd and is hidden,
// while a blank G is not 2 and is shown.
const RecordTestSpec kTests[] = {
    {"none", nullptr, nullptr},
    {"K odd", [](const Values &v) { return Int(v[kK]).value_or(0) % 2 != 0; },
     [](Table &t) { return t.FieldByName("K").AsInteger() % 2 != 0; }},
    {"G not 2", [](const Values &v) { return Int(v[kG]).value_or(0) != 2; },
     [](Table &t) { return t.FieldByName("G").AsInteger() != 2; }},
};

// Several texts differ only in case, so that a filter or index gives different rows or ties with
// and without regard to case.
const char *const kTexts[] = {"a", "A", "b", "B", "ab", "Ab", "aB", "c"};

// Quotes keep the text '1' apart from the number 1, and an empty text '' apart from null, in the
// log and in failures.
QString Shown(const QVariant &v)
{
    if (!v.isValid())
        return QStringLiteral("null");
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    return v.toString();
}

} // namespace

// Gives the wording for the log. It reads the same n and m that the run uses, so their meaning
// depends on the kind: a filter, index or test number, a distance, or the bounds of a range.
QString Describe(const Op &op)
{
    const QString v = QString::fromLatin1(kViewNames[op.view]) + QStringLiteral(": ");
    switch (op.kind) {
    case OpKind::Append: return v + "Append";
    case OpKind::Insert: return v + "Insert";
    case OpKind::Edit: return v + "Edit";
    case OpKind::Set: return v + QString::fromLatin1(kFieldNames[op.field]) + " := " + Shown(op.value);
    case OpKind::KeyIfNew: return v + "K := " + Shown(op.value) + " if it inserts without a key";
    case OpKind::Post: return v + "Post";
    case OpKind::Cancel: return v + "Cancel";
    case OpKind::Delete: return v + "Delete";
    case OpKind::First: return v + "First";
    case OpKind::Last: return v + "Last";
    case OpKind::Next: return v + "Next";
    case OpKind::Prior: return v + "Prior";
    case OpKind::MoveBy: return v + QStringLiteral("MoveBy(%1)").arg(op.n);
    case OpKind::FindKey: {
        QStringList k;
        for (const QVariant &x : op.key)
            k << Shown(x);
        return v + "FindKey(" + k.join(", ") + ")";
    }
    case OpKind::Locate: return v + "Locate(N = " + Shown(op.value) + ")";
    case OpKind::GotoBookmark: return v + QStringLiteral("GotoBookmark(#%1)").arg(op.bookmark);
    case OpKind::SetFilter:
        return v + "SetFilter(\"" + (op.n < 0 ? QString() : QString::fromLatin1(kFilters[op.n].text)) + "\")";
    case OpKind::SetFiltered: return v + (op.on ? "SetFiltered(true)" : "SetFiltered(false)");
    case OpKind::FilterCaseInsensitive:
        return v + (op.on ? "SetFilterOptions(CaseInsensitive)" : "SetFilterOptions({})");
    case OpKind::RecordTest: return v + "OnFilterRecord = " + kTests[op.n].name + ", filter switched off and on";
    case OpKind::SetIndex: return v + "SetIndexName(\"" + kIndexes[op.n].name + "\")";
    case OpKind::SetIndexFields: return v + "SetIndexFieldNames(\"" + kIndexes[op.n].fields + "\")";
    case OpKind::SetRange: return v + QStringLiteral("SetRange(%1, %2)").arg(op.n).arg(op.m);
    case OpKind::CancelRange: return v + "CancelRange";
    case OpKind::Link: return v + "linked to A by G";
    case OpKind::Unlink: return v + "link to A dropped";
    case OpKind::Reopen: return v + "Close, Open";
    case OpKind::Refresh: return v + "Refresh";
    case OpKind::Walk: {
        // Indexed by op.n, so the order must be that of the WalkKind values.
        static const char *kinds[] = {"frozen controls", "primary order, unfiltered", "its own filter"};
        QString s = v + "TableWalk (" + kinds[op.n] + (op.on ? ", in a write batch" : "") +
                    (op.n == int(WalkKind::OwnFilter) ? QStringLiteral(" \"%1\"").arg(kFilters[op.m].text) : QString()) +
                    ") {";
        for (const Op &i : op.inner)
            s += " " + Describe(i) + ";";
        return s + " }";
    }
    }
    return v + "?";
}

namespace {

// ------------------------------------------------------------------ the model

enum class St { Browse, Edit, Insert };

// The id plays the part of the engine's row id. Bookmarks, row lists and the comparison with the
// file all go by it, so both sides must hand out the same numbers.
struct MRecord {
    qint64 id;
    Values v;
};

// The settings (index, filter, range, link) outlive a Close, which resets only the current record
// and the edit, so Reopen comes back with them. A cur of 0 means that there is no current record.
struct MView {
    bool open = false;
    int index = 0;
    bool byFields = false;
    int filter = -1; // the filter text, -1: none
    bool filtered = false;
    bool filterCi = false;
    int test = 0;
    bool ranged = false;
    int lo = 0, hi = 0;
    bool linked = false;
    std::vector<QVariant> followed; // the master's values the rows follow; empty: no master record
    qint64 cur = 0;
    St state = St::Browse;
    std::vector<std::pair<int, QVariant>> pending; // an edit's fields, in the order set
    Values buffer;                                  // an insert's fields
    // Where an insert was started. It is used only if the posted record is not visible in its own
    // view; the cursor then goes to the row at this place.
    int insertRow = -1;
    bool modified = false;
};

// What the engine raises where the model says it must.
struct Raised {
    // A short fixed wording, compared as text with what OnEngine makes of the engine's message. A
    // new one has to be added on both sides.
    QString what;
};

// Reduced to -1, 0 or 1, so that callers can turn the sign for a descending part.
int CompareText(const QString &a, const QString &b, bool ci)
{
    const int c = ci ? a.toUpper().compare(b.toUpper()) : a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Two stored values as an index sorts them: blanks first.
int CompareStored(const QVariant &a, const QVariant &b, int field, bool ci)
{
    // Two blanks are equal and a blank sorts before any value, so null comes before 0 and before
    // an empty text.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid() ? 0 : (a.isValid() ? 1 : -1);
    if (field == kT)
        return CompareText(a.toString(), b.toString(), ci);
    const int x = a.toInt(), y = b.toInt();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// A stored value against a search or range value as the index compares them: a text part with
// the value's text (a blank record text as empty), a number part by value.
int CompareKey(const QVariant &have, const QVariant &want, const Part &p)
{
    int c;
    if (p.field == kT)
        c = CompareText(Text(have), want.isValid() ? want.toString() : QString(), p.ci);
    else
        c = CompareStored(have, want, p.field, false);
    // With the sign turned, range bounds are read along the index order. On ByGDesc, G = 3 against
    // a lower bound of 1 gives -1 and falls out, so a range 1..3 shows nothing there, while 2..2
    // shows the records with G = 2.
    return p.desc ? -c : c;
}

// Compares number fields by value, with two blanks counting as the same. It serves links, keys and
// Locate alike; so a second record with a blank key is a key violation.
bool SameLink(const QVariant &a, const QVariant &b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.toInt() == b.toInt());
}

// The sizes differ when one side has no master record and the other has one. An empty list is thus
// not the same as a list holding a blank G, which follows the records whose G is blank.
bool SameValues(const std::vector<QVariant> &a, const std::vector<QVariant> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameLink(a[i], b[i]))
            return false;
    return true;
}

class Model {
public:
    std::vector<MRecord> records; // by row id
    std::array<MView, 3> views;

    const MRecord *Find(qint64 id) const
    {
        // A null result means that no record has this id; callers that use the result unchecked
        // pass ids taken from Rows or from an edit's current record.
        for (const MRecord &r : records)
            if (r.id == id)
                return &r;
        return nullptr;
    }

    // Link, range and filter must all agree for a record to show. Only stored records are asked,
    // so an insert that has not been posted is in no row list.
    bool Visible(const MView &v, const MRecord &r) const
    {
        if (v.linked) {
            // Uses the followed values and not the master's present ones. The rows of the detail
            // therefore change only when Settle, Link or Open takes new values over.
            if (v.followed.empty() || !SameLink(r.v[kG], v.followed[0]))
                return false;
        }
        if (v.ranged) {
            // Only the first part of the index is tested. On ByTG a range limits T and leaves G
            // alone, and a change of index makes the same bounds apply to another field.
            const Part &p = kIndexes[v.index].parts[0];
            if (CompareKey(r.v[size_t(p.field)], RangeValue(p, v.lo), p) < 0 ||
                CompareKey(r.v[size_t(p.field)], RangeValue(p, v.hi), p) > 0)
                return false;
        }
        // The filter text and the record test both count only while the filter is switched on, and
        // then a record must pass both.
        if (v.filtered) {
            if (v.filter >= 0 && !kFilters[v.filter].test(r.v, v.filterCi))
                return false;
            if (v.test > 0 && !kTests[v.test].model(r.v))
                return false;
        }
        return true;
    }
    // On a text part the bounds become digits as text. Letters sort behind digits and a blank
    // counts as empty, so a range 1..3 on ByTG shows none of the values in kTexts.
    static QVariant RangeValue(const Part &p, int value) { return p.field == kT ? QVariant(QString::number(value)) : QVariant(value); }

    std::vector<qint64> Rows(const MView &v) const
    {
        std::vector<const MRecord *> shown;
        for (const MRecord &r : records)
            if (Visible(v, r))
                shown.push_back(&r);
        const std::vector<Part> &parts = kIndexes[v.index].parts;
        // Compares part by part as the index would, each with its own direction. Range and link
        // play no part in the order, only in what Visible lets through.
        std::sort(shown.begin(), shown.end(), [&](const MRecord *a, const MRecord *b) {
            for (const Part &p : parts) {
                int c = CompareStored(a->v[size_t(p.field)], b->v[size_t(p.field)], p.field, p.ci);
                if (c != 0)
                    return (p.desc ? -c : c) < 0;
            }
            // Equal keys fall back to the row id, since std::sort does not keep equal items in
            // order. The id is not reversed by a descending part: two records with G = 3 stay as
            // #2, #5.
            return a->id < b->id;
        });
        std::vector<qint64> out;
        for (const MRecord *r : shown)
            out.push_back(r->id);
        return out;
    }
    static int PosIn(const std::vector<qint64> &rows, qint64 id)
    {
        auto it = std::find(rows.begin(), rows.end(), id);
        return it == rows.end() ? -1 : int(it - rows.begin());
    }

    QVariant CurrentValue(const MView &v, int f) const
    {
        // What a field reads depends on the state: an insert reads its buffer, an edit the value
        // set last for this field, and anything else the stored record or a blank.
        if (v.state == St::Insert)
            return v.buffer[size_t(f)];
        // Walks backwards because the same field can be set more than once: after N := 1 and N :=
        // 4 the field reads 4.
        if (v.state == St::Edit)
            for (auto it = v.pending.rbegin(); it != v.pending.rend(); ++it)
                if (it->first == f)
                    return it->second;
        const MRecord *r = v.cur ? Find(v.cur) : nullptr;
        return r ? r->v[size_t(f)] : QVariant();
    }

    // The values the detail follows: those the master's fields read, none without a master record.
    std::vector<QVariant> MasterValues() const
    {
        const MView &a = views[kA];
        // An empty A still supplies values while it inserts, taken from the insert's buffer. As
        // CurrentValue sees pending edits as well, B follows a change of G in A before it is
        // posted.
        if (!a.open || (Rows(a).empty() && a.state != St::Insert))
            return {};
        return {CurrentValue(a, kG)};
    }

    // ---- a change of the file, and what each view makes of it

    std::array<std::vector<qint64>, 3> AllRows() const
    {
        // To be taken before the records change, because Changed needs to know at which row a
        // record stood in each view.
        std::array<std::vector<qint64>, 3> out;
        for (int i = 0; i < 3; ++i)
            if (views[size_t(i)].open)
                out[size_t(i)] = Rows(views[size_t(i)]);
        return out;
    }

    static void PlaceAt(MView &v, const std::vector<qint64> &rows, int pos)
    {
        // The place is limited to the rows there are: with three rows, 5 gives the last and -1 the
        // first. Callers can pass a place that has just gone.
        v.cur = rows.empty() ? 0 : rows[size_t(std::clamp(pos, 0, int(rows.size()) - 1))];
    }

    enum class Change { Insert, Update, Delete };

    // The record the change was to is `id`; `origin` the view that made it.
    void Changed(Change kind, qint64 id, int origin, int insertRow, const std::array<std::vector<qint64>, 3> &before)
    {
        // Works through each open view after a change: the view that made it moves to the record
        // or its place, the others stay where they are unless their own current record has left
        // them.
        for (int i = 0; i < 3; ++i) {
            MView &v = views[size_t(i)];
            if (!v.open)
                continue;
            const std::vector<qint64> after = Rows(v);
            const bool shown = PosIn(after, id) >= 0;
            if (i == origin) {
                // A posted insert becomes the current record if the view shows it. Otherwise the
                // old place counts: with rows #1 #2 #3, deleting #2 leads to #3, and deleting #3
                // leads to #2, as place 2 is past the end.
                if (kind == Change::Insert)
                    shown ? void(v.cur = id) : PlaceAt(v, after, insertRow);
                else if (shown)
                    v.cur = id;
                else
                    PlaceAt(v, after, PosIn(before[size_t(i)], id));
                continue;
            }
            // A record that is merely changed or moved stays current in the other views; only one
            // that is no longer shown makes them move.
            if (v.cur == id && !shown) {
                // The current record left the view: the row at its place follows, an edit ends.
                PlaceAt(v, after, PosIn(before[size_t(i)], id));
                // Only an edit ends here, because it belonged to the record that left. An insert
                // in this view goes on, since its buffer does not depend on any record.
                if (v.state == St::Edit) {
                    v.state = St::Browse;
                    v.pending.clear();
                    v.modified = false;
                }
            } else if (v.cur == 0 && !after.empty()) {
                v.cur = id; // the first row of an empty view
            }
        }
        Settle(); // the master may stand on another record now
    }

    // ---- operations

    void CheckBrowse(int i)
    {
        MView &v = views[size_t(i)];
        if (v.state == St::Browse)
            return;
        // An edit or insert with a value set is posted, an untouched one is dropped. The post may
        // raise a key violation; the operation that called this then stops before its own part,
        // with the edit still open.
        if (v.modified)
            Post(i);
        else
            Cancel(i);
    }

    void Post(int i)
    {
        MView &v = views[size_t(i)];
        if (v.state == St::Browse)
            return;
        const auto before = AllRows();
        if (v.state == St::Insert) {
            // The check comes before anything is changed, so after a violation the view is still
            // inserting with its buffer and can be corrected or cancelled.
            for (const MRecord &r : records)
                if (SameLink(r.v[kK], v.buffer[kK]))
                    throw Raised{"key violation"};
            // One above the highest id, as records are kept in id order. The id of a deleted last
            // record is given out again: after #1 #2 #3 and the deletion of #3, the next is #3.
            const qint64 id = records.empty() ? 1 : records.back().id + 1;
            records.push_back({id, v.buffer});
            // The insert must be over before Changed runs. Settle reads the fields of A and may
            // call CheckBrowse on B; with the state still at Insert it would read the old buffer
            // or post a second time.
            v.state = St::Browse;
            v.buffer = Values();
            v.modified = false;
            Changed(Change::Insert, id, i, v.insertRow, before);
            return;
        }
        // There is a record to be found here: Edit on an empty view becomes an insert, and Changed
        // ends an edit whose record leaves the view.
        MRecord *rec = const_cast<MRecord *>(Find(v.cur));
        // Starts from the record as it is now and puts only the fields that were set on top. What
        // another view has meanwhile posted to the other fields is kept.
        Values now = rec->v;
        for (const auto &[f, value] : v.pending)
            now[size_t(f)] = value;
        // Only a changed key is checked, and the record itself is left out, so setting K to the
        // value it already has is accepted.
        if (!SameLink(now[kK], rec->v[kK]))
            for (const MRecord &r : records)
                if (r.id != rec->id && SameLink(r.v[kK], now[kK]))
                    throw Raised{"key violation"};
        rec->v = now;
        v.state = St::Browse;
        v.pending.clear();
        v.modified = false;
        Changed(Change::Update, rec->id, i, -1, before);
    }

    void Cancel(int i)
    {
        MView &v = views[size_t(i)];
        // Settle is needed only if something was open: a dropped change of G in A gives the field
        // its stored value back, and B must return to it.
        const bool was = v.state != St::Browse;
        v.state = St::Browse;
        v.pending.clear();
        v.buffer = Values();
        v.modified = false;
        if (was)
            Settle(); // the values of a master's edit are gone
    }

    void StartNew(int i, bool atEnd)
    {
        CheckBrowse(i);
        MView &v = views[size_t(i)];
        const std::vector<qint64> rows = Rows(v);
        const int pos = PosIn(rows, v.cur);
        // Append takes the place behind the last row and Insert that of the current row, or 0 in
        // an empty view.
        v.insertRow = atEnd ? int(rows.size()) : std::max(pos, 0);
        v.buffer = Values();
        // In a linked detail the new record starts with the G it follows, so it will show in the
        // view once posted. This does not count as a change: modified stays false, and CheckBrowse
        // drops the insert if nothing else is set.
        if (v.linked && !v.followed.empty())
            v.buffer[kG] = v.followed[0];
        v.state = St::Insert;
        v.modified = false;
    }

    void MoveTo(int i, int pos)
    {
        MView &v = views[size_t(i)];
        PlaceAt(v, Rows(v), pos);
    }

    void First(int i)
    {
        CheckBrowse(i);
        MoveTo(i, 0);
    }

    // Runs one operation; raises Raised where the engine must raise.
    void Apply(const Op &op)
    {
        ApplyOne(op);
        // Needed even for operations that post nothing: setting G in an edit of A is enough to
        // move a linked B to other records.
        Settle();
    }

    void ApplyOne(const Op &op)
    {
        const int i = op.view;
        MView &v = views[size_t(i)];
        switch (op.kind) {
        case OpKind::Append:
        case OpKind::Insert: StartNew(i, op.kind == OpKind::Append); break;
        case OpKind::Edit:
            // Edit does nothing while an edit or insert is open, and the values set so far remain.
            // On a view without rows it turns into an append.
            if (v.state != St::Browse)
                break;
            if (Rows(v).empty()) {
                StartNew(i, true);
                break;
            }
            v.state = St::Edit;
            v.pending.clear();
            v.modified = false;
            break;
        case OpKind::KeyIfNew:
            // Does something only in an insert whose K is still blank. Walks use it after Edit,
            // which may have become an append that could not be posted repeatedly without a key.
            if (v.state == St::Insert && !v.buffer[kK].isValid()) {
                v.buffer[kK] = op.value;
                v.modified = true;
            }
            break;
        case OpKind::Set:
            if (v.state == St::Browse)
                throw Raised{"not in edit or insert"};
            if (v.state == St::Edit)
                v.pending.emplace_back(op.field, op.value);
            else
                v.buffer[size_t(op.field)] = op.value;
            v.modified = true;
            break;
        case OpKind::Post: Post(i); break;
        case OpKind::Cancel: Cancel(i); break;
        case OpKind::Delete: {
            // In an insert, Delete only gives the insert up and no stored record is touched.
            if (v.state == St::Insert) {
                Cancel(i);
                break;
            }
            if (!v.cur)
                throw Raised{"empty"};
            // The edit is dropped before the rows are noted. Cancel can make B follow A again, so
            // positions or a current record read earlier could be out of date.
            if (v.state == St::Edit)
                Cancel(i);
            const auto before = AllRows();
            const qint64 id = v.cur;
            records.erase(std::find_if(records.begin(), records.end(), [id](const MRecord &r) { return r.id == id; }));
            Changed(Change::Delete, id, i, -1, before);
            break;
        }
        case OpKind::First: First(i); break;
        case OpKind::Last:
            CheckBrowse(i);
            MoveTo(i, int(Rows(v).size()) - 1);
            break;
        case OpKind::Next:
        case OpKind::Prior:
        case OpKind::MoveBy: {
            CheckBrowse(i);
            const int d = op.kind == OpKind::Next ? 1 : op.kind == OpKind::Prior ? -1 : op.n;
            // Read after CheckBrowse, because a post can move the record or change the rows. The
            // step counts from the new place, and PlaceAt keeps it between the first and the last
            // row.
            const std::vector<qint64> rows = Rows(v);
            if (!rows.empty())
                PlaceAt(v, rows, std::max(PosIn(rows, v.cur), 0) + d);
            break;
        }
        case OpKind::FindKey: {
            CheckBrowse(i);
            const std::vector<Part> &parts = kIndexes[v.index].parts;
            // Takes the first match in index order. Fewer values than parts search by the leading
            // parts only: one value on ByTG finds the first record with that T, whatever its G.
            // Without a match the current record stays.
            for (qint64 id : Rows(v)) {
                const MRecord *r = Find(id);
                bool same = true;
                for (int k = 0; same && k < op.key.size() && k < int(parts.size()); ++k) {
                    const Part &p = parts[size_t(k)];
                    same = CompareKey(r->v[size_t(p.field)], op.key[k], p) == 0;
                }
                if (same) {
                    v.cur = id;
                    break;
                }
            }
            break;
        }
        case OpKind::Locate:
            CheckBrowse(i);
            // Looks through the visible rows only, in the order shown, and can search for a blank.
            // If nothing is found the current record stays.
            for (qint64 id : Rows(v))
                if (SameLink(Find(id)->v[kN], op.value)) {
                    v.cur = id;
                    break;
                }
            break;
        case OpKind::GotoBookmark: {
            CheckBrowse(i);
            // A record that exists but is hidden by filter, range or link raises just like a
            // deleted one. An open edit has already been posted or dropped by then.
            if (Model::PosIn(Rows(v), op.bookmark) < 0)
                throw Raised{"bookmark"};
            v.cur = op.bookmark;
            break;
        }
        case OpKind::SetFilter:
            // While the filter is off, a new text is only remembered: an open edit goes on and the
            // current record stays. While it is on, even the same text set again ends the edit and
            // goes to the first row.
            if (v.filtered)
                CheckBrowse(i);
            v.filter = op.n;
            if (v.filtered)
                MoveTo(i, 0);
            break;
        case OpKind::SetFiltered:
            // Acts even when the switch already has this value, so the view goes to its first row
            // either way.
            CheckBrowse(i);
            v.filtered = op.on;
            MoveTo(i, 0);
            break;
        case OpKind::FilterCaseInsensitive:
            if (v.filtered)
                CheckBrowse(i);
            v.filterCi = op.on;
            if (v.filtered)
                MoveTo(i, 0);
            break;
        case OpKind::RecordTest:
            v.test = op.n;
            // Played as two separate switches, as the engine does it, with Settle in between: with
            // the filter off, A may stand on another record and B must follow before A is filtered
            // again.
            if (v.filtered) { // switched off and on again
                CheckBrowse(i);
                v.filtered = false;
                MoveTo(i, 0);
                Settle();
                CheckBrowse(i);
                v.filtered = true;
                MoveTo(i, 0);
            }
            break;
        case OpKind::SetIndex:
        case OpKind::SetIndexFields: {
            CheckBrowse(i);
            // The place is read under the old index. The range then applies to the first field of
            // the new one, so the current record can drop out, and the view goes to whatever
            // stands at its former place.
            const int was = PosIn(Rows(v), v.cur);
            v.index = op.n;
            // The primary index chosen by fields is an empty field list, which is the same as no
            // choice by fields.
            v.byFields = op.kind == OpKind::SetIndexFields && op.n != 0;
            KeepCurrent(i, was);
            break;
        }
        case OpKind::SetRange:
            CheckBrowse(i);
            v.ranged = true;
            v.lo = op.n;
            v.hi = op.m;
            MoveTo(i, 0);
            break;
        case OpKind::CancelRange:
            CheckBrowse(i);
            v.ranged = false;
            MoveTo(i, 0);
            break;
        case OpKind::Link:
        case OpKind::Unlink:
            // Setting the source it already has leaves an open edit and the current record alone.
            if (v.linked == (op.kind == OpKind::Link))
                break; // the source it has already
            CheckBrowse(i);
            v.linked = op.kind == OpKind::Link;
            // Must come before MoveTo, since the rows depend on the followed values. After an
            // Unlink they are stored too, but Visible ignores them while the view is not linked.
            v.followed = MasterValues();
            MoveTo(i, 0);
            break;
        case OpKind::Reopen:
            // Close drops an open edit or insert instead of posting it, so unposted values are
            // gone after a Reopen.
            Close(i);
            Open(i);
            break;
        case OpKind::Refresh:
            CheckBrowse(i);
            KeepCurrent(i, PosIn(Rows(v), v.cur));
            break;
        case OpKind::Walk: break; // run by the harness step by step
        }
    }

    // A view built anew keeps its current record while it shows it, else the row at the place
    // it had (`was`).
    void KeepCurrent(int i, int was)
    {
        // Called after the index or the rows may have changed; `was` must come from before that. A
        // `was` of -1, for a view without a current record, counts as the first row.
        MView &v = views[size_t(i)];
        const std::vector<qint64> rows = Rows(v);
        if (Model::PosIn(rows, v.cur) < 0)
            PlaceAt(v, rows, std::max(was, 0));
    }

    void Close(int i)
    {
        MView &v = views[size_t(i)];
        Cancel(i);
        v.open = false;
        v.cur = 0;
        // Closing A leaves B without a master record. If B is linked, its open changes are posted
        // and its rows then become empty.
        Settle();
    }

    void Open(int i)
    {
        MView &v = views[size_t(i)];
        v.open = true;
        v.state = St::Browse;
        // The master's values come first, as MoveTo works out the rows from them; with old values
        // the view would open on the wrong records.
        v.followed = MasterValues();
        MoveTo(i, 0);
        Settle();
    }

    // The detail follows the values its master's fields read whenever they change: a pending
    // edit of the detail is posted (or cancelled) first, which may move the master again.
    void Settle()
    {
        MView &b = views[kB];
        // Each round may post in B, and that post may move A and so change the values again. The
        // loop ends as soon as both sides agree, and the bound keeps a chain of such moves from
        // running on without end.
        for (int round = 0; round < 20; ++round) {
            if (!b.open || !b.linked || SameValues(b.followed, MasterValues()))
                return;
            CheckBrowse(kB);
            const std::vector<QVariant> now = MasterValues();
            // Read again after CheckBrowse: the post may have given A the values that B follows
            // already, and then B keeps its current record.
            if (SameValues(b.followed, now))
                return;
            b.followed = now;
            MoveTo(kB, 0);
        }
    }
};

// ------------------------------------------------------------------ the engine's side

// Follows a view as a grid does: the rows as its data source tells them.
struct RowMirror : DataLink {
    Table *t = nullptr;
    std::vector<qint64> ids;
    // Collects the events that did not fit the rows known so far. The text is not cleared, so the
    // next Compare reports it, although the rows themselves are read anew at once.
    QString broken;
    void All()
    {
        ids.clear();
        for (int i = 0; t->Active() && i < t->VisibleCount(); ++i)
            ids.push_back(t->VisibleRecord(i)->Id);
    }
    void DataChanged(DataEvent e, Field *, int pos, int pos2) override
    {
        // The number of rows before this event, while t already has them as they are after it. The
        // bounds below are therefore checked against both.
        const int n = int(ids.size());
        switch (e) {
        case DataEvent::ActiveChanged:
        case DataEvent::DataSetChanged: All(); break;
        case DataEvent::RowInserted:
            // A place equal to n is allowed, as the new row may come last.
            if (pos < 0 || pos > n || pos >= t->VisibleCount()) {
                broken += QStringLiteral(" RowInserted(%1) of %2 rows;").arg(pos).arg(n);
                All();
                break;
            }
            ids.insert(ids.begin() + pos, t->VisibleRecord(pos)->Id);
            break;
        case DataEvent::RowRemoved:
            if (pos < 0 || pos >= n) {
                broken += QStringLiteral(" RowRemoved(%1) of %2 rows;").arg(pos).arg(n);
                All();
                break;
            }
            ids.erase(ids.begin() + pos);
            break;
        case DataEvent::RowUpdated: {
            if (pos < 0 || pos >= n || pos2 < 0 || pos2 >= n) {
                broken += QStringLiteral(" RowUpdated(%1, %2) of %3 rows;").arg(pos).arg(pos2).arg(n);
                All();
                break;
            }
            // The new place counts with the row already taken out: from #1 #2 #3, an update (0, 2)
            // first leaves #2 #3 and then gives #2 #3 #1. The record now at that place in the
            // table must be the one that moved.
            const qint64 id = ids[size_t(pos)];
            ids.erase(ids.begin() + pos);
            ids.insert(ids.begin() + pos2, id);
            if (t->VisibleRecord(pos2)->Id != id)
                broken += QStringLiteral(" RowUpdated(%1, %2) names another record;").arg(pos).arg(pos2);
            break;
        }
        default: break;
        }
    }
};

// The mirror is the last member and so is destroyed first; the link to it has to be removed before
// that, which ~Harness does.
struct Cursor {
    std::unique_ptr<Table> t;
    std::unique_ptr<DataSource> src;
    RowMirror mirror;
};

QString Ids(const std::vector<qint64> &ids)
{
    QStringList s;
    for (qint64 id : ids)
        s << QStringLiteral("#%1").arg(id);
    return "[" + s.join(' ') + "]";
}

QString StateName(St s) { return s == St::Browse ? "Browse" : s == St::Edit ? "Edit" : "Insert"; }
St StateOf(DataSetState s)
{
    // Any state other than Edit and Insert counts as Browse, since the model knows just these
    // three.
    return s == DataSetState::Edit ? St::Edit : s == DataSetState::Insert ? St::Insert : St::Browse;
}

// Compares by text, so that the same number held in different integer types is equal. A blank and
// an empty text still differ.
bool SameValue(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    return a.toString() == b.toString();
}

class Harness {
public:
    explicit Harness(const QString &folder) : folder_(folder)
    {
        Table t;
        t.SetDatabaseName(folder);
        t.SetTableName(kFile);
        t.AddFieldDef("K", FieldType::Integer);
        t.AddFieldDef("N", FieldType::Integer);
        t.AddFieldDef("G", FieldType::Integer);
        t.AddFieldDef("T", FieldType::String, 4);
        t.CreateTable();
        for (const IndexSpec &x : kIndexes) {
            // The entry without a name becomes the primary index. Case and direction are options
            // of the whole index and come from its first part.
            IndexOptions o = QString(x.name).isEmpty() ? IndexOptions(IndexOption::Primary) : IndexOptions();
            if (x.parts[0].ci)
                o |= IndexOption::CaseInsensitive;
            if (x.parts[0].desc)
                o |= IndexOption::Descending;
            t.AddIndex(x.name, x.fields, o);
        }
        for (int i = 0; i < 3; ++i) {
            Cursor &c = cursors_[size_t(i)];
            c.t = std::make_unique<Table>(kViewNames[i]);
            c.t->SetDatabaseName(folder);
            c.t->SetTableName(kFile);
            c.src = std::make_unique<DataSource>(QString("Src") + kViewNames[i], c.t.get());
            c.mirror.t = c.t.get();
            // Linked before the table is opened, so the mirror hears of the opening and starts
            // with the rows shown then.
            c.src->AddLink(&c.mirror);
        }
        // Only names the field; B stays independent until a Link operation gives it A's data
        // source.
        cursors_[kB].t->SetMasterFields("G");
        for (int i = 0; i < 3; ++i) {
            cursors_[size_t(i)].t->Open();
            // Opened in the same order on both sides, so the model starts in the state of the
            // engine.
            model_.Open(i);
        }
    }
    ~Harness()
    {
        // The detail first: closing its master would post what it holds.
        for (int i : {kB, kA, 2}) {
            Cursor &c = cursors_[size_t(i)];
            // After a failed run a view may hold an edit that cannot be posted, and an exception
            // must not leave the destructor.
            try {
                c.t->Close();
                c.t->SetMasterSource(nullptr);
            } catch (...) {
            }
            c.src->RemoveLink(&c.mirror);
        }
    }
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    const Model &State() const { return model_; }

    // Runs one operation on both sides and compares; false with the reason when they differ.
    bool Step(const Op &op, QString *why)
    {
        // Written before the operation runs, so the last line of the log is the one that failed.
        log_ << Describe(op);
        if (op.kind == OpKind::Walk)
            return Walk(op, why);
        // The engine runs even if the model raised, because an error is an expected outcome: both
        // must raise the same one, or neither, and afterwards their states must still agree.
        const QString a = OnModel(op), b = OnEngine(op);
        if (a != b) {
            *why = QStringLiteral("the model %1, the engine %2").arg(a.isEmpty() ? "raises nothing" : "raises " + a,
                                                                    b.isEmpty() ? "raises nothing" : "raises " + b);
            return false;
        }
        return Compare(why);
    }

    // The model's records and views, for the reader of a failure.
    QString Dump() const
    {
        QStringList recs;
        for (const MRecord &r : model_.records) {
            QStringList v;
            for (const QVariant &x : r.v)
                v << (x.isValid() ? x.toString() : QStringLiteral("-"));
            recs << QStringLiteral("#%1 %2").arg(r.id).arg(v.join('/'));
        }
        QString s = "  records (K/N/G/T): " + recs.join(", ") + "\n";
        for (int i = 0; i < 3; ++i) {
            const MView &v = model_.views[size_t(i)];
            QStringList followed;
            for (const QVariant &x : v.followed)
                followed << Shown(x);
            // The first arg call fills %1 to %10 in one go; the record and the state then take the
            // two remaining places.
            s += QStringLiteral("  %1: %2, index %3%4, filter \"%5\"%6%7%8%9%10, on #%11, %12\n")
                     .arg(kViewNames[i], v.open ? "open" : "closed", kIndexes[v.index].fields, v.byFields ? " (by fields)" : "",
                          v.filter < 0 ? QString() : QString::fromLatin1(kFilters[v.filter].text),
                          v.filtered ? " switched on" : " switched off", v.filterCi ? " without regard to case" : "",
                          v.test ? QStringLiteral(", record test %1").arg(kTests[v.test].name) : QString(),
                          v.ranged ? QStringLiteral(", range %1..%2").arg(v.lo).arg(v.hi) : QString(),
                          v.linked ? ", following A's G = [" + followed.join(", ") + "]" : QString())
                     .arg(v.cur)
                     .arg(StateName(v.state));
        }
        return s;
    }

    QString Log() const
    {
        QString s;
        for (int i = 0; i < log_.size(); ++i)
            s += QStringLiteral("  %1. %2\n").arg(i + 1).arg(log_[i]);
        return s;
    }

    // Closes every view and compares the file with the model.
    bool Finish(QString *why)
    {
        for (int i : {kB, kA, 2}) // the detail first: closing its master would post what it holds
            cursors_[size_t(i)].t->Close();
        return CompareDisk(why);
    }

private:
    QString OnModel(const Op &op)
    {
        try {
            model_.Apply(op);
        } catch (const Raised &r) {
            return r.what;
        }
        return {};
    }

    QString OnEngine(const Op &op)
    {
        // The engine's messages are recognised by a piece of their text and turned into the
        // model's words. An unknown message is returned whole, so it cannot match and shows up in
        // the failure. An exception of another type is not caught here.
        try {
            Engine(op);
        } catch (const EDatabaseError &e) {
            const QString m = e.Message();
            if (m.startsWith("Schlüsselverletzung"))
                return "key violation";
            if (m.contains("Bearbeitungs"))
                return "not in edit or insert";
            if (m.contains("leer"))
                return "empty";
            if (m.contains("nicht gefunden"))
                return "bookmark";
            return m;
        }
        return {};
    }

    void Engine(const Op &op)
    {
        Table &t = *cursors_[size_t(op.view)].t;
        switch (op.kind) {
        case OpKind::Append: t.Append(); break;
        case OpKind::Insert: t.Insert(); break;
        case OpKind::Edit: t.Edit(); break;
        case OpKind::Set: t.FieldByName(kFieldNames[op.field]).SetValue(op.value); break;
        case OpKind::KeyIfNew:
            if (t.State() == DataSetState::Insert && t.FieldByName("K").IsNull())
                t.FieldByName("K").SetValue(op.value);
            break;
        case OpKind::Post: t.Post(); break;
        case OpKind::Cancel: t.Cancel(); break;
        case OpKind::Delete: t.Delete(); break;
        case OpKind::First: t.First(); break;
        case OpKind::Last: t.Last(); break;
        case OpKind::Next: t.Next(); break;
        case OpKind::Prior: t.Prior(); break;
        case OpKind::MoveBy: t.MoveBy(op.n); break;
        case OpKind::FindKey: t.FindKey(op.key); break;
        case OpKind::Locate: t.Locate("N", op.value); break;
        case OpKind::GotoBookmark: t.GotoBookmark(op.bookmark); break;
        case OpKind::SetFilter: t.SetFilter(op.n < 0 ? QString() : QString::fromLatin1(kFilters[op.n].text)); break;
        case OpKind::SetFiltered: t.SetFiltered(op.on); break;
        case OpKind::FilterCaseInsensitive:
            t.SetFilterOptions(op.on ? FilterOptions(FilterOption::CaseInsensitive) : FilterOptions());
            break;
        case OpKind::RecordTest:
            // A new handler alone is not taken as a new set of rows, so the filter is switched off
            // and on as in the model. With the filter off the handler is only stored.
            t.OnFilterRecord = kTests[op.n].engine ? std::function<bool(Table &)>(kTests[op.n].engine) : nullptr;
            if (t.Filtered()) {
                t.SetFiltered(false);
                t.SetFiltered(true);
            }
            break;
        case OpKind::SetIndex: t.SetIndexName(kIndexes[op.n].name); break;
        case OpKind::SetIndexFields: t.SetIndexFieldNames(op.n == 0 ? QString() : kIndexes[op.n].fields); break;
        case OpKind::SetRange: t.SetRange({op.n}, {op.m}); break;
        case OpKind::CancelRange: t.CancelRange(); break;
        case OpKind::Link: t.SetMasterSource(cursors_[kA].src.get()); break;
        case OpKind::Unlink: t.SetMasterSource(nullptr); break;
        case OpKind::Reopen:
            t.Close();
            // The file is checked between Close and Open, and the finding is kept for the next
            // Compare. Within a write batch this is left out, because CompareDisk reads through
            // its own connection, which sees only what is committed.
            diskWhy_.clear();
            if (!WriteBatch::Active())
                CompareDisk(&diskWhy_);
            t.Open();
            break;
        case OpKind::Refresh: t.Refresh(); break;
        case OpKind::Walk: break;
        }
    }

    // A walk: the view held by TableWalk (and a write batch), its own settings, the operations
    // inside, and the view given back as it was.
    bool Walk(const Op &op, QString *why)
    {
        const int i = op.view;
        Table &t = *cursors_[size_t(i)].t;
        MView &mv = model_.views[size_t(i)];
        const WalkKind kind = WalkKind(op.n);
        const unsigned options = kind == WalkKind::FreezeOnly ? TableWalk::FreezeOnly
                                                               : TableWalk::KeepOrderAndFilter | TableWalk::KeepPosition;
        // A copy of the settings before the walk; mv is a reference and changes with every
        // operation run on the model.
        const MView saved = mv;
        // Begun before the walk and ended after it, so what the walk does on giving the view back
        // still falls into the batch.
        std::optional<WriteBatch> batch;
        if (op.on)
            batch.emplace();
        bool ok = true;
        {
            TableWalk walk(t, options);
            std::vector<Op> prologue;
            const auto prim = [&](OpKind k, int n = 0, bool on = false) {
                Op p;
                p.kind = k;
                p.view = i;
                p.n = n;
                p.on = on;
                prologue.push_back(p);
            };
            // As TableWalk::PrimaryUnfiltered and a walk's own filter set them.
            if (kind == WalkKind::PrimaryUnfiltered) {
                // Only the settings that differ are changed, because each change has effects of
                // its own in the model: it posts an open edit and may move the current record.
                if (mv.filtered)
                    prim(OpKind::SetFiltered, 0, false);
                if (mv.index != 0 || mv.byFields)
                    prim(OpKind::SetIndex, 0);
            } else if (kind == WalkKind::OwnFilter) {
                prim(OpKind::SetFilter, op.m);
                if (!mv.filtered)
                    prim(OpKind::SetFiltered, 0, true);
            }
            // The engine sets them through the walk itself.
            const size_t own = prologue.size();
            // The first `own` entries are the walk's settings and the rest are the operations
            // inside, so one loop can run and compare both.
            prologue.insert(prologue.end(), op.inner.begin(), op.inner.end());
            for (size_t k = 0; k < prologue.size(); ++k) {
                const Op &p = prologue[k];
                QString a, b;
                if (kind == WalkKind::PrimaryUnfiltered && k < own) {
                    // TableWalk::PrimaryUnfiltered does what these say, all at once.
                    for (; k < own; ++k) {
                        // The model takes the settings one by one and the first error is kept; the
                        // engine makes them in a single call. They can only be compared once all
                        // are done.
                        log_ << QStringLiteral("    (in the walk, PrimaryUnfiltered) ") + Describe(prologue[k]);
                        if (a.isEmpty())
                            a = OnModel(prologue[k]);
                    }
                    // The inner loop has run one past the last setting; the outer loop's own step
                    // then goes on to the first operation inside.
                    --k;
                    try {
                        walk.PrimaryUnfiltered();
                    } catch (const EDatabaseError &e) {
                        b = e.Message();
                    }
                } else {
                    log_ << QStringLiteral("    (in the walk) ") + Describe(p);
                    a = OnModel(p);
                    b = OnEngine(p);
                }
                if (a != b) {
                    *why = QStringLiteral("in the walk: the model raises %1, the engine %2").arg(a, b);
                    ok = false;
                    break;
                }
                if (!Compare(why)) {
                    ok = false;
                    break;
                }
            }
            // The model is set back here and the engine when `walk` goes out of scope just below,
            // so they are not compared until both are done. FreezeOnly keeps neither settings nor
            // position and has nothing to give back.
            if (ok && kind != WalkKind::FreezeOnly) {
                // TableWalk::Release, on the model: the order, the filter text, the switch, the record.
                const auto give = [&](OpKind k, int n = 0, bool on = false) {
                    Op p;
                    p.kind = k;
                    p.view = i;
                    p.n = n;
                    p.on = on;
                    model_.Apply(p);
                };
                try {
                    if (saved.byFields) {
                        if (!mv.byFields || mv.index != saved.index)
                            give(OpKind::SetIndexFields, saved.index);
                    } else if (mv.index != saved.index || mv.byFields) {
                        give(OpKind::SetIndex, saved.index);
                    }
                    if (mv.filter != saved.filter)
                        give(OpKind::SetFilter, saved.filter);
                    if (mv.filtered != saved.filtered)
                        give(OpKind::SetFiltered, 0, saved.filtered);
                    // The old record is taken up again only if the view still shows it. If it was
                    // deleted or filtered out inside, the cursor stays where the setting back has
                    // left it.
                    if (saved.cur && Model::PosIn(model_.Rows(mv), saved.cur) >= 0) {
                        Op g;
                        g.kind = OpKind::GotoBookmark;
                        g.view = i;
                        g.bookmark = saved.cur;
                        model_.Apply(g);
                    }
                } catch (const Raised &) {
                }
            }
        } // the walk gives the view back
        batch.reset();
        if (!ok)
            return false;
        log_ << QStringLiteral("    (the walk ends)");
        return Compare(why);
    }

    bool Compare(QString *why)
    {
        // Left by a Reopen, which cannot return the difference itself; it comes first, as the
        // views may look right although the file does not.
        if (!diskWhy_.isEmpty()) {
            *why = diskWhy_;
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            const MView &mv = model_.views[size_t(i)];
            Cursor &c = cursors_[size_t(i)];
            Table &t = *c.t;
            const QString name = kViewNames[i];
            if (t.Active() != mv.open) {
                *why = name + (mv.open ? " is closed" : " is open");
                return false;
            }
            if (!mv.open)
                continue;
            std::vector<qint64> rows;
            for (int r = 0; r < t.VisibleCount(); ++r)
                rows.push_back(t.VisibleRecord(r)->Id);
            const std::vector<qint64> want = model_.Rows(mv);
            // The order counts as well as the set of records, and ties by row id must come out
            // alike.
            if (rows != want) {
                *why = QStringLiteral("%1 shows %2, the model %3").arg(name, Ids(rows), Ids(want));
                return false;
            }
            if (t.GetBookmark() != mv.cur) {
                *why = QStringLiteral("%1 stands on #%2, the model on #%3").arg(name).arg(t.GetBookmark()).arg(mv.cur);
                return false;
            }
            if (StateOf(t.State()) != mv.state) {
                *why = QStringLiteral("%1 is in %2, the model in %3").arg(name, StateName(StateOf(t.State())), StateName(mv.state));
                return false;
            }
            // Reads through the current state, so unposted values of an edit or insert are
            // compared along with the stored ones.
            for (int f = 0; f < 4; ++f) {
                const QVariant have = t.FieldByName(kFieldNames[f]).Value(), expected = model_.CurrentValue(mv, f);
                if (!SameValue(have, expected)) {
                    *why = QStringLiteral("%1 reads %2 = %3, the model %4").arg(name, kFieldNames[f], Shown(have), Shown(expected));
                    return false;
                }
            }
            if (!c.mirror.broken.isEmpty()) {
                *why = name + " told its data source:" + c.mirror.broken;
                return false;
            }
            // Left out while the controls are disabled, as during a walk: events held back leave
            // the mirror behind until the walk is over.
            if (!t.ControlsDisabled() && c.mirror.ids != rows) {
                *why = QStringLiteral("%1's data source was told of %2, it shows %3").arg(name, Ids(c.mirror.ids), Ids(rows));
                return false;
            }
            // A view opened now with the same settings shows the same rows.
            Table fresh(QStringLiteral("Fresh") + name);
            fresh.SetDatabaseName(folder_);
            fresh.SetTableName(kFile);
            if (mv.byFields)
                fresh.SetIndexFieldNames(kIndexes[mv.index].fields);
            else
                fresh.SetIndexName(kIndexes[mv.index].name);
            fresh.SetFilter(mv.filter < 0 ? QString() : QString::fromLatin1(kFilters[mv.filter].text));
            fresh.SetFilterOptions(mv.filterCi ? FilterOptions(FilterOption::CaseInsensitive) : FilterOptions());
            if (kTests[mv.test].engine)
                fresh.OnFilterRecord = kTests[mv.test].engine;
            fresh.SetFiltered(mv.filtered);
            if (mv.linked) {
                fresh.SetMasterFields("G");
                fresh.SetMasterSource(cursors_[kA].src.get());
            }
            fresh.Open();
            // The range is set on the open view, the other settings before it opens. The new view
            // compares rows only; it has no edit and starts at its own first record.
            if (mv.ranged)
                fresh.SetRange({mv.lo}, {mv.hi});
            std::vector<qint64> freshRows;
            for (int r = 0; r < fresh.VisibleCount(); ++r)
                freshRows.push_back(fresh.VisibleRecord(r)->Id);
            if (freshRows != rows) {
                *why = QStringLiteral("%1 shows %2, a view opened now %3").arg(name, Ids(rows), Ids(freshRows));
                return false;
            }
        }
        return true;
    }

    bool CompareDisk(QString *why)
    {
        sqlite3 *db = nullptr;
        const QByteArray path = QFile::encodeName(QDir(folder_).filePath(kFile));
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            *why = "the file cannot be read";
            // SQLite can hand out a handle even when opening fails, and it has to be closed too.
            sqlite3_close(db);
            return false;
        }
        sqlite3_stmt *st = nullptr;
        // Ordered by row id, the order of the model's records, so the two lists can be compared
        // line by line. If the statement cannot be prepared, st stays null and no row is read.
        sqlite3_prepare_v2(db, "SELECT tm_id, \"K\", \"N\", \"G\", \"T\" FROM tm_data ORDER BY tm_id", -1, &st, nullptr);
        QStringList disk, model;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            // Each record becomes one text such as 3/102/null/2/a. A blank is written as null on
            // both sides, so it does not pass for an empty text.
            QStringList row{QString::number(sqlite3_column_int64(st, 0))};
            for (int c = 1; c <= 4; ++c)
                row << (sqlite3_column_type(st, c) == SQLITE_NULL
                            ? QStringLiteral("null")
                            : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
            disk << row.join('/');
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        for (const MRecord &r : model_.records) {
            QStringList row{QString::number(r.id)};
            for (const QVariant &v : r.v)
                row << (v.isValid() ? v.toString() : QStringLiteral("null"));
            model << row.join('/');
        }
        if (disk != model) {
            *why = "the file holds " + disk.join(", ") + "; the model " + model.join(", ");
            return false;
        }
        return true;
    }

    QString folder_;
    std::array<Cursor, 3> cursors_;
    Model model_;
    QStringList log_;
    QString diskWhy_; // what differed on disk when a view closed
};

// ------------------------------------------------------------------ random operations

class Generator {
public:
    // The seed alone, with the states the model goes through, decides all draws, so a run can be
    // repeated from it.
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    // The next few operations for the state the model is in.
    std::vector<Op> Next(const Model &m)
    {
        const int i = Below(3);
        const MView &v = m.views[size_t(i)];
        const auto op = [i](OpKind k) {
            Op o;
            o.kind = k;
            o.view = i;
            return o;
        };
        // An open edit is carried on in 40 of 100 draws: 60 of these set a field, 25 post and 15
        // cancel. The rest go on to the general choices, so other operations also meet an open
        // edit.
        if (v.state != St::Browse && Below(100) < 40) {
            const int r = Below(100);
            if (r < 60)
                return {SetOf(i, v)};
            if (r < 85)
                return {op(OpKind::Post)};
            return {op(OpKind::Cancel)};
        }
        // The limits below are running sums out of 1000: 90 for edits, the next 70 for new
        // records, and so on. What is left from 720 up adds records through C.
        const int r = Below(1000);
        if (r < 90) {
            std::vector<Op> out{op(OpKind::Edit)};
            // The operations are drawn before any of them runs, so this copy foresees the state.
            // SetOf needs it to decide whether a key must come first, and a key once drawn is
            // noted in it.
            MView after = v; // what the edit is after Edit (an empty view appends)
            if (after.state == St::Browse)
                after.state = m.Rows(v).empty() ? St::Insert : St::Edit;
            const int sets = Below(3);
            for (int k = 0; k < sets; ++k) {
                out.push_back(SetOf(i, after));
                if (out.back().field == kK)
                    after.buffer[kK] = out.back().value;
            }
            if (Below(2) == 0)
                out.push_back(op(OpKind::Post));
            return out;
        }
        if (r < 160) {
            std::vector<Op> out{op(Below(3) == 0 ? OpKind::Insert : OpKind::Append)};
            // One insert in six is left without any value, which a later operation drops through
            // CheckBrowse.
            if (Below(6) != 0) {
                Op k = op(OpKind::Set);
                k.field = kK;
                k.value = freshKey_++;
                out.push_back(k);
                MView after = v;
                after.state = St::Insert;
                after.buffer[kK] = k.value;
                const int sets = Below(3);
                for (int s = 0; s < sets; ++s)
                    out.push_back(SetOf(i, after));
                if (Below(3) != 0)
                    out.push_back(op(OpKind::Post));
            }
            return out;
        }
        if (r < 200)
            return {op(OpKind::Delete)};
        if (r < 215) {
            // A key another record holds: refused, and the edit given up.
            std::vector<Op> out{op(Below(2) ? OpKind::Edit : OpKind::Append)};
            Op k = op(OpKind::Set);
            k.field = kK;
            // One draw in five takes a blank key. When editing, the record's own key may be drawn,
            // which is no violation; the Cancel at the end then finds nothing open.
            k.value = m.records.empty() || Below(5) == 0 ? QVariant() : m.records[size_t(Below(int(m.records.size())))].v[kK];
            out.push_back(k);
            out.push_back(op(OpKind::Post));
            out.push_back(op(OpKind::Cancel));
            return out;
        }
        if (r < 275) {
            // The record another view stands on (an edited one by choice), changed or deleted
            // through a view that shows it: it may leave the other view, move a master, end an edit.
            int x = -1;
            for (int k = 0; k < 3; ++k)
                if (m.views[size_t(k)].state == St::Edit && (x < 0 || Below(2) == 0))
                    x = k;
            if (x < 0)
                x = Below(3);
            const qint64 id = m.views[size_t(x)].cur;
            int through = -1;
            // The other view must be browsing, so that its own edit is not posted first, and must
            // show the record, or GotoBookmark would raise. If there is none, a Refresh is drawn
            // instead.
            for (int k = 0; k < 3; ++k)
                if (k != x && m.views[size_t(k)].state == St::Browse && id &&
                    Model::PosIn(m.Rows(m.views[size_t(k)]), id) >= 0 && (through < 0 || Below(2) == 0))
                    through = k;
            if (through < 0)
                return {op(OpKind::Refresh)};
            const auto on = [through](OpKind k) {
                Op o;
                o.kind = k;
                o.view = through;
                return o;
            };
            Op go = on(OpKind::GotoBookmark);
            go.bookmark = id;
            if (Below(5) == 0)
                return {go, on(OpKind::Delete)};
            Op set = on(OpKind::Set);
            set.field = Below(3) == 0 ? kG : kN;
            set.value = ValueOf(set.field);
            // Mostly a value that takes the record out of the other view.
            std::vector<std::pair<int, QVariant>> hiding;
            // Tries a blank (-1) and 0 to 5 in N and in G on a copy of the record, and keeps the
            // values with which view x would no longer show it. Seven times in ten one of them is
            // used.
            if (const MRecord *rec = m.Find(id))
                for (int f : {kN, kG})
                    for (int value = -1; value < 6; ++value) {
                        MRecord changed = *rec;
                        changed.v[size_t(f)] = value < 0 ? QVariant() : QVariant(value);
                        if (!m.Visible(m.views[size_t(x)], changed))
                            hiding.emplace_back(f, changed.v[size_t(f)]);
                    }
            if (!hiding.empty() && Below(10) < 7) {
                const auto &[f, value] = hiding[size_t(Below(int(hiding.size())))];
                set.field = f;
                set.value = value;
            }
            return {go, on(OpKind::Edit), set, on(OpKind::Post)};
        }
        if (r < 330) {
            static const OpKind moves[] = {OpKind::First, OpKind::Last, OpKind::Next, OpKind::Prior, OpKind::MoveBy};
            Op o = op(moves[Below(5)]);
            // From -3 to 3; only MoveBy reads it.
            o.n = Below(7) - 3;
            return {o};
        }
        if (r < 380) {
            Op o = op(OpKind::FindKey);
            const std::vector<Part> &parts = kIndexes[v.index].parts;
            const int count = 1 + (parts.size() > 1 ? Below(2) : 0);
            const MRecord *like = m.records.empty() ? nullptr : &m.records[size_t(Below(int(m.records.size())))];
            for (int k = 0; k < count; ++k) {
                const int f = parts[size_t(k)].field;
                // Three of four values come from a stored record, since values drawn freely would
                // seldom be found. For two parts both come from the same record.
                o.key << (like && Below(4) != 0 ? like->v[size_t(f)] : ValueOf(f));
            }
            return {o};
        }
        if (r < 400) {
            Op o = op(OpKind::Locate);
            o.value = ValueOf(kN);
            return {o};
        }
        if (r < 420) {
            Op o = op(OpKind::GotoBookmark);
            // Any record may be drawn, also one the view does not show, so both sides must refuse
            // it alike.
            o.bookmark = m.records.empty() ? 1 : m.records[size_t(Below(int(m.records.size())))].id;
            return {o};
        }
        if (r < 520) {
            const int k = Below(6);
            if (k == 5) {
                // Each of a few filters in turn, twice, a record changed through this view or
                // another between the rounds (the rows of each filter are found again or not).
                Op on = op(OpKind::SetFiltered);
                on.on = true;
                std::vector<Op> out{on};
                // The same filter may be drawn twice, which also sets a text again that is already
                // in force.
                const int chosen[] = {Below(kFilterCount), Below(kFilterCount), Below(kFilterCount)};
                for (int round = 0; round < 2; ++round) {
                    for (int f : chosen) {
                        Op s = op(OpKind::SetFilter);
                        s.n = f;
                        out.push_back(s);
                        if (Below(4) == 0) {
                            Op off = op(OpKind::SetFiltered);
                            out.push_back(off);
                            out.push_back(on);
                        }
                    }
                    if (round == 0) {
                        Op edit = op(OpKind::Edit);
                        // Half the time this view, else one of the other two: for i = 1 the sum
                        // gives 2 or 3, that is C or A.
                        edit.view = Below(2) == 0 ? i : (i + 1 + Below(2)) % 3;
                        Op set = edit, post = edit, cancel = edit;
                        set.kind = OpKind::Set;
                        static const int fields[] = {kN, kG, kT};
                        set.field = fields[Below(3)];
                        set.value = ValueOf(set.field);
                        post.kind = OpKind::Post;
                        cancel.kind = OpKind::Cancel; // an insert into an empty view without a key is refused
                        out.insert(out.end(), {edit, set, post, cancel});
                    }
                }
                return out;
            }
            if (k == 0) { // switched to another filter and back
                Op away = op(OpKind::SetFilter), back = op(OpKind::SetFilter);
                away.n = Below(kFilterCount);
                back.n = v.filter;
                return {away, back};
            }
            if (k == 1) { // set again
                Op again = op(OpKind::SetFilter);
                again.n = v.filter;
                return {again};
            }
            if (k == 2) {
                Op f = op(OpKind::SetFiltered);
                f.on = !v.filtered;
                return {f};
            }
            Op f = op(OpKind::SetFilter);
            // From -1 up, where -1 is the empty text and so no filter.
            f.n = Below(kFilterCount + 1) - 1;
            std::vector<Op> out{f};
            if (!v.filtered && Below(2) == 0) {
                Op on = op(OpKind::SetFiltered);
                on.on = true;
                out.push_back(on);
            }
            return out;
        }
        if (r < 535) {
            Op o = op(OpKind::FilterCaseInsensitive);
            o.on = !v.filterCi;
            return {o};
        }
        if (r < 555) {
            Op o = op(OpKind::RecordTest);
            o.n = Below(int(std::size(kTests)));
            return {o};
        }
        if (r < 600) {
            Op o = op(Below(4) == 0 ? OpKind::SetIndexFields : OpKind::SetIndex);
            o.n = Below(kIndexCount);
            return {o};
        }
        if (r < 630) {
            if (v.ranged && Below(2) == 0)
                return {op(OpKind::CancelRange)};
            Op o = op(OpKind::SetRange);
            o.n = Below(5);
            o.m = o.n + Below(4);
            // Keys count up from 100, so a range on K is moved there and its end widened by up to
            // 5: 2..4 becomes 102..104 at least and 102..109 at most.
            if (kIndexes[v.index].parts[0].field == kK)
                o.n += 100, o.m += 100 + Below(6);
            return {o};
        }
        if (r < 650) {
            // B is the only view with a master field and the only one Settle looks after, so the
            // others get a Refresh in place of a link.
            if (i != kB)
                return {op(OpKind::Refresh)};
            return {op(v.linked ? OpKind::Unlink : OpKind::Link)};
        }
        if (r < 670)
            return {op(OpKind::Reopen)};
        if (r < 720)
            return {Walk(i, v, m)};
        // Records added through C, so that there is something to look at.
        std::vector<Op> out;
        // Goes through C whatever view was drawn. If C has changes open, the Append posts them
        // first.
        Op c = op(OpKind::Append);
        c.view = 2;
        out.push_back(c);
        Op k = c;
        k.kind = OpKind::Set;
        k.field = kK;
        k.value = freshKey_++;
        out.push_back(k);
        for (int f : {kN, kG, kT}) {
            Op s = c;
            s.kind = OpKind::Set;
            s.field = f;
            s.value = ValueOf(f);
            out.push_back(s);
        }
        c.kind = OpKind::Post;
        out.push_back(c);
        return out;
    }

private:
    // A plain remainder instead of a standard distribution, whose results may differ between
    // libraries; the numbers of mt19937_64 itself are fixed by the standard.
    int Below(int n) { return int(rng_() % std::uint64_t(n)); }

    QVariant ValueOf(int f)
    {
        // One value in ten is blank. The ranges are small, N from 0 to 5 and G from 1 to 4, so
        // that ties, filter hits and matching links are frequent.
        if (Below(10) == 0)
            return {};
        switch (f) {
        case kK: return freshKey_++;
        case kN: return Below(6);
        case kG: return 1 + Below(4);
        default: return QString::fromLatin1(kTexts[Below(int(std::size(kTexts)))]);
        }
    }

    // A field set in an edit or insert; an insert without a key gets a fresh one first.
    Op SetOf(int i, const MView &v)
    {
        Op o;
        o.kind = OpKind::Set;
        o.view = i;
        const int r = Below(100);
        // An insert without a key sets K whatever was drawn. Otherwise N comes up 40 times in 100,
        // G 35, T 17 and K 8 times.
        o.field = v.state == St::Insert && !v.buffer[kK].isValid() ? kK : r < 40 ? kN : r < 75 ? kG : r < 92 ? kT : kK;
        o.value = o.field == kK ? QVariant(freshKey_++) : ValueOf(o.field);
        return o;
    }

    Op Walk(int i, const MView &v, const Model &m)
    {
        Op w;
        w.kind = OpKind::Walk;
        w.view = i;
        w.n = Below(3);
        // Drawn for every walk but read only by one with its own filter.
        w.m = Below(kFilterCount);
        w.on = Below(3) == 0;
        const auto op = [i](OpKind k) {
            Op o;
            o.kind = k;
            o.view = i;
            return o;
        };
        w.inner.push_back(op(OpKind::First));
        const int steps = 1 + Below(6);
        // Says Edit whatever the state, so SetOf does not insist on a key. Whether the view will
        // be empty at that step is not known yet; KeyIfNew settles that when the walk runs.
        MView edit = v;
        edit.state = St::Edit;
        for (int s = 0; s < steps; ++s) {
            const int r = Below(10);
            if (r < 4) {
                // An edit of an empty view appends: it gets a fresh key.
                w.inner.push_back(op(OpKind::Edit));
                Op key = op(OpKind::KeyIfNew);
                key.field = kK;
                key.value = freshKey_++;
                w.inner.push_back(key);
                w.inner.push_back(SetOf(i, edit));
                w.inner.push_back(op(OpKind::Post));
            } else if (r < 5 && !m.records.empty()) {
                w.inner.push_back(op(OpKind::Delete));
            }
            // Follows a deletion too, where the row behind has already moved up, so the walk then
            // skips one.
            w.inner.push_back(op(OpKind::Next));
        }
        return w;
    }

    std::mt19937_64 rng_;
    // Starting at 100 puts the keys around the limit of the filter "K > 105" and into the ranges
    // drawn for K. It only counts up, so a key is drawn once from here.
    int freshKey_ = 100;
};

} // namespace

Outcome Run(const QString &folder, const std::vector<Op> &ops)
{
    Outcome out;
    Harness h(folder);
    QString why;
    for (const Op &op : ops) {
        ++out.opsRun;
        // Noted before the step, so a failing list ends with the operation that failed and can be
        // given to Shrink as it is.
        out.ops.push_back(op);
        if (!h.Step(op, &why)) {
            out.ok = false;
            out.why = why;
            out.failure = "after the last of these operations " + why + ":\n" + h.Log() + "the model then:\n" + h.Dump();
            return out;
        }
    }
    if (!h.Finish(&why)) {
        // Only the full text is filled in here and not `why`, so Shrink compares such failures by
        // an empty reason.
        out.ok = false;
        out.failure = "when every view was closed, " + why + ":\n" + h.Log();
    }
    return out;
}

Outcome RunRandom(const QString &folder, std::uint64_t seed, int count)
{
    Outcome out;
    Harness h(folder);
    Generator g(seed);
    QString why;
    // Checked between groups only, so that each group is drawn from the state after the last one.
    // A run may go past count: at 98 of 100, a group of five ends at 103.
    while (out.opsRun < count) {
        for (const Op &op : g.Next(h.State())) {
            ++out.opsRun;
            out.ops.push_back(op);
            if (!h.Step(op, &why)) {
                out.ok = false;
                out.why = why;
                out.failure = QStringLiteral("seed %1: after the last of these operations ").arg(seed) + why + ":\n" + h.Log() +
                              "the model then:\n" + h.Dump();
                return out;
            }
        }
    }
    if (!h.Finish(&why)) {
        out.ok = false;
        out.failure = QStringLiteral("seed %1: when every view was closed, ").arg(seed) + why + ":\n" + h.Log();
    }
    return out;
}

namespace {

// Leaves out what it can of `items` while `fails` holds (delta debugging).
template <class Fails>
void LeaveOut(std::vector<Op> &items, const Fails &fails)
{
    size_t parts = 2;
    while (items.size() >= 2) {
        // Rounded up, so that no item is left over: 10 items in 4 parts give chunks of 3, 3, 3 and
        // 1.
        const size_t chunk = (items.size() + parts - 1) / parts;
        bool shorter = false;
        for (size_t start = 0; start < items.size(); start += chunk) {
            // The list without the items from start to start + chunk. A chunk is smaller than a
            // list of two or more, so the candidate is not empty and one item stays at the end.
            std::vector<Op> candidate(items.begin(), items.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), items.begin() + std::ptrdiff_t(std::min(start + chunk, items.size())), items.end());
            if (fails(candidate)) {
                items = std::move(candidate);
                // After a success the search begins again on the shorter list with one part fewer,
                // which keeps the chunks about as large as the one that could go.
                parts = std::max<size_t>(parts - 1, 2);
                shorter = true;
                break;
            }
        }
        if (!shorter) {
            // With as many parts as items each single one has been tried and is needed, so the
            // list is done. Before that, the chunks are halved.
            if (parts >= items.size())
                break;
            parts = std::min(items.size(), parts * 2);
        }
    }
}

} // namespace

std::vector<Op> Shrink(std::vector<Op> ops, const std::function<QString()> &newFolder)
{
    // Alike: the same first words, numbers aside ("B shows", "A's data source was told").
    const auto kind = [](QString why) { return why.remove(QRegularExpression("[#0-9]")).section(' ', 0, 2); };
    // The reference run: what it gives as its reason is what a shorter list must still give, so
    // ops is expected to fail.
    const Outcome first = Run(newFolder(), ops);
    const auto fails = [&](const std::vector<Op> &candidate) {
        // Each run gets a folder of its own, because the Harness creates the table and row ids
        // must start from 1 again.
        const Outcome o = Run(newFolder(), candidate);
        return !o.ok && kind(o.why) == kind(first.why);
    };
    LeaveOut(ops, fails);
    // Then what the walks do inside.
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != OpKind::Walk)
            continue;
        std::vector<Op> inner = ops[i].inner;
        // The whole list is run for each try, as a walk fails only on the records that the
        // operations before it have made. One inner operation is left at least.
        LeaveOut(inner, [&](const std::vector<Op> &candidate) {
            std::vector<Op> all = ops;
            all[i].inner = candidate;
            return fails(all);
        });
        // Taken over before the next walk is tried, so that one is shortened within the already
        // shorter list.
        ops[i].inner = inner;
    }
    return ops;
}

} // namespace viewmodel
