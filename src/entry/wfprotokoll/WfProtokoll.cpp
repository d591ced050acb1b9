/*
 * Runs the race protocol page: a class is chosen, its records are filtered and listed, and the
 * areas of the page are unlocked for input. WfProtokollSeiteVerbinden ties the edits to their
 * handlers, which work on the table Wf and mostly act only on a value the user modified while a
 * record is being edited. ProtKlNr holds the chosen class and WfMehrereKlassen tells whether
 * changed values are also copied to the protocols of other classes; both must be set before the
 * exit handlers run. The functions at the end are called around posting, scrolling and closing, so
 * that open input is converted and the locked areas match the record shown.
 */
#include "entry/wfprotokoll/WfProtokoll.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/Einstellungen.h"
#include "entry/formular/KlassenListe.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/TableWalk.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/WfRegeln.h"

#include <QApplication>
#include <QEvent>

#include <vector>

namespace tmk {

namespace {

const QString wfSeiteAbgebrochen = QStringLiteral("Abgebrochen");

Table &WfTab() { return DataModule2->Wf; }

// True for a new record as well as an existing one, unlike WfImEdit, which leaves out the insert
// state.
bool WfWirdBearbeitet()
{
    const Table &t = WfTab();
    return t.Active() && t.Editing();
}

// Edit state proper: values are copied to the other classes only for a record that exists.
bool WfImEdit()
{
    const Table &t = WfTab();
    return t.Active() && t.State() == DataSetState::Edit;
}

// Area 20 (the counts of boats entered and started) belongs to abandoned races only.
void WfZaehlerBereich(const QString &status)
{
    if (status == wfSeiteAbgebrochen)
        BereichFreigeben(20);
    else
        BereichSperren(20);
}

// ---------------------------------------------------------------- race number and status

void EdWfNrChange()
{
    // Runs while the number is typed. Empty text passes, and so does text for which KlassenNummer
    // gives a value other than 0; anything else is reported and emptied. Should emptying the edit
    // call this handler again, it returns at the test for empty text.
    TFormA &f = *FormA;
    // What the user types; a value a routine sets is the table rules' to check.
    if (!WfWirdBearbeitet() || ImportLaeuft || !f.EdWfNr->Modified())
        return;
    const QString t = f.EdWfNr->Text();
    if (t.isEmpty() || KlassenNummer(t) != 0)
        return;
    WfNrUngueltigMelden(t);
    f.EdWfNr->SetText(QString());
    FokusNachher(f.EdWfNr);
}

void EdWfNrExit()
{
    // Writes the chosen class into the record once the user has changed the race number. The
    // modified mark is cleared before the edit state is tested, so leaving the edit again without
    // typing does nothing.
    TFormA &f = *FormA;
    if (!f.EdWfNr->Modified())
        return;
    f.EdWfNr->SetModified(false);
    if (!WfWirdBearbeitet())
        return;
    Table &wf = WfTab();
    wf.FieldByName(QStringLiteral("KlNr")).SetAsString(QString::number(ProtKlNr));
    // A new protocol counts unless its status was already chosen; renumbering an existing one
    // keeps its status.
    Field &art = wf.FieldByName(QStringLiteral("WfArt"));
    if (wf.State() == DataSetState::Insert && art.AsString().isEmpty())
        art.SetAsString(QStringLiteral("Gültige Wf"));
}

// ---------------------------------------------------------------- units

// A wind or course edit: the field it types, the fields it converts into (with their modes) and
// the fields copied to the other classes.
struct WfEinheit {
    DbEdit *edit;
    bool bahn; // a course length: first read as a number and shown with two decimals
    // Each pair is a field name and the mode number WindStaerkeUmrechnen needs to convert the
    // typed text for that field.
    std::vector<std::pair<const char *, int>> ziele;
    std::vector<int> kopien;
};

// Builds the list anew on each call from the edits of FormA, which must exist. The three wind
// edits each fill the other two units, and the two course edits fill each other: text from EdWfWnd
// goes through mode 5 into WindStaerke and mode 6 into WindStKn.
std::vector<WfEinheit> WfEinheiten()
{
    TFormA &f = *FormA;
    const std::vector<int> wind{WfFeldWindStaerke, WfFeldWindSt, WfFeldWindStKn};
    const std::vector<int> bahn{WfFeldBahnLaenge, WfFeldBahnL};
    return {{f.EdWfWind, false, {{"WindSt", 3}, {"WindStKn", 4}}, wind},
            {f.EdWfWnd, false, {{"WindStaerke", 5}, {"WindStKn", 6}}, wind},
            {f.EdWfWindKn, false, {{"WindSt", 8}, {"WindStaerke", 7}}, wind},
            {f.EdWfBahn, true, {{"BahnL", 1}}, bahn},
            {f.EdWfBhn, true, {{"BahnLaenge", 2}}, bahn}};
}

void WfEinheitVerlassen(const WfEinheit &u)
{
    // Converts a typed value, then copies it, and clears the modified mark last. If no record is
    // being edited, the mark stays set and nothing is converted.
    DbEdit *e = u.edit;
    if (!e->Modified() || !WfWirdBearbeitet())
        return;
    Table &wf = WfTab();
    QString text = e->Text();
    if (u.bahn && !text.isEmpty()) {
        const QString zahl = ZahlText(6, 2, WertPruefen(text, 6));
        // "-1" is the answer for a text that is no usable length. The edit is then emptied and
        // gets the focus back, and the empty text goes on to empty the converted field too.
        text = zahl == QLatin1String("-1") ? QString() : zahl;
        e->SetText(text);
        if (text.isEmpty())
            FokusNachher(e);
    }
    // An empty edit empties its target fields, so no conversion of an earlier value is left
    // behind.
    for (const auto &[feld, modus] : u.ziele)
        wf.FieldByName(QLatin1String(feld)).SetAsString(text.isEmpty() ? QString() : WindStaerkeUmrechnen(modus, text));
    // The copies are read from the record's fields, so the conversions above have to be written
    // first. A record still being inserted copies nothing.
    if (WfImEdit() && WfMehrereKlassen)
        for (int k : u.kopien)
            WfProtokollUebertragen(k, wf.FieldByName(WfFeldName(k)).AsString());
    // Without this the next exit, or WfVorDemBuchen, would convert and copy the same value again.
    e->SetModified(false);
}

void EdWfStromExit()
{
    // The current is brought to one decimal, with the same "-1" refusal as a course length, but it
    // is neither converted nor copied to other classes. An empty edit is accepted as it is.
    DbEdit *e = FormA->EdWfStrom;
    if (!e->Modified() || !WfWirdBearbeitet())
        return;
    e->SetModified(false);
    if (e->Text().isEmpty())
        return;
    const QString zahl = ZahlText(5, 1, WertPruefen(e->Text(), 6));
    if (zahl == QLatin1String("-1")) {
        e->SetText(QString());
        FokusNachher(e);
    } else {
        e->SetText(zahl);
    }
}

void EdWfStromFaktorExit()
{
    // Brings the factor into the spin edit's limits, shows it in the options dialog if that
    // exists, and then has it written. A blank edit stays blank instead of being turned into a
    // number.
    SpinEdit *s = FormA->EdWfStromFaktor;
    if (!s->Modified())
        return;
    if (!s->IsBlank())
        s->SetText(s->FormatValue(s->Limited(s->Value())));
    if (Option)
        Option->EdOptStromFaktor->SetText(s->Text());
    StromFaktorSchreiben();
    s->SetModified(false);
}

// A count of boats: digits only.
void WfZaehlerGeaendert(DbEdit *e)
{
    if (!e->Modified())
        return;
    // Cleared before the check, so the emptying below is not taken for the user's typing. A text
    // that fails is dropped whole, not cut down to its digits.
    e->SetModified(false);
    if (!NurZiffern(e->Text(), 1)) {
        e->SetText(QString());
        FokusNachher(e);
    }
}

} // namespace

// ---------------------------------------------------------------- class choice

void EdWfKlNrDblClick()
{
    TFormA &f = *FormA;
    f.EdWfKlNr->clear();
    f.EdWfKlName->clear();
    const QStringList zeilen = KlassenListenZeilen(false);
    // The last argument is 97 for up to 8 lines and 199 from 9 lines on.
    KlassenListeZeigen(f.LBoxWfKlNr, f.EdWfKlNr, zeilen, zeilen.size() - 1 < 8 ? 97 : 199);
}

void LBoxWfKlNrClick(const QString &zeile)
{
    TFormA &f = *FormA;
    f.LBoxWfKlNr->hide();
    FokusWennMoeglich(f.EdWfKlNr);
    // The first two characters are the number and the text after the tab is the name: " 3\tLaser"
    // gives "3" and "Laser".
    f.EdWfKlNr->setText(zeile.left(2).trimmed());
    // QLineEdit::setText resets the modified mark, and WfKlasseWaehlen ignores an edit without it,
    // so it has to be set by hand.
    f.EdWfKlNr->setModified(true);
    // Has to follow the number: changing EdWfKlNr can run the textChanged handler, which empties
    // the name.
    f.EdWfKlName->setText(zeile.mid(3));
    WfKlasseWaehlen();
}

void WfKlasseWaehlen()
{
    // Takes a changed, non-empty class text in two steps: first gewaehlt is worked out, from the
    // dialog for "M" or from the number typed, then the page is opened for that class or put back
    // to having none.
    TFormA &f = *FormA;
    Table &wf = WfTab();
    if (!f.EdWfKlNr->text().isEmpty() && f.EdWfKlNr->isModified()) {
        f.EdWfKlNr->setModified(false);
        // Tag 0 silences the textChanged handler; otherwise each setText below would empty the
        // name and lock the areas again.
        SetTag(f.PaWf1, 0);
        bool gewaehlt = false;
        if (wf.Active()) {
            QString text = f.EdWfKlNr->text();
            // Without blanks, the padded forms written back to the edit, such as "  M" or "  3",
            // are read as the same choice again.
            text.remove(QLatin1Char(' '));
            if (text.isEmpty())
                text = QStringLiteral(" ");
            f.EdWfKlNr->setText(text);
            WfMehrereKlassen = false;
            if (text == QLatin1String("M")) {
                f.LBoxWfKlNr->hide();
                f.EdWfKlNr->setText(QStringLiteral("  M"));
                WfMehrereKlassen = true;
                f.EdWfKlName->setText(QStringLiteral(" >> Mehrere Klassen <<"));
                // Reset before the dialog, so that the class of an earlier choice cannot pass the
                // range test after a cancelled one.
                ProtKlNr = 0;
                MehrKlWfProtokoll();
                // Cancelled, or no class ticked: no class is chosen.
                gewaehlt = ProtKlNr >= 1 && ProtKlNr <= 15;
            } else {
                wf.DisableControls();
                f.EdWfKlName->clear();
                FilterWfKlasse(16);
                ProtKlNr = KlassenNummer(text);
                // The range test also guards the index into Klasse below; a number in range must
                // still belong to a class in use (Belegt).
                if (ProtKlNr < 1 || ProtKlNr > 15) {
                    Dlg().MessageBox(MsgKind::Error,
                                     QStringLiteral("\"") + text +
                                         QStringLiteral("\"  ist keine gültige Klassen-Nr.! \nGültige Klassennummern sind 1 bis 15 "),
                                     MsgButtons::Ok);
                } else {
                    // Padded to three places: 3 becomes "  3" and 12 becomes " 12".
                    f.EdWfKlNr->setText(QString::number(ProtKlNr).rightJustified(3));
                    if (Klasse[size_t(ProtKlNr)].Belegt) {
                        f.EdWfKlName->setText(Klasse[size_t(ProtKlNr)].KlName);
                        gewaehlt = true;
                    } else {
                        f.EdWfKlName->clear();
                        Dlg().MessageBox(MsgKind::Error,
                                         QStringLiteral("Die Klassen-Nr. \"") + QString::number(ProtKlNr) +
                                             QStringLiteral("\"  existiert nicht!"),
                                         MsgButtons::Ok);
                    }
                }
            }
        }
        if (gewaehlt) {
            BereichFreigeben(18);
            BereichFreigeben(19);
            // Reads ProtKlNr to decide about the current, so the class must be settled by now.
            WindFelderEinrichten();
            // Emptied and refilled from the records of the new filter, so that it holds no entries
            // of the class chosen before. The table ends on its first record.
            KlWfListe.clear();
            FilterWfKlasse(ProtKlNr);
            {
                // The page's controls end released, whatever held them before.
                TableWalk walk(wf, TableWalk::FreezeOnly | TableWalk::ReleaseFully);
                for (wf.First(); !wf.Eof(); wf.Next())
                    KlWfListe.append(wf.FieldByName(QStringLiteral("KlWf")).AsString());
                wf.First();
            }
            FokusNachher(f.EdWfNr);
        } else {
            // A refused choice also ends the several-classes mode, or later exits would go on
            // copying values.
            WfMehrereKlassen = false;
            if (wf.Active())
                FilterWfKlasse(16);
            f.EdWfKlNr->clear();
            f.EdWfKlName->clear();
            BereichSperren(18);
            BereichSperren(19);
            FokusNachher(f.EdWfKlNr);
        }
    }
    // Runs even if the class was not changed, so area 20 follows the status shown each time the
    // class edit is left.
    WfZaehlerBereich(f.ComboWfArt->Text());
}

void WindFelderEinrichten()
{
    // The units come from the options dialog, so without it or the work form the page stays as it
    // is.
    if (!FormA || !Option)
        return;
    TFormA &f = *FormA;
    // Switches the edits, their labels and the grid column of one unit together; a column the grid
    // does not have is passed over.
    auto zeigen = [&f](std::initializer_list<QWidget *> ws, const char *spalte, bool an) {
        for (QWidget *w : ws)
            w->setVisible(an);
        if (DbGridColumn *c = f.cxGridWf->ColumnByField(QLatin1String(spalte)))
            c->SetVisible(an);
    };
    const bool ms = Option->RBtnWind1->isChecked();
    const bool bft = Option->RBtnWind2->isChecked();
    zeigen({f.EdWfWnd, f.LaWfWnd}, "WindSt", ms);
    zeigen({f.EdWfWind, f.LaWfWind}, "WindStaerke", bft);
    // The third wind unit has no test of its own: it is shown when neither of the first two
    // buttons is checked.
    zeigen({f.EdWfWindKn, f.LaWfWindKn}, "WindStKn", !ms && !bft);
    const bool km = Option->RBtnBahn1->isChecked();
    zeigen({f.EdWfBhn, f.LaWfBhn}, "BahnL", km);
    zeigen({f.EdWfBahn, f.LaWfBahn}, "BahnLaenge", !km);
    // The current belongs to yardstick scoring with current.
    const bool strom = ProtKlNr >= 1 && ProtKlNr <= 15 && Klasse[size_t(ProtKlNr)].Wert_Art == QLatin1String("S");
    zeigen({f.EdWfStrom, f.LaWfStrom, f.EdWfStromFaktor, f.LaWfStromFaktor}, "StromG", strom);
}

void WfProtokollSeiteVerbinden()
{
    TFormA &f = *FormA;
    // The controls without enter and exit handlers of their own.
    auto *waechter = new SeitenWaechter(&f);
    // Entering the class edit sets the tag of PaWf1 to 1, which arms the textChanged handler
    // below; WfKlasseWaehlen sets it back to 0 when it takes a changed number.
    waechter->Beobachten(
        f.EdWfKlNr, [&f] { SetTag(f.PaWf1, 1); }, [] { WfKlasseWaehlen(); });
    // As soon as the user types, the previous class no longer counts: its name goes, the filter
    // changes to 16, outside the class numbers 1 to 15, and areas 18 and 19 stay locked until the
    // edit is left with a valid class.
    Connect(f.EdWfKlNr, &QLineEdit::textChanged, &f, [&f] {
        if (Tag(f.PaWf1) != 1 || !WfTab().Active())
            return;
        f.EdWfKlName->clear();
        FilterWfKlasse(16);
        BereichSperren(18);
        BereichSperren(19);
    });
    GrossSchreiben(f.EdWfKlNr);
    DoppelKlickBeobachten(f.EdWfKlNr, [] { EdWfKlNrDblClick(); });

    KlassenListeVerbinden(*f.LBoxWfKlNr, *waechter, LBoxWfKlNrClick);

    f.EdWfNr->OnChange = [] { EdWfNrChange(); };
    f.EdWfNr->OnExit = [] { EdWfNrExit(); };
    f.ComboWfArt->OnChange = [&f] { WfZaehlerBereich(f.ComboWfArt->Text()); };

    // Date and times: with several classes a changed value goes to their protocols too.
    const std::pair<DbMaskEdit *, int> zeiten[] = {{f.EdStartDatum, WfFeldStartDatum},
                                                   {f.EdWfStart, WfFeldWfStart},
                                                   {f.EdWfZiel1, WfFeldZielErster},
                                                   {f.EdWfEnde, WfFeldWfEnde}};
    for (const auto &[e, feld] : zeiten) {
        // The four edits share AlterFeldWert, which works because only one of them has the focus
        // at a time.
        e->OnEnter = [e] {
            if (WfMehrereKlassen)
                AlterFeldWert = e->Text();
        };
        e->OnExit = [e, feld] {
            if (e->Text() == AlterFeldWert || !WfImEdit() || !WfMehrereKlassen || !e->Modified())
                return;
            WfProtokollUebertragen(feld, WfTab().FieldByName(WfFeldName(feld)).AsString());
            e->SetModified(false);
        };
    }
    f.EdWfWdRicht->OnExit = [&f] {
        if (!f.EdWfWdRicht->Modified() || !WfImEdit() || !WfMehrereKlassen)
            return;
        WfProtokollUebertragen(WfFeldWindRichtung, WfTab().FieldByName(WfFeldName(WfFeldWindRichtung)).AsString());
        f.EdWfWdRicht->SetModified(false);
    };
    // The lambda must hold its own copy of u, because the list it comes from is gone after the
    // loop.
    for (const WfEinheit &u : WfEinheiten())
        u.edit->OnExit = [u] { WfEinheitVerlassen(u); };
    f.EdWfStrom->OnExit = [] { EdWfStromExit(); };
    for (DbEdit *e : {f.EdWfGemeld, f.EdWfGestart})
        e->OnChange = [e] { WfZaehlerGeaendert(e); };
    // A step by the buttons has to count as the user's change, or EdWfStromFaktorExit would return
    // at its Modified test.
    f.EdWfStromFaktor->OnButtonClick = [&f] { f.EdWfStromFaktor->SetModified(true); };
    waechter->Beobachten(f.EdWfStromFaktor, {}, [] { EdWfStromFaktorExit(); });

    // The remark holds at most 250 characters; every change the user makes at that length says so.
    f.MemoWfBemerk->OnChange = [&f] {
        if (f.MemoWfBemerk->Text().size() >= 250 && f.MemoWfBemerk->Modified())
            Dlg().MessageBox(MsgKind::Warning,
                             QStringLiteral("Sie haben für diese Bemerkung 250 Zeichen eingegeben.\n"
                                            "Dies ist leider die maximal mögliche Anzahl!"),
                             MsgButtons::Ok);
    };

}

// ---------------------------------------------------------------- the page for the table rules

void WfNrFokussieren()
{
    if (FormA)
        FokusNachher(FormA->EdWfNr);
}

void WfVorDemBuchen()
{
    if (!FormA)
        return;
    // A post from the navigator converts what a unit edit still holds, as leaving it would.
    bool offen = false;
    // Only the wind and course edits are handled here. The focus moves to the race number only if
    // one of them still held typed text.
    for (const WfEinheit &u : WfEinheiten())
        if (u.edit->Modified()) {
            offen = true;
            WfEinheitVerlassen(u);
        }
    if (offen)
        FokusNachher(FormA->EdWfNr);
}

void WfVorDemBlaettern()
{
    if (!FormA)
        return;
    // The edit being typed in is left before another record is shown; the class edit, the
    // grid and the class list keep the focus.
    QWidget *fokus = QApplication::focusWidget();
    // Moving the focus runs the exit handler of the edit being left, so its value is converted and
    // copied while its own record is still the current one.
    if (fokus && FormA->PaWf2->isAncestorOf(fokus) && !FormA->EdWfKlNr->hasFocus())
        FokusWennMoeglich(FormA->EdStartDatum);
}

void WfNachDemBlaettern()
{
    if (!FormA)
        return;
    Table &wf = WfTab();
    // The status shown: the record's own, also while the controls are frozen.
    WfZaehlerBereich(wf.Active() && !wf.IsEmpty() ? wf.FieldByName(QStringLiteral("WfArt")).AsString()
                                                  : FormA->ComboWfArt->Text());
    // A new record starts at the race number, whose exit handler fills in the class and the
    // default status.
    if (wf.State() == DataSetState::Insert)
        FokusNachher(FormA->EdWfNr);
}

void WfNachDemSchliessen()
{
    if (!FormA)
        return;
    // With the table closed nothing may be typed. WfKlasseWaehlen opens areas 18 and 19 again
    // after a valid choice, and area 20 follows the status.
    for (int b : {17, 18, 19, 20})
        BereichSperren(b);
}

} // namespace tmk
