/*
 * Shows the column order for an import of entries from a CSV file, runs the import and reports how
 * it went. MeldeImpStarten fills the list from the column map and shows the dialog modally;
 * "Weiter" packs the list and the two check boxes into one input record, calls the import and
 * passes its messages to the protocol window. The layout is whichever Darstellung set last, so it
 * has to be chosen before the dialog opens. Editing the map happens in an outside editor: the
 * dialog closes for it, and the map is read again at the next start.
 */
#include "entry/dialoge/MeldeImport.h"

#include "entry/dialoge/MeldeImpProtokoll.h"
#include "entry/formular/Fenster.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/Globals.h"
#include "store/IniNamen.h"
#include "store/MeldeImportAblauf.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace tmk {

// MeldeImpStarten and UTF8CSVLesen need this to be set, while MeldeIniOeffnen also works without
// the dialog.
TMeldeImp *MeldeImp = nullptr;

// fromLocalFile builds the URL from a plain path, so a "#" or "%" in a file name is not taken for
// URL syntax.
std::function<bool(const QString &)> TextEditorStarten = [](const QString &datei) {
    // The desktop's association for the file, started directly with the file as one argument.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
};

namespace {

const QString kMemoAllgemein = QStringLiteral(
    "Bitte vergleichen Sie die unten angezeigte Reihenfolge der Felder mit den Spalten der CSV-Datei. "
    "Weichen sie voneinander ab, dann korrigieren Sie die Ziffern mit \"Ini-Datei\", speichern die "
    "Ini-Datei und starten den Import erneut.");
const QString kMemoEntryport = QStringLiteral(
    "Die angezeigte Reihenfolge der Felder ist die der Export-Datei des Meldeportals und darf nicht "
    "geändert werden. Mit \"Weiter\" wählen Sie die heruntergeladene Export-Datei aus.");

// The count picks the noun: 1 gives "Boot", 0 or 12 gives "Booten". unstimmig only swaps the
// middle sentence; the hint about the classes follows in both cases.
QString ImportMeldung(const TMeldeImportErgebnis &erg, bool unstimmig)
{
    QString text = QStringLiteral("Es wurden die Meldedaten von  ") + QString::number(erg.Boote) +
                   (erg.Boote == 1 ? QStringLiteral("  Boot") : QStringLiteral("  Booten"));
    if (unstimmig)
        text += QStringLiteral("  importiert!\nEs wurden aber Unstimmigkeiten bei den importierten Daten festgestellt "
                               "(s. Fehlerprotokoll)!");
    else
        text += QStringLiteral("  erfolgreich importiert!");
    text += QStringLiteral("\n\n"
                           "Wenn die Nummer der Primärklasse  n i c h t  importiert wurde, dann müssen \n"
                           "die importierten Boote noch den Wertungsklassen zugeordnet werden.\n"
                           "In der Funktion Segler wählen Sie bitte \"A\" für \"Alle Klassen\" und ordnen Sie\n"
                           "die Boote in der Spalte \"P\" den entsprechenden Klassen zu.");
    return text;
}

} // namespace

