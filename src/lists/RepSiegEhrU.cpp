#include "lists/RepSiegEhrU.h"

namespace tmk {

TRepSiegEhrForm *RepSiegEhrForm = nullptr;

TRepSiegEhrForm::TRepSiegEhrForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepSiegEhrForm");
    setWindowTitle(QStringLiteral("Siegerehrung"));
}

} // namespace tmk
