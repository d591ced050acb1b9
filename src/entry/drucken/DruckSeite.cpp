// The print page: setting the page up for a kind of list, the class and race fields, the stored
// per-class print settings, the remark panel and the checks the outputs share. The outputs
// themselves are in DruckAusgabe.cpp.
#include "entry/drucken/DruckSeite.h"

#include "entry/formular/Bereiche.h"
#include "entry/formular/HinweisMemo.h"
#include "entry/formular/KlassenListe.h"
#include "store/KlassenTabelle.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/formular/Arbeitsformular.h"
#include "lists/DruckWerte.h"
#include "lists/ListenHilfen.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe1Wf.h"
#include "lists/formulare/ErgebnisListe3Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/ErgebnisListeYardstick.h"
#include "lists/formulare/ErgebnisListe6Wf.h"
#include "lists/formulare/CheckListeBoote.h"
#include "lists/formulare/CheckListeStart.h"
#include "lists/formulare/ZieleinlaufBogen.h"
#include "lists/formulare/CheckListeMeldebuero.h"
#include "lists/formulare/ClubListe.h"
#include "lists/formulare/MeldeListe.h"
#include "lists/formulare/Siegerehrung.h"
#include "lists/formulare/Startgelder.h"
#include "lists/formulare/TeamWertung.h"
#include "lists/formulare/ZieleinlaufFolge.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Globals.h"
#include "entry/dialoge/OptionenDialog.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace tmk {

// Turns the chosen list button, the class field and the options into the state the outputs work
// from: Listenart, AktKlNr, the DruckWahl marks and DruckWerte. Choosing a group or list runs
// DruckSeiteEinrichten, which sets Listenart, and then KlasseFuerNeueArt, which checks the class
// already in the field against it. Typing a class locks area 31; DruckKlasseWaehlen checks the
// text and KlasseUebernehmen marks the class and unlocks the area. DruckWerteLesen takes a
// snapshot of options and page right before an output. File-local flags tell values loaded by the
// program from the user's own changes.
bool DruckMehrereKlassen = false;

namespace {

// The three end-of-list boxes are being loaded from the class record: their click does nothing.
bool DrProtokollLaden = false;
// The class field is being typed: every change locks the outputs until it is checked.
bool DrKlasseWirdGetippt = false;
// The remark memo is being filled by the program.
bool DrHinweisLaden = false;

// Both bounds belong to the range: Zwischen(26, 11, 26) is true.
bool Zwischen(int v, int von, int bis) { return v >= von && v <= bis; }

// Any number gives a valid element: -3 gives entry 0, 20 gives entry 15. The clamp hides a wrong
// number, so code that must refuse one has to test 1 to 15 before it calls this.
TKlassenDaten &KlasseNr(int k) { return Klasse[size_t(std::clamp(k, 0, 15))]; }

// Null widgets are skipped, so a list may name a control that does not exist.
void Zeigen(std::initializer_list<QWidget *> ws, bool sichtbar)
{
    for (QWidget *w : ws)
        if (w)
            w->setVisible(sichtbar);
}

// The class record of AktKlNr in Klass, made current; false when Klass is closed or has none.
bool DruckKlassensatz()
{
    Table &k = DataModule2->Klass;
    // The range test comes first because AktKlNr can hold a refused number: DruckKlasseWaehlen
    // stores it before checking it. Locate moves the record of Klass, so callers read or edit
    // fields only after true, and ask again whenever another class may have become current.
    return k.Active() && AktKlNr >= 1 && AktKlNr <= 15 && k.Locate(QStringLiteral("KlNr"), AktKlNr);
}

// Writes a value into a field of every class marked for the list (find, edit, set, post).
void MarkierteKlassenSchreiben(const QString &feld, int wert)
{
    // Leaves Klass on the last class it found, not on AktKlNr. That is why the readers below call
    // DruckKlassensatz again instead of relying on the current record.
    Table &k = DataModule2->Klass;
    if (!k.Active())
        return;
    for (int n = 1; n <= 15; ++n) {
        // A marked class without a record is passed over and the others are still written.
        if (!KlasseNr(n).DruckWahl || !k.Locate(QStringLiteral("KlNr"), n))
            continue;
        if (!k.Editing())
            k.Edit();
        k.FieldByName(feld).SetAsInteger(wert);
        // Posted class by class, so that no edit is open when the next Locate moves the record.
        k.Post();
    }
}

void BeschreibungZeigen(const QStringList &zeilen)
{
    // An empty list of lines clears the description; DruckSeiteEinrichten uses this for a kind
    // without a report.
    FormA->Description->setPlainText(zeilen.join(QLatin1Char('\n')));
}

// Kinds 23 and 24 need a text of their own because they share their reports with 21 and 22, whose
// Description would otherwise be shown for them.
QStringList BahnmarkenBeschreibung(bool mitSegelNr)
{
    return {mitSegelNr ? QStringLiteral("Liste für Bahnmarken-Kontrolle  m i t  Segelnummern.")
                       : QStringLiteral("Liste für Bahnmarken-Kontrolle  o h n e  Segelnummern."),
            QStringLiteral(" "),
            QStringLiteral("Format: DIN A4 hoch, einzeilig."),
            QStringLiteral("Schrift: Arial, 11 Punkt."),
            QStringLiteral("1 bis 3 Spalten je nach Anzahl Segler."),
            QString(),
            mitSegelNr ? QStringLiteral("In der Reihenfolge, in der die Boote die Bahnmarke passieren, werden die "
                                        "Segelnummern abgehakt.")
                       : QStringLiteral("In der Reihenfolge, in der die Boote die Bahnmarke passieren, werden die "
                                        "Segelnummern notiert."),
            QStringLiteral("Gegebenenfalls kann eine Bemerkung oder auch die Zeit festgehalten werden."),
            QString(),
            QStringLiteral("Es werden nur die Primär-Klassen zur Wahl angeboten."),
            QStringLiteral("Werden mehrere Klassen-Nummern gleichzeitig gewählt, so wird für jede gewählte Klasse "
                           "ein eigenes Blatt gedruckt.")};
}

// Kind 250 shares its report with 249, so its text is kept here too and shown by ListeKlick.
QStringList PresseBeschreibung()
{
    return {QStringLiteral("Ergebnisliste für die Presse."),
            QStringLiteral(" "),
            QStringLiteral("Format: DIN A4 hoch, mehrzeilig je nach der Mannschaftsstärke."),
            QStringLiteral("Schrift: Arial, 9 Punkt."),
            QString(),
            QStringLiteral("Die Liste enthält keine Ergebnisse der einzelnen Wettfahrten,  sondern nur den "
                           "Gesamtrang und die Gesamtpunkte."),
            QStringLiteral("Dafür steht aber der volle Clubname und wahlweise auch der Heimatort des "
                           "Steuermannes/der Steuerfrau zur Verfügung."),
            QString(),
            QStringLiteral("Der Clubname kann nur gedruckt werden, wenn für die Steuerleute die Club-Abkürzung "
                           "und die DSV-Nr. eingegeben wurden.")};
}

void FehlerBox(const QString &text) { Dlg().MessageBox(MsgKind::Error, text, MsgButtons::Ok); }

// Declared ahead because DruckKlasseWaehlen and the click handlers call them, while their bodies
// come in a later block of this unnamed namespace.
void KlasseUebernehmen();
void KlasseFuerNeueArt();

// The primary classes only, for the check lists of the entry office and the race committee.
bool NurPrimaer(int art) { return art == 11 || Zwischen(art, 21, 26); }

} // namespace

