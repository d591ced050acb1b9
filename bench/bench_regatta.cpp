// A regatta of the largest size the program takes, step by step as the results office works
// through it: 2,505 boats in 15 classes of 167 (helmsman, two crew; the classes 13 to 15 sail
// with five, crew members 4 and 5 in the crew table), 10 races, 25,050 results and 150 race
// protocols, built through the table layer and saved as a file group. Then, each step from the
// state it needs (made before the timing):
//
//   Oeffnen        the saved group opened ("Öffnen")
//   Werten         every class scored from the scoring page's run, the first time
//   NochmalWerten  every class scored again, nothing changed
//   ListenHTML, ListenText, ListenPDF
//                  the result list (12 races, two lines) of every class as a file, from the
//                  print page with all classes marked (each class scored for its list)
//   Posten100      100 places typed into race 11 of class 1 on the page "Ergebnisse"
//   Import1000, Import10000
//                  the entry import of 1,000 and 10,000 lines with every column into a new group
//   CSVExport, CSVImport
//                  the regatta CSV exchange: the scored regatta out, and into a new group
//   Neu            a new group ("Neu")
//   Speichern      the open regatta saved
//
// For each step its time, the disk syncs it makes (fsync and fdatasync, counted in the process:
// SyncZaehler.h), and beside it the yardstick "<step>_SQLite": every SQLite statement the step
// ran (recorded once, Schreibspur.h), played again by plain SQLite on copies of the files as the
// step found them: the same reads (every row the engine loads) and the same writes in the same
// transactions. The CSV export's yardstick is sqlite3's own dump of the six files, the save's
// SQLite's backup of each file into a new one. A step whose statements read and write nothing
// (ListenText after the write-back writes nothing, for instance) has a yardstick of almost no
// time; its ratio says nothing.
//
// Run: build/test/bench/bench_regatta (5 repetitions of each, the repetitions of all steps
// interleaved). BENCH_NUR=Posten100,Oeffnen runs only those steps (their recording too), for a
// profile; BENCH_SPUR=<step> lists the statements the step ran. The program runs offscreen in a temporary folder; a box
// nobody expected ends the run.
#include "ErgebnisSeite.h"
#include "Meldedatei.h"
#include "ProgrammStart.h"
#include "BenchReport.h"
#include "Schreibspur.h"
#include "SyncZaehler.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeiteAufbau.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Seitenwechsel.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Tags.h"
#include "scoring/WertLaden.h"
#include "scoring/WertListe.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/MeldeImportAblauf.h"
#include "store/MeldeSatz.h"
#include "store/RegattaCSV.h"
#include "store/SeglerSchluessel.h"
#include "store/WfRegeln.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace tmk;

