// Table engine figures beside plain SQLite: a file group of a 300-boat regatta opened (the
// sailors file with seven views, the results file with two) and 4,500 result records (300 boats
// x 15 races) posted in one write batch; and the same 4,500 records updated. The yardsticks write
// the same rows with plain SQLite calls (bench/RohSqlite.h), once without and once with reading
// the group's rows first; the summary prints each ratio.
#include "BenchReport.h"
#include "RohSqlite.h"

#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace tmk;

namespace {

constexpr int Boote = 300;
constexpr int Wettfahrten = 15;

QString Ssnr(int i) { return QStringLiteral("00%1GER&&&0100").arg(i, 10); }

// The values the benchmarks write, made once: engine and yardstick get the same texts, and
// neither is timed making them.
struct Texte {
    std::vector<QString> ssnr, platz;
    std::vector<std::array<QString, 4>> neu; // by boat, then race
};
const Texte &Vorrat();

void CreateResults(const QString &folder)
{
    Table t("Ergeb");
    t.SetDatabaseName(folder);
    t.SetTableName("BenchE.db");
    t.AddFieldDef("SSNr", FieldType::String, 22);
    t.AddFieldDef("Wfx", FieldType::Smallint);
    t.AddFieldDef("Wf", FieldType::Smallint);
    for (int i = 0; i < 18; ++i)
        t.AddFieldDef(QStringLiteral("F%1").arg(i), FieldType::String, 8);
    t.CreateTable();
    t.AddIndex("", "SSNr;Wfx", IndexOption::Primary | IndexOption::CaseInsensitive);
    t.AddIndex("Wf", "Wf", {});
}

void CreateBoats(const QString &folder)
{
    Table t("Segler");
    t.SetDatabaseName(folder);
    t.SetTableName("BenchS.db");
    t.AddFieldDef("SSNr", FieldType::String, 22);
    for (int i = 0; i < 73; ++i)
        t.AddFieldDef(QStringLiteral("F%1").arg(i), FieldType::String, 10);
    t.CreateTable();
    t.AddIndex("", "SSNr", IndexOption::Primary | IndexOption::CaseInsensitive);
    t.Open();
    WriteBatch b;
    for (int i = 0; i < Boote; ++i) {
        t.Append();
        t.FieldByName("SSNr").SetAsString(Ssnr(i));
        for (int f = 0; f < 73; ++f)
            t.Fields()[size_t(f + 1)]->SetAsString(QStringLiteral("v%1").arg(f));
        t.Post();
    }
}

// An open group: the sailors file with seven views, the results file with two.
struct Gruppe {
    std::vector<std::unique_ptr<Table>> segler;
    Table e{"Ergeb"}, ed{"ErgDr"};

    explicit Gruppe(const QString &ordner)
    {
        for (int v = 0; v < 7; ++v) {
            auto t = std::make_unique<Table>("S");
            t->SetDatabaseName(ordner);
            t->SetTableName("BenchS.db");
            t->Open();
            segler.push_back(std::move(t));
        }
        for (Table *t : {&e, &ed}) {
            t->SetDatabaseName(ordner);
            t->SetTableName("BenchE.db");
            t->Open();
        }
    }

