#include "entry/SeglerPruefen.h"

#include "entry/UnitA.h"

#include <QLineEdit>

namespace tmk {

TSegelNrEingabe SegelNrEingabe()
{
    auto text = [](const char *name) {
        auto *e = FormA ? qobject_cast<QLineEdit *>(FormA->SeglerFelder.value(QLatin1String(name))) : nullptr;
        return e ? e->text() : QString();
    };
    return {text("EdSNr"), text("EdNat")};
}

// The field checks come with the page's field handlers; until then a field keeps what was typed.
void SeglerFeldPruefen(const QString &) {}

} // namespace tmk
