/*
 * Checks the shared table of German and English texts, read as Sprachtexte[language][number] with
 * numbers 1 to 119, against literals, and the rewriting of texts 45 and 46 for the chosen units of
 * wind and course length. The table keeps what the last call wrote, so a test starts with
 * SprachtexteLaden, and EinheitenTexteSetzen comes after it. The tests walk through rows of
 * expected texts. The test of the unit combinations also compares snapshots from before and after
 * the call, to catch writes to other texts.
 */
#include "store/Sprachtexte.h"

#include "support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using tmk::Sprachtexte;

constexpr int Deutsch = 1;
constexpr int Englisch = 2;

// One expected row for both languages. An empty literal stands for a text that is empty in the
// table: a QString compares equal to it whether it is null or merely empty.
struct TextFall {
    int nr;
    const char *deutsch; // UTF-8
    const char *englisch;
};

// Hand-checked against the table: first and last, every text with blanks at its ends, the
// empty ones, the unit heads, the legend lines, the two accents and a few look-alikes.
const TextFall Faelle[] = {
    {1, "Ges", ""},
    {2, "Pl", "Pos"},
    {13, "Datum: ", "Date: "},
    {25, "Wf-Ltr: ", "Race Mgr: "},
    {26, "Punktsystem: ", "Scoring System: "},
    {27, "Wertung: ", "Scoring: "},
    {28, "Vorl\u00e4ufiges Zwischenergebnis:  ", "Preliminary Results:  "},
    {29, "Zwischenergebnis:  ", "Preliminary Results:  "},
    {30, "Ergebnis:  ", "Results:  "},
    {34, "ORC Club  Zeit/Zeit", "ORC Club Time-on-Time"},
    {35, "ORC Club  Zeit/Distanz", "ORC Club Time-on-Distance"},
    {37, "Wertung / RL-F: ", "Scoring / RL-F: "},
    {39, "Seite: ", "Page: "},
    {44, "Windrichtung", "Wind direction"},
    {45, "Windst\u00e4rke (Bft)", "Wind forse (Bft)"},
    {46, "Bahnl\u00e4nge (sm)", "Course length (nm)"},
    {47, "Mittl. Geschwindigkeit (kn)", "Average speed (kn)"},
    {48, "Stromst\u00e4rke (km/h)", "Stromst\u00e4rke (km/h)"},
    {51, "( ) = Streicher", "( ) = Discards"},
    {52, "w = Wiedergutmachung", "w = Redress given (RDG)"},
    {53, "s = Wertungsstrafe (SCP)", "s = Scoring Penalty (SCP)"},
    {54, "z = Z-Flaggenstrafe (ZFP)", "z = Z-Flag Penalty (ZFP)"},
    {55, "Stand:  ", "Produced:  "},
    {61, "Ergebnis Wettfahrt ", "Results Race "},
    {62, " sm", " nm"},
    {75, "W 12", "R 12"},
    {76, "Punkte f\u00fcr DNC, DNS, DNF, DSQ..", "Points for DNC, DNS, DNF, DSQ.."},
    {88, "Meldeliste:  ", "Entry List:  "},
    {94, "Lfd ", ""},
    {96, "Veranstaltung: ", "Event: "},
    {97, "Klasse: ", "Class: "},
    {103, "Schiedsr: ", "Jury: "},
    {104, "Stm-", ""},
    {105, "K\u00e4nguruh-Start", "Kangaroo Start"},
    {110, "R\u00fcckkehr", "Check-In"},
    {111, "Unterschrift Steuermann/frau", "Helmsman`s Signature"},
    {116, "W\u00b4gutm./Strafe", "Redress/Penalty"},
    {118, "Gesamtpunkte pro Boot und Team", "Team Results"},
    {119, "Team-Ergebnis:  ", "Team Results:  "},
};

