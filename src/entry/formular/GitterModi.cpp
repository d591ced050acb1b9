/*
 * Switches the data grids between their working modes and deletes their marked rows. A mode
 * function sets the grid's options, presses the page's tool button and calls the page's action
 * updater; the selection handlers later read the same button to decide which commands are enabled.
 * The sailors modes also set the edit panel and the navigator's buttons, while clubs and boat
 * types share one switch function. GitterModiVerbinden attaches the handlers and needs FormA and
 * its grids to exist already.
 */
#include "entry/formular/GitterModi.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/TableWalk.h"
#include "platform/ui/Dialogs.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/SeglerSchluessel.h"

namespace tmk {

namespace {

// A switch is 1 for on, 0 for off and -1 for leaving the grid as it is. The modes fill it by
// position, so reordering the fields would silently change them: {1, 0, 0, 0, 1, 1, 0} turns on
// incSearch, cellSel and invertSel and turns the other four off.
struct Optionen {
    int incSearch = -1, deleting = -1, editing = -1, inserting = -1, cellSel = -1, invertSel = -1, multiSel = -1;
};

void Setzen(DbGrid &g, const Optionen &o)
{
    if (o.incSearch >= 0)
        g.SetIncSearch(o.incSearch);
    if (o.deleting >= 0)
        g.SetDeleting(o.deleting);
    if (o.editing >= 0)
        g.SetEditing(o.editing);
    if (o.inserting >= 0)
        g.SetInserting(o.inserting);
    if (o.cellSel >= 0)
        g.SetCellSelect(o.cellSel);
    if (o.invertSel >= 0)
        g.SetInvertSelect(o.invertSel);
    if (o.multiSel >= 0)
        g.SetMultiSelect(o.multiSel);
}

void Auffrischen(Table &t)
{
    if (t.Active())
        t.Refresh();
}

// Switches only direct children with a Tag above 0; controls built without a tag have 0 and keep
// their state.
void Panel(bool an)
{
    KinderSetzen(FormA->PaSe2, an, [](int t) { return t > 0; });
}

void PKl(bool an)
{
    QWidget *la = FormA->SeglerFelder.value("LaPKl");
    if (la)
        la->setEnabled(an);
    FormA->EdPKl->setEnabled(an);
}

void Navigator(bool mitEinfuegen)
{
    // Post and Cancel stay visible in both variants, so a pending edit can be finished even where
    // Insert and Delete are hidden.
    NavButtons b = NavButton::First | NavButton::Prior | NavButton::Next | NavButton::Last | NavButton::Post |
                   NavButton::Cancel;
    if (mitEinfuegen)
        b |= NavButton::Insert | NavButton::Delete;
    FormA->DBNavigatSe->SetVisibleButtons(b);
}

void SeglerGitter(const Optionen &o)
{
    DbGrid &g = *FormA->cxGridSe;
    Setzen(g, o);
    g.SetImmediateEditor(false);
}

// The clubs and boat-type grids switch alike: edit with the navigator, or search and
// multi-selection without it.
void DatenbankModus(Table &t, ToolButton *knopf, void (*aktionenSetzen)(), DbNavigator &nav, DbGrid &g,
                    bool editieren, bool auffrischen = true)
{
    // Skipping the refresh leaves a record that is still being edited untouched.
    if (auffrischen)
        Auffrischen(t);
    // The button goes down before the updater runs, because the button is what holds the mode.
    knopf->SetDown(true);
    aktionenSetzen();
    nav.setEnabled(editieren);
    // Editing turns search, deletion and both selection options off; the other mode is the exact
    // reverse. Cell selection is -1 in both and so keeps whatever the grid had.
    Setzen(g, editieren ? Optionen{0, 0, 1, 1, -1, 0, 0} : Optionen{1, 1, 0, 0, -1, 1, 1});
}

// Deletes the grid's marked rows after the question; the clean-up runs however it ends.
template <class Danach>
void MarkierteLoeschen(DbGrid &g, Table &t, const QString &frage, Danach danach)
{
    if (Dlg().MessageBox(MsgKind::Confirmation, frage, MsgButtons::YesNo) != MrYes)
        return;
    if (!t.Active())
        return;
    // The destructor runs the clean-up even when DeleteSelection throws or no row is marked. It
    // exists only from here on, so a declined question or a closed table returns without any
    // clean-up.
    struct Ende {
        Danach &d;
        ~Ende() { d(); }
    } ende{danach};
    if (g.SelectedRowCount() > 0)
        g.DeleteSelection();
}

} // namespace

// Search mode: the grid takes no input, and the panel and class field are disabled. The focus goes
// to the grid last, once everything is set.
void SeglerSuchModus()
{
    TFormA &f = *FormA;
    Auffrischen(DataModule2->Segler);
    SeglerGitter({1, 0, 0, 0, 1, 1, 0});
    Panel(false);
    PKl(false);
    Navigator(true);
    f.TBtnSeSearch->SetDown(true);
    SeglerAktionenSetzen();
    FokusWennMoeglich(f.cxGridSe);
}

void SeglerEditModus()
{
    TFormA &f = *FormA;
    // Unlike the other sailors modes this one does not refresh the table first.
    SeglerGitter({0, 0, 1, 1, 1, 0, 0});
    Navigator(true);
    f.TBtnSeEdit->SetDown(true);
    SeglerAktionenSetzen();
    // The running number is not typed: a cursor left on it moves to the first column one types.
    DbGrid &g = *f.cxGridSe;
    if (DbGridColumn *lnr = g.ColumnByField(QStringLiteral("LNr")); lnr && g.FocusedColumn() == lnr) {
        // Without an options dialog the target is SNr, the same as with the box unchecked. If the
        // target column is missing, the cursor stays on LNr.
        const bool land = Option && Option->CBLand->isChecked();
        if (DbGridColumn *ziel = g.ColumnByField(land ? QStringLiteral("Nat") : QStringLiteral("SNr")))
            g.SetFocusedColumn(ziel);
    }
    Panel(true);
    PKl(AlleKlassen);
    FokusWennMoeglich(f.cxGridSe);
}

// Single mode: the record is edited through the panel, as the grid itself has editing off and only
// inserting on. The focus is left where it is.
void SeglerEinzelModus()
{
    TFormA &f = *FormA;
    Auffrischen(DataModule2->Segler);
    Panel(true);
    PKl(AlleKlassen);
    SeglerGitter({0, 0, 0, 1, 0, 0, 0});
    Navigator(true);
    f.TBtnSeSingleSelect->SetDown(true);
    SeglerAktionenSetzen();
}

void SeglerMehrfachModus()
{
    TFormA &f = *FormA;
    Auffrischen(DataModule2->Segler);
    SeglerGitter({0, 0, 0, 0, 0, 0, 1});
    // Marks from an earlier round are dropped, and below so are the changed flags and values of
    // the fields, so that the new selection starts with nothing carried over.
    f.cxGridSe->ClearSelection();
    Navigator(false);
    f.DBNavigatSe->setEnabled(true);
    SeglerFeldGeaendert.fill(false);
    SeglerFeldWert.fill(QString());
    Panel(false);
    PKl(false);
    f.TBtnSeMultiSelect->SetDown(true);
    SeglerAktionenSetzen();
}

void SeglerMarkierteLoeschen()
{
    TFormA &f = *FormA;
    MarkierteLoeschen(*f.cxGridSe, DataModule2->Segler,
                      QStringLiteral("Möchten Sie die markierten Datensätze löschen ?"), [&f] {
                          // This runs after the deletion attempt. With multi-selection still down,
                          // only the panel's children with a Tag above 8 are disabled; those from
                          // 0 to 8 keep their state.
                          if (f.TBtnSeMultiSelect->Down())
                              KinderSetzen(f.PaSe2, false, [](int t) { return t > 8; });
                          PKl(false);
                          SeglerAktionenSetzen();
                          SeglerLNrNeu(5);
                      });
}

void SeglerKlasseLoeschen()
{
    if (Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Wollen Sie wirklich alle Segler der ausgewählten Klasse(n) löschen ? "),
                         MsgButtons::YesNo) != MrYes)
        return;
    Table &s = DataModule2->Segler;
    if (!s.Active())
        return;
    // The walk object lives until the function returns, so the mode switch at the end still runs
    // under it.
    TableWalk halt(s, TableWalk::FreezeOnly);
    s.First();
    // There is no Next: the loop relies on Delete bringing the following record under the cursor.
    // It tests no class itself and deletes whatever records the table presents.
    while (!s.Eof() && !s.IsEmpty())
        s.Delete();
    SeglerEinzelModus();
}

