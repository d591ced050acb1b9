// The records by key hash: every sequence of inserts and removes finds exactly the records a
// plain multimap holds, also when many records share a hash or a slot.
#include "platform/db/KeyIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <random>
#include <vector>

using tmk::KeyIndex;
using tmk::Record;

namespace {

Record *Satz(size_t n) { return reinterpret_cast<Record *>((n + 1) * 64); }

// Every record the index finds for a hash, found one by one as the duplicate check does.
std::multiset<Record *> AlleZu(const KeyIndex &k, size_t hash, const std::multimap<size_t, Record *> &soll)
{
    std::multiset<Record *> out;
    auto [a, b] = soll.equal_range(hash);
    for (auto it = a; it != b; ++it) {
        Record *want = it->second;
        if (Record *r = k.Find(hash, [&](const Record *x) { return x == want; }))
            out.insert(r);
    }
    return out;
}

} // namespace

TEST(KeyIndex, InsertsAndRemovesMatchAPlainMultimap)
{
    struct Fall {
        const char *name;
        size_t hashes; // how many distinct hashes the records draw from
        int insertPercent;
    };
    const Fall faelle[] = {
        {"distinct hashes, growing", 1u << 30, 90},
        {"few hashes: long runs of one hash", 7, 70},
        {"hashes that differ only in their high bits", 0, 60},
        {"as many removes as inserts", 500, 50},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        std::mt19937 rng(7);
        KeyIndex k;
        std::multimap<size_t, Record *> soll;
        std::vector<std::pair<size_t, Record *>> drin;
        size_t naechster = 0;
        for (int op = 0; op < 6000; ++op) {
            if (drin.empty() || int(rng() % 100) < f.insertPercent) {
                const size_t h = f.hashes ? rng() % f.hashes : size_t(rng() % 50) << 40;
                Record *r = Satz(naechster++);
                k.Insert(h, r);
                soll.emplace(h, r);
                drin.emplace_back(h, r);
            } else {
                const size_t i = rng() % drin.size();
                const auto [h, r] = drin[i];
                k.Remove(h, r);
                for (auto [a, b] = soll.equal_range(h); a != b; ++a)
                    if (a->second == r) {
                        soll.erase(a);
                        break;
                    }
                drin.erase(drin.begin() + std::ptrdiff_t(i));
            }
            ASSERT_EQ(k.Size(), soll.size());
        }
        for (const auto &[h, r] : drin) {
            const auto [a, b] = soll.equal_range(h);
            ASSERT_EQ(AlleZu(k, h, soll).size(), size_t(std::distance(a, b))) << "hash " << h;
        }
        // A removed record is no longer found; a hash never inserted finds nothing.
        if (!drin.empty()) {
            const auto [h, r] = drin.front();
            k.Remove(h, r);
            EXPECT_EQ(k.Find(h, [&](const Record *x) { return x == r; }), nullptr);
        }
        EXPECT_EQ(k.Find(size_t(-1), [](const Record *) { return true; }), nullptr);
    }
}

TEST(KeyIndex, TheFirstMatchingRecordOfAHashIsFound)
{
    KeyIndex k;
    k.Insert(5, Satz(1));
    k.Insert(5, Satz(2));
    k.Insert(6, Satz(3));
    EXPECT_EQ(k.Find(5, [](const Record *r) { return r == Satz(2); }), Satz(2));
    EXPECT_EQ(k.Find(5, [](const Record *) { return false; }), nullptr);
    k.Remove(5, Satz(1));
    EXPECT_EQ(k.Find(5, [](const Record *) { return true; }), Satz(2));
    k.Clear();
    EXPECT_EQ(k.Find(6, [](const Record *) { return true; }), nullptr);
    EXPECT_EQ(k.Size(), 0u);
}
