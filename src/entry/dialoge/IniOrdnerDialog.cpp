/*
 * Lets the user choose another folder for the ini files, then records it and copies the files
 * there. Each time the dialog opens, the field and the shared browse folder start from IniOrdner;
 * typing or browsing enables the apply button. Its handler checks the input, creates a missing
 * folder on request, switches to the new folder and copies from the old one. A refused input
 * leaves the dialog open with the apply button disabled.
 */
#include "entry/dialoge/IniOrdnerDialog.h"

#include "store/Dateidialoge.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/IniOrdner.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tmk {

TUserPath *UserPath = nullptr;

namespace {

const QString kTitel = QStringLiteral("Ordner für Ini-Dateien wählen...");

// The same folder under any spelling (trailing separator, "..", a link): one directory.
bool GleicherOrdner(const QString &a, const QString &b)
{
    // GleicheDatei is asked only when both folders exist. A path that does not exist yet counts as
    // different and so goes on to the creation step.
    return QFileInfo(a).isDir() && QFileInfo(b).isDir() && GleicheDatei(a, b);
}

} // namespace

TUserPath::TUserPath(QWidget *parent) : QDialog(parent)
{
    setObjectName("UserPath");
    setWindowTitle(kTitel);
    // Only the width can be changed, between 500 and 1000, which gives long paths more room.
    setFixedHeight(335);
    setMinimumWidth(500);
    setMaximumWidth(1000);
    resize(500, 335);

    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Normalerweise liegen die Ini-Dateien im Installationsordner des Programms.\n"
        "Hier kann ein anderer Ordner gewählt werden; das Programm kopiert die Ini-Dateien dann "
        "in diesen Ordner.\n"
        "Sind Ihre Benutzerrechte eingeschränkt, wählen Sie bitte einen Ordner, in dem Sie volle "
        "Zugriffsrechte haben.\n"
        "Der gewählte Pfad wird in der Datei \"IniDateiOrdner.ini\" im Installationsordner "
        "gespeichert (ist dieser schreibgeschützt, im Konfigurationsordner des Benutzers)."));
    layout->addWidget(Memo1);

    Label1 = new QLabel(QStringLiteral("Ordner für Ini-Dateien"), this);
    Label1->setObjectName("Label1");
    layout->addWidget(Label1);
    auto *feld = new QHBoxLayout;
    ButtonEdit = new QLineEdit(this);
    ButtonEdit->setObjectName("ButtonEdit");
    Label1->setBuddy(ButtonEdit);
    ButtonEditButton = new QToolButton(this);
    ButtonEditButton->setObjectName("ButtonEditButton");
    ButtonEditButton->setText(QStringLiteral("..."));
    feld->addWidget(ButtonEdit, 1);
    feld->addWidget(ButtonEditButton);
    layout->addLayout(feld);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnUebernehmen->setObjectName("BtnUebernehmen");
    BtnUebernehmen->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnCancel->setObjectName("BtnCancel");
    // Push buttons in a dialog are auto-default, so focus alone would make this one the default.
    // With that off, Enter still goes to the apply button.
    BtnCancel->setAutoDefault(false);
    knoepfe->addWidget(BtnUebernehmen);
    knoepfe->addWidget(BtnCancel);
    layout->addLayout(knoepfe);

    Connect(ButtonEdit, &QLineEdit::textChanged, this, [this] { ButtonEditChange(); });
    Connect(ButtonEditButton, &QToolButton::clicked, this, [this] { ButtonEditButtonClick(); });
    Connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    Connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
}

void TUserPath::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Running FormShow then would overwrite what the user has typed.
    if (!e->spontaneous())
        Guarded([this] { FormShow(); });
}

void TUserPath::FormShow()
{
    ButtonEdit->setText(IniOrdner);
    Dateidialoge().BrowserDialogOrdner = IniOrdner;
    // This has to follow setText: a changed text fires textChanged, whose handler enables the
    // button. Zuruecksetzen keeps the same order.
    BtnUebernehmen->setEnabled(false);
}

void TUserPath::ButtonEditChange() { BtnUebernehmen->setEnabled(true); }