void StammEditModus()
{
    FormA->TBtnStaEdit->SetDown(true);
    StammAktionenSetzen();
    // Inserting and cell selection are passed as -1 and stay as they were, here and in the
    // multi-selection mode.
    Setzen(*FormA->cxGridStamm, {0, 0, 1, -1, -1, 0, 0});
}

void StammMehrfachModus()
{
    Auffrischen(DataModule2->Stamm);
    FormA->TBtnStaMultSel->SetDown(true);
    StammAktionenSetzen();
    Setzen(*FormA->cxGridStamm, {1, 1, 0, -1, -1, 1, 1});
}

void StammMarkierteLoeschen()
{
    MarkierteLoeschen(*FormA->cxGridStamm, DataModule2->Stamm,
                      QStringLiteral("Möchten Sie die markierten Datensätze löschen ?"), [] {
                          Hauptaktionen->ActMultStDelete->setEnabled(false);
                          StammAktionenSetzen();
                      });
}

void ClubEditModus()
{
    TFormA &f = *FormA;
    DatenbankModus(DataModule2->Clubs, f.TBtnClEdit, ClubsAktionenSetzen, *f.DBNavCl, *f.cxGridCl, true);
}

void ClubEditModusNachDoppel()
{
    // Same as ClubEditModus except for the final false, which suppresses the refresh.
    TFormA &f = *FormA;
    DatenbankModus(DataModule2->Clubs, f.TBtnClEdit, ClubsAktionenSetzen, *f.DBNavCl, *f.cxGridCl, true, false);
}

