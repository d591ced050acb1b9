/*
 * Builds the boat type search dialog and hands it to FensterLaden under the same name as its
 * object name.
 */
#include "entry/DlgBoSucheU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgBoSuche *DlgBoSuche = nullptr;

TDlgBoSuche::TDlgBoSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgBoSuche");
    setWindowTitle(QStringLiteral("Bootstyp suchen"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgBoSuche"), this);
}

} // namespace tmk
