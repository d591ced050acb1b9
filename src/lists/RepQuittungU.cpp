/*
 * Builds the form on TBueroForm, then sets the top and bottom margins once the base is
 * constructed.
 */
#include "lists/RepQuittungU.h"

namespace tmk {

TRepQuittungForm *RepQuittungForm = nullptr;

TRepQuittungForm::TRepQuittungForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepQuittungForm"), QStringLiteral("Quittung"), 0, false, false, 10, 10)
{
    QuickRep1.Page.TopMargin = 10;
    QuickRep1.Page.BottomMargin = 10;
}

} // namespace tmk
