#include "scoring/DlgGrupU.h"

namespace tmk {

TDlgGrup *DlgGrup = nullptr;

TDlgGrup::TDlgGrup(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgGrup");
    setWindowTitle(QStringLiteral("Gruppen-Wertung"));
}

} // namespace tmk
