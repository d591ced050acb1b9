#include "entry/DlgStaColU.h"

namespace tmk {

TDlgStaCol *DlgStaCol = nullptr;

TDlgStaCol::TDlgStaCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaCol");
    setWindowTitle(QStringLiteral("Spalten der Stammdaten"));
}

} // namespace tmk
