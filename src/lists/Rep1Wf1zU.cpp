/*
 * Builds the single-race form from a TErgebnisVariante that changes just Rechts; the global
 * pointer is null until it is set.
 */
#include "lists/Rep1Wf1zU.h"

namespace tmk {

TRep1Wf1zForm *Rep1Wf1zForm = nullptr;

namespace {
TErgebnisVariante Rep1Wf1zVariante()
{
    TErgebnisVariante v;
    v.Rechts = 8;
    return v;
}
} // namespace

TRep1Wf1zForm::TRep1Wf1zForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep1Wf1zForm"), QStringLiteral("Ergebnisliste einer Wettfahrt"), Rep1Wf1zVariante())
{
}

} // namespace tmk
