#include "entry/DlgStaSeColU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgStaSeCol *DlgStaSeCol = nullptr;

TDlgStaSeCol::TDlgStaSeCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaSeCol");
    setWindowTitle(QStringLiteral("Spalten der Seglerdaten"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgStaSeCol"), this);
}

} // namespace tmk
