// libFuzzer target of the CSV entry import. An input is an entry file, or a column map and an
// entry file: the map's text, a line "====", the file. Without a map every field has its own
// column, in the order of the field list. A first byte below 8 chooses the options: 1 UTF-8,
// 2 without the plausibility check, 4 the entry service's mode.
//
// Each input is imported into the same group, brought back before each input to five boats, two
// of them with results, every one with its crew record. What must hold for any input:
//  - nothing crashes, hangs or trips the address and undefined-behaviour sanitizers;
//  - the import fails only for a column number that is no number (801), and then writes nothing;
//  - afterwards no view is held, no edit pending, no flag of the import left set;
//  - every key has the form of a key and is made of the sail number and nation its boat stores;
//    every result and every crew record belongs to a boat, and every boat has its crew record; no
//    result is lost;
//  - every value stored keeps to the sailors page's field rules (the ORC values and the
//    qualification rank within their ranges, a yardstick correction the page takes), so that
//    the regatta CSV import takes what the regatta CSV export writes of them;
//  - the same file imported again, with any map, leaves the boats, crew records and results
//    exactly as the first import left them.
// Built only with clang (CMake option TIDEMARK_FUZZ); scripts/fuzz runs it for a bounded time.
#include "FuzzStart.h"

#include "platform/db/Table.h"
#include "platform/text/CodePage.h"
#include "store/KlassenTabelle.h"
#include "store/MeldeImportAblauf.h"
#include "store/MeldeSatz.h"
#include "store/SeglerFeldRegeln.h"
#include "store/SeglerSchluessel.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QSet>

#include <cstdint>

using namespace tmk;
using namespace tmk::fuzz;

namespace {

QString vollKarte; // every field in its own column

QString Wert(Table &t, const char *feld) { return t.FieldByName(QLatin1String(feld)).AsString(); }

// The five boats of every start: 1 and 2 in class 1 with results, 3 in class 2, 4 and 5 without
// class; each with its crew record.
void FrischeGruppe()
{
    TDataModule2 &dm = *DataModule2;
    for (Table *t : {&dm.Segler, &dm.Crew, &dm.Ergeb})
        t->EmptyTable();
    for (Table *t : {&dm.Segler, &dm.Crew, &dm.Ergeb, &dm.SeSta, &dm.Seg})
        t->Refresh();
    QScopedValueRollback<bool> laden(ImportLaeuft, true);
    QScopedValueRollback<bool> routine(RoutinePostet, true);
    struct Boot {
        const char *snr, *nat, *name, *vname, *pkl, *kl;
    } boote[] = {{"1", "GER", "Alt", "Eins", "1", "01"},  {"2", "GER", "Alt", "Zwei", "1", "01"},
                 {"3", "NED", "Alt", "Drei", "2", "02"},  {"4", "GER", "Alt", "Vier", "", "00"},
                 {"4", "GER", "Alt", "Fuenf", "", "00"}};
    int zaehler = 0;
    for (const Boot &b : boote) {
        const QString key = QStringLiteral("00") + QString::fromLatin1(b.snr).rightJustified(10, QLatin1Char(' ')) +
                            QLatin1String(b.nat) + QStringLiteral("&&&") + QLatin1String(b.kl) +
                            (QLatin1String(b.kl) == QLatin1String("00") ? QStringLiteral("0%1").arg(zaehler++) : QStringLiteral("00"));
        Table &s = dm.SeSta;
        s.Append();
        for (const auto &[f, v] : {std::pair{"SSNr", key}, std::pair{"SNr", QString::fromLatin1(b.snr)},
                                   std::pair{"Nat", QString::fromLatin1(b.nat)}, std::pair{"StmName", QString::fromLatin1(b.name)},
                                   std::pair{"StmVName", QString::fromLatin1(b.vname)}, std::pair{"PKl", QString::fromLatin1(b.pkl)}})
            s.FieldByName(QLatin1String(f)).SetAsString(v);
        s.Post();
        dm.Crew.Append();
        dm.Crew.FieldByName(QStringLiteral("SSNr")).SetAsString(key);
        dm.Crew.FieldByName(QStringLiteral("Crew4Name")).SetAsString(QStringLiteral("Crew ") + QLatin1String(b.snr));
        dm.Crew.Post();
        if (QLatin1String(b.kl) == QLatin1String("01"))
            for (int w = 1; w <= 2; ++w) {
                dm.Ergeb.Append();
                dm.Ergeb.FieldByName(QStringLiteral("SSNr")).SetAsString(key);
                dm.Ergeb.FieldByName(QStringLiteral("Wfx")).SetAsInteger(w);
                dm.Ergeb.FieldByName(QStringLiteral("Wf")).SetAsInteger(w);
                dm.Ergeb.FieldByName(QStringLiteral("GesegRang")).SetAsString(QString::number(w));
                dm.Ergeb.Post();
            }
    }
}

// Order and filter of the two views the import walks, as the group had them at its start.
QStringList ansichten;
QStringList Ansichten()
{
    QStringList l;
    for (Table *t : {&DataModule2->Seg, &DataModule2->SeSta})
        l << t->IndexName() << t->IndexFieldNames() << t->Filter() << QString::number(t->Filtered());
    return l;
}

QStringList Spalte(Table &t, const char *feld)
{
    QStringList l;
    Table probe(QStringLiteral("Probe"));
    probe.SetTableName(t.FilePath());
    probe.Open();
    for (probe.First(); !probe.Eof(); probe.Next())
        l << Wert(probe, feld);
    return l;
}

// Every record of the sailors, the crew and the results, every field as text (the floats with
// all their digits), sorted: the tables as the files hold them.
QStringList Tabellen()
{
    QStringList l;
    for (Table *t : {&DataModule2->Segler, &DataModule2->Crew, &DataModule2->Ergeb}) {
        Table probe(QStringLiteral("Probe"));
        probe.SetTableName(t->FilePath());
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next()) {
            QString satz = t->Name() + QLatin1Char(':');
            for (const Field *f : probe.Fields())
                satz += (f->DataType() == FieldType::Float && !f->IsNull() ? QString::number(f->AsFloat(), 'g', 17)
                                                                           : f->AsString()) +
                        QLatin1Char('|');
            l << satz;
        }
    }
    l.sort();
    return l;
}

