#include "entry/DlgStaSeColU.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TDlgStaSeCol *DlgStaSeCol = nullptr;

TDlgStaSeCol::TDlgStaSeCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaSeCol");
    setWindowTitle(QStringLiteral("Spalten der Seglerdaten"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("DlgStaSeCol"), this);
}

} // namespace tmk
