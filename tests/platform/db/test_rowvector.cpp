// The rows of a view as a gap buffer: every sequence of inserts and deletes leaves exactly the
// rows a plain vector would hold, read by index, by iterator and by binary search.
#include "platform/db/RowVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using tmk::Record;
using tmk::RowVector;

namespace {

Record *Zeile(size_t n) { return reinterpret_cast<Record *>((n + 1) * 8); }

void ExpectSame(const RowVector &g, const std::vector<Record *> &v)
{
    ASSERT_EQ(g.size(), v.size());
    for (size_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(g[i], v[i]) << "row " << i;
    EXPECT_TRUE(std::equal(g.begin(), g.end(), v.begin(), v.end()));
}

} // namespace

TEST(RowVector, InsertsAndDeletesAtAnyPlaceMatchAPlainVector)
{
    struct Fall {
        const char *name;
        int ops;
        int insertPercent;
        int jump; // how far from the last place the next change is made; 0: anywhere
    };
    const Fall faelle[] = {
        {"appends only", 2000, 100, -1},
        {"rising places, as a batch race by race", 3000, 100, 3},
        {"falling places", 2000, 100, -3},
        {"anywhere", 5000, 70, 0},
        {"deletes outweigh inserts", 4000, 40, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        std::mt19937 rnd(17);
        RowVector g;
        std::vector<Record *> v;
        size_t last = 0, next = 0;
        for (int op = 0; op < f.ops; ++op) {
            const bool insert = v.empty() || int(rnd() % 100) < f.insertPercent;
            size_t at;
            if (f.jump == -1)
                at = insert ? v.size() : v.size() - 1;
            else if (f.jump == 0)
                at = rnd() % (v.size() + (insert ? 1 : 0));
            else
                at = size_t(std::clamp<long>(long(last) + f.jump, 0, long(v.size()) - (insert ? 0 : 1)));
            if (insert) {
                g.insert(g.begin() + std::ptrdiff_t(at), Zeile(next));
                v.insert(v.begin() + std::ptrdiff_t(at), Zeile(next));
                ++next;
            } else {
                g.erase(g.begin() + std::ptrdiff_t(at));
                v.erase(v.begin() + std::ptrdiff_t(at));
            }
            last = at;
            if (op % 97 == 0)
                ExpectSame(g, v);
        }
        ExpectSame(g, v);
    }
}

TEST(RowVector, SearchesAndWritesThroughIterators)
{
    std::vector<Record *> v;
    for (size_t i = 0; i < 100; ++i)
        v.push_back(Zeile(i * 2));
    RowVector g(v);
    // Move the gap into the middle, then search across it.
    g.erase(g.begin() + 50);
    v.erase(v.begin() + 50);
    for (size_t i = 0; i < 200; ++i) {
        auto a = std::lower_bound(g.begin(), g.end(), Zeile(i));
        auto b = std::lower_bound(v.begin(), v.end(), Zeile(i));
        EXPECT_EQ(a - g.begin(), b - v.begin()) << i;
    }
    EXPECT_EQ(std::find(g.begin(), g.end(), Zeile(100)), g.end()); // the erased row
    *(g.begin() + 70) = Zeile(999);
    v[70] = Zeile(999);
    ExpectSame(g, v);
    EXPECT_THROW((void)g.at(v.size()), std::out_of_range);
    g.clear();
    EXPECT_TRUE(g.empty());
    g.push_back(Zeile(1));
    ExpectSame(g, {Zeile(1)});
}