// Copies the texts into one flat list, German first: text nr of language sprache lands at index
// (sprache - 1) * 119 + nr - 1, so English text 45 stands at 119 + 44 = 163. The copies keep the
// old wording when the table is rewritten later.
QStringList AlleTexte()
{
    QStringList alle;
    for (int sprache = Deutsch; sprache <= Englisch; ++sprache)
        for (int nr = 1; nr <= 119; ++nr)
            alle << Sprachtexte[sprache][nr];
    return alle;
}

TEST(Sprachtexte, RepresentativeTextsExactlyAsTabled)
{
    // Puts texts 45 and 46 back to their tabled wording. Without it the outcome would hang on
    // whether a unit test ran before in the same process.
    tmk::SprachtexteLaden();
    for (const TextFall &f : Faelle) {
        SCOPED_TRACE(f.nr);
        EXPECT_EQ(Sprachtexte[Deutsch][f.nr], QString::fromUtf8(f.deutsch));
        EXPECT_EQ(Sprachtexte[Englisch][f.nr], QString::fromUtf8(f.englisch));
    }
}

// Pins two characters by code point. QString::at counts UTF-16 units, not UTF-8 bytes: the letters
// of "Helmsman" fill 0 to 7, which puts the accent at 8, and in text 116 it follows the W at 1.
TEST(Sprachtexte, AccentsAreTheTabledCharacters)
{
    tmk::SprachtexteLaden();
    // A straight apostrophe or a different accent would look alike in a printed list.
    EXPECT_EQ(Sprachtexte[Englisch][111].at(8), QChar(0x0060));
    EXPECT_EQ(Sprachtexte[Deutsch][116].at(1), QChar(0x00B4));
}

TEST(Sprachtexte, OnlyTheThreeEnglishTextsAreEmpty)
{
    tmk::SprachtexteLaden();
    for (int nr = 1; nr <= 119; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(Sprachtexte[Deutsch][nr].isEmpty());
        const bool leer = nr == 1 || nr == 94 || nr == 104;
        // Comparing two booleans makes both directions fail: an English text gone missing, and one
        // filled in at 1, 94 or 104.
        EXPECT_EQ(Sprachtexte[Englisch][nr].isEmpty(), leer);
    }
}

// Finds the texts by comparing each with its trimmed() form. That strips both ends, so a leading
// blank counts as well, as in " sm", number 62.
TEST(Sprachtexte, TextsWithBlanksAtTheirEndsAreExactlyTheTabledOnes)
{
    tmk::SprachtexteLaden();
    // Ascending like the search loop below, because QList compares element by element in order.
    const QList<int> deutsch = {13, 25, 26, 27, 28, 29, 30, 37, 39, 55, 61, 62, 88, 94, 96, 97, 103, 119};
    // One entry shorter than the German list: text 94 is "Lfd " in German but empty in English,
    // and an empty text equals its trimmed form.
    const QList<int> englisch = {13, 25, 26, 27, 28, 29, 30, 37, 39, 55, 61, 62, 88, 96, 97, 103, 119};
    QList<int> gefundenDeutsch, gefundenEnglisch;
    for (int nr = 1; nr <= 119; ++nr) {
        if (Sprachtexte[Deutsch][nr] != Sprachtexte[Deutsch][nr].trimmed())
            gefundenDeutsch << nr;
        if (Sprachtexte[Englisch][nr] != Sprachtexte[Englisch][nr].trimmed())
            gefundenEnglisch << nr;
    }
    EXPECT_EQ(gefundenDeutsch, deutsch);
    EXPECT_EQ(gefundenEnglisch, englisch);
}

