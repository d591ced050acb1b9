// The updaters of the main window's actions and menus: their enabled state follows the active
// page of the work form and the state of the tables behind it.
#include "entry/formular/AktionenSetzen.h"

#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Steuerelemente.h"
#include "store/DataMod.h"

namespace tmk {

// Starts null. The free updaters below return at once while it is, but TFormA::FormCreate
// dereferences it untested, so it has to be set before the work form is constructed.
THauptaktionen *Hauptaktionen = nullptr;

namespace {

bool SeiteAktiv(QWidget *seite) { return FormA && FormA->PageControl1->ActivePage() == seite; }

// Sets the state both ways in spite of its name: an = false disables. The pointers are not tested,
// so every action passed in must exist.
void Ein(std::initializer_list<QAction *> as, bool an)
{
    for (QAction *a : as)
        a->setEnabled(an);
}

} // namespace

// Switches together what makes sense only with a file group open. MenuBearbeiten is left out on
// purpose of this list, because BearbeitenMenueFiltern decides on it by page.
void THauptaktionen::GruppenAktionenSetzen(bool offen)
{
    for (QAction *a : {ActFileClose, ActFileSaveAs, ActFilePrint, ActImportCSVFile, ActExportCSVFile, ActMeldeImport,
                       ActEntryportImport})
        a->setEnabled(offen);
    KaenguruhStart->setEnabled(offen);
    MenuOptionen->setEnabled(offen);
    TBtnOption->setEnabled(offen);
}

void BearbeitenMenueFiltern(int tag)
{
    if (!Hauptaktionen)
        return;
    QMenu *m = Hauptaktionen->MenuBearbeiten;
    // Tag 0 is handled before the table test, so the menu can be disabled even when the class
    // table is already closed or there is no data module.
    if (tag == 0) {
        m->setEnabled(false);
        return;
    }
    // Without an open class table the menu keeps the state it had; this path neither enables nor
    // disables it.
    if (!DataModule2 || !DataModule2->Klassen.Active())
        return;
    m->setEnabled(true);
    // An item without the property "tag" reads as 0 and is hidden for each page number. With tag 2
    // only the items carrying 2 stay visible.
    for (QAction *a : m->actions())
        a->setVisible(a->property("tag").toInt() == tag);
}

// Distinguishes three states of the sailors table: closed, empty and filled. On another page it
// returns without touching anything, whereas the updaters of the master-data, clubs and boat-type
// pages disable their menu in that case.
void SeglerAktionenSetzen()
{
    if (!Hauptaktionen || !SeiteAktiv(FormA->TSheetSegler))
        return;
    THauptaktionen &m = *Hauptaktionen;
    TFormA &f = *FormA;
    Table &s = DataModule2->Segler;
    // Runs before the table test, so the menu shows the sailors' items even if the table turns out
    // to be closed.
    BearbeitenMenueFiltern(2);
    if (!s.Active()) {
        Ein({m.ActSegSearch, m.ActSegEdit, m.ActSegSingleSel, m.ActSegMultiSel, m.ActMultSegDelete,
             m.ActAllSegDelete, m.ActSegQuittung},
            false);
        return;
    }
    if (s.IsEmpty()) {
        // An empty table allows only single selection with insert and delete.
        f.TBtnSeSingleSelect->SetDown(true);
        m.ActSegSingleSel->setEnabled(true);
        // The two buttons are added to those already visible; none is taken away.
        f.DBNavigatSe->SetVisibleButtons(f.DBNavigatSe->VisibleButtons() | NavButton::Insert | NavButton::Delete);
        DbGrid &g = *f.cxGridSe;
        g.SetIncSearch(false);
        g.SetDeleting(true);
        g.SetEditing(false);
        g.SetInserting(true);
        g.SetCellSelect(false);
        g.SetInvertSelect(false);
        g.SetMultiSelect(false);
        KinderSetzen(f.PaSe2, true, [](int t) { return t > 0; });
        Ein({m.ActSegSearch, m.ActSegMultiSel, m.ActMultSegDelete, m.ActAllSegDelete, m.ActSegQuittung}, false);
        return;
    }
    Ein({m.ActSegSearch, m.ActSegEdit, m.ActSegSingleSel, m.ActSegMultiSel, m.ActAllSegDelete}, true);
    // Which tool button is down is the mode. Editing rules out the multiple delete; single
    // selection and search act without marked rows; otherwise, in multiple selection, both actions
    // need at least one marked row.
    if (f.TBtnSeEdit->Down()) {
        m.ActMultSegDelete->setEnabled(false);
        m.ActSegQuittung->setEnabled(true);
    } else if (f.TBtnSeSingleSelect->Down() || f.TBtnSeSearch->Down()) {
        Ein({m.ActMultSegDelete, m.ActSegQuittung}, true);
    } else {
        bool markiert = f.cxGridSe->SelectedRowCount() > 0;
        Ein({m.ActMultSegDelete, m.ActSegQuittung}, markiert);
    }
    f.cxGridSe->setEnabled(true);
    // Each call with a filled table pulls the keyboard focus into the grid if it is visible, so a
    // caller that wants the focus elsewhere has to set it afterwards.
    if (f.cxGridSe->isVisible())
        f.cxGridSe->setFocus();
}

// Handles two independent tables, Stamm and SeSta: each sets its own grid and column actions, and
// only the transfer between them at the end needs both.
void StammAktionenSetzen()
{
    if (!Hauptaktionen)
        return;
    THauptaktionen &m = *Hauptaktionen;
    if (!SeiteAktiv(FormA->TSheetStammdaten)) {
        m.MenuStamm->setEnabled(false);
        return;
    }
    TFormA &f = *FormA;
    Table &stamm = DataModule2->Stamm;
    Table &seSta = DataModule2->SeSta;
    m.MenuStamm->setEnabled(true);
    m.MnStammdateiVerwaltung->setEnabled(true);
    // These stay available without an open table, since creating or opening a file is the way to
    // get one.
    Ein({m.ActStaNew, m.ActStaOpen, m.ActStaDateiDelete}, true);
    if (!stamm.Active()) {
        f.cxGridStamm->setEnabled(false);
        m.ActStaSaveAs->setEnabled(false);
        m.MnStammdatenpflege->setEnabled(false);
        m.MnStammdatenGitter->setEnabled(false);
        Ein({m.ActStaEdit, m.ActStaMultiSelect, m.ActMultStDelete, m.ActStaExport, m.ActStaAddCol,
             m.ActStaColSave, m.ActStaColRestore},
            false);
    } else {
        f.cxGridStamm->setEnabled(true);
        m.ActStaSaveAs->setEnabled(true);
        if (stamm.IsEmpty()) {
            m.MnStammdatenpflege->setEnabled(false);
            Ein({m.ActStaEdit, m.ActStaMultiSelect, m.ActMultStDelete, m.ActStaExport}, false);
        } else {
            m.MnStammdatenpflege->setEnabled(true);
            Ein({m.ActStaEdit, m.ActStaMultiSelect, m.ActStaExport}, true);
            m.ActMultStDelete->setEnabled(f.TBtnStaMultSel->Down() && f.cxGridStamm->SelectedRowCount() > 0);
        }
        // The column actions depend on the table being open, not on it having records, so they are
        // enabled for an empty table too.
        m.MnStammdatenGitter->setEnabled(true);
        Ein({m.ActStaAddCol, m.ActStaColSave, m.ActStaColRestore}, true);
    }
    bool se = seSta.Active();
    f.cxGridStaSe->setEnabled(se);
    m.MnSeglerdatenGitter->setEnabled(se);
    Ein({m.ActStaSeAddCol, m.ActStaSeColSave, m.ActStaSeColRestore}, se);
    // A transfer needs both tables open and at least one row selected on its source side. The
    // direction from Stamm to the sailors is also barred while the Stamm edit button is down.
    if (se && stamm.Active()) {
        m.ActSeToStamm->setEnabled(f.cxGridStaSe->SelectedRowCount() > 0);
        m.ActStammToSe->setEnabled(f.cxGridStamm->SelectedRowCount() > 0 && !f.TBtnStaEdit->Down());
    } else {
        Ein({m.ActSeToStamm, m.ActStammToSe}, false);
    }
}

namespace {

// The clubs and boat-type pages follow one pattern.
void DatenbankAktionen(QWidget *seite, QMenu *menu, QAction *hilfe, Table &t, DbGrid &grid, QAction *edit,
                       QAction *multi, QAction *multDelete, ToolButton *editBtn, ToolButton *multiBtn,
                       DbNavigator &nav)
{
    if (!SeiteAktiv(seite)) {
        menu->setEnabled(false);
        return;
    }
    menu->setEnabled(true);
    hilfe->setEnabled(true);
    if (!t.Active()) {
        grid.setEnabled(false);
        Ein({edit, multi, multDelete}, false);
        return;
    }
    grid.setEnabled(true);
    // With no record there is nothing to select or delete, so the page goes into edit mode and the
    // navigator gains Insert, by which the first record can be entered.
    if (t.IsEmpty()) {
        Ein({multi, multDelete}, false);
        editBtn->SetDown(true);
        nav.setEnabled(true);
        nav.SetVisibleButtons(nav.VisibleButtons() | NavButton::Insert);
        return;
    }
    Ein({edit, multi}, true);
    // Both conditions are needed: rows can be selected without the multiple-selection mode being
    // on.
    multDelete->setEnabled(multiBtn->Down() && grid.SelectedRowCount() > 0);
}

} // namespace

void ClubsAktionenSetzen()
{
    if (!Hauptaktionen)
        return;
    THauptaktionen &m = *Hauptaktionen;
    TFormA &f = *FormA;
    DatenbankAktionen(f.TSheetClubs, m.MenuClubs, m.ActClHilfe, DataModule2->Clubs, *f.cxGridCl, m.ActClEdit,
                      m.ActClMultiSelect, m.ActClMultDelete, f.TBtnClEdit, f.TBtnClMultSel, *f.DBNavCl);
}

void BooteAktionenSetzen()
{
    if (!Hauptaktionen)
        return;
    THauptaktionen &m = *Hauptaktionen;
    TFormA &f = *FormA;
    DatenbankAktionen(f.TSheetBoote, m.MenuBoote, m.ActBoHilfe, DataModule2->Boote, *f.cxGridBo, m.ActBoEdit,
                      m.ActBoMultiSelect, m.ActBoMultDelete, f.TBtnBoEdit, f.TBtnBoMultSel, *f.DBNavBo);
}

} // namespace tmk
