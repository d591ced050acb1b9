#include "entry/Unit4.h"

#include "store/Fenster.h"

namespace tmk {

TDlgMehrKl *DlgMehrKl = nullptr;

TDlgMehrKl::TDlgMehrKl(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgMehrKl");
    setWindowTitle(QStringLiteral("Klassen wählen"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgMehrKl"), this);
}

// The dialog's boxes come with the class choice dialog; until then the marks stay as they are.
void MehrKlDrucklisten() {}

} // namespace tmk
