#include "entry/DlgBoSucheU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgBoSuche *DlgBoSuche = nullptr;

TDlgBoSuche::TDlgBoSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgBoSuche");
    setWindowTitle(QStringLiteral("Bootstyp suchen"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgBoSuche"), this);
}

} // namespace tmk
