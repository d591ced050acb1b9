#include "entry/StmAdr.h"

#include "store/Fenster.h"

namespace tmk {

TDialogStmAdr *DialogStmAdr = nullptr;

TDialogStmAdr::TDialogStmAdr(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogStmAdr");
    setWindowTitle(QStringLiteral("Adresse des Steuermanns"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DialogStmAdr"), this);
}

} // namespace tmk