// The values of every boat keep to the field rules of the sailors page; its key is made of the
// sail number and nation it stores. A float is held in single precision: its rule is that of
// the value as the file wrote it, which single precision may round past the bound.
void FeldRegelnPruefen()
{
    Table probe(QStringLiteral("Probe"));
    probe.SetTableName(DataModule2->Segler.FilePath());
    probe.Open();
    for (probe.First(); !probe.Eof(); probe.Next()) {
        for (const char *feld : {"ILC", "GPH", "PLT", "PLD"}) {
            const Field &f = probe.FieldByName(QLatin1String(feld));
            const double wert = f.AsFloat();
            const Field &regel = DataModule2->Segler.DefineField(QLatin1String(feld));
            if (!f.IsNull() && (double(float(wert)) != wert || float(wert) < float(regel.MinValue()) ||
                                float(wert) > float(regel.MaxValue())))
                Verletzt("an ORC value outside the sailors page's range");
        }
        const Field &quali = probe.FieldByName(QStringLiteral("QualRg"));
        if (!quali.IsNull() && !SeglerWertErlaubt(QStringLiteral("QualRg"), quali.AsInteger()))
            Verletzt("a qualification rank outside the sailors page's range");
        const QString korrektur = probe.FieldByName(QStringLiteral("YstckK")).AsString();
        if (YstKorrekturText(korrektur) != korrektur)
            Verletzt("a yardstick correction the sailors page refuses");
        const QString k = probe.FieldByName(QStringLiteral("SSNr")).AsString();
        if (!SameTextCp(k.left(18), SSNrBilden(probe.FieldByName(QStringLiteral("SNr")).AsString(),
                                                probe.FieldByName(QStringLiteral("Nat")).AsString(), QString(), 0)
                                        .left(18)))
            Verletzt("a key not made of the boat's sail number and nation");
    }
}

QSet<QString> Gross(const QStringList &l)
{
    QSet<QString> s;
    for (const QString &x : l)
        s.insert(UpperCaseCp(x));
    return s;
}