namespace {

constexpr int kKlassen = 15;
constexpr int kBooteJeKlasse = 167;
constexpr int kRennen = 10;
const QString kGewertet = QString(kRennen, QLatin1Char('1')) + QString(MaxWettfahrten - kRennen, QLatin1Char('0'));

ScriptedDialogs &Dialoge() { return static_cast<ScriptedDialogs &>(Dlg()); }

// The folders: the program's (data, ini, databases), the saved regatta as built, the copies and
// replays of the yardsticks, the list and CSV files.
struct Ordner {
    QString Wurzel, Programm, Regatten, Vorlage, Spuren, Abspiel, Listen;
    QString Gruppe() const { return Regatten + QStringLiteral("/Regatta.R47"); }
    // The CSV file as the export names it: the version before the extension.
    QString Csv() const { return Wurzel + QStringLiteral("/regatta_V4.7.csv"); }
};
Ordner ordner;

std::vector<QString> boote[kKlassen + 1];

// ---------------------------------------------------------------- the regatta

void KlassenAnlegen()
{
    Table &k = DataModule2->Klassen;
    for (int kl = 1; kl <= kKlassen; ++kl) {
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(kl);
        k.FieldByName("KlName").SetAsString(QStringLiteral("Klasse %1").arg(kl));
        k.FieldByName("Wert_Art").SetAsString("K");
        k.FieldByName("Erg_Art").SetAsString("R");
        k.FieldByName("Pkt_System").SetAsString("LPS");
        k.FieldByName("Kl_Art").SetAsString("P");
        k.FieldByName("Msch_St").SetAsString(kl > 12 ? "5" : "3");
        k.FieldByName("Anz_Strei").SetAsInteger(1);
        // As a class typed on the classes page has them.
        k.FieldByName("Gewert_Wf").SetAsString(QString(MaxWettfahrten, QLatin1Char('0')));
        k.FieldByName("StartZeit").SetAsString(QStringLiteral("00:00:00").repeated(MaxWettfahrten));
        k.Post();
    }
}

void RegattaBauen()
{
    TDataModule2 &dm = *DataModule2;
    WriteBatch stapel;
    KlassenAnlegen();
    const QScopedValueRollback<bool> alsImport(ImportLaeuft, true);
    Table &s = dm.Segler;
    Table &c = dm.Crew;
    s.SetFiltered(false);
    OhneMasterLink ohne(c);
    for (int kl = 1; kl <= kKlassen; ++kl) {
        for (int i = 0; i < kBooteJeKlasse; ++i) {
            const QString snr = QString::number(kl * 1000 + i);
            boote[kl].push_back(SSNrBilden(snr, QStringLiteral("GER"), QString::number(kl), 0));
            s.Append();
            s.FieldByName("SSNr").SetAsString(boote[kl].back());
            s.FieldByName("Nat").SetAsString("GER");
            s.FieldByName("SNr").SetAsString(snr);
            s.FieldByName("PKl").SetAsString(QString::number(kl));
            s.FieldByName("YachtName").SetAsString(QStringLiteral("Möwe %1").arg(i));
            s.FieldByName("StmName").SetAsString(QStringLiteral("Müller %1").arg(kl * 1000 + i));
            s.FieldByName("StmVName").SetAsString("Jörg");
            s.FieldByName("StmClub").SetAsString(QStringLiteral("SC%1").arg(i % 40));
            s.FieldByName("VschName").SetAsString(QStringLiteral("Groß %1").arg(i));
            s.FieldByName("VschVName").SetAsString("Anna");
            s.FieldByName("Vsch2Name").SetAsString(QStringLiteral("Klein %1").arg(i));
            s.FieldByName("Vsch2VName").SetAsString("Ole");
            s.Post();
            if (kl > 12) {
                c.Append();
                c.FieldByName("SSNr").SetAsString(boote[kl].back());
                c.FieldByName("Crew4Name").SetAsString(QStringLiteral("Vierter %1").arg(i));
                c.FieldByName("Crew5Name").SetAsString(QStringLiteral("Fünfter %1").arg(i));
                c.Post();
            }
        }
        benchfig::RennenErzeugen(dm.Ergeb, boote[kl], unsigned(4711 + kl), benchfig::PlatzOderDNF, kRennen);
        Table &wf = dm.Wf;
        for (int w = 1; w <= kRennen; ++w) {
            wf.Append();
            wf.FieldByName("KlWf").SetAsString(KlWfSchluessel(kl, w, QStringLiteral("G1")));
            wf.FieldByName("KlNr").SetAsString(QString::number(kl));
            wf.FieldByName("WfNr").SetAsString(QString::number(w));
            wf.FieldByName("WfArt").SetAsString(QStringLiteral("Gültige Wf"));
            wf.FieldByName("StartDatum").SetAsString(QStringLiteral("%1.06.24").arg(10 + w));
            wf.FieldByName("WfStart").SetAsString("10:30");
            wf.FieldByName("WindStaerke").SetAsString("4");
            wf.FieldByName("WindRichtung").SetAsString("SW");
            wf.FieldByName("BahnLaenge").SetAsString("5,5");
            wf.Post();
        }
    }
    stapel.Commit();
}

// ---------------------------------------------------------------- states

// What is open: nothing, the regatta as saved, the regatta scored, or some other group.
enum class Stand { Zu, Regatta, Bewertet, Anders };
Stand stand = Stand::Zu;

void Schliessen()
{
    if (!DateiBasis.isEmpty()) {
        SpeichernStatus(1); // changes are dropped
        DateigruppeSchliessen();
    }
    if (!DateiBasis.isEmpty()) {
        std::fprintf(stderr, "the group did not close\n");
        std::exit(2);
    }
    stand = Stand::Zu;
}

// The saved regatta as it was built, unscored.
void VorlageZurueck()
{
    for (const QString &n : QDir(ordner.Vorlage).entryList(QDir::Files)) {
        QFile::remove(ordner.Regatten + "/" + n);
        QFile::copy(ordner.Vorlage + "/" + n, ordner.Regatten + "/" + n);
    }
}

void Oeffnen()
{
    Dialoge().QueueFile(ordner.Gruppe());
    DateigruppeOeffnen();
    if (!DataModule2->Klassen.Active()) {
        std::fprintf(stderr, "the regatta did not open\n");
        std::exit(2);
    }
    stand = Stand::Regatta;
}

void RegattaFrisch()
{
    Schliessen();
    VorlageZurueck();
    Oeffnen();
}

void AlleWerten()
{
    for (int kl = 1; kl <= kKlassen; ++kl) {
        KlassenLaden();
        AktKlNr = kl;
        NachwertungAktiv = false;
        Listenart = 0;
        WertKlasseLaden();
        GewerteteWf = kGewertet;
        Wertungslauf();
        if (WertungAbgebrochen) {
            std::fprintf(stderr, "the scoring of class %d was cancelled\n", kl);
            std::exit(2);
        }
    }
    stand = Stand::Bewertet;
}

void Bewertet()
{
    if (stand == Stand::Bewertet)
        return;
    RegattaFrisch();
    AlleWerten();
}

// A new group with the 15 classes.
void NeueGruppe()
{
    Schliessen();
    DateigruppeNeu();
    KlassenAnlegen();
    KlassenLaden();
    stand = Stand::Anders;
}

// ---------------------------------------------------------------- the steps

void DruckArt(int art)
{
    TFormA &f = *FormA;
    f.PageControl1->SetActivePage(f.TSheetDrucken);
    PageControl1Change();
    for (auto it = f.ListenKnoepfe.cbegin(); it != f.ListenKnoepfe.cend(); ++it) {
        if (Tag(it.value()) != art)
            continue;
        QRadioButton *gruppen[] = {f.RBtnRep1, f.RBtnRep2, f.RBtnRep3, f.RBtnRep4};
        gruppen[it.key().mid(7, 1).toInt() - 1]->click();
        it.value()->click();
        QApplication::processEvents();
        return;
    }
    std::fprintf(stderr, "no list kind %d\n", art);
    std::exit(2);
}

// The result lists of all classes, one file each (the folder emptied first: no overwrite box).
void ListenVorbereiten(const char *endung)
{
    Bewertet();
    QDir(ordner.Listen).removeRecursively();
    QDir().mkpath(ordner.Listen);
    DruckArt(246);
    for (int kl = 1; kl <= kKlassen; ++kl) {
        Klasse[size_t(kl)].DruckWahl = true;
        Dialoge().QueueFile(ordner.Listen + QStringLiteral("/liste%1.%2").arg(kl).arg(QLatin1String(endung)));
    }
}

void ListenPruefen()
{
    if (QDir(ordner.Listen).entryList(QDir::Files).size() != kKlassen) {
        std::fprintf(stderr, "not every list was written\n");
        std::exit(2);
    }
}

void PostenVorbereiten()
{
    if (stand != Stand::Regatta && stand != Stand::Bewertet)
        RegattaFrisch();
    Table &e = DataModule2->Ergeb;
    {
        WriteBatch stapel;
        TableWalk alle(e);
        alle.PrimaryUnfiltered();
        for (const QString &ssnr : boote[1])
            if (e.FindKey({ssnr, kRennen + 1}))
                e.Delete();
    }
    FormA->PageControl1->SetActivePage(FormA->TSheetErgebnisse);
    PageControl1Change();
    benchfig::RennenLaden(1, kRennen + 1);
    stand = Stand::Anders;
}

void Posten100()
{
    for (int i = 0; i < 100; ++i)
        benchfig::RangEintragen(boote[1][size_t(i)], i + 1);
}

QStringList importSpalten;

void Importieren(int zeilen)
{
    Dialoge().QueueFile(ordner.Wurzel + QStringLiteral("/meldungen%1.csv").arg(zeilen));
    TMeldeImportEingaben e;
    e.Spalten = importSpalten;
    e.Plausi = true;
    const TMeldeImportErgebnis erg = MeldeDatenImportieren(e);
    if (erg.Fehler || erg.Boote != zeilen) {
        std::fprintf(stderr, "the import failed or skipped lines: %d boats\n", erg.Boote);
        std::exit(2);
    }
}

// The regatta exported as the file `datei` (the name the export makes of the one chosen).
void CsvExportieren(const QString &datei)
{
    QFile::remove(datei);
    Dialoge().QueueFile(QString(datei).remove(QStringLiteral("_V4.7")));
    RegattaCSVExport();
    if (!QFile::exists(datei)) {
        std::fprintf(stderr, "no CSV file\n");
        std::exit(2);
    }
}

void CsvImportieren()
{
    Dialoge().QueueFile(ordner.Csv()).Answer(MrOk);
    RegattaCSVImport();
    if (DataModule2->Segler.File()->Records().size() != size_t(kKlassen * kBooteJeKlasse)) {
        std::fprintf(stderr, "the CSV import did not bring every boat\n");
        std::exit(2);
    }
}

void Speichern()
{
    DateigruppeSpeichern();
    if (!SpeichernStatus(0)) {
        std::fprintf(stderr, "the group was not saved\n");
        std::exit(2);
    }
}

// A step: what it needs before (not timed), and the step.
struct Schritt {
    const char *Name;
    std::function<void()> Vorher;
    std::function<void()> Tun;
    std::function<void()> Nachher;
    spur::Spur Spur;
    long Syncs = 0;
};

std::vector<Schritt> &Schritte()
{
    static std::vector<Schritt> s;
    return s;
}

// The steps BENCH_NUR names (all without it).
bool Gewaehlt(const char *name)
{
    const QByteArray nur = qgetenv("BENCH_NUR");
    return nur.isEmpty() || nur.split(',').contains(QByteArray(name));
}

void SchritteAnlegen()
{
    auto nichts = [] {};
    std::vector<Schritt> &s = Schritte();
    s.push_back({"Oeffnen", [] { Schliessen(); VorlageZurueck(); }, Oeffnen, nichts, {}});
    s.push_back({"Werten", RegattaFrisch, AlleWerten, nichts, {}});
    s.push_back({"NochmalWerten", Bewertet, AlleWerten, nichts, {}});
    s.push_back({"ListenHTML", [] { ListenVorbereiten("htm"); }, BtnDrHTMLClick, ListenPruefen, {}});
    s.push_back({"ListenText", [] { ListenVorbereiten("txt"); }, BtnDrDateiClick, ListenPruefen, {}});
    s.push_back({"ListenPDF", [] { ListenVorbereiten("pdf"); }, BtnDrPdfClick, ListenPruefen, {}});
    s.push_back({"Posten100", PostenVorbereiten, Posten100, nichts, {}});
    s.push_back({"Import1000", NeueGruppe, [] { Importieren(1000); }, nichts, {}});
    s.push_back({"Import10000", NeueGruppe, [] { Importieren(10000); }, nichts, {}});
    s.push_back({"CSVExport", Bewertet, [] { CsvExportieren(ordner.Wurzel + "/export_V4.7.csv"); }, nichts, {}});
    s.push_back({"CSVImport", [] { Schliessen(); DateigruppeNeu(); stand = Stand::Anders; }, CsvImportieren, nichts, {}});
    s.push_back({"Neu", Schliessen, [] { DateigruppeNeu(); stand = Stand::Anders; }, nichts, {}});
    s.push_back({"Speichern", [] { if (stand != Stand::Regatta && stand != Stand::Bewertet) RegattaFrisch(); SpeichernStatus(2); },
                 Speichern, nichts, {}});
}

// The step in the program.
void Programm(benchmark::State &state, Schritt &s)
{
    for (auto _ : state) {
        state.PauseTiming();
        s.Vorher();
        const long syncs = benchfig::Syncs;
        state.ResumeTiming();
        s.Tun();
        state.PauseTiming();
        s.Syncs = benchfig::Syncs - syncs;
        s.Nachher();
        state.ResumeTiming();
    }
    state.counters["syncs"] = double(s.Syncs);
}

// The six working files of the open group, as the yardsticks of export and save read them.
QStringList Arbeitsdateien(const QString &basis)
{
    QStringList d;
    for (const char *e : {"R", "K", "S", "E", "W", "C"})
        d << basis + QLatin1String(e) + QStringLiteral(".db");
    return d;
}

// sqlite3's dump of each working file into a text file.
void Dumpen(const QString &basis)
{
    for (const QString &datei : Arbeitsdateien(basis)) {
        QProcess p;
        p.setStandardOutputFile(datei + QStringLiteral(".sql"));
        p.start(QStringLiteral("sqlite3"), {datei, QStringLiteral(".dump")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 .dump failed\n");
            std::exit(3);
        }
    }
}

// SQLite's backup of each working file into a new file, as a plain program would save them.
void Sichern(const QString &basis)
{
    for (const QString &datei : Arbeitsdateien(basis)) {
        sqlite3 *von = nullptr, *nach = nullptr;
        QFile::remove(datei + QStringLiteral(".sik"));
        if (sqlite3_open_v2(QFile::encodeName(datei).constData(), &von, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_open(QFile::encodeName(datei + QStringLiteral(".sik")).constData(), &nach) != SQLITE_OK)
            std::exit(3);
        sqlite3_exec(nach, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_backup *b = sqlite3_backup_init(nach, "main", von, "main");
        if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE)
            std::exit(3);
        sqlite3_backup_finish(b);
        sqlite3_close(von);
        sqlite3_close(nach);
    }
}

// The yardstick: the step's statements played again by plain SQLite.
void Yardstick(benchmark::State &state, Schritt &s)
{
    // Opening needs no write: its yardstick is plain SQLite reading every row the open reads.
    spur::Wiedergabe w(s.Spur, ordner.Programm, ordner.Abspiel, std::string(s.Name) == "Oeffnen");
    long zeilen = 0, syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Vorbereiten();
        const long vorher = benchfig::Syncs;
        state.ResumeTiming();
        zeilen = w.Abspielen();
        if (std::string(s.Name) == "CSVExport")
            Dumpen(ordner.Abspiel + "/Regatten/Regatta");
        else if (std::string(s.Name) == "Speichern")
            Sichern(ordner.Abspiel + "/Regatten/Regatta");
        state.PauseTiming();
        syncs = benchfig::Syncs - vorher;
        state.ResumeTiming();
    }
    state.counters["syncs"] = double(syncs);
    state.counters["rows"] = double(zeilen);
    state.counters["writes"] = s.Spur.AnzahlSchreibend();
}

// Each step once with its statements recorded, from the state it needs.
void Aufnehmen()
{
    for (Schritt &s : Schritte()) {
        if (!Gewaehlt(s.Name))
            continue;
        s.Vorher();
        {
            spur::Aufnehmen auf(s.Spur, ordner.Spuren + "/" + s.Name);
            // The working files that the yardsticks of export and save read by other means.
            if (std::string(s.Name) == "CSVExport" || std::string(s.Name) == "Speichern")
                for (const QString &d : Arbeitsdateien(DatenOrdner + QStringLiteral("Regatta")))
                    auf.Sichern(d);
            s.Tun();
        }
        s.Nachher();
    }
}

} // namespace

int main(int argc, char **argv)
{
    spur::Einrichten();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir wurzel;
    if (!wurzel.isValid())
        return 1;
    ordner.Wurzel = wurzel.path();
    ordner.Programm = ordner.Wurzel + "/programm";
    ordner.Regatten = ordner.Programm + "/Regatten";
    ordner.Vorlage = ordner.Wurzel + "/vorlage";
    ordner.Spuren = ordner.Wurzel + "/spuren";
    ordner.Abspiel = ordner.Wurzel + "/abspiel";
    ordner.Listen = ordner.Wurzel + "/listen";
    for (const QString &o : {ordner.Programm, ordner.Regatten, ordner.Vorlage, ordner.Spuren, ordner.Abspiel})
        QDir().mkpath(o);

    benchfig::ProgrammStarten(ordner.Programm);
    MainForm->resize(1280, 850);
    MainForm->show();
    Fmt().DecimalSeparator = QLatin1Char(',');

    // The regatta, saved; the club database of 3,000 clubs; the entry files.
    DateigruppeNeu();
    benchfig::ClubsAnlegen();
    RegattaBauen();
    Dialoge().QueueFile(ordner.Gruppe());
    DateigruppeSpeichernUnter();
    if (!SpeichernStatus(0))
        return 2;
    Schliessen();
    for (const QString &n : QDir(ordner.Regatten).entryList(QDir::Files))
        QFile::copy(ordner.Regatten + "/" + n, ordner.Vorlage + "/" + n);
    benchfig::MeldeDateiSchreiben(ordner.Wurzel + "/meldungen1000.csv", 1000, kKlassen);
    benchfig::MeldeDateiSchreiben(ordner.Wurzel + "/meldungen10000.csv", 10000, kKlassen);
    for (int i = 0; i < kMeldeFeldZahl; ++i)
        importSpalten << QStringLiteral("\t%1\t").arg(i + 1, 2, 10, QLatin1Char('0')) + MeldeFelder()[size_t(i)].Label;
    Bewertet();
    CsvExportieren(ordner.Csv());

    SchritteAnlegen();
    Aufnehmen();

    std::vector<benchfig::Verhaeltnis> verhaeltnisse;
    for (Schritt &s : Schritte()) {
        if (!Gewaehlt(s.Name))
            continue;
        const std::string a = std::string("BM_") + s.Name;
        benchmark::RegisterBenchmark(a.c_str(), [&s](benchmark::State &st) { Programm(st, s); })
            ->Iterations(1)
            ->Apply([](benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 5); });
        benchmark::RegisterBenchmark((a + "_SQLite").c_str(), [&s](benchmark::State &st) { Yardstick(st, s); })
            ->Iterations(1)
            ->Apply([](benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 5); });
        const std::string name(s.Name);
        // The goals of a large regatta: open and post against plain SQLite, the export against
        // sqlite3's dump, the big import against the small one, the rest in milliseconds.
        const double gegenSqlite = name == "Oeffnen" || name == "Posten100" ? 1.5 : name == "CSVExport" ? 3.0 : 0.0;
        verhaeltnisse.push_back({name + " / plain SQLite", a, a + "_SQLite", gegenSqlite});
        static const std::map<std::string, double> msZiele = {
            {"Werten", 300}, {"NochmalWerten", 60}, {"ListenHTML", 150}, {"ListenText", 120}, {"ListenPDF", 800}};
        if (const auto z = msZiele.find(name); z != msZiele.end())
            verhaeltnisse.push_back({name + " (ms)", a, {}, z->second});
    }
    if (Gewaehlt("Import1000") && Gewaehlt("Import10000"))
        verhaeltnisse.push_back({"Import10000 / Import1000", "BM_Import10000", "BM_Import1000", 12.0});
    benchfig::Ausfuehren(argc, argv, verhaeltnisse);

    std::printf("\n%-16s %8s %10s %12s\n", "step", "syncs", "statements", "transactions");
    for (const Schritt &s : Schritte()) {
        int begin = 0;
        for (const spur::Anweisung &a : s.Spur.Anweisungen)
            begin += a.Sql.rfind("BEGIN", 0) == 0;
        std::printf("%-16s %8ld %10d %12d\n", s.Name, s.Syncs, s.Spur.AnzahlSchreibend(), begin);
    }
    // BENCH_SPUR=<step> lists what the step wrote, statement by statement.
    for (const Schritt &s : Schritte()) {
        if (qgetenv("BENCH_SPUR") != s.Name)
            continue;
        for (const spur::Anweisung &a : s.Spur.Anweisungen)
            if (a.Sql.rfind("SELECT", 0) != 0)
                std::printf("%s: %s\n", QFileInfo(QString::fromStdString(s.Spur.Dateien[size_t(a.Verbindung)])).fileName().toLocal8Bit().constData(),
                            a.Sql.c_str());
    }
    Schliessen();
    WertListeFreigeben();
    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
