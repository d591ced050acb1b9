/*
 * Reacts to what the user does in the sailor page's fields: it checks a value on leaving or
 * changing the edit, writes it and what follows from it to the record, and notes it for the marked
 * boats when several are selected. SeglerFelderVerbinden attaches these handlers to the controls.
 * The exit handlers depend on each edit's Modified flag, which is cleared once a value is dealt
 * with so that a further exit does nothing. The pick lists learn their target from a Tag set
 * before they open, and searches answer through SuchErgebnis and DialogAntwort.
 */
#include "entry/segler/SeglerFelder.h"

#include "entry/dialoge/OptionenAnzeige.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/klassen/KlassenSeite.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/SeglerSeitenPlan.h"
#include "entry/segler/SeglerSuche.h"
#include "entry/segler/StammSuche.h"
#include "entry/segler/StmAdr.h"
#include "platform/ui/DbControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "store/SeglerFeldRegeln.h"
#include "store/SeglerNachschlagen.h"
#include "store/SeglerSchluessel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace tmk {

namespace {

// Gives null for an unknown name and also for a control that is not a DbEdit. FormA must exist.
DbEdit *FeldEdit(const QString &name) { return qobject_cast<DbEdit *>(FormA->SeglerFelder.value(name)); }

Table &Se() { return DataModule2->Segler; }
Table &Cr() { return DataModule2->Crew; }

// Person 1 is the helmsman, 2 and 3 the crew members of the sailors table, 4 to 6 those of the
// crew table.
QString Praefix(int person) { return person == 1 ? QStringLiteral("Stm") : CrewPraefix(person); }
Table &TabelleVon(int person) { return person <= 3 ? Se() : Cr(); }

// Writes a field of the person's table, the record put into edit first.
void FeldSetzen(Table &t, const QString &feld, const QString &wert)
{
    if (!t.Active())
        return;
    if (!t.Editing())
        t.Edit();
    t.FieldByName(feld).SetAsString(wert);
}

// The edit whose value an exit refused, while the input event that left it is still being
// handled: a click on the grid or the navigator leaves the edit on its press and posts after.
QPointer<DbEdit> abgewiesen;

void AbweisungMerken(DbEdit *e)
{
    abgewiesen = e;
    // The zero timer fires once control is back in the event loop, so the mark outlasts only the
    // current input event. With the edit as context the timer dies with it, and the QPointer then
    // turns null by itself.
    QTimer::singleShot(0, e, [] { abgewiesen = nullptr; });
}

// A refused value: emptied in the record and in its edit, which takes the focus again.
void Abweisen(DbEdit *e, Table &t, const QString &feld)
{
    if (t.Active() && t.Editing())
        t.FieldByName(feld).SetAsString(QString());
    // The edit is emptied even when the record is not being edited and its field was left alone.
    e->setText(QString());
    FokusWennMoeglich(e);
    AbweisungMerken(e);
}

void FeldBox(const QString &text) { Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok); }

QString OhneLeerzeichen(QString text) { return text.remove(QLatin1Char(' ')); }

bool ZifferEinsBisNeun(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }

void MerkenWennMehrfach(int index)
{
    // While the noted values are being written to the marked boats, nothing new is noted.
    if (SeglerMehrfachAuswahl() && !MehrfachUebernahme)
        SeglerFeldMerken(index);
}

// The control after this one in the panel's tab order.
void FokusDanach(QWidget *w)
{
    if (QWidget *n = w ? w->nextInFocusChain() : nullptr)
        FokusWennMoeglich(n);
}

// The crew table's fields typed in: posted when the edit was changed.
void CrewFeldExit(DbEdit *e)
{
    if (!Cr().Active() || !Cr().Editing() || !e->Modified())
        return;
    // Cleared before the post, so an exit that happens during it finds nothing left to do.
    e->SetModified(false);
    Cr().Post();
}

