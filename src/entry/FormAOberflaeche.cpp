/*
 * Gives code outside the form access to the work form and its pages without handling the widgets
 * itself. Controls are addressed by object name through Steuerelement, which caches what it finds,
 * and other calls are passed on to free functions of the same name. Methods that touch FormA test
 * it first, so without the form they do nothing or return an empty answer. NachOeffnen and
 * OhneGruppe are counterparts that set the pages up for an open file group and for none, and the
 * reading methods fill structures that the caller provides.
 */
#include "entry/FormAOberflaeche.h"

#include "entry/AktionenSetzen.h"
#include "entry/Bereiche.h"
#include "entry/FinaleSeite.h"
#include "entry/Hauptaktionen.h"
#include "entry/OptionU.h"
#include "entry/OptionenDialog.h"
#include "entry/SeglerPruefen.h"
#include "entry/SeitenHandler.h"
#include "entry/Steuerelemente.h"
#include "entry/Unit2.h"
#include "entry/UnitA.h"
#include "entry/WertungSeite.h"
#include "entry/ZielSuche.h"
#include "platform/ui/Tags.h"
#include "scoring/Finale.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"

namespace tmk {

QWidget *TFormAOberflaeche::Steuerelement(const QString &name) const
{
    if (!FormA)
        return nullptr;
    // The cached pointers belong to one form, so they are dropped as soon as FormA points to
    // another.
    if (form_.data() != FormA) {
        steuerelemente_.clear();
        form_ = FormA;
    }
    // The QPointer turns null when its widget is destroyed, so the name is then looked up again. A
    // name that was not found also stays null and is searched for on each call.
    QPointer<QWidget> &w = steuerelemente_[name];
    if (!w)
        w = FormA->findChild<QWidget *>(name);
    return w;
}

// ---------------------------------------------------------------- areas and actions

void TFormAOberflaeche::BereichSperren(int bereich) { tmk::BereichSperren(bereich); }
// The tmk:: prefix is needed in these forwarders, since the bare name would find the member itself
// and recurse without end.
void TFormAOberflaeche::BereichFreigeben(int bereich) { tmk::BereichFreigeben(bereich); }
void TFormAOberflaeche::BearbeitenMenueFiltern(int tag) { tmk::BearbeitenMenueFiltern(tag); }
void TFormAOberflaeche::SeglerAktionenSetzen() { tmk::SeglerAktionenSetzen(); }
void TFormAOberflaeche::StammAktionenSetzen() { tmk::StammAktionenSetzen(); }

void TFormAOberflaeche::SpeichernStatusZeigen(bool ungespeichert)
{
    if (Hauptaktionen && Hauptaktionen->ActFileSave)
        Hauptaktionen->ActFileSave->setEnabled(ungespeichert);
}

// ---------------------------------------------------------------- controls by name

std::optional<QString> TFormAOberflaeche::Text(const QString &edit) const
{
    // No value means that there is no form, whereas an empty string stands for an empty edit or a
    // name that matches no line edit.
    if (!FormA)
        return std::nullopt;
    auto *e = qobject_cast<QLineEdit *>(Steuerelement(edit));
    return e ? e->text() : QString();
}

bool TFormAOberflaeche::Geaendert(const QString &edit) const
{
    // The cast gives null for a missing widget and for one that is not a DbControl, so both count
    // as unchanged.
    const auto *c = dynamic_cast<DbControl *>(Steuerelement(edit));
    return c && c->Modified();
}

void TFormAOberflaeche::Unveraendert(const QString &edit)
{
    if (auto *c = dynamic_cast<DbControl *>(Steuerelement(edit)))
        c->SetModified(false);
}

void TFormAOberflaeche::Leeren(const QString &edit)
{
    if (auto *e = qobject_cast<QLineEdit *>(Steuerelement(edit)))
        e->clear();
}

bool TFormAOberflaeche::Fokussieren(const QString &control, bool markieren)
{
    QWidget *w = Steuerelement(control);
    // The text is selected only once the focus has been taken, and a refusal is reported to the
    // caller as false.
    if (!FokusWennMoeglich(w))
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(w); e && markieren)
        e->selectAll();
    return true;
}

bool TFormAOberflaeche::Gedrueckt(const QString &toolButton) const
{
    const auto *b = qobject_cast<ToolButton *>(Steuerelement(toolButton));
    return b && b->Down();
}

void TFormAOberflaeche::GitterSpalteFokussieren(const QString &grid, const QString &field)
{
    auto *g = qobject_cast<DbGrid *>(Steuerelement(grid));
    if (!g)
        return;
    // An unknown field leaves the focused column as it was, but the grid is still asked to take
    // the focus.
    if (DbGridColumn *c = g->ColumnByField(field))
        g->SetFocusedColumn(c);
    FokusWennMoeglich(g);
}

// ---------------------------------------------------------------- pages

