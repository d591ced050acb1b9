/*
 * Turns the entry in Ed2KlNr into the page's state: filter, locked areas, crew rows, columns and
 * grid mode. SeglerKlasseWaehlen is the centre; typing, the pick list and leaving the edit all end
 * there. It sets AlleKlassen and SeglerKlNr first and lays the page out last, because the layout
 * depends on both. The tag of PaSe1 is shared state: 1 while the user is in the class edit, 0 once
 * the choice is being handled, so that text set by the code does not lock the page again.
 */
#include "entry/segler/SeglerSeite.h"

#include "entry/formular/AktionenSetzen.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/GitterModi.h"
#include "store/KlassenTabelle.h"
#include "entry/segler/SeglerFelder.h"
#include "entry/segler/SeglerGitter.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/formular/Arbeitsformular.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/DataMod.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenDialog.h"
#include "store/SeglerSchluessel.h"

#include <QEvent>
#include <QScreen>

#include <optional>

namespace tmk {

namespace {

// Gives 0 when there is no form or screen; the layout plan receives that value as it is.
int FormBildschirmBreite()
{
    QScreen *s = FormA ? FormA->screen() : nullptr;
    return s ? s->geometry().width() : 0;
}

void PKlFreigeben(bool an)
{
    TFormA &f = *FormA;
    if (QWidget *la = f.SeglerFelder.value(QStringLiteral("LaPKl")))
        la->setEnabled(an);
    f.EdPKl->setEnabled(an);
}

void PKlSpalteEditierbar(bool an) { FormA->cxGridSe->ColumnByName(QStringLiteral("tvGridSePKl"))->SetReadOnly(!an); }

// A class that cannot be shown: no boats, the name emptied, the box, and the number to type again.
void KlasseAbgelehnt(const QString &text, bool bereich4Sperren)
{
    // Class numbers end at 15, so filter 16 matches no boat. Clearing the edit raises its change
    // handler, which stays quiet because SeglerKlasseWaehlen has already set the tag of PaSe1 to
    // 0.
    TFormA &f = *FormA;
    f.Ed2KlName->clear();
    FilterSeglerKlasse(16);
    if (bereich4Sperren)
        BereichSperren(4);
    Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok);
    f.Ed2KlNr->clear();
    FokusWennMoeglich(f.Ed2KlNr);
}

// The birth-date, birth-year and number fields of the crew rows shown.
void CrewEinzelfelder(const TSeglerSeitenPlan &p, const TSeglerOptionen &o)
{
    // The club edit stands for its whole row: a federation number appears only where the club is
    // shown. isHidden() is asked instead of isVisible(), which would also be false while the page
    // itself is not on display.
    TFormA &f = *FormA;
    for (int r = 2; r <= 6; ++r) {
        const QString ed = QStringLiteral("Ed") + CrewPraefix(r);
        for (const char *teil : {"JGL", "JG"})
            f.SeglerFelder.value(ed + QLatin1String(teil))->setVisible(p.Felder.contains(ed + QLatin1String(teil)));
        QWidget *club = f.SeglerFelder.value(ed + QStringLiteral("Club"));
        f.SeglerFelder.value(ed + QStringLiteral("DSV"))->setVisible(!o.DSVUnterdrueckt && !club->isHidden());
    }
}

// The grid mode of the pressed tool button, applied again.
void GitterModusErneuern()
{
    TFormA &f = *FormA;
    // An empty table comes first: no grid mode is applied then, only the actions are set.
    if (DataModule2->Segler.IsEmpty())
        SeglerAktionenSetzen();
    else if (f.TBtnSeSingleSelect->Down())
        SeglerEinzelModus();
    else if (f.TBtnSeMultiSelect->Down())
        SeglerMehrfachModus();
    else if (f.TBtnSeEdit->Down())
        SeglerEditModus();
    else if (f.TBtnSeSearch->Down())
        SeglerSuchModus();
}

// The page's events that Qt has no signal for.
class SeglerSeitenWaechter : public SeitenWaechter {
public:
    using SeitenWaechter::SeitenWaechter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && FormA && watched == FormA->Ed2KlNr)
            Guarded(Ed2KlNrDblClick);
        // The double-click is not swallowed; the edit still receives it after the list has opened.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TSeglerOptionen SeglerOptionen()
{
    TSeglerOptionen o;
    o.Land = LandAnzeigen;
    // Before the options dialog exists only the nation setting is known; the other options keep
    // their defaults.
    if (!Option)
        return o;
    const TOption &d = *Option;
    o.YachtName = d.CBYachtName->isChecked();
    o.BugNr = d.CBBugNr->isChecked();
    o.DSVUnterdrueckt = d.CBDSV->isChecked();
    o.JGLang = d.CBJGLang->isChecked();
    o.NachmeldeGeld = d.CBNachmeldeGeld->isChecked();
    o.YstKorr = d.CBYstKorr->isChecked();
    // Registration card and sailing instructions count only while their boxes are enabled: a
    // ticked but disabled box gives false.
    o.MeldeKarte = d.CBMeldeKarte->isEnabled() && d.CBMeldeKarte->isChecked();
    o.SegelAnweisung = d.CBSegelAnweisung->isEnabled() && d.CBSegelAnweisung->isChecked();
    o.CheckIn = d.CBCheckIn->isChecked();
    o.SekWert = int(d.SpinSekWert->Value());
    return o;
}

void SeglerKlasseWaehlen()
{
    TFormA &f = *FormA;
    if (!DataModule2->Klass.Active())
        return;
    // The change mark is cleared at once, so leaving the edit does not run the same choice again
    // through Ed2KlNrExit.
    f.Ed2KlNr->setModified(false);
    SetTag(f.PaSe1, 0);
    // An empty entry only clears the name; filter, class and locks stay as they were.
    if (f.Ed2KlNr->text().isEmpty()) {
        f.Ed2KlName->clear();
        return;
    }
    QString text = f.Ed2KlNr->text().left(10);
    text.remove(QLatin1Char(' '));
    // An entry made of blanks alone becomes one blank and goes on to the number check, unlike an
    // empty one.
    if (text.isEmpty())
        text = QStringLiteral(" ");
    f.Ed2KlNr->setText(text);

    bool einrichten = false;
    // Only a capital A matches; typed letters are raised by the textEdited handler. The stored
    // form is "  A" with two blanks, which TSheetKlassenExit compares with exactly.
    if (text == QLatin1String("A")) {
        f.Ed2KlNr->setText(QStringLiteral("  A"));
        AlleKlassen = true;
        PKlSpalteEditierbar(true);
        BereichFreigeben(4);
        f.Ed2KlName->setText(QStringLiteral("    >>>  Alle Klassen  <<<"));
        CrewFelderEinrichten(MaxMschSt);
        PKlFreigeben(true);
        SeglerKlNr = 0;
        FilterSeglerKlasse(0);
        SeglerLNrNeu(1);
        einrichten = true;
    } else {
        // Reset before the check, so a refused entry does not leave the previous class number
        // behind.
        SeglerKlNr = 0;
        const int n = KlassenNummer(text);
        if (n == 0) {
            KlasseAbgelehnt(QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \n"
                                           "Gültige Klassennummern sind 1 bis 15 oder \"A\" für Alle Klassen."),
                            false);
        } else {
            AlleKlassen = false;
            PKlSpalteEditierbar(false);
            BereichFreigeben(4);
            SeglerKlNr = int16_t(n);
            // Padded to three places: 7 is shown as "  7", 12 as " 12".
            f.Ed2KlNr->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
            const TKlassenDaten &k = Klasse[size_t(n)];
            if (!k.Belegt) {
                KlasseAbgelehnt(QStringLiteral("Die Klassen-Nr. ") + QString::number(n) + QStringLiteral(" existiert nicht!"),
                                true);
            } else {
                f.Ed2KlName->setText(k.KlName + QStringLiteral("  (") + k.Kl_Art + QLatin1Char(')'));
                // Unlocks area 5 as a side effect, so the lock for a secondary class further down
                // has to come after it.
                CrewFelderEinrichten(k.MschSt);
                PKlFreigeben(false);
                FilterSeglerKlasse(n);
                SeglerLNrNeu(1);
                if (k.Kl_Art == QLatin1String("S")) {
                    // Shown for reading: its boats are entered under their primary class.
                    SeglerSuchModus();
                    BereichSperren(5);
                    // The lock of area 5 covers the grid as well; enabling it again keeps the
                    // boats open for scrolling while the edit panel stays locked.
                    f.cxGridSe->setEnabled(true);
                    Dlg().MessageBox(MsgKind::Information,
                                     QStringLiteral("Die Klassen-Nr  ") + QString::number(n) +
                                         QStringLiteral("  kennzeichnet eine sekundäre Wertungsklasse! \n"
                                                        "Diese Daten werden hier nur angezeigt und sollten nicht geändert werden!\n"
                                                        "Bitte wählen Sie die entsprechende primäre Klasse um Seglerdaten "
                                                        "einzugeben bzw. zu ändern."),
                                     MsgButtons::Ok);
                    FokusWennMoeglich(f.cxGridSe);
                } else {
                    // Secondary classes do not get here: laying out again would also re-apply the
                    // pressed mode button and replace the search mode set above.
                    einrichten = true;
                }
            }
        }
    }
    f.LBoxKlNr->hide();
    if (einrichten) {
        SeglerSeiteEinrichten();
        GitterModusErneuern();
    }
}

