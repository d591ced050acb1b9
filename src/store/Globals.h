// The program-wide state: the one set of variables every part of the program reads and writes,
// with the numbered error report, the unsaved-data state and the small text and number helpers
// nearly every routine calls. Each variable is declared here once; the routines that set and
// test it say what it drives. The scoring list and its counters (WertListeKopf ..., AnzErgWf,
// MaxErgWfx, GewerteteWf, LegendenKennz) live with the scoring, in scoring/WertListe.h.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace tmk {

// ---------------------------------------------------------------- records

// One scoring class of the in-memory class table (loaded from the classes file).
struct TKlassenDaten {
    bool Belegt = false;
    bool ErgWahl = false;
    bool DruckWahl = false;
    bool WfWahl = false;
    QString KlName;     // at most 25
    QString Wert_Art;   // "K", "Y", "S", "I", "G"
    QString Erg_Art;    // "R", "Z", "U", "S"
    bool KaenguruhKlasse = false;
    int16_t HoechsterRang = 0;
    int16_t Anz_Strei = 0;
    QString Pkt_System; // "LPS" or "BPS"
    bool RL_Wert = false;
    float Q_Fakt = 0.0f;
    bool Gewertet = false;
    int16_t MschSt = 0;
    bool Jahrgang = false;
    bool TeamWertung = false;
    bool GR_Wert = false;
    bool SekNachwertung = false;
    bool MOF = false;
    int16_t FinalRolle = 0;
    int16_t Anz_Segler = 0;
    QString Kl_Art;     // "P" or "S"
    bool PrimWert = false;
    bool LegRDG = false;
    bool LegSCP = false;
    bool LegZFP = false;
    bool LegKuerzel = false;
    bool LegDNA = false;
};

// Group (fleet) scoring parameters.
struct TGrupParameter {
    int16_t GrupArt = 0;
    int16_t GrupZahl = 0;
    int16_t GrupPaare = 0;
    int16_t GrupGoldZahl = 0;
    int16_t GrupGoldKlNr = 0;
    int16_t GrupSilberKlNr = 0;
    bool GrupWfn = false;
    std::array<int16_t, 6> GrupKlassen{}; // up to 4 primary, then up to 2 secondary classes
};

// Championship final-series parameters (stored in Regatta: HTM_Param, MOF_FinWf, MOF_Parameter).
struct TMOFParameter {
    bool MOFAktiv = false;         // set whenever the record is read from the page or stored
    bool FinalParam = false;       // the parameters of the final are set; the final phase began
    bool FinalWfGewertet = false;  // the final race of the final class has been scored
    int16_t FinalWf = 0;           // number of the final race, 1 to 15 (0 = none)
    int16_t FinalBoote = 0;        // boats in the final
    float PktMulti = 0.0f;         // multiplier of the final race's points: 1.0, 1.5 or 2.0
    int16_t QualiPKl = 0;          // the qualification class
    int16_t FinalPKl = 0;          // the final class
    int16_t FlottGrup = 0;         // number of fleet groups, 1 to 3
    bool FlottMehrere = false;     // the fleet had more than one group at the last set-up
    int16_t Flott1PKl = 0;
    int16_t Flott2PKl = 0;
    int16_t Flott3PKl = 0;
    int16_t FlottenSKl = 0;        // secondary class of the fleet's overall result
    int16_t GesamtSKl = 0;         // secondary class of the overall result
    bool FlotteNichtGesegelt = false;
};

// The staged result of one boat in the current race, written to the results table.
struct TErgebPuffer {
    bool SegGeaendert = false;
    bool SegZEGeaendert = false;
    bool SegDrGeaendert = false;
    QString SSNr;       // 22
    int16_t WfNr = 0;
    QString GesegRang;  // 3
    QString IndStartZt; // 8
    QString GestopZeit; // 8
    QString GesegZeit;  // 8
    QString WiedGutPkt; // 5
    QString DNF;        // 3
    int16_t AnzZFP = 0;
    QString PKlGr;      // 2
};

// ---------------------------------------------------------------- error report, unsaved data

extern int FehlerNr;
extern bool RegattaAenderungOffen;
extern bool NachwertungAktiv;
extern bool SpeichernLaeuft;
extern bool ImportLaeuft;
// A routine of the program edits and posts records itself (the boat count, the write-back of a
// scoring run): the dataset rules then check no typed input. Like the flags above it is set for
// a scope only, with QScopedValueRollback, never inferred from a table's or a control's state.
extern bool RoutinePostet;

// ---------------------------------------------------------------- folders and file names

extern QString ProgrammOrdner; // with a trailing separator
extern QString DatenOrdner;
extern QString BeispielOrdner;
extern QString IniOrdner;
extern QString ProgrammIniDatei;
extern QString DateiName;
extern QString DateiNameAlt;
extern QString DateiBasis;
extern QString RegattaDatei, KlassenDatei, SeglerDatei, ErgebDatei, WfDatei, CrewDatei;
extern QString StammDatei, ClubsDatei, BooteDatei;
// The message the automatic open of the club or boat-type database last showed ("" after an
// open): a database the user removed is reported once per session, not on every new regatta.
extern QString ClubsAutoMeldung, BooteAutoMeldung;
// Save as runs for the file that new has just made; open takes StammDatei without its dialog.
extern bool StammNeuAngelegt, StammOhneDialog;
// The table file that failed to be created or opened ("" when none did) and the reason, the
// system's text made German; the boxes of the file group name both.
extern QString FehlerDatei, FehlerGrund;
// Inside a catch block: notes the file and the reason of the exception being handled, unless a
// failure was noted already (the first one is the cause; later ones follow from it).
void FehlerDateiMerken(const QString &datei);
extern QString GrafikNamen;
extern QString FooterGrafikDatei;