TMeldeImp::TMeldeImp(QWidget *parent) : QDialog(parent)
{
    setObjectName("MeldeImp");
    setWindowTitle(QStringLiteral("Meldedaten aus CSV-Datei importieren . . ."));
    setFixedWidth(280);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(4);

    RzMemo1 = Label(this, "RzMemo1", kMemoAllgemein);
    RzMemo2 = Label(this, "RzMemo2", kMemoEntryport);
    for (QLabel *memo : {RzMemo1, RzMemo2}) {
        memo->setWordWrap(true);
        memo->setFrameShape(QFrame::StyledPanel);
        memo->setMargin(4);
        layout->addWidget(memo);
    }
    RzMemo2->hide();

    auto *liste = Ctl<QFrame>(this, "PaMeldeImp");
    liste->setFrameShape(QFrame::StyledPanel);
    auto *listeLayout = new QVBoxLayout(liste);
    listeLayout->setContentsMargins(2, 2, 2, 2);
    listeLayout->setSpacing(2);
    LaFeldKopf = Label(liste, "LaFeldKopf", QStringLiteral(" Feldfolge    Feldname"));
    QFont fett = LaFeldKopf->font();
    fett.setBold(true);
    LaFeldKopf->setFont(fett);
    listeLayout->addWidget(LaFeldKopf);
    lbMeldeImp = Ctl<TabbedListBox>(liste, "lbMeldeImp");
    lbMeldeImp->SetPopup(false);
    // An item is TAB, number, TAB, label, so the first stop places the number and the second the
    // label.
    lbMeldeImp->SetTabStops({4, 10});
    // The list is for reading only, yet its items are what BtnMeldeImportClick hands to the import
    // as the columns.
    lbMeldeImp->setSelectionMode(QAbstractItemView::NoSelection);
    lbMeldeImp->setFocusPolicy(Qt::NoFocus);
    lbMeldeImp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listeLayout->addWidget(lbMeldeImp);
    layout->addWidget(liste, 1);

    // The bottom panel is laid out by position: the two presentations move its controls.
    PaMeldeImpUnten = Ctl<QFrame>(this, "PaMeldeImpUnten");
    cbUTF8 = Captioned<QCheckBox>(PaMeldeImpUnten, "cbUTF8", QStringLiteral("CSV-Datei im UTF8-Format"));
    cbPlausiMeldeImp =
        Captioned<QCheckBox>(PaMeldeImpUnten, "cbPlausiMeldeImp", QStringLiteral("Plausibilitätsprüfung beim Import "));
    cbPlausiMeldeImp->setChecked(true);
    cbPlausiMeldeImp->setToolTip(QStringLiteral("Zweifelhafte Werte (DSV-Nummern, Quali-Rang) werden im "
                                                "Fehlerprotokoll aufgeführt."));
    BtnMeldeImport = Captioned<QPushButton>(PaMeldeImpUnten, "BtnMeldeImport", QStringLiteral("Weiter"));
    BtnMeldeImport->setDefault(true);
    BtnMeldeImport->setToolTip(QStringLiteral("CSV-Datei mit den Meldedaten wählen und importieren."));
    BtnMeldeImpCancel = Captioned<QPushButton>(PaMeldeImpUnten, "BtnMeldeImpCancel", QStringLiteral("Abbrechen"));
    BtnMeldeIni = Captioned<QPushButton>(PaMeldeImpUnten, "BtnMeldeIni", QStringLiteral("Ini-Datei"));
    BtnMeldeIni->setToolTip(QStringLiteral("Die Ini-Datei mit der Reihenfolge der Felder im Texteditor öffnen."));
    // Both boxes start at the same place; Darstellung at the end of the constructor moves them
    // apart.
    for (QWidget *w : {static_cast<QWidget *>(cbUTF8), static_cast<QWidget *>(cbPlausiMeldeImp)})
        w->setGeometry(8, 8, 260, 18);
    // Buttons of 80 with gaps of 8 start at 8, 96 and 184 and end at 264, within the 268 pixels
    // that the fixed width of 280 leaves between the two margins of 6.
    int x = 8;
    for (QPushButton *b : {BtnMeldeImport, BtnMeldeImpCancel, BtnMeldeIni}) {
        b->setGeometry(x, 52, 80, 25);
        // Without this, a button that gets the focus would take over as the default; so "Weiter"
        // keeps that role through setDefault.
        b->setAutoDefault(false);
        x += 88;
    }
    layout->addWidget(PaMeldeImpUnten);
    Darstellung(false);

    Connect(BtnMeldeImport, &QPushButton::clicked, this, [this] { BtnMeldeImportClick(); });
    connect(BtnMeldeImpCancel, &QPushButton::clicked, this, &QDialog::reject);
    Connect(BtnMeldeIni, &QPushButton::clicked, this, [] { MeldeIniOeffnen(); });

    resize(280, 420);
    FensterLaden(ProgrammIniDatei, kFenster, QStringLiteral("MeldeImp"), this);
}

