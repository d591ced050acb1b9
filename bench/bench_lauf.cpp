// A whole scoring run through the tables: a generated class of 300 boats with 15 races in a new
// file group, loaded from Segler and Ergeb (WertKlasseLaden), checked, scored and written back
// into Segler, Ergeb, Klassen and Wf (Wertungslauf), and with the scoring page's result grid
// filled and painted. The program runs offscreen in a temporary program folder; no box may
// appear.
//
// Before every timed run the values a run writes are blanked (not timed), so that each run writes
// all of them, as the first scoring of a class does: a run that finds its values already stored
// writes nothing. Beside it: the growth with the class size (100, 300, 1,000 boats) and the
// write-back's yardstick, the same rows written with plain SQLite (bench/RohSqlite.h) into rows
// emptied the same way.
#include "ProgrammStart.h"
#include "BenchReport.h"
#include "RohSqlite.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/wertung/WertSeite.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "scoring/ErgGrid.h"
#include "scoring/WertLaden.h"
#include "scoring/WertungSeite.h"
#include "scoring/Wertungslauf.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace tmk;

namespace {

// The classes of the group: 1 low point and 2 bonus point with yardstick (300 boats each), 3 and
// 4 low point with 100 and 1,000 boats for the growth.
std::map<int, std::vector<QString>> &KlassenBoote()
{
    static std::map<int, std::vector<QString>> boote;
    return boote;
}

// Class kl: `boote` boats, in every race a shuffled finishing order with a few codes; for a
// yardstick class stopped times after a start at 10:00:00 and yardsticks 90 to 129.
void KlasseErzeugen(int kl, bool yardstick, int boote)
{
    TDataModule2 &dm = *DataModule2;
    WriteBatch stapel;
    Table &k = dm.Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(kl);
    k.FieldByName("KlName").SetAsString(QStringLiteral("Klasse %1").arg(kl));
    k.FieldByName("Wert_Art").SetAsString(yardstick ? "Y" : "K");
    k.FieldByName("Erg_Art").SetAsString(yardstick ? "Z" : "R");
    k.FieldByName("Pkt_System").SetAsString(yardstick ? "BPS" : "LPS");
    k.FieldByName("Kl_Art").SetAsString("P");
    k.FieldByName("Anz_Strei").SetAsInteger(yardstick ? 3 : 2);
    k.FieldByName("RL_Wert").SetAsBoolean(true);
    k.Post();
    k.Edit();
    k.FieldByName("StartZeit").SetAsString(QStringLiteral("10:00:00").repeated(15));
    k.Post();

    Table &s = dm.Segler;
    // Stored as an import stores them: the keys are the benchmark's own, not built from the page.
    const QScopedValueRollback<bool> alsImport(ImportLaeuft, true);
    s.SetFiltered(false);
    std::vector<QString> ssnr;
    for (int i = 0; i < boote; ++i) {
        const QString snr = QString::number(kl * 10000 + i);
        ssnr.push_back(QStringLiteral("GER") + snr);
        s.Append();
        s.FieldByName("SSNr").SetAsString(ssnr.back());
        s.FieldByName("Nat").SetAsString("GER");
        s.FieldByName("SNr").SetAsString(snr);
        s.FieldByName("StmName").SetAsString(QStringLiteral("Segler %1").arg(i));
        s.FieldByName("StmVName").SetAsString("Vorname");
        s.FieldByName("PKl").SetAsString(QString::number(kl));
        s.FieldByName("Ystck").SetAsString(QString::number(90 + i % 40));
        s.Post();
    }

    benchfig::RennenErzeugen(dm.Ergeb, ssnr, unsigned(4711 + kl), [yardstick](Table &e, int z, int &rang) {
        if (z < 3) {
            e.FieldByName("DNF").SetAsString("DNF");
        } else if (z < 5) {
            e.FieldByName("DNF").SetAsString("DNC");
        } else {
            ++rang;
            if (yardstick)
                e.FieldByName("GestopZeit").SetAsString(SekInZeitText(36000 + 3000 + 4 * rang + z % 3));
            else
                e.FieldByName("GesegRang").SetAsString(QString::number(rang));
            if (z == 5) {
                e.FieldByName("DNF").SetAsString("ZFP");
                e.FieldByName("AnzZFP").SetAsInteger(1);
            } else if (z == 6) {
                e.FieldByName("DNF").SetAsString("SCP");
                e.FieldByName("WiedgutPkt").SetAsString("3");
            }
        }
    });
    KlassenBoote()[kl] = ssnr;
}

// Blanks what a run of class kl writes into Segler and Ergeb, so that the next run writes it all.
void ErgebnisseLeeren(int kl)
{
    TDataModule2 &dm = *DataModule2;
    WriteBatch stapel;
    Table &s = dm.Segler;
    Table &e = dm.Ergeb;
    TableWalk sRund(s), eRund(e);
    sRund.PrimaryUnfiltered();
    eRund.PrimaryUnfiltered();
    for (const QString &ssnr : KlassenBoote()[kl]) {
        if (s.FindKey({ssnr})) {
            s.Edit();
            for (const char *f : {"GesamtRg", "GesamtPk", "RLPk"})
                s.FieldByName(QLatin1String(f)).Clear();
            s.Post();
        }
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!e.FindKey({ssnr, w}))
                continue;
            e.Edit();
            for (const char *f : {"BerechRang", "BerechZeit", "GesegZeit", "WfPkt"})
                e.FieldByName(QLatin1String(f)).Clear();
            e.Post();
        }
    }
    stapel.Commit();
}

