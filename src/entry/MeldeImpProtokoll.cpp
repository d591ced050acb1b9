/*
 * Sets up the import log dialog, which has just a name, a title and its window settings from the
 * program ini.
 */
#include "entry/MeldeImpProtokoll.h"

#include "entry/Fenster.h"
#include "store/IniNamen.h"

namespace tmk {

TMeldeImpProt *MeldeImpProt = nullptr;

TMeldeImpProt::TMeldeImpProt(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImpProt");
    setWindowTitle(QStringLiteral("Import-Protokoll"));
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("MeldeImpProt"), this);
}

} // namespace tmk
