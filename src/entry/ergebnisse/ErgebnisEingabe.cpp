/*
 * Runs the result-entry page: the user picks a class or several, then a race, and the stored
 * results of that race are laid over the boats in Seg for editing. The exit of the class edit
 * leads to ErgKlasseWaehlen, which marks the chosen classes in Klasse[].ErgWahl; the exit of the
 * race edit leads through ErgebnisseUebernehmen to ErgEingabeSortieren, which orders, numbers and
 * filters the rows. The steps share global flags, above all GrupNachwertungFaellig,
 * ZieleinlaufModus and ErgEingabeAktiv, so their order matters. ZieleinlaufModus in particular has
 * to be settled before the load, since numbering, filters and edits depend on it.
 */
#include "entry/ergebnisse/ErgebnisEingabe.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/ergebnisse/ErgPruefen.h"
#include "entry/ergebnisse/SeitenHandler.h"
#include "entry/ergebnisse/ZeitEingabe.h"
#include "entry/ergebnisse/ZielSuche.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bereiche.h"
#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/KlassenListe.h"
#include "entry/formular/SeitenWaechter.h"
#include "entry/formular/Steuerelemente.h"
#include "platform/db/TableFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Tags.h"
#include "scoring/Nachwertung.h"
#include "store/DataMod.h"
#include "store/ErgRegeln.h"
#include "store/Filter.h"
#include "store/Globals.h"

#include <QHash>
#include <QScopedValueRollback>

#include <array>

