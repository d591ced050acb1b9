#include "lists/RepChStartU.h"

namespace tmk {

TRepChStartForm *RepChStartForm = nullptr;

TRepChStartForm::TRepChStartForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepChStartForm");
    setWindowTitle(QStringLiteral("Check-Liste Start"));
}

} // namespace tmk