void KlasseWaehlen(int kl)
{
    KlassenLaden();
    AktKlNr = kl;
    NachwertungAktiv = false;
    Listenart = 0;
}

// Load, checks, scoring and write-back of class kl, as a run started from the scoring page.
void Durchlauf(benchmark::State &state, int kl)
{
    KlasseWaehlen(kl);
    for (auto _ : state) {
        state.PauseTiming();
        ErgebnisseLeeren(kl);
        state.ResumeTiming();
        WertKlasseLaden();
        GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
        Wertungslauf();
        if (WertungAbgebrochen)
            state.SkipWithError("the run was cancelled");
        benchmark::DoNotOptimize(WertListeKopf);
    }
    state.counters["Boote"] = AnzWertSaetze;
}

// The write-back alone, on the list a run left.
// Class kl loaded and scored once, not timed.
void EinmalWerten(int kl)
{
    KlasseWaehlen(kl);
    WertKlasseLaden();
    GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
    Wertungslauf();
}

// The timed write-back, out of line so that an instruction count can be taken of it alone.
[[gnu::noinline]] void Zurueckschreiben()
{
    // As inside a run: the race protocol's rules let the run's own statistics through.
    WfStatistikSchreiben = true;
    WertErgebnisseSpeichern(LetzteWertung);
    WfStatistikSchreiben = false;
    benchmark::ClobberMemory();
}

void NurSpeichern(benchmark::State &state, int kl)
{
    EinmalWerten(kl);
    for (auto _ : state) {
        state.PauseTiming();
        ErgebnisseLeeren(kl);
        state.ResumeTiming();
        Zurueckschreiben();
    }
}

// What the write-back of one file stores: the written fields of the rows it changes.
struct RohTabelle {
    std::string Pfad;
    std::vector<int> Felder;
    std::vector<std::pair<qint64, std::vector<QVariant>>> Zeilen;
};

RohTabelle Erfassen(Table &t, const QStringList &felder, const std::function<bool(const Record &)> &dazu)
{
    RohTabelle r;
    r.Pfad = t.FilePath().toStdString();
    const TableFile &f = *t.File();
    for (const QString &n : felder)
        r.Felder.push_back(f.FieldIndex(n));
    for (const auto &rec : f.Records()) {
        if (!dazu(*rec))
            continue;
        std::vector<QVariant> werte;
        for (int i : r.Felder)
            werte.push_back(rec->Values[size_t(i)]);
        r.Zeilen.emplace_back(rec->Id, std::move(werte));
    }
    return r;
}

// A copy of the file with the yardstick's statement, written in one transaction per run.
struct RohSchreiber {
    RohTabelle Daten;
    std::unique_ptr<roh::Datei> Datei;
    sqlite3_stmt *St = nullptr;
    std::vector<std::vector<QByteArray>> Texte;

    RohSchreiber(RohTabelle daten, const QString &ordner) : Daten(std::move(daten))
    {
        const QString kopie = QDir(ordner).filePath(QFileInfo(QString::fromStdString(Daten.Pfad)).fileName());
        QFile::remove(kopie);
        if (!QFile::copy(QString::fromStdString(Daten.Pfad), kopie))
            std::exit(4);
        Datei = std::make_unique<roh::Datei>(kopie.toStdString());
        std::string sql = "UPDATE tm_data SET ";
        for (size_t i = 0; i < Daten.Felder.size(); ++i)
            sql += (i ? ", " : "") + Datei->Spalte(Daten.Felder[i]) + " = ?";
        St = Datei->Prepare(sql + " WHERE " + Datei->Spalte(-1) + " = ?");
        for (const auto &z : Daten.Zeilen) {
            std::vector<QByteArray> t;
            for (const QVariant &v : z.second)
                t.push_back(v.typeId() == QMetaType::QString ? v.toString().toUtf8() : QByteArray());
            Texte.push_back(std::move(t));
        }
    }

