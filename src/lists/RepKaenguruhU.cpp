/*
 * Builds the form with nothing but arguments to the TBueroForm constructor; the global pointer
 * starts as null.
 */
#include "lists/RepKaenguruhU.h"

namespace tmk {

TRepKaenguruhForm *RepKaenguruhForm = nullptr;

TRepKaenguruhForm::TRepKaenguruhForm(QWidget *parent)
    : TBueroForm(parent, QStringLiteral("RepKaenguruhForm"), QStringLiteral("Känguruh-Startliste"), 6, true, false, 15, 14)
{
}

} // namespace tmk
