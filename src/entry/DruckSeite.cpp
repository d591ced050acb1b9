/*
 * Derives the kind of printed list from two levels of radio buttons: the checked group selects a
 * panel, and the tag of the button checked in it becomes Listenart.
 */
#include "entry/DruckSeite.h"

#include "entry/Bereiche.h"
#include "entry/UnitA.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Globals.h"

namespace tmk {

void DruckSeiteEinrichten()
{
    TFormA &f = *FormA;
    // Stays 0 if no group or no list button is checked, which leads to the branch that clears the
    // class choice.
    Listenart = 0;
    QRadioButton *gruppen[] = {f.RBtnRep1, f.RBtnRep2, f.RBtnRep3, f.RBtnRep4};
    QFrame *panels[] = {f.PaRep1, f.PaRep2, f.PaRep3, f.PaRep4};
    for (int i = 0; i < 4; ++i) {
        if (!gruppen[i]->isChecked())
            continue;
        for (QWidget *w : ChildControls(panels[i]))
            if (auto *b = qobject_cast<QRadioButton *>(w); b && b->isChecked())
                Listenart = Tag(b);
    }
    if (Listenart >= 10 && Listenart <= 255) {
        if (DataModule2 && DataModule2->Klassen.Active())
            BereichFreigeben(32);
    } else {
        f.EdDrKlNr->clear();
        f.EdDrKlName->clear();
        for (int k = 1; k <= 15; ++k)
            Klasse[size_t(k)].DruckWahl = false;
        BereichSperren(32);
        BereichSperren(31);
    }
}

} // namespace tmk
