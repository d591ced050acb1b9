#include "entry/Unit2.h"

#include "store/Fenster.h"

namespace tmk {

TSeglerWahlZE *SeglerWahlZE = nullptr;

TSeglerWahlZE::TSeglerWahlZE(QWidget *parent) : QDialog(parent)
{
    setObjectName("SeglerWahlZE");
    setWindowTitle(QStringLiteral("Zieleinlauf"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("SeglerWahlZE"), this);
}

} // namespace tmk
