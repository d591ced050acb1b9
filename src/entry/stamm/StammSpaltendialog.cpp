/*
 * Sets up the shared column chooser for the master-file grid: the base class receives names, title
 * and items, and each tick is passed on to SpaltenSetzen.
 */
#include "entry/stamm/StammSpaltendialog.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "platform/ui/Guard.h"
#include "store/IniNamen.h"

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
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStaCol"), this);
}

// Asks for the form on each call, so the chooser can be created before the form exists.
DbGrid *TDlgStaCol::Gitter() const { return FormA ? FormA->cxGridStamm : nullptr; }

} // namespace tmk