namespace tmk {

namespace {

Table &EeSeg() { return DataModule2->Seg; }

// Takes out inner spaces as well as outer ones, so "1 2" becomes "12" and "  M" becomes "M". A
// text of nothing but spaces comes back as one space, never as an empty string.
QString EeOhneLeerzeichen(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The range test stands first because KlassenIndex results are passed in unchecked; 0 or a number
// above 15 answers false without touching Klasse.
bool EeGewaehlt(int k) { return k >= 1 && k <= 15 && Klasse[size_t(k)].ErgWahl; }

// The main window's commands of result entry that the page enables (tool buttons and menu items
// share them).
void EeAktion(QAction *THauptaktionen::*aktion, bool an)
{
    if (Hauptaktionen && Hauptaktionen->*aktion)
        (Hauptaktionen->*aktion)->setEnabled(an);
}

// Sets a field of the row being walked, putting the row into edit state only for a real change.
class EeZeile {
public:
    // Works on whatever row the table stands on, so one object serves a whole walk. The first real
    // change opens the row and the further ones join the same edit; a row whose values all match
    // is never opened and costs no post.
    explicit EeZeile(Table &t) : t_(t) {}
    void Setzen(Field &f, const QString &wert)
    {
        if (f.AsString() == wert)
            return;
        Bearbeiten();
        f.SetAsString(wert);
    }
    void Setzen(Field &f, int wert)
    {
        // A null field counts as different from every number, so a 0 is really written into it
        // instead of being taken for already there.
        if (!f.IsNull() && f.AsInteger() == wert)
            return;
        Bearbeiten();
        f.SetAsInteger(wert);
    }
    // The walk's last change is posted here; moving on posts the others.
    void Buchen()
    {
        if (t_.Editing())
            t_.Post();
    }

private:
    void Bearbeiten()
    {
        if (!t_.Editing())
            t_.Edit();
    }
    Table &t_;
};

// ---------------------------------------------------------------- loading a race

struct EeErgebnis {
    QString rang, stop, dnf, wiedGut, indStart, pklGr;
    int zfp = 0;
};

// The results of the race Ergeb is filtered to, by boat key (keys compare without regard to case;
// the first record of a key counts).
QHash<QString, EeErgebnis> EeRennenLesen()
{
    QHash<QString, EeErgebnis> erg;
    Table &e = DataModule2->Ergeb;
    if (!e.Active())
        return erg;
    TableWalk halt(e, TableWalk::FreezeOnly);
    Field &ssnr = e.FieldByName(QStringLiteral("SSNr"));
    Field &rang = e.FieldByName(QStringLiteral("GesegRang"));
    Field &stop = e.FieldByName(QStringLiteral("GestopZeit"));
    Field &dnf = e.FieldByName(QStringLiteral("DNF"));
    Field &wg = e.FieldByName(QStringLiteral("WiedgutPkt"));
    Field &ind = e.FieldByName(QStringLiteral("IndStartZt"));
    Field &gr = e.FieldByName(QStringLiteral("PKlGr"));
    Field &zfp = e.FieldByName(QStringLiteral("AnzZFP"));
    erg.reserve(e.RecordCount());
    for (e.First(); !e.Eof(); e.Next()) {
        // The upper-case key has to match the lookup in ErgebnisseUebernehmen, which folds the
        // SSNr of Seg in the same way.
        const QString key = ssnr.AsString().toUpper();
        if (!erg.contains(key))
            erg.insert(key, {rang.AsString(), stop.AsString(), dnf.AsString(), wg.AsString(), ind.AsString(),
                             gr.AsString(), zfp.AsInteger()});
    }
    return erg;
}

// The elapsed time of a loaded result; a stored time that does not read as one gives none.
QString EeGesegZeit(const QString &start, const QString &stop)
{
    // Emptiness is tested before the format, and both texts must pass before GesegZeitBerechnen
    // sees them. A boat with a start but no stop time therefore gets an empty elapsed time.
    if (ZeitLeer(start) || ZeitLeer(stop) || ZeitTextPruefen(start, false) != ZeitFehler::Keiner ||
        ZeitTextPruefen(stop, false) != ZeitFehler::Keiner)
        return QString();
    return GesegZeitBerechnen(start, stop);
}

} // namespace

// ---------------------------------------------------------------- class choice

void EdEKlNrEnter()
{
    // The open row is posted before the class can change under it. Tag 1 on PaEOben then tells
    // EdEKlNrChange that text changes are to be acted on.
    SegPosten();
    SetTag(FormA->PaEOben, 1);
}

// As soon as the class text changes, the list shown no longer belongs to it: the name goes, areas
// 9 and 10 are locked and entry counts as inactive until a class and a race are chosen again.
void EdEKlNrChange()
{
    TFormA &f = *FormA;
    // textChanged also fires for texts the program sets. ErgKlasseWaehlen and ErgSeiteGeschlossen
    // set the tag to 0 for that reason, so that their own texts do not reset the page.
    if (Tag(f.PaEOben) != 1 || !EeSeg().Active())
        return;
    f.EdEKlName->clear();
    // 16 lies just beyond the class numbers 1 to 15 that the entry accepts.
    FilterSegKlBereich(16, 16);
    BereichSperren(9);
    BereichSperren(10);
    ErgEingabeAktiv = false;
    f.EdEWfNr->setEnabled(true);
    // A text set by the program clears the modified mark, so a pending rescoring starts here only
    // when the user types.
    if (f.EdEKlNr->isModified() && GrupNachwertungFaellig)
        GruppenWfNachwerten();
}

void EdEKlNrExit()
{
    // While SeitenWechsel is set the class is not evaluated, since ErgKlasseWaehlen may show a box
    // and pull the focus back into this edit.
    if (!SeitenWechsel)
        ErgKlasseWaehlen();
}

void EdEKlNrDblClick()
{
    // A pending rescoring uses up the double click; the class list does not open in that case.
    if (GrupNachwertungFaellig) {
        GruppenWfNachwerten();
        return;
    }
    TFormA &f = *FormA;
    f.EdEKlNr->clear();
    f.EdEKlName->clear();
    const QStringList zeilen = KlassenListenZeilen(true);
    // Set before the list shows, so that the number LBoxEKlNrClick puts into the edit runs
    // EdEKlNrChange and resets the page for the new class.
    SetTag(f.PaEOben, 1);
    KlassenListeZeigen(f.LBoxEKlNr, f.EdEKlNr, zeilen, zeilen.size() - 1 < 8 ? 110 : 212);
}

// Splits the picked line: the first two characters give the number, the text after the tab gives
// the name. A line of " 7", a tab and "Finn" yields "7" and "Finn".
void LBoxEKlNrClick(const QString &zeile)
{
    TFormA &f = *FormA;
    f.LBoxEKlNr->hide();
    FokusWennMoeglich(f.EdEKlNr);
    // The order counts. Setting the text runs EdEKlNrChange, which empties the name, so the name
    // follows later; it also clears the modified mark, which must be set again because
    // ErgKlasseWaehlen ignores an unmodified edit.
    f.EdEKlNr->setText(zeile.left(2).trimmed());
    f.EdEKlNr->setModified(true);
    f.EdEKlName->setText(zeile.mid(zeile.indexOf(QLatin1Char('\t')) + 1));
    ErgKlasseWaehlen();
}

// Checks the class edit and turns it into ErgWahl marks. Every refusal leaves angenommen false and
// ends in the one exit below that sends the focus back to the class edit; an inactive Seg ends
// there too. Only an accepted choice opens area 9 and moves on to the race number.
void ErgKlasseWaehlen()
{
    TFormA &f = *FormA;
    if (f.EdEKlNr->text().isEmpty() || !f.EdEKlNr->isModified())
        return;
    // The mark is used up at once, so a further exit of the edit without new typing does nothing.
    // Tag 0 keeps the texts set below from running EdEKlNrChange, which would clear the class name
    // again.
    f.EdEKlNr->setModified(false);
    SetTag(f.PaEOben, 0);
    bool angenommen = false;
    int n = 0;
    if (EeSeg().Active()) {
        const QString t = EeOhneLeerzeichen(f.EdEKlNr->text());
        f.EdEKlNr->setText(t);
        if (t == QLatin1String("M")) {
            f.LBoxEKlNr->hide();
            f.EdEKlNr->setText(QStringLiteral("  M"));
            MehrereKlassen = true;
            // With entry already active or saving under way, the class dialog is not opened again
            // and the ErgWahl marks stand as they are. Typing in the edit makes entry inactive
            // first, so a typed M does ask.
            if (!ErgEingabeAktiv && !SpeichernLaeuft) {
                f.EdEKlName->setText(QStringLiteral(" >> Mehrere Klassen <<"));
                MehrKlErgebnisse();
            }
            // Without any class ticked there is nothing to enter.
            for (int k = 1; k <= 15 && !angenommen; ++k)
                angenommen = Klasse[size_t(k)].ErgWahl;
            if (!angenommen) {
                f.EdEKlNr->clear();
                f.EdEKlName->clear();
            }
        } else {
            MehrereKlassen = false;
            n = KlassenNummer(t);
            if (n >= 1 && n <= 15) {
                f.EdEKlNr->setText(QString::number(n).rightJustified(3));
                const TKlassenDaten &k = Klasse[size_t(n)];
                if (!k.Belegt) {
                    Dlg().MessageBox(MsgKind::Error,
                                     QStringLiteral("Die Klassen-Nr. ") + QString::number(n) +
                                         QStringLiteral(" existiert nicht!"),
                                     MsgButtons::Ok);
                    f.EdEKlNr->clear();
                } else if (k.Kl_Art == QLatin1String("S")) {
                    f.EdEKlName->setText(k.KlName + QStringLiteral("  (S)"));
                    Dlg().MessageBox(MsgKind::Error,
                                     QStringLiteral("Die ausgewählte Klasse ist eine Sekundär-Klasse (S) !\n"
                                                    "Ergebnisse können aber nur für Primär-Klassen (P) eingegeben "
                                                    "werden."),
                                     MsgButtons::Ok);
                    f.EdEKlNr->clear();
                    f.EdEKlName->clear();
                } else {
                    f.EdEKlName->setText(k.KlName);
                    angenommen = true;
                }
            } else {
                Dlg().MessageBox(MsgKind::Error,
                                 QStringLiteral("Eine ungültige Klassen-Nr. wurde eingegeben! \n"
                                                "Gültige Klassennummern sind 1 bis 15! "),
                                 MsgButtons::Ok);
                f.EdEKlNr->clear();
            }
        }
    }
    f.LBoxEKlNr->hide();
    // MehrereKlassen may already have been set by an M for which no class was ticked, so it is
    // taken back here.
    if (!angenommen) {
        MehrereKlassen = false;
        FokusNachher(f.EdEKlNr);
        return;
    }
    // Lets EdEWfNrExit load the race even if its number was not retyped; the same race has to be
    // read again for other classes.
    ErgKlasseNeu = true;
    // A single class replaces all earlier marks, for example those of a previous choice of several
    // classes. An accepted n has passed the test for 1 to 15 and can index Klasse. With several
    // classes the ticked marks stay untouched.
    if (!MehrereKlassen) {
        for (int k = 1; k <= 15; ++k)
            Klasse[size_t(k)].ErgWahl = false;
        Klasse[size_t(n)].ErgWahl = true;
        if (Klasse[size_t(n)].GR_Wert)
            GrupKlasseGewaehlt = true;
    }
    BereichFreigeben(9);
    FokusNachher(f.EdEWfNr);
}

// ---------------------------------------------------------------- race choice

void EdEWfNrEnter()
{
    // The pending rescoring has to run before a new race is chosen, because EdEWfNrExit sets
    // GrupNachwertungFaellig anew for the new race and would lose it.
    SegPosten();
    if (GrupNachwertungFaellig)
        GruppenWfNachwerten();
}

// Takes the race number through its checks (range, fixed race, other group split) and then loads
// the race. Each refusal returns before area 10 is opened, so the rows cannot be edited for a race
// that was turned down.
void EdEWfNrExit()
{
    TFormA &f = *FormA;
    if (f.EdEWfNr->text().isEmpty()) {
        FokusNachher(f.EdEKlNr);
        return;
    }
    // Leaving the edit unchanged keeps the loaded race, unless ErgKlasseNeu says that the classes
    // changed since. Both marks are cleared next, so one choice loads once.
    if (!f.EdEWfNr->isModified() && !ErgKlasseNeu)
        return;
    f.EdEWfNr->setModified(false);
    ErgKlasseNeu = false;
    AktWfNr = KlassenNummer(EeOhneLeerzeichen(f.EdEWfNr->text()));
    if (AktWfNr < 1 || AktWfNr > 15) {
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Eine ungültige Wettfahrt-Nr. wurde eingegeben! \n"
                                        "Gültige Wettfahrt-Nrn. sind 1 bis 15 !"),
                         MsgButtons::Ok);
        f.EdEWfNr->clear();
        FokusNachher(f.EdEWfNr);
        return;
    }
    const QString wf = QString::number(AktWfNr);
    f.EdEWfNr->setText(wf.rightJustified(3));
    bool fixiert = false;
    Table &klass = DataModule2->Klass;
    if (klass.Active()) {
        GrupNachwertungFaellig = false;
        // Looks at each chosen class for a "2" at the place of this race in Gewert_Wf, which holds
        // one character per race. With "1121" and race 3, mid(2, 1) gives "2" and the class
        // counts; race 4 gives "1" and it is passed over. A class without a Klass record, or with
        // a shorter text, is passed over too.
        for (int k = 1; k <= 15; ++k) {
            if (!Klasse[size_t(k)].ErgWahl)
                continue;
            const QVariant satz = klass.Lookup(QStringLiteral("KlNr"), k, QStringLiteral("KlNr;Gewert_Wf"));
            if (!satz.isValid())
                continue;
            if (satz.toList().value(1).toString().mid(AktWfNr - 1, 1) != QLatin1String("2"))
                continue;
            if (Klasse[size_t(k)].MOF)
                fixiert = true;
            if (GrupKlasseGewaehlt)
                GrupNachwertungFaellig = true; // scored in another group split
        }
    }
    // One chosen class with a fixed race is enough to refuse it for all of them.
    if (fixiert) {
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Die Wettfahrt  ") + wf +
                             QStringLiteral("  gehört zu einer MO-F Wertungsklasse und ist fixiert!\n\n"
                                            "Die Ergenisse dieser Wettfahrt können  n i c h t  mehr geändert werden.\n"
                                            "Wenn eine Änderung zwingend erforderlich ist, so muß auf die "
                                            "Sicherungskopie,\n"
                                            "die nach Abschluß der Qualifikationswettfahrten erstellt wurde, "
                                            "zurückgegriffen werden.\n"
                                            "Auf der Basis der Sicherungskopie müssen die Parameter und Ergebnisse "
                                            "des Finales\n"
                                            "erneut eingegeben werden und der Wertungslauf der Finalwettfahrt "
                                            "durchgeführt werden."),
                         MsgButtons::Ok);
        FokusNachher(f.EdEWfNr);
        return;
    }
    // GrupHinweisAus suppresses this question for one run only; it is reset on both ways out, so
    // the next race asks again.
    if (!GrupHinweisAus && GrupKlasseGewaehlt && GrupNachwertungFaellig) {
        const int antwort = Dlg().MessageBox(
            MsgKind::Confirmation,
            QStringLiteral("Die Wettfahrt  ") + wf +
                QStringLiteral("  wurde in einer anderen Gruppeneinteilung gesegelt!\n"
                               "Möchten Sie trotzdem die Ergebnisse dieser Wettfahrt ändern? \n\n"
                               "Beim Verlassen der Funktion \"Ergebnisse\" erfolgt dann eine automatische Wertung,\n"
                               "die die Ergebnisse neu berechnet!"),
            MsgButtons::YesNo);
        if (antwort != MrYes) {
            // The rescoring must be called off before the focus returns: EdEWfNrEnter would
            // otherwise find the flag set and score a race the user has just declined to change.
            GrupNachwertungFaellig = false;
            GrupHinweisAus = false;
            FilterSegKlBereich(16, 16);
            BereichSperren(10);
            f.EdEWfNr->clear();
            FokusNachher(f.EdEWfNr);
            return;
        }
    }
    GrupHinweisAus = false;
    BereichFreigeben(10);
    // Sets the mode that the following calls read. In finishing order the pick list starts with
    // the filter ErgZeileKeine, and ErgEingabeSortieren fills it with the boats that have no
    // result yet.
    if (f.TBtnErgZE->Down()) {
        FilterSegZECount(ErgZeileKeine, ErgZeileKeine);
        if (SeglerWahlZE)
            SeglerWahlZE->show();
        ZieleinlaufModus = true;
    } else {
        if (SeglerWahlZE)
            SeglerWahlZE->hide();
        ZieleinlaufModus = false;
    }
    ErgEingabeSpaltenEinrichten();
    ErgebnisseUebernehmen();
    if (!SpeichernLaeuft && !ErgAuswahlVerdeckt && GrupNachwertungFaellig)
        Dlg().MessageBox(MsgKind::Information,
                         QStringLiteral("Die Gruppeneinteilung entspricht jetzt wieder der, in der die Wettfahrt  ") +
                             wf +
                             QStringLiteral("  gesegelt wurde.\n\nSie können nun die Ergebnisse dieser Wettfahrt "
                                            "ändern!"),
                         MsgButtons::Ok);
}

