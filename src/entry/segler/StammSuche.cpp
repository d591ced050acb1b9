/*
 * Carries a picked or newly typed pair of values from the search and entry dialogs into the data.
 * A numeric code selects two fields of Segler or Crew, or two neighbouring grid cells, and
 * ZielPaarSchreiben routes the pair there. Dialogs and callers share one integer, the tag of
 * PaSe2: showing a search list sets it to 0, and hiding the list while it is still 0 runs
 * OhneWahl, so a pick has to set its answer before the list is hidden. The grid functions rely on
 * SeGridZeile and SeGridSpalte being set beforehand. New clubs and boat types both pass through
 * EintragSpeichern, which looks for a duplicate before it inserts.
 */
#include "entry/segler/StammSuche.h"

#include "entry/formular/Arbeitsformular.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/Stammdaten.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>

namespace tmk {

namespace {

void EditUnveraendert(const char *name)
{
    // The cast gives null for a control that is not a DbControl, and such a control is left alone.
    if (!FormA)
        return;
    if (auto *e = dynamic_cast<DbControl *>(FormA->SeglerFelder.value(QLatin1String(name))))
        e->SetModified(false);
}

DbGrid *SeGitter() { return FormA ? FormA->cxGridSe : nullptr; }

// Sets two fields of the current Segler record from the grid columns SeGridSpalte and the next.
void ZellenSetzen(const QString &erster, const QString &zweiter)
{
    // The grid is used unchecked here: GitterPaarSchreiben has already made sure that it exists
    // and that SeGridSpalte is not negative.
    DbGrid &g = *SeGitter();
    DbGridColumn *a = g.Columns(SeGridSpalte);
    DbGridColumn *b = g.Columns(SeGridSpalte + 1);
    Table &s = DataModule2->Segler;
    // An inactive or empty Segler does not get into edit, and then neither value is written.
    SeglerEditieren();
    if (!s.Editing())
        return;
    // Each column is tested on its own, so the first value is still written when SeGridSpalte has
    // no column after it.
    if (a)
        s.FieldByName(a->FieldName()).SetAsString(erster);
    if (b)
        s.FieldByName(b->FieldName()).SetAsString(zweiter);
}

// ZellenSetzen writes to the current Segler record, so the row to change has to be the focused
// one. With SeGridZeile 4 and the focus on row 7, the focus goes to 4, the pair is written, and
// the focus returns to 7.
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
    // A negative value means that no row had the focus; the focus then stays on SeGridZeile.
    const int vorher = g->FocusedRow();
    g->SetFocusedRow(SeGridZeile);
    ZellenSetzen(erster, zweiter);
    if (vorher >= 0)
        g->SetFocusedRow(vorher);
}

// Writes two fields and leaves the record unposted. The test for an empty table applies only when
// it is not editing yet, so a first record still being inserted can take the values.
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

// The order must follow the codes 101 to 106, because the index is the code minus 101: 104 gives
// index 3, "EdCrew4Club".
const char *const kClubEdits[] = {"EdStmClub", "EdVschClub", "EdVsch2Club", "EdCrew4Club", "EdCrew5Club", "EdCrew6Club"};

} // namespace

void TStammDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Guarded([this] { FormShow(); });
}

void TStammDialog::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // Spontaneous events come from the window system. Without this test, minimising an open search
    // list would run OhneWahl, and without the one in showEvent, restoring it would set the answer
    // back to 0.
    if (!e->spontaneous())
        Guarded([this] { FormHide(); });
}

// Unlike show and hide, this has no test for spontaneous events, since a resize by the user
// arrives as one. Qt also sends a resize ahead of the first show, so FormResize can run before
// FormShow.
void TStammDialog::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Guarded([this] { FormResize(); });
}

void TStammDialog::KnopfZeile(QBoxLayout *layout, std::initializer_list<QPushButton *> knoepfe)
{
    auto *zeile = new QHBoxLayout;
    zeile->addStretch(1);
    for (QPushButton *b : knoepfe) {
        // A QPushButton inside a QDialog is auto-default unless told otherwise, and Enter would
        // then press it.
        b->setAutoDefault(false);
        zeile->addWidget(b);
    }
    zeile->addStretch(1);
    layout->addLayout(zeile);
}

void TSuchListe::FormShow() { SetDialogAntwort(0); }

