/*
 * Orders boats by a rank field: one pass reads the ranks through the table cursor, then the pairs
 * are sorted without it.
 */
#include "scoring/Einteilung.h"

#include <algorithm>

namespace tmk {

std::vector<Bookmark> NachRangOrdnen(Table &t, const QString &feld, const std::vector<Bookmark> &folge)
{
    const Field &rang = t.FieldByName(feld);
    struct Boot {
        Bookmark b;
        int rang;
    };
    std::vector<Boot> boote;
    boote.reserve(folge.size());
    for (Bookmark b : folge) {
        // Stale bookmarks drop out, so the result can be shorter than folge.
        if (!t.BookmarkValid(b))
            continue;
        t.GotoBookmark(b);
        boote.push_back({b, rang.IsNull() ? 0 : rang.AsInteger()});
    }
    std::stable_sort(boote.begin(), boote.end(), [](const Boot &a, const Boot &b) {
        const bool aRang = a.rang > 0, bRang = b.rang > 0;
        // Ranks 0, 2, -1, 1 come out as 1, 2, 0, -1.
        if (aRang != bRang)
            return aRang;
        return aRang && a.rang < b.rang;
    });
    std::vector<Bookmark> ergebnis;
    ergebnis.reserve(boote.size());
    for (const Boot &b : boote)
        ergebnis.push_back(b.b);
    return ergebnis;
}

} // namespace tmk
