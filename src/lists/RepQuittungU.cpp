#include "lists/RepQuittungU.h"

namespace tmk {

TRepQuittungForm *RepQuittungForm = nullptr;

TRepQuittungForm::TRepQuittungForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepQuittungForm");
    setWindowTitle(QStringLiteral("Quittung"));
}

} // namespace tmk
