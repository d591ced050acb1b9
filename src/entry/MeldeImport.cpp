/*
 * Builds the import dialog with its UTF-8 choice and opens the import's ini file in an external
 * editor. The editor is started through a replaceable function whose result decides whether an
 * error box appears.
 */
#include "entry/MeldeImport.h"

#include "platform/text/IniFile.h"
#include "entry/Fenster.h"
#include "store/IniNamen.h"
#include "platform/ui/Dialogs.h"
#include "store/Globals.h"
#include "store/MeldeImportAblauf.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

namespace tmk {

TMeldeImp *MeldeImp = nullptr;

// Whatever replaces this must be callable, because MeldeIniOeffnen calls it without a check;
// returning false brings up the error box.
std::function<bool(const QString &)> TextEditorStarten = [](const QString &datei) {
    // The desktop's association for the file, started directly with the file as one argument.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
};

TMeldeImp::TMeldeImp(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImp");
    setWindowTitle(QStringLiteral("Meldedaten importieren"));
    auto *layout = new QVBoxLayout(this);
    cbUTF8 = new QCheckBox(QStringLiteral("CSV-Datei im UTF8-Format"), this);
    cbUTF8->setObjectName("cbUTF8");
    layout->addWidget(cbUTF8);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("MeldeImp"), this);
}

void UTF8CSVLesen()
{
    // Without a stored entry the box is unchecked. MeldeImp must exist here, unlike in
    // MeldeIniOeffnen, which also works without the dialog.
    MeldeImp->cbUTF8->setChecked(
        IniFile(ProgrammIniDatei).ReadBool(kDaten, QStringLiteral("UTF8CSV"), false));
}

void MeldeIniOeffnen()
{
    const QString name = MeldeIniSicherstellen();
    if (MeldeImp && MeldeImp->isVisible())
        MeldeImp->close();
    if (!TextEditorStarten(name))
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Der Texteditor für die Datei\n\n\"") + name +
                             QStringLiteral("\"\n\nkonnte nicht gestartet werden."),
                         MsgButtons::Ok);
}

} // namespace tmk
