#include "scoring/WertRundgang.h"

namespace tmk {

WertRundgang::WertRundgang(Table &t, const std::vector<Table *> &ansichten) : TabellenRundgang(t)
{
    for (Table *a : ansichten)
        if (a != &t) {
            a->DisableControls();
            andere_.push_back(a);
        }
}

WertRundgang::~WertRundgang()
{
    for (Table *a : andere_)
        a->EnableControls();
}

} // namespace tmk