    [[gnu::noinline]] void ErgebnissePosten()
    {
        const Texte &t = Vorrat();
        WriteBatch batch;
        Field &ssnr = e.FieldByName("SSNr"), &wfx = e.FieldByName("Wfx"), &wf = e.FieldByName("Wf"),
              &f0 = e.FieldByName("F0");
        for (int w = 1; w <= Wettfahrten; ++w) {
            for (int i = 0; i < Boote; ++i) {
                e.Append();
                ssnr.SetAsString(t.ssnr[size_t(i)]);
                wfx.SetAsInteger(w);
                wf.SetAsInteger(w);
                f0.SetAsString(t.platz[size_t(i)]);
                e.Post();
            }
        }
        batch.Commit();
    }
};

// The four values an update writes into result i of race w, as a write-back would.
QString Wert(int feld, int i, int w)
{
    switch (feld) {
    case 0: return QString::number((i * 7 + w) % Boote + 1);
    case 1: return QStringLiteral("01:%1:%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0'));
    case 2: return QStringLiteral("00:59:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
    default: return QStringLiteral("%1,0").arg((i + w) % Boote + 1);
    }
}

const Texte &Vorrat()
{
    static const Texte t = [] {
        Texte v;
        for (int i = 0; i < Boote; ++i) {
            v.ssnr.push_back(Ssnr(i));
            v.platz.push_back(QString::number(i + 1));
            for (int w = 1; w <= Wettfahrten; ++w)
                v.neu.push_back({Wert(0, i, w), Wert(1, i, w), Wert(2, i, w), Wert(3, i, w)});
        }
        return v;
    }();
    return t;
}

void BindText(sqlite3_stmt *st, int p, const QString &s)
{
    sqlite3_bind_text16(st, p, s.utf16(), int(s.size() * 2), SQLITE_STATIC);
}

// Out of line, so that an instruction count can name it beside Gruppe's.
[[gnu::noinline]] void RohPosten(roh::Datei &d)
{
    sqlite3_stmt *st = d.Prepare("INSERT INTO tm_data (" + d.Spalte(-1) + ", " + d.Spalte(0) + ", " + d.Spalte(1) + ", " +
                                 d.Spalte(2) + ", " + d.Spalte(3) + ") VALUES (?, ?, ?, ?, ?)");
    d.Exec("BEGIN IMMEDIATE");
    const Texte &t = Vorrat();
    int id = 0;
    for (int w = 1; w <= Wettfahrten; ++w) {
        for (int i = 0; i < Boote; ++i) {
            sqlite3_bind_int64(st, 1, ++id);
            BindText(st, 2, t.ssnr[size_t(i)]);
            sqlite3_bind_int(st, 3, w);
            sqlite3_bind_int(st, 4, w);
            BindText(st, 5, t.platz[size_t(i)]);
            roh::Datei::Schritt(d.Db(), st);
        }
    }
    d.Exec("COMMIT");
}

// The timed whole, out of line so that an instruction count can be taken of it alone.
[[gnu::noinline]] int OeffnenUndPosten(const QString &ordner)
{
    int n = 0;
    {
        Gruppe g(ordner);
        g.ErgebnissePosten();
        n = g.e.RecordCount();
    }
    benchmark::ClobberMemory();
    return n;
}

void BM_OpenGroupAndPost4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        Vorrat();
        state.ResumeTiming();
        benchmark::DoNotOptimize(OeffnenUndPosten(dir.path()));
    }
}

// Yardstick: the same 4,500 rows inserted with plain SQLite.
void BM_RawPost4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        const std::string pfad = QDir(dir.path()).filePath("BenchE.db").toStdString();
        Vorrat();
        state.ResumeTiming();
        roh::Datei d(pfad);
        RohPosten(d);
    }
}

// Every row of a table file read into memory with plain SQLite, each value as a byte string.
using RohZeilen = std::vector<std::vector<std::string>>;
[[gnu::noinline]] RohZeilen RohLesen(roh::Datei &d)
{
    RohZeilen zeilen;
    sqlite3_stmt *st = d.Prepare("SELECT * FROM tm_data ORDER BY " + d.Spalte(-1));
    const int spalten = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> &z = zeilen.emplace_back(size_t(spalten));
        for (int c = 0; c < spalten; ++c)
            if (const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c)))
                z[size_t(c)].assign(p, size_t(sqlite3_column_bytes(st, c)));
    }
    return zeilen;
}

// Yardstick of the whole: a program without the engine also reads the group before it posts.
void BM_RawOpenGroupAndPost4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        const std::string segler = QDir(dir.path()).filePath("BenchS.db").toStdString();
        const std::string ergeb = QDir(dir.path()).filePath("BenchE.db").toStdString();
        Vorrat();
        state.ResumeTiming();
        roh::Datei s(segler), e(ergeb);
        const RohZeilen boote = RohLesen(s), ergebnisse = RohLesen(e);
        RohPosten(e);
        benchmark::DoNotOptimize(boote.size() + ergebnisse.size());
    }
}

