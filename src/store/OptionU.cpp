/*
 * Sets up the options dialog and keeps its active page as a plain number.
 */
#include "store/OptionU.h"

#include "store/Fenster.h"

namespace tmk {

// Null until the form has been created.
TOption *Option = nullptr;

TOption::TOption(QWidget *parent) : QDialog(parent)
{
    setObjectName("Option");
    setWindowTitle(QStringLiteral("Optionen"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("Option"), this);
}

} // namespace tmk

namespace tmk {

void TOption::ZeigeSeite(int seite)
{
    // Any negative number keeps the page.
    if (seite >= 0)
        AktiveSeite = seite;
}

} // namespace tmk
