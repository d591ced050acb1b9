// The result list of 15 races (list kind 246) laid out for a class of 300 boats with 15 scored
// races: the report's whole run from its set-up to the last page of the page model (every
// handler, the crew look-ups in the print views, the page breaks), without painting. The class
// is generated in a new file group and scored once before the timing; every boat has a crew of
// three, every race a protocol. Goal: under 200 ms.
#include "ProgrammStart.h"
#include "BenchReport.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "store/KlassenTabelle.h"
#include "lists/DruckWerte.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "platform/db/TableFile.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "scoring/WertLaden.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace tmk;

namespace {

constexpr int kBoote = 300;

// Class 1: 300 boats of three, each race a shuffled order of places with a few codes.
void ListenKlasse()
{
    TDataModule2 &dm = *DataModule2;
    WriteBatch stapel;
    benchfig::KlasseEinsAnlegen(QStringLiteral("Laser"), QStringLiteral("3"));
    const std::vector<QString> ssnr = benchfig::BooteAnlegen(kBoote, [](Table &s, int i) {
        s.FieldByName("StmName").SetAsString(QStringLiteral("Segler %1").arg(i));
        s.FieldByName("StmVName").SetAsString("Hans");
        s.FieldByName("VschName").SetAsString(QStringLiteral("Vorschoter %1").arg(i));
        s.FieldByName("Vsch2Name").SetAsString(QStringLiteral("Dritter %1").arg(i));
        s.FieldByName("StmClub").SetAsString("SVH");
    });
    benchfig::RennenErzeugen(dm.Ergeb, ssnr, 4711, [](Table &e, int z, int &rang) {
        if (z < 3)
            e.FieldByName("DNF").SetAsString("DNF");
        else
            e.FieldByName("GesegRang").SetAsString(QString::number(++rang));
    });
    stapel.Commit();
}

void BM_Liste246_300Boats15Races(benchmark::State &state)
{
    int seiten = 0;
    for (auto _ : state) {
        const PageModel &m = Rep12Wf2zForm->QuickRep1.Prepare();
        seiten = m.PageCount();
        benchmark::DoNotOptimize(seiten);
    }
    state.counters["Seiten"] = seiten;
}

} // namespace

BENCHMARK(BM_Liste246_300Boats15Races)->Apply([](benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b); });

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    benchfig::ProgrammStarten(ordner.path());
    Fmt().DecimalSeparator = QLatin1Char(',');
    DateigruppeNeu();
    ListenKlasse();

    // Scored for the list as the print page does, then the print views open on the class.
    KlassenLaden();
    AktKlNr = 1;
    NachwertungAktiv = false;
    Listenart = 246;
    WertKlasseLaden();
    GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
    Wertungslauf();
    if (WertungAbgebrochen || AnzWertSaetze != kBoote) {
        std::fprintf(stderr, "the class was not scored\n");
        return 2;
    }
    DataModule2->SegDr.Open();
    FilterSegDrKlasse(0);
    DataModule2->WfDr.Open();
    DruckWerte = TDruckWerte{};
    DruckWerte.Seite.ErgStatus = 2;
    DruckWerte.Seite.WfZeit = true;
    DruckWerte.Seite.Wind = true;

    benchfig::Ausfuehren(argc, argv,
                         {{"list kind 246, 300 x 15, set-up to the last page", "BM_Liste246_300Boats15Races", "", 200}});

    WertListeFreigeben();
    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
