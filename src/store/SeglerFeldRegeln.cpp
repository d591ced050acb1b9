#include "store/SeglerFeldRegeln.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "store/DataMod.h"

namespace tmk {

std::optional<QString> YstKorrekturText(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return t;
    const auto einsBisNeun = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); };
    if (t.size() == 1 && einsBisNeun(t[0]))
        t.prepend(QLatin1Char('+'));
    if (t.size() == 2 && (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) && einsBisNeun(t[1]))
        return t;
    return std::nullopt;
}

bool SeglerWertErlaubt(const QString &feld, double wert)
{
    // The rule lies on the persistent field of the sailors view the page edits.
    const Field *f = DataModule2->Segler.FindField(feld);
    return !f || f->InRange(wert);
}

} // namespace tmk