// Walk, edit four fields, post; one batch.
[[gnu::noinline]] void AlleAktualisieren(Table &e, Field &wfx, const std::array<Field *, 4> &felder)
{
    const Texte &t = Vorrat();
    WriteBatch batch;
    int i = 0;
    e.First();
    while (!e.Eof()) {
        const int w = wfx.AsInteger();
        e.Edit();
        const auto &werte = t.neu[size_t((i / Wettfahrten) * Wettfahrten + w - 1)];
        for (int f = 0; f < 4; ++f)
            felder[size_t(f)]->SetAsString(werte[size_t(f)]);
        e.Post();
        e.Next();
        ++i;
    }
    batch.Commit();
}

// The 4,500 results updated through the engine.
void BM_Update4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        auto g = std::make_unique<Gruppe>(dir.path());
        g->ErgebnissePosten();
        Table &e = g->e;
        Field &wfx = e.FieldByName("Wfx");
        std::array<Field *, 4> felder{&e.FieldByName("F1"), &e.FieldByName("F2"), &e.FieldByName("F3"),
                                      &e.FieldByName("F4")};
        state.ResumeTiming();
        AlleAktualisieren(e, wfx, felder);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

// Yardstick: the same 4,500 rows updated with plain SQLite.
void BM_RawUpdate4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        Gruppe(dir.path()).ErgebnissePosten();
        const std::string pfad = QDir(dir.path()).filePath("BenchE.db").toStdString();
        const Texte &t = Vorrat();
        state.ResumeTiming();
        roh::Datei d(pfad);
        // F1 to F4 are fields 4 to 7.
        sqlite3_stmt *st = d.Prepare("UPDATE tm_data SET " + d.Spalte(4) + " = ?, " + d.Spalte(5) + " = ?, " +
                                     d.Spalte(6) + " = ?, " + d.Spalte(7) + " = ? WHERE " + d.Spalte(-1) + " = ?");
        d.Exec("BEGIN IMMEDIATE");
        // The rows were added race by race; update them boat by boat, as the engine's walk does.
        for (int i = 0; i < Boote; ++i) {
            for (int w = 1; w <= Wettfahrten; ++w) {
                const auto &v = t.neu[size_t(i * Wettfahrten + w - 1)];
                for (int f = 0; f < 4; ++f)
                    BindText(st, f + 1, v[size_t(f)]);
                sqlite3_bind_int64(st, 5, (w - 1) * Boote + i + 1);
                roh::Datei::Schritt(d.Db(), st);
            }
        }
        d.Exec("COMMIT");
    }
}

} // namespace

// Each run sets up a new group (not timed); seven runs give min and median.
void Siebenmal(benchmark::internal::Benchmark *b) { benchfig::Wiederholt(b, 7)->Iterations(1); }

BENCHMARK(BM_OpenGroupAndPost4500Results)->Apply(Siebenmal);
BENCHMARK(BM_RawPost4500Results)->Apply(Siebenmal);
BENCHMARK(BM_RawOpenGroupAndPost4500Results)->Apply(Siebenmal);
BENCHMARK(BM_Update4500Results)->Apply(Siebenmal);
BENCHMARK(BM_RawUpdate4500Results)->Apply(Siebenmal);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchfig::Ausfuehren(argc, argv,
                                {{"open group + post 4,500: engine / plain SQLite", "BM_OpenGroupAndPost4500Results",
                                  "BM_RawPost4500Results", 2.0},
                                 {"open group + post 4,500: engine / plain SQLite reading the group too",
                                  "BM_OpenGroupAndPost4500Results", "BM_RawOpenGroupAndPost4500Results", 2.0},
                                 {"update 4,500: engine / plain SQLite", "BM_Update4500Results",
                                  "BM_RawUpdate4500Results", 2.0}});
}
