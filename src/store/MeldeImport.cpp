#include "store/MeldeImport.h"

namespace tmk {

TMeldeImp *MeldeImp = nullptr;

TMeldeImp::TMeldeImp(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImp");
    setWindowTitle(QStringLiteral("Meldedaten importieren"));
}

} // namespace tmk
