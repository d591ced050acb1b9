// The page "Wertung": class choice, race boxes, start, detail boxes, remark and result grid.
#include "entry/wertung/WertSeite.h"

#include "entry/formular/Bereiche.h"
#include "entry/finale/FinalSeite.h"
#include "entry/formular/HinweisMemo.h"
#include "entry/wertung/KlHinweis.h"
#include "entry/formular/KlassenListe.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/formular/Arbeitsformular.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "scoring/ErgGrid.h"
#include "scoring/Finale.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertLaden.h"
#include "scoring/WertListe.h"
#include "scoring/WertungSeite.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/Wertungslauf.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"

#include <QEvent>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <vector>

namespace tmk {

// Gate for the race boxes' click handlers. It is false until WertSeiteVerbinden has connected them
// and while code sets the boxes under BoxenVomProgramm.
bool WfBoxenBereit = false;
// The last marked race of the latest start, taken from the flags by WeStartClick and read when the
// result grid is filled; 0 means that no race was marked.
int LetzteWertWf = 0;

namespace {

// The clamp makes the index valid for any AktKlNr: with no class chosen (0) the caller gets entry
// 0, and 16 would give entry 15. Callers thus always have a record to read, but not necessarily
// one of a real class.
TKlassenDaten &AktuelleKlasse() { return Klasse[size_t(std::clamp(AktKlNr, 0, 15))]; }

// The class's record in the classes view, current; false when the view is closed or has none.
bool WertKlassensatz(int kl)
{
    // A successful Locate moves the cursor of the shared Klass table, and the callers then read or
    // edit the fields of that current record.
    Table &k = DataModule2->Klass;
    if (!k.Active() || kl < 1 || kl > 15)
        return false;
    return k.Locate(QStringLiteral("KlNr"), kl);
}

// The race of a race box (1 to 15) and whether it is in the fixing row; 0 for any other control.
int BoxRennen(const QWidget *w, bool *fix = nullptr)
{
    // The tag carries both row and race: 107 is race 7 in the scoring row, 207 is race 7 in the
    // fixing row. fix is written even when the result is 0, so it means something only together
    // with a race number.
    const int t = Tag(w);
    if (fix)
        *fix = t >= 201 && t <= 215;
    if (t >= 101 && t <= 115)
        return t - 100;
    if (t >= 201 && t <= 215)
        return t - 200;
    return 0;
}

// The other box of race n (found by its tag, as the page never names a single box).
QCheckBox *RennenBox(int n, bool fix)
{
    // Returns null when the page has no such box, so a caller has to test the result.
    for (QWidget *w : ChildrenByTag(FormA->PaWe1, (fix ? 200 : 100) + n))
        if (auto *b = qobject_cast<QCheckBox *>(w))
            return b;
    return nullptr;
}

// Code changes the boxes: their handlers must not couple them again.
auto BoxenVomProgramm()
{
    // The returned guard has to be kept in a named variable, since it opens the gate again as soon
    // as it is destroyed. It sets true rather than the earlier value, so the end of an inner guard
    // would also end the protection of an outer one.
    WfBoxenBereit = false;
    return qScopeGuard([] { WfBoxenBereit = true; });
}

// The order of the boxes defines the bits of the stored field WeDetails: Club 1, Boot 2, GesZt 4,
// BerZt 8. Club and GesZt ticked together are stored as 5. Writing and reading both walk this
// array, so a new order would give stored values another meaning.
std::array<QCheckBox *, 4> DetailBoxen(TFormA &f) { return {f.ChBoxWeClub, f.ChBoxWeBoot, f.ChBoxWeGesZt, f.ChBoxWeBerZt}; }

// The work form's side of the scoring: the result grid, the page's reset and what the drivers
// ask of the pages.
class TWertungSeite : public TWertungOberflaeche {
public:
    bool WertungSeiteAktiv() const override
    {
        return FormA != nullptr && FormA->PageControl1->ActivePage() == FormA->TSheetWertung;
    }
    // Without the form the answer is true, whereas the race number below reports -1 in that case.
    bool SekVonPrimaerGewaehlt() const override { return FormA == nullptr || FormA->RBtnWe2->isChecked(); }
    int DruckWfNr() const override { return FormA ? TextZahl(FormA->EdDrWfNr->text().trimmed()) : -1; }