// ---------------------------------------------------------------- loading and numbering

void ErgebnisseUebernehmen()
{
    // Reads the race into memory first, then walks Seg once and writes each boat's result, start,
    // elapsed time and, where the split differs, its group class. ErgEingabeAktiv stays false
    // until ErgEingabeSortieren has finished, so after a failure the entry remains inactive.
    ErgEingabeAktiv = false;
    Table &e = DataModule2->Ergeb;
    if (e.Active())
        FilterErgebWf(AktWfNr);
    Table &seg = EeSeg();
    if (seg.Active()) {
        try {
            // A row still open is posted before the walk begins and before RoutinePostet is raised
            // for the walk's own posts.
            SegPosten();
            NegZeitMelden = true;
            StartZtMelden = true;
            const QHash<QString, EeErgebnis> rennen = EeRennenLesen();
            // The start of the race of each stop-watch or clock-time class, from its StartZeit.
            std::array<QString, 16> klassenStart;
            // The start of each chosen class is worked out once rather than per boat. The array
            // has 16 places so that the class number is the index; place 0 stays unused, and a
            // class with no stored start passes on an empty text.
            for (int k = 1; k <= 15; ++k)
                if (Klasse[size_t(k)].ErgWahl)
                    klassenStart[size_t(k)] =
                        StartZeitSlot(KlassenStartZeit(k).value_or(QString()), AktWfNr);

            // The rollback puts RoutinePostet back when the block ends, also when an exception
            // leaves it.
            const QScopedValueRollback<bool> routine(RoutinePostet, true);
            TableWalk walk(seg);
            FilterSegCount(0, 0);
            WriteBatch stapel;
            EeZeile zeile(seg);
            Field &ssnr = seg.FieldByName(QStringLiteral("SSNr"));
            Field &pkl = seg.FieldByName(QStringLiteral("PKl"));
            Field &savePkl = seg.FieldByName(QStringLiteral("SavePKl"));
            Field &rg = seg.FieldByName(QStringLiteral("GesegRg"));
            Field &startZt = seg.FieldByName(QStringLiteral("StartZt"));
            Field &stopZt = seg.FieldByName(QStringLiteral("GestopZt"));
            Field &gesegZt = seg.FieldByName(QStringLiteral("GesegZt"));
            Field &dnf = seg.FieldByName(QStringLiteral("DNF"));
            Field &wg = seg.FieldByName(QStringLiteral("WiedGutPk"));
            Field &zfp = seg.FieldByName(QStringLiteral("AnzZFP"));
            Field &count = seg.FieldByName(QStringLiteral("Count"));
            for (seg.First(); !seg.Eof(); seg.Next()) {
                // Everything starts empty and is written even if nothing is found, so values of
                // the race loaded before do not survive on a boat without a result in this one.
                // Only the class and the class put aside start from the row's present content.
                QString neuRg, neuStart, neuStop, neuGeseg, neuDnf, neuWg, neuPkl = pkl.AsString(),
                                                                            neuSave = savePkl.AsString();
                int neuZfp = 0;
                // What the split's end gives the boat back: the class put aside when an earlier
                // load of this race (the end of finishing order loads it again) already put the
                // boat into a group, else its own class, or the mark of none.
                const bool beiseite = KlasseBeiseite(neuSave);
                // Example: a boat of class 3 sailed this race in class 5. The first load puts 3
                // aside in SavePKl and writes 5 into PKl. On the next load PKl reads 5, but the 3
                // put aside wins, so 3 is kept aside again and the boat does not end up with 5 as
                // its own class.
                const QString eigeneKl = beiseite ? neuSave.trimmed() : pkl.AsString().trimmed();
                const QString zurueck = beiseite || !eigeneKl.isEmpty() ? eigeneKl : OhneEigeneKlasse;
                const auto it = rennen.constFind(ssnr.AsString().toUpper());
                if (it != rennen.constEnd()) {
                    // With another group split the class stored with the result decides, otherwise
                    // the boat's present class. Both the choice of the boat and the kind of times
                    // below hang on this number.
                    ErgKlNr = KlassenIndex(GrupNachwertungFaellig ? it->pklGr : pkl.AsString());
                    if (ErgKlNr > 0) {
                        const TKlassenDaten &kl = Klasse[size_t(ErgKlNr)];
                        if (kl.ErgWahl) {
                            // The boat is entered in the class of its group for this race.
                            if (kl.GR_Wert && GrupNachwertungFaellig) {
                                neuSave = zurueck;
                                neuPkl = it->pklGr;
                            }
                            neuRg = it->rang;
                            neuStop = it->stop;
                            neuDnf = it->dnf;
                            neuWg = it->wiedGut;
                            neuZfp = it->zfp;
                            // Kind S has a start per boat, taken from the stored result; Z and U
                            // take the start of the class; R has no times at all. The elapsed time
                            // is not read from Ergeb but worked out from start and stop, so it
                            // follows a changed class start.
                            if (kl.Erg_Art == QLatin1String("S"))
                                neuStart = it->indStart;
                            else if (kl.Erg_Art == QLatin1String("Z") || kl.Erg_Art == QLatin1String("U"))
                                neuStart = klassenStart[size_t(ErgKlNr)];
                            if (kl.Erg_Art != QLatin1String("R"))
                                neuGeseg = EeGesegZeit(neuStart, neuStop);
                        } else if (kl.GR_Wert && GrupNachwertungFaellig) {
                            // Sailed in another group's class: it is in that class for this race
                            // too, outside this entry. Only a boat whose own class is a group
                            // class moves, since only such a class is given back afterwards.
                            const int eigene = KlassenIndex(eigeneKl);
                            if (eigene > 0 && Klasse[size_t(eigene)].GR_Wert) {
                                neuSave = zurueck;
                                neuPkl = it->pklGr;
                            }
                        }
                    }
                } else {
                    // A boat without a stored result still needs its class start, because the
                    // elapsed time of a stop time entered later depends on it. Kind S gets none,
                    // since its start belongs to the single boat.
                    ErgKlNr = KlassenIndex(pkl.AsString());
                    if (ErgKlNr > 0 && Klasse[size_t(ErgKlNr)].ErgWahl &&
                        (Klasse[size_t(ErgKlNr)].Erg_Art == QLatin1String("Z") ||
                         Klasse[size_t(ErgKlNr)].Erg_Art == QLatin1String("U")))
                        neuStart = klassenStart[size_t(ErgKlNr)];
                }
                zeile.Setzen(rg, neuRg);
                zeile.Setzen(startZt, neuStart);
                zeile.Setzen(stopZt, neuStop);
                zeile.Setzen(gesegZt, neuGeseg);
                zeile.Setzen(dnf, neuDnf);
                zeile.Setzen(wg, neuWg);
                zeile.Setzen(zfp, neuZfp);
                // Takes back the row numbers of the previous list. ErgEingabeSortieren numbers
                // only boats of the chosen classes, so the others stay at 0.
                zeile.Setzen(count, 0);
                zeile.Setzen(savePkl, neuSave);
                zeile.Setzen(pkl, neuPkl);
            }
            zeile.Buchen();
        } catch (...) {
            // Reports the error, resets the race filter on Ergeb and passes the exception on;
            // without the reset Ergeb would remain narrowed to this race.
            FehlerMeldung(211);
            if (e.Active())
                FilterErgebWf(0);
            throw;
        }
    }
    if (e.Active())
        FilterErgebWf(0);
    // The boats are in the split the race was sailed in: the classes count them so.
    if (GrupNachwertungFaellig && seg.Active())
        KlassenSeglerZaehlen(Zaehlen::AuchGespeichert);
    ErgEingabeSortieren();
}

