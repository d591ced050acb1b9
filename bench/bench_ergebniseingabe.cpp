// Result entry as a race officer types it, through the page's routines: a regatta of a 300-boat
// rank class and a 300-boat stop-watch class with 14 races stored; race 15 is loaded on the page
// "Ergebnisse" and 300 results are posted one by one (a rank in the rank class, a stopped time in
// the time class), each post running the entry checks, the write into Ergeb and the grid's update;
// then one rank typed in front of all others, which moves 299 ranks. Load and sort are measured on
// a race with 300 results. The program runs offscreen in a temporary program folder; only the
// boxes the insertion asks are answered.
//
// Each post is one iteration; the counter max_ms is the slowest post of the run.
#include "ErgebnisSeite.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "store/KlassenTabelle.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Arbeitsformular.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tmk;

namespace {

constexpr int Boote = 300;
constexpr int GespeicherteWf = 14;
constexpr int EingabeWf = 15;

ScriptedDialogs *dialoge = nullptr;
std::vector<QString> boote[3]; // keys of class 1 and 2

QString Schluessel(int kl, int i) { return QStringLiteral("00%1GER&&&0%200").arg(kl * 1000 + i, 10).arg(kl); }

void KlasseErzeugen(int kl, bool zeit)
{
    TDataModule2 &dm = *DataModule2;
    WriteBatch stapel;
    Table &k = dm.Klassen;
    k.Append();
    k.FieldByName("KlNr").SetAsInteger(kl);
    k.FieldByName("KlName").SetAsString(QStringLiteral("Klasse %1").arg(kl));
    k.FieldByName("Wert_Art").SetAsString(zeit ? "Y" : "K");
    k.FieldByName("Erg_Art").SetAsString(zeit ? "Z" : "R");
    k.FieldByName("Pkt_System").SetAsString("LPS");
    k.FieldByName("Kl_Art").SetAsString("P");
    k.Post();
    k.Edit();
    k.FieldByName("StartZeit").SetAsString(QStringLiteral("10:00:00").repeated(15));
    k.Post();

    Table &s = dm.Segler;
    const QScopedValueRollback<bool> ohneRegeln(ImportLaeuft, true);
    for (int i = 0; i < Boote; ++i) {
        boote[kl].push_back(Schluessel(kl, i));
        s.Append();
        s.FieldByName("SSNr").SetAsString(boote[kl].back());
        s.FieldByName("Nat").SetAsString("GER");
        s.FieldByName("SNr").SetAsString(QString::number(kl * 1000 + i));
        s.FieldByName("StmName").SetAsString(QStringLiteral("Segler %1").arg(i));
        s.FieldByName("PKl").SetAsString(QString::number(kl));
        s.Post();
    }
    Table &e = dm.Ergeb;
    for (int w = 1; w <= GespeicherteWf; ++w)
        for (int i = 0; i < Boote; ++i) {
            e.Append();
            e.FieldByName("SSNr").SetAsString(boote[kl][size_t(i)]);
            e.FieldByName("Wfx").SetAsInteger(w);
            e.FieldByName("Wf").SetAsInteger(w);
            const int platz = (i * 7 + w * 13) % Boote + 1;
            if (zeit)
                e.FieldByName("GestopZeit").SetAsString(SekInZeitText(36000 + 3000 + 4 * platz));
            else
                e.FieldByName("GesegRang").SetAsString(QString::number(platz));
            e.Post();
        }
}

// Removes the results of race wf and loads it empty.
void RennenLeeren(int kl, int wf)
{
    Table &e = DataModule2->Ergeb;
    {
        WriteBatch stapel;
        TableWalk alle(e);
        FilterErgebWf(wf);
        while (!e.IsEmpty()) {
            e.First();
            e.Delete();
        }
    }
    benchfig::RennenLaden(kl, wf);
}

// One result typed into the boat's row and posted as the page posts it.
void Eintragen(int kl, int i)
{
    if (kl == 1) {
        benchfig::RangEintragen(boote[kl][size_t(i)], i + 1);
        return;
    }
    Table &seg = DataModule2->Seg;
    seg.Locate("SSNr", boote[kl][size_t(i)]);
    seg.Edit();
    seg.FieldByName("GestopZt").SetAsString(SekInZeitText(36000 + 3000 + 4 * i));
    FormA->EdEGestZt->SetModified(true);
    SegPosten();
    QApplication::processEvents();
}

using Uhr = std::chrono::steady_clock;

void Posts(benchmark::State &state, int kl)
{
    RennenLeeren(kl, EingabeWf);
    int i = 0;
    double max = 0;
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        Eintragen(kl, i++);
        max = std::max(max, std::chrono::duration<double, std::milli>(Uhr::now() - t0).count());
    }
    state.counters["max_ms"] = max;
    if (i == Boote && DataModule2->Ergeb.Lookup("SSNr;Wfx", QVariantList{boote[kl][Boote - 1], EingabeWf}, "SSNr").isNull())
        state.SkipWithError("the last result did not reach Ergeb");
}

