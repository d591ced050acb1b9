#include "entry/DlgClSucheU.h"

namespace tmk {

TDlgClSuche *DlgClSuche = nullptr;

TDlgClSuche::TDlgClSuche(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgClSuche");
    setWindowTitle(QStringLiteral("Club suchen"));
}

} // namespace tmk
