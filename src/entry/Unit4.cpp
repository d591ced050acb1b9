#include "entry/Unit4.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgMehrKl *DlgMehrKl = nullptr;

TDlgMehrKl::TDlgMehrKl(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgMehrKl");
    setWindowTitle(QStringLiteral("Klassen wählen"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgMehrKl"), this);
}

} // namespace tmk
