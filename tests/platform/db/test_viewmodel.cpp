// The engine against the plain model of its rules (ViewModel.h): fixed sequences that once lost,
// doubled or misplaced a record, and random ones from fixed seeds. TM_MODELLLAUF_SEKUNDEN and
// TM_MODELLLAUF_SEED make the random test a long run (bench/modelllauf).
#include "ViewModel.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace viewmodel;

namespace {

// A short way to write the fixed sequences: "A", OpKind::Post and so on.
struct Ops {
    std::vector<Op> list;
    Ops &Do(int view, OpKind k, int n = 0, bool on = false)
    {
        Op o;
        o.kind = k;
        o.view = view;
        o.n = n;
        o.on = on;
        list.push_back(o);
        return *this;
    }
    Ops &Set(int view, int field, const QVariant &value)
    {
        Op o;
        o.kind = OpKind::Set;
        o.view = view;
        o.field = field;
        o.value = value;
        list.push_back(o);
        return *this;
    }
    // A record of K, N and G appended and posted through C ({} leaves a field empty).
    Ops &Record(const QVariant &k, const QVariant &n, const QVariant &g)
    {
        Do(C, OpKind::Append);
        Set(C, 0, k).Set(C, 1, n).Set(C, 2, g);
        return Do(C, OpKind::Post);
    }
    Ops &Filter(int view, int filter) { return Do(view, OpKind::SetFilter, filter).Do(view, OpKind::SetFiltered, 0, true); }
    static constexpr int A = 0, B = 1, C = 2;
    static constexpr int K = 0, N = 1, G = 2;
};

// The filters of ViewModel.cpp by their place in its list.
constexpr int kNLt3 = 0, kNGe3 = 1, kNLt3KNot2 = 2;

void Expect(const Outcome &o) { EXPECT_TRUE(o.ok) << o.failure.toStdString(); }

// With TM_MODELLLAUF_KUERZEN set, a failed random run is cut down to a short sequence that
// still fails, for the reader (and for the fixed sequences).
QString Shortened(const Outcome &o);

// A folder in memory where there is one: thousands of posts, each synced to the disk, would make
// the test slow without testing anything more of the views.
struct ModelDir {
    std::unique_ptr<QTemporaryDir> dir;
    ModelDir()
    {
        if (QFileInfo("/dev/shm").isDir() && QFileInfo("/dev/shm").isWritable())
            dir = std::make_unique<QTemporaryDir>("/dev/shm/tm-model-XXXXXX");
        if (!dir || !dir->isValid())
            dir = std::make_unique<QTemporaryDir>();
    }
    QString path() const { return dir->path(); }
};

} // namespace

