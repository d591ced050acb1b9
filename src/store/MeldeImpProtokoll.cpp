/*
 * Builds the import protocol dialog and defines the global pointer to it, which is null until a
 * dialog is assigned.
 */
#include "store/MeldeImpProtokoll.h"

#include "store/Fenster.h"

namespace tmk {

TMeldeImpProt *MeldeImpProt = nullptr;

TMeldeImpProt::TMeldeImpProt(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImpProt");
    setWindowTitle(QStringLiteral("Import-Protokoll"));
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("MeldeImpProt"), this);
}

} // namespace tmk
