#include "entry/DialogBootU.h"

namespace tmk {

TDialogBoot *DialogBoot = nullptr;

TDialogBoot::TDialogBoot(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogBoot");
    setWindowTitle(QStringLiteral("Neuer Bootstyp"));
}

} // namespace tmk