// The ways the views once lost track of a record, and filters switched in turn, as operations the
// model checks step by step.
TEST(ViewModel, FixedSequences)
{
    using O = Ops;
    struct Case {
        const char *what;
        Ops ops;
    } cases[] = {
        {"a delete told to a detail following its master",
         Ops().Record(1, {}, 1).Record(2, {}, 2).Do(O::B, OpKind::Link).Do(O::A, OpKind::First).Do(O::A, OpKind::Delete)},
        {"a detail's post that moves its master",
         Ops()
             .Record(1, 1, 1)
             .Record(2, 1, 1)
             .Record(4, 0, 2)
             .Filter(O::A, kNLt3KNot2)
             .Filter(O::B, kNLt3)
             .Do(O::B, OpKind::Link)
             .Do(O::B, OpKind::Edit)
             .Set(O::B, O::N, 5)
             .Do(O::B, OpKind::Post)},
        {"a detail's insert that gives its master its first record",
         Ops().Do(O::B, OpKind::Link).Do(O::B, OpKind::Append).Set(O::B, O::K, 5).Set(O::B, O::G, 1).Do(O::B, OpKind::Post)},
        {"an update that brings the first row into a view",
         Ops()
             .Record(1, 1, {})
             .Record(2, 2, {})
             .Filter(O::B, kNGe3)
             .Do(O::C, OpKind::First)
             .Do(O::C, OpKind::Edit)
             .Set(O::C, O::N, 5)
             .Do(O::C, OpKind::Post)
             .Do(O::B, OpKind::Edit)
             .Set(O::B, O::G, 9)
             .Do(O::B, OpKind::Post)},
        {"the master's insert that moves its detail",
         Ops().Record(1, {}, 1).Do(O::B, OpKind::Link).Do(O::A, OpKind::Append).Set(O::A, O::K, 2).Do(O::A, OpKind::Post)},
        {"another cursor's insert that gives the master its first record",
         Ops().Do(O::B, OpKind::Link).Record(1, {}, 1)},
        {"an update that takes an edited record out of its view",
         Ops()
             .Record(1, 1, {})
             .Record(2, 1, {})
             .Filter(O::B, kNLt3)
             .Do(O::B, OpKind::Edit)
             .Set(O::B, O::G, 7)
             .Do(O::C, OpKind::First)
             .Do(O::C, OpKind::Edit)
             .Set(O::C, O::N, 5)
             .Do(O::C, OpKind::Post)
             .Do(O::B, OpKind::Post)},
        {"the master's post that takes a record the detail edits out of it",
         Ops()
             .Record(1, 1, 1)
             .Record(2, 1, 2)
             .Filter(O::A, kNLt3)
             .Filter(O::B, kNLt3)
             .Do(O::B, OpKind::Link)
             .Do(O::B, OpKind::Edit)
             .Set(O::B, O::N, 2)
             .Do(O::A, OpKind::Edit)
             .Set(O::A, O::N, 5)
             .Do(O::A, OpKind::Post)},
        {"filters taken in turn again after a post that moved a record between them",
         Ops()
             .Record(1, 1, 1)
             .Record(2, 5, 1)
             .Filter(O::B, kNLt3)
             .Filter(O::B, kNGe3)
             .Do(O::B, OpKind::SetFilter, kNLt3KNot2)
             .Do(O::C, OpKind::Last)
             .Do(O::C, OpKind::Edit)
             .Set(O::C, O::N, 1)
             .Do(O::C, OpKind::Post)
             .Do(O::B, OpKind::SetFilter, kNLt3)
             .Do(O::B, OpKind::SetFilter, kNGe3)
             .Do(O::B, OpKind::SetFiltered, 0, false)
             .Do(O::C, OpKind::Edit)
             .Set(O::C, O::G, 2)
             .Do(O::C, OpKind::Post)
             .Do(O::B, OpKind::SetFiltered, 0, true)
             .Do(O::B, OpKind::SetFilter, kNLt3)
             .Do(O::B, OpKind::Refresh)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelDir dir;
        Expect(viewmodel::Run(dir.path(), c.ops.list));
    }
}

// Thousands of random operations from fixed seeds; with TM_MODELLLAUF_SEKUNDEN set, runs of new
// seeds from TM_MODELLLAUF_SEED on for that long.
TEST(ViewModel, RandomOperations)
{
    const char *seconds = std::getenv("TM_MODELLLAUF_SEKUNDEN");
    if (!seconds) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            ModelDir dir;
            const Outcome o = RunRandom(dir.path(), seed, 2000);
            ASSERT_TRUE(o.ok) << o.failure.toStdString() << Shortened(o).toStdString();
        }
        return;
    }
    const char *first = std::getenv("TM_MODELLLAUF_SEED");
    std::uint64_t seed = first ? std::strtoull(first, nullptr, 10) : 1000;
    const qint64 limit = qint64(std::atof(seconds) * 1000);
    QElapsedTimer clock;
    clock.start();
    long long ops = 0;
    int runs = 0;
    while (clock.elapsed() < limit) {
        ModelDir dir;
        const Outcome o = RunRandom(dir.path(), seed, 3000);
        ops += o.opsRun;
        ++runs;
        ASSERT_TRUE(o.ok) << o.failure.toStdString() << Shortened(o).toStdString();
        ++seed;
    }
    std::printf("%d runs, %lld operations, seeds up to %llu\n", runs, ops, (unsigned long long)(seed - 1));
}

namespace {

QString Shortened(const Outcome &o)
{
    if (o.ok || !std::getenv("TM_MODELLLAUF_KUERZEN"))
        return {};
    std::vector<std::unique_ptr<ModelDir>> dirs;
    const std::vector<Op> shorter = Shrink(o.ops, [&dirs] {
        dirs.push_back(std::make_unique<ModelDir>());
        if (dirs.size() > 4)
            dirs.erase(dirs.begin());
        return dirs.back()->path();
    });
    ModelDir dir;
    return "\nShortened to " + QString::number(shorter.size()) + " operations: " + viewmodel::Run(dir.path(), shorter).failure;
}

} // namespace
