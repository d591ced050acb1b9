// Data-bound controls of the work form name their data sources, which exist only once the data
// module is created right after the form: the page builders note each binding here, and the
// start-up applies them all when the data module stands.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"

#include <QString>

namespace tmk {

void Binden(DbControl *control, const QString &dataSource, const QString &field);
void Binden(DbGrid *grid, const QString &dataSource);
void Binden(DbNavigator *nav, const QString &dataSource);
// Applies every noted binding to the data module's data sources.
void BindungenAnwenden();
// Forgets the noted bindings (the forms are gone).
void BindungenVergessen();

} // namespace tmk
