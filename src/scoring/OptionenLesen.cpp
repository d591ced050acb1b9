#include "scoring/OptionenLesen.h"

#include "store/DataMod.h"
#include "store/OptionU.h"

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
    if (Option)
        return Option->CBYstKorr->isChecked();
    const Field *f = RegattaFeld("IndYstK");
    return f != nullptr && f->AsBoolean();
}

int ListenSprache()
{
    if (Option)
        return Option->ComboSprache->currentIndex() == 1 ? 2 : 1;
    const Field *f = RegattaFeld("Sprache");
    return f != nullptr && f->AsString() == QLatin1String("Englisch") ? 2 : 1;
}

} // namespace tmk
