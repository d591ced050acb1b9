/*
 * Builds the import dialog with its UTF-8 check box and loads the box's stored state in a separate
 * step.
 */
#include "store/MeldeImport.h"

#include "platform/text/IniFile.h"
#include "store/Fenster.h"
#include "store/Globals.h"

#include <QVBoxLayout>

namespace tmk {

TMeldeImp *MeldeImp = nullptr;

TMeldeImp::TMeldeImp(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImp");
    setWindowTitle(QStringLiteral("Meldedaten importieren"));
    auto *layout = new QVBoxLayout(this);
    cbUTF8 = new QCheckBox(QStringLiteral("CSV-Datei im UTF8-Format"), this);
    cbUTF8->setObjectName("cbUTF8");
    layout->addWidget(cbUTF8);
    FensterLaden(ProgrammIniDatei, QStringLiteral("Fenster"), QStringLiteral("MeldeImp"), this);
}

// MeldeImp must already point to the form, as it is used unchecked; without a stored entry the box
// is cleared.
void UTF8CSVLesen()
{
    MeldeImp->cbUTF8->setChecked(
        IniFile(ProgrammIniDatei).ReadBool(QStringLiteral("Daten"), QStringLiteral("UTF8CSV"), false));
}

} // namespace tmk
