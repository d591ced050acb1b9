/*
 * The options dialog's value wins; without one, the regatta header's stored field is read, and
 * without that field a fixed default applies.
 */
#include "scoring/OptionenLesen.h"

#include "scoring/WertungOberflaeche.h"
#include "store/DataMod.h"

namespace tmk {

namespace {

// The header record's field, or nothing while no file group is open.
Field *RegattaFeld(const char *name)
{
    if (DataModule2 == nullptr || !DataModule2->Regatta.Active() || DataModule2->Regatta.IsEmpty())
        return nullptr;
    // A null from here covers a closed or empty table, so both callers test it before reading.
    return DataModule2->Regatta.FindField(QString::fromLatin1(name));
}

} // namespace

bool OptIndYstK()
{
    if (const std::optional<bool> dialog = WertungOberflaeche().OptIndYstK())
        return *dialog;
    const Field *f = RegattaFeld("IndYstK");
    return f != nullptr && f->AsBoolean();
}

int ListenSprache()
{
    if (const std::optional<int> dialog = WertungOberflaeche().ListenSprache())
        return *dialog;
    const Field *f = RegattaFeld("Sprache");
    // Any stored text other than exactly "Englisch" gives 1.
    return f != nullptr && f->AsString() == QLatin1String("Englisch") ? 2 : 1;
}

} // namespace tmk
