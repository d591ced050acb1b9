// The rows of a view: a sequence of record pointers kept as a gap buffer. Inserts and deletes
// near the previous one move only the rows between the two places, so a batch that inserts in
// rising order (results race by race, boats in sail-number order) costs linear time overall
// instead of moving every later row on each insert. Reads are by index as in a vector.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tmk {

struct Record;

class RowVector {
public:
    using value_type = Record *;
    using size_type = size_t;

    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Record *;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, Record *const *, Record **>;
        using reference = std::conditional_t<Const, Record *const &, Record *&>;
        using Owner = std::conditional_t<Const, const RowVector, RowVector>;

        Iter() = default;
        Iter(Owner *v, size_t i) : v_(v), i_(i) {}
        operator Iter<true>() const { return Iter<true>(v_, i_); }

        reference operator*() const { return (*v_)[i_]; }
        reference operator[](difference_type d) const { return (*v_)[size_t(difference_type(i_) + d)]; }
        Iter &operator++() { ++i_; return *this; }
        Iter operator++(int) { Iter t = *this; ++i_; return t; }
        Iter &operator--() { --i_; return *this; }
        Iter operator--(int) { Iter t = *this; --i_; return t; }
        Iter &operator+=(difference_type d) { i_ = size_t(difference_type(i_) + d); return *this; }
        Iter &operator-=(difference_type d) { i_ = size_t(difference_type(i_) - d); return *this; }
        friend Iter operator+(Iter a, difference_type d) { return a += d; }
        friend Iter operator+(difference_type d, Iter a) { return a += d; }
        friend Iter operator-(Iter a, difference_type d) { return a -= d; }
        friend difference_type operator-(const Iter &a, const Iter &b) { return difference_type(a.i_) - difference_type(b.i_); }
        friend bool operator==(const Iter &a, const Iter &b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iter &a, const Iter &b) { return a.i_ <=> b.i_; }

        size_t Index() const { return i_; }

    private:
        Owner *v_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    RowVector() = default;
    RowVector(const RowVector &) = default;
    RowVector &operator=(const RowVector &) = default;
    // A moved-from vector is empty, not a gap over a buffer it no longer has.
    RowVector(RowVector &&o) noexcept : buf_(std::move(o.buf_)), gapStart_(o.gapStart_), gapEnd_(o.gapEnd_) { o.clear(); }
    RowVector &operator=(RowVector &&o) noexcept
    {
        if (this != &o) {
            buf_ = std::move(o.buf_);
            gapStart_ = o.gapStart_;
            gapEnd_ = o.gapEnd_;
            o.clear();
        }
        return *this;
    }
    RowVector(const std::vector<Record *> &rows) : buf_(rows), gapStart_(rows.size()), gapEnd_(rows.size()) {}

    size_t size() const { return buf_.size() - (gapEnd_ - gapStart_); }
    bool empty() const { return size() == 0; }

    Record *const &operator[](size_t i) const { return buf_[i < gapStart_ ? i : i + (gapEnd_ - gapStart_)]; }
    Record *&operator[](size_t i) { return buf_[i < gapStart_ ? i : i + (gapEnd_ - gapStart_)]; }
    Record *at(size_t i) const
    {
        if (i >= size())
            throw std::out_of_range("RowVector::at");
        return (*this)[i];
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void clear()
    {
        buf_.clear();
        gapStart_ = gapEnd_ = 0;
    }
    void push_back(Record *r) { Insert(size(), r); }

    iterator insert(const_iterator pos, Record *r)
    {
        Insert(pos.Index(), r);
        return {this, pos.Index()};
    }
    iterator erase(const_iterator pos)
    {
        MoveGap(pos.Index());
        ++gapEnd_;
        return {this, pos.Index()};
    }

private:
    void Insert(size_t i, Record *r)
    {
        if (gapStart_ == gapEnd_)
            Grow(std::max<size_t>(16, size()));
        MoveGap(i);
        buf_[gapStart_++] = r;
    }

    // Moves the gap so that it begins at logical index i; only the rows between move.
    void MoveGap(size_t i)
    {
        const size_t gap = gapEnd_ - gapStart_;
        if (i < gapStart_) {
            const size_t n = gapStart_ - i;
            std::memmove(buf_.data() + i + gap, buf_.data() + i, n * sizeof(Record *));
        } else if (i > gapStart_) {
            const size_t n = i - gapStart_;
            std::memmove(buf_.data() + gapStart_, buf_.data() + gapEnd_, n * sizeof(Record *));
        }
        gapStart_ = i;
        gapEnd_ = i + gap;
    }

    // Makes room for at least `extra` more rows; the gap stays where it is.
    void Grow(size_t extra)
    {
        const size_t tail = buf_.size() - gapEnd_;
        const size_t oldSize = buf_.size();
        buf_.resize(oldSize + extra);
        std::memmove(buf_.data() + gapEnd_ + extra, buf_.data() + gapEnd_, tail * sizeof(Record *));
        gapEnd_ += extra;
    }

    std::vector<Record *> buf_; // rows before the gap, the gap, rows after it
    size_t gapStart_ = 0;
    size_t gapEnd_ = 0;
};

} // namespace tmk
