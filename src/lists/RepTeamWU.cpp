/*
 * Builds the form from a TErgebnisVariante that sets FinalKopf and names only the DankBand; the
 * global pointer starts as null.
 */
#include "lists/RepTeamWU.h"

namespace tmk {

TRepTeamWForm *RepTeamWForm = nullptr;

namespace {
TErgebnisVariante RepTeamWVariante()
{
    TErgebnisVariante v;
    v.FinalKopf = true;
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}
} // namespace

TRepTeamWForm::TRepTeamWForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("RepTeamWForm"), QStringLiteral("Team-Wertung"), RepTeamWVariante())
{
}

} // namespace tmk
