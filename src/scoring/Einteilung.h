// What the assignments of boats to groups share: the order by a rank field and the meander rule.
#pragma once
#include "platform/db/Table.h"

#include <vector>

namespace tmk {

// The records in the order of the rank field: ranked ones (above 0) ascending, then those without
// a rank (0 or empty); equal ranks and the unranked keep the order given. A boat without a rank
// has no claim to a front place.
std::vector<Bookmark> NachRangOrdnen(Table &t, const QString &feld, const std::vector<Bookmark> &folge);

// The meander rule over n groups: 1, 2, ..., n, n, ..., 2, 1, 1, 2, ...
class Meander {
public:
    explicit Meander(int n) : n_(n < 1 ? 1 : n) {}
    // The group of the next boat, 1 to n.
    int Gruppe() const { return g_; }
    void Weiter()
    {
        if (steigend_) {
            if (++g_ > n_) {
                g_ = n_;
                steigend_ = false;
            }
        } else if (--g_ < 1) {
            g_ = 1;
            steigend_ = true;
        }
    }

private:
    int n_;
    int g_ = 1;
    bool steigend_ = true;
};

} // namespace tmk