// Works in two passes: the first writes each boat's Sort key, the second runs in the order of
// those keys and numbers the rows in Count. They cannot be merged, as a row's place is known only
// when all keys are written. The filter on Count then decides which rows the grid shows.
void ErgEingabeSortieren()
{
    Table &seg = EeSeg();
    int zuViele = 0;
    if (seg.Active()) {
        // Tells the phases apart in the error message: 215 for writing the keys, 216 for ordering
        // and numbering, 217 for the filters.
        int fehlerNr = 215;
        try {
            const QScopedValueRollback<bool> routine(RoutinePostet, true);
            TableWalk halt(seg, TableWalk::FreezeOnly | TableWalk::ReleaseFully);
            WriteBatch stapel;
            EeZeile zeile(seg);
            Field &pkl = seg.FieldByName(QStringLiteral("PKl"));
            Field &rg = seg.FieldByName(QStringLiteral("GesegRg"));
            Field &stopZt = seg.FieldByName(QStringLiteral("GestopZt"));
            Field &dnf = seg.FieldByName(QStringLiteral("DNF"));
            Field &sort = seg.FieldByName(QStringLiteral("Sort"));
            Field &count = seg.FieldByName(QStringLiteral("Count"));
            FilterSegCount(0, 0);
            for (seg.First(); !seg.Eof(); seg.Next()) {
                ErgKlNr = KlassenIndex(pkl.AsString());
                if (EeGewaehlt(ErgKlNr))
                    zeile.Setzen(sort, ErgSortSchluessel(dnf.AsString(), Klasse[size_t(ErgKlNr)].Erg_Art,
                                                         rg.AsString(), stopZt.AsString()));
            }
            zeile.Buchen();

            fehlerNr = 216;
            // Finishing order always uses the SORT index, whatever column the user chose.
            // Otherwise it is used unless the list is sorted by "Segel-Nr", which takes the
            // default index.
            const bool nachSort = ZieleinlaufModus || ErgSortSpalte != QLatin1String("Segel-Nr");
            seg.SetIndexName(nachSort ? QStringLiteral("SORT") : QString());
            seg.Refresh();
            // The highest ranks are built anew below, and only in finishing order; in the normal
            // list they stay 0.
            for (int k = 1; k <= 15; ++k)
                Klasse[size_t(k)].HoechsterRang = 0;
            ErgZeilenZaehler = 1;
            for (seg.First(); !seg.Eof(); seg.Next()) {
                ErgKlNr = KlassenIndex(pkl.AsString());
                if (!EeGewaehlt(ErgKlNr))
                    continue;
                TKlassenDaten &kl = Klasse[size_t(ErgKlNr)];
                // In the normal list every chosen boat gets the next number. In finishing order
                // only boats with a rank, a stop time or a code do: three boats with rank 1,
                // nothing and rank 2 get 1, ErgZeileOhneErgebnis and 2, and HoechsterRang of their
                // class becomes 2 if it is of kind R.
                int nr = ErgZeileOhneErgebnis;
                if (!ZieleinlaufModus) {
                    nr = ErgZeilenZaehler++;
                } else if (!rg.AsString().isEmpty() || !ZeitLeer(stopZt.AsString()) || !dnf.AsString().isEmpty()) {
                    nr = ErgZeilenZaehler++;
                    const int r = RangZahl(rg.AsString());
                    // HoechsterRang is a 16-bit number, so a larger rank is cut to 32767 instead
                    // of wrapping into a negative one.
                    if (kl.Erg_Art == QLatin1String("R") && r > kl.HoechsterRang)
                        kl.HoechsterRang = int16_t(std::min(r, 32767));
                }
                // Boats past the limit still get their number; they are counted here for the
                // warning at the end. Boats without a result in finishing order do not count
                // against the limit.
                if (nr != ErgZeileOhneErgebnis && nr > ErgZeilenMax)
                    ++zuViele;
                zeile.Setzen(count, nr);
            }
            zeile.Buchen();

            fehlerNr = 217;
            // Starting at 1 leaves out the boats of classes not chosen, whose Count is 0 after a
            // load.
            FilterSegCount(1, ErgZeilenMax + 1);
            if (ZieleinlaufModus) {
                // In finishing order the cursor goes to the latest finisher, and the pick list is
                // narrowed to the boats still without a result.
                seg.Last();
                FilterSegZECount(ErgZeileOhneErgebnis, ErgZeileOhneErgebnis);
            } else {
                if (ErgSortSpalte == QLatin1String("Segel-Nr"))
                    seg.SetIndexName(QString());
                seg.First();
            }
        } catch (...) {
            FehlerMeldung(fehlerNr);
            throw;
        }
        ErgListeZustand();
    }
    // Set before the edits are arranged and also when Seg is inactive. The warning comes last,
    // when the list is complete and the walk has released the table.
    ErgEingabeAktiv = true;
    ErgEingabeEinrichten();
    if (zuViele > 0)
        Dlg().MessageBox(MsgKind::Warning,
                         QStringLiteral("In der Ergebnis-Eingabe können höchstens 1998 Boote auf einmal angezeigt "
                                        "werden!\n") +
                             QString::number(zuViele) +
                             QStringLiteral(" Boote der gewählten Klassen fehlen deshalb in der Liste. Bitte wählen "
                                            "Sie weniger Klassen auf einmal."),
                         MsgButtons::Ok);
}

