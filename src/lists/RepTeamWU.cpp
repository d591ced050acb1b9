#include "lists/RepTeamWU.h"

namespace tmk {

TRepTeamWForm *RepTeamWForm = nullptr;

TRepTeamWForm::TRepTeamWForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("RepTeamWForm");
    setWindowTitle(QStringLiteral("Team-Wertung"));
}

} // namespace tmk
