/*
 * Gives each view but the walked one its own FreezeOnly walk, held until this object dies.
 */
#include "scoring/WertRundgang.h"

namespace tmk {

WertRundgang::WertRundgang(Table &t, const std::vector<Table *> &ansichten, unsigned options)
    : TableWalk(t, options)
{
    for (Table *a : ansichten)
        if (a != &t)
            andere_.push_back(std::make_unique<TableWalk>(*a, TableWalk::FreezeOnly));
}

} // namespace tmk
