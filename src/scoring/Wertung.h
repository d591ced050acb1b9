// The scoring run of one class over the scoring list: checks, corrected times, per-race sorts,
// race points, discards, order by points, tie-break, overall ranks, ranking-list points and
// the legend. Everything here works on the scoring list (WertListe.h) and on the inputs it is
// given; nothing reads a table or a control, and nothing shows a box: message texts are
// returned for the caller to show.
#pragma once
#include "scoring/WertListe.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace tmk {

// The four English legend lines as the list texts 51 to 54 hold them.
std::array<QString, 4> EnglischeLegendenTexte();

// What a run needs to know besides the scoring list. The comments name where the caller
// takes each value from.
struct TWertungEingaben {
    int KlNr = 0;                        // AktKlNr
    QChar WertArt = QLatin1Char('K');    // Klasse[KlNr].Wert_Art: K, Y, S, I, G
    QChar ErgArt = QLatin1Char('R');     // Klasse[KlNr].Erg_Art: R, Z, U, S
    QString PktSystem = QStringLiteral("LPS"); // Klasse[KlNr].Pkt_System
    int AnzStrei = 0;                    // Klasse[KlNr].Anz_Strei (the page's discard spin edit)
    bool RLWert = false;                 // Klasse[KlNr].RL_Wert
    float QFakt = 0.0f;                  // Klasse[KlNr].Q_Fakt
    bool GRWert = false;                 // Klasse[KlNr].GR_Wert
    bool Sekundaer = false;              // Klasse[KlNr].Kl_Art is "S"
    bool MOF = false;                    // Klasse[KlNr] flag MO-F
    int FinalRolle = 0;                  // Klasse[KlNr] final-series role 0, 1, 3, 4, 5
    // Largest Anz_Segler of the primary group classes of GrupParameter after
    // KlassenSeglerZaehlen; used for races flagged "1" of a class with group scoring.
    int GrupGroesste = 0;

    QString Wf = QString(MaxWettfahrten, QLatin1Char('0')); // GewerteteWf
    std::array<QString, MaxWettfahrten + 1> Bahn;  // BahnLaengen (km for "S", sea miles for "G")
    std::array<QString, MaxWettfahrten + 1> Strom; // WfStrom (km/h)

    bool IndYstK = false;         // options: CBYstKorr "Individuelle Yardstick-Korrektur ?"
    float StromFaktor = 0.75f;    // race-protocol page: value of EdWfStromFaktor
    bool Englisch = false;        // options: ComboSprache is "Englisch"
    std::array<QString, 4> LegendeEnglisch = EnglischeLegendenTexte(); // Sprachtexte[2][51..54]

    int Listenart = 0;            // 131: the single-race result list
    int DrWfNr = 0;               // print page: EdDrWfNr, the race of the single-race list

    // Final series: MOFParameter and the final-series page.
    bool FinalParam = false;          // MOFParameter.FinalParam (CbFinalParam checked)
    float PktMulti = 1.0f;            // MOFParameter.PktMulti
    bool FlotteNichtGesegelt = false; // MOFParameter.FlotteNichtGesegelt
    bool FinalFlotteBox = false;      // ChBoxFinalFlotte checked
    int FinalBoote = 0;               // MOFParameter.FinalBoote
    int FlottGrup = 0;                // MOFParameter.FlottGrup
    int Flott1PKl = 0;                // MOFParameter.Flott1PKl
    int FlottenSKl = 0;               // MOFParameter.FlottenSKl
    int GesamtSKl = 0;                // MOFParameter.GesamtSKl

    // Group scoring: GrupParameter.
    int GrupArt = 0;
    int GrupGoldZahl = 0;
    int GrupSilberKlNr = 0;
};

// Counts and code points of one race.
struct TWfStatistik {
    int Gemeldet = 0;        // entered: the boats of the list
    int Gestartet = 0;
    int Gezeitet = 0;        // finished
    int AnzDNA = 0;
    int GruppenGroesse = 0;  // largest group (group scoring), else 0
    float PkDnf = 0.0f;      // points given for a DNF-type code (the last such boat's)
    float PkDna = 0.0f;      // points given for "DNA"
};
using TWfStatistiken = std::array<TWfStatistik, MaxWettfahrten + 1>;

// The checks' verdict. Shown by the caller in this order:
// 1. FinalPhaseMeldung, else GruppenMeldung, when not empty: error box (OK); the run is
//    cancelled.
// 2. Each of Meldungen: error box (OK, Cancel); Cancel cancels at once.
// 3. When Meldungen is not empty: SchlussMeldung as error box (OK); cancelled.
// 4. StreicherWarnung, when not empty: warning box (Yes, No); Yes cancels.
struct TPruefErgebnis {
    QString FinalPhaseMeldung;
    // The overall class of a group scoring takes races its group classes have not scored yet.
    QString GruppenMeldung;
    QStringList Meldungen;
    QString SchlussMeldung;
    QString StreicherWarnung;
    int AnzGewerteteWf = 0;  // races flagged "1" to "5"
    int AnzRangBoote = 0;    // boats with no code or a finishing code in a scored race

    bool Fehler() const { return !FinalPhaseMeldung.isEmpty() || !GruppenMeldung.isEmpty() || !Meldungen.isEmpty(); }
    // The first failing check's text; empty when every check passed.
    QString ErsteMeldung() const;
};

