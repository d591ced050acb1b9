/*
 * Empties the scoring page and sets its race boxes from the shared globals Klasse, AktKlNr and
 * GewerteteWf. Each function first checks that the form exists, so a call before the form is built
 * has no effect on any control.
 */
#include "entry/WertungSeite.h"

#include "entry/Bereiche.h"
#include "entry/UnitA.h"
#include "platform/ui/Tags.h"
#include "scoring/WertListe.h"
#include "scoring/Wertungslauf.h"
#include "store/Globals.h"

#include <algorithm>

namespace tmk {

bool WfBoxenBereit = false;

void ErgGridLeeren()
{
    if (!FormA || !FormA->StrGridE)
        return;
    FormA->StrGridE->ClearCells();
    FormA->StrGridE->SetSize(4, 3);
}

void ErgGridFuellen()
{
    ErgGridLeeren();
}

void WertSeiteZuruecksetzen()
{
    ErgGridLeeren();
    if (FormA == nullptr)
        return;
    FormA->EdWeKlNr->clear();
    FormA->EdWeKlName->clear();
    BereichSperren(12);
    BereichFreigeben(13);
    if (FormA->EdWeKlNr->isEnabled() && FormA->EdWeKlNr->isVisible())
        FormA->EdWeKlNr->setFocus();
}

void WertWfBoxenSetzen()
{
    if (!FormA || !FormA->PaWe1)
        return;
    WfBoxenBereit = false;
    // The clamp keeps the index within 0 to 15; an AktKlNr of 20 would read entry 15.
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    bool geteilt = k.GR_Wert || k.MOF;
    for (QWidget *w : ChildControls(FormA->PaWe1)) {
        auto *box = qobject_cast<QCheckBox *>(w);
        if (!box)
            continue;
        int t = Tag(box);
        bool fix = t >= 201 && t <= 215;
        if (!fix && !(t >= 101 && t <= 115))
            continue;
        // Tag 207 means the fix box of race 7, tag 107 its scoring box.
        int n = fix ? t - 200 : t - 100;
        QChar flag = WfKennung(GewerteteWf, n);
        // Without GR_Wert or MOF nothing is fixed: the fix boxes are cleared and the scoring boxes
        // follow WfSerie alone.
        if (!geteilt) {
            box->setChecked(!fix && WfSerie(GewerteteWf, n));
            continue;
        }
        if (fix)
            box->setChecked(flag == QLatin1Char('2') || flag == QLatin1Char('5'));
        else
            box->setChecked(WfGewertet(GewerteteWf, n));
        if (k.MOF && flag == QLatin1Char('2'))
            box->setEnabled(false);
    }
    WfBoxenBereit = true;
}

} // namespace tmk
