/*
 * Completes a boat's record after a cell of the sailors grid was changed: a club brings its DSV
 * number, a boat type its yardstick value. SeglerZelleVerlassen is the entry; it holds the grid on
 * the changed row, sends the cell to the club or boat look-up and posts the record. The look-ups
 * answer through the shared SuchErgebnis, where "LBox" and "Nil" lead to a pick list instead of a
 * value. Tags on the list boxes tell the list fillers whose text to start from, and SeGridWert
 * must keep the cell's text until they have run. Sorting the grid by birth year is handled here
 * too.
 */
#include "entry/segler/SeglerSuche.h"

#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "store/KlassenTabelle.h"
#include "entry/segler/StammSuche.h"
#include "entry/formular/Arbeitsformular.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/dialoge/OptionenAnzeige.h"
#include "store/Optionen.h"
#include "store/SeglerNachschlagen.h"
#include "store/SeglerSchluessel.h"

namespace tmk {

namespace {

QString SuchEditText(const char *name)
{
    // An unknown name or a control that is no line edit gives an empty text, which the list
    // fillers treat as no starting point.
    auto *e = qobject_cast<QLineEdit *>(FormA->SeglerFelder.value(QLatin1String(name)));
    return e ? e->text() : QString();
}

void SuchEditUnveraendert(const QString &name)
{
    // A name without a control yields a null pointer, which the cast passes on, so nothing happens
    // then.
    if (auto *c = dynamic_cast<DbControl *>(FormA->SeglerFelder.value(name)))
        c->SetModified(false);
}

// Sets a field of the current sailor, the record put into edit first.
void SuchZelleSetzen(const QString &feld, const QString &wert)
{
    Table &s = DataModule2->Segler;
    // If the record is still not in edit after this call, the value is dropped without notice.
    SeglerEditieren();
    if (s.Editing())
        s.FieldByName(feld).SetAsString(wert);
}

void SuchSeglerPosten()
{
    Table &s = DataModule2->Segler;
    if (s.Active() && s.Editing())
        s.Post();
}

// The grid stands on the row of the change while the look-up runs, and on the row the user went
// to afterwards, however the look-up ends.
class ZeileDerAenderung {
public:
    explicit ZeileDerAenderung(DbGrid &g) : g_(g)
    {
        // SeGridZeile -1 means no row is recorded. The user's record has to be read before the
        // focus moves, and nutzer_ stays 0 when there is nothing to restore.
        if (SeGridZeile != -1 && g.FocusedRow() != SeGridZeile) {
            nutzer_ = g.FocusedRecord();
            g.SetFocusedRow(SeGridZeile);
        }
    }
    ~ZeileDerAenderung()
    {
        if (nutzer_ <= 0)
            return;
        // The record is looked up again by its bookmark, as its row number may have changed
        // meanwhile. An exception must not leave a destructor, since that would end the program.
        try {
            const int zeile = g_.RowOf(nutzer_);
            if (zeile >= 0)
                g_.SetFocusedRow(zeile);
        } catch (...) {
            // the look-up's own failure is the one to report
        }
    }
    // A copy would set the focus back a second time.
    ZeileDerAenderung(const ZeileDerAenderung &) = delete;
    ZeileDerAenderung &operator=(const ZeileDerAenderung &) = delete;

private:
    DbGrid &g_;
    Bookmark nutzer_ = 0;
};

void BootZelle(DbGrid &g, DbGridColumn *spalte, int p)
{
    Table &s = DataModule2->Segler;
    const QString text = s.FieldByName(spalte->FieldName()).AsString();
    // No boat type means no yardstick value, so an old one is cleared.
    if (text.isEmpty()) {
        SuchZelleSetzen(QStringLiteral("Ystck"), QString());
        return;
    }
    SeGridListSpalte = int(g.VisibleColumns().indexOf(spalte));
    SetTag(DlgBoSuche->ListBoxBoot, 202);
    // Emptied first so that the branches below cannot act on the result of an earlier search.
    SuchErgebnis.clear();
    // Here Ystck keeps its value; with all classes on display, p = 0 goes on to YardstickNoetig
    // instead.
    if (p == 0 && !AlleKlassen)
        return;
    if (!YardstickNoetig(p)) {
        SuchZelleSetzen(QStringLiteral("Ystck"), QString());
        return;
    }
    if (BootstypPruefen(text, DlgBoSuche->ChBoxDlgBo2->isChecked())) {
        SuchZelleSetzen(QStringLiteral("Ystck"), SuchErgebnis);
    } else if (SuchErgebnis == QLatin1String("LBox")) {
        BooteListeFuellen();
    } else if (SuchErgebnis == QLatin1String("Nil")) {
        DataModule2->Bo.SetFiltered(false);
        BooteListeFuellen();
    }
}

void ClubZelle(DbGrid &g, DbGridColumn *spalte)
{
    Table &s = DataModule2->Segler;
    // The number's column is taken to be the logical right neighbour of the club's, so the order
    // of the grid's columns must keep each such pair together.
    DbGridColumn *dsv = g.Columns(spalte->LogicalIndex() + 1);
    const QString dsvFeld = dsv ? dsv->FieldName() : QString();
    auto dsvSetzen = [&](const QString &wert) {
        if (!dsvFeld.isEmpty())
            SuchZelleSetzen(dsvFeld, wert);
    };
    // With the numbers suppressed, a changed club clears the stored number and no search runs.
    if (OptionDSVUnterdrueckt()) {
        dsvSetzen(QString());
        return;
    }
    SetTag(DialogClub, 201);
    Table &cl = DataModule2->Cl;
    if (!cl.Active())
        return;
    const QString text = s.FieldByName(spalte->FieldName()).AsString();
    if (text.isEmpty()) {
        dsvSetzen(QString());
        return;
    }
    SeGridListSpalte = int(g.VisibleColumns().indexOf(spalte));
    SetTag(DlgClSuche->ListBoxClub, 201);
    if (ClubDSVNrSuchen(text)) {
        dsvSetzen(SuchErgebnis);
    } else if (SuchErgebnis == QLatin1String("LBox")) {
        ClubListeFuellen();
    } else if (SuchErgebnis == QLatin1String("Nil")) {
        cl.SetFiltered(false);
        // Cleared before the list opens, so the previous club's number does not stay if nothing is
        // picked.
        dsvSetzen(QString());
        ClubListeFuellen();
    }
    cl.SetFiltered(false);
}

} // namespace

bool YardstickNoetig(int p)
{
    // This option outranks the class and applies even when p is no valid class number.
    if (Option && Option->CBImmerYst->isChecked())
        return true;
    if (p < 1 || p > 15)
        return false;
    const TKlassenDaten &k = Klasse[size_t(p)];
    const bool orc = k.Wert_Art == QLatin1String("G") || k.Wert_Art == QLatin1String("I");
    const bool zeiten =
        k.Erg_Art == QLatin1String("Z") || k.Erg_Art == QLatin1String("U") || k.Erg_Art == QLatin1String("S");
    // Scoring "G" or "I" rules the yardstick out whatever the result type: "Z" with "Y" needs one,
    // "Z" with "G" does not.
    return !orc && (zeiten || k.KaenguruhKlasse);
}


void ClubListeFuellen()
{
    TDlgClSuche &d = *DlgClSuche;
    TabbedListBox &l = *d.ListBoxClub;
    l.clear();
    static const char *const kClubEdits[] = {"EdStmClub", "EdVschClub", "EdVsch2Club",
                                             "EdCrew4Club", "EdCrew5Club", "EdCrew6Club"};
    // 101 to 106 pick an edit of the panel by position, so 103 reads EdVsch2Club; 201 takes the
    // grid cell's text. Any other tag leaves the text empty and the list starts at the first club.
    const int wer = Tag(&l);
    QString text;
    if (wer >= 101 && wer <= 106)
        text = SuchEditText(kClubEdits[wer - 101]);
    else if (wer == 201)
        text = SeGridWert;
    Table &cl = DataModule2->Cl;
    if (cl.Active()) {
        if (text.isEmpty())
            cl.First();
        else
            cl.FindNearest({text.toLower()});
        // Runs from the found position to the end, so clubs sorted before the typed text are not
        // in the list.
        for (; !cl.Eof(); cl.Next()) {
            QStringList teile;
            for (const char *feld : {"Club", "DSVNr", "ClubName", "Bemerkung"})
                teile << cl.FieldByName(QLatin1String(feld)).AsString();
            l.AddItem(teile.join(QLatin1Char('\t')));
        }
        cl.SetFiltered(false);
    }
    d.exec();
    SetTag(&d, 0);
}

void BooteListeFuellen()
{
    TDlgBoSuche &d = *DlgBoSuche;
    Table &bo = DataModule2->Bo;
    if (bo.Active())
        bo.SetFiltered(false);
    const int wer = Tag(d.ListBoxBoot);
    QString text;
    if (wer == 107)
        text = SuchEditText("EdBoot");
    else if (wer == 202)
        text = SeGridWert;
    d.ListeFuellen(text);
    if (bo.Active())
        bo.SetFiltered(false);
    d.exec();
    SetTag(&d, 0);
    // Reset after the dialog closes, so the setting lasts for one opening only.
    BooteAlleZeigen = false;
}

void SeglerZelleVerlassen(int spalte)
{
    TFormA &f = *FormA;
    DbGrid &g = *f.cxGridSe;
    if (!DataModule2->Segler.Active())
        return;
    DbGridColumn *c = g.Columns(spalte);
    if (!c)
        return;
    // Must stand before the reads below and live to the end of the function, so that the look-up
    // and the final post work on the changed row before the user's row returns.
    ZeileDerAenderung zeile(g);
    const QString feld = c->FieldName();
    const int p = KlassenNummer(f.EdPKl->Text().trimmed());
    for (const char *name : {"StmClub", "VschClub", "Vsch2Club", "Boot"})
        if (feld == QLatin1String(name))
            SuchEditUnveraendert(QStringLiteral("Ed") + feld);

    static const QStringList nurPosten = {"YstckK", "PKl", "SK1", "SK2", "SK3", "SK4", "SK5"};
    // These columns need no look-up, so leaving them just stores the record.
    if (nurPosten.contains(feld)) {
        SuchSeglerPosten();
        return;
    }
    if (feld == QLatin1String("Boot")) {
        // SeGridSpalte -1 means no change is pending; the look-up is skipped, but the record is
        // still posted below.
        if (SeGridSpalte != -1 && DataModule2->Bo.Active())
            BootZelle(g, c, p);
    } else if (feld == QLatin1String("StmClub") || feld == QLatin1String("VschClub") ||
               feld == QLatin1String("Vsch2Club")) {
        if (SeGridSpalte != -1)
            ClubZelle(g, c);
    } else {
        return;
    }
    // Only now may the pending change be forgotten, because the pick lists read SeGridWert while
    // they fill.
    SeGridSpalte = -1;
    SeGridWert.clear();
    // The focus stands on the cell that got the value: one further.
    if (DbGridColumn *rechts = g.Columns(spalte + 1); rechts && g.FocusedColumn() == rechts) {
        // The right neighbour is found by logical index, the next stop among the visible columns;
        // on the last visible one the focus stays.
        const QList<DbGridColumn *> sichtbar = g.VisibleColumns();
        const qsizetype platz = sichtbar.indexOf(rechts);
        if (platz >= 0 && platz + 1 < sichtbar.size())
            g.SetFocusedColumn(sichtbar[platz + 1]);
    }
    SuchSeglerPosten();
}

void JahrgangSortieren()
{
    // Pending input is posted first, then the sort values are written, and only then can the grid
    // sort by them.
    SegPosten();
    JahrgangSortSchreiben();
    DbGrid &g = *FormA->cxGridSe;
    DbGridColumn *sort = g.ColumnByName(QStringLiteral("tvGridSeSort"));
    // The first click puts the youngest first.
    const SortOrder neu = sort->SortOrder() == SortOrder::Descending ? SortOrder::Ascending : SortOrder::Descending;
    // The new direction is worked out before this call, as it depends on the sorting still in
    // place.
    g.ClearSorting();
    g.SortBy(sort, neu);
}

} // namespace tmk