    // The values of the pages and the options dialog a run reads.
    void SeitenWerteLesen(TWertungEingaben &e) const override
    {
        // Without the form the caller's values stay as they were passed in.
        if (!FormA)
            return;
        e.StromFaktor = float(FormA->EdWfStromFaktor->Value());
        e.DrWfNr = DruckWfNr();
        e.FinalFlotteBox = FormA->ChBoxFinalFlotte->isChecked();
    }
    bool FinalSeiteLesen(TMOFParameter &werte) const override
    {
        if (!FormA)
            return false;
        // The qualifier is needed: the member function of the same name hides the free one, and an
        // unqualified call would recurse without end.
        tmk::FinalSeiteLesen(werte);
        return true;
    }
    std::optional<bool> OptIndYstK() const override
    {
        // An empty result tells the caller that there is no options dialog to ask, which is
        // different from an unticked box.
        if (!Option)
            return std::nullopt;
        return Option->CBYstKorr->isChecked();
    }
    std::optional<int> ListenSprache() const override
    {
        if (!Option)
            return std::nullopt;
        // Only list index 1 gives 2; any other index, including -1 for no selection, gives 1.
        return Option->ComboSprache->currentIndex() == 1 ? 2 : 1;
    }
    void DruckKlasseFokussieren() override
    {
        if (FormA)
            FokusWennMoeglich(FormA->EdDrKlNr);
    }

    void ErgGridLeeren() override
    {
        if (!FormA)
            return;
        FormA->StrGridE->ClearCells();
        FormA->StrGridE->SetSize(4, 3);
    }

    void ErgGridFuellen() override
    {
        if (!FormA)
            return;
        // The inputs are first gathered from the class, the page, the options dialog and the
        // globals. ErgGridAufbauen then works out the whole table from them, and the rest only
        // transfers it to the control, so a change of the table's content does not belong here.
        TFormA &f = *FormA;
        const TKlassenDaten &k = AktuelleKlasse();
        TErgGridEingaben e;
        e.Land = LandAnzeigen;
        e.YachtName = Option != nullptr && Option->CBYachtName->isChecked();
        e.Club = f.ChBoxWeClub->isChecked();
        e.Boot = f.ChBoxWeBoot->isChecked();
        e.GesZt = f.ChBoxWeGesZt->isChecked();
        e.BerZt = f.ChBoxWeBerZt->isChecked();
        // An empty Wert_Art counts as 'K'; the test also keeps at(0) from reaching into an empty
        // string.
        e.WertArt = k.Wert_Art.isEmpty() ? QLatin1Char('K') : k.Wert_Art.at(0);
        e.Kaenguruh = k.KaenguruhKlasse;
        e.RLWert = k.RL_Wert;
        e.YstKorr = Option != nullptr && Option->CBYstKorr->isChecked();
        e.LetzteWertWf = LetzteWertWf;
        e.Wf = GewerteteWf;
        // The grid's tag holds the longest sail number's length, put there by LaengsteSegelNr. It
        // must not be used for anything else.
        e.SegelNrLaenge = Tag(f.StrGridE);
        const TErgGrid g = ErgGridAufbauen(e, WertListeKopf);

        StringGrid &grid = *f.StrGridE;
        // The old cells go before the new size is set, and the size comes before the widths
        // because these are set by column index. A width of 0 or less in the table stands for the
        // grid's default width.
        grid.ClearCells();
        grid.SetSize(g.Spalten, g.Zeilen);
        grid.SetFixedCols(g.FesteSpalten);
        grid.SetFixedRows(2);
        for (int c = 0; c < g.Spalten; ++c)
            grid.SetColWidths(c, g.Breiten[size_t(c)] > 0 ? g.Breiten[size_t(c)] : grid.DefaultColWidth());
        grid.SetAllCells(g.Zellen);
        BereichFreigeben(16);
    }

    void WertSeiteZuruecksetzen() override
    {
        if (!FormA)
            return;
        TFormA &f = *FormA;
        ErgGridLeeren();
        f.EdWeKlNr->clear();
        f.EdWeKlName->clear();
        BereichSperren(12);
        BereichFreigeben(13);
        FokusWennMoeglich(f.EdWeKlNr);
    }