void SeglerSeiteEinrichten() { SeglerSeiteEinrichten(FormBildschirmBreite()); }

void SeglerSeiteEinrichten(int bildschirmBreite)
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    const TSeglerOptionen o = SeglerOptionen();
    const TSeglerSeitenPlan p = SeglerSeitePlanen(o, bildschirmBreite);
    f.SeLetzterPlan = p;

    // The yacht column shows the bow number or the yacht's name.
    DbEdit &yacht = *f.EdYachtName;
    // Text still pending belongs to the old field, so it is written there before the edit is bound
    // to the other one.
    if (yacht.DataField() != p.YachtFeld) {
        if (yacht.Pending())
            yacht.UpdateRecord();
        yacht.SetDataField(p.YachtFeld);
    }
    f.LaYachtName->setText(p.YachtText);

    // Visibility comes before measuring: crew labels, foot line and column widths further down all
    // ask which controls are hidden, so they run after the fields are shown or hidden.
    f.SeBlockSetzen(p.Kompakt);
    for (const QString &edit : f.SeZeile1Edits())
        f.SeSpalteZeigen(edit, p.Felder.contains(edit));
    // The secondary-class controls by their Tag: the first k of them.
    const int grenze = 10 + p.Sek;
    for (QWidget *w : ChildControls(f.PaSe2))
        if (Tag(w) >= 11 && Tag(w) <= 15)
            w->setVisible(Tag(w) <= grenze);
    CrewEinzelfelder(p, o);
    f.SeCrewLabelsSetzen();
    f.SeFussSetzen(f.SeFussZeile());
    f.SeSpaltenBreiten();

    DbGrid &g = *f.cxGridSe;
    for (int i = 0; i < g.ColumnCount(); ++i) {
        DbGridColumn *c = g.Columns(i);
        const QString name = c->objectName();
        // These three keep the visibility they were built with, whatever the plan says.
        if (name == QLatin1String("tvGridSeSSNr") || name == QLatin1String("tvGridSeLNr") ||
            name == QLatin1String("tvGridSeSort"))
            continue;
        const int t = Tag(c);
        c->SetVisible(t >= 11 && t <= 15 ? t <= grenze : p.Spalten.contains(name));
    }
}

