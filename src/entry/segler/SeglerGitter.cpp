/*
 * Carries values typed once in the edit panel into every marked boat, and turns the grid's events
 * into sorts, look-ups and search lists. Panel values wait in SeglerFeldGeaendert and
 * SeglerFeldWert; the navigator's post writes them boat by boat through the table's own post, so
 * each boat passes the usual checks, and then clears them. Cell edits take another path: a
 * keystroke stores text, column and row in the SeGrid globals, and the next change of row or
 * column hands them to the look-up.
 */
#include "entry/segler/SeglerGitter.h"

#include "entry/dialoge/OptionenAnzeige.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/GitterModi.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/SeglerFelder.h"
#include "entry/segler/SeglerSuche.h"
#include "entry/segler/StmAdr.h"
#include "platform/db/DbError.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/MitFehlerNr.h"
#include "store/SeglerSchluessel.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace tmk {

namespace {

// The limit takes in the office fields (tag 9) and the secondary classes (11 to 15); the
// helmsman's row (1) and the crew rows (2 to 6) stay as they are.
void GemeinsameFelder(bool an)
{
    TFormA &f = *FormA;
    KinderSetzen(f.PaSe2, an, [](int t) { return t > 8; });
}

// The primary class has tag 0, which GemeinsameFelder does not reach, so its label and edit are
// switched by name.
void PKlFelder(bool an)
{
    TFormA &f = *FormA;
    if (QWidget *la = f.SeglerFelder.value(QStringLiteral("LaPKl")))
        la->setEnabled(an);
    f.EdPKl->setEnabled(an);
}

QString Feld(Table &t, const char *name) { return t.FieldByName(QLatin1String(name)).AsString(); }

// The fields a multi-selection write sets, by their index in SeglerFeldGeaendert.
const char *const kMehrfachFelder[] = {nullptr, "PKl",  "SK1",        "SK2",      "SK3",     "SK4",  "SK5",
                                       "StGeld", "ZArt", "MeldeKarte", "SegelAnw", "CheckIn", "Team", "StGeld2"};

} // namespace

void SeglerAuswahlGeaendert()
{
    TFormA &f = *FormA;
    const bool mehrfach = SeglerMehrfachAuswahl();
    Hauptaktionen->ActMultSegDelete->setEnabled(mehrfach);
    Hauptaktionen->ActSegQuittung->setEnabled(mehrfach);
    // When the last mark goes, only the two actions are switched off; the shared fields keep their
    // state here.
    if (!mehrfach)
        return;
    GemeinsameFelder(true);
    if (AlleKlassen)
        PKlFelder(true);
    (void)f;
}