void TFormAOberflaeche::SeglerFeldPruefen(const QString &edit) { tmk::SeglerFeldPruefen(edit); }
bool TFormAOberflaeche::SegelNrPruefen(const QString &snr) { return tmk::SegelNrPruefen(snr); }
void TFormAOberflaeche::SeglerLNrNeu(int modus) { tmk::SeglerLNrNeu(modus); }
void TFormAOberflaeche::ErgGridLeeren() { tmk::ErgGridLeeren(); }

void TFormAOberflaeche::GruppenUndFinaleZeigen(bool gruppen, bool finale)
{
    if (!FormA)
        return;
    FormA->PageControl1->SetTabVisible(FormA->TSheetGruppen, gruppen);
    FormA->PageControl1->SetTabVisible(FormA->TSheetMO_F, finale);
}

// ---------------------------------------------------------------- the file group's moments

void TFormAOberflaeche::Titel(const QString &titel)
{
    if (FormA)
        FormA->setWindowTitle(titel);
}

// Restores the class and race choices by filling the edits as if typed and then running their exit
// handlers. Empty entries leave their edits untouched. The results class comes before the race, so
// the race handler runs with the class already entered. The last two edits only receive their
// text, and no handler is called for them here.
void TFormAOberflaeche::SeitenAuswahlZurueck(const TSeitenAuswahl &a)
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // setText clears the modified flag of a QLineEdit, so the flag has to be set after the text.
    auto getippt = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        e->setModified(true);
    };
    if (!a.SegKlNr.isEmpty()) {
        getippt(f.Ed2KlNr, a.SegKlNr);
        f.Ed2KlName->setText(a.SegKlName);
        Ed2KlNrExit();
    }
    if (!a.ErgKlNr.isEmpty()) {
        getippt(f.EdEKlNr, a.ErgKlNr);
        // Both this flag and GrupHinweisAus below are set before the exit handler runs, so that
        // they already hold during its work.
        if (f.PageControl1->ActivePage() != f.TSheetErgebnisse)
            ErgAuswahlVerdeckt = true;
        EdEKlNrExit();
    }
    if (!a.ErgWfNr.isEmpty()) {
        getippt(f.EdEWfNr, a.ErgWfNr);
        GrupHinweisAus = true;
        EdEWfNrExit();
    }
    if (!a.WeKlNr.isEmpty())
        getippt(f.EdWeKlNr, a.WeKlNr);
    if (!a.WfKlNr.isEmpty())
        getippt(f.EdWfKlNr, a.WfKlNr);
}

void TFormAOberflaeche::OptionenZeigen(const TOptionsKnoepfe &knoepfe) { tmk::OptionenZeigen(knoepfe); }
void TFormAOberflaeche::RegattaOptionenZeigen() { tmk::RegattaOptionenZeigen(); }

void TFormAOberflaeche::NachOeffnen()
{
    // One character for each of 15 positions, all starting at '0'.
    GewerteteWf = QString(15, QLatin1Char('0'));
    TDataModule2 &dm = *DataModule2;
    if (dm.Regatta.Active() && FormA) {
        // The tag is 1 just while the program fills the memo, so code reached through its text
        // change signal can tell this from typing.
        SetTag(FormA->MemoRgBemerk, 1);
        FormA->MemoRgBemerk->setPlainText(dm.Regatta.FieldByName("RegBemerk").AsString());
        SetTag(FormA->MemoRgBemerk, 0);
        FormA->LaRgBemerk->setEnabled(true);
        FormA->PaRgBemerk->setEnabled(true);
        SuchBeschriftungSetzen();
    }
    if (FormA) {
        // The page is switched before the focus test, because isVisible() is false for a control
        // on a hidden page.
        FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
        if (FormA->EdKlNr->isVisible() && FormA->EdKlNr->isEnabled())
            FormA->EdKlNr->setFocus();
    }
    for (int b : {3, 8, 13, 17, 30, 32, 33})
        tmk::BereichFreigeben(b);
    if (Hauptaktionen)
        Hauptaktionen->GruppenAktionenSetzen(true);
    tmk::BearbeitenMenueFiltern(1);
}

void TFormAOberflaeche::OhneGruppe()
{
    if (Hauptaktionen)
        Hauptaktionen->GruppenAktionenSetzen(false);
    tmk::SeglerAktionenSetzen();
    tmk::StammAktionenSetzen();
    if (FormA) {
        TFormA &f = *FormA;
        // The spin edits get their defaults before FinalParameterLesen, so a read of the page from
        // there on finds these values and not those of the previous group. Without a form this
        // part is skipped, and FinalSeiteLesen then returns false.
        f.SpinEdFinalWF->SetValue(0);
        f.SpinEdFlottGrup->SetValue(1);
        f.SpinEdFinalBoote->SetValue(10);
        for (SpinEdit *s : {f.SpinEdFinalPKl, f.SpinEdFlott1PKl, f.SpinEdFlott2PKl, f.SpinEdFlott3PKl,
                            f.SpinEdFlottenSKl, f.SpinEdGesamtSKl})
            s->SetValue(0);
        f.SpinEdPktMulti->SetValue(2.0);
    }
    FinalParameterLesen();
    tmk::BereichSperren(34);
    if (FormA) {
        FormA->BtnFinalAbbr->setEnabled(false);
        FormA->PageControl1->SetTabVisible(FormA->TSheetMO_F, false);
    }
}

