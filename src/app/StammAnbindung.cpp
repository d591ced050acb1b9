/*
 * Fills one TStammOberflaeche with pointers to file dialogs and with callbacks, through which the
 * master-data routines reach the pages for sailors, clubs and boats. The callbacks capture nothing
 * and read FormA anew at each call. The StammArt passed in picks the grid, page, caption or action
 * updater.
 */
#include "app/StammAnbindung.h"

#include "app/Aktionen.h"
#include "app/MainUnit.h"
#include "entry/GitterModi.h"
#include "entry/Steuerelemente.h"
#include "entry/UnitA.h"
#include "platform/ui/GridExport.h"
#include "store/DataMod.h"
#include "store/StammOberflaeche.h"

namespace tmk {

namespace {

// Returns null while there is no work form, so callers test the result before using the grid.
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

// Reads FormA without a test: the caller must have checked it, as SeiteAktiv does on the left of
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

void StammOberflaecheAnbinden()
{
    // MainForm must exist by now. Its dialog members are references, so the addresses taken below
    // are those of the FileDialogSetup objects they refer to, not of anything inside the window.
    TMainForm &m = *MainForm;
    TStammOberflaeche o;
    o.SaveDlgStFile = &m.SaveDlgStFile;
    o.OpenDlgStFile = &m.OpenDlgStFile;
    o.DeleteDlgStFile = &m.DeleteDlgStFile;
    o.ExportDlgStFile = &m.ExportDlgStFile;
    o.OpenDlgClub = &m.OpenDlgClub;
    o.SaveDlgClub = &m.SaveDlgClub;
    o.OpenDlgBoot = &m.OpenDlgBoot;
    o.SaveDlgBoot = &m.SaveDlgBoot;
    o.KopfSetzen = [](StammArt art, const QString &text) {
        if (!FormA)
            return;
        // Whatever is neither Segler nor Clubs gets the caption of the boats page.
        QLabel *l = art == StammArt::Segler ? FormA->LaSta4 : art == StammArt::Clubs ? FormA->LaCl1 : FormA->LaBo1;
        l->setText(text);
    };
    o.SeiteAktiv = [](StammArt art) { return FormA && FormA->PageControl1->ActivePage() == StammSeite(art); };
    o.AktionenSetzen = [](StammArt art) {
        switch (art) {
        case StammArt::Segler: StammAktionenSetzen(); break;
        case StammArt::Clubs: ClubsAktionenSetzen(); break;
        case StammArt::Boote: BooteAktionenSetzen(); break;
        }
    };
    o.GitterExportieren = [](StammArt art, ExportFormat format, const QString &datei, bool alle) {
        DbGrid *g = StammGitter(art);
        if (!g)
            return;
        const ExportRows zeilen = alle ? ExportRows::All : ExportRows::Selected;
        switch (format) {
        case ExportFormat::Text: ExportGridToText(*g, datei, zeilen); break;
        case ExportFormat::Excel: ExportGridToExcel(*g, datei, zeilen); break;
        case ExportFormat::Html: ExportGridToHtml(*g, datei, zeilen); break;
        }
    };
    // The grid's column of the table's second field: the club abbreviation, the active mark.
    o.NeueZeileFokussieren = [](StammArt art) {
        DbGrid *g = StammGitter(art);
        // Index 1 is read below, so a missing table or one with fewer than two fields ends the
        // call before any focus moves.
        Table *t = g ? g->DataSet() : nullptr;
        if (!t || t->FieldCount() < 2)
            return;
        // If the grid has no column for that field, the focused column stays as it is and the grid
        // is still offered the focus.
        if (DbGridColumn *c = g->ColumnByField(t->Fields()[1]->FieldName()))
            g->SetFocusedColumn(c);
        FokusWennMoeglich(g);
    };
    o.EditUnveraendert = [](const QString &edit) {
        if (!FormA)
            return;
        // The cast gives null for a null entry or one that is no DbControl, and such a name is
        // passed over.
        if (auto *c = dynamic_cast<DbControl *>(FormA->SeglerFelder.value(edit)))
            c->SetModified(false);
    };
    o.ClubsEditModusNachDoppel = [] {
        if (FormA && FormA->TBtnClMultSel->Down())
            ClubEditModusNachDoppel();
    };
    SetStammOberflaeche(o);
}

// Puts a newly constructed TStammOberflaeche in place of the filled one; this has to run while the
// windows still exist.
void StammOberflaecheLoesen() { SetStammOberflaeche(TStammOberflaeche{}); }

} // namespace tmk