// Checks the year with every change of the edit instead of on leaving it. Changes made while the
// record is not being edited pass unchecked.
void JahrgangChange(int person)
{
    DbEdit *e = FeldEdit(QStringLiteral("Ed") + Praefix(person) + QStringLiteral("JG"));
    Table &t = TabelleVon(person);
    if (!e || !t.Active() || !t.Editing())
        return;
    if (!JahrgangPruefen(e->text())) {
        e->setText(QString());
        FokusWennMoeglich(e);
    }
}

// The edit the class pick list writes to, by the list's Tag.
DbEdit *KlassenZiel()
{
    // These numbers must match the table of class edits in SeglerFelderVerbinden, which sets the
    // Tag on double-click. Any other value gives null, and the callers test for that.
    switch (Tag(FormA->LBoxPSKl)) {
    case 24: return FeldEdit(QStringLiteral("EdPKl"));
    case 47: return FeldEdit(QStringLiteral("EdSK1"));
    case 70: return FeldEdit(QStringLiteral("EdSK2"));
    case 93: return FeldEdit(QStringLiteral("EdSK3"));
    case 116: return FeldEdit(QStringLiteral("EdSK4"));
    case 139: return FeldEdit(QStringLiteral("EdSK5"));
    default: return nullptr;
    }
}

// A club list opened by double-click on the club edit of the person.
void ClubDoppelklick(int person)
{
    // Persons 1 to 6 become the codes 101 to 106. List and add-club dialog both get the code
    // before the list opens, so that a club added from there reaches the same person.
    const int wer = 100 + person;
    SetTag(DlgClSuche, 2);
    SetTag(DlgClSuche->ListBoxClub, wer);
    SetTag(DialogClub, wer);
    ClubListeFuellen();
    // Only the helmsman's record is posted here. The flag is cleared first, so ClubExit returns at
    // once instead of searching for the club again.
    if (person == 1 && Se().Active() && Se().Editing()) {
        FeldEdit(QStringLiteral("EdStmClub"))->SetModified(false);
        Se().Post();
    }
    // The list clears its own Tag when it closes: the answer alone tells a pick.
    if (DialogAntwort() == 2)
        FokusDanach(FeldEdit(QStringLiteral("Ed") + Praefix(person) + QStringLiteral("DSV")));
    SetTag(DlgClSuche, 0);
    SetTag(DlgClSuche->ListBoxClub, 0);
}

void EdBootDblClick()
{
    // 107 follows the person codes 101 to 106 and stands for the boat edit; EdBootExit and the
    // edit's OnEnter set the same value.
    SetTag(DlgBoSuche->ListBoxBoot, 107);
    BooteListeFuellen();
    DbEdit *boot = FeldEdit(QStringLiteral("EdBoot"));
    if (Se().Active() && Se().Editing()) {
        boot->SetModified(false);
        Se().Post();
    }
    // Answer 1 returns to the boat edit, answer 2 moves on to the control after it. The answer is
    // then reset so that it cannot be taken for that of a later dialog.
    if (DialogAntwort() == 1)
        FokusWennMoeglich(boot);
    else if (DialogAntwort() == 2)
        FokusDanach(boot);
    SetDialogAntwort(0);
}

} // namespace

// Returns false only when the number is refused. An unmodified edit, the option that suppresses
// DSV numbers or a closed club table count as passed without a check. A refusal empties club and
// number together, since they form a pair, and brings the focus back to the number.
bool DSVExit(int person)
{
    const QString p = Praefix(person);
    DbEdit *dsv = FeldEdit(QStringLiteral("Ed") + p + QStringLiteral("DSV"));
    DbEdit *club = FeldEdit(QStringLiteral("Ed") + p + QStringLiteral("Club"));
    if (!dsv || !dsv->Modified() || OptionDSVUnterdrueckt() || !DataModule2->Cl.Active())
        return true;
    const int wer = 100 + person;
    SetTag(DialogClub, wer);
    Table &t = TabelleVon(person);
    if (!t.Active() || ClubDSVNrPruefen(dsv->text(), wer))
        return true;
    FeldSetzen(t, p + QStringLiteral("Club"), QString());
    FeldSetzen(t, p + QStringLiteral("DSV"), QString());
    // The club was emptied by the program, not by the user; with the flag cleared, ClubExit does
    // not treat it as an entry.
    club->SetModified(false);
    if (person != 1 && person != 5)
        dsv->SetModified(false);
    FokusWennMoeglich(dsv);
    AbweisungMerken(dsv);
    return false;
}

