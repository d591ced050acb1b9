#include "entry/DlgBoSucheU.h"

namespace tmk {

TDlgBoSuche *DlgBoSuche = nullptr;

TDlgBoSuche::TDlgBoSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgBoSuche");
    setWindowTitle(QStringLiteral("Bootstyp suchen"));
}

} // namespace tmk