// Gives null for a kind without a report, such as 248, and for a report form that has not been
// created. The pairs 21/23, 22/24 and 249/250 share one report, so the report alone does not tell
// the kind; Listenart does.
Report *ListenReport(int art)
{
    switch (art) {
    case 11: return RepCheckInForm ? &RepCheckInForm->QuickRep1 : nullptr;
    case 12: return RepMeldeForm ? &RepMeldeForm->QuickRep1 : nullptr;
    case 13: return RepClubsForm ? &RepClubsForm->QuickRep1 : nullptr;
    case 14: return RepStGeldForm ? &RepStGeldForm->QuickRep1 : nullptr;
    case 21:
    case 23: return RepChStartForm ? &RepChStartForm->QuickRep1 : nullptr;
    case 22:
    case 24: return RepChZielForm ? &RepChZielForm->QuickRep1 : nullptr;
    case 25: return RepZielEinlForm ? &RepZielEinlForm->QuickRep1 : nullptr;
    case 26: return RepChBoatForm ? &RepChBoatForm->QuickRep1 : nullptr;
    case 131: return Rep1Wf1zForm ? &Rep1Wf1zForm->QuickRep1 : nullptr;
    case 233: return Rep3Wf1zForm ? &Rep3Wf1zForm->QuickRep1 : nullptr;
    case 235: return Rep4Wf2zForm ? &Rep4Wf2zForm->QuickRep1 : nullptr;
    case 238: return Rep4WfYstForm ? &Rep4WfYstForm->QuickRep1 : nullptr;
    case 240: return RepTeamWForm ? &RepTeamWForm->QuickRep1 : nullptr;
    case 245: return Rep6Wf2zForm ? &Rep6Wf2zForm->QuickRep1 : nullptr;
    case 246: return Rep12Wf2zForm ? &Rep12Wf2zForm->QuickRep1 : nullptr;
    case 249:
    case 250: return RepSiegEhrForm ? &RepSiegEhrForm->QuickRep1 : nullptr;
    default: return nullptr;
    }
}

void DruckWerteLesen()
{
    // Built from scratch and assigned as a whole at the end, so nothing from the former list
    // survives in DruckWerte, not even what that list set back for the page. If Option or FormA is
    // missing, its half keeps the defaults of the structure. A new option needs its line here to
    // reach the lists.
    TDruckWerte w;
    if (Option) {
        const TOption &o = *Option;
        TListenOptionen &l = w.Optionen;
        l.Footer = o.CBFooter->isChecked();
        l.Margins = o.CBMargins->isChecked();
        l.TopMargin = qRound(o.SpinTopMargin->Value());
        l.BottomMargin = qRound(o.SpinBottomMargin->Value());
        // The languages count from 1: index 0 becomes 1. No selection (index -1) stays -1 and does
        // not become 0.
        l.Sprache = o.ComboSprache->currentIndex() >= 0 ? o.ComboSprache->currentIndex() + 1 : -1;
        l.Grafik = o.CBGrafik->isChecked();
        l.LogoGeladen = o.LogoGeladen();
        // The image is taken over only when a logo is loaded; otherwise Logo keeps its default.
        if (l.LogoGeladen)
            l.Logo = o.Image1->pixmap().toImage();
        // The first choice is the fallback: with neither button 2 nor button 3 checked the value
        // is 1, even if no button is checked at all. NamensFolge below works the same way.
        l.LogoForm = o.RBtnGrafik2->isChecked() ? 2 : o.RBtnGrafik3->isChecked() ? 3 : 1;
        l.NamensFolge = o.RBtnDrOpt2->isChecked() ? 2 : o.RBtnDrOpt3->isChecked() ? 3 : 1;
        l.YachtName = o.CBYachtName->isChecked();
        l.YachtNameDr = o.CBYachtNameDr->isChecked();
        l.BugNr = o.CBBugNr->isChecked();
        l.BugNrDr = o.CBBugNrDr->isChecked();
        l.DSV = o.CBDSV->isChecked();
        l.CheckIn = o.CBCheckIn->isChecked();
        l.MeldeKarte = o.CBMeldeKarte->isChecked();
        l.SegelAnweisung = o.CBSegelAnweisung->isChecked();
        l.Schiedsrichter = o.CBSchiedsrichter->isChecked();
        l.YstKorr = o.CBYstKorr->isChecked();
        l.JGLang = o.CBJGLang->isChecked();
        // Rounded first, then limited: 2.6 gives 3, and 7 gives 5.
        l.SekWert = std::clamp(qRound(o.SpinSekWert->Value()), 0, 5);
        // The fallback here is the last choice: with neither of the first two buttons checked the
        // unit is 3, and for BahnEinheit it is 2.
        l.WindEinheit = o.RBtnWind1->isChecked() ? 1 : o.RBtnWind2->isChecked() ? 2 : 3;
        l.BahnEinheit = o.RBtnBahn1->isChecked() ? 1 : 2;
        l.EinstCl = o.EdEinstCl->text();
        l.EinstClub = o.EdEinstClub->text();
        l.EinstStrasse = o.EdEinstStrasse->text();
        l.EinstOrt = o.EdEinstOrt->text();
        l.EinstTel = o.EdEinstTel->text();
        l.EinstRevier = o.EdEinstRevier->text();
        l.Schiedsrichter = o.CBSchiedsrichter->isChecked();
        l.NamenNeben = o.CBTextDatei->isChecked();
        l.YstKorr = o.CBYstKorr->isChecked();
        l.WindEinheit = o.RBtnWind1->isChecked() ? 1 : o.RBtnWind2->isChecked() ? 2 : 3;
        l.BahnEinheit = o.RBtnBahn1->isChecked() ? 1 : 2;
        l.HTMLErweitert = o.RBtnHTMLErweit->isChecked();
        // The two arrays are parallel: position i of both must mean the same heading line. Adding
        // or moving an entry means changing both arrays and the count of the loop.
        const DbCheckBox *zeilen[] = {o.ChBoxOptClub,    o.ChBoxOptVeranst, o.ChBoxOptKlasse,
                                      o.ChBoxOptDatum,   o.ChBoxOptPktSyst, o.ChBoxOptWertArt,
                                      o.ChBoxOptWFL,     o.ChBoxOptJury,    o.ChBoxOptRevier};
        const SpinEdit *groessen[] = {o.SpinEdOptClub,    o.SpinEdOptVeranst, o.SpinEdOptKlasse,
                                      o.SpinEdOptDatum,   o.SpinEdOptPktSyst, o.SpinEdOptWertArt,
                                      o.SpinEdOptWFL,     o.SpinEdOptJury,    o.SpinEdOptRevier};
        // The targets count from 1: the club line at position 0 goes to HTMLZeile[1] and
        // HTMLGroesse[1]. Element 0 is not written here. Sizes are limited to 1 to 4.
        for (size_t i = 0; i < 9; ++i) {
            l.HTMLZeile[i + 1] = zeilen[i]->isChecked();
            l.HTMLGroesse[i + 1] = std::clamp(qRound(groessen[i]->Value()), 1, 4);
        }
    }
    if (FormA) {
        const TFormA &f = *FormA;
        TDruckSeitenWerte &s = w.Seite;
        // A combo box without a selection reports -1; it is read as the first entry, 0. SeglerWahl
        // is treated likewise.
        s.ErgStatus = std::max(0, f.CbDrErg->currentIndex());
        s.Wind = f.CbDrWind->isChecked();
        s.WfZeit = f.CbDrWfZeit->isChecked();
        s.RegHinweis = f.CbDrRegHinweis->isChecked();
        s.WfNr = f.EdDrWfNr->text();
        s.LeerZeilen = qRound(f.SpinEdDrLeerZ->Value());
        s.Spalten = f.CbDrSpalt->currentText();
        s.SeglerWahl = std::max(0, f.CbDrSeg->currentIndex());
        s.MaxBoote = qRound(f.SpinEdDrBoote->Value());
        s.TeamStreicher = qRound(f.SpinEdTeamStreich->Value());
        // The button may be missing, in which case the value is false.
        s.SekEigenstaendig = f.RBtnWe1 && f.RBtnWe1->isChecked();
        // Boat is 2, Yardstick 3, ORC 4 and anything else 1. KlasseUebernehmen takes the check off
        // a button the class does not allow, so that its number does not get here.
        s.DruckenVon = f.RbDrBoot->isChecked() ? 2 : f.RbDrYstK->isChecked() ? 3 : f.RbDrORC->isChecked() ? 4 : 1;
        // Unlike the choices above, this one has a value of its own, 0, for no button checked.
        s.BooteWahl = f.RBtnDrAlleBoote->isChecked()       ? 1
                      : f.RBtnDrErstesDrittel->isChecked() ? 2
                      : f.RBtnDrErsteBoote->isChecked()    ? 3
                                                           : 0;
        s.AnzahlBoote = qRound(f.SpinEdDrAnzahl->Value());
        s.OhneClub = f.CbDrSiegEhr->isChecked();
        s.Wohnort = f.CbDrPresse->isChecked();
    }
    DruckWerte = w;
}

