#include "lists/RepKaenguruhU.h"

namespace tmk {

TRepKaenguruhForm *RepKaenguruhForm = nullptr;

TRepKaenguruhForm::TRepKaenguruhForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepKaenguruhForm");
    setWindowTitle(QStringLiteral("Känguruh-Startliste"));
}

} // namespace tmk
