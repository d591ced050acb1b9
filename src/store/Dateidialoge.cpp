#include "store/Dateidialoge.h"

#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/IniNamen.h"

namespace tmk {

namespace {

// The dialogs whose initial folder [Verzeichnis] keeps, in key order.
struct OrdnerSchluessel {
    const char *key;
    FileDialogSpec TDateidialoge::*dialog;
};
const OrdnerSchluessel kOrdnerSchluessel[] = {
    {"DatenLesen", &TDateidialoge::OpenDialog1},          {"DatenSpeichern", &TDateidialoge::SaveDialog1},
    {"TextDatei", &TDateidialoge::SaveDlgTextDatei},      {"HtmlDatei", &TDateidialoge::SaveDlgHtmlDatei},
    {"CSVImportDatei", &TDateidialoge::OpenDlgCSVDatei},  {"CSVExportDatei", &TDateidialoge::SaveDlgCSVDatei},
    {"MeldeCSVDatei", &TDateidialoge::OpenDlgMeldeDaten}, {"StammLesen", &TDateidialoge::OpenDlgStFile},
    {"StammSpeichern", &TDateidialoge::SaveDlgStFile},    {"StammLoeschen", &TDateidialoge::DeleteDlgStFile},
    {"StammExport", &TDateidialoge::ExportDlgStFile},     {"BackupInput", &TDateidialoge::BackupOpenDialog},
    {"BackupOutput", &TDateidialoge::BackupSaveDialog}};

} // namespace

TDateidialoge &Dateidialoge()
{
    static TDateidialoge dialoge;
    return dialoge;
}

void DialogOrdnerLesen(const IniFile &ini)
{
    TDateidialoge &d = Dateidialoge();
    for (const OrdnerSchluessel &s : kOrdnerSchluessel)
        (d.*s.dialog).InitialDir = ini.ReadPath(kVerzeichnis, QLatin1String(s.key), QString());
    ClubsDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("ClubLesen"), QString());
    d.OpenDlgClub.InitialDir = d.SaveDlgClub.InitialDir = OrdnerTeil(ClubsDatei);
    BooteDatei = ini.ReadPath(kVerzeichnis, QStringLiteral("BootLesen"), QString());
    d.OpenDlgBoot.InitialDir = d.SaveDlgBoot.InitialDir = OrdnerTeil(BooteDatei);
}

void DialogOrdnerSchreiben(IniFile &ini)
{
    const TDateidialoge &d = Dateidialoge();
    for (const OrdnerSchluessel &s : kOrdnerSchluessel)
        ini.WritePath(kVerzeichnis, QLatin1String(s.key), (d.*s.dialog).InitialDir);
    ini.WritePath(kVerzeichnis, QStringLiteral("ClubLesen"), ClubsDatei);
    ini.WritePath(kVerzeichnis, QStringLiteral("BootLesen"), BooteDatei);
}

} // namespace tmk