// Derives Listenart from the checked buttons and then arranges the page for it. Three blocks, one
// per range of kinds, show and hide the controls; the last block does what the kinds from 10 to
// 255 have in common, or locks the page when no list is chosen. It must run before
// KlasseFuerNeueArt, which reads the new Listenart.
void DruckSeiteEinrichten()
{
    TFormA &f = *FormA;
    Listenart = 0;
    // A class already in the field counts as freshly typed, so leaving the field checks it against
    // the new kind; EdDrKlNrExit ignores an unmodified field. KlasseFuerNeueArt takes the mark
    // back once the kind has accepted the class.
    if (!f.EdDrKlNr->text().isEmpty())
        f.EdDrKlNr->setModified(true);

    QFrame *panel = nullptr;
    for (QWidget *w : ChildControls(f.PaRep))
        if (auto *b = qobject_cast<QRadioButton *>(w); b && b->isChecked() && Zwischen(Tag(b), 1, 5)) {
            // Tags 1 to 4 select the panel at index tag - 1. Tag 5 is accepted but has no panel,
            // so Listenart stays 0 and the page ends up locked.
            QFrame *panels[] = {f.PaRep1, f.PaRep2, f.PaRep3, f.PaRep4};
            panel = Tag(b) <= 4 ? panels[Tag(b) - 1] : nullptr;
        }
    // Within the panel, the tag of the checked button is the kind of list itself.
    if (panel)
        for (QWidget *w : ChildControls(panel))
            if (auto *b = qobject_cast<QRadioButton *>(w); b && b->isChecked())
                Listenart = Tag(b);
    const int art = Listenart;

    f.GrBoxDr2->hide();
    f.PaDrHinweis->hide();
    QWidget *wf[] = {f.LaDrWfNr, f.EdDrWfNr};
    QWidget *leer[] = {f.LaDrLeerZ, f.SpinEdDrLeerZ};
    QWidget *spalt[] = {f.LaDrSpalt, f.CbDrSpalt};
    QWidget *seg[] = {f.LaDrSeg, f.CbDrSeg};
    QWidget *erg[] = {f.LaDrErg, f.CbDrErg};
    QWidget *boote[] = {f.LaDrBoote, f.SpinEdDrBoote};
    // Switches a label and its field together, so that neither is left without the other.
    auto paar = [](QWidget *const (&p)[2], bool sichtbar) { Zeigen({p[0], p[1]}, sichtbar); };

    if (Zwischen(art, 11, 26)) {
        // Everything is hidden first and the switch shows what the kind needs. Without this the
        // controls of the list chosen before would remain. Kinds 13, 14 and 26 need none of these
        // pairs.
        for (auto *p : {&wf, &leer, &spalt, &seg, &erg, &boote})
            paar(*p, false);
        Zeigen({f.GrBoxDr1, f.GrBoxDr3, f.CbDrSiegEhr, f.CbDrPresse, f.LaTeamStreich, f.SpinEdTeamStreich}, false);
        if (Report *r = ListenReport(art))
            f.SetDruckReport(r);
        switch (art) {
        case 11:
            paar(leer, true);
            paar(seg, true);
            break;
        case 12:
            paar(seg, true);
            // Hidden until a class is taken: KlasseUebernehmen shows it for a class whose Wert_Art
            // is "G".
            f.RbDrORC->hide();
            f.GrBoxDr2->show();
            break;
        case 21:
        case 23:
            paar(leer, true);
            paar(spalt, true);
            break;
        case 22:
        case 24:
            paar(spalt, true);
            paar(boote, true);
            break;
        case 25: paar(wf, true); break;
        default: break;
        }
    }
    if (Zwischen(art, 131, 151)) {
        if (art == 131)
            f.SetDruckReport(ListenReport(131));
        paar(wf, true);
        f.GrBoxDr1->show();
        for (auto *p : {&leer, &boote, &spalt, &seg, &erg})
            paar(*p, false);
    }
    if (Zwischen(art, 233, 255)) {
        if (Report *r = ListenReport(art))
            f.SetDruckReport(r);
        if (art == 240) {
            f.CbDrWind->setEnabled(false);
            f.CbDrWfZeit->setEnabled(false);
        }
        // Both kinds run on the same report and differ here in the one check box each offers: 249
        // shows CbDrSiegEhr, 250 shows CbDrPresse.
        if (art == 249 || art == 250) {
            f.CbDrSiegEhr->setVisible(art == 249);
            f.CbDrPresse->setVisible(art == 250);
            paar(erg, false);
            f.GrBoxDr1->hide();
            f.GrBoxDr3->show();
        } else {
            paar(erg, true);
            f.GrBoxDr1->show();
            Zeigen({f.GrBoxDr3, f.CbDrSiegEhr, f.CbDrPresse}, false);
        }
        for (auto *p : {&wf, &leer, &boote, &spalt, &seg})
            paar(*p, false);
    }

    if (Zwischen(art, 10, 255)) {
        const Report *r = f.DruckReport;
        if (art == 240) {
            if (r)
                BeschreibungZeigen(r->Description);
            f.CbDrWind->setEnabled(false);
            f.CbDrWfZeit->setEnabled(false);
            Zeigen({f.SpinEdTeamStreich, f.LaTeamStreich}, true);
        } else {
            Zeigen({f.SpinEdTeamStreich, f.LaTeamStreich}, false);
        }
        // Kind 248 has no report in ListenReport, so its text comes from the form, and the number
        // of copies is hidden.
        if (art == 248) {
            BeschreibungZeigen(f.UrkundenBeschreibung);
            f.GrBoxDr1->hide();
            paar(erg, false);
            Zeigen({f.LaDrKop, f.SpinEdDrKop}, false);
        } else {
            // The texts of these three kinds were set by ListeKlick before this call; the
            // description of the shared report would overwrite them.
            if (art != 23 && art != 24 && art != 250)
                BeschreibungZeigen(r ? r->Description : QStringList());
            Zeigen({f.LaDrKop, f.SpinEdDrKop}, true);
        }
        // Area 32 is unlocked only while the class table is open.
        if (DataModule2 && DataModule2->Klassen.Active())
            BereichFreigeben(32);
        FokusWennMoeglich(f.EdDrKlNr);
    } else {
        // No list is chosen: the class is dropped together with all marks, so that a list chosen
        // later does not start with classes marked for an earlier one.
        f.EdDrKlNr->clear();
        f.EdDrKlName->clear();
        for (int k = 1; k <= 15; ++k)
            KlasseNr(k).DruckWahl = false;
        BereichSperren(32);
        BereichSperren(31);
    }
}