void BM_PostRank300(benchmark::State &state) { Posts(state, 1); }
void BM_PostStoppedTime300(benchmark::State &state) { Posts(state, 2); }

// Rank 1 typed for the boat on 300: the other 299 move up by one.
void BM_InsertionMoves299Ranks(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RennenLeeren(1, EingabeWf);
        for (int i = 0; i < Boote; ++i)
            Eintragen(1, i);
        dialoge->Answer(MrNo).Answer(MrYes); // no dead heat: insert
        Table &seg = DataModule2->Seg;
        seg.Locate("SSNr", boote[1][Boote - 1]);
        seg.Edit();
        seg.FieldByName("GesegRg").SetAsString(QStringLiteral("1"));
        FormA->EdERang->SetModified(true);
        state.ResumeTiming();
        SegPosten();
        QApplication::processEvents();
    }
    if (DataModule2->Ergeb.Lookup("SSNr;Wfx", QVariantList{boote[1][0], EingabeWf}, "GesegRang").toString() != "2")
        state.SkipWithError("the ranks did not move");
}

// The race's results into the entry columns, numbered and ordered (the race edit's exit).
void BM_LoadAndSort300(benchmark::State &state)
{
    for (auto _ : state) {
        benchfig::RennenLaden(1, GespeicherteWf);
        benchmark::DoNotOptimize(DataModule2->Seg.RecordCount());
    }
}

// Numbering and ordering alone (a re-sort).
void BM_SortOnly300(benchmark::State &state)
{
    benchfig::RennenLaden(1, GespeicherteWf);
    ErgSortSpalte = QStringLiteral("Rangplatz");
    for (auto _ : state) {
        ErgEingabeSortieren();
        QApplication::processEvents();
    }
    ErgSortSpalte = QStringLiteral("Segel-Nr");
}

} // namespace

BENCHMARK(BM_LoadAndSort300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOnly300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostRank300)->Iterations(Boote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostStoppedTime300)->Iterations(Boote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertionMoves299Ranks)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    GlobalsInitialisieren();
    SetProgrammOrdnerVorgabe(ordner.path());
    dialoge = &ScriptedDialogs::Install();
    // The set-up's own boxes (no club or boat-type database to open) are answered with OK.
    dialoge->OnFailure = [](const QString &) {};
    FormulareErzeugen();
    MainForm->resize(1280, 850);
    MainForm->show();
    Fmt().DecimalSeparator = QLatin1Char(',');
    DateigruppeNeu();
    dialoge->OnFailure = [](const QString &text) {
        std::fprintf(stderr, "unexpected box: %s\n", text.toLocal8Bit().constData());
        std::exit(2);
    };
    KlasseErzeugen(1, false);
    KlasseErzeugen(2, true);
    KlassenLaden();
    KlassenSeglerZaehlen();
    FormA->PageControl1->SetActivePage(FormA->TSheetErgebnisse);
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
