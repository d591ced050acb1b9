// The checks before a scoring run, as message texts.
#include "scoring/Wertung.h"

#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace tmk {

namespace {

// Lines of a message box are separated by a carriage return.
QString Zeilen(std::initializer_list<QString> zeilen)
{
    // An empty {} in the argument list becomes an empty string, so two separators meet and the box
    // shows a blank line: "A", {}, "B" joins to A, CR, CR, B.
    QStringList liste(zeilen);
    return liste.join(QLatin1Char('\r'));
}

QString BootZeile(const TWertSatz &satz)
{
    return QStringLiteral("Segel-Nr. ") + satz.Nat + QLatin1Char(' ') + satz.SNr;
}

QString WfZeile(const TWertSatz &satz, int w)
{
    return BootZeile(satz) + QStringLiteral("   Wettfahrt ") + QString::number(w);
}

// Deliberately an open sentence: each caller appends what is missing or wrong. The two trailing
// blanks belong to the text, because the callers append their part without a gap of its own.
QString KlasseWf(int klNr, int w)
{
    return QStringLiteral("In der Klasse  \"%1\"  wurde für die Wettfahrt  \"%2\"  ").arg(klNr).arg(w);
}

// The long form closes messages about a boat's own rating values (yardstick, TMF, PLT, PLD), the
// short form those about one boat in one race.
const QString AuswertungNicht = QStringLiteral("Die Auswertung kann nicht durchgeführt werden!");
const QString AuswertungNichtKurz = QStringLiteral("Auswertung kann nicht durchgeführt werden!");
const QString WfProtokollBitte = QStringLiteral(
    "Bitte legen Sie in der Funktion \"Wf-Protokoll\" für jede zu wertende Wettfahrt");
const QString StromFormel = QStringLiteral(
    "Für eine Yardstick-Wertung mit der Schabrod-Strom-Formel  (Wertungsart \"Yardstick/Strom\")");

QString BahnFehltStrom(int klNr, int w)
{
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("keine gesegelte Bahnlänge eingegeben!"), {},
                   StromFormel,
                   QStringLiteral("muss die Bahnlänge pro Wettfahrt im Wettfahrt-Protokoll  v o r  dem Wertungslauf"),
                   QStringLiteral("eingegeben werden!"), {}, WfProtokollBitte,
                   QStringLiteral("einen Protokollsatz an und geben Sie dort die gesegelte Bahnlänge ein.")});
}

QString StromFehlt(int klNr, int w)
{
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("keine Stromstärke eingegeben!"), {}, StromFormel,
                   QStringLiteral("muss die Stromstärke in km/h pro Wettfahrt im Wettfahrt-Protokoll  v o r  dem"),
                   QStringLiteral("Wertungslauf eingegeben werden!"), {}, WfProtokollBitte,
                   QStringLiteral("einen Protokollsatz an und geben Sie dort die Stromstärke ein.")});
}

QString BahnFehltDistanz(int klNr, int w)
{
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("keine gesegelte Bahnlänge eingegeben!"), {},
                   QStringLiteral("Für eine ORC-Club-Wertung nach dem Zeit/Distanz-System muss die Bahnlänge pro Wettfahrt"),
                   QStringLiteral("im Wettfahrt-Protokoll  v o r  dem Wertungslauf eingegeben werden!"), {},
                   WfProtokollBitte,
                   QStringLiteral("einen Protokollsatz an und geben Sie dort die gesegelte Bahnlänge ein.")});
}

QString BahnUngueltigStrom(int klNr, int w, const QString &bahn)
{
    // The arg() call binds to the second literal only, before the two strings are joined. The
    // typed text goes in last, so a percent sign in it is not taken for a place marker.
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("die Bahnlänge  \"%1\"  eingegeben!").arg(bahn),
                   QStringLiteral("Die Bahnlänge muss eine Zahl größer als 0 sein."), {}, StromFormel,
                   QStringLiteral("wird die gesegelte Zeit durch die Bahnlänge geteilt."), {},
                   QStringLiteral("Bitte korrigieren Sie die Bahnlänge in der Funktion \"Wf-Protokoll\".")});
}

QString StromUngueltig(int klNr, int w, const QString &strom)
{
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("die Stromstärke  \"%1\"  eingegeben!").arg(strom),
                   QStringLiteral("Die Stromstärke muss eine Zahl sein."), {},
                   QStringLiteral("Bitte korrigieren Sie die Stromstärke in der Funktion \"Wf-Protokoll\".")});
}