// Every text of both languages as the table has it; a failure names the number and language.
const TextFall Tabelle[] = {
    {1, "Ges", ""},
    {2, "Pl", "Pos"},
    {3, "Land", "Ctry"},
    {4, "Segel-Nr.", "Sail No"},
    {5, "Wettfahrt", "Race"},
    {6, "Yachtname", "Boat Name"},
    {7, "Steuermann/frau", "Helmsman"},
    {8, "Steuermann", "Helmsman"},
    {9, "Vorschoter", "Crew"},
    {10, "Vorname", "First Name"},
    {11, "JG", "YB"},
    {12, "Geburts-", "Birth"},
    {13, "Datum: ", "Date: "},
    {14, "1. Wettf.", "Race 1"},
    {15, "2. Wettf.", "Race 2"},
    {16, "3. Wettf.", "Race 3"},
    {17, "4. Wettf.", "Race 4"},
    {18, "Wf", "R"},
    {19, "Geseg.", "Elapsed"},
    {20, "Berechn.", "Correct."},
    {21, "Platz", "Place"},
    {22, "Rang", "Pos"},
    {23, "Pkt", "Pts"},
    {24, "Ges Pk", "Tot Pts"},
    {25, "Wf-Ltr: ", "Race Mgr: "},
    {26, "Punktsystem: ", "Scoring System: "},
    {27, "Wertung: ", "Scoring: "},
    {28, "Vorl\u00e4ufiges Zwischenergebnis:  ", "Preliminary Results:  "},
    {29, "Zwischenergebnis:  ", "Preliminary Results:  "},
    {30, "Ergebnis:  ", "Results:  "},
    {31, "Klassen-Wertung", "Class Scoring"},
    {32, "Yardstick-Wertung", "Yardstick"},
    {33, "Yardstick/Strom-Wertung", "Yardstick/River"},
    {34, "ORC Club  Zeit/Zeit", "ORC Club Time-on-Time"},
    {35, "ORC Club  Zeit/Distanz", "ORC Club Time-on-Distance"},
    {36, "Gruppen-Wertung", "Group Scoring"},
    {37, "Wertung / RL-F: ", "Scoring / RL-F: "},
    {38, "Ges", "Total"},
    {39, "Seite: ", "Page: "},
    {40, "Wettfahrtdatum", "Racing date"},
    {41, "Wettfahrtstart", "Race starting time"},
    {42, "Zieleinlauf des Ersten", "Finishing time of the winner"},
    {43, "Wettfahrtende", "Race finishing time"},
    {44, "Windrichtung", "Wind direction"},
    {45, "Windst\u00e4rke (Bft)", "Wind forse (Bft)"},
    {46, "Bahnl\u00e4nge (sm)", "Course length (nm)"},
    {47, "Mittl. Geschwindigkeit (kn)", "Average speed (kn)"},
    {48, "Stromst\u00e4rke (km/h)", "Stromst\u00e4rke (km/h)"},
    {49, "Hinweis:", "Remarks:"},
    {50, "Revier:", "Racing Area:"},
    {51, "( ) = Streicher", "( ) = Discards"},
    {52, "w = Wiedergutmachung", "w = Redress given (RDG)"},
    {53, "s = Wertungsstrafe (SCP)", "s = Scoring Penalty (SCP)"},
    {54, "z = Z-Flaggenstrafe (ZFP)", "z = Z-Flag Penalty (ZFP)"},
    {55, "Stand:  ", "Produced:  "},
    {56, "Steuermann/Vorsch.", "Helmsman/Crew"},
    {57, "Steuermann/Crew", "Helmsman/Crew"},
    {58, "Bootstyp", "Boat Type"},
    {59, "RL-Pkt", "RL-Pts"},
    {60, "Segel_Nr", "Sail_No"},
    {61, "Ergebnis Wettfahrt ", "Results Race "},
    {62, " sm", " nm"},
    {63, "Punkte pro Wettfahrt", "Points per Race"},
    {64, "W 1", "R 1"},
    {65, "W 2", "R 2"},
    {66, "W 3", "R 3"},
    {67, "W 4", "R 4"},
    {68, "W 5", "R 5"},
    {69, "W 6", "R 6"},
    {70, "W 7", "R 7"},
    {71, "W 8", "R 8"},
    {72, "W 9", "R 9"},
    {73, "W 10", "R 10"},
    {74, "W 11", "R 11"},
    {75, "W 12", "R 12"},
    {76, "Punkte f\u00fcr DNC, DNS, DNF, DSQ..", "Points for DNC, DNS, DNF, DSQ.."},
    {77, "Punkte f\u00fcr DNA (nicht angereist)", "Points for DNA"},
    {78, "Veranstalter:", "Organizer:"},
    {79, "Segler", "Sailor"},
    {80, "Stm-Club", "Club"},
    {81, "1. Wettfahrt", "Race 1"},
    {82, "2. Wettfahrt", "Race 2"},
    {83, "3. Wettfahrt", "Race 3"},
    {84, "4. Wettfahrt", "Race 4"},
    {85, "Zeit", "Time"},
    {86, "Ges.", "Elap."},
    {87, "Ber.", "Corr."},
    {88, "Meldeliste:  ", "Entry List:  "},
    {89, "Gruppe", "Group"},
    {90, "Geburts-", "Birth"},
    {91, "Datum", "Date"},
    {92, "Segel-Club", "Sailing Club"},
    {93, "Klassen", "Classes"},
    {94, "Lfd ", ""},
    {95, "Nr", "No"},
    {96, "Veranstaltung: ", "Event: "},
    {97, "Klasse: ", "Class: "},
    {98, "W", "R"},
    {99, "Gesegelt", "Elapsed"},
    {100, "Berechnet", "Corrected"},
    {101, "Ges.Pkt", "Tot.Pts"},
    {102, "3.Mann/Frau", "Crew"},
    {103, "Schiedsr: ", "Jury: "},
    {104, "Stm-", ""},
    {105, "K\u00e4nguruh-Start", "Kangaroo Start"},
    {106, "Finale", "Final"},
    {107, "Punkte", "Points"},
    {108, "Heimatort", "Home Town"},
    {109, "Auslaufen", "Check-Out"},
    {110, "R\u00fcckkehr", "Check-In"},
    {111, "Unterschrift Steuermann/frau", "Helmsman`s Signature"},
    {112, "Bahn:", "Course:"},
    {113, "Boote Check-Out / Check-In", "Boat Check-Out / Check-In"},
    {114, "Wettfahrt:", "Race:"},
    {115, "Gesegelt", "Sailed"},
    {116, "W\u00b4gutm./Strafe", "Redress/Penalty"},
    {117, "Berech.Rang", "Corrected.Pos."},
    {118, "Gesamtpunkte pro Boot und Team", "Team Results"},
    {119, "Team-Ergebnis:  ", "Team Results:  "},
};