// ---------------------------------------------------------------- class, race, class table

extern int AktKlNr;
extern int AktWfNr;
extern int AlteKlNr;
extern int NeueKlNr;
extern bool KlNrOk;
extern int ProtKlNr;
extern int MaxMschSt;
extern bool KlasseMitJahrgang;
extern bool KlasseMitZeiten;
extern std::array<TKlassenDaten, 16> Klasse; // index 0..15; 1..15 are the class numbers
extern bool ListenWertung;

// ---------------------------------------------------------------- editing a sailor record

extern bool SeglerNummerierung;
extern QString VorherNat, VorherSNr, VorherSSNr;
extern int VorherPKl;
extern bool PKlGeaendert;
extern bool PKlAbweichend;
extern bool SegelNrGeaendert;
extern bool SNrEditGeaendert;
extern bool ClubExitAusPost;
extern bool SeGridWertGeaendert;
extern QString AlteSSNr;
extern std::array<QString, 14> SeglerFeldWert;
extern std::array<bool, 14> SeglerFeldGeaendert;
extern bool MehrfachUebernahme; // the noted changes are being written to the marked boats
extern bool AlleKlassen;
extern int16_t SeglerKlNr;
extern int PruefKlNr;
extern int SeGridSpalte, SeGridZeile; // -1 = none pending
extern QString SeGridWert;
extern int SeGridListSpalte;
extern bool BooteAlleZeigen;

// ---------------------------------------------------------------- result entry, race protocol

extern bool ErgEingabeAktiv;
extern bool ZieleinlaufModus;
extern bool RangEinfuegen;
extern QString AlterGesegRang;
extern bool NegZeitMelden;
extern TErgebPuffer ErgebPuffer;
extern bool GrupNachwertungFaellig;
extern bool GrupKlasseGewaehlt;
extern bool GrupHinweisAus;
extern bool ErgAuswahlVerdeckt;
extern bool SeitenWechsel;
extern bool WfMehrereKlassen;
extern bool WfStatistikSchreiben;
extern QString AlterFeldWert;
extern bool SuchFeldFokus;
extern bool ZeitEingabeFehler;
extern bool StartZtMelden;
extern int16_t ErgZeilenZaehler;
extern int ErgKlNr;           // the class of the boat the loading and numbering walks are at
extern bool MehrereKlassen;   // "M" was chosen in the results page's class edit
extern bool ErgKlasseNeu;     // a class was just chosen: the race edit's exit takes the race
extern QString ErgSortSpalte; // "Segel-Nr" or "Rangplatz"

// ---------------------------------------------------------------- lists, options, scoring

extern bool LandAnzeigen;
extern QString HTMLSchriftGroessen;
extern int Listenart;
extern TGrupParameter GrupParameter;
extern TMOFParameter MOFParameter;
extern bool TeamsVorhanden;
// A class marked for team scoring was chosen for the team list (print page); stays set until the
// program ends. Without it the team list prints no team points.
extern bool TeamWertungGewaehlt;
// Boats per team number 1 to 8 of the team list's class, less the team discards (index 0 unused).
extern std::array<int, 9> TeamBootZahl;
extern std::array<QChar, 4> GrupFarben;
extern QString ListenDatei; // name of the text file the text lists and the CSV export write
extern int HilfsZaehler;
extern int QuittungZaehler;
extern bool UTF8CSVNochLesen;

// ---------------------------------------------------------------- look-ups and imports

extern QString SuchErgebnis;
extern bool SucheNachBugNr;
extern QString SuchNrText;
extern bool EntryportImport;
extern bool EnterAlsTab;
extern bool SuchListeEnter;

// ---------------------------------------------------------------- helpers

QString Leerzeichen(int n);           // n blanks (only the low byte of n counts)
QString Rauten(int n);                // n "#" characters
QString OhneFuehrendeLeerzeichen(const QString &s); // the text without its leading blanks
bool NurZiffern(const QString &text, int mode);
float WertPruefen(const QString &text, int kind);
QString ZahlText(int precision, int decimals, float value);
int TextZahl(const QString &text);
// The number of a class or race typed as text: "1" to "9" or "10" to "15"; 0 for any other text.
int KlassenNummer(const QString &text);
// The unsaved-data state: mode 0 is true while nothing is unsaved, 1 marks the regatta saved, 2
// modified. The main window's save action shows it (enabled while data are unsaved).
bool SpeichernStatus(int mode);
// Shows the unsaved-data state on the save action again: a regatta marked modified or an edit of
// one of its tables not yet posted (what is typed counts as a change before it is posted).
void SpeichernStatusAnzeigen();
void FehlerMeldung(int nr);
QString DatumZeitText();

// The folder of the executable, with a trailing separator; tests fix another one with
// SetProgrammOrdnerVorgabe so that the program works in a temporary folder.
QString ProgrammOrdnerErmitteln();
void SetProgrammOrdnerVorgabe(const QString &folder);

// Puts every variable above back to its initial value (start of the program, and tests).
void GlobalsInitialisieren();

} // namespace tmk
