// The kangaroo start list: for the boats of the kangaroo class, each boat's start offset in one
// race from the planned race duration. The boat with the highest yardstick (the "Nullboot") starts
// first; every other starts later by the share of the duration its yardstick lies below that one:
// offset = (highest - own) x duration / highest, to the whole second, halves to the even second.
//
// The dialog that shows the list (entry/drucken/KaenguruhStartDialog) reads the boats through this unit and hands
// the lines to the report (lists/formulare/KaenguruhStartliste) through DruckWerte.
#pragma once
#include <QString>
#include <QStringList>

namespace tmk {

// One entry per boat of the list, in start order: the key (200 minus the yardstick, three digits
// at least), the sail number right-aligned in 10, the yacht name (with the option only), the boat
// type, the helmsman; each followed by ";". The work form holds it as KaenguruhListe.
extern QStringList KaenguruhListe;
// The highest yardstick of the list, the Nullboot's (0 while the list has no boat).
extern int KaenguruhMaxYst;

struct TKaenguruhEingabe {
    int KlNr = 0;          // the kangaroo class
    int DauerSek = 0;      // the planned race duration
    bool YstKorr = false;  // CBYstKorr: individual yardstick corrections count
    bool YachtName = false; // CBYachtName: the yacht names are listed
    int NamensFolge = 1;   // the name order of the lists
};

struct TKaenguruhErgebnis {
    // The list box's lines: TAB, yardstick (three digits at least), TAB, offset "hh:mm:ss", TAB,
    // sail number (right-aligned in 10), TAB, yacht name, TAB, boat type (21 at most), TAB, helmsman.
    QStringList Zeilen;
    bool OhneYardstick = false; // a boat of the class has no yardstick
    // Boats whose yardstick (after the correction) is no whole number above 0, one line each.
    QStringList Ungueltig;
};

// The list of the class from the view SeSta (all its records in their primary order; the view is
// given back as it was, also after a failure, with its bound controls released). Boats without a
// valid yardstick are left out. Fills KaenguruhListe and KaenguruhMaxYst. A failure while the
// boats are read is reported as 822, one while the lines are computed as 823, and passed on.
TKaenguruhErgebnis KaenguruhListeBerechnen(const TKaenguruhEingabe &eingabe);

// The planned duration "hh:mm" in seconds: the hours from its first two characters, the minutes
// from its fourth and fifth; blanks in either count as missing digits.
int KaenguruhDauer(const QString &text);

// A boat's start offset in seconds.
int KaenguruhVersatz(int maxYst, int yst, int dauerSek);

} // namespace tmk
