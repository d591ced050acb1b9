// Keeping the optional crew table (crew members 4 to 6) in step with the sailors.
#pragma once
#include <QString>

namespace tmk {

// Creates the crew table and gives every sailor a crew record.
void CrewSaetzeErgaenzen();
// Follows a change of a sailor's key in the crew table.
void CrewSSNrAendern(const QString &neu, const QString &alt);

} // namespace tmk
