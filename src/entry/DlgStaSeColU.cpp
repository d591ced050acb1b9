#include "entry/DlgStaSeColU.h"

namespace tmk {

TDlgStaSeCol *DlgStaSeCol = nullptr;

TDlgStaSeCol::TDlgStaSeCol(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStaSeCol");
    setWindowTitle(QStringLiteral("Spalten der Seglerdaten"));
}

} // namespace tmk
