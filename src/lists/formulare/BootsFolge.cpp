#include "lists/formulare/BootsFolge.h"

#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace tmk {

QString BugNrListenSchluessel(const QString &bugNr)
{
    if (!bugNr.isEmpty() && bugNr.front() >= QLatin1Char('0') && bugNr.front() <= QLatin1Char('9'))
        return bugNr.rightJustified(12, QLatin1Char(' '));
    return bugNr;
}

namespace {

// Writes a key into Sort of every boat the view shows, walking it in its primary order (a post
// then moves no record of the walk); the key of the i-th boat of that order.
void SortSchreiben(Table &seg, const std::function<QString(Table &, int)> &schluesselVon)
{
    // A list being printed is no change of the regatta: the posts below run as an internal pass.
    const QScopedValueRollback<bool> intern(NachwertungAktiv, true);
    if (seg.Editing())
        seg.CheckBrowseMode();
    const TableWalk halt(seg, TableWalk::FreezeOnly);
    seg.SetIndexName(QString());
    const WriteBatch stapel;
    Field &sort = seg.FieldByName(QStringLiteral("Sort"));
    int i = 0;
    for (seg.First(); !seg.Eof(); seg.Next(), ++i) {
        const QString schluessel = schluesselVon(seg, i);
        if (sort.AsString() == schluessel)
            continue;
        seg.Edit();
        sort.SetAsString(schluessel);
        seg.Post();
    }
}

} // namespace

void SegDrNachYachtName(Table &seg)
{
    // The names in the view's primary order, then their places in the German order.
    std::vector<QString> namen;
    {
        const TableWalk halt(seg, TableWalk::FreezeOnly);
        seg.SetIndexName(QString());
        const Field &name = seg.FieldByName(QStringLiteral("YachtName"));
        for (seg.First(); !seg.Eof(); seg.Next())
            namen.push_back(name.AsString());
    }
    std::vector<int> folge(namen.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&namen](int a, int b) { return TextVor(namen[size_t(a)], namen[size_t(b)]); });
    std::vector<int> platz(namen.size());
    for (size_t p = 0; p < folge.size(); ++p)
        platz[size_t(folge[p])] = int(p) + 1;
    SortSchreiben(seg, [&platz](Table &, int i) {
        return QString::number(size_t(i) < platz.size() ? platz[size_t(i)] : 0).rightJustified(6, QLatin1Char('0'));
    });
    seg.SetIndexName(QStringLiteral("SORT"));
}

void SegDrListenFolge(const TListenOptionen &o)
{
    if (!DataModule2 || !DataModule2->SegDr.Active())
        return;
    Table &seg = DataModule2->SegDr;
    if (o.YachtName && o.YachtNameDr) {
        SegDrNachYachtName(seg);
    } else if (o.BugNr && o.BugNrDr) {
        SortSchreiben(seg, [](Table &t, int) { return BugNrListenSchluessel(FeldText(t, QStringLiteral("BugNr"))); });
        seg.SetIndexName(QStringLiteral("SORT"));
    } else {
        seg.SetIndexName(QString());
    }
    seg.First();
}

} // namespace tmk