QString BahnUngueltigDistanz(int klNr, int w, const QString &bahn)
{
    return Zeilen({KlasseWf(klNr, w) + QStringLiteral("die Bahnlänge  \"%1\"  eingegeben!").arg(bahn),
                   QStringLiteral("Die Bahnlänge muss eine Zahl sein."), {},
                   QStringLiteral("Bitte korrigieren Sie die Bahnlänge in der Funktion \"Wf-Protokoll\".")});
}

// Tells only whether the text reads as a number; the value is dropped. ZahlTextLesen cannot answer
// this, since its -1 for an unreadable text looks the same as a typed -1.
bool IstZahl(const QString &text)
{
    double wert = 0;
    return TryStrToFloat(text, &wert);
}

// The overall class of a group scoring takes the points its boats earned in their group classes
// (races flagged "2"). A race for which a boat's group class stored no points has not been scored
// there yet: it would count 0 points for every such boat. Empty when every boat has its points.
QString GruppenOhnePunkte(const TWertungEingaben &e)
{
    std::vector<int> rennen, klassen;
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        // Leaves only races that count in this class but are not computed in it, so their points
        // have to be there already.
        if (!WfGewertet(e.Wf, w) || WfGerechnet(e.Wf, w))
            continue;
        for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
            if (satz->WfErg[w].PktGespeichert)
                continue;
            // Races are visited in ascending order, so comparing with the last entry is enough to
            // list each one once: three boats without points in race 3 give a single 3. The list
            // is therefore sorted without further work.
            if (rennen.empty() || rennen.back() != w)
                rennen.push_back(w);
            // Classes turn up in the order of the boats, so the whole vector is searched for
            // duplicates and sorted afterwards. A boat with PKl 0 still puts its race on the list
            // but adds no class.
            if (satz->PKl > 0 && std::find(klassen.begin(), klassen.end(), int(satz->PKl)) == klassen.end())
                klassen.push_back(satz->PKl);
        }
    }
    // The empty text is the caller's signal to go on with the remaining checks.
    if (rennen.empty())
        return {};
    std::sort(klassen.begin(), klassen.end());
    const bool eineWf = rennen.size() == 1;
    // The wording for boats without a group class appears only if no affected boat has one. As
    // soon as one class is known, the message names classes only.
    const QString wo = klassen.empty()       ? QStringLiteral("für Boote ohne Gruppenklasse")
                       : klassen.size() == 1 ? QStringLiteral("in der Gruppenklasse  ") + ZahlenAufzaehlung(klassen)
                                             : QStringLiteral("in den Gruppenklassen  ") + ZahlenAufzaehlung(klassen);
    return Zeilen({QStringLiteral("Die Gesamtwertung der Klasse  %1  kann noch nicht durchgeführt werden!").arg(e.KlNr),
                   {},
                   (eineWf ? QStringLiteral("Die Wettfahrt  ") : QStringLiteral("Die Wettfahrten  ")) +
                       ZahlenAufzaehlung(rennen) + (eineWf ? QStringLiteral("  wurde ") : QStringLiteral("  wurden ")) +
                       wo + QStringLiteral("  noch nicht gewertet."),
                   QStringLiteral("Die Gesamtwertung übernimmt die Punkte, die die Boote in ihren Gruppenklassen "
                                  "erhalten haben."),
                   {},
                   QStringLiteral("Bitte werten Sie zuerst diese Wettfahrten in den Gruppenklassen und danach die "
                                  "Gesamtwertung."),
                   QStringLiteral("Die Wertung wird abgebrochen.")});
}

} // namespace

QString TPruefErgebnis::ErsteMeldung() const
{
    // Follows the order in which the caller shows the texts. StreicherWarnung is left out because
    // it is a question the user may answer with No, not a failed check; Fehler() ignores it too.
    if (!FinalPhaseMeldung.isEmpty())
        return FinalPhaseMeldung;
    if (!GruppenMeldung.isEmpty())
        return GruppenMeldung;
    return Meldungen.isEmpty() ? QString() : Meldungen.first();
}

int AnzGewerteteWfZaehlen(const QString &flags)
{
    int anzahl = 0;
    for (int w = 1; w <= MaxWettfahrten; ++w)
        if (WfGewertet(flags, w))
            ++anzahl;
    return anzahl;
}

