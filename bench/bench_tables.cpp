// Table engine figures: opening a file group of a 300-boat regatta and posting 4,500 result
// records (300 boats x 15 races) inside one write batch.
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tmk;

namespace {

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
    for (int i = 0; i < 300; ++i) {
        t.Append();
        t.FieldByName("SSNr").SetAsString(QStringLiteral("00%1GER&&&0100").arg(i, 10));
        for (int f = 0; f < 73; ++f)
            t.Fields()[size_t(f + 1)]->SetAsString(QStringLiteral("v%1").arg(f));
        t.Post();
    }
}

void BM_OpenGroupAndPost4500Results(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CreateBoats(dir.path());
        CreateResults(dir.path());
        state.ResumeTiming();

        // Open: the sailors file with its seven views, the results file with two.
        std::vector<std::unique_ptr<Table>> views;
        for (int v = 0; v < 7; ++v) {
            auto t = std::make_unique<Table>("S");
            t->SetDatabaseName(dir.path());
            t->SetTableName("BenchS.db");
            t->Open();
            views.push_back(std::move(t));
        }
        Table e("Ergeb"), ed("ErgDr");
        for (Table *t : {&e, &ed}) {
            t->SetDatabaseName(dir.path());
            t->SetTableName("BenchE.db");
            t->Open();
        }
        {
            WriteBatch batch;
            for (int w = 1; w <= 15; ++w) {
                for (int i = 0; i < 300; ++i) {
                    e.Append();
                    e.FieldByName("SSNr").SetAsString(QStringLiteral("00%1GER&&&0100").arg(i, 10));
                    e.FieldByName("Wfx").SetAsInteger(w);
                    e.FieldByName("Wf").SetAsInteger(w);
                    e.FieldByName("F0").SetAsString(QString::number(i + 1));
                    e.Post();
                }
            }
            batch.Commit();
        }
        benchmark::DoNotOptimize(e.RecordCount());
    }
}
BENCHMARK(BM_OpenGroupAndPost4500Results)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