// What a completed run leaves besides the scoring list.
struct TWertungErgebnis {
    TWfStatistiken Wf{};
    int AnzGewerteteWf = 0;
    int AnzRangBoote = 0;
    TLegendenKennz Kennz{};
    QString LegendenText;
    // The class's legend markers for Klasse[KlNr] (Kennz 1 to 5).
    bool LegRDG() const { return Kennz[1]; }
    bool LegSCP() const { return Kennz[2]; }
    bool LegZFP() const { return Kennz[3]; }
    bool LegKuerzel() const { return Kennz[4]; }
    bool LegDNA() const { return Kennz[5]; }
    // The results are due to be written back (not for the single-race list); the caller sets
    // Klasse[KlNr].Gewertet once WertErgebnisseSpeichern has stored them.
    bool Gewertet = false;
    // A race flagged "3" was scored: MOFParameter.FinalWfGewertet := True, ChBoxFinalFlotte
    // enabled, the page "Gruppen" hidden.
    bool FinalWfGewertet = false;
    // Warnings of the 99:59:59 cap in the order they arose; each one an OK box.
    QStringList ZeitWarnungen;
};

// "Z", "U" or "S": the class's results are times, not sailed ranks.
bool IstZeitErgebnis(QChar ergArt);
// Races flagged "1" to "5".
int AnzGewerteteWfZaehlen(const QString &flags);
// The boat has no code or a finishing code in some race that zaehlt accepts.
bool HatRangErgebnis(const TWertSatz &satz, const QString &flags,
                     bool (*zaehlt)(const QString &, int) = WfGewertet);
// Boats with no code or a finishing code in some race flagged "1" to "5".
int RangBooteZaehlen(const QString &flags);
// The legend markers of an entry's code, and the race's code points of a DNF-type code or
// "DNA" (the entry's points, so the last such boat's stand).
void KuerzelKennzeichnen(const TWfErgebnis &erg, TWfStatistik &stat, TLegendenKennz &kennz);

// The checks before a run. Reads the list, changes nothing.
TPruefErgebnis WertungPruefen(const TWertungEingaben &e);

// Everything after the checks: clears the computed values of the races to be computed, then
// statistics, corrected times, sorts and points per race, discards, order by points,
// tie-break, overall ranks, shared ranks, ranking-list points and legend. Also sets the
// globals LegendenKennz and LegendenText.
TWertungErgebnis WertungRechnen(const TWertungEingaben &e);

// The parts of a run, in the order WertungRechnen calls them.
void WertungVorbereiten(const TWertungEingaben &e);
TWfStatistik WfStatistikZaehlen(int w);
// A decimal text of the race protocol, read with the program's decimal mark; -1 when it is no
// number (as the program's number reader gives).
float ZahlTextLesen(const QString &text);
int YardstickWert(const TWertSatz &satz, bool indYstK);
// X = 1 - (T x F / L) x S of the current formula, held as a single.
float StromFaktorX(int gesegZeit, float bahn, float strom, float faktor);
float StromZeitBerechnen(int gesegZeit, int w, const TWertSatz &satz, const TWertungEingaben &e);
// The corrected time of one boat in race w before rounding, held as a single.
float BerechZeitFormel(const TWertSatz &satz, int w, const TWertungEingaben &e);
QString ZeitGrenzeMeldung(std::int64_t sek, int w, const QString &snr);
// Corrected times of every boat in race w, capped at 359999 with a warning each.
void BerechZeitenErmitteln(int w, const TWertungEingaben &e, QStringList &warnungen);
void SortNachGesegRang(int w);
void SortNachGesegZeit(int w);
void SortNachBerechZeit(int w);

// Bonus points of a place: 1 -> 0, 2 -> 3, 3 -> 5.7, 4 -> 8, 5 -> 10, 6 -> 11.7, else q + 6.
float BPSPunkte(int q);
// Places and points of race w in the list's current order; adds them to GesamtPk.
// stat gives the race's DNA count and group size and receives its code points.
void WfPunkteVergeben(int w, const TWertungEingaben &e, TWfStatistik &stat, TLegendenKennz &kennz);

void StreicherAbziehen(const TWertungEingaben &e, TLegendenKennz &kennz);
void SortNachPunkten(const TWertungEingaben &e);
void GleichstandAufloesen(const TWertungEingaben &e);
void GleichstandNachWf(int w);
// Overall ranks; b is the number of ranked boats.
void GesamtRaengeVergeben(const TWertungEingaben &e, int b);
// Shared ranks of boats still tied (only the qualification class of a final series).
void GeteilteRaengeVergeben(int b);
// Ranking-list points into GleichKennz; s is the number of scored races.
void RLPunkteVergeben(const TWertungEingaben &e, int b, int s);

QString LegendeBilden(const TLegendenKennz &kennz, bool englisch,
                      const std::array<QString, 4> &englischeTexte = EnglischeLegendenTexte());

// A secondary class scored through its primary class: removes the boats that do not belong to
// the secondary class (lowering AnzWertSaetze) and gives the rest their overall ranks.
void SekKlasseAusPrimaerWerten(const std::function<bool(const TWertSatz &)> &gehoertDazu,
                               const QString &flags);

} // namespace tmk