// Stops at the first race that fits. An empty code is enough, even if no rank or time was entered;
// WertungPruefen reports such gaps separately. A boat whose scored races all carry codes that
// IstZielKuerzel rejects gives false, as does a flag string without an accepted race.
bool HatRangErgebnis(const TWertSatz &satz, const QString &flags, bool (*zaehlt)(const QString &, int))
{
    for (int w = 1; w <= MaxWettfahrten; ++w) {
        const QString &k = satz.WfErg[w].Kuerzel;
        if (zaehlt(flags, w) && (k.isEmpty() || IstZielKuerzel(k)))
            return true;
    }
    return false;
}

int RangBooteZaehlen(const QString &flags)
{
    int anzahl = 0;
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf)
        if (HatRangErgebnis(*satz, flags))
            ++anzahl;
    return anzahl;
}

// Works on the list at WertListeKopf, which must already hold the boats of class e.KlNr. Two
// checks end the method at once with a single text. After them, boat data, race entries and
// race-protocol values are checked to the end, so that Meldungen collects all their findings in
// one go.
TPruefErgebnis WertungPruefen(const TWertungEingaben &e)
{
    TPruefErgebnis r;
    // Set before the early returns, so a cancelled result carries this count too, while
    // AnzRangBoote is still 0 in it.
    r.AnzGewerteteWf = AnzGewerteteWfZaehlen(e.Wf);
    const bool zeitErgebnis = IstZeitErgebnis(e.ErgArt);
    const QChar art = e.WertArt;

    if (!e.MOF && e.FinalParam) {
        r.FinalPhaseMeldung = Zeilen(
            {QStringLiteral("Die Klasse ") + QString::number(e.KlNr) +
                 QStringLiteral(" hat kein \"MO-F\"-Kennzeichen und darf nicht gewertet werden, da die"),
             QStringLiteral("Phase der Finalwettfahrten bereits begonnen hat!"), {},
             QStringLiteral("Der Wertungslauf einer Klasse ohne \"MO-F\"-Kennzeichen würde zu Fehlern im Ergebnis führen!"),
             QStringLiteral("Die Wertung wird abgebrochen.")});
        return r;
    }
    // Only a class with both marks takes over points from group classes. The check comes before
    // the boat loop because its text replaces Meldungen instead of joining them.
    if (e.GRWert && e.Sekundaer) {
        r.GruppenMeldung = GruppenOhnePunkte(e);
        if (!r.GruppenMeldung.isEmpty())
            return r;
    }

    r.AnzRangBoote = RangBooteZaehlen(e.Wf);
    for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
        // A stored 0 means that no yardstick was entered. The next check skips 0, so such a boat
        // gets this message alone and not a second one about its effective yardstick.
        if ((art == QLatin1Char('Y') || art == QLatin1Char('S')) && satz->Ystck == 0)
            r.Meldungen << Zeilen({BootZeile(*satz), QStringLiteral("Es wurde keine Yardstick-Zahl eingegeben, "),
                                   QStringLiteral("obwohl Yardstick-Wertung vorgesehen ist!"), {}, AuswertungNicht});
        // A yardstick made 0 or negative by its correction would divide by zero.
        if (art == QLatin1Char('Y') && satz->Ystck != 0 && YardstickWert(*satz, e.IndYstK) <= 0)
            r.Meldungen << Zeilen({BootZeile(*satz),
                                   QStringLiteral("Die wirksame Yardstick-Zahl  %1  ist 0 oder kleiner, ")
                                       .arg(YardstickWert(*satz, e.IndYstK)),
                                   QStringLiteral("obwohl Yardstick-Wertung vorgesehen ist!"), {}, AuswertungNicht});
        if (art == QLatin1Char('I') && satz->TMF == 0.0f)
            r.Meldungen << Zeilen({BootZeile(*satz), QStringLiteral("Es wurde kein Zeit-Faktor (TMF) eingegeben, "),
                                   QStringLiteral("obwohl ORC-Club-Wertung nach dem Zeit/Zeit-System vorgesehen ist!"),
                                   {}, AuswertungNicht});
        // One missing factor is enough, and a boat lacking both still gets one message.
        if (art == QLatin1Char('G') && (satz->PLT == 0.0f || satz->PLD == 0.0f))
            r.Meldungen << Zeilen({BootZeile(*satz),
                                   QStringLiteral("Es wurde kein PLT-Faktor oder kein PLD-Faktor eingegeben, "),
                                   QStringLiteral("obwohl ORC-Club-Wertung nach dem Zeit/Distanz-System vorgesehen ist!"),
                                   {}, AuswertungNicht});

        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!WfGewertet(e.Wf, w))
                continue;
            const TWfErgebnis &erg = satz->WfErg[w];
            const QString &k = erg.Kuerzel;
            // The class's result type decides which field must be filled. With ErgArt "Z" a boat
            // with rank 5 but time 0 has no value; with "R" the same entry is complete.
            const bool ohneWert = zeitErgebnis ? erg.GesegZeit == 0 : erg.GesegRang == 0;
            // Any code excuses a missing rank or time here. A checked FinalFlotteBox lifts this
            // test for all scored races, since a fleet final that was not sailed leaves boats
            // without results.
            if (k.isEmpty() && ohneWert && !e.FinalFlotteBox)
                r.Meldungen << Zeilen({WfZeile(*satz, w), QStringLiteral("Ergebnis-Daten unvollständig eingegeben!"),
                                       AuswertungNichtKurz});
            const bool wiedergutKuerzel =
                k == QLatin1String("RDG") || k == QLatin1String("SCP") || k == QLatin1String("DPI");
            // Below 0 is no redress or penalty place: refused like a missing one (-1).
            if (wiedergutKuerzel && erg.WiedGutPkt < 0.0f)
                r.Meldungen << Zeilen({WfZeile(*satz, w), QStringLiteral("Kennzeichen RDG, SCP oder DPI, aber keine "),
                                       QStringLiteral("Wiedergutmachung bzw. Strafe eingegeben!"), AuswertungNichtKurz});
            // The counterpart of the test above, with -1 as the mark for "nothing entered". RDG
            // with 4.5 passes both tests, 4.5 without a code is refused here, and -1 without a
            // code passes.
            if (!wiedergutKuerzel && erg.WiedGutPkt > -1.0f)
                r.Meldungen << Zeilen({WfZeile(*satz, w), QStringLiteral("Wiedergutmachung bzw. Strafe eingegeben,"),
                                       QStringLiteral("aber keine Kennzeichen RDG, SCP oder DPI vorhanden!"),
                                       AuswertungNichtKurz});
            // The exception to the rule that a code excuses a missing value: a ZFP penalty builds
            // on the sailed result, so one must exist. FinalFlotteBox does not lift this test.
            if (k == QLatin1String("ZFP") && ohneWert)
                r.Meldungen << Zeilen({WfZeile(*satz, w),
                                       QStringLiteral("Kennzeichen \"ZFP\"  (Z-Flaggen-Strafe), aber es wurde kein "
                                                      "gesegelter Rang "),
                                       QStringLiteral("bzw. keine gesegelte Zeit eingegeben!"), AuswertungNichtKurz});
        }
    }

    // A race flagged "1" is in both loops of a method below: the second leaves its missing texts
    // to the first.
    const auto schonGeprueft = [&e](int w) { return WfKennung(e.Wf, w) == QLatin1Char('1'); };
    // A text of blanks counts as missing, so it gets the "not entered" message and not the one
    // about an invalid number.
    const auto leer = [](const QString &text) { return text.trimmed().isEmpty(); };

    if (art == QLatin1Char('S')) {
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!WfSerie(e.Wf, w))
                continue;
            // Length and current are tested independently, so a race lacking both yields two
            // messages.
            if (leer(e.Bahn[w]))
                r.Meldungen << BahnFehltStrom(e.KlNr, w);
            if (leer(e.Strom[w]))
                r.Meldungen << StromFehlt(e.KlNr, w);
        }
        // The current formula divides by the course length and by Y x X: refuse any race
        // where one of them is not above 0.
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!WfGerechnet(e.Wf, w))
                continue;
            // True for every race flagged "1", whether or not the first loop had something to
            // report. It is therefore consulted only in the branches for empty texts, where that
            // loop is certain to have added its message.
            const bool schonGemeldet = schonGeprueft(w);
            // Cleared instead of leaving the loop at once, so a wrong length does not hide a wrong
            // current. Only a race with two usable values reaches the boats below.
            bool rechenbar = true;
            if (leer(e.Bahn[w])) {
                if (!schonGemeldet)
                    r.Meldungen << BahnFehltStrom(e.KlNr, w);
                rechenbar = false;
            } else if (ZahlTextLesen(e.Bahn[w]) <= 0.0f) { // also a text that is no number
                // One comparison covers all cases, because ZahlTextLesen gives -1 for a text that
                // is no number: "abc", "0" and "-2" all end here.
                r.Meldungen << BahnUngueltigStrom(e.KlNr, w, e.Bahn[w]);
                rechenbar = false;
            }
            if (leer(e.Strom[w])) {
                if (!schonGemeldet)
                    r.Meldungen << StromFehlt(e.KlNr, w);
                rechenbar = false;
            } else if (!IstZahl(e.Strom[w])) {
                // Here the text only has to be a number. A current of 0 is valid, as the formula
                // then gives X = 1 for any sailed time.
                r.Meldungen << StromUngueltig(e.KlNr, w, e.Strom[w]);
                rechenbar = false;
            }
            if (!rechenbar)
                continue;
            const float bahn = ZahlTextLesen(e.Bahn[w]);
            const float strom = ZahlTextLesen(e.Strom[w]);
            for (const TWertSatz *satz = WertListeKopf; satz != nullptr; satz = satz->Nachf) {
                const int y = YardstickWert(*satz, e.IndYstK);
                // Boats with Ystck 0 are passed over in both branches, since the boat loop has
                // already reported them. An effective yardstick of 0 or less is reported first,
                // and X is then not tested for that boat.
                if (satz->Ystck != 0 && y <= 0) {
                    r.Meldungen << Zeilen({WfZeile(*satz, w),
                                           QStringLiteral("Die wirksame Yardstick-Zahl  %1  ist 0 oder kleiner!").arg(y),
                                           QStringLiteral("Die Strom-Formel teilt durch die Yardstick-Zahl."),
                                           AuswertungNichtKurz});
                } else if (satz->Ystck != 0 &&
                           StromFaktorX(satz->WfErg[w].GesegZeit, bahn, strom, e.StromFaktor) <= 0.0f) {
                    // Example with F 0.75 and L 10 km: 2 hours at 4 km/h give X = 1 - (2 x 0.75 /
                    // 10) x 4 = 0.4, which passes; at 8 km/h X is -0.2 and the boat is reported. A
                    // boat without a sailed time has T = 0, hence X = 1, and passes.
                    r.Meldungen << Zeilen(
                        {WfZeile(*satz, w),
                         QStringLiteral("Der Strom-Wert  X = 1 - (T x F / L) x S  ist 0 oder kleiner!"),
                         QStringLiteral("(T gesegelte Zeit in Stunden, F Strom-Faktor, L Bahnlänge, S Stromstärke)"),
                         QStringLiteral("Bitte überprüfen Sie die gesegelte Zeit, die Bahnlänge und die Stromstärke."),
                         AuswertungNichtKurz});
                }
            }
        }
    }

    if (art == QLatin1Char('G')) {
        for (int w = 1; w <= MaxWettfahrten; ++w)
            if (WfSerie(e.Wf, w) && leer(e.Bahn[w]))
                r.Meldungen << BahnFehltDistanz(e.KlNr, w);
        // The final races are computed too and must not run on a missing length.
        for (int w = 1; w <= MaxWettfahrten; ++w) {
            if (!WfGerechnet(e.Wf, w))
                continue;
            if (leer(e.Bahn[w])) {
                if (!schonGeprueft(w))
                    r.Meldungen << BahnFehltDistanz(e.KlNr, w);
            } else if (!IstZahl(e.Bahn[w])) {
                // Unlike the current formula, which divides by the length, this scoring only asks
                // for a readable number.
                r.Meldungen << BahnUngueltigDistanz(e.KlNr, w, e.Bahn[w]);
            }
        }
    }

    if (!r.Meldungen.isEmpty()) {
        r.SchlussMeldung = Zeilen(
            {QStringLiteral("Die gesegelten Ergebnisse für die zu wertenden Wettfahrten oder die Yardstickzahlen oder"),
             QStringLiteral("andere erforderliche Daten wurden unvollständig eingegeben!"), {},
             QStringLiteral("Bitte überprüfen Sie die Ergebnis-Eingabe."),
             QStringLiteral("Die Auswertung wurde abgebrochen!")});
        // Returning here leaves StreicherWarnung empty, so the question about the discards is put
        // only when nothing else stops the run.
        return r;
    }

    // Two discards with three scored races pass, three with three warn. With no scored race the
    // warning comes even for 0 discards, because 0 >= 0 holds.
    if (e.AnzStrei >= r.AnzGewerteteWf)
        r.StreicherWarnung = Zeilen(
            {QStringLiteral("WARNUNG !"),
             QStringLiteral("Die Anzahl Streicher ist gleich oder größer als die Anzahl der zu wertenden Wettfahrten !"),
             {}, QStringLiteral("Die Auswertung abbrechen?")});
    return r;
}

} // namespace tmk
