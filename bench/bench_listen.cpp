// The list files of a large class: the HTML result list and the text file of a class of 300
// two-man boats with 15 races, written through the print page's frames (the save dialog scripted,
// the file written whole into a temporary folder). The class is scored for the list once, not
// timed, as the print page does before it asks for the file.
#include "ProgrammStart.h"
#include "BenchReport.h"

#include "app/Hauptfenster.h"
#include "app/Startup.h"
#include "entry/drucken/DruckSeite.h"
#include "lists/dateien/ListenDateien.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace tmk;

namespace {

QString &Ordner()
{
    static QString o;
    return o;
}

// 300 boats of class 1 with helmsman and crew, in every race a shuffled finishing order with a
// few codes.
void KlasseErzeugen(int boote)
{
    TDataModule2 &dm = *DataModule2;
    benchfig::KlasseEinsAnlegen(QStringLiteral("Pirat"), QStringLiteral("2"));
    const std::vector<QString> ssnr = benchfig::BooteAnlegen(boote, [](Table &s, int i) {
        s.FieldByName("StmName").SetAsString(QStringLiteral("Müller %1").arg(i));
        s.FieldByName("StmVName").SetAsString("Jörg");
        s.FieldByName("StmClub").SetAsString("SCÜ");
        s.FieldByName("StmDSV").SetAsString(QString::number(20000 + i));
        s.FieldByName("VschName").SetAsString(QStringLiteral("Groß %1").arg(i));
        s.FieldByName("VschVName").SetAsString("Anna");
        s.FieldByName("VschClub").SetAsString("KYC & Co");
    });
    benchfig::RennenErzeugen(dm.Ergeb, ssnr, 4711, benchfig::PlatzOderDNF);
}

// One file through its frame, over the file of the run before (the overwrite question answered).
void Datei(benchmark::State &state, bool html)
{
    ScriptedDialogs &dlg = static_cast<ScriptedDialogs &>(Dlg());
    const QString datei = Ordner() + (html ? QStringLiteral("/Erg_Pirat.htm") : QStringLiteral("/Erg_Pirat.txt"));
    for (auto _ : state) {
        dlg.QueueFile(datei);
        if (QFile::exists(datei))
            dlg.Expect({MrYes, {}, {}, {}, {}});
        html ? ListeAlsHTMLDatei() : ListeAlsTextDatei();
    }
    state.counters["Bytes"] = double(QFile(datei).size());
}

void BM_HtmlErgebnisliste300Boats15Races(benchmark::State &state) { Datei(state, true); }
void BM_TextErgebnisliste300Boats15Races(benchmark::State &state) { Datei(state, false); }

void Fuenfmal(benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 5); }

} // namespace

BENCHMARK(BM_HtmlErgebnisliste300Boats15Races)->Apply(Fuenfmal);
BENCHMARK(BM_TextErgebnisliste300Boats15Races)->Apply(Fuenfmal);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    Ordner() = ordner.path();
    benchfig::ProgrammStarten(ordner.path());
    Fmt().DecimalSeparator = QLatin1Char(',');
    DateigruppeNeu();
    KlasseErzeugen(300);
    KlassenLaden();
    // As the print page before the file: the list kind of 15 races, the class scored for it.
    Listenart = 246;
    AktKlNr = 1;
    DataModule2->SegDr.Open();
    KlasseFuerListeWerten(1);
    DruckWerteLesen();
    if (AnzWertSaetze != 300)
        return 3;

    benchfig::Ausfuehren(argc, argv,
                         {{"HTML result list, 300 x 15 (ms)", "BM_HtmlErgebnisliste300Boats15Races", "", 100},
                          {"text result list, 300 x 15 (ms)", "BM_TextErgebnisliste300Boats15Races", "", 100}});

    WertListeFreigeben();
    FormulareFreigeben();
    SetDialogs(nullptr);
    return 0;
}
