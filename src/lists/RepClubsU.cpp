#include "lists/RepClubsU.h"

namespace tmk {

TRepClubsForm *RepClubsForm = nullptr;

TRepClubsForm::TRepClubsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepClubsForm");
    setWindowTitle(QStringLiteral("Clubliste"));
}

} // namespace tmk
