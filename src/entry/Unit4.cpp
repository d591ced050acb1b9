#include "entry/Unit4.h"

namespace tmk {

TDlgMehrKl *DlgMehrKl = nullptr;

TDlgMehrKl::TDlgMehrKl(QWidget *parent) : QDialog(parent)
{
    setObjectName("DlgMehrKl");
    setWindowTitle(QStringLiteral("Klassen wählen"));
}

} // namespace tmk
