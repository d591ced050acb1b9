#include "store/Dateigruppe.h"

#include "store/DataMod.h"

namespace tmk {

void DateigruppeSchliessen()
{
    if (!DataModule2)
        return;
    for (Table *t : DataModule2->GroupTables())
        t->Close();
}

} // namespace tmk