// Holds until the timer started by AbweisungMerken fires or SeglerAbweisungVergessen is called.
bool SeglerAbweisungHaelt()
{
    // The multi-selection write posts the marked boats, not the value refused.
    return abgewiesen && !MehrfachUebernahme;
}

void SeglerAbweisungVergessen() { abgewiesen = nullptr; }

// Takes the class on the selected line into the edit that KlassenZiel names. Without a selection,
// a target or an open sailors table it just hides the list.
void LBoxPSKlClick()
{
    TabbedListBox &l = *FormA->LBoxPSKl;
    const int zeile = l.ItemIndex();
    DbEdit *ziel = KlassenZiel();
    if (zeile >= 0 && ziel && Se().Active()) {
        QString nr;
        // Only digits among the first three characters count: a line beginning "12 " gives "12",
        // one beginning "7 A" gives "7".
        for (QChar c : l.Item(zeile).left(3))
            if (c.isDigit())
                nr += c;
        if (!Se().Editing())
            Se().Edit();
        // As if typed: the focus passes through the edit, whose exit checks and notes the class.
        FokusWennMoeglich(ziel);
        ziel->setText(nr);
        // The exit handlers return at once for an unmodified edit, so the flag has to be set by
        // hand after the text. Moving the focus on then triggers the check.
        ziel->SetModified(true);
        l.hide();
        FokusDanach(ziel);
    }
    l.hide();
}

void LBoxPSKlExit()
{
    TabbedListBox &l = *FormA->LBoxPSKl;
    // Closed without a selected line, the list gives the focus back to the edit it was opened for.
    if (l.ItemIndex() < 0)
        if (DbEdit *ziel = KlassenZiel())
            FokusWennMoeglich(ziel);
    l.hide();
}

bool SeglerMehrfachAuswahl()
{
    return FormA && FormA->TBtnSeMultiSelect->Down() && FormA->cxGridSe->SelectedRowCount() > 0;
}