void ClubMehrfachModus()
{
    TFormA &f = *FormA;
    DatenbankModus(DataModule2->Clubs, f.TBtnClMultSel, ClubsAktionenSetzen, *f.DBNavCl, *f.cxGridCl, false);
}

void ClubsMarkierteLoeschen()
{
    MarkierteLoeschen(*FormA->cxGridCl, DataModule2->Clubs, QStringLiteral("Möchten Sie die markierten Clubs löschen ?"),
                      [] {
                          Hauptaktionen->ActClMultDelete->setEnabled(false);
                          ClubsAktionenSetzen();
                      });
}

void BootEditModus()
{
    TFormA &f = *FormA;
    DatenbankModus(DataModule2->Boote, f.TBtnBoEdit, BooteAktionenSetzen, *f.DBNavBo, *f.cxGridBo, true);
    FokusWennMoeglich(f.cxGridBo); // only the boat-type grid takes the focus
}

void BootMehrfachModus()
{
    TFormA &f = *FormA;
    DatenbankModus(DataModule2->Boote, f.TBtnBoMultSel, BooteAktionenSetzen, *f.DBNavBo, *f.cxGridBo, false);
}

void BooteMarkierteLoeschen()
{
    MarkierteLoeschen(*FormA->cxGridBo, DataModule2->Boote, QStringLiteral("Möchten Sie die markierten Boote löschen ?"),
                      [] {
                          Hauptaktionen->ActBoMultDelete->setEnabled(false);
                          BooteAktionenSetzen();
                      });
}