// Takes the stored status of class AktKlNr into the combo box. Without a record the selection
// stays as it is.
void ErgStatusLesen()
{
    if (!DruckKlassensatz())
        return;
    const int status = DataModule2->Klass.FieldByName(QStringLiteral("Erg_Status")).AsInteger();
    // Only 1 and 2 are taken over; any other stored number shows entry 0.
    FormA->CbDrErg->setCurrentIndex(status == 1 || status == 2 ? status : 0);
}

void DrProtokollLesen()
{
    const QScopedValueRollback<bool> laden(DrProtokollLaden, true);
    if (!DruckKlassensatz())
        return;
    // Three flags in one number: 1 is the wind, 2 the race time, 4 the regatta remark. A stored 5
    // checks wind and remark and clears the race time.
    const int p = DataModule2->Klass.FieldByName(QStringLiteral("DrProtokoll")).AsInteger();
    TFormA &f = *FormA;
    f.CbDrWind->setChecked(p & 1);
    f.CbDrWfZeit->setChecked(p & 2);
    f.CbDrRegHinweis->setChecked(p & 4);
}

namespace {

void DrProtokollKlick()
{
    if (DrProtokollLaden)
        return;
    const TFormA &f = *FormA;
    // The reverse of DrProtokollLesen: wind and remark checked give 1 + 4 = 5. The number goes to
    // all marked classes, so with "M" one click changes every one of them.
    const int wert = (f.CbDrWind->isChecked() ? 1 : 0) + (f.CbDrWfZeit->isChecked() ? 2 : 0) +
                     (f.CbDrRegHinweis->isChecked() ? 4 : 0);
    MarkierteKlassenSchreiben(QStringLiteral("DrProtokoll"), wert);
}

// The class's remark into the memo, as a load: no warning, the buttons off.
void HinweisLaden()
{
    // The class record must be current already; both callers make sure of it with
    // DruckKlassensatz.
    TFormA &f = *FormA;
    // setPlainText fires textChanged at once, which runs MemoDrHinweisChange. The flag must
    // therefore be set before the text and last until the end, or loading would count as an edit
    // and enable the buttons.
    const QScopedValueRollback<bool> laden(DrHinweisLaden, true);
    f.MemoDrHinweis->setPlainText(DataModule2->Klass.FieldByName(QStringLiteral("KlHinweis")).AsString());
    f.MemoDrHinweis->document()->setModified(false);
    f.BtnDrHwSpei->setEnabled(false);
    f.BtnDrHwAbr->setEnabled(false);
}

void MemoDrHinweisChange()
{
    TFormA &f = *FormA;
    // Called for loads as well; the second argument says whether the user made the change.
    HinweisMemoGeaendert(*f.MemoDrHinweis, !DrHinweisLaden);
    if (DrHinweisLaden)
        return;
    f.BtnDrHwSpei->setEnabled(true);
    f.BtnDrHwAbr->setEnabled(true);
}

void BtnDrHwSpeiClick()
{
    TFormA &f = *FormA;
    // The record is looked up again because writing to the marked classes may have moved Klass
    // since the remark was loaded.
    if (DruckKlassensatz()) {
        Table &k = DataModule2->Klass;
        k.Edit();
        // The record takes the first 250 characters; anything beyond that is not stored.
        k.FieldByName(QStringLiteral("KlHinweis")).SetAsString(f.MemoDrHinweis->toPlainText().left(250));
        k.Post();
    }
    f.BtnDrHwSpei->setEnabled(false);
    f.BtnDrHwAbr->setEnabled(false);
}

void BtnDrHwAbrClick()
{
    TFormA &f = *FormA;
    // Cancelling means reading the stored remark again. Without a record the text stays and just
    // the buttons go off.
    if (DruckKlassensatz())
        HinweisLaden();
    f.BtnDrHwSpei->setEnabled(false);
    f.BtnDrHwAbr->setEnabled(false);
}

// Runs on every edit of the class field. The name and remark on the page belong to the class
// before the edit, so both go, and area 31 stays locked until DruckKlasseWaehlen has accepted the
// new text.
void EdDrKlNrChange()
{
    if (!DrKlasseWirdGetippt)
        return;
    TFormA &f = *FormA;
    f.EdDrKlName->clear();
    {
        // Clearing also fires textChanged; the flag keeps it from looking like a remark deleted by
        // the user.
        const QScopedValueRollback<bool> laden(DrHinweisLaden, true);
        f.MemoDrHinweis->clear();
    }
    BereichSperren(31);
}

void EdDrKlNrExit()
{
    TFormA &f = *FormA;
    // An unchanged field needs no check, and during a change of page none is made, so no message
    // gets in the way.
    if (!f.EdDrKlNr->isModified() || SeitenWechsel)
        return;
    // Reset before the check, so that leaving the field again without new typing does not repeat
    // it.
    f.EdDrKlNr->setModified(false);
    DruckKlasseWaehlen();
}

void EdDrWfNrExit()
{
    TFormA &f = *FormA;
    QLineEdit &e = *f.EdDrWfNr;
    if (e.text().isEmpty() || !e.isModified())
        return;
    e.setModified(false);
    QString text = e.text();
    // Blanks go first, so "1 2" is read as 12. A text of blanks alone becomes one blank and still
    // goes through the number check instead of passing as empty.
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        text = QStringLiteral(" ");
    e.setText(text);
    const int n = KlassenNummer(text);
    if (n < 1 || n > 15) {
        FehlerBox(QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \r"
                                 "Gültige Wettfahrt-Nrn. sind 1 bis 15 !"));
        e.clear();
        FokusNachher(&e);
        return;
    }
    if (Listenart == 131 && DruckKlassensatz()) {
        const QString flags = DataModule2->Klass.FieldByName(QStringLiteral("Gewert_Wf")).AsString();
        // Character n - 1 stands for race n: with "110" race 3 is refused. A race beyond the end
        // of the text is let through, so with "110" race 4 gets no message.
        if (n <= flags.size() && flags[n - 1] == QLatin1Char('0')) {
            FehlerBox(QStringLiteral("WARNUNG !\rDie Wettfahrt %1 wurde in der Funktion \"Wertung\" nicht gewertet.\r"
                                     "Die Wettfahrt, die für diese Ergebnisliste ausgewählt wird, muß auch in der "
                                     "Funktion \"Wertung\" markiert sein.")
                          .arg(n));
            e.clear();
            FokusNachher(&e);
        }
    }
}