TEST(Sprachtexte, AllTextsExactlyAsTabled)
{
    tmk::SprachtexteLaden();
    // The loop checks just what the list names. The count ties it to the table's 119 numbers, so a
    // dropped row stops the test; for full coverage each number has to stand in one row.
    ASSERT_EQ(std::size(Tabelle), 119u);
    for (const TextFall &f : Tabelle) {
        EXPECT_EQ(Sprachtexte[Deutsch][f.nr], QString::fromUtf8(f.deutsch)) << "Nr. " << f.nr << " deutsch";
        EXPECT_EQ(Sprachtexte[Englisch][f.nr], QString::fromUtf8(f.englisch)) << "Nr. " << f.nr << " englisch";
    }
}

// Unit codes and the texts expected from them. The wind code decides text 45: 2 gives Beaufort, 3
// knots, the other tested codes m/s. The course code decides text 46: 2 gives sea miles, written
// sm in German and nm in English, the others km.
struct EinheitFall {
    int wind;
    int bahn;
    const char *wind_de;
    const char *wind_en;
    const char *bahn_de;
    const char *bahn_en;
};

// The first six rows are the full product of wind codes 1 to 3 and course codes 1 and 2. The last
// three put both codes out of range, to show that the call falls back to a default instead of
// leaving the old text.
const EinheitFall Einheiten[] = {
    {1, 1, "Windst\u00e4rke (m/s)", "Wind force (m/s)", "Bahnl\u00e4nge (km)", "Course length (km)"},
    {1, 2, "Windst\u00e4rke (m/s)", "Wind force (m/s)", "Bahnl\u00e4nge (sm)", "Course length (nm)"},
    {2, 1, "Windst\u00e4rke (Bft)", "Wind force (Bft)", "Bahnl\u00e4nge (km)", "Course length (km)"},
    {2, 2, "Windst\u00e4rke (Bft)", "Wind force (Bft)", "Bahnl\u00e4nge (sm)", "Course length (nm)"},
    {3, 1, "Windst\u00e4rke (Kn)", "Wind force (Kn)", "Bahnl\u00e4nge (km)", "Course length (km)"},
    {3, 2, "Windst\u00e4rke (Kn)", "Wind force (Kn)", "Bahnl\u00e4nge (sm)", "Course length (nm)"},
    // Codes other than knots/Beaufort and sea miles count as m/s and km.
    {0, 0, "Windst\u00e4rke (m/s)", "Wind force (m/s)", "Bahnl\u00e4nge (km)", "Course length (km)"},
    {-1, 3, "Windst\u00e4rke (m/s)", "Wind force (m/s)", "Bahnl\u00e4nge (km)", "Course length (km)"},
    {4, -1, "Windst\u00e4rke (m/s)", "Wind force (m/s)", "Bahnl\u00e4nge (km)", "Course length (km)"},
};

