#include "entry/DialogClubU.h"

namespace tmk {

TDialogClub *DialogClub = nullptr;

TDialogClub::TDialogClub(QWidget *parent) : QDialog(parent)
{
    setObjectName("DialogClub");
    setWindowTitle(QStringLiteral("Neuer Club"));
}

} // namespace tmk
