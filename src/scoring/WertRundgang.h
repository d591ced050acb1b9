// Holds the views of one table file still while the scoring walks and writes one of them.
#pragma once
#include "platform/db/Table.h"
#include "store/Filter.h"

#include <vector>

namespace tmk {

// A walk of one view that also freezes the bound controls of the file's other views: grids and
// edits of other pages would otherwise follow each post.
class WertRundgang : public TabellenRundgang {
public:
    WertRundgang(Table &t, const std::vector<Table *> &ansichten);
    ~WertRundgang();
    WertRundgang(const WertRundgang &) = delete;
    WertRundgang &operator=(const WertRundgang &) = delete;

private:
    std::vector<Table *> andere_;
};

} // namespace tmk
