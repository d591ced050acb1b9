/*
 * Prints by moving the grid's focus from one marked row to the next, because the report takes its
 * values from the current sailor. Each round focuses the row, reads the print values and then
 * prints, and this order must stay.
 */
#include "entry/segler/Quittungen.h"

#include "entry/drucken/DruckSeite.h"
#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "lists/formulare/Quittung.h"
#include "platform/db/DbError.h"
#include "store/DataMod.h"
#include "store/Globals.h"

#include <QScopeGuard>

namespace tmk {

void QuittungenDrucken()
{
    Table &s = DataModule2->Segler;
    if (!FormA || !FormA->isVisible() || !s.Active() || s.IsEmpty() || !RepQuittungForm)
        return;
    TFormA &f = *FormA;
    Report &r = RepQuittungForm->QuickRep1;
    f.SetDruckReport(&r);
    // Set up after the early return, so a call that prints nothing leaves the selection alone.
    // From here on it runs however the function ends.
    const auto ende = qScopeGuard([&f] {
        f.cxGridSe->ClearSelection();
        if (f.TBtnSeMultiSelect->Down()) {
            KinderSetzen(f.PaSe2, false, [](int t) { return t > 8; });
            if (QWidget *la = f.SeglerFelder.value(QStringLiteral("LaPKl")))
                la->setEnabled(false);
            f.EdPKl->setEnabled(false);
        }
        SeglerAktionenSetzen();
    });
    const QList<Bookmark> markiert = f.cxGridSe->SelectedRecords();
    DbGrid &g = *f.cxGridSe;
    for (const Bookmark b : markiert) {
        const int zeile = g.RowOf(b);
        if (zeile < 0)
            continue;
        // An EAbort passes without a message and the loop goes on with the next row.
        try {
            // The focused row is the current sailor, whose receipt the form prints.
            g.SetFocusedRow(zeile);
            DruckWerteLesen();
            r.Print();
        } catch (const EAbort &) {
        } catch (...) {
            FehlerMeldung(422);
            if (!r.Cancelled())
                r.Cancel();
        }
    }
}

} // namespace tmk
