#include "entry/DlgClSucheU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgClSuche *DlgClSuche = nullptr;

TDlgClSuche::TDlgClSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgClSuche");
    setWindowTitle(QStringLiteral("Club suchen"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgClSuche"), this);
}

} // namespace tmk
