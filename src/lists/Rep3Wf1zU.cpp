/*
 * Builds the form from a TErgebnisVariante that switches Crew and CrewSchleife off and names its
 * own bands; the global pointer is null until it is set.
 */
#include "lists/Rep3Wf1zU.h"

namespace tmk {

TRep3Wf1zForm *Rep3Wf1zForm = nullptr;

namespace {
TErgebnisVariante Rep3Wf1zVariante()
{
    TErgebnisVariante v;
    v.Links = 6;
    v.Rechts = 8;
    v.Crew = false;
    v.CrewSchleife = false;
    v.HinweisBand = QStringLiteral("suChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}
} // namespace

TRep3Wf1zForm::TRep3Wf1zForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep3Wf1zForm"), QStringLiteral("Ergebnisliste 3 Wettfahrten"), Rep3Wf1zVariante())
{
}

} // namespace tmk
