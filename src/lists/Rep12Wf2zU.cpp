/*
 * Builds the landscape form by filling a TErgebnisVariante and passing it to the TErgebnisForm
 * constructor, which does the rest; the global pointer starts as null.
 */
#include "lists/Rep12Wf2zU.h"

namespace tmk {

TRep12Wf2zForm *Rep12Wf2zForm = nullptr;

namespace {
TErgebnisVariante Rep12Wf2zVariante()
{
    TErgebnisVariante v;
    v.Quer = true;
    v.Links = 13;
    v.Rechts = 12;
    v.FooterHoehe = 72;
    v.FinalKopf = true;
    // Capital S here, unlike DankBand; QString compares case-sensitively by default.
    v.HinweisBand = QStringLiteral("SuChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    v.RegelLinks = 50;
    v.RegelBreiter = 100;
    return v;
}
} // namespace

TRep12Wf2zForm::TRep12Wf2zForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep12Wf2zForm"), QStringLiteral("Ergebnisliste 15 Wettfahrten"), Rep12Wf2zVariante())
{
}

} // namespace tmk