    // What a run shows: the result grid's sail-number width, the secondary-class choice, the
    // cancel button, the final-series page.
    void LaengsteSegelNr(int laenge) override
    {
        if (FormA)
            SetTag(FormA->StrGridE, laenge);
    }
    void SekAusPrimAnzeigen(bool moeglich, bool primWert) override
    {
        if (!FormA)
            return;
        // When the choice is possible the radio button is set even if a Nachwertung keeps the
        // group box from being shown. When it is not possible the group is hidden but the radio
        // buttons keep their state, which is why WeStartClick tests SekAusPrimMoeglich as well.
        if (moeglich) {
            if (!NachwertungAktiv)
                FormA->GrBoxWe3->setVisible(true);
            (primWert ? FormA->RBtnWe2 : FormA->RBtnWe1)->setChecked(true);
        } else {
            FormA->GrBoxWe3->setVisible(false);
        }
    }
    void WertungBeendet() override
    {
        if (FormA)
            FormA->WeAbbrechen->setEnabled(false);
    }
    void FinalWfGewertetZeigen() override
    {
        if (!FormA)
            return;
        FormA->ChBoxFinalFlotte->setEnabled(true);
        FormA->PageControl1->SetTabVisible(FormA->TSheetGruppen, false);
    }

    // The race-protocol keys the work form keeps: a key turned into its scored form replaces the
    // short or full race's key, a new key is added.
    void KlWfSchluesselErsetzen(const QString &alt, const QString &neu) override
    {
        if (!FormA)
            return;
        // The first four characters of the old key identify the entry: a key starting with "0307"
        // looks for "0307V1" and, only if that is absent, removes "0307K1". The new key is
        // appended in either case, also when nothing was removed.
        QStringList &liste = FormA->KlWfListe;
        const QString v1 = alt.left(4) + QStringLiteral("V1");
        const QString k1 = alt.left(4) + QStringLiteral("K1");
        if (liste.contains(v1))
            liste.removeAll(v1);
        else
            liste.removeAll(k1);
        liste.append(neu);
    }
    void KlWfSchluesselDazu(const QString &key) override
    {
        if (FormA && !FormA->KlWfListe.contains(key))
            FormA->KlWfListe.append(key);
    }
};

// The page's events that Qt has no signal for, and the work form's side of the scoring for as
// long as the work form exists.
class WertSeitenWaechter : public SeitenWaechter {
public:
    // The scoring gets a pointer to the member seite_, which is already constructed when this body
    // runs. The destructor body withdraws it before the member is destroyed, so the pointer does
    // not outlive the object.
    explicit WertSeitenWaechter(QObject *parent) : SeitenWaechter(parent) { WertungOberflaecheSetzen(&seite_); }
    ~WertSeitenWaechter() override { WertungOberflaecheSetzen(nullptr); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is passed on after the handler has run, so the line edit still processes its
        // own double click.
        if (event->type() == QEvent::MouseButtonDblClick && FormA && watched == FormA->EdWeKlNr)
            Guarded(EdWeKlNrDblClick);
        return QObject::eventFilter(watched, event);
    }

private:
    TWertungSeite seite_;
};

void EdWeKlNrChange()
{
    // Tag 1 on the panel means that the class number is being entered: WertSeiteVerbinden's
    // watcher sets it and WertKlasseWaehlen resets it to 0. Without it, or with the classes
    // closed, the edit leaves the page alone.
    TFormA &f = *FormA;
    if (Tag(f.PaWe1) != 1 || !DataModule2->Klassen.Active())
        return;
    f.EdWeKlName->clear();
    WertListeFreigeben();
    ErgGridLeeren();
    // The remark has to be saved before the memo is cleared. AktKlNr still names the previous
    // class at this point, because the new number is taken over only in WertKlasseWaehlen.
    KlHinweisSpeichern();
    f.MemoKlHinweis->clear();
    BereichSperren(12);
    BereichFreigeben(13);
    f.EdWeKlName->setEnabled(true);
}

// A detail box was clicked: disabled boxes lose their tick, the class keeps the choice, the grid
// shows it.
void DetailBoxKlick()
{
    TFormA &f = *FormA;
    int bits = 0;
    int bit = 1;
    for (QCheckBox *b : DetailBoxen(f)) {
        if (!b->isEnabled())
            b->setChecked(false);
        if (b->isChecked())
            bits += bit;
        bit *= 2;
    }
    // If the class has no record the choice is not stored, but the grid still follows the boxes.
    if (WertKlassensatz(AktKlNr)) {
        Table &k = DataModule2->Klass;
        k.Edit();
        k.FieldByName(QStringLiteral("WeDetails")).SetAsInteger(bits);
        k.Post();
    }
    ErgGridFuellen();
}

void MemoKlHinweisChange()
{
    QPlainTextEdit &m = *FormA->MemoKlHinweis;
    // Tag 0 on the memo stands for typing; WertKlasseWaehlen sets it to 1 while it loads a stored
    // remark.
    HinweisMemoGeaendert(m, Tag(&m) == 0);
}

void WeDetailsSetzen(int bits)
{
    TFormA &f = *FormA;
    int bit = 1;
    for (QCheckBox *b : DetailBoxen(f)) {
        // setChecked does not emit clicked, so restoring the ticks does not run DetailBoxKlick and
        // writes nothing back to the class.
        b->setChecked((bits & bit) != 0);
        bit *= 2;
    }
}

} // namespace

void WertWfBoxenSetzen()
{
    if (!FormA || !FormA->PaWe1)
        return;
    auto bereit = BoxenVomProgramm();
    const TKlassenDaten &k = AktuelleKlasse();
    // The fixing row counts only for classes with GR_Wert or MOF. For the others its boxes are
    // unticked and the scoring row alone shows the races in the series.
    const bool geteilt = k.GR_Wert || k.MOF;
    for (QWidget *w : ChildControls(FormA->PaWe1)) {
        auto *box = qobject_cast<QCheckBox *>(w);
        bool fix = false;
        const int n = box ? BoxRennen(box, &fix) : 0;
        if (n == 0)
            continue;
        // One flag character per race feeds both rows: '2' and '5' tick the fixing box, while
        // WfGewertet decides about the scoring box. With MOF a '2' also disables both boxes of
        // that race, and nothing in this loop enables them again.
        const QChar flag = WfKennung(GewerteteWf, n);
        if (!geteilt) {
            box->setChecked(!fix && WfSerie(GewerteteWf, n));
            continue;
        }
        if (fix)
            box->setChecked(flag == u'2' || flag == u'5');
        else
            box->setChecked(WfGewertet(GewerteteWf, n));
        if (k.MOF && flag == u'2')
            box->setEnabled(false);
    }
}

void WfWertungUmschalten(QCheckBox *box)
{
    // The clicked box already has its new state here, so isChecked() tells what the user wants and
    // a refusal has to set it back.
    bool fix = false;
    const int n = BoxRennen(box, &fix);
    if (n == 0)
        return;
    const TKlassenDaten &k = AktuelleKlasse();
    const bool sekundaer = k.Kl_Art == QLatin1String("S");
    // The counterpart in the other row: for a click on the scoring box of race 4 (tag 104) this is
    // the fixing box 204, and the reverse. It may be null, which setzen tolerates.
    QCheckBox *andere = RennenBox(n, !fix);
    auto bereit = BoxenVomProgramm();
    auto setzen = [](QCheckBox *b, bool an) {
        if (b)
            b->setChecked(an);
    };

    if (k.GR_Wert) {
        // In a secondary class ticking either box ticks both.
        if (box->isChecked() && sekundaer)
            setzen(andere, true);
        // GewerteteWf is not changed by clicks, so '2' tells that the race was marked as fixed
        // before this one. Only then does unticking need a confirmation.
        if (!box->isChecked() && WfKennung(GewerteteWf, n) == u'2') {
            const QString text =
                sekundaer
                    ? QStringLiteral("Vorsicht! Die Ergebnisse der Wettfahrt %1 wurden im Rahmen der Gruppen-Wertung "
                                     "fixiert!\rEine Änderung der Wertung dieser Wettfahrt führt zu falschen Ergebnissen "
                                     "im\rEndergebnis der Gruppen-Wertung.\r\rSoll die Wettfahrt trotzdem aus der Wertung "
                                     "genommen werden?")
                          .arg(n)
                    : QStringLiteral("Vorsicht! Die Ergebnisse der Wettfahrt %1 wurden im Rahmen der Gruppen-Wertung "
                                     "fixiert,\rda diese Wettfahrt in einer anderen Gruppen-Aufteilung gesegelt wurde.\r"
                                     "Eine Änderung der Wertung dieser Wettfahrt führt zu falschen Ergebnissen!\r\r"
                                     "Soll die Wettfahrt trotzdem aus der Wertung genommen werden?")
                          .arg(n);
            if (Dlg().MessageBox(MsgKind::Warning, text, MsgButtons::OkCancel) == MrCancel) {
                box->setChecked(true);
            } else if (sekundaer) {
                // In a secondary class both boxes of the race go out together. Otherwise only
                // unticking the scoring box takes the fixing box along; unticking the fixing box
                // leaves the race scored.
                setzen(andere, false);
            } else if (!fix) {
                setzen(andere, false);
            }
        }
    }

    if (k.MOF) {
        TMOFParameter &m = MOFParameter;
        // The race of the last clicked box becomes the final race, whether it was ticked or
        // unticked. The parameters are handed on only if the number really changes.
        if (m.FinalWf != n) {
            m.FinalWf = int16_t(n);
            MOFParameterUebernehmen();
        }
        const bool rolle34 = k.FinalRolle == 3 || k.FinalRolle == 4;
        const bool rolle345 = rolle34 || k.FinalRolle == 5;
        // Unticking clears both rows. A ticked scoring box clears the fixing box in roles 3 and 4
        // and ticks it in role 5. A ticked fixing box moves its tick to the scoring box in roles 3
        // and 4 and ticks both in role 5. In role 4, ticking fixing box 6 therefore ends with
        // scoring box 6 ticked and fixing box 6 empty. Other roles keep the boxes independent when
        // ticking.
        if (!box->isChecked()) {
            setzen(andere, false);
        } else if (!fix) {
            if (rolle34)
                setzen(andere, false);
            else if (k.FinalRolle == 5)
                setzen(andere, true);
        } else if (rolle345) {
            setzen(andere, true);
            if (rolle34)
                box->setChecked(false);
        }
    }
}

void WeDetailsLesen()
{
    // Without a record for the class the ticks stay as they are.
    if (WertKlassensatz(AktKlNr))
        WeDetailsSetzen(DataModule2->Klass.FieldByName(QStringLiteral("WeDetails")).AsInteger());
}

void WeStartClick()
{
    TFormA &f = *FormA;
    Listenart = 0;
    // Indexed by race number, 1 to 15; entry 0 stays false. Races without a box on the page also
    // stay false.
    std::array<bool, 16> wertung{}, fixiert{};
    for (QWidget *w : ChildControls(f.PaWe1)) {
        auto *box = qobject_cast<QCheckBox *>(w);
        bool fix = false;
        const int n = box ? BoxRennen(box, &fix) : 0;
        if (n > 0)
            (fix ? fixiert : wertung)[size_t(n)] = box->isChecked();
    }
    // The flags are built anew from the boxes, so what the page shows at the start decides, not
    // the marks stored with the class.
    GewerteteWf = WertFlagsBilden(wertung, fixiert, AktuelleKlasse(), MOFParameter.FinalWf);

    // Nothing marked: nothing to score, and the class table stays as it is (the secondary
    // class's values are not yet given to its primary class).
    LetzteWertWf = LetzteGewerteteWf(GewerteteWf);
    if (LetzteWertWf == 0) {
        ErgGridLeeren();
        Dlg().MessageBox(MsgKind::Warning, QStringLiteral("Es wurden keine Wettfahrten zur Wertung markiert!"),
                         MsgButtons::Ok);
        return;
    }

    const int16_t streicher = int16_t(std::lround(f.SpinEdWeStreich->Value()));
    // Both conditions are needed, as the radio button can still be set while its group is hidden.
    // Number of discards and PrimWert are written to the class before the values are loaded
    // through the primary class; the other branch switches that mode off explicitly.
    if (f.RBtnWe2->isChecked() && SekAusPrimMoeglich) {
        TKlassenDaten &sek = AktuelleKlasse();
        sek.Anz_Strei = streicher;
        sek.PrimWert = true;
        SekUeberPrimaerLaden(AktKlNr);
    } else {
        SekAusPrimWertung = false;
        AktuelleKlasse().Anz_Strei = streicher;
        AktuelleKlasse().PrimWert = false;
    }

    WeDetailsLesen();

    const TKlassenDaten &k = AktuelleKlasse();
    const bool sekundaer = k.Kl_Art == QLatin1String("S");
    // Preparation that depends on the class: a secondary class in a GR_Wert scoring goes through
    // SekKlassenWerten, and role 5 without GR_Wert through MOFinaleWerten or, if not secondary, a
    // fresh load. Other classes need none, and all of them end in Wertungslauf.
    if (k.GR_Wert && sekundaer) {
        SekKlassenWerten(AktKlNr);
    } else if (!k.GR_Wert && k.FinalRolle == 5) {
        if (sekundaer)
            MOFinaleWerten(AktKlNr);
        else
            WertKlasseLaden();
    }
    Wertungslauf();
}

void EdWeKlNrDblClick()
{
    TFormA &f = *FormA;
    f.EdWeKlNr->clear();
    f.EdWeKlName->clear();
    TabbedListBox &l = *f.lbxWeKlNr;
    // Each entry is the number in two characters, a tab and the name, as in " 7", tab, name.
    // lbxWeKlNrClick cuts it at exactly these positions, so the format has to be changed in both
    // places.
    l.clear();
    for (int k = 1; k <= 15; ++k)
        if (Klasse[size_t(k)].Belegt)
            l.AddItem(QString::number(k).rightJustified(2, QLatin1Char(' ')) + QLatin1Char('\t') +
                      Klasse[size_t(k)].KlName);
    KlassenListeZeigen(l, *f.EdWeKlNr);
}

void lbxWeKlNrClick(int row)
{
    TFormA &f = *FormA;
    TabbedListBox &l = *f.lbxWeKlNr;
    if (row < 0 || row >= l.Count())
        return;
    const QString eintrag = l.Item(row);
    f.EdWeKlNr->setText(eintrag.left(2).trimmed());
    // setText resets the modified mark of a line edit, and WertKlasseWaehlen returns early without
    // it. It is set by hand so that a choice from the list counts like typed input.
    f.EdWeKlNr->setModified(true);
    f.EdWeKlName->setText(eintrag.mid(3));
    l.hide();
    WertKlasseWaehlen();
}

void WertKlasseWaehlen()
{
    TFormA &f = *FormA;
    WertungAbgebrochen = false;
    // An unchanged field keeps the current class and its loaded results. The mark is reset just
    // below, so the same input is not processed twice.
    if (!f.EdWeKlNr->isModified())
        return;
    // No class is current until the input has passed the number check.
    AktKlNr = 0;
    f.EdWeKlNr->setModified(false);
    if (f.EdWeKlNr->text().isEmpty()) {
        f.EdWeKlName->clear();
        return;
    }
    // Ends the entry state, so EdWeKlNrChange does nothing until the watcher sets the tag to 1
    // again.
    SetTag(f.PaWe1, 0);
    WeDetailsSetzen(0);
    f.EdWeKlName->clear();

    // Blanks are removed wherever they stand, so " 1 2" is read as 12. Input of blanks alone
    // becomes a single blank and goes through the number check instead of counting as an empty
    // field.
    QString text = f.EdWeKlNr->text();
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        text = QStringLiteral(" ");
    f.EdWeKlNr->setText(text);
    const int n = KlassenNummer(text);
    auto abweisen = [&f](const QString &meldung, MsgKind art) {
        Dlg().MessageBox(art, meldung, MsgButtons::Ok);
        f.EdWeKlNr->clear();
        FokusNachher(f.EdWeKlNr);
    };
    if (n == 0) {
        abweisen(text + QStringLiteral("  ist keine gültige Klassen-Nr.! \rGültige Klassennummern sind 1 bis 15 "),
                 MsgKind::Error);
        return;
    }
    AktKlNr = n;
    f.EdWeKlNr->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
    if (!WertKlassensatz(n)) {
        abweisen(QStringLiteral("Die Klassen-Nr. %1  existiert nicht!").arg(n), MsgKind::Error);
        return;
    }
    Table &k = DataModule2->Klass;
    // The three values are copied before WertKlasseLaden runs, so they do not depend on where the
    // table's cursor stands afterwards.
    const QString hinweis = k.FieldByName(QStringLiteral("KlHinweis")).AsString();
    const QString gewertet = k.FieldByName(QStringLiteral("Gewert_Wf")).AsString();
    const QString name = k.FieldByName(QStringLiteral("KlName")).AsString();
    f.LaKlHinweis->setEnabled(true);
    f.MemoKlHinweis->setEnabled(true);
    {
        // Filling the memo is no typing: no length warning.
        SetTag(f.MemoKlHinweis, 1);
        auto zurueck = qScopeGuard([&f] { SetTag(f.MemoKlHinweis, 0); });
        f.MemoKlHinweis->setPlainText(hinweis);
        // Marks the loaded text as unedited, so KlHinweisSpeichern writes only what the user
        // changes later.
        f.MemoKlHinweis->document()->setModified(false);
    }
    WertKlasseLaden();
    // Padded with '0' up to MaxWettfahrten, so there is a character for each race even if the
    // stored string is short or empty: "11" becomes "11" followed by zeros.
    GewerteteWf = gewertet.leftJustified(MaxWettfahrten, QLatin1Char('0'));
    f.EdWeKlName->setText(name);

    if (AnzErgWf == 0) {
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Für die Klassen-Nr. %1  wurden bisher keine Ergebnisse eingegeben!").arg(n),
                         MsgButtons::Ok);
        f.EdWeKlNr->clear();
        f.EdWeKlName->clear();
        FokusNachher(f.EdWeKlNr);
        return;
    }
    // With results for 5 races and final race 6, the condition below raises AnzErgWf to 6. This
    // happens before areas 14 and 15 are released.
    const TKlassenDaten &kl = AktuelleKlasse();
    const TMOFParameter &m = MOFParameter;
    // A fleet final that was not sailed has no results: its race box must still be markable so
    // that the fleet's boats get their fixed points.
    if (kl.MOF && kl.FinalRolle == 4 && m.FlotteNichtGesegelt && m.FinalWf > AnzErgWf)
        AnzErgWf = m.FinalWf;
    BereichFreigeben(14);
    BereichFreigeben(15);
    FokusNachher(f.ChBWeWf[1]);
}

