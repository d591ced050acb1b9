/*
 * Two scope guards keep bound controls frozen while records are walked or written. The first notes
 * one table's order, filter and position before freezing it, and restores them while the controls
 * are still frozen, so the views follow once at the end. The second freezes the table views
 * listening to the given tables' files and later frees those still alive.
 */
#include "platform/db/TableWalk.h"

#include <algorithm>

namespace tmk {

TableWalk::TableWalk(Table &t, unsigned options) : t_(t), options_(options), disableCount_(t.DisableCount())
{
    if (options_ & KeepOrderAndFilter) {
        index_ = t.IndexName();
        indexFields_ = t.IndexFieldNames();
        filter_ = t.Filter();
        filtered_ = t.Filtered();
        filterRecord_ = t.OnFilterRecord;
    }
    if ((options_ & KeepPosition) && t.Active())
        position_ = t.GetBookmark();
    t_.DisableControls();
}

TableWalk::~TableWalk() { Release(); }

void TableWalk::PrimaryUnfiltered()
{
    if (t_.Filtered())
        t_.SetFiltered(false);
    if (!t_.IndexName().isEmpty() || !t_.IndexFieldNames().isEmpty())
        t_.SetIndexName(QString());
}

void TableWalk::Release()
{
    if (released_)
        return;
    released_ = true;
    try {
        if (options_ & KeepOrderAndFilter) {
            t_.OnFilterRecord = filterRecord_;
            // Index fields, when there were some, win over the index name. Otherwise the field
            // list is checked too: a routine that went from the primary order to index fields may
            // leave the name unchanged.
            if (!indexFields_.isEmpty()) {
                if (t_.IndexFieldNames() != indexFields_)
                    t_.SetIndexFieldNames(indexFields_);
            } else if (t_.IndexName() != index_ || !t_.IndexFieldNames().isEmpty()) {
                t_.SetIndexName(index_);
            }
            if (t_.Filter() != filter_)
                t_.SetFilter(filter_);
            if (t_.Filtered() != filtered_)
                t_.SetFiltered(filtered_);
        }
        // Comes last, when order and filter are back; 0 means no position was taken.
        if (position_ != 0 && t_.Active() && t_.BookmarkValid(position_))
            t_.GotoBookmark(position_);
    } catch (...) {
        // Giving the table back must not hide the routine's own failure.
    }
    const int bis = (options_ & ReleaseFully) ? 0 : disableCount_;
    // With a count of 1 before the guard, the constructor made it 2 and this stops at 1.
    while (t_.DisableCount() > bis) {
        try {
            t_.EnableControls(); // the controls and details follow now, and may fail doing so
        } catch (...) {
        }
    }
}

AllViewsHeld::AllViewsHeld(const std::vector<Table *> &views)
{
    std::vector<const TableFile *> files;
    for (const Table *t : views) {
        const TableFile *f = t->File();
        if (!f || std::find(files.begin(), files.end(), f) != files.end())
            continue;
        files.push_back(f);
        for (TableFileListener *l : f->Listeners())
            if (auto *view = dynamic_cast<Table *>(l)) {
                view->DisableControls();
                // The weak pointer tells the destructor whether the view still exists.
                gehalten_.emplace_back(view, view->Alive());
            }
    }
}

AllViewsHeld::~AllViewsHeld()
{
    for (const auto &[view, alive] : gehalten_) {
        if (alive.expired())
            continue;
        try {
            view->EnableControls(); // the controls and details follow now, and may fail doing so
        } catch (...) {
        }
    }
}

} // namespace tmk
