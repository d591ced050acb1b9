#include "store/Optionen.h"

#include "store/DataMod.h"

namespace tmk {

void OptionenLesen()
{
    // A new regatta needs its one header record; the option defaults come with the options.
    Table &r = DataModule2->Regatta;
    if (!r.Active())
        return;
    if (r.IsEmpty()) {
        r.Append();
        r.FieldByName("GrafikName").SetAsString(QStringLiteral(",;"));
        r.Post();
    }
}

void RegattaOptionenLaden() {}

} // namespace tmk

namespace tmk {

bool OptionDSVUnterdrueckt()
{
    Table &r = DataModule2->Regatta;
    return r.Active() && !r.IsEmpty() && r.FieldByName("DSV").AsBoolean();
}

} // namespace tmk