void CbDrSegChange()
{
    TFormA &f = *FormA;
    // The first entry needs no option. The others need the check-in option; when it is off, or the
    // options dialog does not exist, the choice falls back to the first entry after a message.
    if (f.CbDrSeg->currentIndex() <= 0 || (Option && Option->CBCheckIn->isChecked()))
        return;
    Dlg().MessageBox(MsgKind::Warning,
                     QStringLiteral("Diese Auswahl von \"Segler drucken\" ist nur wirksam,\r"
                                    "wenn unter Optionen das \"CheckIn-Kennzeichen\" aktiviert wird!"),
                     MsgButtons::Ok);
    // Setting the index from code does not emit activated, so this handler is not entered again.
    f.CbDrSeg->setCurrentIndex(0);
}

void GruppeKlick(int gruppe)
{
    TFormA &f = *FormA;
    QFrame *panels[] = {f.PaRep1, f.PaRep2, f.PaRep3, f.PaRep4};
    for (int i = 0; i < 4; ++i)
        panels[i]->setVisible(i + 1 == gruppe);
    // The order matters: the set-up finds the new Listenart, and the class is then checked against
    // it.
    DruckSeiteEinrichten();
    KlasseFuerNeueArt();
}

void ListeKlick(const QString &knopf)
{
    TFormA &f = *FormA;
    // This button stands for no list: receipts are printed elsewhere. After the message the choice
    // moves to RBtnRep1_2. Checking a button from code emits no clicked, so the set-up and the
    // class check are called here by hand.
    if (knopf == QLatin1String("RBtnRep1_5")) {
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Zum Drucken von Quittungen gehen Sie bitte in die Funktion  \"Segler\" !\r"
                                        "Markieren Sie dort im Datengitter den Segler, für den eine Quittung "
                                        "gedruckt werden soll.\r"
                                        "Den Druck starten Sie über Menü  \"Bearbeiten - Quittung\" ."),
                         MsgButtons::Ok);
        f.ListenKnoepfe.value(QStringLiteral("RBtnRep1_2"))->setChecked(true);
        DruckSeiteEinrichten();
        KlasseFuerNeueArt();
        return;
    }
    const int art = Tag(f.ListenKnoepfe.value(knopf));
    // Set before DruckSeiteEinrichten, which leaves the description alone for 23, 24 and 250.
    if (art == 23 || art == 24)
        BeschreibungZeigen(BahnmarkenBeschreibung(art == 23));
    else if (art == 250)
        BeschreibungZeigen(PresseBeschreibung());
    else if (art == 248)
        BeschreibungZeigen(f.UrkundenBeschreibung);
    DruckSeiteEinrichten();
    // The buttons whose lists are offered neither as text nor as HTML file. RBtnRep1_6, handled
    // below, loses only the HTML file.
    static const QStringList ohneDateien = {"RBtnRep1_3", "RBtnRep1_4", "RBtnRep2_1", "RBtnRep2_8", "RBtnRep2_2",
                                            "RBtnRep3_1", "RBtnRep3_5", "RBtnRep4_1", "RBtnRep2_3", "RBtnRep2_4",
                                            "RBtnRep2_7"};
    if (ohneDateien.contains(knopf)) {
        f.BtnDrDatei->setEnabled(false);
        f.BtnDrHTML->setEnabled(false);
    } else if (knopf == QLatin1String("RBtnRep1_6")) {
        f.BtnDrHTML->setEnabled(false);
    }
    KlasseFuerNeueArt();
}

