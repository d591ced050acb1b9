#include "store/MeldeImpProtokoll.h"

namespace tmk {

TMeldeImpProt *MeldeImpProt = nullptr;

TMeldeImpProt::TMeldeImpProt(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImpProt");
    setWindowTitle(QStringLiteral("Import-Protokoll"));
}

} // namespace tmk