void StammAuswahlGeaendert()
{
    TFormA &f = *FormA;
    bool markiert = f.cxGridStamm->SelectedRowCount() > 0;
    // Deleting needs marked rows and the multi-selection button down. Copying to the sailors
    // instead needs the edit button up and SeSta open, so with two rows marked but SeSta closed
    // only the deletion is offered.
    Hauptaktionen->ActMultStDelete->setEnabled(markiert && f.TBtnStaMultSel->Down());
    Hauptaktionen->ActStammToSe->setEnabled(markiert && !f.TBtnStaEdit->Down() && DataModule2->SeSta.Active());
}

void StaSeAuswahlGeaendert()
{
    Hauptaktionen->ActSeToStamm->setEnabled(FormA->cxGridStaSe->SelectedRowCount() > 0 && DataModule2->Stamm.Active());
}

void ClubsAuswahlGeaendert()
{
    Hauptaktionen->ActClMultDelete->setEnabled(FormA->cxGridCl->SelectedRowCount() > 0 && FormA->TBtnClMultSel->Down());
}

void BooteAuswahlGeaendert()
{
    Hauptaktionen->ActBoMultDelete->setEnabled(FormA->cxGridBo->SelectedRowCount() > 0 && FormA->TBtnBoMultSel->Down());
}

void NachSchluesselSortieren(DbGrid &grid, const char *schluesselSpalte)
{
    DbGridColumn *key = grid.ColumnByName(QString::fromLatin1(schluesselSpalte));
    if (!key)
        return;
    // The order is read before ClearSorting, which would otherwise wipe the answer. An unsorted or
    // descending key becomes ascending, an ascending one descending.
    bool war = key->SortOrder() == SortOrder::Ascending;
    grid.ClearSorting();
    grid.SortBy(key, war ? SortOrder::Descending : SortOrder::Ascending);
}

void GitterModiVerbinden()
{
    TFormA &f = *FormA;
    f.cxGridStamm->OnSelectionChanged = StammAuswahlGeaendert;
    f.cxGridStaSe->OnSelectionChanged = StaSeAuswahlGeaendert;
    f.cxGridCl->OnSelectionChanged = ClubsAuswahlGeaendert;
    f.cxGridBo->OnSelectionChanged = BooteAuswahlGeaendert;
    // Enter stays in these grids and does there what a grid does with it: a cell's editor takes
    // its value and the record is posted. The work form's Enter-as-Tab leaves them alone.
    for (DbGrid *g : {f.cxGridStamm, f.cxGridCl, f.cxGridBo, f.cxGridSe}) {
        // EnterAlsTab is one flag shared by these grids: entering a grid clears it and leaving
        // sets it again, so both handlers must stay paired.
        g->OnEnter = [] { EnterAlsTab = false; };
        g->OnExit = [] { EnterAlsTab = true; };
        f.EnterFilter->PassThrough(g);
    }
    // The sail-number column sorts by its hidden key column.
    for (auto [g, spalte, schluessel] : {std::tuple{f.cxGridStamm, "tvGridStammSNr", "tvGridStammSSNr"},
                                         std::tuple{f.cxGridStaSe, "tvGridStaSeSNr", "tvGridStaSeSSNr"}}) {
        if (DbGridColumn *c = g->ColumnByName(QString::fromLatin1(spalte))) {
            // The grid's own header sorting is switched off so that only the click handler below
            // decides the order.
            c->SetSortingEnabled(false);
            // A lambda cannot capture structured bindings before C++20, hence the plain copies.
            // The key name is a string literal and outlives the handler.
            DbGrid *grid = g;
            const char *key = schluessel;
            c->OnHeaderClick = [grid, key] { NachSchluesselSortieren(*grid, key); };
        }
    }
}

} // namespace tmk
