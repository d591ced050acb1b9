/*
 * Offers the columns of the current sailors grid as a check list. TSpaltenDialog supplies the list
 * and the close button, while this class connects them and names the grid through Gitter.
 */
#include "entry/DlgStaSeColU.h"

#include "entry/UnitA.h"
#include "platform/ui/Guard.h"
#include "store/Fenster.h"

namespace tmk {

TDlgStaSeCol *DlgStaSeCol = nullptr;

TDlgStaSeCol::TDlgStaSeCol(QWidget *parent)
    : TSpaltenDialog(parent, QStringLiteral("DlgStaSeCol"), QStringLiteral("Aktuelle Segler-Datei"),
                     QStringLiteral("StaSeCheckList"), QStringLiteral("BtnDlgStaSeClose"), 585, StaSeSpalten())
{
    StaSeCheckList = Liste();
    BtnDlgStaSeClose = Schliessen();
    StaSeCheckList->OnClickCheck = [this] { StaSeCheckListChange(); };
    Connect(BtnDlgStaSeClose, &QPushButton::clicked, this, [this] { BtnDlgStaSeCloseClick(); });
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgStaSeCol"), this);
}

// Looks FormA up on each call, so the result is null until that form exists.
DbGrid *TDlgStaSeCol::Gitter() const { return FormA ? FormA->cxGridStaSe : nullptr; }

} // namespace tmk
