/*
 * Sets up the dialog for forming scoring groups: name and title, then a FensterLaden call under
 * the same name.
 */
#include "scoring/DlgGrupU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgGrup *DlgGrup = nullptr;

TDlgGrup::TDlgGrup(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgGrup");
    setWindowTitle(QStringLiteral("Gruppen bilden für Gruppenwertung"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgGrup"), this);
}

} // namespace tmk