void TSuchListe::FormHide()
{
    if (DialogAntwort() == 0)
        OhneWahl();
}

// Creates the dialog's layout, so it has to run before PanelAufbauen, which adds its panel to that
// layout.
TabbedListBox *TSuchListe::ListeAufbauen(const char *name, const QList<int> &tabStops, std::function<void()> waehlen)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *liste = new TabbedListBox(this);
    liste->setObjectName(QString::fromLatin1(name));
    liste->SetPopup(false);
    liste->SetTabStops(tabStops);
    liste->OnClick = waehlen;
    // The line and text handed over are ignored; waehlen has to ask the list for its selected
    // line, as GewaehlteTeile does.
    liste->OnTake = [waehlen](int, const QString &) { waehlen(); };
    layout->addWidget(liste, 1);
    return liste;
}

QFrame *TSuchListe::PanelAufbauen(const char *name, int hoehe)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedHeight(hoehe);
    layout()->addWidget(panel);
    return panel;
}

// The panel has no layout, so the button is placed by fixed coordinates within it: two buttons
// with y 0 and 25 lie directly below each other.
QPushButton *TSuchListe::PanelKnopf(QFrame *panel, const char *name, const QString &text, int y, int breite)
{
    auto *b = new QPushButton(text, panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(0, y, breite, 25);
    b->setAutoDefault(false);
    return b;
}

bool TSuchListe::GewaehlteTeile(TabbedListBox *liste, QStringList &teile)
{
    const int zeile = liste->ItemIndex();
    if (zeile < 0) {
        // This hides the dialog at once, so OhneWahl has already run when false is returned, and
        // the caller should not write a pair of its own any more.
        accept();
        return false;
    }
    // Empty parts are kept, so each part stays at its column's index: a line with nothing between
    // two tabs still gives three parts.
    teile = liste->Item(zeile).split(QLatin1Char('\t'));
    return true;
}

// Without FormA the answer reads as 0 and SetDialogAntwort does nothing.
int DialogAntwort() { return FormA ? Tag(FormA->PaSe2) : 0; }

void SetDialogAntwort(int antwort)
{
    if (FormA)
        SetTag(FormA->PaSe2, antwort);
}

void SeglerEditieren()
{
    Table &s = DataModule2->Segler;
    if (s.Active() && !s.Editing() && !s.IsEmpty())
        s.Edit();
}

void ZielPaarSchreiben(int code, const QString &erster, const QString &zweiter)
{
    TDataModule2 &dm = *DataModule2;
    // This happens before the code is looked at, so a crew code from 104 to 106 can leave both
    // Segler and Crew in edit.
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
    // Both grid codes take the same path, because the target columns come from SeGridSpalte and
    // not from the code.
    case 202: GitterPaarSchreiben(erster, zweiter); break;
    default: break;
    }
}

bool GitterZeileFokussiert()
{
    DbGrid *g = SeGitter();
    // The test for a negative row keeps "no row" on both sides from counting as a match.
    return g && SeGridZeile >= 0 && g->FocusedRow() == SeGridZeile;
}

// The place counts visible columns only, unlike the index for Columns: if the first column is
// hidden, place 0 is the second one. A place out of range leaves the focus alone.
void GitterSpalteAnPlatz(int platz)
{
    DbGrid *g = SeGitter();
    if (!g)
        return;
    const QList<DbGridColumn *> sichtbar = g->VisibleColumns();
    if (platz >= 0 && platz < sichtbar.size())
        g->SetFocusedColumn(sichtbar[platz]);
}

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
    // The focused column is tested for null first; otherwise no focus and no column after
    // SeGridSpalte would compare as equal.
    return g && SeGridSpalte >= 0 && g->FocusedColumn() && g->FocusedColumn() == g->Columns(SeGridSpalte + 1);
}

void ClubEditUnveraendert(int code)
{
    // The range test protects the array index; 107, 201 and 202 have no club edit and are ignored.
    if (code >= 101 && code <= 106)
        EditUnveraendert(kClubEdits[code - 101]);
}

void DreiClubEditsUnveraendert()
{
    for (int code : {101, 102, 103})
        ClubEditUnveraendert(code);
}

void BootEditUnveraendert() { EditUnveraendert("EdBoot"); }

