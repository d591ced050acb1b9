// Holds the views of one table file still while the scoring walks and writes one of them.
#pragma once
#include "platform/db/TableWalk.h"

#include <memory>
#include <vector>

namespace tmk {

// A walk of one view that also freezes the bound controls of the file's other views: grids and
// edits of other pages would otherwise follow each post.
class WertRundgang : public TableWalk {
public:
    WertRundgang(Table &t, const std::vector<Table *> &ansichten, unsigned options = KeepOrderAndFilter);

private:
    std::vector<std::unique_ptr<TableWalk>> andere_;
};

} // namespace tmk
