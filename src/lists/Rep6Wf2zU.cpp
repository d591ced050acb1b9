#include "lists/Rep6Wf2zU.h"

namespace tmk {

TRep6Wf2zForm *Rep6Wf2zForm = nullptr;

TRep6Wf2zForm::TRep6Wf2zForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("Rep6Wf2zForm");
    setWindowTitle(QStringLiteral("Ergebnisliste 6 Wettfahrten"));
}

} // namespace tmk
