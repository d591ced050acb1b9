// The whole program in a process of its own that a test kills at a chosen moment, so that the
// test can prove what the files on disk hold afterwards. Offscreen, dialogs answered by script,
// the program folder (also the data and ini folder) given on the command line, the club and
// boat-type databases those of the test program when its folder holds them.
//
//   store_killsaver speichernunter <folder> <source.R47> <target.R47> <k>
//       opens the source group and saves it as the existing target group; killed (SIGKILL) at
//       the k-th step of the save that changes a file; prints "fertig" when the save ran to its
//       end before the k-th step.
//   store_killsaver sichern <folder> <source.R47> <target.R47> <k>
//       copies the source group onto the existing target group ("Daten kopieren/sichern..."),
//       opening no group; killed (SIGKILL) before the k-th file call of the copy; prints
//       "fertig <calls>" when the copy ran to its end before that.
//   store_killsaver posten <folder> <group.R47> <class> <class>
//       opens the group, posts a class with the first name and a boat "Ungesichert"; then, inside
//       a write batch, a class with the second name; and is killed while a write of the sailors
//       file is half done (its journal synced and valid, new pages already in the file).
//   store_killsaver ergebnis <folder> <group.R47> <k>
//       opens the group, chooses class 1 and race 1 on the page "Ergebnisse" and types place 1
//       for the class's first boat; killed before the k-th call of its post that changes a file
//       (a write, sync, truncation or deletion: KillVfs.h); prints "fertig <calls>" when the post
//       ran to its end before that.
//   store_killsaver csvimport <folder> <group.R47> <file.csv> <k>
//       opens the group and imports the regatta CSV file into it ("... von CSV-Datei
//       importieren..."); killed before the k-th call of the import that changes a file; prints
//       "fertig <calls>" when the import ran to its end (its success box answered) before that.
//   store_killsaver meldeimport <folder> <group.R47> <file.csv> <k>
//       opens the group and imports the entry file with the columns class, nation, sail number,
//       helmsman's surname and first name, 4th crew member's surname (1 to 6), without the
//       plausibility check; killed and reporting like csvimport.
//   store_killsaver transfer <folder> <group.R47> <master.db> <k>
//       opens the group and the sailor master file and copies its first record into the regatta
//       (the page "Stammdaten"'s copy of a row); killed and reporting like csvimport.
//   store_killsaver exportieren <folder> <group.R47> <chosen.csv> <bytes>
//       opens the group and exports it as the chosen CSV file (an existing one overwritten);
//       killed by the system (SIGXFSZ) when a write would take any file past the given size;
//       prints "fertig" when the export ran to its end.
#include "KillVfs.h"

#include "app/Startup.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Seitenwechsel.h"
#include "store/Filter.h"
#include "platform/db/TableFile.h"
#include "platform/ui/ScriptedDialogs.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/GruppenSicherung.h"
#include "store/MeldeImportAblauf.h"
#include "store/RegattaCSV.h"
#include "store/StammTransfer.h"
#include "store/Stammdaten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <sqlite3.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

[[noreturn]] void Sterben(const char *wo)
{
    std::printf("getoetet: %s\n", wo);
    std::fflush(stdout);
    std::raise(SIGKILL);
    std::abort();
}

void Klasse(int nr, const QString &name)
{
    tmk::Table &k = tmk::DataModule2->Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(nr);
    k.FieldByName("KlName").SetAsString(name);
    k.FieldByName("Gewert_Wf").SetAsString(QString(15, '0'));
    k.Post();
}

void Boot(int nr, const QString &name)
{
    // Stored as an import stores a boat: with its key, without the checks of typing.
    QScopedValueRollback<bool> laden(tmk::ImportLaeuft, true);
    tmk::Table &s = tmk::DataModule2->Segler;
    s.SetFiltered(false);
    s.Append();
    s.FieldByName("SSNr").SetAsString(QStringLiteral("00%1GER&&&0100").arg(nr + 1000, 10));
    s.FieldByName("StmName").SetAsString(name);
    s.FieldByName("PKl").SetAsString(QStringLiteral("1"));
    s.Post();
}

} // namespace

