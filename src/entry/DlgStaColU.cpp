#include "entry/DlgStaColU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgStaCol *DlgStaCol = nullptr;

TDlgStaCol::TDlgStaCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaCol");
    setWindowTitle(QStringLiteral("Spalten der Stammdaten"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStaCol"), this);
}

} // namespace tmk
