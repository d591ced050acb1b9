/*
 * Connects the sailors page's edits with the checks run for them. Controls are found by name in
 * FormA's SeglerFelder, and a check is chosen by the name of the edit.
 */
#include "entry/SeglerPruefen.h"

#include "entry/SeglerFelder.h"
#include "entry/UnitA.h"

#include <QLineEdit>

namespace tmk {

TSegelNrEingabe SegelNrEingabe()
{
    auto text = [](const char *name) {
        // Without the form, or when the name is unknown or not a line edit, the text is empty, so
        // the caller gets no error.
        auto *e = FormA ? qobject_cast<QLineEdit *>(FormA->SeglerFelder.value(QLatin1String(name))) : nullptr;
        return e ? e->text() : QString();
    };
    return {text("EdSNr"), text("EdNat")};
}

bool SeglerFeldPruefen(const QString &edit)
{
    if (!FormA)
        return true;
    // Only the class checks EdPKl and EdSK pass on a verdict of their own; the other checks run
    // and count as passed.
    if (edit == QLatin1String("EdStmJGL"))
        GeburtsdatumExit(1);
    else if (edit == QLatin1String("EdVschJGL"))
        GeburtsdatumExit(2);
    else if (edit == QLatin1String("EdVsch2JGL"))
        GeburtsdatumExit(3);
    else if (edit == QLatin1String("EdPKl"))
        return EdPKlExit();
    else if (edit.startsWith(QLatin1String("EdSK")) && edit.size() == 5)
        return EdSKExit(edit.right(1).toInt());
    else if (edit == QLatin1String("EdStmClub"))
        ClubExit(1);
    else if (edit == QLatin1String("EdVschClub"))
        ClubExit(2);
    else if (edit == QLatin1String("EdVsch2Club"))
        ClubExit(3);
    else if (edit == QLatin1String("EdBoot"))
        EdBootExit(true);
    else if (edit == QLatin1String("EdYstK"))
        EdYstKExit();
    return true;
}

} // namespace tmk