// The events of the page's controls that Qt has no signal for.
class DruckSeitenWaechter : public SeitenWaechter {
public:
    using SeitenWaechter::SeitenWaechter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && FormA && watched == FormA->EdDrKlNr)
            Guarded(EdDrKlNrDblClick);
        // The double-click is passed on after the handler, so the field still receives it.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void EdDrKlNrDblClick()
{
    TFormA &f = *FormA;
    f.EdDrKlNr->clear();
    f.EdDrKlName->clear();
    TabbedListBox &l = *f.LBoxDrKlNr;
    l.clear();
    // An entry is two characters for the number, a tab and the name. LBoxDrKlNrClick cuts it apart
    // at these positions, so the layout must stay the same in both places.
    l.AddItem(QStringLiteral(" M\t>> Mehrere Klassen <<"));
    const bool primaer = Listenart == 11 || Listenart == 21 || Listenart == 22 || Listenart == 25;
    for (int k = 1; k <= 15; ++k) {
        const TKlassenDaten &d = KlasseNr(k);
        // The list offers classes that exist, and for these kinds the primary ones.
        // DruckKlasseWaehlen still checks whatever is picked.
        if (d.Belegt && (!primaer || d.Kl_Art == QLatin1String("P")))
            l.AddItem(QString::number(k).rightJustified(2, QLatin1Char(' ')) + QLatin1Char('\t') + d.KlName);
    }
    KlassenListeZeigen(l, *f.EdDrKlNr);
}

void LBoxDrKlNrClick(int row)
{
    TFormA &f = *FormA;
    TabbedListBox &l = *f.LBoxDrKlNr;
    if (row < 0 || row >= l.Count())
        return;
    const QString eintrag = l.Item(row);
    // " 7" gives "7", " M" gives "M" and "12" stays. The name starts at position 3, behind the
    // tab.
    QString nr = eintrag.left(2);
    if (nr.startsWith(QLatin1Char(' ')))
        nr.remove(0, 1);
    f.EdDrKlNr->setText(nr);
    f.EdDrKlName->setText(eintrag.mid(3));
    l.hide();
    DruckKlasseWaehlen();
}

// Checks the text of the class field and either hands over to KlasseUebernehmen or gives a message
// and returns the focus. Typing, the class list and a new kind of list all end here. On success
// the field holds the class in its padded form, and AktKlNr or the marks hold the choice.
void DruckKlasseWaehlen()
{
    TFormA &f = *FormA;
    DrKlasseWirdGetippt = false;
    DruckMehrereKlassen = false;
    f.PaDrHinweis->hide();
    if (f.EdDrKlNr->text().isEmpty())
        return;
    QString text = f.EdDrKlNr->text();
    // The field may hold its own formatted text from an earlier run, such as "  7", so blanks are
    // removed before it is read.
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        text = QStringLiteral(" ");
    f.EdDrKlNr->setText(text);

    const int art = Listenart;
    bool fehler = false;
    if (text == QLatin1String("M") || text == QLatin1String("m")) {
        f.LBoxDrKlNr->hide();
        f.EdDrKlNr->setText(QStringLiteral("  M"));
        DruckMehrereKlassen = true;
        // The team list needs a single class because TeamsZaehlen counts the boats of AktKlNr.
        if (art == 240) {
            FehlerBox(QStringLiteral("Zum Druck der Ergebnisliste für \"Teamwertung\" geben Sie bitte die "
                                     "Klassennummer ein!\r\"M\" für \"Mehrere Klassen ist hier nicht zulässig!."));
            fehler = true;
        } else {
            f.EdDrKlName->setText(QStringLiteral(" >> Mehrere Klassen <<"));
            MehrKlDrucklisten();
        }
    } else {
        const int n = KlassenNummer(text);
        // Stored before the range check, so after a refused number AktKlNr may lie outside 1 to
        // 15. KlasseNr and DruckKlassensatz allow for that.
        AktKlNr = n;
        if (n < 1 || n > 15) {
            FehlerBox(QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \r"
                                     "Gültige Klassennummern sind 1 bis 15! "));
            f.EdDrKlNr->clear();
            fehler = true;
        } else if (!KlasseNr(n).Belegt) {
            FehlerBox(QStringLiteral("Die Klassen-Nr. %1 existiert nicht!").arg(n));
            f.EdDrKlNr->clear();
            fehler = true;
        } else {
            f.EdDrKlNr->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
            f.EdDrKlName->setText(KlasseNr(n).KlName);
            // Both read the record of AktKlNr, which has just been set to a class that exists.
            ErgStatusLesen();
            DrProtokollLesen();
            // The class exists but does not suit the kind, so here the name goes too and area 31
            // is locked.
            if (NurPrimaer(art) && KlasseNr(n).Kl_Art == QLatin1String("S")) {
                FehlerBox(QStringLiteral("Die Klassen-Nr. %1 gehört zu einer Sekundär-Klasse!\r"
                                         "Für den gewählten Listentyp sind nur Primär-Klassen zulässig.")
                              .arg(n));
                f.EdDrKlNr->clear();
                f.EdDrKlName->clear();
                BereichSperren(31);
                fehler = true;
            } else if (art == 13 || art == 14) {
                // These two kinds cover all classes whichever number was typed, and the name field
                // says so.
                f.EdDrKlName->setText(QStringLiteral("Alle Klassen"));
            }
            // The remark panel belongs to the result lists. DruckKlassensatz makes the record
            // current, as HinweisLaden requires.
            if (!fehler && (art == 131 || Zwischen(art, 233, 246)) && DruckKlassensatz()) {
                HinweisLaden();
                f.PaDrHinweis->show();
            }
        }
    }
    f.LBoxDrKlNr->hide();
    // After an error nothing is marked or unlocked; FokusNachher sends the user back to the field.
    if (fehler) {
        FokusNachher(f.EdDrKlNr);
        return;
    }
    KlasseUebernehmen();
}

