// Scoring figures: a generated class of 300 boats with 15 races scored end to end (checks,
// corrected times, sorts, points, discards, order, tie-break, ranks, ranking-list points),
// without the write-back to the tables.
#include "scoring/Wertung.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace tmk;

namespace {

// Times the scoring of a synthetic class held in the global record list that starts at
// WertListeKopf. Before each pass, with the clock stopped, the list is freed and rebuilt from a
// fixed seed; the checks and then the calculation run on it with the clock going. The two
// benchmarks differ in the inputs they pass and in whether boats carry sailed times.
constexpr int Boote = 300;

// One boat per record; per race a finishing order with a few codes sprinkled in.
void KlasseErzeugen(bool mitZeiten)
{
    WertListeFreigeben();
    AnzWertSaetze = 0;
    std::mt19937 zufall(4711);
    for (int i = 0; i < Boote; ++i) {
        WertSatzAnhaengen();
        ++AnzWertSaetze;
        WertSatzAkt->SNr = QString::number(100 + i);
        WertSatzAkt->Nat = QStringLiteral("GER");
        // Runs from 90 to 129 and repeats every 40 boats: boats 0 and 40 both get 90.
        WertSatzAkt->Ystck = static_cast<std::int16_t>(90 + i % 40);
    }
    std::vector<TWertSatz *> boote;
    for (TWertSatz *s = WertListeKopf; s != nullptr; s = s->Nachf)
        boote.push_back(s);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        // Shuffles only the pointers, so the linked list keeps its order; each race starts from
        // the previous race's order.
        std::shuffle(boote.begin(), boote.end(), zufall);
        int rang = 0;
        for (TWertSatz *s : boote) {
            TWfErgebnis &e = s->WfErg[static_cast<size_t>(w)];
            const int z = wuerfel(zufall);
            // Of 100 equally likely values, 0 to 2 give DNF and 3 to 4 DNC. Both skip the
            // increment of rang, so the places of the finishers have no gaps.
            if (z < 3) {
                e.Kuerzel = QStringLiteral("DNF");
                continue;
            }
            if (z < 5) {
                e.Kuerzel = QStringLiteral("DNC");
                continue;
            }
            ++rang;
            e.GesegRang = static_cast<std::int16_t>(rang);
            // The step of 4 exceeds the largest extra of 2, so times rise strictly with place:
            // place 1 takes at most 3006, place 2 at least 3008.
            e.GesegZeit = mitZeiten ? 3000 + 4 * rang + z % 3 : 0;
            // These boats keep the place and time set above; the code comes on top.
            if (z == 5) {
                e.Kuerzel = QStringLiteral("ZFP");
                e.AnzZFP = 1;
            } else if (z == 6) {
                e.Kuerzel = QStringLiteral("SCP");
                e.WiedGutPkt = 3.0f;
            }
        }
    }
}

void KlasseWerten(benchmark::State &state, const TWertungEingaben &e, bool mitZeiten)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilt for each pass so that none starts from records already scored.
        KlasseErzeugen(mitZeiten);
        state.ResumeTiming();
        const TPruefErgebnis p = WertungPruefen(e);
        if (p.Fehler())
            state.SkipWithError("checks failed");
        const TWertungErgebnis r = WertungRechnen(e);
        benchmark::DoNotOptimize(r.AnzRangBoote);
        benchmark::DoNotOptimize(WertListeKopf->GesamtPk);
    }
    WertListeFreigeben();
}

void BM_LowPoint300Boats15Races(benchmark::State &state)
{
    TWertungEingaben e;
    e.Wf = QString(MaxWettfahrten, QLatin1Char('1'));
    e.AnzStrei = 2;
    e.RLWert = true;
    // Without times, GesegZeit stays 0 and the places alone tell the boats apart.
    KlasseWerten(state, e, false);
}

void BM_BonusPointYardstick300Boats15Races(benchmark::State &state)
{
    TWertungEingaben e;
    e.Wf = QString(MaxWettfahrten, QLatin1Char('1'));
    e.WertArt = QLatin1Char('Y');
    e.ErgArt = QLatin1Char('Z');
    e.PktSystem = QStringLiteral("BPS");
    e.AnzStrei = 3;
    KlasseWerten(state, e, true);
}

} // namespace

BENCHMARK(BM_LowPoint300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BonusPointYardstick300Boats15Races)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
