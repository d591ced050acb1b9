#include "entry/DlgStaColU.h"

#include "store/Fenster.h"

namespace tmk {

TDlgStaCol *DlgStaCol = nullptr;

TDlgStaCol::TDlgStaCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaCol");
    setWindowTitle(QStringLiteral("Spalten der Stammdaten"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("DlgStaCol"), this);
}

} // namespace tmk
