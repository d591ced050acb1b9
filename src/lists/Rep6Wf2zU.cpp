/*
 * Builds the form from a TErgebnisVariante that sets FinalKopf and names its two bands; the global
 * pointer is null until it is set.
 */
#include "lists/Rep6Wf2zU.h"

namespace tmk {

TRep6Wf2zForm *Rep6Wf2zForm = nullptr;

namespace {
TErgebnisVariante Rep6Wf2zVariante()
{
    TErgebnisVariante v;
    v.FinalKopf = true;
    v.HinweisBand = QStringLiteral("SuChildBand1");
    v.DankBand = QStringLiteral("suChildBand2");
    return v;
}
} // namespace

TRep6Wf2zForm::TRep6Wf2zForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep6Wf2zForm"), QStringLiteral("Ergebnisliste 6 Wettfahrten"), Rep6Wf2zVariante())
{
}

} // namespace tmk
