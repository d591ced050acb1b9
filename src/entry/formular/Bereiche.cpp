/*
 * Enables and disables the controls of the work form in numbered areas, so that callers name an
 * area and not its controls. BereichSperren and BereichFreigeben each choose by number and share
 * the small setters above them; larger areas have a routine of their own. The two are not exact
 * mirrors: locking often empties fields and resets shared state, which releasing does not bring
 * back. Area 12 can only be locked, and areas 14, 15 and 16 release the scoring page in parts.
 * Several routines only enable, so they count on an earlier lock to have disabled the rest.
 */
#include "entry/formular/Bereiche.h"

#include "entry/dialoge/OptionenAnzeige.h"
#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/wertung/WertSeite.h"
#include "scoring/WertListe.h"
#include "store/Globals.h"

namespace tmk {

namespace {

// The condition accepts every tag, so controls without one are switched too, unlike in AbTag1.
void Alle(QWidget *panel, bool enabled)
{
    KinderSetzen(panel, enabled, [](int) { return true; });
}

// Controls with tag 0 keep their state. A control that must follow the area therefore needs a
// positive tag.
void AbTag1(QWidget *panel, bool enabled)
{
    KinderSetzen(panel, enabled, [](int t) { return t > 0; });
}

// Null entries are skipped here and in Aktionen.
void Setzen(std::initializer_list<QWidget *> ws, bool enabled)
{
    for (QWidget *w : ws)
        if (w)
            w->setEnabled(enabled);
}

void Aktionen(const std::vector<QAction *> &as, bool enabled)
{
    for (QAction *a : as)
        if (a)
            a->setEnabled(enabled);
}

// The seven actions of the sailors page.
std::vector<QAction *> SeglerAktionen()
{
    THauptaktionen &m = *Hauptaktionen;
    return {m.ActSegSearch, m.ActSegEdit, m.ActSegSingleSel, m.ActSegMultiSel,
            m.ActMultSegDelete, m.ActAllSegDelete, m.ActSegQuittung};
}

bool Geteilt(const TKlassenDaten &k)
{
    // Group scoring or a final-series role 2 to 5: the page shows the fixing row too.
    return k.GR_Wert || (k.FinalRolle >= 2 && k.FinalRolle <= 5);
}

// Brings the scoring page back to its empty state: no race counted, no discards, no class name or
// note, and in PaWe1 only the controls with tag 1 usable.
void Sperren12(TFormA &f)
{
    // One character per race, with race n at index n - 1. The string is changed first and
    // WertWfBoxenSetzen called after it, here as in Freigeben14.
    GewerteteWf = QString(15, QLatin1Char('0'));
    WertWfBoxenSetzen();
    f.SpinEdWeStreich->SetValue(0);
    f.SpinEdWeStreich->setEnabled(false);
    // The two calls complement each other: tag 1 is enabled, every other tag disabled. LaWertung
    // is enabled after both, so neither can leave it grey.
    KinderSetzen(f.PaWe1, true, [](int t) { return t == 1; });
    KinderSetzen(f.PaWe1, false, [](int t) { return t != 1; });
    f.LaWertung->setEnabled(true);
    Alle(f.GrBoxWe3, false);
    f.GrBoxWe3->hide();
    Alle(f.GrBoxWe1, false);
    Alle(f.GrBoxWe2, false);
    Setzen({f.LaKlHinweis, f.MemoKlHinweis}, false);
    f.EdWeKlName->clear();
    f.MemoKlHinweis->clear();
    f.StrGridE->setEnabled(false);
}

// Releases the race choice for the current class. AktKlNr, AnzErgWf and MaxErgWfx must already
// hold the values of that class, since heights, discards and boxes are all derived from them.
void Freigeben14(TFormA &f)
{
    Setzen({f.LaWeKlName, f.EdWeKlName, f.LaWeWf, f.LaWeWfFix, f.GrBoxWe3, f.RBtnWe1, f.RBtnWe2}, true);
    // The clamp keeps the index within 0 to 15: a class number of -1 reads entry 0, and 17 reads
    // entry 15.
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    bool geteilt = Geteilt(k);
    f.LaWeWfFix->setVisible(geteilt);
    // The upper panel at 100 or 74 pixels, or as high as its controls need; the grid takes the
    // rest. A splitter not laid out yet keeps the proportions of its layout.
    QList<int> sizes = f.SplitterWe->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    // With 500 pixels in all, a class with the fixing row gets 100 and 400, another one 74 and
    // 426. If the controls need 120, the split is 120 and 380 in both cases.
    const int oben = std::max(geteilt ? 100 : 74, f.SplitterWe->widget(0)->minimumSizeHint().height());
    // Also false when the total is 0, that is before the first layout, and when the lower part
    // would be left with no height.
    if (total > oben)
        f.SplitterWe->setSizes({oben, total - oben});
    // Discards need at least two races. With 0 or 1 the field is disabled and the number kept for
    // the class is not loaded.
    bool streicher = AnzErgWf > 1;
    if (streicher)
        f.SpinEdWeStreich->SetValue(k.Anz_Strei);
    Setzen({f.SpinEdWeStreich, f.LaWeStreich}, streicher);
    // The loop below writes up to index 14, so the string must have 15 characters. "1101" becomes
    // "110100000000000".
    if (GewerteteWf.size() < 15)
        GewerteteWf = GewerteteWf.leftJustified(15, QLatin1Char('0'));
    // The tag tells the row and the race: 101 to 115 and 201 to 215 both stand for races 1 to 15,
    // the latter being the fixing row. With five races, tag 203 gives n = 3 and is enabled; tag
    // 207 gives n = 7, is not enabled, and index 6 of the string is set to '0'.
    for (QWidget *w : ChildControls(f.PaWe1)) {
        int t = Tag(w);
        int n = 0;
        if (t >= 101 && t <= 115)
            n = t - 100;
        else if (t >= 201 && t <= 215)
            n = t - 200;
        if (n > 0) {
            if (n <= AnzErgWf)
                w->setEnabled(true);
            else
                GewerteteWf[n - 1] = QLatin1Char('0');
            if (t >= 201)
                w->setVisible(geteilt);
        } else if (t >= 301 && t <= 315) {
            // This third row is measured against MaxErgWfx and not against AnzErgWf, and it does
            // not touch the string.
            if (t - 300 <= MaxErgWfx)
                w->setEnabled(true);
        }
    }
    // Has to follow the loop, which may have set races beyond AnzErgWf to '0'.
    WertWfBoxenSetzen();
}

// Offers the columns that suit the scoring of the current class. It only enables, so a box left
// enabled for the previous class stays so unless the page was locked in between.
void Freigeben16(TFormA &f)
{
    const TKlassenDaten &k = Klasse[size_t(std::clamp(AktKlNr, 0, 15))];
    bool orc = k.Wert_Art == QLatin1String("I") || k.Wert_Art == QLatin1String("G");
    f.ChBoxWeBoot->setText(orc ? QStringLiteral("Boot/ORC") : QStringLiteral("Boot/Yardstick"));
    f.ChBoxWeClub->setEnabled(true);
    if (k.Erg_Art == QLatin1String("Z") || k.Erg_Art == QLatin1String("U") || k.Erg_Art == QLatin1String("S"))
        f.ChBoxWeGesZt->setEnabled(true);
    bool handicap = k.Wert_Art == QLatin1String("Y") || k.Wert_Art == QLatin1String("S") || orc;
    // A class with Wert_Art "Y" gets both the boat column and ChBoxWeBerZt. A kangaroo class gets
    // the boat column whatever its Wert_Art, but not ChBoxWeBerZt.
    if (handicap || k.KaenguruhKlasse) {
        f.ChBoxWeBoot->setEnabled(true);
        if (!k.KaenguruhKlasse)
            f.ChBoxWeBerZt->setEnabled(true);
    }
}

// Disables the print options and puts the numbers and choices back to their start values, so the
// next list does not inherit them. Controls of PaRepUnten with tag 1 or less keep their state.
void Sperren31(TFormA &f)
{
    KinderSetzen(f.PaRepUnten, false, [](int t) { return t > 1; });
    Alle(f.GrBoxDr1, false);
    Alle(f.GrBoxDr2, false);
    Alle(f.GrBoxDr3, false);
    Setzen({f.CbDrSiegEhr, f.CbDrPresse, f.LaTeamStreich, f.SpinEdTeamStreich}, false);
    f.SpinEdDrLeerZ->SetValue(0);
    f.SpinEdDrBoote->SetValue(0);
    f.CbDrSpalt->setCurrentIndex(0);
    f.CbDrSeg->setCurrentIndex(0);
    f.SpinEdDrKop->SetValue(1);
}

// First enables everything, then takes back what the list in Listenart cannot use. The order
// matters: a restriction placed before the general release would be undone by it.
void Freigeben31(TFormA &f)
{
    KinderSetzen(f.PaRepUnten, true, [](int t) { return t > 1; });
    Alle(f.GrBoxDr1, true);
    Alle(f.GrBoxDr2, true);
    Alle(f.GrBoxDr3, true);
    Setzen({f.CbDrSiegEhr, f.CbDrPresse}, true);
    Setzen({f.LaTeamStreich, f.SpinEdTeamStreich}, false);
    if (Listenart == 12 && OptionDSVUnterdrueckt()) {
        // The choice moves to RbDrBoot before RbDrClubName is disabled; otherwise a disabled
        // button would stay the chosen one.
        if (f.RbDrClubName->isChecked())
            f.RbDrBoot->setChecked(true);
        f.RbDrClubName->setEnabled(false);
    }
    // Lists 249 and 250 are in the first table only: they lose the file button but keep the HTML
    // button.
    const int ohneDatei[] = {11, 13, 14, 21, 22, 23, 24, 25, 26, 240, 249, 250};
    const int ohneHtml[] = {11, 13, 14, 21, 22, 23, 24, 25, 26, 240};
    if (std::find(std::begin(ohneDatei), std::end(ohneDatei), Listenart) != std::end(ohneDatei))
        f.BtnDrDatei->setEnabled(false);
    if (std::find(std::begin(ohneHtml), std::end(ohneHtml), Listenart) != std::end(ohneHtml))
        f.BtnDrHTML->setEnabled(false);
    if (Listenart == 248)
        Setzen({f.BtnDrPrev, f.BtnDrDruck, f.BtnDrPdf}, false);
    else
        Setzen({f.SpinEdDrKop, f.CbDrWind, f.CbDrRegHinweis}, true);
    // Must stay after the branch above, which has just enabled CbDrWind for list 240 as well. This
    // is also the only list that gets the team discard back, switched off for all lists further
    // up.
    if (Listenart == 240) {
        Setzen({f.CbDrWind, f.CbDrWfZeit}, false);
        Setzen({f.SpinEdTeamStreich, f.LaTeamStreich}, true);
    }
}

// Area 20: the counts of boats entered and started, shown only for an abandoned race.
void Zaehler20(TFormA &f, bool zeigen)
{
    for (QWidget *w : {static_cast<QWidget *>(f.EdWfGemeld), static_cast<QWidget *>(f.LaWfGemeld),
                       static_cast<QWidget *>(f.EdWfGestart), static_cast<QWidget *>(f.LaWfGestart)})
        w->setVisible(zeigen);
}

// Area 30: the list choice and the panel of each checked group of lists.
void Listen30(TFormA &f, bool enabled)
{
    AbTag1(f.PaRep, enabled);
    QRadioButton *knopf[] = {f.RBtnRep1, f.RBtnRep2, f.RBtnRep3, f.RBtnRep4};
    QFrame *panel[] = {f.PaRep1, f.PaRep2, f.PaRep3, f.PaRep4};
    // Only the panel of the checked button is switched; the other three keep their state.
    for (int i = 0; i < 4; ++i)
        if (knopf[i]->isChecked())
            AbTag1(panel[i], enabled);
}

// CbFinalParam stays usable even in the locked area, because ticking it is the way into the
// planning. The take-over button starts disabled in both directions, and the cancel button follows
// the tick.
void Finale34(TFormA &f, bool freigeben)
{
    f.CbFinalParam->setEnabled(true);
    Alle(f.GrBoxFinale, freigeben);
    f.BtnFinalUebernehmen->setEnabled(false);
    f.BtnFinalAbbr->setEnabled(f.CbFinalParam->isChecked());
    // Runs last, so that what it sets for the chosen number of fleet groups is not overwritten by
    // the general release.
    if (freigeben)
        f.SpinEdFlottGrupChange();
}

} // namespace

void BereichSperren(int bereich)
{
    // Nothing is locked or emptied while SpeichernLaeuft or ErgAuswahlVerdeckt is set.
    // BereichFreigeben does not test these two, so a release takes effect even then.
    if (SpeichernLaeuft || ErgAuswahlVerdeckt || !FormA || !Hauptaktionen)
        return;
    TFormA &f = *FormA;
    THauptaktionen &m = *Hauptaktionen;
    switch (bereich) {
    case 1:
        // The label is part of what Alle greys, hence it is enabled again afterwards.
        Alle(f.PaKlOben, false);
        f.LaKlassen->setEnabled(true);
        break;
    case 2:
        f.cxGridKl->setEnabled(false);
        f.TBtnRgBemerk->setEnabled(false);
        m.ActKlBemerk->setEnabled(false);
        Alle(f.PaKlEingabe, false);
        f.PaRgBemerk->hide();
        Setzen({f.PaRgBemerk, f.LaRgBemerk}, false);
        f.MemoRgBemerk->clear();
        break;
    case 3: Setzen({f.Ed2KlNr, f.La2KlNr}, false); break;
    case 4:
        AbTag1(f.PaSe1, false);
        Aktionen(SeglerAktionen(), false);
        break;
    case 5:
        f.cxGridSe->setEnabled(false);
        AbTag1(f.PaSe2, false);
        Aktionen(SeglerAktionen(), false);
        break;
    case 8: Setzen({f.EdEKlNr, f.LaEKlNr}, false); break;
    case 9: Setzen({f.EdEKlName, f.LaEKlName, f.EdEWfNr, f.LaEWfNr}, false); break;
    case 10:
        f.cxGridE->setEnabled(false);
        Aktionen({m.ActErgListe, m.ActErgZE, m.ActErgLeDelete, m.ActErgAllDelete, m.ActErgZtVersatz}, false);
        Setzen({f.BtnDNA, f.BtnDNC}, false);
        break;
    case 12: Sperren12(f); break;
    case 13: Setzen({f.EdWeKlNr, f.LaWeKlNr}, false); break;
    case 17:
        f.EdWfKlNr->clear();
        f.EdWfKlName->clear();
        Setzen({f.LaWfKlNr, f.EdWfKlNr}, false);
        break;
    case 18: Setzen({f.EdWfKlName, f.LaWfKlName}, false); break;
    case 19:
        Alle(f.PaWf2, false);
        // The memo shows the remark of the record; emptied by hand it would write the empty
        // text into a record being edited.
        if (!f.MemoWfBemerk->DataSet() || !f.MemoWfBemerk->DataSet()->Editing())
            f.MemoWfBemerk->SetText(QString());
        break;
    case 20: Zaehler20(f, false); break;
    case 30: Listen30(f, false); break;
    case 31: Sperren31(f); break;
    case 32:
        f.EdDrKlNr->clear();
        f.EdDrKlName->clear();
        // Locking also drops the print selection of classes 1 to 15; releasing area 32 does not
        // restore it.
        for (int k = 1; k <= 15; ++k)
            Klasse[size_t(k)].DruckWahl = false;
        Setzen({f.EdDrKlNr, f.EdDrKlName, f.LaDrKlNr, f.LaDrKlName}, false);
        break;
    case 33: Setzen({f.BtnAnfang, f.BtnGrNeu, f.BtnFinal, f.cxGridSeGr}, false); break;
    case 34: Finale34(f, false); break;
    default: break; // codes without an area
    }
}

void BereichFreigeben(int bereich)
{
    if (!FormA || !Hauptaktionen)
        return;
    TFormA &f = *FormA;
    THauptaktionen &m = *Hauptaktionen;
    switch (bereich) {
    case 1: Alle(f.PaKlOben, true); break;
    case 2:
        f.cxGridKl->setEnabled(true);
        f.TBtnRgBemerk->setEnabled(true);
        m.ActKlBemerk->setEnabled(true);
        Alle(f.PaKlEingabe, true);
        break;
    case 3: Setzen({f.Ed2KlNr, f.La2KlNr}, true); break;
    // Area 4 releases only the panel. Its lock also disables the sailors' actions, and these come
    // back through area 5.
    case 4: AbTag1(f.PaSe1, true); break;
    case 5:
        f.cxGridSe->setEnabled(true);
        AbTag1(f.PaSe2, true);
        // The actions are set broadly first, then SeglerAktionenSetzen refines them by table state
        // and mode. It must come last; if the sailors page is not the active one it returns early
        // and the broad setting remains.
        m.ActSegSearch->setEnabled(false);
        Aktionen({m.ActSegEdit, m.ActSegSingleSel, m.ActSegMultiSel, m.ActMultSegDelete, m.ActAllSegDelete,
                  m.ActSegQuittung},
                 true);
        SeglerAktionenSetzen();
        break;
    case 8: Setzen({f.EdEKlNr, f.LaEKlNr}, true); break;
    case 9: Setzen({f.EdEKlName, f.LaEKlName, f.EdEWfNr, f.LaEWfNr}, true); break;
    case 10: f.cxGridE->setEnabled(true); break;
    case 11: {
        Aktionen({m.ActErgListe, m.ActErgZE, m.ActErgLeDelete, m.ActErgAllDelete, m.ActErgZtVersatz}, true);
        Setzen({f.EdESNr, f.LaESNr}, true);
        // ZieleinlaufModus splits the entry controls: while it is on, ActErgLeDelete is available
        // and BtnDNA, BtnDNC and the controls with tags above 3 are not; while it is off, the
        // reverse holds. Controls with tag 3 are enabled in both cases.
        m.ActErgLeDelete->setEnabled(ZieleinlaufModus);
        Setzen({f.BtnDNA, f.BtnDNC}, !ZieleinlaufModus);
        KinderSetzen(f.PaEUnten, true, [](int t) { return t == 3; });
        KinderSetzen(f.PaEUnten, !ZieleinlaufModus, [](int t) { return t > 3; });
        break;
    }
    case 13: Setzen({f.EdWeKlNr, f.LaWeKlNr}, true); break;
    case 14: Freigeben14(f); break;
    case 15:
        f.StrGridE->setEnabled(true);
        Alle(f.GrBoxWe1, true);
        break;
    case 16: Freigeben16(f); break;
    case 17: Setzen({f.LaWfKlNr, f.EdWfKlNr}, true); break;
    case 18: Setzen({f.EdWfKlName, f.LaWfKlName}, true); break;
    case 19: Alle(f.PaWf2, true); break;
    case 20: Zaehler20(f, true); break;
    case 30: Listen30(f, true); break;
    case 31: Freigeben31(f); break;
    case 32: Setzen({f.LaDrKlNr, f.EdDrKlNr, f.EdDrKlName, f.LaDrKlName}, true); break;
    case 33: Setzen({f.BtnAnfang, f.BtnGrNeu, f.BtnFinal, f.cxGridSeGr}, true); break;
    case 34: Finale34(f, true); break;
    default: break;
    }
}

} // namespace tmk
