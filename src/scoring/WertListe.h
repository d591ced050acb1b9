// The scoring list: one record per boat of the class being scored, with its entries for all 15
// races, kept as a doubly linked list that every reader walks from WertListeKopf through Nachf.
#pragma once
#include "store/ErgRegeln.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tmk {

constexpr int MaxWettfahrten = 15;

// One boat in one race. 0 means "none" for ranks, places and times; -1 for WiedGutPkt.
struct TWfErgebnis {
    std::int16_t GesegRang = 0;   // sailed rank
    std::int32_t GesegZeit = 0;   // elapsed time in whole seconds
    std::int32_t BerechZeit = 0;  // corrected time in whole seconds
    QString Kuerzel;              // result code, empty for a normal result
    float WiedGutPkt = -1.0f;     // redress points ("RDG") or penalty places ("SCP", "DPI")
    std::int16_t BerechRang = 0;  // computed place
    float WfPkt = 0.0f;           // race points; negative marks a discarded score
    std::int16_t AnzZFP = 0;      // number of Z-flag penalties
    bool PktGespeichert = false;  // the results table held points for the race when loaded
};

// Index w holds race w (1 to 15); index 0 is never used.
using TWfErgebnisse = std::array<TWfErgebnis, MaxWettfahrten + 1>;

// Longest texts the record fields hold; the load cuts longer texts to these.
constexpr int LaengeSSNr = 22;
constexpr int LaengeNat = 3;
constexpr int LaengeSNr = 10;
constexpr int LaengeYachtName = 16;
constexpr int LaengeSteuermann = 20;
constexpr int LaengeStmClub = 8;
constexpr int LaengeBoot = 15;
constexpr int LaengeKuerzel = 3;

// One boat.
struct TWertSatz {
    QString SSNr;
    QString Nat;
    QString SNr;
    QString YachtName;
    QString Steuermann;
    QString StmClub;
    QString Boot;
    std::int16_t Ystck = 0;   // yardstick number, 0 = none
    std::int16_t YstckK = 0;  // individual yardstick correction
    float TMF = 0.0f;         // time-on-time factor (from the field ILC)
    float GPH = 0.0f;
    float PLT = 0.0f;         // time factor of time on distance
    float PLD = 0.0f;         // distance factor of time on distance
    std::int16_t PKl = 0;     // primary class
    std::int16_t GesamtRg = 0;
    float GesamtPk = 0.0f;    // total; after a run the total less the discarded scores
    float GleichKennz = 0.0f; // tie key during a run, ranking-list points after it
    float GleichKennz2 = 0.0f;
    TWfErgebnisse WfErg;
    std::int32_t SortWert = 0;
    TWertSatz *Vorg = nullptr;
    TWertSatz *Nachf = nullptr;
};

// The list and its cursors.
extern TWertSatz *WertListeKopf;
extern TWertSatz *WertListeEnde;
extern TWertSatz *WertSatzAkt;
extern TWertSatz *WertSatzNachf;
extern TWertSatz *WertSatzGleich;
extern TWertSatz *WertSatzGleichEnde;
extern TWertSatz *WertSatzHilf;
// Records in the list; the load counts, the run lowers it when it removes records.
extern int AnzWertSaetze;
// Highest race number with results of the loaded class (0 = none) and in the results table.
extern int AnzErgWf;
extern int MaxErgWfx;

// Blank boat part, 15 blank race entries and the record the load builds a boat in.
extern TWertSatz WertSatzVorlage;
extern TWfErgebnisse WfErgebnisVorlage;
extern TWertSatz WertSatzPuffer;

// Markers of the last run: 0 discard, 1 "RDG", 2 "SCP" or "DPI", 3 "ZFP", 4 points of a
// DNF-type code, 5 points of "DNA", 6 "DPI".
using TLegendenKennz = std::array<bool, 7>;
extern TLegendenKennz LegendenKennz;
// Legend lines of the last run, separated by a carriage return.
extern QString LegendenText;
// Course length and current per race of the loaded class, as typed in the race protocol.
extern std::array<QString, MaxWettfahrten + 1> BahnLaengen;
extern std::array<QString, MaxWettfahrten + 1> WfStrom;
// The race flags "0" to "5" of the current class, character w-1 for race w.
extern QString GewerteteWf;

// Appends a record built from the two templates and makes it current; does not count it.
void WertSatzAnhaengen();
// Frees every record; head, tail and current record become none. AnzWertSaetze stays.
void WertListeFreigeben();
// Removes the current record; the record after it (or the new tail) becomes current.
// The caller lowers AnzWertSaetze.
void WertSatzEntfernen();
// Stable ascending sort by SortWert (boats with equal keys keep their order); relinks the list.
void WertListeSortieren();
// Links the records in the given order; head and tail follow.
void WertListeNeuVerketten(const std::vector<TWertSatz *> &folge);
// A scratch vector of records kept between calls, so that the sorts of a run do not allocate.
// Its contents are the caller's until the next call of a routine that uses it.
std::vector<TWertSatz *> &FolgePuffer();
// Exchanges x with its successor by relinking; x must have one.
void WertSatzMitNachfTauschen(TWertSatz *x);
// Blanks both templates and copies them into WertSatzPuffer.
void WertVorlagenLeeren();

// KuerzelNr, the number of a result code, is the store's (store/ErgRegeln.h).
// "RDG", "ZFP", "SCP", "DPI": a sailed rank or time still counts.
bool IstZielKuerzel(const QString &kuerzel);
// "DNF", "RET", "OCS", "DSQ", "DNE", "BFD", "SRS", "DNS", "DNC", "DGM".
bool IstDnfKuerzel(const QString &kuerzel);
bool IstDnaKuerzel(const QString &kuerzel);

// Flag of race w (1 to 15) in a flags text; '0' where the text is too short.
QChar WfKennung(const QString &flags, int w);
// A race flagged "1" to "5".
bool WfGewertet(const QString &flags, int w);
// A race flagged "1" or "2": a race of the series proper, which may be discarded.
bool WfSerie(const QString &flags, int w);
// A race flagged "1", "3" or "4": its corrected times, places and points are computed.
bool WfGerechnet(const QString &flags, int w);

// Numbers as a message lists them: "1", "1 und 2", "1, 2 und 3".
QString ZahlenAufzaehlung(const std::vector<int> &zahlen);

// "Surname  F." for the list; the surname alone when there is no first name; cut to 20.
QString SteuermannText(const QString &name, const QString &vorname);

// Reads a stored race-points text: brackets and marker letters fall away, and "," or "." both
// count as the decimal mark. -1 (and *ok false) when no number is left.
float WfPktTextLesen(const QString &text, bool *ok = nullptr);

} // namespace tmk
