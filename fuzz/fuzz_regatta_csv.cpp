// libFuzzer target of the regatta CSV import: each input is read into a fresh file group (made
// once, emptied again before each input), every box answered. What must hold for any input:
//  - nothing crashes, hangs or trips the address and undefined-behaviour sanitizers;
//  - an import that is refused leaves every table as the fresh group had it;
//  - importing the same file a second time leaves the tables as the first import left them;
//  - an import that is taken gives a file that exports, and that file imports into another fresh
//    group to the same tables (as far as the file carries them) and exports again to the very
//    same bytes.
// Built only with clang (CMake option TIDEMARK_FUZZ); scripts/fuzz runs it for a bounded time.
#include "FuzzStart.h"

#include "platform/db/Table.h"
#include "store/KlassenTabelle.h"
#include "store/RegattaCSV.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace tmk;
using namespace tmk::fuzz;

namespace {

// The group made at the start, before any input: what every import begins with.
QStringList frisch;
std::vector<QVariant> kopf;

QStringList Inhalt();

// The group as it was made: the records of every table gone, the header's values back. Cheaper
// than a new group for every input, and the emptying is checked as well.
void FrischeGruppe()
{
    TDataModule2 &dm = *DataModule2;
    for (Table *t : {&dm.Klassen, &dm.Segler, &dm.Crew, &dm.Ergeb, &dm.Wf})
        if (t->Active())
            t->EmptyTable();
    Table &r = dm.Regatta;
    r.First();
    r.Edit();
    for (size_t i = 0; i < kopf.size(); ++i)
        r.Fields()[i]->SetValue(kopf[i]);
    r.Post();
    KlassenLaden();
    SpeichernStatus(1);
    if (Inhalt() != frisch)
        Verletzt("the group could not be emptied again");
}

// Every record of every table of the group, each field as `text` gives it (a field it gives
// nothing for is left out).
QStringList Tabellen(const std::function<std::optional<QString>(const Table &, const Field &)> &text)
{
    TDataModule2 &dm = *DataModule2;
    QStringList out;
    for (Table *t : {&dm.Regatta, &dm.Klassen, &dm.Segler, &dm.Crew, &dm.Ergeb, &dm.Wf}) {
        out << QStringLiteral("== ") + t->Name();
        if (!t->Active())
            continue;
        Table probe(QStringLiteral("Probe"));
        probe.SetTableName(t->FilePath());
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next()) {
            QStringList z;
            for (const Field *f : probe.Fields())
                if (const std::optional<QString> s = text(*t, *f))
                    z << *s;
            out << z.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Every record of every table of the group, as texts.
QStringList Inhalt()
{
    return Tabellen([](const Table &, const Field &f) { return std::optional<QString>(f.AsString()); });
}

// Every record of every table as the program reads its values (a number not set reads 0, a flag
// not set false), without what the file does not carry: the header's remark, the protocols'
// remark, the sailors' sort key (always written empty). A picture name without ";" is written
// ",:" and so reads back as ",;".
QStringList Werte()
{
    return Tabellen([](const Table &t, const Field &f) -> std::optional<QString> {
        const TDataModule2 &dm = *DataModule2;
        const QString name = f.FieldName();
        if (name == QLatin1String("RegBemerk") || name == QLatin1String("WfBemerkung") ||
            (&t == &dm.Segler && name == QLatin1String("Sort")))
            return std::nullopt;
        switch (f.DataType()) {
        case FieldType::Float: return QString::number(f.AsFloat(), 'g', 17);
        case FieldType::Smallint:
        case FieldType::Integer: return QString::number(f.AsInteger());
        case FieldType::Boolean: return f.AsBoolean() ? QStringLiteral("J") : QStringLiteral("N");
        default:
            if (&t == &dm.Regatta && name == QLatin1String("GrafikName") && !f.AsString().contains(QLatin1Char(';')))
                return QStringLiteral(",;");
            return f.AsString();
        }
    });
}

// The lines that differ, for the report of a broken rule.
void Unterschiede(const QStringList &vorher, const QStringList &nachher)
{
    for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i)
        if (vorher.value(i) != nachher.value(i))
            std::fprintf(stderr, "  before: %s\n  after:  %s\n", qPrintable(vorher.value(i)), qPrintable(nachher.value(i)));
}

bool Genommen()
{
    return !dialoge->texte.isEmpty() &&
           dialoge->texte.last().startsWith(QStringLiteral("Die Regattadaten wurden erfolgreich"));
}

// Imports the file into a fresh group; true when it was taken.
bool Import(const QString &datei)
{
    FrischeGruppe();
    dialoge->datei = datei;
    dialoge->texte.clear();
    RegattaCSVImport();
    if (ImportLaeuft)
        Verletzt("ImportLaeuft still set");
    if (Genommen())
        return true;
    if (Inhalt() != frisch)
        Verletzt("a refused import changed the tables");
    return false;
}

// Exports the open group; the file's bytes, or nothing when the export listed texts it cannot
// carry (a GrafikName with a second ":" read from the file, say).
std::unique_ptr<QByteArray> Export(const QString &datei)
{
    QFile::remove(datei);
    dialoge->datei = datei + QStringLiteral(".csv");
    dialoge->texte.clear();
    RegattaCSVExport();
    QFile f(datei + QStringLiteral("_V4.7.csv"));
    if (!f.open(QIODevice::ReadOnly)) {
        if (dialoge->texte.size() == 1 && dialoge->texte[0].startsWith(QStringLiteral("Die Regattadaten wurden nicht exportiert")))
            return nullptr;
        Verletzt("the export wrote no file");
    }
    auto bytes = std::make_unique<QByteArray>(f.readAll());
    f.close();
    QFile::remove(f.fileName());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzUmgebung(argc, argv, "regatta CSV");
    // The round trip saves the export to the file the run names; a close leaves unsaved.
    dialoge->speichernWaehlt = true;
    dialoge->schliessenNein = true;
    FuzzGruppe();
    Table &r = DataModule2->Regatta;
    r.First();
    for (const Field *f : r.Fields())
        kopf.push_back(f->Value());
    SpeichernStatus(1);
    frisch = Inhalt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString eingabe = ordner + QStringLiteral("eingabe.csv");
    {
        QFile f(eingabe);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Verletzt("cannot write the input");
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    if (!Import(eingabe))
        return 0;
    // The same file again, into the group it went into: refused or taken, the tables stay.
    const QStringList einmal = Inhalt();
    dialoge->texte.clear();
    RegattaCSVImport();
    if (ImportLaeuft)
        Verletzt("ImportLaeuft still set");
    if (const QStringList zweimal = Inhalt(); zweimal != einmal) {
        Unterschiede(einmal, zweimal);
        Verletzt("the file imported twice gives other tables than once");
    }

    const auto erste = Export(ordner + QStringLiteral("erste"));
    if (!erste)
        return 0;
    // What the export wrote, as the tables hold it after the export (it counts each class's boats).
    const QStringList exportiert = Werte();
    const QString zurueck = ordner + QStringLiteral("zurueck.csv");
    {
        QFile f(zurueck);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Verletzt("cannot write the export");
        f.write(*erste);
    }
    if (!Import(zurueck))
        Verletzt("the exported file was refused");
    if (const QStringList zurueckWerte = Werte(); zurueckWerte != exportiert) {
        Unterschiede(exportiert, zurueckWerte);
        Verletzt("the exported file imports to other tables");
    }
    const auto zweite = Export(ordner + QStringLiteral("zweite"));
    if (!zweite)
        Verletzt("the file imported back does not export");
    if (*zweite != *erste) {
        // Both files stay for a look: the folder of the run is left behind by the abort.
        for (const auto &[name, bytes] : {std::pair{"erste-ausgabe.csv", erste.get()}, std::pair{"zweite-ausgabe.csv", zweite.get()}}) {
            QFile f(ordner + QLatin1String(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(*bytes);
            std::fprintf(stderr, "  %s\n", qPrintable(f.fileName()));
        }
        Verletzt("the file exported again differs");
    }
    return 0;
}
