#include "entry/DialogBootU.h"

#include "store/Fenster.h"

namespace tmk {

TDialogBoot *DialogBoot = nullptr;

TDialogBoot::TDialogBoot(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogBoot");
    setWindowTitle(QStringLiteral("Neuer Bootstyp"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DialogBoot"), this);
}

} // namespace tmk