// Keeps the field's present value under its index for a later write to the marked boats. Slot 0
// says that something was noted at all, slots 1 to 13 belong to the single fields, and other
// indexes are ignored. The callers pass fixed numbers, so a change to the switch must be matched
// there.
void SeglerFeldMerken(int index)
{
    if (index < 1 || index > 13)
        return;
    TFormA &f = *FormA;
    auto text = [](const char *name) { return FormA->SeglerFelder.value(QLatin1String(name))->property("text").toString(); };
    auto haken = [&f](const char *name) {
        // A check box that cannot be found counts as not ticked.
        auto *b = f.findChild<QAbstractButton *>(QLatin1String(name));
        return b && b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    QString wert;
    switch (index) {
    case 1: wert = text("EdPKl"); break;
    case 7: wert = text("EdStGeld"); break;
    case 8: wert = f.findChild<QComboBox *>(QStringLiteral("ComboZA"))->currentText(); break;
    case 9: wert = haken("CheckEditMelK"); break;
    case 10: wert = haken("CheckEditSAnw"); break;
    case 11: wert = haken("CheckEditChIn"); break;
    case 12: wert = text("EdTeam"); break;
    case 13: wert = text("EdStGeld2"); break;
    // Indexes 2 to 6 are the secondary classes, one above their own number: index 2 reads EdSK1
    // and index 6 reads EdSK5.
    default: wert = FormA->SeglerFelder.value(QStringLiteral("EdSK") + QString::number(index - 1))->property("text").toString();
    }
    SeglerFeldGeaendert[0] = true;
    SeglerFeldGeaendert[size_t(index)] = true;
    SeglerFeldWert[size_t(index)] = wert;
    f.DBNavigatSe->setEnabled(true);
}

void GeburtsdatumExit(int person)
{
    const QString p = Praefix(person);
    DbEdit *e = FeldEdit(QStringLiteral("Ed") + p + QStringLiteral("JGL"));
    Table &t = TabelleVon(person);
    if (!e || !t.Active() || !t.Editing() || !e->Modified())
        return;
    // Day, month and year of two digits each with their separators: the year's two digits.
    const QString datum = e->text();
    // In "05.03.98" positions 6 and 7 hold "98", which becomes the year field. Eight characters
    // without two digits there empty the year; a text of any other length leaves it as it was.
    if (datum.size() == 8) {
        const bool ziffern = datum[6].isDigit() && datum[7].isDigit();
        t.FieldByName(p + QStringLiteral("JG")).SetAsString(ziffern ? datum.mid(6, 2) : QString());
    }
    e->SetModified(false);
    // Persons 4 to 6 are posted at once, while a change to persons 1 to 3 stays open in the
    // sailors record.
    if (person >= 4)
        Cr().Post();
}

// Accepts a known class that is not of kind "S", or an empty text; anything else is refused and
// gives false. PKlAbweichend compares the accepted entry with VorherPKl, whereas PKlGeaendert is
// never taken back here once set. With VorherPKl at 3, entering 5 sets both; entering 3 again
// clears PKlAbweichend but leaves PKlGeaendert true.
bool EdPKlExit()
{
    DbEdit *e = FeldEdit(QStringLiteral("EdPKl"));
    Table &s = Se();
    if (!e || !e->Modified() || !s.Active() || !s.Editing())
        return true;
    const QString text = OhneLeerzeichen(e->text());
    bool ok = true;
    if (!text.isEmpty()) {
        // Leaves its result in KlNrOk and PruefKlNr. KlNrOk has to be tested first, because only
        // then is PruefKlNr used as an index into Klasse.
        KlasseVorhandenPruefen(text);
        if (KlNrOk && Klasse[size_t(PruefKlNr)].Kl_Art != QLatin1String("S")) {
            s.FieldByName(QStringLiteral("PKl")).SetAsString(text);
            PKlAbweichend = PruefKlNr != VorherPKl;
            if (!PKlGeaendert)
                PKlGeaendert = PKlAbweichend;
        } else {
            if (KlNrOk) {
                FeldBox(QStringLiteral("Die Klassen-Nr  ") + text +
                        QStringLiteral("  kennzeichnet eine sekundäre Wertungsklasse! \n"
                                       "Bitte geben Sie hier die Klassen-Nr einer primären Wertungsklasse ein."));
            } else {
                PKlGeaendert = VorherPKl != 0;
            }
            Abweisen(e, s, QStringLiteral("PKl"));
            ok = false;
        }
    } else if (!PKlGeaendert) {
        // Emptying the field is a change only if there was a class before.
        PKlGeaendert = VorherPKl != 0;
    }
    // A refused class is not noted: the marked boats would all lose theirs.
    if (ok)
        MerkenWennMehrfach(1);
    e->SetModified(false);
    return ok;
}

bool EdSKExit(int k)
{
    const QString feld = QStringLiteral("SK") + QString::number(k);
    DbEdit *e = FeldEdit(QStringLiteral("Ed") + feld);
    Table &s = Se();
    if (!e || !e->Modified() || !s.Active() || !s.Editing())
        return true;
    // An emptied secondary class takes the boat out of it: nothing to check.
    const QString text = OhneLeerzeichen(e->text());
    const bool ok = text.isEmpty() || SekKlassePruefen(text);
    if (ok)
        MerkenWennMehrfach(1 + k);
    else
        Abweisen(e, s, feld);
    e->SetModified(false);
    return ok;
}

// Finds the DSV number belonging to the club just entered. One exact hit is written straight to
// the record; otherwise the club list opens for the user to choose. The helmsman and persons 2 and
// 3 are left out during an import, the crew table's persons are not.
void ClubExit(int person)
{
    // From the before-post only the flag is cleared: the post itself goes on.
    const bool ausPost = std::exchange(ClubExitAusPost, false);
    const bool crew = person >= 4;
    const QString p = Praefix(person);
    DbEdit *club = FeldEdit(QStringLiteral("Ed") + p + QStringLiteral("Club"));
    DbEdit *dsv = FeldEdit(QStringLiteral("Ed") + p + QStringLiteral("DSV"));
    if (!club || !club->Modified() || (!crew && ImportLaeuft))
        return;
    Table &t = TabelleVon(person);
    const QString dsvFeld = p + QStringLiteral("DSV");
    // With DSV numbers suppressed the number is emptied in record and edit, and no search takes
    // place.
    if (OptionDSVUnterdrueckt()) {
        if (t.Active() && t.Editing())
            t.FieldByName(dsvFeld).SetAsString(QString());
        dsv->setText(QString());
        return;
    }
    bool gefunden = false;
    Table &cl = DataModule2->Cl;
    if (cl.Active()) {
        const QString abk = club->text();
        if (!abk.isEmpty()) {
            // The list must know its person before the search, as it may be opened right
            // afterwards.
            SetTag(DlgClSuche->ListBoxClub, 100 + person);
            gefunden = ClubDSVNrSuchen(abk);
            if (person == 5) {
                // Its own order: the list then shows all clubs from the nearest entry.
                cl.SetFiltered(false);
                dsv->setText(QString());
            }
            // On success SuchErgebnis holds the number itself. Otherwise it holds a word: "LBox"
            // opens the list as the search left it, "Nil" first lifts the filter and empties the
            // number.
            if (gefunden) {
                FeldSetzen(t, dsvFeld, SuchErgebnis);
                club->SetModified(false);
            } else if (SuchErgebnis == QLatin1String("LBox")) {
                ClubListeFuellen();
            } else if (SuchErgebnis == QLatin1String("Nil")) {
                cl.SetFiltered(false);
                FeldSetzen(t, dsvFeld, QString());
                ClubListeFuellen();
            }
            cl.SetFiltered(false);
        } else {
            FeldSetzen(t, dsvFeld, QString());
        }
    }
    if (crew) {
        // The crew record is posted only after a direct hit; in the other cases it stays in edit.
        if (gefunden && Cr().Active() && Cr().Editing())
            Cr().Post();
        return;
    }
    if (Se().Active() && Se().Editing()) {
        club->SetModified(false);
        // Called from the before-post, a second post would start inside the running one.
        if (!ausPost)
            Se().Post();
    }
}

// Fills the yardstick number from the boat type just entered. If the primary class needs none, or
// the type was emptied, the number is emptied instead. With ausPost set the record is not posted
// here, because a post is already under way.
void EdBootExit(bool ausPost)
{
    DbEdit *boot = FeldEdit(QStringLiteral("EdBoot"));
    Table &s = Se();
    if (!boot || !boot->Modified() || ImportLaeuft)
        return;
    // An empty or non-numeric class gives 0.
    const int p = FeldEdit(QStringLiteral("EdPKl"))->text().trimmed().toInt();
    if (!YardstickNoetig(p)) {
        FeldSetzen(s, QStringLiteral("Ystck"), QString());
    } else if (DataModule2->Bo.Active()) {
        const QString typ = boot->text();
        if (typ.isEmpty()) {
            FeldSetzen(s, QStringLiteral("Ystck"), QString());
        } else {
            SetTag(DlgBoSuche->ListBoxBoot, 107);
            // The search answers as in ClubExit: a hit leaves the number in SuchErgebnis, while
            // "LBox" and "Nil" lead to the boat list.
            if (BootstypPruefen(typ, DlgBoSuche->ChBoxDlgBo2->isChecked())) {
                FeldSetzen(s, QStringLiteral("Ystck"), SuchErgebnis);
                FokusDanach(boot);
            } else if (SuchErgebnis == QLatin1String("LBox")) {
                BooteListeFuellen();
            } else if (SuchErgebnis == QLatin1String("Nil")) {
                DataModule2->Bo.SetFiltered(false);
                FeldSetzen(s, QStringLiteral("Ystck"), QString());
                BooteListeFuellen();
            }
        }
    }
    boot->SetModified(false);
    if (!ausPost && s.Active() && s.Editing())
        s.Post();
}

bool EdYstKExit()
{
    DbEdit *e = FeldEdit(QStringLiteral("EdYstK"));
    Table &s = Se();
    if (!e || !e->Modified() || !s.Active() || !s.Editing())
        return true;
    e->SetModified(false);
    // Three outcomes: no value means the entry is refused, an empty text passes without touching
    // the record here, and any other text is stored in the form YstKorrekturText gives it.
    const std::optional<QString> text = YstKorrekturText(e->text());
    if (text && text->isEmpty())
        return true;
    if (text) {
        s.FieldByName(QStringLiteral("YstckK")).SetAsString(*text);
        return true;
    }
    FeldBox(QStringLiteral("Als Yardstick-Korrektur bitte Werte zwischen  +1 bis +9  oder  -1 bis -9  eingeben!"));
    Abweisen(e, s, QStringLiteral("YstckK"));
    return false;
}

bool EdTeamExit()
{
    DbEdit *e = FeldEdit(QStringLiteral("EdTeam"));
    Table &s = Se();
    if (!e || !e->Modified() || !s.Active() || !s.Editing())
        return true;
    const QString text = e->text();
    // An empty text passes and is noted like any other; testing for it first also keeps text[0]
    // from being read when there is no character.
    const bool ok = text.isEmpty() || ZifferEinsBisNeun(text[0]);
    if (ok) {
        MerkenWennMehrfach(12);
    } else {
        FeldBox(QStringLiteral("Zur Kennzeichnung der Teams geben Sie bitte die Ziffern 1 bis 9 ein!"));
        Abweisen(e, s, QStringLiteral("Team"));
    }
    e->SetModified(false);
    return ok;
}

// Must run after the form's fields exist: the edits of the persons may be missing, but those
// fetched by a fixed name are used without a test. The handlers look up tables and most controls
// only when they run.
void SeglerFelderVerbinden()
{
    auto edit = [](const QString &name) { return FeldEdit(name); };
    for (int person = 1; person <= 6; ++person) {
        const QString p = QStringLiteral("Ed") + Praefix(person);
        const int wer = 100 + person;
        if (DbEdit *e = edit(p + QStringLiteral("JGL")))
            e->OnExit = [person] { GeburtsdatumExit(person); };
        if (DbEdit *e = edit(p + QStringLiteral("JG"))) {
            e->OnChange = [person] { JahrgangChange(person); };
            if (person >= 4)
                e->OnExit = [e] { CrewFeldExit(e); };
        }
        if (DbEdit *e = edit(p + QStringLiteral("Club"))) {
            e->OnExit = [person] { ClubExit(person); };
            e->OnEnter = [wer] { SetTag(DialogClub, wer); };
        }
        if (DbEdit *e = edit(p + QStringLiteral("DSV"))) {
            e->OnExit = [person] { DSVExit(person); };
            // Cleared on entry, so DSVExit checks only a number changed since the focus arrived,
            // not one filled in from the club.
            e->OnEnter = [e] { e->SetModified(false); };
            if (person >= 4)
                e->OnChange = [e, person] {
                    if (Cr().Active() && Cr().Editing())
                        Cr().FieldByName(Praefix(person) + QStringLiteral("DSV")).SetAsString(e->text());
                };
        }
        if (person >= 4)
            for (const char *teil : {"Name", "VName"})
                if (DbEdit *e = edit(p + QLatin1String(teil)))
                    e->OnExit = [e] { CrewFeldExit(e); };
    }
    edit(QStringLiteral("EdPKl"))->OnExit = [] { EdPKlExit(); };
    for (int k = 1; k <= 5; ++k)
        edit(QStringLiteral("EdSK") + QString::number(k))->OnExit = [k] { EdSKExit(k); };
    edit(QStringLiteral("EdBoot"))->OnEnter = [] { SetTag(DlgBoSuche->ListBoxBoot, 107); };
    edit(QStringLiteral("EdBoot"))->OnExit = [] { EdBootExit(false); };
    edit(QStringLiteral("EdYst"))->OnEnter = [] { FeldEdit(QStringLiteral("EdYst"))->SetModified(false); };
    edit(QStringLiteral("EdYstK"))->OnExit = [] { EdYstKExit(); };
    edit(QStringLiteral("EdTeam"))->OnExit = [] { EdTeamExit(); };
    for (const auto &[name, index] : {std::pair{"EdStGeld", 7}, std::pair{"EdStGeld2", 13}}) {
        DbEdit *e = edit(QLatin1String(name));
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy;
        // the loops below do the same.
        const int i = index;
        // The navigator is enabled while the user is still typing; the value itself is noted on
        // leaving the edit.
        e->OnChange = [e] {
            if (SeglerMehrfachAuswahl() && e->Modified())
                FormA->DBNavigatSe->setEnabled(true);
        };
        e->OnExit = [e, i] {
            if (e->Modified() && Se().Active() && Se().Editing())
                MerkenWennMehrfach(i);
        };
    }
    // Payment kind and office marks: a user's change goes to the record at once and is noted
    // for the marked boats.
    if (auto *za = FormA->findChild<DbComboBox *>(QStringLiteral("ComboZA")))
        za->OnChange = [za] {
            if (!za->Modified() || !Se().Active() || !Se().Editing())
                return;
            // The record is updated before the value is noted for the marked boats.
            za->UpdateRecord();
            MerkenWennMehrfach(8);
        };
    for (const auto &[name, index] :
         {std::pair{"CheckEditMelK", 9}, std::pair{"CheckEditSAnw", 10}, std::pair{"CheckEditChIn", 11}}) {
        auto *c = FormA->findChild<DbCheckBox *>(QLatin1String(name));
        if (!c)
            continue;
        const int i = index;
        c->OnClick = [c, i] {
            if (!Se().Active() || !Se().Editing())
                return;
            c->UpdateRecord();
            MerkenWennMehrfach(i);
        };
    }
    for (int person = 1; person <= 6; ++person)
        if (DbEdit *e = edit(QStringLiteral("Ed") + Praefix(person) + QStringLiteral("Club")))
            e->OnDblClick = [person] { ClubDoppelklick(person); };
    edit(QStringLiteral("EdBoot"))->OnDblClick = EdBootDblClick;
    // Each class edit has its own Tag, which tells KlassenZiel where a pick goes. All six share
    // one list, so the Tag is set before the list is shown.
    const std::pair<const char *, int> klassen[] = {{"EdPKl", 24}, {"EdSK1", 47},  {"EdSK2", 70},
                                                    {"EdSK3", 93}, {"EdSK4", 116}, {"EdSK5", 139}};
    for (const auto &[name, tag] : klassen) {
        const int t = tag;
        edit(QLatin1String(name))->OnDblClick = [t] {
            SetTag(FormA->LBoxPSKl, t);
            KlassenAuswahlZeigen();
        };
    }
    FormA->LBoxPSKl->OnClick = LBoxPSKlClick;
    FormA->LBoxPSKl->OnTake = [](int, const QString &) { LBoxPSKlClick(); };
    FormA->LBoxPSKl->OnCancel = LBoxPSKlExit;
    for (const char *name : {"EdStmName", "EdStmVName"})
        edit(QLatin1String(name))->OnDblClick = [] { DialogStmAdr->exec(); };
    DbEdit *snr = edit(QStringLiteral("EdSNr"));
    // Only a change made by the user in a newly inserted record counts.
    snr->OnChange = [snr] {
        if (snr->Modified() && Se().Active() && Se().State() == DataSetState::Insert)
            SNrEditGeaendert = true;
    };
    snr->OnExit = [snr] {
        DbEdit *nat = FeldEdit(QStringLiteral("EdNat"));
        // A change to either of the two edits is enough to post, but not while EdSNr is empty.
        if ((snr->Modified() || (nat && nat->Modified())) && !snr->text().isEmpty() && Se().Active() && Se().Editing())
            Se().Post();
    };
}

} // namespace tmk