QStringList SeglerMehrfachSchreiben()
{
    TFormA &f = *FormA;
    Table &s = DataModule2->Segler;
    QStringList abgelehnt;
    // Whatever happens, the cycle starts again with nothing marked and nothing noted.
    const auto ende = qScopeGuard([&f] {
        f.cxGridSe->ClearSelection();
        f.ArbeitsListe.clear();
        if (f.TBtnSeMultiSelect->Down())
            GemeinsameFelder(false);
        PKlFelder(false);
        SeglerFeldGeaendert.fill(false);
        SeglerFeldWert.fill(QString());
        MehrfachUebernahme = false;
    });
    if (!s.Active())
        return abgelehnt;
    if (!s.Editing())
        s.Edit();
    // Fields still pending are noted first.
    for (const char *name : {"EdStGeld", "EdStGeld2"}) {
        // A fee still being typed may not be noted yet, so the edit's change mark decides:
        // EdStGeld is noted as index 7, EdStGeld2 as 13.
        auto *e = qobject_cast<DbEdit *>(f.SeglerFelder.value(QLatin1String(name)));
        if (e && e->Modified())
            SeglerFeldMerken(QLatin1String(name) == QLatin1String("EdStGeld") ? 7 : 13);
    }
    EdTeamExit();
    // Entry 0 stands for the whole set: while it is false no boat is touched. The fields
    // themselves start at 1.
    if (!SeglerFeldGeaendert[0])
        return abgelehnt;

    MehrfachUebernahme = true;
    f.ArbeitsListe.clear();
    s.CheckBrowseMode();
    // All keys are collected before the first write, so the write loop depends neither on the
    // marks nor on bookmarks while its posts change the table.
    for (Bookmark b : f.cxGridSe->SelectedRecords())
        if (s.BookmarkValid(b)) {
            s.GotoBookmark(b);
            f.ArbeitsListe << Feld(s, "SSNr");
        }
    for (const QString &ssnr : std::as_const(f.ArbeitsListe)) {
        if (!s.Locate(QStringLiteral("SSNr"), ssnr, LocateOption::CaseInsensitive))
            continue; // gone meanwhile
        s.Edit();
        for (int i = 1; i <= 13; ++i) {
            if (!SeglerFeldGeaendert[size_t(i)])
                continue;
            Field &feld = s.FieldByName(QLatin1String(kMehrfachFelder[i]));
            // Indexes 9 to 11 are the yes/no fields MeldeKarte, SegelAnw and CheckIn: a noted "1"
            // becomes true, any other text false.
            if (i >= 9 && i <= 11)
                feld.SetAsBoolean(SeglerFeldWert[size_t(i)] == QLatin1String("1"));
            else
                feld.SetAsString(SeglerFeldWert[size_t(i)]);
            if (i == 1)
                f.EdPKl->SetModified(true); // the post checks the class as typed
        }
        // Only EAbort is caught, so one refused boat does not end the loop. Any other exception
        // leaves the function, and the scope guard still resets marks and notes.
        try {
            s.Post();
        } catch (const EAbort &) {
            // Refused by the post's checks (its box was shown): this boat keeps its values.
            s.Cancel();
            // Read after the Cancel, so the boat is listed with its stored values and not with the
            // refused ones.
            abgelehnt << (Feld(s, "SNr") + QLatin1Char(' ') + Feld(s, "Nat") + QLatin1Char(' ') + Feld(s, "StmName")).simplified();
        }
    }
    if (!abgelehnt.isEmpty())
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("Die Änderungen konnten bei diesen Booten nicht übernommen werden:\n\n") +
                             abgelehnt.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nDie übrigen markierten Boote wurden geändert."),
                         MsgButtons::Ok);
    return abgelehnt;
}

void BugNrSortieren()
{
    TFormA &f = *FormA;
    if (!Option || !Option->CBBugNr->isChecked())
        return;
    DbGrid &g = *f.cxGridSe;
    if (DbGridColumn *bug = g.ColumnByName(QStringLiteral("tvGridSeBugNr")))
        bug->SetSortingEnabled(false);
    SeglerSortSchreiben(175, [](Table &s) {
        // The key is compared as text, so numbers are padded to six places: "7" becomes "     7"
        // and sorts before "    12", where unpadded "12" would come first. A value that does not
        // start with a digit, or is empty, stays as it is.
        const QString bug = Feld(s, "BugNr");
        return !bug.isEmpty() && bug[0].isDigit() ? bug.rightJustified(6, QLatin1Char(' ')) : bug;
    });
    NachSchluesselSortieren(g, "tvGridSeSort");
}

void SeglerZelleGeaendert(DbGridColumn *spalte)
{
    // Cleared first, so typing in a cell that needs no look-up also drops an earlier note.
    SeGridWertGeaendert = false;
    DbGrid &g = *FormA->cxGridSe;
    if (!spalte || !g.IsEditing())
        return;
    const QString feld = spalte->FieldName();
    const bool club = feld == QLatin1String("StmClub") || feld == QLatin1String("VschClub") ||
                      feld == QLatin1String("Vsch2Club");
    if (feld != QLatin1String("Boot") && !(club && !OptionDSVUnterdrueckt()))
        return;
    SeGridWert = g.EditingText();
    SeGridSpalte = spalte->Index();
    SeGridZeile = g.FocusedRow();
    SeGridWertGeaendert = true;
}

