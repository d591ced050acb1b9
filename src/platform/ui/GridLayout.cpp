/*
 * Saves a grid's column order, widths, visibility and sorting to an ini section and applies them
 * again. Storing writes one list of column names for the order plus one entry per column in the
 * form width, visible, sort. Restoring works in the same two steps: it first rearranges the header
 * sections from the list, then reads the entries column by column and collects the sort keys,
 * which are applied together at the end.
 */
#include "platform/ui/GridLayout.h"

#include "platform/text/IniFile.h"
#include "platform/ui/DbGrid.h"

#include <QHeaderView>
#include <algorithm>

namespace tmk {

namespace {

const QString kVersionKey = QStringLiteral("Version");
const QString kColumnsKey = QStringLiteral("Columns");

QString ColumnKey(const DbGridColumn *c) { return QStringLiteral("Column.") + c->Name(); }

// A letter for the direction followed by the sort index, such as D2; an unsorted column gives an
// empty text, so its entry ends in a comma, as in "120,1,".
QString SortText(const DbGridColumn *c)
{
    switch (c->SortOrder()) {
    case SortOrder::Ascending: return QStringLiteral("A%1").arg(c->SortIndex());
    case SortOrder::Descending: return QStringLiteral("D%1").arg(c->SortIndex());
    case SortOrder::None: break;
    }
    return QString();
}

struct StoredSort {
    int Index;
    DbGridColumn *Column;
    SortOrder Order;
};

} // namespace

void StoreGridLayout(const DbGrid &grid, const QString &iniFileName, const QString &section)
{
    IniFile ini(iniFileName);
    // Erased first so that entries of columns the grid no longer has do not survive in the
    // section.
    ini.EraseSection(section);
    ini.WriteString(section, kVersionKey, QStringLiteral("1"));
    QStringList names;
    const QList<DbGridColumn *> order = grid.ColumnsInViewOrder();
    for (const DbGridColumn *c : order)
        names << c->Name();
    ini.WriteString(section, kColumnsKey, names.join(QLatin1Char(';')));
    for (const DbGridColumn *c : order)
        ini.WriteString(section, ColumnKey(c),
                        QStringLiteral("%1,%2,%3").arg(c->Width()).arg(c->Visible() ? 1 : 0).arg(SortText(c)));
}

bool RestoreGridLayout(DbGrid &grid, const QString &iniFileName, const QString &section)
{
    const IniFile ini(iniFileName);
    if (!ini.SectionExists(section))
        return false;

    // Order: the named columns take the places the named columns had, in the stored order;
    // the others stay where they are.
    QList<DbGridColumn *> listed;
    const QStringList names =
        ini.ReadString(section, kColumnsKey, QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &n : names) {
        DbGridColumn *c = grid.ColumnByName(n.trimmed());
        // A name listed twice counts once; otherwise the list would hold more columns than there
        // are places for them.
        if (c && !listed.contains(c))
            listed.append(c);
    }
    // With the columns A B C D in view and "D;B" stored, B and D give up their places and these
    // are filled with D, then B: the result is A D C B.
    QList<DbGridColumn *> order = grid.ColumnsInViewOrder();
    qsizetype next = 0;
    for (auto &slot : order)
        if (listed.contains(slot))
            slot = listed[next++];
    QHeaderView *h = grid.horizontalHeader();
    // Runs from left to right: the places before v are already final, and moving a section from
    // further right to v leaves them untouched.
    for (int v = 0; v < order.size(); ++v) {
        const int from = h->visualIndex(order[v]->LogicalIndex());
        if (from != v)
            h->moveSection(from, v);
    }

    // Widths, visibility and sorting of every column the section has.
    std::vector<StoredSort> sorts;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        DbGridColumn *c = grid.Columns(i);
        const QString key = ColumnKey(c);
        if (!ini.ValueExists(section, key))
            continue;
        // A missing part reads as an empty text and is skipped by the checks below, so a short or
        // damaged entry changes only what it holds properly.
        const QStringList parts = ini.ReadString(section, key, QString()).split(QLatin1Char(','));
        bool ok = false;
        const int width = parts.value(0).trimmed().toInt(&ok);
        if (ok && width > 0)
            c->SetWidth(width);
        const QString vis = parts.value(1).trimmed();
        if (vis == QLatin1String("0") || vis == QLatin1String("1"))
            c->SetVisible(vis == QLatin1String("1"));
        const QString sort = parts.value(2).trimmed().toUpper();
        if (sort.size() >= 2 && (sort[0] == QLatin1Char('A') || sort[0] == QLatin1Char('D'))) {
            const int idx = sort.mid(1).toInt(&ok);
            if (ok)
                sorts.push_back({idx, c, sort[0] == QLatin1Char('A') ? SortOrder::Ascending
                                                                      : SortOrder::Descending});
        }
    }
    // Columns are visited in the grid's order, but the keys must be applied by their stored index.
    // Only the relative order counts: 2 and 5 work like 0 and 1, and equal indexes keep the column
    // order.
    std::stable_sort(sorts.begin(), sorts.end(),
                     [](const StoredSort &a, const StoredSort &b) { return a.Index < b.Index; });
    grid.ClearSorting();
    for (const StoredSort &s : sorts)
        grid.SortBy(s.Column, s.Order, true);
    return true;
}

} // namespace tmk
