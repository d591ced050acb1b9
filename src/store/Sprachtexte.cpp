/*
 * Supplies the German and English wordings that lists print, from a shared array indexed by
 * language and text number. The fixed wordings are literal pairs in a constant table;
 * SprachtexteLaden copies them into the array, and EinheitenTexteSetzen then replaces the two
 * entries whose wording depends on the chosen units. The order matters: a load puts the fixed
 * Beaufort and sea-mile wordings back, so the units have to be set after it, and again after any
 * later load. Nothing here locks the array.
 */
#include "store/Sprachtexte.h"

namespace tmk {

// The entries are empty strings until SprachtexteLaden has run, so a reader that comes too early
// gets blanks and no error. Both dimensions are one larger than needed, which lets language and
// number serve as indexes without subtracting one; the row of language 0 is never filled here. It
// is a plain array, so an index out of range is not caught.
QString Sprachtexte[3][120];

namespace {

// One text in both languages. The members point to literals, which live as long as the program, so
// the table can be constexpr and owns no memory. A row carries no number of its own: its position
// alone decides, and the number behind it is just a remark the compiler does not check. A row
// inserted in the middle would shift every later text, for example one put before "Pl" would turn
// "Pl" from text 2 into text 3. New texts therefore belong at the end.
struct TextPaar {
    const char16_t *deutsch;
    const char16_t *englisch;
};

// Row n-1 holds text n. Blanks at the ends belong to the texts; English 1, 94 and 104 are
// empty, English 45 keeps its misspelling and English 48 is German, as the lists print them.
constexpr TextPaar Texte[119] = {
    {u"Ges",                               u""}, // 1
    {u"Pl",                                u"Pos"}, // 2
    {u"Land",                              u"Ctry"}, // 3
    {u"Segel-Nr.",                         u"Sail No"}, // 4
    {u"Wettfahrt",                         u"Race"}, // 5
    {u"Yachtname",                         u"Boat Name"}, // 6
    {u"Steuermann/frau",                   u"Helmsman"}, // 7
    {u"Steuermann",                        u"Helmsman"}, // 8
    {u"Vorschoter",                        u"Crew"}, // 9
    {u"Vorname",                           u"First Name"}, // 10
    {u"JG",                                u"YB"}, // 11
    {u"Geburts-",                          u"Birth"}, // 12
    {u"Datum: ",                           u"Date: "}, // 13
    {u"1. Wettf.",                         u"Race 1"}, // 14
    {u"2. Wettf.",                         u"Race 2"}, // 15
    {u"3. Wettf.",                         u"Race 3"}, // 16
    {u"4. Wettf.",                         u"Race 4"}, // 17
    {u"Wf",                                u"R"}, // 18
    {u"Geseg.",                            u"Elapsed"}, // 19
    {u"Berechn.",                          u"Correct."}, // 20
    {u"Platz",                             u"Place"}, // 21
    {u"Rang",                              u"Pos"}, // 22
    {u"Pkt",                               u"Pts"}, // 23
    {u"Ges Pk",                            u"Tot Pts"}, // 24
    {u"Wf-Ltr: ",                          u"Race Mgr: "}, // 25
    {u"Punktsystem: ",                     u"Scoring System: "}, // 26
    {u"Wertung: ",                         u"Scoring: "}, // 27
    {u"Vorläufiges Zwischenergebnis:  ",   u"Preliminary Results:  "}, // 28
    {u"Zwischenergebnis:  ",               u"Preliminary Results:  "}, // 29
    {u"Ergebnis:  ",                       u"Results:  "}, // 30
    {u"Klassen-Wertung",                   u"Class Scoring"}, // 31
    {u"Yardstick-Wertung",                 u"Yardstick"}, // 32
    {u"Yardstick/Strom-Wertung",           u"Yardstick/River"}, // 33
    {u"ORC Club  Zeit/Zeit",               u"ORC Club Time-on-Time"}, // 34
    {u"ORC Club  Zeit/Distanz",            u"ORC Club Time-on-Distance"}, // 35
    {u"Gruppen-Wertung",                   u"Group Scoring"}, // 36
    {u"Wertung / RL-F: ",                  u"Scoring / RL-F: "}, // 37
    {u"Ges",                               u"Total"}, // 38
    {u"Seite: ",                           u"Page: "}, // 39
    {u"Wettfahrtdatum",                    u"Racing date"}, // 40
    {u"Wettfahrtstart",                    u"Race starting time"}, // 41
    {u"Zieleinlauf des Ersten",            u"Finishing time of the winner"}, // 42
    {u"Wettfahrtende",                     u"Race finishing time"}, // 43
    {u"Windrichtung",                      u"Wind direction"}, // 44
    {u"Windstärke (Bft)",                  u"Wind forse (Bft)"}, // 45
    {u"Bahnlänge (sm)",                    u"Course length (nm)"}, // 46
    {u"Mittl. Geschwindigkeit (kn)",       u"Average speed (kn)"}, // 47
    {u"Stromstärke (km/h)",                u"Stromstärke (km/h)"}, // 48
    {u"Hinweis:",                          u"Remarks:"}, // 49
    {u"Revier:",                           u"Racing Area:"}, // 50
    {u"( ) = Streicher",                   u"( ) = Discards"}, // 51
    {u"w = Wiedergutmachung",              u"w = Redress given (RDG)"}, // 52
    {u"s = Wertungsstrafe (SCP)",          u"s = Scoring Penalty (SCP)"}, // 53
    {u"z = Z-Flaggenstrafe (ZFP)",         u"z = Z-Flag Penalty (ZFP)"}, // 54
    {u"Stand:  ",                          u"Produced:  "}, // 55
    {u"Steuermann/Vorsch.",                u"Helmsman/Crew"}, // 56
    {u"Steuermann/Crew",                   u"Helmsman/Crew"}, // 57
    {u"Bootstyp",                          u"Boat Type"}, // 58
    {u"RL-Pkt",                            u"RL-Pts"}, // 59
    {u"Segel_Nr",                          u"Sail_No"}, // 60
    {u"Ergebnis Wettfahrt ",               u"Results Race "}, // 61
    {u" sm",                               u" nm"}, // 62
    {u"Punkte pro Wettfahrt",              u"Points per Race"}, // 63
    {u"W 1",                               u"R 1"}, // 64
    {u"W 2",                               u"R 2"}, // 65
    {u"W 3",                               u"R 3"}, // 66
    {u"W 4",                               u"R 4"}, // 67
    {u"W 5",                               u"R 5"}, // 68
    {u"W 6",                               u"R 6"}, // 69
    {u"W 7",                               u"R 7"}, // 70
    {u"W 8",                               u"R 8"}, // 71
    {u"W 9",                               u"R 9"}, // 72
    {u"W 10",                              u"R 10"}, // 73
    {u"W 11",                              u"R 11"}, // 74
    {u"W 12",                              u"R 12"}, // 75
    {u"Punkte für DNC, DNS, DNF, DSQ..",   u"Points for DNC, DNS, DNF, DSQ.."}, // 76
    {u"Punkte für DNA (nicht angereist)",  u"Points for DNA"}, // 77
    {u"Veranstalter:",                     u"Organizer:"}, // 78
    {u"Segler",                            u"Sailor"}, // 79
    {u"Stm-Club",                          u"Club"}, // 80
    {u"1. Wettfahrt",                      u"Race 1"}, // 81
    {u"2. Wettfahrt",                      u"Race 2"}, // 82
    {u"3. Wettfahrt",                      u"Race 3"}, // 83
    {u"4. Wettfahrt",                      u"Race 4"}, // 84
    {u"Zeit",                              u"Time"}, // 85
    {u"Ges.",                              u"Elap."}, // 86
    {u"Ber.",                              u"Corr."}, // 87
    {u"Meldeliste:  ",                     u"Entry List:  "}, // 88
    {u"Gruppe",                            u"Group"}, // 89
    {u"Geburts-",                          u"Birth"}, // 90
    {u"Datum",                             u"Date"}, // 91
    {u"Segel-Club",                        u"Sailing Club"}, // 92
    {u"Klassen",                           u"Classes"}, // 93
    {u"Lfd ",                              u""}, // 94
    {u"Nr",                                u"No"}, // 95
    {u"Veranstaltung: ",                   u"Event: "}, // 96
    {u"Klasse: ",                          u"Class: "}, // 97
    {u"W",                                 u"R"}, // 98
    {u"Gesegelt",                          u"Elapsed"}, // 99
    {u"Berechnet",                         u"Corrected"}, // 100
    {u"Ges.Pkt",                           u"Tot.Pts"}, // 101
    {u"3.Mann/Frau",                       u"Crew"}, // 102
    {u"Schiedsr: ",                        u"Jury: "}, // 103
    {u"Stm-",                              u""}, // 104
    {u"Känguruh-Start",                    u"Kangaroo Start"}, // 105
    {u"Finale",                            u"Final"}, // 106
    {u"Punkte",                            u"Points"}, // 107
    {u"Heimatort",                         u"Home Town"}, // 108
    {u"Auslaufen",                         u"Check-Out"}, // 109
    {u"Rückkehr",                          u"Check-In"}, // 110
    {u"Unterschrift Steuermann/frau",      u"Helmsman`s Signature"}, // 111
    {u"Bahn:",                             u"Course:"}, // 112
    {u"Boote Check-Out / Check-In",        u"Boat Check-Out / Check-In"}, // 113
    {u"Wettfahrt:",                        u"Race:"}, // 114
    {u"Gesegelt",                          u"Sailed"}, // 115
    {u"W´gutm./Strafe",                    u"Redress/Penalty"}, // 116
    {u"Berech.Rang",                       u"Corrected.Pos."}, // 117
    {u"Gesamtpunkte pro Boot und Team",    u"Team Results"}, // 118
    {u"Team-Ergebnis:  ",                  u"Team Results:  "}, // 119
};

} // namespace

// Overwrites the entries whatever they hold, so it can run more than once with the same result.
// EinheitenTexteSetzen has to follow each run, though: after a switch to km, a new load would make
// text 46 read "Bahnlänge (sm)" again.
void SprachtexteLaden()
{
    // The bound has to agree with the size of Texte and stay below the 120 columns of the array.
    // If the table alone grew, the added texts would stay empty; if the bound alone grew, the loop
    // would read past the table's end. With n = 45 the source is Texte[44], the pair beginning
    // with "Windstärke (Bft)", and the targets are [1][45] and [2][45].
    for (int n = 1; n <= 119; ++n) {
        // Without a length, fromUtf16 reads up to the terminating zero, so blanks at the end of a
        // text such as "Datum: " are kept. The literals are UTF-16 already, so umlauts do not
        // depend on a code page at run time.
        Sprachtexte[1][n] = QString::fromUtf16(Texte[n - 1].deutsch);
        Sprachtexte[2][n] = QString::fromUtf16(Texte[n - 1].englisch);
    }
}

// Both languages are set in one call, so switching the list language later needs no further call.
// Just the captions change; no measured value is converted. The codes 3 and 2, for example, give
// "Windstärke (Kn)" and "Bahnlänge (sm)". Texts 47 and 62 also name units but are left as loaded.
void EinheitenTexteSetzen(int windCode, int bahnCode)
{
    // Unknown codes fall to m/s and km, as the options dialog stores them when neither
    // knots/Beaufort nor sea miles is checked.
    switch (windCode) {
    case 3:
        Sprachtexte[1][45] = QStringLiteral("Windstärke (Kn)");
        Sprachtexte[2][45] = QStringLiteral("Wind force (Kn)");
        break;
    // The German wording equals the loaded one, but the English one does not, so this case cannot
    // be dropped as a mere repetition of the table. It is also needed to get back to Beaufort
    // after another unit was set.
    case 2:
        Sprachtexte[1][45] = QStringLiteral("Windstärke (Bft)");
        Sprachtexte[2][45] = QStringLiteral("Wind force (Bft)");
        break;
    // Shares its label with every code other than 2 and 3, so 0, 1 or a negative value still
    // leaves a complete caption in both languages.
    default:
        Sprachtexte[1][45] = QStringLiteral("Windstärke (m/s)");
        Sprachtexte[2][45] = QStringLiteral("Wind force (m/s)");
        break;
    }
    // The two codes are counted separately: 2 means Beaufort for the wind but sea miles for the
    // course. The course has just one special code, so a wind code of 3 passed here by mistake
    // would give km.
    if (bahnCode == 2) {
        Sprachtexte[1][46] = QStringLiteral("Bahnlänge (sm)");
        Sprachtexte[2][46] = QStringLiteral("Course length (nm)");
    } else {
        // Has to write the km wording even though it is the fallback, because the array holds sea
        // miles after a load or an earlier call.
        Sprachtexte[1][46] = QStringLiteral("Bahnlänge (km)");
        Sprachtexte[2][46] = QStringLiteral("Course length (km)");
    }
}

} // namespace tmk