// Matches grid, delete commands and the DNA and DNC buttons to the list. An empty list switches
// them all off; deleting a single entry is open only in finishing order. There, with rows present,
// the two buttons keep their present state.
void ErgListeZustand()
{
    TFormA &f = *FormA;
    Table &seg = EeSeg();
    const bool zeilen = seg.Active() && !seg.IsEmpty();
    f.cxGridE->setEnabled(zeilen);
    EeAktion(&THauptaktionen::ActErgAllDelete, zeilen);
    if (!zeilen) {
        EeAktion(&THauptaktionen::ActErgLeDelete, false);
        f.BtnDNA->setEnabled(false);
        f.BtnDNC->setEnabled(false);
    } else if (ZieleinlaufModus) {
        EeAktion(&THauptaktionen::ActErgLeDelete, true);
    } else {
        EeAktion(&THauptaktionen::ActErgLeDelete, false);
        f.BtnDNA->setEnabled(true);
        f.BtnDNC->setEnabled(true);
    }
}

// ---------------------------------------------------------------- layout

void ErgEingabeSpaltenEinrichten()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    // The two labels are hidden while the columns and edits change and shown again at the end.
    f.LaEDNF->hide();
    f.LaEWiedGut->hide();
    BereichFreigeben(11);
    auto spalte = [&f](const char *name, bool an) {
        if (DbGridColumn *c = f.cxGridE->ColumnByName(QLatin1String(name)))
            c->SetVisible(an);
    };
    // The results grid and the finish-order window's pick list show the same boat columns.
    auto bootSpalten = [](DbGrid *g, const char *nat, const char *yachtName, const QString &einzug) {
        if (DbGridColumn *c = g->ColumnByName(QLatin1String(nat)))
            c->SetVisible(LandAnzeigen);
        DbGridColumn *yacht = g->ColumnByName(QLatin1String(yachtName));
        if (!yacht)
            return;
        // One column serves both fields: if yacht name and bow number are both ticked, the yacht
        // name wins. With neither ticked, or without the options dialog, the column is hidden.
        if (Option && Option->CBYachtName->isChecked()) {
            yacht->SetFieldName(QStringLiteral("YachtName"));
            yacht->SetCaption(einzug + QStringLiteral("Yachtname"));
            yacht->SetVisible(true);
        } else if (Option && Option->CBBugNr->isChecked()) {
            yacht->SetFieldName(QStringLiteral("BugNr"));
            yacht->SetCaption(einzug + QStringLiteral("Bug-Nr"));
            yacht->SetVisible(true);
        } else {
            yacht->SetVisible(false);
        }
    };
    bootSpalten(f.cxGridE, "tvGridENat", "tvGridEYachtName", QStringLiteral("   "));
    if (SeglerWahlZE)
        bootSpalten(SeglerWahlZE->cxGridZE, "tvGridZENat", "tvGridZEYachtName", QStringLiteral("  "));
    // Collects the kinds of all chosen classes, since they share one grid. An R class together
    // with an S class shows the rank, both time columns and the individual start;
    // ErgEingabeEinrichten then enables only what fits the current row.
    bool r = false, z = false, s = false;
    for (int k = 1; k <= 15; ++k) {
        const TKlassenDaten &kl = Klasse[size_t(k)];
        if (!kl.ErgWahl)
            continue;
        r = r || kl.Erg_Art == QLatin1String("R");
        z = z || kl.Erg_Art == QLatin1String("Z") || kl.Erg_Art == QLatin1String("U");
        s = s || kl.Erg_Art == QLatin1String("S");
    }
    spalte("tvGridEGesegRg", r);
    f.EdERang->setVisible(r);
    f.LaERang->setVisible(r);
    for (const char *c : {"tvGridEGestopZt", "tvGridEGesegZt"})
        spalte(c, z || s);
    f.EdEGestZt->setVisible(z || s);
    f.LaEGestZt->setVisible(z || s);
    spalte("tvGridEStartZt", s);
    f.EdEIndStartZt->setVisible(s);
    f.LaEIndStartZt->setVisible(s);
    f.LaEDNF->show();
    f.LaEWiedGut->show();
}

