// A whole scoring run through the tables: a generated class of 300 boats with 15 races in a new
// file group, loaded from Segler and Ergeb (WertKlasseLaden), checked, scored and written back
// into Segler, Ergeb, Klassen and Wf (Wertungslauf), and with the scoring page's result grid
// filled and painted. The program runs offscreen in a temporary program folder; no box may
// appear.
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "entry/KlassenTabelle.h"
#include "entry/UnitA.h"
#include "entry/WertSeite.h"
#include "platform/db/TableFile.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "scoring/ErgGrid.h"
#include "scoring/WertLaden.h"
#include "scoring/WertungSeite.h"
#include "scoring/Wertungslauf.h"
#include "scoring/ZeitText.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace tmk;

namespace {

constexpr int Boote = 300;

// Class kl: 300 boats, in every race a shuffled finishing order with a few codes; for a
// yardstick class stopped times after a start at 10:00:00 and yardsticks 90 to 129.
void KlasseErzeugen(int kl, bool yardstick)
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
    s.SetFiltered(false);
    std::vector<QString> ssnr;
    for (int i = 0; i < Boote; ++i) {
        const QString snr = QString::number(kl * 1000 + i);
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

    Table &e = dm.Ergeb;
    e.SetFiltered(false);
    std::mt19937 zufall(4711 + kl);
    std::uniform_int_distribution<int> wuerfel(0, 99);
    std::vector<int> reihe(Boote);
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        for (int i = 0; i < Boote; ++i)
            reihe[size_t(i)] = i;
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        int rang = 0;
        for (int i : reihe) {
            e.Append();
            e.FieldByName("SSNr").SetAsString(ssnr[size_t(i)]);
            e.FieldByName("Wfx").SetAsInteger(w);
            e.FieldByName("Wf").SetAsInteger(w);
            const int z = wuerfel(zufall);
            if (z < 3) {
                e.FieldByName("DNF").SetAsString("DNF");
            } else if (z < 5) {
                e.FieldByName("DNF").SetAsString("DNC");
            } else {
                ++rang;
                if (yardstick) {
                    e.FieldByName("GestopZeit").SetAsString(SekInZeitText(36000 + 3000 + 4 * rang + z % 3));
                } else {
                    e.FieldByName("GesegRang").SetAsString(QString::number(rang));
                }
                if (z == 5) {
                    e.FieldByName("DNF").SetAsString("ZFP");
                    e.FieldByName("AnzZFP").SetAsInteger(1);
                } else if (z == 6) {
                    e.FieldByName("DNF").SetAsString("SCP");
                    e.FieldByName("WiedgutPkt").SetAsString("3");
                }
            }
            e.Post();
        }
    }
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
void NurSpeichern(benchmark::State &state, int kl)
{
    KlasseWaehlen(kl);
    WertKlasseLaden();
    GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
    Wertungslauf();
    for (auto _ : state)
        WertErgebnisseSpeichern(LetzteWertung);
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
    KlasseWaehlen(2);
    WertKlasseLaden();
    GewerteteWf = QString(MaxWettfahrten, QLatin1Char('1'));
    Wertungslauf();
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

} // namespace

BENCHMARK(BM_LaufLowPoint300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaufBonusPointYardstick300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaufUndGitterLowPoint300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaufUndGitterYardstick300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GitterAllein300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GitterTexte300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly300Boats15Races)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBackOnly300Boats15Races)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    GlobalsInitialisieren();
    SetProgrammOrdnerVorgabe(ordner.path());
    ScriptedDialogs &dlg = ScriptedDialogs::Install();
    dlg.OnFailure = [](const QString &text) {
        std::fprintf(stderr, "unexpected box: %s\n", text.toLocal8Bit().constData());
        std::exit(2);
    };
    FormulareErzeugen();
    MainForm->resize(1280, 850);
    MainForm->show();
    Fmt().DecimalSeparator = QLatin1Char(',');
    DateigruppeNeu();
    KlasseErzeugen(1, false);
    KlasseErzeugen(2, true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    WertListeFreigeben();
    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
