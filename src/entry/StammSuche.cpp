/*
 * Writes a chosen pair of values, such as club and DSV number or boat and Yardstick, to the place
 * a numeric code names, and adds new clubs and boat types to the master tables. Codes 101 to 107
 * go to fields of the current Segler or Crew record, 201 and 202 to the grid cell noted in
 * SeGridZeile and SeGridSpalte and its right-hand neighbour. The Tag of the form's PaSe2 carries
 * the dialog answer between the calls.
 */
#include "entry/StammSuche.h"

#include "entry/UnitA.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Stammdaten.h"

namespace tmk {

namespace {

// Clears the modified mark of a data-bound edit; an unknown name or a control of another kind is
// passed over.
void EditUnveraendert(const char *name)
{
    if (!FormA)
        return;
    if (auto *e = dynamic_cast<DbControl *>(FormA->SeglerFelder.value(QLatin1String(name))))
        e->SetModified(false);
}

DbGrid *SeGitter() { return FormA ? FormA->cxGridSe : nullptr; }

// Sets two fields of the current Segler record from the grid columns SeGridSpalte and the next.
void ZellenSetzen(const QString &erster, const QString &zweiter)
{
    // Callers must have made sure that the grid exists and that SeGridSpalte is not negative.
    DbGrid &g = *SeGitter();
    DbGridColumn *a = g.Columns(SeGridSpalte);
    DbGridColumn *b = g.Columns(SeGridSpalte + 1);
    Table &s = DataModule2->Segler;
    SeglerEditieren();
    // SeglerEditieren does nothing on a closed or empty table, so this stops a write to a table
    // that is not in edit.
    if (!s.Editing())
        return;
    // Each column is checked by itself: when the noted column has no neighbour, the first value is
    // still written and the second is dropped.
    if (a)
        s.FieldByName(a->FieldName()).SetAsString(erster);
    if (b)
        s.FieldByName(b->FieldName()).SetAsString(zweiter);
}

// Writes the pair to the noted row even when the focus has moved to another one. Nothing happens
// without a grid, a noted column or a noted row.
void GitterPaarSchreiben(const QString &erster, const QString &zweiter)
{
    DbGrid *g = SeGitter();
    if (!g || SeGridSpalte < 0)
        return;
    if (GitterZeileFokussiert()) {
        ZellenSetzen(erster, zweiter);
        return;
    }
    if (SeGridZeile == -1)
        return;
    // ZellenSetzen writes to the current record, so the noted row is focused for the write and the
    // earlier row afterwards. If no row had the focus before, it stays on the noted one.
    const int vorher = g->FocusedRow();
    g->SetFocusedRow(SeGridZeile);
    ZellenSetzen(erster, zweiter);
    if (vorher >= 0)
        g->SetFocusedRow(vorher);
}

// Sets two fields of one record, starting the edit if needed. An edit or insert in progress is
// used as it is, so an insert into an empty table still takes the values; otherwise an empty table
// is left alone.
void FelderSetzen(Table &t, const char *erstes, const char *zweites, const QString &erster, const QString &zweiter)
{
    if (!t.Active())
        return;
    if (!t.Editing()) {
        if (t.IsEmpty())
            return;
        t.Edit();
    }
    t.FieldByName(QLatin1String(erstes)).SetAsString(erster);
    t.FieldByName(QLatin1String(zweites)).SetAsString(zweiter);
}

// The order follows the codes 101 to 106, because ClubEditUnveraendert uses code - 101 as the
// index.
const char *const kClubEdits[] = {"EdStmClub", "EdVschClub", "EdVsch2Club", "EdCrew4Club", "EdCrew5Club", "EdCrew6Club"};

} // namespace

// The answer is 0 without the form; saving a club or boat type that already exists sets it to 1.
int DialogAntwort() { return FormA ? Tag(FormA->PaSe2) : 0; }

void SetDialogAntwort(int antwort)
{
    if (FormA)
        SetTag(FormA->PaSe2, antwort);
}

// Puts the current sailor into edit; a closed or empty table and an edit in progress stay as they
// are.
void SeglerEditieren()
{
    Table &s = DataModule2->Segler;
    if (s.Active() && !s.Editing() && !s.IsEmpty())
        s.Edit();
}

void ZielPaarSchreiben(int code, const QString &erster, const QString &zweiter)
{
    TDataModule2 &dm = *DataModule2;
    // The sailor goes into edit for the crew codes too, although their values land in the Crew
    // table, whose own edit FelderSetzen starts.
    SeglerEditieren();
    switch (code) {
    case 101: FelderSetzen(dm.Segler, "StmClub", "StmDSV", erster, zweiter); break;
    case 102: FelderSetzen(dm.Segler, "VschClub", "VschDSV", erster, zweiter); break;
    case 103: FelderSetzen(dm.Segler, "Vsch2Club", "Vsch2DSV", erster, zweiter); break;
    case 104: FelderSetzen(dm.Crew, "Crew4Club", "Crew4DSV", erster, zweiter); break;
    case 105: FelderSetzen(dm.Crew, "Crew5Club", "Crew5DSV", erster, zweiter); break;
    case 106: FelderSetzen(dm.Crew, "Crew6Club", "Crew6DSV", erster, zweiter); break;
    case 107: FelderSetzen(dm.Segler, "Boot", "Ystck", erster, zweiter); break;
    case 201:
    case 202: GitterPaarSchreiben(erster, zweiter); break;
    default: break;
    }
}

bool GitterZeileFokussiert()
{
    DbGrid *g = SeGitter();
    // The test for 0 or more keeps an unset SeGridZeile of -1 from matching a grid that has no
    // focused row.
    return g && SeGridZeile >= 0 && g->FocusedRow() == SeGridZeile;
}

// The place counts from 0 among the visible columns only; a place outside them leaves the focus
// where it is.
void GitterSpalteAnPlatz(int platz)
{
    DbGrid *g = SeGitter();
    if (!g)
        return;
    const QList<DbGridColumn *> sichtbar = g->VisibleColumns();
    if (platz >= 0 && platz < sichtbar.size())
        g->SetFocusedColumn(sichtbar[platz]);
}

// The offset counts from the noted column: 0 is the target itself, 1 the column that takes the
// second value of the pair.
void GitterSpalteFokussieren(int versatz)
{
    DbGrid *g = SeGitter();
    if (g && SeGridSpalte >= 0)
        if (DbGridColumn *c = g->Columns(SeGridSpalte + versatz))
            g->SetFocusedColumn(c);
}

bool GitterNachZielSpalte()
{
    DbGrid *g = SeGitter();
    // The focused column is tested for null first, otherwise no focus and no column after the
    // target would count as equal.
    return g && SeGridSpalte >= 0 && g->FocusedColumn() && g->FocusedColumn() == g->Columns(SeGridSpalte + 1);
}

void ClubEditUnveraendert(int code)
{
    // Code 103 gives index 2, "EdVsch2Club"; codes outside 101 to 106, such as 107 for the boat,
    // are ignored.
    if (code >= 101 && code <= 106)
        EditUnveraendert(kClubEdits[code - 101]);
}

void DreiClubEditsUnveraendert()
{
    for (int code : {101, 102, 103})
        ClubEditUnveraendert(code);
}

void BootEditUnveraendert() { EditUnveraendert("EdBoot"); }

// Adds a club unless it already exists with this DSV number. A refusal shows a warning and sets
// the dialog answer to 1; a successful save leaves the answer untouched.
void ClubSpeichern(const QString &club, const QString &dsvNr, const QString &clubName, const QString &bemerkung)
{
    Table &cl = DataModule2->Cl;
    if (!cl.Active())
        return;
    AufSuchAnsicht(cl, 501, [&] {
        FilterClub(club);
        const int nr = FreieLaufNr(cl, QStringLiteral("ClubIndex"));
        // Only the DSV number is compared, so the test relies on FilterClub having narrowed the
        // table to this club. The same club with another number is stored as a further record,
        // under a key made with nr.
        for (cl.First(); !cl.Eof(); cl.Next())
            if (cl.FieldByName(QStringLiteral("DSVNr")).AsString() == dsvNr) {
                Dlg().MessageBox(MsgKind::Warning,
                                 QStringLiteral("Die Clubabkürzung \"") + club + QStringLiteral("\" mit der DSV-Nr \"") + dsvNr +
                                     QStringLiteral("\" \nexistiert bereits!\nEine doppelte Speicherung ist  n i c h t  möglich."),
                                 MsgButtons::Ok);
                SetDialogAntwort(1);
                return;
            }
        cl.Insert();
        cl.FieldByName(QStringLiteral("ClubIndex")).SetAsString(ClubSchluessel(club, nr));
        cl.FieldByName(QStringLiteral("Club")).SetAsString(club);
        cl.FieldByName(QStringLiteral("DSVNr")).SetAsString(dsvNr);
        cl.FieldByName(QStringLiteral("ClubName")).SetAsString(clubName);
        cl.FieldByName(QStringLiteral("Bemerkung")).SetAsString(bemerkung);
        cl.Post();
    });
}

void BootstypSpeichern(const QString &boot, const QString &ystick, const QString &ab, const QString &def,
                       const QString &kategorie, const QString &bemerkung)
{
    TDataModule2 &dm = *DataModule2;
    Table &bo = dm.Bo;
    if (!bo.Active())
        return;
    // Duplicates are judged by this number, not by the text: "104" and " 104 " are the same
    // Yardstick, and empty or non-numeric text counts as 0.
    const int yst = ystick.trimmed().toInt();
    AufSuchAnsicht(bo, 551, [&] {
        FilterBoot(boot);
        const int nr = FreieLaufNr(bo, QStringLiteral("BootIndex"));
        for (bo.First(); !bo.Eof(); bo.Next())
            if (bo.FieldByName(QStringLiteral("Yst")).AsInteger() == yst) {
                Dlg().MessageBox(MsgKind::Warning,
                                 QStringLiteral("Der Bootstyp \"") + boot + QStringLiteral("\" mit dem Yardstick \"") + ystick +
                                     QStringLiteral("\"\nexistiert schon!\n\nEine Doppeleingabe ist nicht möglich."),
                                 MsgButtons::Ok);
                SetDialogAntwort(1);
                // This leaves only the lambda, so the refresh of Boote below runs after a refusal
                // as well.
                return;
            }
        bo.Insert();
        bo.FieldByName(QStringLiteral("BootIndex")).SetAsString(BootSchluessel(boot, nr));
        bo.FieldByName(QStringLiteral("Boot")).SetAsString(boot);
        // The Yardstick is kept twice: Ystick holds the text as given, Yst the number the
        // duplicate test reads.
        bo.FieldByName(QStringLiteral("Ystick")).SetAsString(ystick);
        bo.FieldByName(QStringLiteral("Yst")).SetAsInteger(yst);
        bo.FieldByName(QStringLiteral("Aktiv")).SetAsString(QStringLiteral("x"));
        bo.FieldByName(QStringLiteral("AB")).SetAsString(ab);
        bo.FieldByName(QStringLiteral("Def")).SetAsString(def);
        bo.FieldByName(QStringLiteral("Kategorie")).SetAsString(kategorie);
        bo.FieldByName(QStringLiteral("Bemerkung")).SetAsString(bemerkung);
        bo.Post();
    });
    if (dm.Boote.Active())
        dm.Boote.Refresh();
}

} // namespace tmk
