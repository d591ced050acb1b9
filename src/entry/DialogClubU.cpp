#include "entry/DialogClubU.h"

#include "store/Fenster.h"

namespace tmk {

TDialogClub *DialogClub = nullptr;

TDialogClub::TDialogClub(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogClub");
    setWindowTitle(QStringLiteral("Neuer Club"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DialogClub"), this);
}

} // namespace tmk
