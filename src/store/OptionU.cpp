#include "store/OptionU.h"

namespace tmk {

TOption *Option = nullptr;

TOption::TOption(QWidget *parent) : QDialog(parent)
{
    setObjectName("Option");
    setWindowTitle(QStringLiteral("Optionen"));
}

} // namespace tmk
