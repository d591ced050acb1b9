/*
 * Answers the data layer's requests by acting on the work form, the main actions and the page
 * modules. Requests that name a control go through Steuerelement, which keeps the controls it has
 * found; many others just pass the call to a free function of the same name. Longer sequences
 * bring the form into step with the data: NachOeffnen after an opening, OhneGruppe when there is
 * no group, SeitenAuswahlZurueck to restore the numbers chosen on the pages.
 */
#include "entry/formular/FormAOberflaeche.h"

#include "entry/dialoge/OptionenAnzeige.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/ErgPruefen.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/finale/FinalSeite.h"
#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/GitterModi.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/segler/SeglerFelder.h"
#include "entry/segler/SeglerPruefen.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/wfprotokoll/WfProtokoll.h"
#include "platform/ui/GridExport.h"
#include "platform/ui/Tags.h"
#include "scoring/Finale.h"
#include "scoring/Gruppen.h"
#include "scoring/WertListe.h"
#include "scoring/WertungSeite.h"
#include "store/DataMod.h"

namespace tmk {

// Finds a control by name and remembers it. A remembered control that has been destroyed, or a
// name that was not found, leaves a null entry, and the next call searches the form again.
QWidget *TFormAOberflaeche::Steuerelement(const QString &name) const
{
    if (!FormA)
        return nullptr;
    // The remembered form pointer turns null when that form is destroyed, so a new form is noticed
    // even if it is created at the same address.
    if (form_.data() != FormA) {
        steuerelemente_.clear();
        form_ = FormA;
    }
    QPointer<QWidget> &w = steuerelemente_[name];
    if (!w)
        w = FormA->findChild<QWidget *>(name);
    return w;
}

// ---------------------------------------------------------------- areas and actions

void TFormAOberflaeche::BereichSperren(int bereich) { tmk::BereichSperren(bereich); }
// The tmk:: is needed in these one-liners: without it the name would find the method itself and
// the call would recurse endlessly.
void TFormAOberflaeche::BereichFreigeben(int bereich) { tmk::BereichFreigeben(bereich); }
void TFormAOberflaeche::BearbeitenMenueFiltern(int tag) { tmk::BearbeitenMenueFiltern(tag); }
void TFormAOberflaeche::SeglerAktionenSetzen() { tmk::SeglerAktionenSetzen(); }
void TFormAOberflaeche::StammAktionenSetzen() { tmk::StammAktionenSetzen(); }
void TFormAOberflaeche::ClubsAktionenSetzen() { tmk::ClubsAktionenSetzen(); }
void TFormAOberflaeche::BooteAktionenSetzen() { tmk::BooteAktionenSetzen(); }

void TFormAOberflaeche::SpeichernStatusZeigen(bool ungespeichert)
{
    if (Hauptaktionen && Hauptaktionen->ActFileSave)
        Hauptaktionen->ActFileSave->setEnabled(ungespeichert);
}

// ---------------------------------------------------------------- controls by name

std::optional<QString> TFormAOberflaeche::Text(const QString &edit) const
{
    if (!FormA)
        return std::nullopt;
    // No form gives nullopt, while a missing control or one that is not a QLineEdit gives an empty
    // text; callers can tell the two apart.
    auto *e = qobject_cast<QLineEdit *>(Steuerelement(edit));
    return e ? e->text() : QString();
}

bool TFormAOberflaeche::Geaendert(const QString &edit) const
{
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
    // When the focus cannot be given, the text's selection is left alone too.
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
    // An unknown field leaves the focused column as it is, but the grid is still offered the
    // focus.
    if (DbGridColumn *c = g->ColumnByField(field))
        g->SetFocusedColumn(c);
    FokusWennMoeglich(g);
}

std::vector<qint64> TFormAOberflaeche::MarkierteZeilen(const QString &grid) const
{
    const auto *g = qobject_cast<DbGrid *>(Steuerelement(grid));
    if (!g)
        return {};
    const QList<Bookmark> b = g->SelectedRecords();
    return {b.begin(), b.end()};
}

void TFormAOberflaeche::MarkierungAufheben(const QString &grid)
{
    if (auto *g = qobject_cast<DbGrid *>(Steuerelement(grid)))
        g->ClearSelection();
}

// ---------------------------------------------------------------- pages

bool TFormAOberflaeche::SeglerFeldPruefen(const QString &edit) { return tmk::SeglerFeldPruefen(edit); }
bool TFormAOberflaeche::SeglerAbweisungHaelt() { return tmk::SeglerAbweisungHaelt(); }
void TFormAOberflaeche::ErgGridLeeren() { tmk::ErgGridLeeren(); }

void TFormAOberflaeche::GruppenUndFinaleZeigen(bool gruppen, bool finale)
{
    if (!FormA)
        return;
    FormA->PageControl1->SetTabVisible(FormA->TSheetGruppen, gruppen);
    FormA->PageControl1->SetTabVisible(FormA->TSheetMO_F, finale);
}

// ---------------------------------------------------------------- the master-data pages

namespace {

DbGrid *StammGitter(StammArt art)
{
    if (!FormA)
        return nullptr;
    switch (art) {
    case StammArt::Segler: return FormA->cxGridStamm;
    case StammArt::Clubs: return FormA->cxGridCl;
    case StammArt::Boote: return FormA->cxGridBo;
    }
    return nullptr;
}

// Reads FormA without testing it, so the caller must have done that; SeiteAktiv does so through
// its &&.
QWidget *StammSeite(StammArt art)
{
    switch (art) {
    case StammArt::Segler: return FormA->TSheetStammdaten;
    case StammArt::Clubs: return FormA->TSheetClubs;
    case StammArt::Boote: return FormA->TSheetBoote;
    }
    return nullptr;
}

} // namespace

void TFormAOberflaeche::KopfSetzen(StammArt art, const QString &text)
{
    if (!FormA)
        return;
    QLabel *l = art == StammArt::Segler ? FormA->LaSta4 : art == StammArt::Clubs ? FormA->LaCl1 : FormA->LaBo1;
    l->setText(text);
}

bool TFormAOberflaeche::SeiteAktiv(StammArt art) const
{
    return FormA && FormA->PageControl1->ActivePage() == StammSeite(art);
}

bool TFormAOberflaeche::GitterExportieren(StammArt art, ExportFormat format, const QString &datei, bool alleZeilen)
{
    DbGrid *g = StammGitter(art);
    if (!g)
        return false;
    const ExportRows zeilen = alleZeilen ? ExportRows::All : ExportRows::Selected;
    switch (format) {
    case ExportFormat::Text: ExportGridToText(*g, datei, zeilen); break;
    case ExportFormat::Excel: ExportGridToExcel(*g, datei, zeilen); break;
    case ExportFormat::Html: ExportGridToHtml(*g, datei, zeilen); break;
    }
    // True means that a grid was found and the export call returned; without a grid no export is
    // started.
    return true;
}

// The grid's column of the table's second field: the club abbreviation, the active mark.
void TFormAOberflaeche::NeueZeileFokussieren(StammArt art)
{
    DbGrid *g = StammGitter(art);
    Table *t = g ? g->DataSet() : nullptr;
    // Fields()[1] below needs at least two fields, and the grid may have no table.
    if (!t || t->FieldCount() < 2)
        return;
    if (DbGridColumn *c = g->ColumnByField(t->Fields()[1]->FieldName()))
        g->SetFocusedColumn(c);
    FokusWennMoeglich(g);
}

void TFormAOberflaeche::ClubsEditModusNachDoppel()
{
    if (FormA && FormA->TBtnClMultSel->Down())
        tmk::ClubEditModusNachDoppel();
}

// ---------------------------------------------------------------- the race-protocol page

void TFormAOberflaeche::WfNrFokussieren() { ::tmk::WfNrFokussieren(); }
void TFormAOberflaeche::WfVorDemBuchen() { ::tmk::WfVorDemBuchen(); }
void TFormAOberflaeche::WfVorDemBlaettern() { ::tmk::WfVorDemBlaettern(); }
void TFormAOberflaeche::WfNachDemBlaettern() { ::tmk::WfNachDemBlaettern(); }
void TFormAOberflaeche::WfNachDemSchliessen() { ::tmk::WfNachDemSchliessen(); }

// ---------------------------------------------------------------- the file group's moments

void TFormAOberflaeche::Titel(const QString &titel)
{
    if (FormA)
        FormA->setWindowTitle(titel);
}

void TFormAOberflaeche::SeitenAuswahlZurueck(const TSeitenAuswahl &a)
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // setText clears a QLineEdit's modified flag, so the flag is set afterwards; the restored
    // number then looks like one the user typed.
    auto getippt = [](QLineEdit *e, const QString &text) {
        e->setText(text);
        e->setModified(true);
    };
    if (!a.SegKlNr.isEmpty()) {
        getippt(f.Ed2KlNr, a.SegKlNr);
        f.Ed2KlName->setText(a.SegKlName);
        // The exit handler is called by hand, because setting a text moves no focus. The class
        // name is filled in before it runs.
        Ed2KlNrExit();
    }
    if (!a.ErgKlNr.isEmpty()) {
        getippt(f.EdEKlNr, a.ErgKlNr);
        // Set before EdEKlNrExit runs, and only while another page is in front.
        if (f.PageControl1->ActivePage() != f.TSheetErgebnisse)
            ErgAuswahlVerdeckt = true;
        EdEKlNrExit();
    }
    if (!a.ErgWfNr.isEmpty()) {
        getippt(f.EdEWfNr, a.ErgWfNr);
        // Set before the handler of the race number runs and not reset in this method. The class
        // number above has been dealt with by then.
        GrupHinweisAus = true;
        EdEWfNrExit();
    }
    // For the last two fields only the number is put back, marked as typed; no exit handler is
    // called here.
    if (!a.WeKlNr.isEmpty())
        getippt(f.EdWeKlNr, a.WeKlNr);
    if (!a.WfKlNr.isEmpty())
        getippt(f.EdWfKlNr, a.WfKlNr);
}

