/*
 * Sets up the helmsman's address dialog, which has just a name, a title and its window settings
 * from the program ini.
 */
#include "entry/StmAdr.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDialogStmAdr *DialogStmAdr = nullptr;

TDialogStmAdr::TDialogStmAdr(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogStmAdr");
    setWindowTitle(QStringLiteral("Adresse des Steuermanns"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DialogStmAdr"), this);
}

} // namespace tmk
