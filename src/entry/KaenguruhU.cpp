/*
 * Builds the dialog with a duration edit and a race number, and carries their values to and from
 * the program ini. KaenguruhLesen and KaenguruhSchreiben use the same three keys and both need the
 * dialog to exist, since they use Kaenguruh unchecked.
 */
#include "entry/KaenguruhU.h"

#include "platform/text/IniFile.h"
#include "platform/ui/Tags.h"
#include "entry/Fenster.h"
#include "store/IniNamen.h"
#include "store/Globals.h"

#include <QVBoxLayout>

namespace tmk {

TKaenguruh *Kaenguruh = nullptr;

TKaenguruh::TKaenguruh(QWidget *parent) : QDialog(parent)
{
    setObjectName("Kaenguruh");
    setWindowTitle(QStringLiteral("Känguruh-Startliste"));
    auto *layout = new QVBoxLayout(this);
    EdUWfDauer = new MaskEdit(QStringLiteral("99:99;1;_"), this);
    EdUWfDauer->setObjectName("EdUWfDauer");
    layout->addWidget(EdUWfDauer);
    SpinUWfNr = new QSpinBox(this);
    SpinUWfNr->setObjectName("SpinUWfNr");
    SpinUWfNr->setRange(1, 15);
    layout->addWidget(SpinUWfNr);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("Kaenguruh"), this);
}

void KaenguruhLesen()
{
    const IniFile ini(ProgrammIniDatei);
    Kaenguruh->EdUWfDauer->SetText(ini.ReadString(kKaenguruh, QStringLiteral("WfDauer"), QString()));
    // The default 0 lies below the spin box's range of 1 to 15, so a missing entry shows as 1.
    Kaenguruh->SpinUWfNr->setValue(ini.ReadInteger(kKaenguruh, QStringLiteral("WfNr"), 0));
    // The Tag is set after the text, so the stored value stands whatever setting the text did to
    // it.
    SetTag(Kaenguruh->EdUWfDauer, ini.ReadInteger(kKaenguruh, QStringLiteral("TagWfDauer"), 0));
}

void KaenguruhSchreiben()
{
    IniFile ini(ProgrammIniDatei);
    ini.WriteString(kKaenguruh, QStringLiteral("WfDauer"), Kaenguruh->EdUWfDauer->Text());
    ini.WriteInteger(kKaenguruh, QStringLiteral("WfNr"), Kaenguruh->SpinUWfNr->value());
    ini.WriteInteger(kKaenguruh, QStringLiteral("TagWfDauer"), Tag(Kaenguruh->EdUWfDauer));
}

} // namespace tmk
