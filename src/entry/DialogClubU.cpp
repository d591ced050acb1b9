/*
 * Builds the dialog for a new club and hands it to FensterLaden under the name it carries as
 * object.
 */
#include "entry/DialogClubU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDialogClub *DialogClub = nullptr;

TDialogClub::TDialogClub(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogClub");
    setWindowTitle(QStringLiteral("Neuer Club"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogClub"), this);
}

} // namespace tmk
