/*
 * Runs the work that belongs to a page change, in two steps around the switch.
 * PageControl1Changing still sees the old page as active: it posts pending edits, clears or locks
 * what belongs to that page, and may refuse. PageControl1Change then sees the new page and
 * refreshes its tables, reapplies its grid mode and sets the menus. The two share the flag
 * SeitenWechsel, which the first sets on some pages and the second clears.
 */
#include "entry/formular/Seitenwechsel.h"

#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Bereiche.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/formular/GitterModi.h"
#include "store/KlassenTabelle.h"
#include "entry/segler/SeglerPruefen.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/drucken/DruckSeite.h"
#include "platform/ui/Guard.h"
#include "entry/finale/FinalSeite.h"
#include "entry/gruppen/GruppenSeite.h"
#include "scoring/Finale.h"
#include "entry/wertung/KlHinweis.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertListe.h"
#include "scoring/WertungSeite.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenAnzeige.h"
#include "store/Stammdaten.h"

namespace tmk {

// Only the sailors page can refuse the change, when its record is being edited and the sail number
// fails the check. The other branches fall through to true.
bool PageControl1Changing()
{
    TFormA &f = *FormA;
    TDataModule2 &dm = *DataModule2;
    QWidget *seite = f.PageControl1->ActivePage();
    if (seite == f.TSheetKlassen) {
        // The open class record is posted before KlassenLaden, which would otherwise run with the
        // edit still pending.
        if (dm.Klassen.Editing())
            dm.Klassen.Post();
        KlassenLaden();
        // The sheet's exit: the sailors page follows the classes as they are now.
        TSheetKlassenExit();
        if (dm.Regatta.Editing())
            dm.Regatta.Post();
    } else if (seite == f.TSheetSegler) {
        if (dm.Segler.Active()) {
            bool erlaubt = true;
            if (dm.Segler.Editing()) {
                if (SegelNrPruefen(SegelNrEingabe()))
                    dm.Segler.Post();
                else
                    erlaubt = false;
            }
            // The count runs after a successful post, and also when the change is about to be
            // refused.
            KlassenSeglerZaehlen();
            if (!erlaubt) {
                FokusWennMoeglich(f.EdSNr);
                return false;
            }
        }
    } else if (seite == f.TSheetErgebnisse) {
        // Set before posting, so code run by SegPosten already sees that the page is being left.
        // It cannot stay set after a refusal, because this branch never refuses.
        SeitenWechsel = true;
        SegPosten();
        if (GrupNachwertungFaellig)
            GruppenWfNachwerten();
        if (SeglerWahlZE)
            SeglerWahlZE->hide();
    } else if (seite == f.TSheetClubs) {
        if (dm.Clubs.Active())
            dm.Clubs.SetIndexName(QString());
        Hauptaktionen->MenuClubs->setEnabled(false);
    } else if (seite == f.TSheetWertung) {
        KlHinweisSpeichern();
        WertListeFreigeben();
        ErgGridLeeren();
        f.EdWeKlNr->clear();
        f.EdWeKlName->clear();
        BereichSperren(12);
        if (dm.Klassen.Active())
            BereichFreigeben(13);
        // The page is still active at this point, so the field can take the focus if it is
        // enabled.
        FokusWennMoeglich(f.EdWeKlNr);
    } else if (seite == f.TSheetBoote) {
        if (dm.Boote.Active())
            dm.Boote.SetIndexName(QString());
        Hauptaktionen->MenuBoote->setEnabled(false);
    } else if (seite == f.TSheetDrucken) {
        SeitenWechsel = true;
    } else if (seite == f.TSheetStammdaten) {
        Hauptaktionen->MenuStamm->setEnabled(false);
    } else if (seite == f.TSheetGruppen) {
        KlassenSeglerZaehlen();
    }
    return true;
}

void PageControl1Change()
{
    TFormA &f = *FormA;
    TDataModule2 &dm = *DataModule2;
    SeitenWechsel = false;
    QWidget *seite = f.PageControl1->ActivePage();
    if (seite == f.TSheetKlassen) {
        BearbeitenMenueFiltern(1);
        StammAktionenSetzen();
    } else if (seite == f.TSheetSegler) {
        if (dm.Segler.Active())
            dm.Segler.Refresh();
        SeglerAktionenSetzen();
        Ed2KlNrExit();
    } else if (seite == f.TSheetErgebnisse) {
        BearbeitenMenueFiltern(3);
        if (ErgEingabeAktiv && dm.Seg.Active()) {
            if (!f.EdEKlNr->text().isEmpty()) {
                // The field is marked as modified, as if just typed, before its exit handler is
                // called by hand. The class comes first and the race second.
                f.EdEKlNr->setModified(true);
                EdEKlNrExit();
            }
            if (!f.EdEWfNr->text().isEmpty()) {
                f.EdEWfNr->setModified(true);
                GrupHinweisAus = true;
                EdEWfNrExit();
            }
            ErgAuswahlVerdeckt = false;
        }
        if (ZieleinlaufModus) {
            if (SeglerWahlZE)
                SeglerWahlZE->show();
            ErgEingabeSortieren();
            FokusWennMoeglich(f.EdESNr);
        } else if (SeglerWahlZE) {
            SeglerWahlZE->hide();
        }
    } else if (seite == f.TSheetClubs) {
        BearbeitenMenueFiltern(0);
        // The button that was left down decides the mode, so a page comes back in the mode it was
        // left in.
        if (f.TBtnClEdit->Down())
            ClubEditModus();
        else
            ClubMehrfachModus();
        ClAutoOeffnen();
        // The mode switch skips its refresh while the table is closed, so Active is asked again
        // after ClAutoOeffnen.
        if (dm.Clubs.Active())
            dm.Clubs.Refresh();
        ClubsAktionenSetzen();
    } else if (seite == f.TSheetWfProtokoll) {
        WindFelderEinrichten();
        BearbeitenMenueFiltern(0);
    } else if (seite == f.TSheetBoote) {
        BearbeitenMenueFiltern(0);
        if (f.TBtnBoEdit->Down())
            BootEditModus();
        else
            BootMehrfachModus();
        BoAutoOeffnen();
        if (dm.Boote.Active())
            dm.Boote.Refresh();
        BooteAktionenSetzen();
        FokusWennMoeglich(f.cxGridBo);
    } else if (seite == f.TSheetDrucken) {
        f.LaDrDrucken->move(792, 32);
        f.LaDrDrucken->raise();
        BearbeitenMenueFiltern(0);
        f.EdDrKlNr->clear();
        f.EdDrKlName->clear();
        f.RBtnRep1_3->setEnabled(!OptionDSVUnterdrueckt());
        // Print marks do not survive a return to the page: classes 1 to 15 all start unselected.
        for (int k = 1; k <= 15; ++k)
            Klasse[size_t(k)].DruckWahl = false;
        if (!dm.Klassen.Active())
            BereichSperren(32);
        BereichSperren(31);
        DruckSeiteEinrichten();
    } else if (seite == f.TSheetWertung) {
        BearbeitenMenueFiltern(0);
    } else if (seite == f.TSheetStammdaten) {
        BearbeitenMenueFiltern(0);
        if (dm.Stamm.Active())
            dm.Stamm.Refresh();
        if (dm.SeSta.Active())
            dm.SeSta.Refresh();
        // The multi-selection mode refreshes Stamm once more itself; the edit mode does not, which
        // is why the refresh stands above.
        if (f.TBtnStaMultSel->Down())
            StammMehrfachModus();
        else
            StammEditModus();
    } else if (seite == f.TSheetGruppen) {
        BearbeitenMenueFiltern(0);
        GruppenSeiteEinrichten();
    } else if (seite == f.TSheetMO_F) {
        FinalSpaltenEinrichten();
        f.cxGridSeMei->Refresh();
        // The box needs both conditions: with the parameter checked but FinalWfGewertet false it
        // stays disabled.
        f.ChBoxFinalFlotte->setEnabled(f.CbFinalParam->isChecked() && MOFParameter.FinalWfGewertet);
    }
}

void SeitenwechselVerbinden()
{
    FormA->PageControl1->OnChanging = [] {
        bool erlaubt = true;
        // Refusal and failure travel separately: a rejected sail number comes back through erlaubt
        // and keeps the page, while an exception makes Guarded return false and the page still
        // changes.
        if (!Guarded([&] { erlaubt = PageControl1Changing(); }))
            return true; // a failed step reports itself; the change is not undone
        return erlaubt;
    };
    // The result of Guarded is ignored, since the new page is already active and nothing is left
    // to refuse.
    FormA->PageControl1->OnChange = [] { Guarded(PageControl1Change); };
}

} // namespace tmk
