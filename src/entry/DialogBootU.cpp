/*
 * Builds the dialog for a new boat type and hands it to FensterLaden under its own object name.
 */
#include "entry/DialogBootU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDialogBoot *DialogBoot = nullptr;

TDialogBoot::TDialogBoot(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogBoot");
    setWindowTitle(QStringLiteral("Neuer Bootstyp"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogBoot"), this);
}

} // namespace tmk
