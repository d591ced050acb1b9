#include "entry/Unit2.h"

namespace tmk {

TSeglerWahlZE *SeglerWahlZE = nullptr;

TSeglerWahlZE::TSeglerWahlZE(QWidget *parent) : QDialog(parent)
{
    setObjectName("SeglerWahlZE");
    setWindowTitle(QStringLiteral("Zieleinlauf"));
}

} // namespace tmk