int main(int argc, char **argv)
{
    killvfs::Install();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QString modus = QString::fromLocal8Bit(argv[1]);
    const QString ordner = QString::fromLocal8Bit(argv[2]);
    tmk::GlobalsInitialisieren();
    tmk::SetProgrammOrdnerVorgabe(ordner);
    tmk::ScriptedDialogs &dlg = tmk::ScriptedDialogs::Install();
    dlg.OnFailure = [](const QString &m) {
        std::fprintf(stderr, "unerwartet: %s\n", m.toLocal8Bit().constData());
        std::exit(3);
    };
    tmk::FormulareErzeugen();
    // The club and boat-type databases the test program lays down in its folder (ProgramTest).
    const QString datenbanken = QDir(ordner).filePath(QStringLiteral("Datenbanken/"));
    if (QFileInfo::exists(datenbanken + QStringLiteral("Clubs-4_2014.db"))) {
        tmk::ClubsDatei = datenbanken + QStringLiteral("Clubs-4_2014.db");
        tmk::BooteDatei = datenbanken + QStringLiteral("Boote-4_2014.db");
    }

    if (modus == QLatin1String("sichern") && argc >= 6) {
        const int k = std::atoi(argv[5]);
        int aufrufe = 0;
        tmk::DateiAufrufHaken = [&](const char *aufruf, const QString &datei) {
            if (++aufrufe == k)
                Sterben(QStringLiteral("%1 %2").arg(QLatin1String(aufruf), QFileInfo(datei).fileName()).toLocal8Bit().constData());
            return 0;
        };
        dlg.QueueFile(QString::fromLocal8Bit(argv[3]));
        dlg.QueueFile(QString::fromLocal8Bit(argv[4]));
        dlg.ExpectBox(QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"), tmk::MrYes);
        tmk::DateigruppeBackup();
        tmk::DateiAufrufHaken = nullptr;
        if (dlg.Queued() != 0)
            return 5;
        std::printf("fertig %d\n", aufrufe);
        return 0;
    }

    dlg.QueueFile(QString::fromLocal8Bit(argv[3]));
    tmk::DateigruppeOeffnen();
    if (!tmk::DataModule2->Klassen.Active())
        return 4;

    if (modus == QLatin1String("speichernunter") && argc >= 6) {
        const int k = std::atoi(argv[5]);
        int schritte = 0;
        tmk::SpeicherSchrittHaken = [&](const char *schritt) {
            if (++schritte == k)
                Sterben(schritt);
        };
        dlg.QueueFile(QString::fromLocal8Bit(argv[4]));
        dlg.ExpectBox(QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"), tmk::MrYes);
        tmk::DateigruppeSpeichernUnter();
        tmk::SpeicherSchrittHaken = nullptr;
        if (!tmk::SpeichernStatus(0) || tmk::DateiName != QString::fromLocal8Bit(argv[4]))
            return 5;
        tmk::DateigruppeSchliessen();
        std::printf("fertig %d\n", schritte);
        return 0;
    }
    if (modus == QLatin1String("posten") && argc >= 6) {
        Klasse(2, QString::fromLocal8Bit(argv[4]));
        Boot(1, QStringLiteral("Ungesichert"));
        tmk::WriteBatch offen;
        Klasse(3, QString::fromLocal8Bit(argv[5]));
        // A write of the sailors file caught half-way: its old pages are in a journal that is
        // valid (synced, with its header), some new ones are already in the file.
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(tmk::SeglerDatei).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
                SQLITE_OK ||
            sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM tm_data;", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_db_cacheflush(db) != SQLITE_OK)
            return 7;
        Sterben("posten");
    }
    if (modus == QLatin1String("ergebnis") && argc >= 5) {
        tmk::TFormA &f = *tmk::FormA;
        f.PageControl1->SetActivePage(f.TSheetErgebnisse);
        tmk::PageControl1Change();
        f.EdEKlNr->setText(QStringLiteral("1"));
        f.EdEKlNr->setModified(true);
        tmk::ErgKlasseWaehlen();
        f.EdEWfNr->setText(QStringLiteral("1"));
        f.EdEWfNr->setModified(true);
        tmk::EdEWfNrExit();
        tmk::Table &seg = tmk::DataModule2->Seg;
        seg.First();
        if (seg.Eof())
            return 6;
        seg.Edit();
        seg.FieldByName("GesegRg").SetAsString(QStringLiteral("1"));
        f.EdERang->SetModified(true);
        killvfs::Scharf(std::atoi(argv[4]));
        tmk::SegPosten();
        std::printf("fertig %d\n", killvfs::Gezaehlt());
        return 0;
    }
    if ((modus == QLatin1String("csvimport") || modus == QLatin1String("meldeimport") ||
         modus == QLatin1String("transfer")) &&
        argc >= 6) {
        const QString datei = QString::fromLocal8Bit(argv[4]);
        const int k = std::atoi(argv[5]);
        if (modus == QLatin1String("csvimport")) {
            dlg.QueueFile(datei).Answer(tmk::MrOk);
            killvfs::Scharf(k);
            tmk::RegattaCSVImport();
        } else if (modus == QLatin1String("meldeimport")) {
            dlg.QueueFile(datei);
            tmk::TMeldeImportEingaben e;
            e.Spalten = {"\t01\tPrimärklassen-Nr", "\t02\tLandesKenner", "\t03\tSegel-Nr",
                         "\t04\tSteuermann-Name", "\t05\tSteuermann-Vorname", "\t06\t4.Crew-Name"};
            e.Plausi = false;
            killvfs::Scharf(k);
            if (tmk::MeldeDatenImportieren(e).Fehler)
                return 9;
        } else {
            dlg.QueueFile(datei);
            tmk::StaOeffnen();
            tmk::DataModule2->Stamm.First();
            if (tmk::DataModule2->Stamm.Eof())
                return 6;
            killvfs::Scharf(k);
            tmk::StammInSegler();
        }
        if (dlg.Queued() != 0)
            return 5;
        std::printf("fertig %d\n", killvfs::Gezaehlt());
        return 0;
    }
    if (modus == QLatin1String("exportieren") && argc >= 6) {
        dlg.QueueFile(QString::fromLocal8Bit(argv[4]));
        dlg.ExpectBox(QStringLiteral("Eine Datei mit diesem Namen existiert bereits!  Überschreiben?"), tmk::MrYes);
        // The system's own end of a process whose write goes past the limit: no handler runs.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit grenze{};
        getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = rlim_t(std::atoll(argv[5]));
        if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            return 8;
        tmk::RegattaCSVExport();
        std::printf("fertig\n");
        return 0;
    }
    return 2;
}
