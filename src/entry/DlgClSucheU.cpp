#include "entry/DlgClSucheU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgClSuche *DlgClSuche = nullptr;

TDlgClSuche::TDlgClSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgClSuche");
    setWindowTitle(QStringLiteral("Club suchen"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgClSuche"), this);
}

} // namespace tmk
