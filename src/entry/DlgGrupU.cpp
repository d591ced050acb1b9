/*
 * Builds the dialog for forming scoring groups and hands it to FensterLaden under the name it has
 * as object.
 */
#include "entry/DlgGrupU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgGrup *DlgGrup = nullptr;

TDlgGrup::TDlgGrup(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgGrup");
    setWindowTitle(QStringLiteral("Gruppen bilden für Gruppenwertung"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgGrup"), this);
}

} // namespace tmk
