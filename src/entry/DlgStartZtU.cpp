#include "entry/DlgStartZtU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgStartZt *DlgStartZt = nullptr;

TDlgStartZt::TDlgStartZt(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStartZt");
    setWindowTitle(QStringLiteral("Startzeiten"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgStartZt"), this);
}

} // namespace tmk
