#include "scoring/OptionenLesen.h"

#include "store/DataMod.h"

namespace tmk {

namespace {

// The header record's field, or nothing while no file group is open.
Field *RegattaFeld(const char *name)
{
    if (DataModule2 == nullptr || !DataModule2->Regatta.Active() || DataModule2->Regatta.IsEmpty())
        return nullptr;
    return DataModule2->Regatta.FindField(QString::fromLatin1(name));
}

} // namespace

bool OptIndYstK()
{
    const Field *f = RegattaFeld("IndYstK");
    return f != nullptr && f->AsBoolean();
}

int ListenSprache()
{
    const Field *f = RegattaFeld("Sprache");
    return f != nullptr && f->AsString() == QLatin1String("Englisch") ? 2 : 1;
}

} // namespace tmk
