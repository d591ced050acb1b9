/*
 * Lets the table's before-post run the same exit handlers as leaving an edit does, chosen by the
 * edit's name, and supplies the sail number and nation as they stand on the page. Both functions
 * cope with a form that does not exist yet.
 */
#include "entry/segler/SeglerPruefen.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/segler/SeglerFelder.h"

#include <QLineEdit>

namespace tmk {

TSegelNrEingabe SegelNrEingabe()
{
    auto text = [](const char *name) {
        // Without a form, or without a line edit of that name, the text is empty.
        auto *e = FormA ? qobject_cast<QLineEdit *>(FormA->SeglerFelder.value(QLatin1String(name))) : nullptr;
        return e ? e->text() : QString();
    };
    return {text("EdSNr"), text("EdNat")};
}

bool SeglerFeldPruefen(const QString &edit)
{
    if (!FormA)
        return true;
    bool ok = true;
    // Names not listed here pass as accepted, and exits without a result cannot stop the post.
    // "EdSK3" has five characters and its last one gives class field 3.
    if (edit == QLatin1String("EdStmJGL"))
        GeburtsdatumExit(1);
    else if (edit == QLatin1String("EdVschJGL"))
        GeburtsdatumExit(2);
    else if (edit == QLatin1String("EdVsch2JGL"))
        GeburtsdatumExit(3);
    else if (edit == QLatin1String("EdPKl"))
        ok = EdPKlExit();
    else if (edit.startsWith(QLatin1String("EdSK")) && edit.size() == 5)
        ok = EdSKExit(edit.right(1).toInt());
    else if (edit == QLatin1String("EdStmDSV"))
        ok = DSVExit(1);
    else if (edit == QLatin1String("EdVschDSV"))
        ok = DSVExit(2);
    else if (edit == QLatin1String("EdVsch2DSV"))
        ok = DSVExit(3);
    else if (edit == QLatin1String("EdStmClub"))
        ClubExit(1);
    else if (edit == QLatin1String("EdVschClub"))
        ClubExit(2);
    else if (edit == QLatin1String("EdVsch2Club"))
        ClubExit(3);
    else if (edit == QLatin1String("EdBoot"))
        EdBootExit(true);
    else if (edit == QLatin1String("EdYstK"))
        ok = EdYstKExit();
    else if (edit == QLatin1String("EdTeam"))
        ok = EdTeamExit();
    // This post stops for the refusal: the next one need not be held for it.
    if (!ok)
        SeglerAbweisungVergessen();
    return ok;
}

} // namespace tmk
