// The rules of the race protocol Wf: the key KlWf that every post builds from the class chosen
// on the race-protocol page, the race number and the status (one counting protocol per class
// and race, up to nine abandoned starts); the list of the page class's keys, which the events
// keep equal to the table; the checks of the two clock-time fields; the mean speed; the
// conversions of wind force and course length between their units; and the copy of a value
// into the protocols of the other chosen classes.
//
// No widget here. What the events need of the race-protocol page goes through Oberflaeche()
// (store/Oberflaeche.h, the Wf... calls); without the work form (the rules tested alone) the
// events work on the table only.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

// The keys KlWf of the protocols of the class the race-protocol page shows (ProtKlNr).
extern QStringList KlWfListe;
// The key of the protocol record before its edit or delete; empty for a new record.
extern QString AlterKlWf;

// Binds the events of Wf and of its fields WfStart and WfEnde (once, when the module is made).
void WfRegelnBinden();

// The key of class kl and race w with the status part art: "0305" + art.
QString KlWfSchluessel(int kl, int w, const QString &art);
// The status part of the key of a protocol whose WfArt is wfArt: "V1", "K1", "G1" for a counting
// race ("Voll-Wf", "Kurz-Wf", "Gültige Wf"), "A" for an abandoned start (a digit 1 to 9 follows),
// empty for any other.
QString KlWfArt(const QString &wfArt);

// The box for a race number that is none of 1 to 15.
void WfNrUngueltigMelden(const QString &text);

// The clock-time check "hh:mm": false after its warning box for a text that is no such time.
// Only the digits 1, 2, 4 and 5 are looked at, so "12x30" passes.
bool UhrzeitPruefen(const QString &text);

// Converts a course length (modes 1 sea miles to km, 2 km to sea miles) or a wind force
// (3 Beaufort to m/s, 4 Beaufort to knots, 5 m/s to Beaufort, 6 m/s to knots, 7 knots to
// Beaufort, 8 knots to m/s). A wind text may be a range "3-4"; a "," or "." between digits is a
// decimal mark. Empty when nothing can be converted.
QString WindStaerkeUmrechnen(int modus, const QString &text);

// Field numbers of WfProtokollUebertragen.
enum WfFeld {
    WfFeldStartDatum = 1,
    WfFeldWfStart,
    WfFeldZielErster,
    WfFeldWfEnde,
    WfFeldWindStaerke,
    WfFeldWindSt,
    WfFeldWindRichtung,
    WfFeldBahnLaenge,
    WfFeldBahnL,
    WfFeldWindStKn
};

// The field of a field number ("StartDatum" for 1 ...); empty for another number.
QString WfFeldName(int feld);

// Copies the value into field feld of the protocol of the same race of every other class chosen
// for the race protocol (WfWahl, in use), where that protocol exists. The current Wf record must
// be a counting race; an abandoned start is copied nowhere.
void WfProtokollUebertragen(int feld, const QString &wert);

} // namespace tmk
