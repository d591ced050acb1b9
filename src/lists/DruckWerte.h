// What the lists read of the options dialog and the print page, handed down as plain values.
// The page that starts a list (print page, kangaroo dialog, sailors page) fills DruckWerte right
// before the run; the report forms and list writers read nothing but these values of the forms
// above them.
#pragma once
#include <QImage>
#include <QString>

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
};

struct TDruckWerte {
    TListenOptionen Optionen;
    TDruckSeitenWerte Seite;
};

// The values of the list being made.
extern TDruckWerte DruckWerte;

// The program's name and version for the credit line of the lists.
extern QString ProgrammBezeichnung;

} // namespace tmk