void Pruefen(int ergebnisseVorher)
{
    TDataModule2 &dm = *DataModule2;
    if (ImportLaeuft || RoutinePostet || FehlerNr != 0)
        Verletzt("a flag of the import is left set");
    for (Table *t : {&dm.Segler, &dm.Seg, &dm.SeSta, &dm.Crew, &dm.Ergeb}) {
        if (t->ControlsDisabled())
            Verletzt("a view is left frozen");
        if (t->Editing())
            Verletzt("an edit is left pending");
    }
    if (Ansichten() != ansichten)
        Verletzt("a view did not get its order and filter back");
    if (dm.Crew.MasterFields() != QLatin1String("SSNr"))
        Verletzt("the crew table lost its link");
    const QStringList schluessel = Spalte(dm.Segler, "SSNr");
    for (const QString &k : schluessel) {
        bool ziffern = k.size() == 22;
        for (qsizetype i = 18; ziffern && i < 22; ++i)
            ziffern = k[i] >= QLatin1Char('0') && k[i] <= QLatin1Char('9');
        if (!ziffern || !k.startsWith(QLatin1String("00")) || k.mid(15, 3) != QLatin1String("&&&"))
            Verletzt("a key of another form");
    }
    const QSet<QString> boote = Gross(schluessel);
    if (boote.size() != schluessel.size())
        Verletzt("two boats share a key");
    const QStringList ergebnisse = Spalte(dm.Ergeb, "SSNr");
    if (ergebnisse.size() != ergebnisseVorher)
        Verletzt("results were lost or made");
    for (const QString &e : ergebnisse)
        if (!boote.contains(UpperCaseCp(e)))
            Verletzt("a result belongs to no boat");
    const QStringList crew = Spalte(dm.Crew, "SSNr");
    if (crew.size() != schluessel.size() || Gross(crew) != boote)
        Verletzt("the crew records are not the boats' own");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzUmgebung(argc, argv, "entry import");
#ifdef TM_BEISPIEL_DIR
    // The sample club database: the federation numbers are looked up in it.
    QFile::copy(QStringLiteral(TM_BEISPIEL_DIR "/Clubs-4_2014.db"), ordner + QStringLiteral("Clubs-4_2014.db"));
    ClubsDatei = ordner + QStringLiteral("Clubs-4_2014.db");
#endif
    FuzzGruppe();
    TDataModule2 &dm = *DataModule2;
    if (!dm.Crew.Active())
        Verletzt("no new group");
    for (int kl = 1; kl <= 3; ++kl) {
        dm.Klassen.Append();
        dm.Klassen.FieldByName(QStringLiteral("KlNr")).SetAsInteger(kl);
        dm.Klassen.FieldByName(QStringLiteral("KlName")).SetAsString(QStringLiteral("Klasse %1").arg(kl));
        dm.Klassen.FieldByName(QStringLiteral("Kl_Art")).SetAsString(kl == 3 ? QStringLiteral("S") : QStringLiteral("P"));
        dm.Klassen.Post();
    }
    KlassenLaden();
    ansichten = Ansichten();
    vollKarte = QStringLiteral("[MeldeDatenfelder in der CSV-Datei]\r\n");
    for (int i = 0; i < kMeldeFeldZahl; ++i)
        vollKarte += MeldeFelder()[size_t(i)].Label + QLatin1Char('=') + QString::number(i + 1) + QStringLiteral("\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray eingabe(reinterpret_cast<const char *>(data), qsizetype(size));
    int optionen = 0;
    if (!eingabe.isEmpty() && uchar(eingabe[0]) < 8) {
        optionen = uchar(eingabe[0]);
        eingabe.remove(0, 1);
    }
    QByteArray karte = ToCodePage(vollKarte);
    const qsizetype trenner = eingabe.indexOf("\n====\n");
    if (trenner >= 0) {
        karte = eingabe.left(trenner);
        eingabe.remove(0, trenner + 6);
    }
    EntryportImport = optionen & 4;
    const QString kartenDatei = MeldeIniDatei();
    const QString datei = ordner + QStringLiteral("eingabe.csv");
    for (const auto &[name, bytes] : {std::pair{kartenDatei, &karte}, std::pair{datei, &eingabe}}) {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*bytes) != bytes->size())
            Verletzt("cannot write the input");
    }

    FrischeGruppe();
    const int ergebnisse = int(Spalte(DataModule2->Ergeb, "SSNr").size());
    const QStringList vorher = Spalte(DataModule2->Segler, "SSNr");
    TMeldeImportEingaben e;
    e.Spalten = MeldeSpaltenLesen(kartenDatei);
    e.Utf8 = optionen & 1;
    e.Plausi = !(optionen & 2);
    dialoge->datei = datei;
    dialoge->texte.clear();
    const TMeldeImportErgebnis erg = MeldeDatenImportieren(e);
    if (erg.Fehler) {
        if (dialoge->texte.isEmpty() || !dialoge->texte.first().startsWith(QStringLiteral("Fehler-Nr.:  801")))
            Verletzt("the import failed");
        if (Spalte(DataModule2->Segler, "SSNr") != vorher)
            Verletzt("a failed import wrote boats");
    }
    if (erg.Boote > erg.Zeilen)
        Verletzt("more boats than lines");
    if (erg.KeinFeld && Spalte(DataModule2->Segler, "SSNr") != vorher)
        Verletzt("a map without columns wrote boats");
    Pruefen(ergebnisse);
    FeldRegelnPruefen();
    if (erg.Fehler || erg.KeinFeld)
        return 0;

    // The same file again: the tables stay as they are.
    const QStringList nachErstem = Tabellen();
    dialoge->texte.clear();
    const TMeldeImportErgebnis zweites = MeldeDatenImportieren(e);
    if (zweites.Fehler)
        Verletzt("the second import failed");
    Pruefen(ergebnisse);
    if (Tabellen() != nachErstem) {
        const QStringList jetzt = Tabellen();
        for (const QString &z : nachErstem)
            if (!jetzt.contains(z))
                std::fprintf(stderr, "  first:  %s\n", qPrintable(z));
        for (const QString &z : jetzt)
            if (!nachErstem.contains(z))
                std::fprintf(stderr, "  second: %s\n", qPrintable(z));
        Verletzt("the same file imported again changed the tables");
    }
    return 0;
}