void TFormAOberflaeche::OptionenZeigen(const TOptionsKnoepfe &knoepfe) { tmk::OptionenZeigen(knoepfe); }
void TFormAOberflaeche::RegattaOptionenZeigen() { tmk::RegattaOptionenZeigen(); }

void TFormAOberflaeche::NachOeffnen()
{
    GewerteteWf = QString(15, QLatin1Char('0'));
    // The data module is used untested and must exist by now, unlike the form and the main
    // actions.
    TDataModule2 &dm = *DataModule2;
    if (dm.Regatta.Active() && FormA) {
        // The tag is 1 only while the stored remark is being put in, so a text-change handler can
        // tell this from typing. It must be back at 0 before the user can edit.
        SetTag(FormA->MemoRgBemerk, 1);
        FormA->MemoRgBemerk->setPlainText(dm.Regatta.FieldByName("RegBemerk").AsString());
        SetTag(FormA->MemoRgBemerk, 0);
        FormA->LaRgBemerk->setEnabled(true);
        FormA->PaRgBemerk->setEnabled(true);
        SuchBeschriftungSetzen();
    }
    if (FormA) {
        // The page is switched first: a field on a hidden page is not visible and would fail the
        // test for the focus.
        FormA->PageControl1->SetActivePage(FormA->TSheetKlassen);
        if (FormA->EdKlNr->isVisible() && FormA->EdKlNr->isEnabled())
            FormA->EdKlNr->setFocus();
    }
    for (int b : {3, 8, 13, 17, 30, 32, 33})
        tmk::BereichFreigeben(b);
    if (Hauptaktionen)
        Hauptaktionen->GruppenAktionenSetzen(true);
    tmk::BearbeitenMenueFiltern(1);
    // A group race counts its largest group from the first run on, not only once the groups
    // page was visited.
    GrupKlassenErmitteln();
}

