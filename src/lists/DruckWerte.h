// What the lists read of the options dialog and the print page, handed down as plain values.
// The page that starts a list (print page, kangaroo dialog, sailors page) fills DruckWerte right
// before the run; the report forms and list writers read nothing but these values of the forms
// above them.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

namespace tmk {

// The options dialog's settings the lists use.
struct TListenOptionen {
    bool Footer = false;                 // CBFooter: advertising graphic at the foot of the pages
    bool Margins = false;                // CBMargins: larger top and bottom margins
    int TopMargin = 0, BottomMargin = 0; // SpinTopMargin, SpinBottomMargin (mm, added to 8 and 6)
    int Sprache = 1;                     // ComboSprache's item index + 1; -1 without a choice
    bool Grafik = false;                 // CBGrafik: logo at the top left
    bool LogoGeladen = false;            // Image1 holds a picture
    QImage Logo;                         // Image1's picture
    int LogoForm = 1;                    // RBtnGrafik1 square, 2 landscape, 3 portrait
    int NamensFolge = 1;                 // RBtnDrOpt1 to RBtnDrOpt3
    bool YachtName = false, YachtNameDr = false; // CBYachtName, CBYachtNameDr
    bool BugNr = false, BugNrDr = false;         // CBBugNr, CBBugNrDr
    bool DSV = false;                            // CBDSV: federation numbers suppressed
    bool CheckIn = false;                        // CBCheckIn
    bool MeldeKarte = false;                     // CBMeldeKarte: entry cards are registered
    bool SegelAnweisung = false;                 // CBSegelAnweisung: issued instructions are registered
    bool Schiedsrichter = false;                 // CBSchiedsrichter: the umpire is named
    bool NamenNeben = false;                     // CBTextDatei: crew side by side in the text files
    bool YstKorr = false;                        // CBYstKorr: individual yardstick corrections
    bool JGLang = false;                         // CBJGLang: long birth dates (ddmmyy)
    int SekWert = 0;                             // SpinSekWert: further classes a boat may have, 0 to 5
    int WindEinheit = 3;                         // RBtnWind1 m/s, 2 Beaufort, 3 knots
    int BahnEinheit = 2;                         // RBtnBahn1 km, 2 sea miles
    // The HTML page head: RBtnHTMLErweit, and its nine lines (ChBoxOptClub ... ChBoxOptRevier)
    // with their sizes (SpinEdOptClub ... SpinEdOptRevier, 1 to 4); index 0 unused.
    bool HTMLErweitert = false;
    std::array<bool, 10> HTMLZeile{};
    std::array<int, 10> HTMLGroesse{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The organiser (EdEinstCl, EdEinstClub, EdEinstStrasse, EdEinstOrt, EdEinstTel, EdEinstRevier).
    QString EinstCl, EinstClub, EinstStrasse, EinstOrt, EinstTel, EinstRevier;
};

// The print page's options.
struct TDruckSeitenWerte {
    int ErgStatus = 0;         // CbDrErg: 0 provisional intermediate, 1 intermediate, 2 final result
    bool Wind = true;          // CbDrWind
    bool WfZeit = false;       // CbDrWfZeit
    bool RegHinweis = false;   // CbDrRegHinweis
    QString WfNr;              // EdDrWfNr as typed
    int LeerZeilen = 0;        // SpinEdDrLeerZ
    QString Spalten;           // CbDrSpalt: "Auto", "1", "2", "3"
    int SeglerWahl = 0;        // CbDrSeg: 0 all, 1 with check-in, 2 without
    int MaxBoote = 0;          // SpinEdDrBoote
    int TeamStreicher = 0;     // SpinEdTeamStreich
    bool SekEigenstaendig = false; // the scoring page's RBtnWe1: a secondary class scored on its own
    int DruckenVon = 1;        // RbDrClubName 1, RbDrBoot 2, RbDrYstK 3, RbDrORC 4
    int BooteWahl = 0;         // RBtnDrAlleBoote 1, RBtnDrErstesDrittel 2, RBtnDrErsteBoote 3; 0 none
    int AnzahlBoote = 0;       // SpinEdDrAnzahl
    bool OhneClub = false;     // CbDrSiegEhr: prize giving without club and federation number
    bool Wohnort = false;      // CbDrPresse: press list with the helmsman's home town
    // Set by a list that caps the boat count to the class's boats (-1: untouched); the page then
    // sets SpinEdDrAnzahl's maximum and value to it.
    int AnzahlBooteGekappt = -1;
    // Set by a list that puts the page's boat selection back (-1: untouched); the page then
    // shows that choice of CbDrSeg (the entry list with club names: 0, "Alle").
    int SeglerWahlGesetzt = -1;
};

// The kangaroo dialog's list as the report prints it.
struct TKaenguruhWerte {
    QStringList Zeilen;   // the lines of lbKaenguruh (each begins with a TAB)
    QString KlNr, KlName; // EdUKlNr, EdUKlName
    int WfNr = 0;         // SpinUWfNr
    QString Dauer;        // EdUWfDauer ("hh:mm")
    int MaxYst = 0;       // the Nullboot's yardstick
};

struct TDruckWerte {
    TListenOptionen Optionen;
    TDruckSeitenWerte Seite;
    TKaenguruhWerte Kaenguruh;
};

// The values of the list being made.
extern TDruckWerte DruckWerte;

// The program's name and version for the credit line of the lists.
extern QString ProgrammBezeichnung;

} // namespace tmk
