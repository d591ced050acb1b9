/*
 * Builds the start times dialog and hands it to FensterLaden under the same name as its object
 * name.
 */
#include "entry/DlgStartZtU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgStartZt *DlgStartZt = nullptr;

TDlgStartZt::TDlgStartZt(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStartZt");
    setWindowTitle(QStringLiteral("Startzeiten"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStartZt"), this);
}

} // namespace tmk
