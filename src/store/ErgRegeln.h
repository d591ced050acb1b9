// The rules of result entry in the store: the events of the three views of the sailors file that
// results are typed into (Seg, the results page's entry table; SegZE, the finish-order pick list;
// SegDr, the view ranks are moved through) and of the results table Ergeb; the staging of a
// posted row into ErgebPuffer and its write into Ergeb; and the small facts every part of result
// entry shares: the result codes and what each refuses, empty times, the class start time of a
// race, the sort key of an entry row and the row numbers of finishing order.
//
// Invariants: a row reaches Ergeb only while result entry of a race is set up (ErgEingabeAktiv),
// no re-scoring runs (NachwertungAktiv) and a check or SegPosten marked the row's view in
// ErgebPuffer; the mark is cleared once the row is written. Seg takes no new rows.
//
// No widget here. The results page implements ErgOberflaeche and installs it at start-up;
// without it (the rules tested alone) the events work on the tables only and nothing is checked.
#pragma once
#include "platform/db/Table.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tmk {

// What the events of result entry need of the results page. Every method has the behaviour of a
// page that is not there.
class ErgOberflaeche {
public:
    virtual ~ErgOberflaeche() = default;

    // A post of Seg that no routine makes: the page's checks of the entry edits the user changed
    // (in their fixed order). A refusal shows its box, repairs the row and raises the silent abort.
    virtual void EintragPruefen() {}
    // Seg became current on another boat while entry is set up and its controls follow it: the
    // entry edits are set up for that boat's code and class.
    virtual void ZeileEinrichten() {}
    // Seg (ergeb false) or Ergeb (ergeb true) was closed: the page's class and race are emptied
    // and its areas locked.
    virtual void Geschlossen(bool ergeb) { (void)ergeb; }
};

// Installs the page (nullptr: none).
void SetErgOberflaeche(ErgOberflaeche *o);
ErgOberflaeche &ErgSeite();

// Binds the events of Seg, SegZE, SegDr and Ergeb (once, when the module is made).
void ErgRegelnBinden();

// ---------------------------------------------------------------- staging

// The view a row was posted through: the Z-flag count and the individual start time depend on it.
enum class ErgAnsicht { Seg, SegZE, SegDr };

// Copies the current row of the view into ErgebPuffer for the race AktWfNr (each field cut to
// its width) and writes it into Ergeb.
void ErgebZeileSchreiben(Table &ansicht, ErgAnsicht welche);

// ---------------------------------------------------------------- result codes

// The fifteen result codes in their fixed order; the index is the code's number.
const QStringList &ErgKuerzel();
// The number of a code (0 "RDG" to 14 "DPI"); -1 for a text that is none.
int KuerzelNr(const QString &code);
// The boat did not finish: no sailed rank ("DNF", "OCS", "BFD", "SRS", "DNS", "DNC", "DNA", "DGM").
bool KuerzelOhneRang(const QString &code);
// The boat did not start: no start time ("OCS", "BFD", "DNS", "DNC", "DNA").
bool KuerzelOhneStart(const QString &code);
// No finish: no stopped time ("DNF" and the five without a start).
bool KuerzelOhneZiel(const QString &code);
// Redress points or a penalty go with the code ("RDG", "SCP", "DPI").
bool KuerzelMitPunkten(const QString &code);

// ---------------------------------------------------------------- the row of an entry view

// A field of the view's current row as text.
QString ZeilenWert(Table &t, const char *feld);
// Sets a field of the view's current row; an unchanged value is not written again.
void ZeilenWertSetzen(Table &t, const char *feld, const QString &wert);
// A class number stored as text ("3", "12") as an index of Klasse; 0 for none or one outside it.
int KlassenIndex(const QString &pkl);
// The class of the view's current row (PKl) as an index of Klasse; 0 for none.
int ZeilenKlasse(Table &t);

// ---------------------------------------------------------------- ranks, times, sort keys

// A sailed rank as a number ("03" is 3); -1 for an empty text or one that is not all digits.
int RangZahl(const QString &rang);

// An emptied time edit stores "  :  :" (its blanks cut); it counts as no time, as "" does.
bool ZeitLeer(const QString &zeit);

// The fifteen start slots "hh:mm:ss" of a class's StartZeit: a shorter field is padded with
// "00:00:00" slots (the stored ones stay; a broken last slot is dropped), a longer one cut.
QString StartZeitSlots(const QString &startZeit);
// Slot wf (1 to 15) of a StartZeit, padded as above.
QString StartZeitSlot(const QString &startZeit, int wf);
// The StartZeit of class kl in the classes file, read without moving any view; none when the
// file is closed or has no such class.
std::optional<QString> KlassenStartZeit(int kl);

// The sort key of an entry row: codes after all ranks and times and by code ("7DNF"); in a rank
// class "5" and the rank right-aligned in three characters ("5  3", "5   " without rank); else
// "3000" and the stopped time ("300001:02:03").
QString ErgSortSchluessel(const QString &dnf, const QString &ergArt, const QString &rang, const QString &stopZeit);

// ---------------------------------------------------------------- row numbers

// The entry list holds the rows with Count 1 to this many.
constexpr int ErgZeilenMax = 1998;
// The row number of a boat of a chosen class still without result in finishing order, and one
// that no boat has.
constexpr int ErgZeileOhneErgebnis = 3000;
constexpr int ErgZeileKeine = 4000;

// Hands out the row number of the next boat taken in finishing order: 1000 + ErgZeilenZaehler,
// then advances the counter. A number that would leave the entry list is not handed out: a box
// says so and the result is 0 (the counter stays).
int ZielNrVergeben();

} // namespace tmk