    // The written columns of the rows emptied, as ErgebnisseLeeren leaves them for the engine:
    // filling an empty field makes the row longer, rewriting the value it holds does not.
    void Leeren()
    {
        if (!Leer) {
            std::string sql = "UPDATE tm_data SET ";
            for (size_t i = 0; i < Daten.Felder.size(); ++i)
                sql += (i ? ", " : "") + Datei->Spalte(Daten.Felder[i]) + " = NULL";
            Leer = Datei->Prepare(sql + " WHERE " + Datei->Spalte(-1) + " = ?");
        }
        Datei->Exec("BEGIN IMMEDIATE");
        for (const auto &z : Daten.Zeilen) {
            sqlite3_bind_int64(Leer, 1, z.first);
            roh::Datei::Schritt(Datei->Db(), Leer);
        }
        Datei->Exec("COMMIT");
    }
    sqlite3_stmt *Leer = nullptr;

    [[gnu::noinline]] void Schreiben()
    {
        Datei->Exec("BEGIN IMMEDIATE");
        for (size_t z = 0; z < Daten.Zeilen.size(); ++z) {
            const auto &werte = Daten.Zeilen[z].second;
            int p = 1;
            for (size_t i = 0; i < werte.size(); ++i, ++p) {
                const QVariant &v = werte[i];
                if (!v.isValid())
                    sqlite3_bind_null(St, p);
                else if (v.typeId() == QMetaType::QString)
                    sqlite3_bind_text(St, p, Texte[z][i].constData(), int(Texte[z][i].size()), SQLITE_STATIC);
                else if (v.typeId() == QMetaType::Double)
                    sqlite3_bind_double(St, p, v.toDouble());
                else
                    sqlite3_bind_int(St, p, v.toInt());
            }
            sqlite3_bind_int64(St, p, Daten.Zeilen[z].first);
            roh::Datei::Schritt(Datei->Db(), St);
        }
        Datei->Exec("COMMIT");
    }
};

// Yardstick of the write-back: the rows a run of class 1 writes into Segler, Ergeb, Klassen and
// Wf, with the values it wrote, written into copies of those files with plain SQLite.
void BM_RawWriteBack300Boats15Races(benchmark::State &state)
{
    EinmalWerten(1);
    TDataModule2 &dm = *DataModule2;
    const auto &boote = KlassenBoote()[1];
    const QSet<QString> ssnr(boote.begin(), boote.end());
    const int sFeld = dm.Segler.File()->FieldIndex("SSNr");
    const int eFeld = dm.Ergeb.File()->FieldIndex("SSNr");
    const int kFeld = dm.Klassen.File()->FieldIndex("KlNr");
    const int wFeld = dm.Wf.File()->FieldIndex("KlNr");
    const auto klasse1 = [](const QVariant &v) { return v.toString() == QLatin1String("1"); };
    QTemporaryDir ordner;
    std::vector<std::unique_ptr<RohSchreiber>> dateien;
    dateien.push_back(std::make_unique<RohSchreiber>(
        Erfassen(dm.Segler, {"GesamtRg", "GesamtPk", "RLPk"},
                 [&](const Record &r) { return ssnr.contains(r.Values[size_t(sFeld)].toString()); }),
        ordner.path()));
    dateien.push_back(std::make_unique<RohSchreiber>(
        Erfassen(dm.Ergeb, {"BerechRang", "BerechZeit", "GesegZeit", "WfPkt"},
                 [&](const Record &r) { return ssnr.contains(r.Values[size_t(eFeld)].toString()); }),
        ordner.path()));
    dateien.push_back(std::make_unique<RohSchreiber>(
        Erfassen(dm.Klassen, {"Gewert_Wf", "Anz_Strei", "Gewert_Ok", "PrimWert"},
                 [&](const Record &r) { return klasse1(r.Values[size_t(kFeld)]); }),
        ordner.path()));
    dateien.push_back(std::make_unique<RohSchreiber>(
        Erfassen(dm.Wf, {"KlWf", "WfArt", "SegGemeldet", "SegGestartet", "SegGezeitet", "PkDnf", "PkDna"},
                 [&](const Record &r) { return klasse1(r.Values[size_t(wFeld)]); }),
        ordner.path()));
    size_t zeilen = 0;
    for (auto &d : dateien)
        zeilen += d->Daten.Zeilen.size();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto &d : dateien)
            d->Leeren();
        state.ResumeTiming();
        for (auto &d : dateien)
            d->Schreiben();
    }
    state.counters["Zeilen"] = double(zeilen);
}

