#include "store/IniOrdner.h"

#include "store/Globals.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tmk {

void IniOrdnerBestimmen()
{
    IniOrdner = ProgrammOrdner;
    QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (exe.isEmpty())
        exe = QStringLiteral("tidemark");
    ProgrammIniDatei = IniOrdner + exe + QStringLiteral(".ini");
}

} // namespace tmk