TEST(Sprachtexte, UnitTextsFollowEveryUnitCombination)
{
    for (const EinheitFall &f : Einheiten) {
        SCOPED_TRACE(testing::Message() << "wind " << f.wind << ", course " << f.bahn);
        // Reloaded for each row so that a call which writes nothing is noticed. The first two rows
        // both expect m/s; without the reload the second would pass on what the first had left.
        tmk::SprachtexteLaden();
        const QStringList vorher = AlleTexte();
        tmk::EinheitenTexteSetzen(f.wind, f.bahn);
        EXPECT_EQ(Sprachtexte[Deutsch][45], QString::fromUtf8(f.wind_de));
        EXPECT_EQ(Sprachtexte[Englisch][45], QString::fromUtf8(f.wind_en));
        EXPECT_EQ(Sprachtexte[Deutsch][46], QString::fromUtf8(f.bahn_de));
        EXPECT_EQ(Sprachtexte[Englisch][46], QString::fromUtf8(f.bahn_en));
        // Nothing but texts 45 and 46 may change.
        const QStringList nachher = AlleTexte();
        for (int i = 0; i < 238; ++i) {
            // Turns the flat index back into a text number: 163 % 119 + 1 = 45, and 163 / 119 + 1
            // = 2 is English. The skipped positions are 44, 45, 163 and 164.
            const int nr = i % 119 + 1;
            if (nr != 45 && nr != 46) {
                EXPECT_EQ(nachher[i], vorher[i]) << "text " << nr << " of language " << i / 119 + 1;
            }
        }
    }
}

// The calls follow each other without a reload, which shows that the new texts do not depend on
// the wording found: text 45 goes from Kn to Bft to m/s, text 46 from km to sea miles and back.
// Swapping the tabled "Bft" inside the string would work for the first call and fail at the
// second.
TEST(Sprachtexte, LaterUnitChangeOverwritesEarlierOne)
{
    tmk::SprachtexteLaden();
    tmk::EinheitenTexteSetzen(3, 1);
    tmk::EinheitenTexteSetzen(2, 2);
    EXPECT_EQ(Sprachtexte[Englisch][45], QStringLiteral("Wind force (Bft)"));
    EXPECT_EQ(Sprachtexte[Deutsch][46], QString::fromUtf8("Bahnl\u00e4nge (sm)"));
    // The table stays in this state when the test ends, one reason why the other tests load it
    // first.
    tmk::EinheitenTexteSetzen(1, 1);
    EXPECT_EQ(Sprachtexte[Deutsch][45], QString::fromUtf8("Windst\u00e4rke (m/s)"));
    EXPECT_EQ(Sprachtexte[Englisch][46], QStringLiteral("Course length (km)"));
}

} // namespace
