// What the sailors page shows for the regatta's options and the chosen class (or all classes):
// which columns of the boat's row, which birth-date and number fields of the crew rows, which
// grid columns, and whether the handicap block moves to a second line. Computed without any
// widget, from the options handed in and the class table; SeglerSeiteEinrichten applies it.
#pragma once
#include <QSet>
#include <QString>

#include <array>

namespace tmk {

// The options of the regatta that the layout reads (the check boxes of the options dialog;
// "M-Kart" and "S-Anw" count only while their box is enabled too).
struct TSeglerOptionen {
    bool Land = false;            // nation codes shown (LandAnzeigen)
    bool YachtName = false;       // CBYachtName
    bool BugNr = false;           // CBBugNr: bow numbers instead of yacht names
    bool DSVUnterdrueckt = false; // CBDSV
    bool JGLang = false;          // CBJGLang: birth dates instead of two-digit years
    bool NachmeldeGeld = false;   // CBNachmeldeGeld
    bool YstKorr = false;         // CBYstKorr
    bool MeldeKarte = false;      // CBMeldeKarte
    bool SegelAnweisung = false;  // CBSegelAnweisung
    bool CheckIn = false;         // CBCheckIn
    int SekWert = 0;              // SpinSekWert: secondary classes a boat may carry, 0 to 5
};

struct TSeglerSeitenPlan {
    // Conditions of the class (or of all classes).
    bool Jahrgang = false;
    std::array<bool, 7> Crew{};   // [r]: crew member r (2 to 6) present
    bool Block = false;           // the handicap block
    int Sek = 0;                  // secondary-class columns shown
    // The row's width T (the freed widths of the original design) and the second-line variant.
    int T = 0;
    bool Kompakt = false;
    // The yacht column: the field its edit shows and its caption.
    QString YachtFeld, YachtText;
    // Visible controls of the panel by edit name (row 1 and the crew's birth fields), and
    // visible grid columns by name, among those the layout decides.
    QSet<QString> Felder;
    QSet<QString> Spalten;
};

// The compact variant: on an 800-pixel screen when T > 670, on a 1024-pixel one when T > 860.
bool KompaktVariante(int t, int bildschirmBreite);
// The layout for the options, AlleKlassen, SeglerKlNr and the class table as they stand, on a
// screen of this width.
TSeglerSeitenPlan SeglerSeitePlanen(const TSeglerOptionen &o, int bildschirmBreite);

// The crew rows' edits: prefix of crew member r ("Vsch", "Vsch2", "Crew4" .. "Crew6").
QString CrewPraefix(int r);
// The edits of row 1 that belong to the handicap block, in their order.
const QStringList &BlockEdits();

} // namespace tmk
