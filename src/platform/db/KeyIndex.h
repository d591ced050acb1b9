// The records of a table file by the hash of their primary key, for the duplicate check of every
// post: one flat array probed linearly instead of a node per record, so that posting a result
// allocates nothing here and a look-up reads one or two neighbouring slots.
#pragma once
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace tmk {

struct Record;

class KeyIndex {
public:
    void Clear()
    {
        slots_.clear();
        used_ = live_ = 0;
        shift_ = 60;
    }

    void Reserve(size_t n)
    {
        if ((n + n / 2) > slots_.size())
            Rehash(n);
    }

    // Several records may share a hash (and, while a batch is checked, a key).
    void Insert(size_t hash, Record *r)
    {
        if ((used_ + 1) * 4 > slots_.size() * 3)
            Rehash(live_ + 1);
        Slot &s = slots_[FreeSlot(hash)];
        if (s.rec != Removed())
            ++used_;
        s = {hash, r};
        ++live_;
    }

    void Remove(size_t hash, const Record *r)
    {
        if (slots_.empty())
            return;
        for (size_t i = Home(hash);; i = (i + 1) & Mask()) {
            Slot &s = slots_[i];
            if (!s.rec)
                return;
            if (s.rec == r && s.hash == hash) {
                s.rec = Removed(); // a later record of the same run stays reachable
                --live_;
                return;
            }
        }
    }

    // The first record with this hash for which same(record) holds; nullptr when none.
    template <class Same>
    Record *Find(size_t hash, const Same &same) const
    {
        if (slots_.empty())
            return nullptr;
        for (size_t i = Home(hash);; i = (i + 1) & Mask()) {
            const Slot &s = slots_[i];
            if (!s.rec)
                return nullptr;
            if (s.rec != Removed() && s.hash == hash && same(s.rec))
                return s.rec;
        }
    }

    size_t Size() const { return live_; }

private:
    struct Slot {
        size_t hash = 0;
        Record *rec = nullptr; // nullptr: never used; Removed(): used, then removed
    };

    // The mark of a removed slot: an address no record can have.
    static inline char removedMark_ = 0;
    static Record *Removed() { return reinterpret_cast<Record *>(&removedMark_); }
    size_t Mask() const { return slots_.size() - 1; }
    // The key hashes mix their parts upwards (their low bits see little of a text): the slot is
    // taken from the high bits of the hash times the golden ratio.
    size_t Home(size_t hash) const { return size_t((quint64(hash) * 0x9E3779B97F4A7C15ull) >> shift_); }

    size_t FreeSlot(size_t hash) const
    {
        size_t i = Home(hash);
        while (slots_[i].rec && slots_[i].rec != Removed())
            i = (i + 1) & Mask();
        return i;
    }

    // Room for n records at most two-thirds full; removed slots are dropped.
    void Rehash(size_t n)
    {
        size_t size = 16;
        int bits = 4;
        while (size * 2 < n * 3) {
            size *= 2;
            ++bits;
        }
        shift_ = 64 - bits;
        std::vector<Slot> old(size);
        old.swap(slots_);
        used_ = live_ = 0;
        for (const Slot &s : old)
            if (s.rec && s.rec != Removed()) {
                slots_[FreeSlot(s.hash)] = s;
                ++used_;
                ++live_;
            }
    }

    std::vector<Slot> slots_; // a power of two in size
    size_t used_ = 0;         // slots holding a record or a removed mark
    size_t live_ = 0;
    int shift_ = 60;
};

} // namespace tmk