void CrewFelderEinrichten(int n)
{
    TFormA &f = *FormA;
    // Indexed by crew size; entry 0 only fills the place. The helmsman counts as person 1, so size
    // 3 shows rows 2 and 3, makes the panel 140 high and puts the foot line in row 4.
    static const int hoehe[] = {0, 87, 112, 140, 168, 196, 224};
    if (n >= 1 && n <= 6) {
        for (QWidget *w : ChildControls(f.PaSe2)) {
            const int t = Tag(w);
            if (t >= 2 && t <= 8)
                w->setVisible(t <= n);
        }
        f.SePanelHoehe(hoehe[n]);
        f.SeFussSetzen(std::max(2, n + 1));
        // A row just shown keeps the single fields the last layout gave the crew rows.
        if (f.SeLetzterPlan)
            CrewEinzelfelder(*f.SeLetzterPlan, SeglerOptionen());
    }
    // Runs for sizes outside 1 to 6 too: the rows stay unchanged, but the area is unlocked.
    BereichFreigeben(5);
}

void Ed2KlNrEnter() { SetTag(FormA->PaSe1, 1); }

void Ed2KlNrChange()
{
    TFormA &f = *FormA;
    // Reacts only between entering the edit and SeglerKlasseWaehlen. The old boats vanish with the
    // first changed character, so nothing can be entered under a class that is no longer the one
    // typed.
    if (Tag(f.PaSe1) != 1 || !DataModule2->Klass.Active())
        return;
    f.Ed2KlName->clear();
    FilterSeglerKlasse(16);
    BereichSperren(4);
    BereichSperren(5);
    // Has to follow the two locks, so that the name field ends up enabled whatever they did to it.
    f.Ed2KlName->setEnabled(true);
}

void Ed2KlNrExit()
{
    if (FormA && FormA->Ed2KlNr->isModified())
        SeglerKlasseWaehlen();
}