void SeglerZelleGewechselt()
{
    if (!SeGridWertGeaendert)
        return;
    // Cleared before the look-up runs: a move to another row and column can raise both focus
    // events, and the second must find nothing to do. The noted column is passed on because the
    // focus is already elsewhere.
    SeGridWertGeaendert = false;
    SeglerZelleVerlassen(SeGridSpalte);
}

void SeglerGitterDoppelklick()
{
    TFormA &f = *FormA;
    if (!f.TBtnSeEdit->Down())
        return;
    DbGrid &g = *f.cxGridSe;
    DbGridColumn *c = g.FocusedColumn();
    if (!c)
        return;
    const QString feld = c->FieldName();
    const bool club = feld == QLatin1String("StmClub") || feld == QLatin1String("VschClub") ||
                      feld == QLatin1String("Vsch2Club");
    if (feld == QLatin1String("StmName") || feld == QLatin1String("StmVName")) {
        Table &s = DataModule2->Segler;
        // Posted first, so the address dialog does not open over a boat with unsaved changes.
        if (s.Active() && s.Editing())
            s.Post();
        DialogStmAdr->exec();
        return;
    }
    if (!club && feld != QLatin1String("Boot"))
        return;
    SeGridZeile = g.FocusedRow();
    SeGridSpalte = c->Index();
    SeGridWert = g.CellText(SeGridZeile, c);
    // Two positions are kept: Index() counts hidden columns too, this one only the visible
    // columns.
    SeGridListSpalte = int(g.VisibleColumns().indexOf(c));
    if (club) {
        // Tags are set before the list is filled; club cells use 201 and boat-type cells 202, and
        // DialogClub gets the same number.
        SetTag(DlgClSuche, 1);
        SetTag(DlgClSuche->ListBoxClub, 201);
        SetTag(DialogClub, 201);
        ClubListeFuellen();
    } else {
        SetTag(DlgBoSuche, 1);
        SetTag(DlgBoSuche->ListBoxBoot, 202);
        SetTag(DialogClub, 202);
        BooteListeFuellen();
    }
}

void SeglerGitterVerbinden()
{
    TFormA &f = *FormA;
    f.cxGridSe->OnSelectionChanged = SeglerAuswahlGeaendert;
    f.cxGridSe->OnEditChanged = SeglerZelleGeaendert;
    f.cxGridSe->OnDblClick = SeglerGitterDoppelklick;
    f.cxGridSe->OnFocusedRecordChanged = SeglerZelleGewechselt;
    f.cxGridSe->OnFocusedItemChanged = [](DbGridColumn *, DbGridColumn *) { SeglerZelleGewechselt(); };
    f.DBNavigatSe->OnClick = [](NavButton b) {
        if (b == NavButton::Post && SeglerMehrfachAuswahl())
            SeglerMehrfachSchreiben();
    };
    DbGrid &g = *f.cxGridSe;
    if (DbGridColumn *c = g.ColumnByName(QStringLiteral("tvGridSeBugNr"))) {
        // The grid's built-in header sort is off wherever a handler of its own is set, otherwise
        // one click could sort twice.
        c->SetSortingEnabled(false);
        c->OnHeaderClick = [] { BugNrSortieren(); };
    }
    if (DbGridColumn *c = g.ColumnByName(QStringLiteral("tvGridSeSNr"))) {
        c->SetSortingEnabled(false);
        c->OnHeaderClick = [&g] { SortierungUmschalten(g, g.ColumnByName(QStringLiteral("tvGridSeSNr"))); };
    }
    for (const char *name : {"tvGridSeStmJG", "tvGridSeStmJGL"})
        if (DbGridColumn *c = g.ColumnByName(QLatin1String(name))) {
            c->SetSortingEnabled(false);
            c->OnHeaderClick = [] { JahrgangSortieren(); };
        }
}

} // namespace tmk
