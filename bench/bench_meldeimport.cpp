// The CSV entry import of 1,000 boats with every one of the 54 columns mapped (helmsman, two
// crew, crew members 4 to 6 into the crew table, handicap and ORC values, federation numbers
// checked against a club database of 3,000 clubs): once into a group without boats, once more
// over those 1,000 boats (each found again and rewritten). The import runs as "Weiter" runs it,
// with the file chosen; the program runs offscreen in a temporary program folder, no box may
// appear.
//
// The yardstick, measured in the same run: the same 1,000 boats with the same values posted
// through the sailors view and the crew table directly, in one transaction, without reading a
// file, looking anything up or checking anything. It is what storing the rows costs at least.
#include "ProgrammStart.h"
#include "BenchReport.h"
#include "Meldedatei.h"

#include "app/Startup.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "platform/text/CodePage.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/MeldeImportAblauf.h"
#include "store/MeldeSatz.h"

#include <QApplication>
#include <QFile>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tmk;

namespace {

constexpr int kBoote = 1000;
QString datei;
QStringList spalten;

ScriptedDialogs &Dialoge() { return static_cast<ScriptedDialogs &>(Dlg()); }

void BooteLeeren()
{
    DataModule2->Segler.EmptyTable();
    DataModule2->Crew.EmptyTable();
    DataModule2->Segler.Refresh();
    DataModule2->Crew.Refresh();
}

TMeldeImportErgebnis Importieren()
{
    Dialoge().QueueFile(datei);
    TMeldeImportEingaben e;
    e.Spalten = spalten;
    e.Plausi = true;
    TMeldeImportErgebnis erg = MeldeDatenImportieren(e);
    if (erg.Fehler || erg.Boote != kBoote) {
        std::fprintf(stderr, "the import failed or skipped lines: %d boats\n", erg.Boote);
        std::exit(2);
    }
    return erg;
}

void BM_ImportNew1000Boats54Columns(benchmark::State &state)
{
    int zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BooteLeeren();
        state.ResumeTiming();
        zeilen = int(Importieren().Protokoll.size());
    }
    state.counters["Protokollzeilen"] = zeilen;
}

void BM_ImportAgain1000Boats54Columns(benchmark::State &state)
{
    BooteLeeren();
    Importieren();
    for (auto _ : state)
        Importieren();
    state.counters["Boote"] = double(DataModule2->SeSta.RecordCount());
}

// The yardstick: the values of the file posted directly (as the import stores them, without
// their rules and checks), in one transaction.
void BM_PostOnly1000Boats54Columns(benchmark::State &state)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        std::exit(3);
    QStringList zeilen = SplitTextLines(FromCodePage(f.readAll()));
    zeilen.removeFirst();
    const auto &felder = MeldeFelder();
    for (auto _ : state) {
        state.PauseTiming();
        BooteLeeren();
        state.ResumeTiming();
        TDataModule2 &dm = *DataModule2;
        Table &st = dm.SeSta, &c = dm.Crew;
        TableWalk haltS(st, TableWalk::FreezeOnly), haltC(c, TableWalk::FreezeOnly);
        OhneMasterLink ohne(c);
        WriteBatch stapel;
        int n = 0;
        for (const QString &z : zeilen) {
            const QStringList w = z.split(QLatin1Char(';'));
            const QString key = QStringLiteral("00%1GER&&&0000").arg(++n, 10);
            st.Append();
            st.FieldByName("SSNr").SetAsString(key);
            c.Append();
            c.FieldByName("SSNr").SetAsString(key);
            for (int i = 0; i < kMeldeFeldZahl; ++i) {
                const TMeldeFeld &feld = felder[size_t(i)];
                Table &t = feld.Crew ? c : st;
                Field &ff = t.FieldByName(feld.Feld);
                if (ff.DataType() == FieldType::Float)
                    ff.SetAsFloat(1.0);
                else if (ff.DataType() == FieldType::String)
                    ff.SetAsString(w.value(i).left(feld.Breite));
            }
            st.Post();
            c.Post();
        }
        stapel.Commit();
    }
}

void Fuenfmal(benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 5); }

} // namespace

BENCHMARK(BM_ImportNew1000Boats54Columns)->Apply(Fuenfmal);
BENCHMARK(BM_ImportAgain1000Boats54Columns)->Apply(Fuenfmal);
BENCHMARK(BM_PostOnly1000Boats54Columns)->Apply(Fuenfmal);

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
    TDataModule2 &dm = *DataModule2;
    if (!dm.Crew.Active() || !dm.Cl.Active())
        return 1;
    for (int kl = 1; kl <= 3; ++kl) {
        Table &k = dm.Klassen;
        k.Append();
        k.FieldByName("KlNr").SetAsInteger(kl);
        k.FieldByName("KlName").SetAsString(QStringLiteral("Klasse %1").arg(kl));
        k.FieldByName("Kl_Art").SetAsString("P");
        k.Post();
    }
    KlassenLaden();
    benchfig::ClubsAnlegen();
    datei = ordner.filePath(QStringLiteral("meldungen.csv"));
    benchfig::MeldeDateiSchreiben(datei, kBoote, 3);
    // Every field in its own column, in the order of the field list.
    for (int i = 0; i < kMeldeFeldZahl; ++i)
        spalten << QStringLiteral("\t%1\t").arg(i + 1, 2, 10, QLatin1Char('0')) + MeldeFelder()[size_t(i)].Label;

    benchfig::Ausfuehren(argc, argv,
                         {{"import of 1,000 new boats (ms)", "BM_ImportNew1000Boats54Columns", "", 1000},
                          {"import over 1,000 boats (ms)", "BM_ImportAgain1000Boats54Columns", "", 1000},
                          {"import new / posting alone", "BM_ImportNew1000Boats54Columns", "BM_PostOnly1000Boats54Columns", 3.0}});

    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