namespace {

// The class (or the classes marked for "M") taken for the list: marked, the outputs unlocked as
// the kind has them, the options that depend on the class set.
void KlasseUebernehmen()
{
    TFormA &f = *FormA;
    const int art = Listenart;
    // A single class replaces all earlier marks. With "M" the marks are the choice itself and must
    // not be touched.
    if (!DruckMehrereKlassen) {
        for (int k = 1; k <= 15; ++k)
            KlasseNr(k).DruckWahl = false;
        KlasseNr(AktKlNr).DruckWahl = true;
        f.SpinEdDrAnzahl->SetMaxValue(KlasseNr(AktKlNr).Anz_Segler);
    }
    // Comes before the steps below, which narrow the options to the class and, for a class without
    // team scoring, lock the area again.
    BereichFreigeben(31);

    const TKlassenDaten &akt = KlasseNr(AktKlNr);
    const bool nachKlasse = akt.Wert_Art == QLatin1String("K") && !akt.KaenguruhKlasse;
    // Yardstick output needs the option CBYstKorr and a class that is neither "I" nor "K" without
    // KaenguruhKlasse. If the button is checked, the choice moves to the boat before the button is
    // disabled, so that no disabled choice stays in force.
    if (nachKlasse || akt.Wert_Art == QLatin1String("I") || !(Option && Option->CBYstKorr->isChecked())) {
        if (f.RbDrYstK->isChecked())
            f.RbDrBoot->setChecked(true);
        f.RbDrYstK->setEnabled(false);
    }

    // Adds up the marked primary classes: 12 and 20 boats give 32. Secondary classes add nothing,
    // so marking only those gives 0, which the check before an output refuses for kinds 22 and 24.
    int boote = 0;
    for (int k = 1; k <= 15; ++k)
        if (KlasseNr(k).DruckWahl && KlasseNr(k).Kl_Art == QLatin1String("P"))
            boote += KlasseNr(k).Anz_Segler;
    f.SpinEdDrBoote->SetValue(boote);

    if (art == 12) {
        // The group's height follows the choices it shows.
        const bool orc = akt.Wert_Art == QLatin1String("G");
        f.RbDrORC->setVisible(orc);
        // A hidden button could still be checked and would be read as 4 by DruckWerteLesen.
        if (!orc && f.RbDrORC->isChecked())
            f.RbDrBoot->setChecked(true);
    }
    // These two kinds also need a race number, so the focus goes on to that field.
    if (art == 25 || art == 131)
        FokusNachher(f.EdDrWfNr);
    if (art == 240) {
        if (akt.TeamWertung) {
            // The check before an output counts the teams only when this is set.
            TeamWertungGewaehlt = true;
        } else {
            FehlerBox(QStringLiteral("Diese Klasse ist nicht als \"Teamwertung\" gekennzeichnet!\r"
                                     "Bitte setzen Sie dieses Kennzeichen in der Funktion \"Klassen\"."));
            // The class had already been marked and the area unlocked above; locking it again
            // keeps the outputs closed.
            f.EdDrKlNr->clear();
            f.EdDrKlName->clear();
            BereichSperren(31);
        }
    }
}

// Whether the kind of list takes the class field's text (blanks removed, letters in capitals)
// without a message; "M" when every class marked for it may be printed in this kind.
bool KlasseFuerArtGueltig(const QString &text)
{
    const int art = Listenart;
    // One class suits the kind when it exists and is not a secondary class in a list for primary
    // classes.
    auto passt = [art](int n) {
        const TKlassenDaten &k = KlasseNr(n);
        return k.Belegt && !(NurPrimaer(art) && k.Kl_Art == QLatin1String("S"));
    };
    // The comparison is with the capital letter alone; the caller has converted the text.
    if (text == QLatin1String("M")) {
        if (art == 240)
            return false;
        bool markiert = false;
        for (int n = 1; n <= 15; ++n) {
            if (!KlasseNr(n).DruckWahl)
                continue;
            // One unsuitable class is enough to refuse "M" as a whole. Without any mark it is
            // refused as well, by the return below the loop.
            if (!passt(n))
                return false;
            markiert = true;
        }
        return markiert;
    }
    const int n = KlassenNummer(text);
    // The range test stands before passt, because KlasseNr would turn 16 into class 15 and accept
    // it.
    return n >= 1 && n <= 15 && passt(n) && (art != 240 || KlasseNr(n).TeamWertung);
}

// Another kind of list chosen with a class in the field: the name and the outputs follow the new
// kind at once. A class the kind does not take locks the outputs, as typing does, and leaving the
// field gives its message.
void KlasseFuerNeueArt()
{
    TFormA &f = *FormA;
    QString text = f.EdDrKlNr->text();
    text.remove(QLatin1Char(' '));
    // With no list chosen DruckSeiteEinrichten has already emptied the page, and an empty field
    // has nothing to check.
    if (!Zwischen(Listenart, 10, 255) || text.isEmpty())
        return;
    text = text.toUpper();
    // The text and its modified mark stay, so that leaving the field runs the full check with its
    // message.
    if (!KlasseFuerArtGueltig(text)) {
        f.EdDrKlName->clear();
        {
            const QScopedValueRollback<bool> laden(DrHinweisLaden, true);
            f.MemoDrHinweis->clear();
        }
        f.PaDrHinweis->hide();
        BereichSperren(31);
        return;
    }
    // The class is accepted, so leaving the field must not check it again. For "M" that would open
    // the choice dialog once more.
    f.EdDrKlNr->setModified(false);
    if (text != QLatin1String("M")) {
        DruckKlasseWaehlen();
        return;
    }
    // The classes ticked before stay marked; the choice dialog opens only when "M" is typed.
    DruckMehrereKlassen = true;
    f.PaDrHinweis->hide();
    f.EdDrKlName->setText(QStringLiteral(" >> Mehrere Klassen <<"));
    KlasseUebernehmen();
}

} // namespace

bool ListentypPruefen(int)
{
    // Becomes the number of the last race marked '1' to '5', not a count: "1001" gives 4. The
    // class argument is not used; GewerteteWf must come from a scoring run just before for the
    // class to be printed.
    int n = 0;
    for (int w = 1; w <= std::min<int>(15, int(GewerteteWf.size())); ++w)
        if (Zwischen(GewerteteWf[w - 1].unicode(), '1', '5'))
            n = w;
    const int art = Listenart;
    // Kind 233 holds 3 races, 235 and 238 hold 4, 245 holds 6; the other kinds pass. With n = 4,
    // kind 233 asks the user and 235 does not. Answering yes lets the list go ahead although it is
    // too small.
    const bool passt = art == 233 ? n <= 3 : (art == 235 || art == 238) ? n <= 4 : art == 245 ? n <= 6 : true;
    if (passt)
        return true;
    return Dlg().MessageBox(MsgKind::Warning,
                            QStringLiteral("Der gewählte Listentyp ist für die Anzahl der gewerteten Wettfahrten "
                                           "zu klein!\rEinige Wettfahrtergebisse werden auf der Liste fehlen.\r\r"
                                           "Möchten Sie die Liste trotzdem drucken?"),
                            MsgButtons::YesNo) == MrYes;
}

