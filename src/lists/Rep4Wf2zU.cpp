/*
 * Builds the form from an untouched TErgebnisVariante, so the defaults of that type alone decide
 * its look.
 */
#include "lists/Rep4Wf2zU.h"

namespace tmk {

TRep4Wf2zForm *Rep4Wf2zForm = nullptr;

namespace {
TErgebnisVariante Rep4Wf2zVariante()
{
    TErgebnisVariante v;
    return v;
}
} // namespace

TRep4Wf2zForm::TRep4Wf2zForm(QWidget *parent)
    : TErgebnisForm(parent, QStringLiteral("Rep4Wf2zForm"), QStringLiteral("Ergebnisliste 4 Wettfahrten"), Rep4Wf2zVariante())
{
}

} // namespace tmk
