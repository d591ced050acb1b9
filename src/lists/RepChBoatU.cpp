#include "lists/RepChBoatU.h"

namespace tmk {

TRepChBoatForm *RepChBoatForm = nullptr;

TRepChBoatForm::TRepChBoatForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepChBoatForm");
    setWindowTitle(QStringLiteral("Boote Check-Out / Check-In"));
}

} // namespace tmk