void TFormAOberflaeche::ZieleinlaufVerbergen()
{
    if (SeglerWahlZE)
        SeglerWahlZE->hide();
}

void TFormAOberflaeche::WertListeFreigeben()
{
    // The list is released first and the templates are emptied after it; callers get both steps
    // with one call.
    tmk::WertListeFreigeben();
    WertVorlagenLeeren();
}

// ---------------------------------------------------------------- values a run reads

void TFormAOberflaeche::SeitenWerteLesen(TWertungEingaben &e) const
{
    if (!FormA)
        return;
    // Just the values whose control exists are overwritten; the others keep what the caller put
    // into the structure.
    if (FormA->EdWfStromFaktor != nullptr)
        e.StromFaktor = float(FormA->EdWfStromFaktor->Value());
    if (FormA->EdDrWfNr != nullptr)
        e.DrWfNr = TextZahl(FormA->EdDrWfNr->text().trimmed());
    if (FormA->ChBoxFinalFlotte != nullptr)
        e.FinalFlotteBox = FormA->ChBoxFinalFlotte->isChecked();
}

bool TFormAOberflaeche::FinalSeiteLesen(TMOFParameter &werte) const
{
    // False tells the caller that werte was left untouched.
    if (!FormA)
        return false;
    tmk::FinalSeiteLesen(werte);
    return true;
}

std::optional<bool> TFormAOberflaeche::OptIndYstK() const
{
    // No value means that the options dialog does not exist, which a caller can tell apart from an
    // unchecked box.
    if (!Option)
        return std::nullopt;
    return Option->CBYstKorr->isChecked();
}

std::optional<int> TFormAOberflaeche::ListenSprache() const
{
    if (!Option)
        return std::nullopt;
    // Index 1 gives language 2, and any other index, including -1 for no selection, gives 1.
    return Option->ComboSprache->currentIndex() == 1 ? 2 : 1;
}

// ---------------------------------------------------------------- what a run shows

void TFormAOberflaeche::ErgGridFuellen() { tmk::ErgGridFuellen(); }
void TFormAOberflaeche::WertSeiteZuruecksetzen() { tmk::WertSeiteZuruecksetzen(); }

void TFormAOberflaeche::LaengsteSegelNr(int laenge)
{
    // The length is kept in the tag of the grid, where it replaces the previous one even if it is
    // smaller.
    if (FormA && FormA->StrGridE)
        SetTag(FormA->StrGridE, laenge);
}

void TFormAOberflaeche::SekAusPrimAnzeigen(bool moeglich, bool primWert)
{
    if (!FormA || !FormA->GrBoxWe3)
        return;
    if (moeglich) {
        // During a Nachwertung the group box keeps its present visibility, but the radio button is
        // still set to match primWert.
        if (!NachwertungAktiv)
            FormA->GrBoxWe3->setVisible(true);
        (primWert ? FormA->RBtnWe2 : FormA->RBtnWe1)->setChecked(true);
    } else {
        FormA->GrBoxWe3->setVisible(false);
    }
}

void TFormAOberflaeche::WertungBeendet()
{
    if (FormA && FormA->WeAbbrechen)
        FormA->WeAbbrechen->setEnabled(false);
}

void TFormAOberflaeche::FinalWfGewertetZeigen()
{
    if (!FormA)
        return;
    // Enables the box for a fleet final that was not sailed and hides the groups page; the final
    // page keeps its state.
    FormA->ChBoxFinalFlotte->setEnabled(true);
    FormA->PageControl1->SetTabVisible(FormA->TSheetGruppen, false);
}

// Replaces a key that shares the first four characters of alt, whatever follows them there. For an
// alt starting with "0305", "0305V1" is removed if present, and "0305K1" only if it is not. The
// new key is appended even when nothing was removed.
void TFormAOberflaeche::KlWfSchluesselErsetzen(const QString &alt, const QString &neu)
{
    if (!FormA)
        return;
    QStringList &liste = FormA->KlWfListe;
    const QString v1 = alt.left(4) + QStringLiteral("V1");
    const QString k1 = alt.left(4) + QStringLiteral("K1");
    if (liste.contains(v1))
        liste.removeAll(v1);
    else
        liste.removeAll(k1);
    liste.append(neu);
}

void TFormAOberflaeche::KlWfSchluesselDazu(const QString &key)
{
    // The test keeps a key from entering the list twice through this method.
    if (FormA && !FormA->KlWfListe.contains(key))
        FormA->KlWfListe.append(key);
}

} // namespace tmk