// Fits the edits to the current row: the code decides about points and penalty, the kind of the
// row's class about rank or times, and the focus goes to the edit filled in first. With no row the
// edits stay as they are.
void ErgEingabeEinrichten()
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    Table &seg = EeSeg();
    if (!seg.Active() || seg.IsEmpty())
        return;
    const int k = KlassenIndex(seg.FieldByName(QStringLiteral("PKl")).AsString());
    const QString code = seg.FieldByName(QStringLiteral("DNF")).AsString();
    if (!ZieleinlaufModus) {
        DbGridColumn *punkte = f.cxGridE->ColumnByName(QStringLiteral("tvGridEWiedGutPk"));
        // RDG takes race points, SCP and DPI take penalty places, so the same edit changes its
        // label and hint. Other codes keep the last wording; without a code that carries points
        // the edit is disabled anyway.
        if (code == QLatin1String("RDG")) {
            f.LaEWiedGut->setText(QStringLiteral("W´&GutPkt"));
            punkte->SetCaption(QStringLiteral("W´GutPkt"));
            f.EdEWiedGut->setToolTip(QStringLiteral("Wettfahrtpunkte für Wiedergutmachung (RDG) eingeben. Diese "
                                                    "Punkte ersetzen die gesegelten Punkte."));
        } else if (code == QLatin1String("SCP") || code == QLatin1String("DPI")) {
            f.LaEWiedGut->setText(QStringLiteral("Strafe"));
            punkte->SetCaption(QStringLiteral("Strafe"));
            f.EdEWiedGut->setToolTip(QStringLiteral("Strafplätze für DPI oder SCP eingeben. Der gesegelte Rang wird "
                                                    "um diese Plätze erhöht."));
        }
        const bool mitPunkten = KuerzelMitPunkten(code);
        const bool zfp = code == QLatin1String("ZFP");
        f.EdEWiedGut->setEnabled(mitPunkten);
        f.LaEWiedGut->setEnabled(mitPunkten);
        f.SpinEdEAnzZFP->setVisible(zfp);
        f.LaEAnzZFP->setVisible(zfp);
    }
    const QString art = Klasse[size_t(k)].Erg_Art;
    const std::initializer_list<QWidget *> klassenStart{f.EdEStartZt, f.LaEStartZt, f.LaEDer, f.EdEKl, f.LaEKl};
    if (art == QLatin1String("R")) {
        for (QWidget *w : {static_cast<QWidget *>(f.EdEIndStartZt), static_cast<QWidget *>(f.LaEIndStartZt),
                           static_cast<QWidget *>(f.EdEGestZt), static_cast<QWidget *>(f.LaEGestZt)})
            w->setEnabled(false);
        for (QWidget *w : klassenStart)
            w->hide();
        // In finishing order the rank edit is neither enabled nor given the focus here.
        if (!ZieleinlaufModus) {
            f.EdERang->setEnabled(true);
            f.LaERang->setEnabled(true);
            FokusNachher(f.EdERang);
        }
        return;
    }
    f.EdERang->setEnabled(false);
    f.LaERang->setEnabled(false);
    f.EdEGestZt->setEnabled(true);
    f.LaEGestZt->setEnabled(true);
    // The class-start display shows the row's StartZt: the start the boats of the race were given.
    f.LaEStartZt->setText(art == QLatin1String("Z") ? QStringLiteral("Zeitversatz") : QStringLiteral("Startzeit"));
    if (art == QLatin1String("S")) {
        f.EdEIndStartZt->setEnabled(true);
        f.LaEIndStartZt->setEnabled(true);
        // These widgets show the common start of a class, which means nothing where each boat has
        // its own; they come back for the other timed kinds.
        for (QWidget *w : klassenStart)
            w->hide();
        FokusNachher(f.EdEIndStartZt);
    } else {
        f.EdEIndStartZt->setEnabled(false);
        f.LaEIndStartZt->setEnabled(false);
        for (QWidget *w : klassenStart)
            w->show();
        FokusNachher(f.EdEGestZt);
    }
}

