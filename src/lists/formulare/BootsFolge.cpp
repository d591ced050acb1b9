#include "lists/formulare/BootsFolge.h"

#include "lists/DruckWerte.h"
#include "platform/db/TableFile.h"
#include "platform/db/TableWalk.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QScopedValueRollback>

namespace tmk {

QString BugNrListenSchluessel(const QString &bugNr)
{
    if (!bugNr.isEmpty() && bugNr.front() >= QLatin1Char('0') && bugNr.front() <= QLatin1Char('9'))
        return bugNr.rightJustified(12, QLatin1Char(' '));
    return bugNr;
}

namespace {

// The bow numbers' keys into Sort of every boat the view shows, in its primary order (a post
// then moves no record of the walk).
void BugNrSortSchreiben(Table &seg)
{
    // A list being printed is no change of the regatta: the posts below run as an internal pass.
    const QScopedValueRollback<bool> intern(NachwertungAktiv, true);
    if (seg.Editing())
        seg.CheckBrowseMode();
    const TableWalk halt(seg, TableWalk::FreezeOnly);
    seg.SetIndexName(QString());
    const WriteBatch stapel;
    Field &bug = seg.FieldByName(QStringLiteral("BugNr"));
    Field &sort = seg.FieldByName(QStringLiteral("Sort"));
    for (seg.First(); !seg.Eof(); seg.Next()) {
        const QString schluessel = BugNrListenSchluessel(bug.AsString());
        if (sort.AsString() == schluessel)
            continue;
        seg.Edit();
        sort.SetAsString(schluessel);
        seg.Post();
    }
}

} // namespace

void SegDrListenFolge(const TListenOptionen &o)
{
    if (!DataModule2 || !DataModule2->SegDr.Active())
        return;
    Table &seg = DataModule2->SegDr;
    if (o.YachtName && o.YachtNameDr) {
        seg.SetIndexName(QStringLiteral("YACHTNAME"));
    } else if (o.BugNr && o.BugNrDr) {
        BugNrSortSchreiben(seg);
        seg.SetIndexName(QStringLiteral("SORT"));
    } else {
        seg.SetIndexName(QString());
    }
    seg.First();
}

} // namespace tmk