// Puts the form into its state without a group: group actions off, the sailor and master-data
// actions worked out again, area 34 locked and the final's tab hidden. GruppenUndFinaleZeigen can
// bring the tab back.
void TFormAOberflaeche::OhneGruppe()
{
    if (Hauptaktionen)
        Hauptaktionen->GruppenAktionenSetzen(false);
    tmk::SeglerAktionenSetzen();
    tmk::StammAktionenSetzen();
    // The edit menu is enabled only while a group is open; the page filter leaves it alone.
    tmk::BearbeitenMenueFiltern(0);
    FinalFelderVorgeben();
    FinalParameterLesen();
    tmk::BereichSperren(34);
    if (FormA) {
        FormA->BtnFinalAbbr->setEnabled(false);
        FormA->PageControl1->SetTabVisible(FormA->TSheetMO_F, false);
    }
}

void TFormAOberflaeche::ErgEintragPruefen() { tmk::ErgEintragPruefen(); }

void TFormAOberflaeche::ErgZeileEinrichten()
{
    if (FormA)
        ErgEingabeEinrichten();
}

void TFormAOberflaeche::ErgSeiteGeschlossen(bool ergeb) { tmk::ErgSeiteGeschlossen(ergeb); }

void TFormAOberflaeche::ZieleinlaufVerbergen()
{
    // Only hidden, not deleted, so the window can be shown again.
    if (SeglerWahlZE)
        SeglerWahlZE->hide();
}

void TFormAOberflaeche::WertListeFreigeben()
{
    // Unlike the plain forwards above, this one adds a second step: WertVorlagenLeeren follows the
    // release.
    tmk::WertListeFreigeben();
    WertVorlagenLeeren();
}

} // namespace tmk
