/*
 * Collects data bindings as closures in one static list and runs them in the order noted once the
 * data module stands. Applying keeps the list, so a second run binds the same controls again until
 * the list is cleared.
 */
#include "entry/formular/Bindungen.h"

#include "store/DataMod.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace tmk {

namespace {

std::vector<std::function<void(TDataModule2 &)>> &Liste()
{
    static std::vector<std::function<void(TDataModule2 &)>> l;
    return l;
}

DataSource *Quelle(TDataModule2 &dm, const QString &name)
{
    DataSource *ds = dm.FindDataSource(name);
    Q_ASSERT_X(ds, "Binden", qPrintable(name));
    return ds;
}

} // namespace

void Binden(DbControl *control, const QString &dataSource, const QString &field)
{
    // The control is captured as a plain pointer, so it must still exist whenever the bindings are
    // applied; the grid and navigator closures skip a destroyed widget.
    Liste().push_back([control, dataSource, field](TDataModule2 &dm) {
        control->SetDataField(field);
        control->SetDataSource(Quelle(dm, dataSource));
    });
}

void Binden(DbGrid *grid, const QString &dataSource)
{
    QPointer<DbGrid> g = grid;
    Liste().push_back([g, dataSource](TDataModule2 &dm) {
        if (g)
            g->SetDataSource(Quelle(dm, dataSource));
    });
}

void Binden(DbNavigator *nav, const QString &dataSource)
{
    QPointer<DbNavigator> n = nav;
    Liste().push_back([n, dataSource](TDataModule2 &dm) {
        if (n)
            n->SetDataSource(Quelle(dm, dataSource));
    });
}

void BindungenAnwenden()
{
    for (auto &f : Liste())
        f(*DataModule2);
}

void BindungenVergessen() { Liste().clear(); }

} // namespace tmk
