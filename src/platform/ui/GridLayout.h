// Storing and restoring the layout of a data grid in an ini file ("GridView.ini").
//
// A layout is one section of the file, named by the caller (the view's name, or a name such as
// "StammTemp"). It holds the columns' order, widths, visibility and sorting; the format is ours
// and is described in docs/ui-grid.md. Storing rewrites only that section; the rest of the file
// stays as it is.
//
// Restoring applies what the section says to the columns the grid has: columns the section names
// but the grid lacks are ignored, columns the section does not name keep their state and their
// places, and a section the file does not hold restores nothing.
#pragma once
#include <QString>

namespace tmk {

class DbGrid;

void StoreGridLayout(const DbGrid &grid, const QString &iniFileName, const QString &section);
// False when the file has no such section (nothing changes then).
bool RestoreGridLayout(DbGrid &grid, const QString &iniFileName, const QString &section);

} // namespace tmk
