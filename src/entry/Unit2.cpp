/*
 * Sets up the "Zieleinlauf" dialog, which has just a name, a title and its window settings from
 * the program ini.
 */
#include "entry/Unit2.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TSeglerWahlZE *SeglerWahlZE = nullptr;

TSeglerWahlZE::TSeglerWahlZE(QWidget *parent) : QDialog(parent)
{
    setObjectName("SeglerWahlZE");
    setWindowTitle(QStringLiteral("Zieleinlauf"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("SeglerWahlZE"), this);
}

} // namespace tmk
