/*
 * Builds the form on TBueroForm, then sets unequal top and bottom margins once the base is
 * constructed.
 */
#include "lists/RepStGeldU.h"

namespace tmk {

TRepStGeldForm *RepStGeldForm = nullptr;

TRepStGeldForm::TRepStGeldForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepStGeldForm"), QStringLiteral("Startgelder"), 0, true, true, 17, 8)
{
    QuickRep1.Page.TopMargin = 20;
    QuickRep1.Page.BottomMargin = 10;
}

} // namespace tmk