void Ed2KlNrDblClick()
{
    TFormA &f = *FormA;
    f.Ed2KlNr->clear();
    f.Ed2KlName->clear();
    TabbedListBox &l = *f.LBoxKlNr;
    l.clear();
    l.AddItem(QStringLiteral(" A\t>>>  Alle Klassen  <<<"));
    int belegt = 0;
    for (int k = 1; k <= 15; ++k) {
        const TKlassenDaten &d = Klasse[size_t(k)];
        if (!d.Belegt)
            continue;
        // LBoxKlNrClick cuts this line by position: two places for the number, a tab, then the
        // name. A change of the format has to be made in both.
        l.AddItem(QString::number(k).rightJustified(2, QLatin1Char(' ')) + QLatin1Char('\t') + d.KlName +
                  QStringLiteral("  (") + d.Kl_Art + QLatin1Char(')'));
        ++belegt;
    }
    l.setFixedHeight(belegt < 8 ? 110 : 212);
    // mapTo needs the list's parent to be an ancestor of the edit; both stand on the same sheet.
    // The list opens directly below the edit.
    l.move(f.Ed2KlNr->mapTo(l.parentWidget(), QPoint(0, f.Ed2KlNr->height())));
    l.show();
    l.raise();
    l.SetItemIndex(0);
    l.setFocus();
}

void LBoxKlNrClick(int zeile)
{
    TFormA &f = *FormA;
    TabbedListBox &l = *f.LBoxKlNr;
    if (zeile >= 0 && zeile < l.Count()) {
        const QString eintrag = l.Item(zeile);
        // From " 7\tName  (P)" this takes " 7" and then "7"; "12" stays whole. The name starts at
        // position 3, after the tab.
        QString nr = eintrag.left(2);
        if (nr.startsWith(QLatin1Char(' ')))
            nr.remove(0, 1);
        f.Ed2KlNr->setText(nr);
        f.Ed2KlName->setText(eintrag.mid(3));
        SeglerKlasseWaehlen();
    }
    // Also reached with a line outside the list, -1 for instance: nothing is chosen then, but the
    // focus moves on.
    FokusWennMoeglich(f.EdSNr);
}

void LBoxKlNrExit() { FormA->LBoxKlNr->hide(); }

void TSheetKlassenExit()
{
    TFormA &f = *FormA;
    const QString text = f.Ed2KlNr->text();
    if (!text.isEmpty()) {
        if (text == QLatin1String("  A")) {
            CrewFelderEinrichten(MaxMschSt);
        } else {
            const int n = KlassenNummer(text.trimmed());
            if (n >= 1) {
                CrewFelderEinrichten(Klasse[size_t(n)].MschSt);
                // A secondary class stays shown for reading only.
                if (Klasse[size_t(n)].Kl_Art == QLatin1String("S")) {
                    // CrewFelderEinrichten has just unlocked area 5, so the lock is set again, and
                    // the grid alone is reopened.
                    BereichSperren(5);
                    f.cxGridSe->setEnabled(true);
                }
            }
        }
    }
    // Runs for an empty or invalid number as well, since changed classes can alter the layout
    // without a new choice.
    SeglerSeiteEinrichten();
}

void SeglerSeiteVerbinden()
{
    TFormA &f = *FormA;
    SeglerFelderVerbinden();
    SeglerGitterVerbinden();
    auto *waechter = new SeglerSeitenWaechter(&f);
    waechter->Beobachten(f.Ed2KlNr, [] { Ed2KlNrEnter(); }, [] { Ed2KlNrExit(); });
    f.Ed2KlNr->installEventFilter(waechter);
    Connect(f.Ed2KlNr, &QLineEdit::textChanged, &f, [] { Ed2KlNrChange(); });
    // Typed in upper case; still a change by the user (a validator's rewrite would clear the mark).
    Connect(f.Ed2KlNr, &QLineEdit::textEdited, &f, [&f](const QString &text) {
        const QString gross = UpperCaseCp(text);
        if (gross == text)
            return;
        const int cursor = f.Ed2KlNr->cursorPosition();
        // setText moves the cursor to the end and clears the change mark, so both are put back;
        // without the mark Ed2KlNrExit would ignore the typed class. It does not emit textEdited,
        // so the handler does not call itself.
        f.Ed2KlNr->setText(gross);
        f.Ed2KlNr->setCursorPosition(cursor);
        f.Ed2KlNr->setModified(true);
    });
    TabbedListBox &l = *f.LBoxKlNr;
    l.OnTake = [](int zeile, const QString &) { LBoxKlNrClick(zeile); };
    l.OnClick = [&l] { LBoxKlNrClick(l.ItemIndex()); };
    // The list hides as soon as it loses the focus, with or without a pick.
    waechter->Beobachten(&l, {}, [] { LBoxKlNrExit(); });
}

} // namespace tmk
