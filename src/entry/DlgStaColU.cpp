/*
 * Offers the columns of the master data grid as a check list. TSpaltenDialog supplies the list and
 * the close button, while this class connects them and names the grid through Gitter.
 */
#include "entry/DlgStaColU.h"

#include "entry/UnitA.h"
#include "platform/ui/Guard.h"
#include "store/Fenster.h"

namespace tmk {

TDlgStaCol *DlgStaCol = nullptr;

TDlgStaCol::TDlgStaCol(QWidget *parent)
    : TSpaltenDialog(parent, QStringLiteral("DlgStaCol"), QStringLiteral("Stamm-Datenbank..."),
                     QStringLiteral("StaCheckList"), QStringLiteral("BtnDlgStaClose"), 630, StammSpalten())
{
    StaCheckList = Liste();
    BtnDlgStaClose = Schliessen();
    StaCheckList->OnClickCheck = [this] { StaCheckListChange(); };
    Connect(BtnDlgStaClose, &QPushButton::clicked, this, [this] { BtnDlgStaCloseClick(); });
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgStaCol"), this);
}

// Looks FormA up on each call, so the result is null until that form exists.
DbGrid *TDlgStaCol::Gitter() const { return FormA ? FormA->cxGridStamm : nullptr; }

} // namespace tmk