void TUserPath::ButtonEditButtonClick()
{
    // The dialog works on a local copy, so a cancelled choice leaves the shared browse folder as
    // it was.
    QString ordner = Dateidialoge().BrowserDialogOrdner;
    if (!Dlg().SelectFolder(kTitel, ordner))
        return;
    Dateidialoge().BrowserDialogOrdner = ordner;
    ButtonEdit->setText(MitTrenner(ordner));
    // If the chosen folder equals the text already in the field, setText fires no textChanged;
    // this line enables the button in that case too.
    BtnUebernehmen->setEnabled(true);
}

void TUserPath::BtnCancelClick() { reject(); }

void TUserPath::Zuruecksetzen()
{
    ButtonEdit->setText(IniOrdner);
    BtnUebernehmen->setEnabled(false);
}

// Every early return comes before IniOrdnerEintragen, so a refused input changes neither the
// recorded folder nor any ini file.
void TUserPath::BtnUebernehmenClick()
{
    const QString eingabe = ButtonEdit->text();
    // The current folder also under another spelling: copying its files onto themselves would
    // gain nothing.
    if (eingabe == IniOrdner || GleicherOrdner(eingabe, IniOrdner)) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Das ursprüngliche Verzeichnisses\n") + IniOrdner +
                             QStringLiteral("\nwurde nicht geändert!\n"
                                            "Bitte ein anderes Verzeichnis wählen oder abbrechen!"),
                         MsgButtons::Ok);
        // The rejected text stays in the field; the next edit enables the button again through
        // ButtonEditChange.
        BtnUebernehmen->setEnabled(false);
        return;
    }
    if (!QFileInfo(eingabe).isDir()) {
        if (Dlg().MessageBox(MsgKind::Confirmation,
                             QStringLiteral("Das Verzeichnis\n") + eingabe +
                                 QStringLiteral("\nexistiert nicht!\nSoll das Verzeichnis erzeugt werden?"),
                             MsgButtons::YesNo) != MrYes) {
            Zuruecksetzen();
            return;
        }
        // mkdir creates the last level only: if "D:/a" exists, "D:/a/b" can be created, but
        // "D:/a/b/c" fails and ends here. An empty input is no directory either, so it gets past
        // the check above and is refused here without calling mkdir.
        if (eingabe.isEmpty() || !QDir().mkdir(eingabe)) {
            Dlg().MessageBox(MsgKind::Error,
                             QStringLiteral("Beim erzeugen des Verzeichnisses\n") + eingabe +
                                 QStringLiteral("\nist ein Fehler aufgetreten!\n"
                                                "Bitte überprüfen Sie, ob die Eingabe evtl. ungültige "
                                                "Zeichen enthält!"),
                             MsgButtons::Ok);
            Zuruecksetzen();
            return;
        }
    }

    // A relative name would point elsewhere once the program runs from another current folder.
    const QString neu = MitTrenner(QDir::isRelativePath(eingabe) ? QDir(eingabe).absolutePath() : eingabe);
    // The old folder must be remembered before IniOrdnerEintragen changes IniOrdner; read
    // afterwards, source and target of the copies would be the same.
    const QString alt = IniOrdner;
    const QString iniName = ProgrammIniName();

    // Until the folder entry stands, the old folder stays in force.
    IniOrdnerEintragen(neu);
    ButtonEdit->setText(neu);

    // The paths are joined without a separator, so alt and neu must both end in one: "D:/ini/"
    // gives "D:/ini/GridView.ini". A file missing from the old folder is skipped, not reported.
    for (const QString &name : {iniName, QStringLiteral("MeldeDaten.ini"), QStringLiteral("GridView.ini")})
        if (QFileInfo::exists(alt + name))
            DateiKopieren(alt + name, neu + name);
    for (const QString &name : {QStringLiteral("MeldeDatenEntryport.ini"), QStringLiteral("MeldeDatenEntryportBU.ini")})
        if (QFileInfo::exists(alt + name))
            DateiKopierenMitDatum(alt + name, neu + name);

    // A file of an earlier use of the folder stays as it is.
    if (ZweiteIniNeu())
        ZweiteIniSchreiben();
    accept();
}

} // namespace tmk
