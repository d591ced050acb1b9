/*
 * Holds the settings of the file dialogs and carries their folders to and from the program ini.
 * The constructor fills in titles, filters and extensions, DialogOrdnerLesen then adds the
 * folders, and DialogOrdnerSchreiben stores them again. Both work on the one object from
 * Dateidialoge() and share the key table, so reading and writing cannot drift apart. The club and
 * boat-type dialogs stand outside that table, because the ini keeps their full file names.
 */
#include "store/Dateidialoge.h"

#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

namespace tmk {

namespace {

// The dialogs whose initial folder [Verzeichnis] keeps, in key order.
struct OrdnerSchluessel {
    const char *key;
    // A pointer to member names the dialog without an object; it is applied to the set with
    // (d.*s.dialog).
    FileDialogSetup TDateidialoge::*dialog;
};
// A dialog missing here, such as LoeschenDialog or OpenDlgGrafik, has no folder kept in the ini.
// Changing a key makes the folder saved under the old one go unread.
const OrdnerSchluessel kOrdnerSchluessel[] = {
    {"DatenLesen", &TDateidialoge::OpenDialog1},          {"DatenSpeichern", &TDateidialoge::SaveDialog1},
    {"TextDatei", &TDateidialoge::SaveDlgTextDatei},      {"HtmlDatei", &TDateidialoge::SaveDlgHtmlDatei},
    {"CSVImportDatei", &TDateidialoge::OpenDlgCSVDatei},  {"CSVExportDatei", &TDateidialoge::SaveDlgCSVDatei},
    {"MeldeCSVDatei", &TDateidialoge::OpenDlgMeldeDaten}, {"StammLesen", &TDateidialoge::OpenDlgStFile},
    {"StammSpeichern", &TDateidialoge::SaveDlgStFile},    {"StammLoeschen", &TDateidialoge::DeleteDlgStFile},
    {"StammExport", &TDateidialoge::ExportDlgStFile},     {"BackupInput", &TDateidialoge::BackupOpenDialog},
    {"BackupOutput", &TDateidialoge::BackupSaveDialog},   {"PdfDatei", &TDateidialoge::SaveDlgPdfDatei}};

} // namespace

TDateidialoge::TDateidialoge()
{
    const QString filter = QStringLiteral("Regatta-Daten (*.r47)|*.r47");
    // All five group dialogs share the r47 extension. Code in Dateigruppe cuts the last four
    // characters off a chosen name to get the group's base, which relies on an extension of this
    // length.
    for (FileDialogSetup *d : {&OpenDialog1, &SaveDialog1, &LoeschenDialog, &BackupOpenDialog, &BackupSaveDialog}) {
        d->Filter = filter;
        d->DefaultExt = QStringLiteral("r47");
    }
    OpenDialog1.Title = QStringLiteral("Datei-Gruppe öffnen...");
    OpenDialog1.FileMustExist = true;
    SaveDialog1.Title = QStringLiteral("Datei-Gruppe Speichern unter...");
    LoeschenDialog.Title = QStringLiteral("Datei-Gruppe löschen...");
    BackupOpenDialog.Title = QStringLiteral("Welche Datei-Gruppe soll kopiert/gesichert werden?");
    BackupOpenDialog.FileMustExist = true;
    BackupSaveDialog.Title = QStringLiteral("Pfad/Dateiname der kopierten/gesicherten Datei-Gruppe?");

    // The texts contain umlauts, hence fromUtf8. PathMustExist is not among the parameters and is
    // set separately for the dialogs that need it.
    auto setup = [](FileDialogSetup &d, const char *title, const char *filter, const char *ext, bool mustExist) {
        d.Title = QString::fromUtf8(title);
        d.Filter = QString::fromUtf8(filter);
        d.DefaultExt = QString::fromUtf8(ext);
        d.FileMustExist = mustExist;
    };
    const char *stamm = "Segler-Stammdaten (*.db)|*.db";
    setup(SaveDlgStFile, "Segler-Stammdatei Speichern unter...", stamm, "db", false);
    setup(OpenDlgStFile, "Segler-Stammdatei öffnen...", stamm, "db", true);
    setup(DeleteDlgStFile, "Segler-Stammdatei löschen...", stamm, "db", false);
    // Three formats are offered; "txt" is the default extension and belongs to the first of them.
    setup(ExportDlgStFile, "Segler-Stammdaten exportieren als Text-, Excel- oder HTML-Datei ... ",
         "Text-Dateien (*.txt)|*.txt|Excel-Tabellen (*.xlsx)|*.xlsx|HTML-Dateien (*.htm)|*.htm", "txt", false);
    setup(OpenDlgClub, "Clubsdatei öffnen...", "Club-Daten (*.db)|*.db", "db", false);
    setup(SaveDlgClub, "", "Club-Daten (*.db)|*.db", "db", false);
    setup(OpenDlgBoot, "Bootedatei öffnen...", "Boote-Daten (*.db)|*.db", "db", false);
    setup(SaveDlgBoot, "", "Boote-Daten (*.db)|*.db", "db", false);
    setup(OpenDlgMeldeDaten, "CSV-Datei mit Meldedaten öffnen...", "Meldedaten (*.csv)|*.csv", "csv", false);
    setup(OpenDlgCSVDatei, "CSV-Datei mit Regatta-Daten öffnen...", "CSV-Datei (*.csv)|*.csv", "csv", false);
    setup(SaveDlgCSVDatei, "CSV-Datei Speichern unter...", "CSV-Datei (*.csv)|*.csv", "csv", false);
    setup(SaveDlgTextDatei, "Text-Datei Speichern unter...", "Text-Datei (*.txt)|*.txt", "txt", false);
    setup(SaveDlgHtmlDatei, "HTML-Datei Speichern unter...", "HTML-Datei (*.htm)|*.htm", "htm", false);
    SaveDlgTextDatei.PathMustExist = SaveDlgHtmlDatei.PathMustExist = true;
    for (FileDialogSetup *d : {&SaveDlgStFile, &ExportDlgStFile, &SaveDlgClub, &SaveDlgBoot})
        d->PathMustExist = true;
    setup(OpenDlgGrafik, "Öffnen Logo-Grafik", "Logo oben links (*.bmp)|*.bmp", "bmp", false);
    setup(OpenDlgFooter, "Öffnen Werbebanner", "Werbebanner für Fußzeile (*.bmp)|*.bmp", "bmp", false);
    setup(SaveDlgPdfDatei, "PDF-Datei Speichern unter...", "PDF-Datei (*.pdf)|*.pdf", "pdf", false);
    SaveDlgPdfDatei.PathMustExist = true;
}

TDateidialoge &Dateidialoge()
{
    // Built on the first call, so it is ready whenever other code asks for it, and handed out by
    // reference so that changes are seen everywhere.
    static TDateidialoge dialoge;
    return dialoge;
}

void DialogOrdnerLesen(const IniFile &ini)
{
    TDateidialoge &d = Dateidialoge();
    // A missing key gives an empty folder. DateigruppeOeffnen, for one, then falls back to
    // DatenOrdner.
    for (const OrdnerSchluessel &s : kOrdnerSchluessel)
        (d.*s.dialog).InitialDir = ini.ReadPath(kVerzeichnis, QLatin1String(s.key), QString());
    ClubsDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("ClubLesen"), QString());
    // OrdnerTeil keeps everything up to the last slash: "/daten/clubs.db" gives "/daten/". An
    // empty name has no slash and gives an empty folder.
    d.OpenDlgClub.InitialDir = d.SaveDlgClub.InitialDir = OrdnerTeil(ClubsDatei);
    BooteDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("BootLesen"), QString());
    d.OpenDlgBoot.InitialDir = d.SaveDlgBoot.InitialDir = OrdnerTeil(BooteDatei);
}

void DialogOrdnerSchreiben(IniFile &ini)
{
    const TDateidialoge &d = Dateidialoge();
    for (const OrdnerSchluessel &s : kOrdnerSchluessel)
        ini.WritePath(kVerzeichnis, QLatin1String(s.key), (d.*s.dialog).InitialDir);
    // The file name is written, not the dialogs' InitialDir, since reading derives the folder from
    // it. A folder changed just in these dialogs is therefore not kept.
    ini.WritePath(kVerzeichnis, QStringLiteral("ClubLesen"), ClubsDatei);
    ini.WritePath(kVerzeichnis, QStringLiteral("BootLesen"), BooteDatei);
}

} // namespace tmk