void WertSeiteVerbinden()
{
    TFormA &f = *FormA;
    // The form is the parent, so the watcher and the scoring interface it registers live until the
    // form is destroyed.
    auto *waechter = new WertSeitenWaechter(&f);

    waechter->Beobachten(
        f.EdWeKlNr, [&f] { SetTag(f.PaWe1, 1); }, [] { WertKlasseWaehlen(); });
    f.EdWeKlNr->installEventFilter(waechter);
    // textEdited reports only input by the user. The setText and clear calls in this code
    // therefore do not reset the page through EdWeKlNrChange.
    Connect(f.EdWeKlNr, &QLineEdit::textEdited, &f, [] { EdWeKlNrChange(); });

    TabbedListBox &l = *f.lbxWeKlNr;
    // Taking a row through the list's own OnTake and clicking it with the mouse lead to the same
    // handler, which checks the row and hides the list.
    l.OnTake = [](int row, const QString &) { lbxWeKlNrClick(row); };
    Connect(&l, &QListWidget::itemClicked, &f,
            [&l](QListWidgetItem *item) { lbxWeKlNrClick(l.row(item)); });
    waechter->Beobachten(&l, {}, [&l] { l.hide(); });

    for (int w = 1; w <= MaxWettfahrten; ++w)
        for (QCheckBox *b : {f.ChBWeWf[size_t(w)], f.ChBWeWfF[size_t(w)]})
            Connect(b, &QCheckBox::clicked, &f, [b] {
                // The test is made at each click, so the guard works without disconnecting
                // anything. The box is captured by value because the loop variable is gone by
                // then.
                if (WfBoxenBereit)
                    WfWertungUmschalten(b);
            });
    // The gate opens only after the boxes of both rows are connected.
    WfBoxenBereit = true;

    Connect(f.WeStart, &QPushButton::clicked, &f, [] { WeStartClick(); });
    Connect(f.WeAbbrechen, &QPushButton::clicked, &f, [] { WertAnzeigeZuruecksetzen(); });
    Connect(f.WeHilfe, &QPushButton::clicked, &f, [] {
        Dlg().MessageBox(MsgKind::Information, QStringLiteral("Diese Hilfe-Funktion ist noch nicht realisiert."),
                         MsgButtons::Ok);
    });
    for (QCheckBox *b : DetailBoxen(f))
        Connect(b, &QCheckBox::clicked, &f, [] { DetailBoxKlick(); });
    Connect(f.MemoKlHinweis, &QPlainTextEdit::textChanged, &f, [] { MemoKlHinweisChange(); });
}

} // namespace tmk
