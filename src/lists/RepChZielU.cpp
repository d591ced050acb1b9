#include "lists/RepChZielU.h"

namespace tmk {

TRepChZielForm *RepChZielForm = nullptr;

TRepChZielForm::TRepChZielForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepChZielForm");
    setWindowTitle(QStringLiteral("Zieleinlauf-Liste"));
}

} // namespace tmk
