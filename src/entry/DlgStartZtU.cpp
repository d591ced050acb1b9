#include "entry/DlgStartZtU.h"

namespace tmk {

TDlgStartZt *DlgStartZt = nullptr;

TDlgStartZt::TDlgStartZt(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgStartZt");
    setWindowTitle(QStringLiteral("Startzeiten"));
}

} // namespace tmk
