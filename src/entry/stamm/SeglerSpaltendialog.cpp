/*
 * Ties the shared column chooser to the grid cxGridStaSe, using the column list without the
 * regatta entries; a changed tick takes effect at once, and the button only closes the dialog.
 */
#include "entry/stamm/SeglerSpaltendialog.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Fenster.h"
#include "platform/ui/Guard.h"
#include "store/IniNamen.h"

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
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStaSeCol"), this);
}

// Null without FormA; the base class then shows every entry unticked and changes no column.
DbGrid *TDlgStaSeCol::Gitter() const { return FormA ? FormA->cxGridStaSe : nullptr; }

} // namespace tmk
