#include "entry/StmAdr.h"

namespace tmk {

TDialogStmAdr *DialogStmAdr = nullptr;

TDialogStmAdr::TDialogStmAdr(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogStmAdr");
    setWindowTitle(QStringLiteral("Adresse des Steuermanns"));
}

} // namespace tmk
