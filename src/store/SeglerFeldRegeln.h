// The rules of single sailor fields that the sailors page and the entry import share, so that a
// value one of them stores the other (and the regatta CSV import) accepts.
#pragma once
#include <QString>

#include <optional>

namespace tmk {

// The yardstick correction as it is stored: blanks dropped, one digit 1 to 9 gets "+" in front;
// "+1" to "+9" and "-1" to "-9" stand. "" for an empty text; none for anything else.
std::optional<QString> YstKorrekturText(const QString &text);

// A number the field of the sailors table may hold (the range of ILC, GPH, PLT, PLD, QualRg and
// the fees, set on Segler's fields when the data module is made).
bool SeglerWertErlaubt(const QString &feld, double wert);

} // namespace tmk