// ---------------------------------------------------------------- wiring

void ErgebnisSeiteVerbinden()
{
    // Ties the handlers to the widgets, so FormA must exist by now. Enter and exit of the class
    // and race edits run through the page's guard, while the points edit has its exit handler set
    // directly.
    TFormA &f = *FormA;
    auto *waechter = new SeitenWaechter(&f);
    waechter->Beobachten(f.EdEKlNr, [] { EdEKlNrEnter(); }, [] { EdEKlNrExit(); });
    Connect(f.EdEKlNr, &QLineEdit::textChanged, &f, [] { EdEKlNrChange(); });
    GrossSchreiben(f.EdEKlNr);
    DoppelKlickBeobachten(f.EdEKlNr, [] { EdEKlNrDblClick(); });

    KlassenListeVerbinden(*f.LBoxEKlNr, *waechter, LBoxEKlNrClick);

    waechter->Beobachten(f.EdEWfNr, [] { EdEWfNrEnter(); }, [] { EdEWfNrExit(); });
    f.EdEWiedGut->OnExit = [] { EdEWiedGutExit(); };

    ZielSucheVerbinden();
}

// Empties the choice when the page is left, so that the next visit starts with the class. Area 9
// is locked only if ergeb is set; areas 8 and 10 are locked in either case.
void ErgSeiteGeschlossen(bool ergeb)
{
    if (!FormA)
        return;
    TFormA &f = *FormA;
    SetTag(f.PaEOben, 0); // the program empties the edits, not the user
    f.EdEKlNr->clear();
    f.EdEKlName->clear();
    f.EdEWfNr->clear();
    BereichSperren(8);
    if (ergeb)
        BereichSperren(9);
    BereichSperren(10);
}

} // namespace tmk