namespace {

void FeldSetzen(Table &t, const char *feld, const QString &wert) { t.FieldByName(QLatin1String(feld)).SetAsString(wert); }

// Stores a new entry on a look-up view filtered to its name: an entry that is the same refuses it
// with the box and the dialog answer 1; otherwise it is inserted with the next running number.
void EintragSpeichern(Table &suche, int fehlerNr, const std::function<void()> &filtern, const char *schluesselFeld,
                      const std::function<bool(Table &)> &gleich, const QString &doppelText,
                      const std::function<void(int nr)> &felder)
{
    if (!suche.Active())
        return;
    AufSuchAnsicht(suche, fehlerNr, [&] {
        filtern();
        // The number is fixed before Insert, so the new record cannot influence it; felder builds
        // the key from it.
        const int nr = FreieLaufNr(suche, QLatin1String(schluesselFeld));
        // The view is already limited to the name, so gleich compares only the second value. The
        // same name with another number is a valid new entry.
        for (suche.First(); !suche.Eof(); suche.Next())
            if (gleich(suche)) {
                Dlg().MessageBox(MsgKind::Warning, doppelText, MsgButtons::Ok);
                // The return leaves only the lambda, so AufSuchAnsicht still gets control back;
                // nothing has been inserted by then.
                SetDialogAntwort(1);
                return;
            }
        suche.Insert();
        felder(nr);
        suche.Post();
    });
}

} // namespace

// The federation numbers are compared as text, so "0123" and "123" count as two different clubs.
void ClubSpeichern(const QString &club, const QString &dsvNr, const QString &clubName, const QString &bemerkung)
{
    Table &cl = DataModule2->Cl;
    EintragSpeichern(
        cl, 501, [&] { FilterClub(club); }, "ClubIndex",
        [&](Table &t) { return t.FieldByName(QStringLiteral("DSVNr")).AsString() == dsvNr; },
        QStringLiteral("Die Clubabkürzung \"") + club + QStringLiteral("\" mit der DSV-Nr \"") + dsvNr +
            QStringLiteral("\" \nexistiert bereits!\nEine doppelte Speicherung ist  n i c h t  möglich."),
        [&](int nr) {
            FeldSetzen(cl, "ClubIndex", ClubSchluessel(club, nr));
            FeldSetzen(cl, "Club", club);
            FeldSetzen(cl, "DSVNr", dsvNr);
            FeldSetzen(cl, "ClubName", clubName);
            FeldSetzen(cl, "Bemerkung", bemerkung);
        });
}

void BootstypSpeichern(const QString &boot, const QString &ystick, const QString &ab, const QString &def,
                       const QString &kategorie, const QString &bemerkung)
{
    TDataModule2 &dm = *DataModule2;
    Table &bo = dm.Bo;
    // Text that is not a whole number gives 0. Duplicates are compared by this number, so " 101"
    // and "0101" both match a stored 101, while Ystick keeps the text as typed.
    const int yst = ystick.trimmed().toInt();
    EintragSpeichern(
        bo, 551, [&] { FilterBoot(boot); }, "BootIndex",
        [&](Table &t) { return t.FieldByName(QStringLiteral("Yst")).AsInteger() == yst; },
        QStringLiteral("Der Bootstyp \"") + boot + QStringLiteral("\" mit dem Yardstick \"") + ystick +
            QStringLiteral("\"\nexistiert schon!\n\nEine Doppeleingabe ist nicht möglich."),
        [&](int nr) {
            FeldSetzen(bo, "BootIndex", BootSchluessel(boot, nr));
            FeldSetzen(bo, "Boot", boot);
            FeldSetzen(bo, "Ystick", ystick);
            bo.FieldByName(QStringLiteral("Yst")).SetAsInteger(yst);
            // A new type starts as active, so the list limited to active types includes it.
            FeldSetzen(bo, "Aktiv", QStringLiteral("x"));
            FeldSetzen(bo, "AB", ab);
            FeldSetzen(bo, "Def", def);
            FeldSetzen(bo, "Kategorie", kategorie);
            FeldSetzen(bo, "Bemerkung", bemerkung);
        });
    // Boote is a separate table object and is refreshed even when the entry was refused.
    if (dm.Boote.Active())
        dm.Boote.Refresh();
}

} // namespace tmk