bool TeamsZaehlen()
{
    Table &seg = DataModule2->SegDr;
    // With SegDr closed there is nothing to count, and the check passes.
    if (!seg.Active())
        return true;
    TeamsVorhanden = false;
    // Every call counts from zero. This matters because the discards are subtracted from the same
    // counters further down.
    TeamBootZahl.fill(0);
    const TKlassenDaten &akt = KlasseNr(AktKlNr);
    auto feld = [&seg](const QString &n) { return seg.FieldByName(n).AsString(); };
    for (seg.First(); !seg.Eof(); seg.Next()) {
        const QString team = feld(QStringLiteral("Team")).trimmed();
        bool inKlasse = false;
        // A boat has one primary class in PKl and up to five secondary classes in SK1 to SK5.
        // Which fields are searched depends on the kind of AktKlNr; empty fields match nothing.
        if (akt.Kl_Art == QLatin1String("P")) {
            const QString pkl = feld(QStringLiteral("PKl"));
            inKlasse = !pkl.isEmpty() && TextZahl(pkl) == AktKlNr;
        } else {
            for (int s = 1; s <= 5 && !inKlasse; ++s) {
                const QString sk = feld(QStringLiteral("SK%1").arg(s));
                inKlasse = !sk.isEmpty() && TextZahl(sk) == AktKlNr;
            }
        }
        // 0 means that the boat is in another class or has no team, and it is passed over. A
        // negative number marks an invalid entry, and the rest indexes the counters.
        const int nr = inKlasse ? TeamNummer(team) : 0;
        if (nr == 0)
            continue;
        // A team number is a whole number from 1 to 8: anything else has no counter.
        if (nr < 0) {
            FehlerBox(QStringLiteral("Das Boot mit der Segel-Nr. \"%1\" hat die ungültige Team-Nr. \"%2\"!\r"
                                     "Gültige Team-Nummern sind 1 bis 8.")
                          .arg(feld(QStringLiteral("SNr")), team));
            return false;
        }
        ++TeamBootZahl[size_t(nr)];
        TeamsVorhanden = true;
    }
    if (!TeamsVorhanden)
        return true;
    // Each team must keep at least one boat after the discards: 5 boats with 2 discards leave 3,
    // while 2 boats with 2 discards are refused. On success TeamBootZahl holds the reduced
    // numbers. On a refusal the teams before it are already reduced, which the next count from
    // zero puts right.
    const int streicher = qRound(FormA->SpinEdTeamStreich->Value());
    for (int t = 1; t <= 8; ++t) {
        int &zahl = TeamBootZahl[size_t(t)];
        if (zahl <= 0)
            continue;
        if (zahl - streicher > 0) {
            zahl -= streicher;
            continue;
        }
        FehlerBox(QStringLiteral("Bei mindestens einem Team ist die Zahl der Boote des Teams\r"
                                 "gleich oder kleiner als die Team-Streicher!\r"
                                 "Bitte reduzieren Sie die Anzahl der Streicher."));
        return false;
    }
    return true;
}

// To be called once: a second call would connect every handler twice.
void DruckSeiteVerbinden()
{
    TFormA &f = *FormA;
    auto *waechter = new DruckSeitenWaechter(&f);
    waechter->Beobachten(f.EdDrKlNr, [] { DrKlasseWirdGetippt = true; }, [] { EdDrKlNrExit(); });
    // Needed for the double-click that eventFilter looks for. Installing the same filter on an
    // object again does not make it run twice.
    f.EdDrKlNr->installEventFilter(waechter);
    Connect(f.EdDrKlNr, &QLineEdit::textEdited, &f, [] { EdDrKlNrChange(); });
    // Letters typed into the class field are capitals.
    Connect(f.EdDrKlNr, &QLineEdit::textEdited, &f, [&f](const QString &t) {
        // setText puts the cursor at the end and clears the modified mark, so both are restored;
        // without the mark, leaving the field would skip the check. setText does not emit
        // textEdited, so this does not call itself.
        if (t != t.toUpper()) {
            const int pos = f.EdDrKlNr->cursorPosition();
            f.EdDrKlNr->setText(t.toUpper());
            f.EdDrKlNr->setModified(true);
            f.EdDrKlNr->setCursorPosition(pos);
        }
    });
    waechter->Beobachten(f.EdDrWfNr, {}, [] { EdDrWfNrExit(); });

    TabbedListBox &l = *f.LBoxDrKlNr;
    l.hide();
    // The list can be answered through OnTake or by a click; both end in the same handler.
    l.OnTake = [](int row, const QString &) { LBoxDrKlNrClick(row); };
    Connect(&l, &QListWidget::itemClicked, &f, [&l](QListWidgetItem *item) { LBoxDrKlNrClick(l.row(item)); });
    waechter->Beobachten(&l, {}, [&l] { l.hide(); });

    QRadioButton *gruppen[] = {f.RBtnRep1, f.RBtnRep2, f.RBtnRep3, f.RBtnRep4};
    // clicked reports the user's action and not a setChecked from code, which is why code that
    // moves the choice has to call the set-up itself.
    for (int g = 0; g < 4; ++g)
        Connect(gruppen[g], &QRadioButton::clicked, &f, [g] { GruppeKlick(g + 1); });
    // The key is copied into the handler, so it does not depend on the iterator after the loop.
    for (auto it = f.ListenKnoepfe.cbegin(); it != f.ListenKnoepfe.cend(); ++it)
        Connect(it.value(), &QRadioButton::clicked, &f, [knopf = it.key()] { ListeKlick(knopf); });

    for (QCheckBox *b : {f.CbDrWind, f.CbDrWfZeit, f.CbDrRegHinweis})
        Connect(b, &QCheckBox::clicked, &f, [] { DrProtokollKlick(); });
    // The user's choice only: loading the status from the class writes nothing.
    Connect(f.CbDrErg, &QComboBox::activated, &f,
            [](int index) { MarkierteKlassenSchreiben(QStringLiteral("Erg_Status"), index); });
    Connect(f.CbDrSeg, &QComboBox::activated, &f, [] { CbDrSegChange(); });
    // The boat count can be edited only while the choice of the first boats is active; the other
    // two choices disable it.
    Connect(f.RBtnDrAlleBoote, &QRadioButton::clicked, &f, [&f] { f.SpinEdDrAnzahl->setEnabled(false); });
    Connect(f.RBtnDrErstesDrittel, &QRadioButton::clicked, &f, [&f] { f.SpinEdDrAnzahl->setEnabled(false); });
    Connect(f.RBtnDrErsteBoote, &QRadioButton::clicked, &f, [&f] { f.SpinEdDrAnzahl->setEnabled(true); });

    Connect(f.MemoDrHinweis, &QPlainTextEdit::textChanged, &f, [] { MemoDrHinweisChange(); });
    Connect(f.BtnDrHwSpei, &QPushButton::clicked, &f, [] { BtnDrHwSpeiClick(); });
    Connect(f.BtnDrHwAbr, &QPushButton::clicked, &f, [] { BtnDrHwAbrClick(); });
}

} // namespace tmk
