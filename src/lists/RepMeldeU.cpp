#include "lists/RepMeldeU.h"

namespace tmk {

TRepMeldeForm *RepMeldeForm = nullptr;

TRepMeldeForm::TRepMeldeForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepMeldeForm");
    setWindowTitle(QStringLiteral("Meldeliste"));
}

} // namespace tmk
