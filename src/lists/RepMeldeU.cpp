#include "lists/RepMeldeU.h"

#include "store/DataMod.h"

namespace tmk {

TRepMeldeForm *RepMeldeForm = nullptr;

namespace {
TErgebnisVariante RepMeldeVariante()
{
    TErgebnisVariante v;
    v.Crew = false;
    v.CrewSchleife = false;
    v.Hinweis = false;
    v.Dank = false;
    v.NeedData = false;
    return v;
}
} // namespace

TRepMeldeForm::TRepMeldeForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("RepMeldeForm"), QStringLiteral("Meldeliste"), RepMeldeVariante())
{
    // The entry list walks the sailors' print view, one detail per boat.
    if (DataModule2)
        QuickRep1.DataSet = &DataModule2->SegDr;
}

} // namespace tmk