// As a run from the scoring page with every detail column shown: load, checks, scoring,
// write-back, and the result grid filled and painted (302 rows, 69 columns).
void MitGitter(benchmark::State &state, int kl, bool nurGitter)
{
    KlasseWaehlen(kl);
    TFormA &f = *FormA;
    f.PageControl1->SetActivePage(f.TSheetWertung);
    for (QCheckBox *b : {f.ChBoxWeClub, f.ChBoxWeBoot, f.ChBoxWeGesZt, f.ChBoxWeBerZt})
        b->setChecked(true);
    LetzteWertWf = MaxWettfahrten;
    QApplication::processEvents();
    if (nurGitter) {
        WertKlasseLaden();
        GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
        Wertungslauf();
    }
    for (auto _ : state) {
        if (!nurGitter) {
            state.PauseTiming();
            ErgebnisseLeeren(kl);
            state.ResumeTiming();
            WertKlasseLaden();
            GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
            Wertungslauf();
            if (WertungAbgebrochen)
                state.SkipWithError("the run was cancelled");
        } else {
            ErgGridFuellen();
        }
        QApplication::processEvents();
    }
    state.counters["Zellen"] = double(f.StrGridE->ColCount()) * f.StrGridE->RowCount();
}

// The grid's texts alone, without the widget.
void BM_GitterTexte300Boats15Races(benchmark::State &state)
{
    EinmalWerten(2);
    TErgGridEingaben e;
    e.Land = e.Club = e.Boot = e.GesZt = e.BerZt = true;
    e.WertArt = QLatin1Char('Y');
    e.RLWert = true;
    e.LetzteWertWf = MaxWettfahrten;
    e.Wf = GewerteteWf;
    for (auto _ : state)
        benchmark::DoNotOptimize(ErgGridAufbauen(e, WertListeKopf));
}

void BM_LaufLowPoint300Boats15Races(benchmark::State &state) { Durchlauf(state, 1); }
void BM_LaufUndGitterLowPoint300Boats15Races(benchmark::State &state) { MitGitter(state, 1, false); }
void BM_LaufUndGitterYardstick300Boats15Races(benchmark::State &state) { MitGitter(state, 2, false); }
void BM_GitterAllein300Boats15Races(benchmark::State &state) { MitGitter(state, 2, true); }
void BM_LaufBonusPointYardstick300Boats15Races(benchmark::State &state) { Durchlauf(state, 2); }
void BM_WriteBackOnly300Boats15Races(benchmark::State &state) { NurSpeichern(state, 1); }
void BM_LoadOnly300Boats15Races(benchmark::State &state)
{
    KlasseWaehlen(1);
    for (auto _ : state)
        WertKlasseLaden();
}

// The same low-point run for 100, 300 and 1,000 boats (classes 3, 1 and 4).
void BM_LaufGrowth15Races(benchmark::State &state)
{
    const int boote = int(state.range(0));
    Durchlauf(state, boote == 100 ? 3 : boote == 300 ? 1 : 4);
}

void Fuenfmal(benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 5); }

} // namespace

BENCHMARK(BM_LaufLowPoint300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_LaufBonusPointYardstick300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_LaufUndGitterLowPoint300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_LaufUndGitterYardstick300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_GitterAllein300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_GitterTexte300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_LoadOnly300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_WriteBackOnly300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_RawWriteBack300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_LaufGrowth15Races)->Arg(100)->Arg(300)->Arg(1000)->Apply(Fuenfmal);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    benchfig::ProgrammStarten(ordner.path());
    MainForm->resize(1280, 850);
    MainForm->show();
    Fmt().DecimalSeparator = QLatin1Char(',');
    DateigruppeNeu();
    KlasseErzeugen(1, false, 300);
    KlasseErzeugen(2, true, 300);
    KlasseErzeugen(3, false, 100);
    KlasseErzeugen(4, false, 1000);

    benchfig::Ausfuehren(
        argc, argv,
        {{"run, low point, 300 x 15", "BM_LaufLowPoint300Boats15Races", "", 40},
         {"run, bonus point, yardstick, 300 x 15", "BM_LaufBonusPointYardstick300Boats15Races", "", 40},
         {"write-back: engine / plain SQLite", "BM_WriteBackOnly300Boats15Races", "BM_RawWriteBack300Boats15Races", 2.0},
         {"growth: 1,000 boats / 300 boats", "BM_LaufGrowth15Races/1000", "BM_LaufGrowth15Races/300", 4.0}});

    WertListeFreigeben();
    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
