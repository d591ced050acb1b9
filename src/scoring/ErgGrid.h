// The scoring page's result grid as texts: its columns, widths, headings and cells, built from
// the scoring list after a run. The page copies them into its string grid; nothing here knows a
// widget, so the grid can be checked cell by cell without one.
#pragma once
#include "scoring/WertListe.h"

#include <QString>

#include <vector>

namespace tmk {

// What the grid shows besides the list; the comments name where the page takes each from.
struct TErgGridEingaben {
    bool Land = false;        // LandAnzeigen
    bool YachtName = false;   // options: CBYachtName
    bool Club = false;        // ChBoxWeClub checked
    bool Boot = false;        // ChBoxWeBoot checked
    bool GesZt = false;       // ChBoxWeGesZt checked
    bool BerZt = false;       // ChBoxWeBerZt checked
    QChar WertArt = QLatin1Char('K'); // Klasse[AktKlNr].Wert_Art
    bool Kaenguruh = false;   // Klasse[AktKlNr] kangaroo start
    bool RLWert = false;      // Klasse[AktKlNr].RL_Wert
    bool YstKorr = false;     // options: CBYstKorr
    int LetzteWertWf = 0;     // the highest race flagged "1" to "5" when the run started
    QString Wf;               // GewerteteWf
    int SegelNrLaenge = 0;    // the grid's tag: the longest sail number of the loaded class
};

struct TErgGrid {
    int Spalten = 0;
    int Zeilen = 0;
    int FesteSpalten = 0;
    std::vector<int> Breiten;                 // per column; 0 = the grid's default (45)
    std::vector<std::vector<QString>> Zellen; // [row][column]

    const QString &Zelle(int spalte, int zeile) const { return Zellen[size_t(zeile)][size_t(spalte)]; }
};

// The grid of the list that starts at kopf (in list order, boat k in row k + 1).
TErgGrid ErgGridAufbauen(const TErgGridEingaben &e, const TWertSatz *kopf);

// The points of a race cell: "     3,0 ", "  (12,0)w", "    10,0z".
QString ErgGridPunkte(const TWfErgebnis &erg);

} // namespace tmk