// Without the UTF-8 box everything below it moves up by 20 pixels. In the general layout the check
// box is at 28 and the buttons run from 52 to 77 in a panel of 87; in the other one they are at 8
// and 32 to 57 in a panel of 67. Both leave 10 pixels below the buttons, so the three numbers have
// to change together.
void TMeldeImp::Darstellung(bool entryport)
{
    const int oben = entryport ? 8 : 28;
    PaMeldeImpUnten->setFixedHeight(entryport ? 67 : 87);
    cbUTF8->setVisible(!entryport);
    cbUTF8->move(8, 8);
    cbPlausiMeldeImp->move(8, oben);
    for (QPushButton *b : {BtnMeldeImport, BtnMeldeImpCancel, BtnMeldeIni})
        b->move(b->x(), oben + 24);
    RzMemo1->setVisible(!entryport);
    RzMemo2->setVisible(entryport);
    BtnMeldeIni->setEnabled(!entryport);
}

void TMeldeImp::BtnMeldeImportClick()
{
    // Comes before the import, so the old lines are gone and the new stamp stands even if the
    // import finds no columns or fails.
    MeldeImpProt->ProtokollBeginnen(DatumZeitText());
    TMeldeImportEingaben eingaben;
    eingaben.Spalten = lbMeldeImp->Items();
    eingaben.Utf8 = cbUTF8->isChecked();
    eingaben.Plausi = cbPlausiMeldeImp->isChecked();
    const TMeldeImportErgebnis erg = MeldeDatenImportieren(eingaben);
    // A map without columns: the dialog stays, for "Ini-Datei" or "Abbrechen".
    if (erg.KeinFeld)
        return;
    for (const QString &zeile : erg.Protokoll)
        MeldeImpProt->ZeileEinfuegen(zeile);
    // The dialog closes after every import, also when nothing was imported.
    accept();
    // An import without an error that read no lines closes the dialog without a message.
    if (!erg.Fehler && erg.Zeilen > 0) {
        // A line that was not imported is never reported as a success.
        const bool unstimmig = (eingaben.Plausi && !erg.Protokoll.isEmpty()) || erg.Uebersprungen;
        // Protocol lines count as a discrepancy only while the plausibility check is on, a skipped
        // line counts either way. With the check off, one protocol line and nothing skipped, the
        // line is in the list, but the window is not brought up and the message reports success.
        if (unstimmig) {
            MeldeImpProt->show();
            MeldeImpProt->raise();
        }
        Dlg().MessageBox(MsgKind::Information, ImportMeldung(erg, unstimmig), MsgButtons::Ok);
    }
    // The import returns its error instead of throwing it, so the protocol is filled and the
    // dialog closed before the exception goes on from here.
    if (erg.Fehler)
        std::rethrow_exception(erg.Fehler);
}

void MeldeImpStarten()
{
    TMeldeImp &d = *MeldeImp;
    d.lbMeldeImp->clear();
    // Read anew at every start, because the user may have edited the ini file since the last one.
    d.lbMeldeImp->SetItems(MeldeSpaltenLesen(MeldeIniDatei()));
    d.BtnMeldeImport->setText(QStringLiteral("Weiter"));
    d.exec();
}

void UTF8CSVLesen()
{
    // A missing key leaves the box unchecked.
    MeldeImp->cbUTF8->setChecked(
        IniFile(ProgrammIniDatei).ReadBool(kDaten, QStringLiteral("UTF8CSV"), false));
}

void MeldeIniOeffnen()
{
    const QString name = MeldeIniSicherstellen();
    // The "Ini-Datei" button's handler runs inside the dialog's own exec. close() rejects the
    // dialog, and exec returns to MeldeImpStarten once this function is through; when called with
    // the dialog hidden, there is nothing to close.
    if (MeldeImp && MeldeImp->isVisible())
        MeldeImp->close();
    if (!TextEditorStarten(name))
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Der Texteditor für die Datei\n\n\"") + name +
                             QStringLiteral("\"\n\nkonnte nicht gestartet werden."),
                         MsgButtons::Ok);
}

} // namespace tmk
