// Holding a table still while a routine walks or writes it, and giving the table back as it was
// however the routine ends: the one save-and-restore guard for a component's frozen controls,
// order, filter and current record.
//
// Invariants: the bound controls are frozen from the constructor on and released when the guard
// ends, down to the count they had before it (so a walk inside another leaves them frozen for the
// outer one), or completely where a routine asks for that. Of the order and filter only what the
// routine changed is set back (each change re-sorts the view); the record test OnFilterRecord goes
// back before the order and the filter text. Giving back never raises: a failure there must not
// hide the routine's own.
#pragma once
#include "platform/db/Table.h"

#include <memory>
#include <vector>

namespace tmk {

class TableWalk {
public:
    enum Option : unsigned {
        FreezeOnly = 0x0,         // only the bound controls are held
        KeepOrderAndFilter = 0x1, // index (by name or by fields), filter text, record test, switch
        KeepPosition = 0x2,       // the current record, when it still exists
        ReleaseFully = 0x4,       // the controls end released completely, not only this guard's hold
    };

    explicit TableWalk(Table &t, unsigned options = KeepOrderAndFilter);
    ~TableWalk();
    TableWalk(const TableWalk &) = delete;
    TableWalk &operator=(const TableWalk &) = delete;

    Table &Walked() const { return t_; }

    // The primary order and no filter, each set only when the view has another.
    void PrimaryUnfiltered();
    // Gives everything back now; the end of the guard then does nothing more.
    void Release();

private:
    Table &t_;
    unsigned options_;
    int disableCount_;
    QString index_;
    QString indexFields_;
    QString filter_;
    bool filtered_ = false;
    std::function<bool(Table &)> filterRecord_;
    Bookmark position_ = 0;
    bool released_ = false;
};

// A batch notice for a write of many records: every view of the files (each cursor on them,
// wherever it is shown) holds its controls still while the guard lives. Grids and edit fields
// hear nothing of the rows inserted, updated or deleted meanwhile and, when the guard ends, once
// that their view changed (as frozen controls do when released); a detail still follows its
// master. A view opened meanwhile is not held.
class AllViewsHeld {
public:
    // Any one view of each file.
    explicit AllViewsHeld(const std::vector<Table *> &views);
    ~AllViewsHeld();
    AllViewsHeld(const AllViewsHeld &) = delete;
    AllViewsHeld &operator=(const AllViewsHeld &) = delete;

private:
    std::vector<std::pair<Table *, std::weak_ptr<const bool>>> gehalten_;
};

} // namespace tmk
