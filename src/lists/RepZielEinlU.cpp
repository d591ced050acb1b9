#include "lists/RepZielEinlU.h"

namespace tmk {

TRepZielEinlForm *RepZielEinlForm = nullptr;

TRepZielEinlForm::TRepZielEinlForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepZielEinlForm");
    setWindowTitle(QStringLiteral("Zieleinlauf"));
}

} // namespace tmk
