// The result lists of several races, of a handicap class and of a single race, read from their
// page models: the cells of each race, the column set-up, the headers, the race-data summaries
// and their heights, in German and in English. Expected figures are worked out by hand from the
// results the tests enter.
#include "lists/DruckWerte.h"
#include "lists/formulare/ErgebnisZellen.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe1Wf.h"
#include "lists/formulare/ErgebnisListe3Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/ErgebnisListeYardstick.h"
#include "lists/formulare/ErgebnisListe6Wf.h"
#include "platform/text/ProgramClock.h"
#include "ErgebnisListenTest.h"
#include "scoring/LaufTestHilfe.h"
#include "scoring/Nachwertung.h"
#include "scoring/WertungOberflaeche.h"
#include "scoring/WertListe.h"
#include "store/Filter.h"
#include "support/Bildpruefung.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tmk;

namespace {

// Positions are compared as doubles, so a hundredth of a pixel is allowed for rounding. A column
// that is off by a whole pixel, or by half of one, still fails.
constexpr double kEps = 0.01;

// Builds one race result the way the scoring would leave it. Negative points mark a discard, so
// -12 prints as "(12,0)", and -1 in wiedGut means that no such figure is given. The rank and times
// of the sailed race are not parameters. Assigning the result replaces the whole record, so a test
// that needs GesegRang, GesegZeit or BerechZeit has to set them after the assignment.
TWfErgebnis Erg(const char *code, float pkt, float wiedGut = -1, int rang = 0, int anzZfp = 0)
{
    TWfErgebnis e;
    e.Kuerzel = QString::fromLatin1(code);
    e.WfPkt = pkt;
    e.WiedGutPkt = wiedGut;
    e.BerechRang = std::int16_t(rang);
    e.AnzZFP = std::int16_t(anzZfp);
    return e;
}

// Gives the shared fixture a short name for the tests here. EinzelListe builds on it further down,
// so whatever is added here reaches the single-race tests too.
class Listen : public tmtest::ErgebnisListenTest {};

} // namespace

// ---------------------------------------------------------------- cells

TEST(ErgebnisZellen, RaceCellsAndMarks)
{
    // The separator is global state and this test has no fixture to set it. The expected strings
    // below use a comma, so it is fixed before any cell is formatted.
    Fmt().DecimalSeparator = QLatin1Char(',');
    // The four texts are the race cell, the mark, the place and the points. A figure without
    // brackets ends in a blank where the closing bracket would stand, which keeps the digits
    // aligned: "7,0 " over "(12,0)". An unknown code such as XYZ empties the race cell, yet its
    // place cell shows the code and its points cell "9,0 ". Rank 0 without a code gives an empty
    // place.
    struct Fall {
        TWfErgebnis e;
        const char *zelle, *marke, *platz, *punkte;
    } const faelle[] = {
        {Erg("", 7, -1, 7), "7,0 ", "", "7", "7,0 "},
        {Erg("", -12, -1, 12), "(12,0)", "", "12", "(12,0)"},
        {Erg("DNF", -20), "(DNF)", "", "DNF", "(20,0)"},
        {Erg("DNF", 20), "DNF", "", "DNF", "20,0 "},
        {Erg("DNA", 21), "DNA", "", "DNA", "21,0 "},
        {Erg("RDG", 5.5f, 5.5f, 4), "5,5 ", "w", "RDG", "5,5 "},
        {Erg("RDG", 5.5f, -1, 4), "5,5 ", "", "RDG", "5,5 "},
        {Erg("ZFP", 4, -1, 4, 1), "4,0 ", "z", "ZFP", "4,0 "},
        {Erg("ZFP", 4, 3, 4, 1), "4,0 ", "z", "ZFP", "4,0 "},
        {Erg("SCP", 6, 2, 6), "6,0 ", "s", "SCP", "6,0 "},
        {Erg("DPI", 3, 1, 3), "3,0 ", "d", "DPI", "3,0 "},
        {Erg("XYZ", 9, 2), "", "", "XYZ", "9,0 "},
        {Erg("", 3, -1, 3), "3,0 ", "", "3", "3,0 "},
        {Erg("", 0, -1, 0), "0,0 ", "", "", "0,0 "},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.e.Kuerzel.toStdString() + " " + std::to_string(f.e.WfPkt));
        // The race cell prefers some codes to the figure: DNF with -20 points prints "(DNF)",
        // still in the brackets of a discard. RDG, ZFP, SCP and DPI print their points instead,
        // and the code shows up as the small mark. RDG carries its "w" when WiedGutPkt is set,
        // while the ZFP rows have "z" either way.
        EXPECT_EQ(RennZelle(f.e), QString::fromLatin1(f.zelle));
        EXPECT_EQ(MarkeZelle(f.e), QString::fromLatin1(f.marke));
        EXPECT_EQ(PlatzZelle(f.e), QString::fromLatin1(f.platz));
        EXPECT_EQ(PunkteZelle(f.e.WfPkt), QString::fromLatin1(f.punkte));
    }
}

TEST(ErgebnisZellen, HandicapFiguresAndTimes)
{
    Fmt().DecimalSeparator = QLatin1Char(',');
    // The first field selects the figure: "Y" and "S" read Ystck with its correction, "I" reads
    // TMF with four decimals and "G" reads GPH with one. The correction brings its own sign, so
    // 112 with -4 gives "112-4" and with 3 "112+3"; a zero correction, or korrAn off, leaves plain
    // "112". A zero Ystck prints nothing, whereas a zero GPH prints "0,0".
    struct Fall {
        const char *art;
        int ystck, korr;
        float tmf, gph;
        bool korrAn;
        const char *text;
    } const faelle[] = {
        {"Y", 112, -4, 0, 0, true, "112-4"}, {"Y", 112, 0, 0, 0, true, "112"},  {"Y", 112, 3, 0, 0, true, "112+3"},
        {"Y", 112, -4, 0, 0, false, "112"},  {"S", 105, 2, 0, 0, true, "105+2"}, {"Y", 0, 0, 0, 0, true, ""},
        {"I", 0, 0, 1.0234f, 0, true, "1,0234"}, {"G", 0, 0, 0, 612.3f, true, "612,3"}, {"G", 0, 0, 0, 0, true, "0,0"},
    };
    for (const Fall &f : faelle) {
        // A new record per row keeps a figure of the row before from leaking into the next. The
        // casts are needed because the table holds int while the record stores 16-bit values.
        TWertSatz s;
        s.Ystck = std::int16_t(f.ystck);
        s.YstckK = std::int16_t(f.korr);
        s.TMF = f.tmf;
        s.GPH = f.gph;
        EXPECT_EQ(HandicapZelle(s, QString::fromLatin1(f.art), f.korrAn), QString::fromLatin1(f.text)) << f.text;
    }
    // Seconds become hours, minutes and seconds with the hours unpadded: 8623 = 2 * 3600 + 23 * 60
    // + 43 gives "2:23:43". Zero means that no time was taken and gives an empty cell, while 59
    // seconds still print with their zero hour.
    const std::pair<int, const char *> zeiten[] = {
        {8623, "2:23:43"}, {32703, "9:05:03"}, {37000, "10:16:40"}, {43200, "12:00:00"}, {0, ""}, {59, "0:00:59"}};
    for (const auto &[sek, text] : zeiten)
        EXPECT_EQ(KurzZeitZelle(sek), QString::fromLatin1(text)) << sek;
    // Race data are one string per row, with each race filled up by blanks to a fixed width. An
    // empty value must therefore still yield its full width, or the values of all later races
    // would slide to the left.
    EXPECT_EQ(ProtokollSpalte("12:00", 7), "12:00  ");
    EXPECT_EQ(ProtokollSpalte("", 7), QString(7, ' '));
    EXPECT_EQ(ProtokollSpalte("3", 11), "3" + QString(10, ' '));
    // The key is the class in two digits, then the race in two digits, then the ending. Class 3
    // and race 12 give "0312G1"; the tests below store the data of race 3 in class 1 under
    // "0103G1" in the same way.
    EXPECT_EQ(ProtokollSchluessel(3, 12), "0312G1");
}

// ---------------------------------------------------------------- 15 races

TEST_F(Listen, FifteenRacesPrintTheScoredFiguresOfEveryBoat)
{
    Beispiel(2);
    // Status 2 is the final result and 1 the intermediate one. The ranking-list points depend on
    // it, which is why the end of this test switches to 1 and runs the form again.
    DruckWerte.Seite.ErgStatus = 2;
    // Texte returns the cells in the order of the page, so each list below can be read as boats A
    // to E. If the order were different, those comparisons would mean nothing, hence an ASSERT.
    ASSERT_EQ(Liste(), (QStringList{"A", "B", "C", "D", "E"}));
    const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
    // By hand: the places, the totals less the discards, each race's points, the discard in
    // brackets; E's highest equal scores lose the first of them.
    EXPECT_EQ(Texte(p, "dtDBGes"), (QStringList{"1", "2", "3", "4", "5"}));
    // Worked through: A has 1 + 2 with the 3 dropped, B 2 + 1 with the 4 dropped, C 3 + 1, D 3 +
    // 2, and E 6 + 6 with one of three sixes dropped. A and B are level at 3,0 but hold places 1
    // and 2, so the place cannot be derived from the printed total.
    EXPECT_EQ(Texte(p, "dtDBGesPk"), (QStringList{"3,0", "3,0", "4,0", "5,0", "12,0"}));
    EXPECT_EQ(Texte(p, "dtLaPk1"), (QStringList{"1,0 ", "2,0 ", "3,0 ", "(4,0)", "(DNF)"}));
    EXPECT_EQ(Texte(p, "dtLaPk2"), (QStringList{"2,0 ", "1,0 ", "(4,0)", "3,0 ", "DNS"}));
    EXPECT_EQ(Texte(p, "dtLaPk3"), (QStringList{"(3,0)", "(4,0)", "1,0 ", "2,0 ", "DNC"}));
    EXPECT_TRUE(Texte(p, "dtLaPk4").isEmpty() || Texte(p, "dtLaPk4").join("").isEmpty()) << "race 4 not scored";
    EXPECT_EQ(Texte(p, "dtLaStm").first(), "Hans A");
    EXPECT_EQ(Texte(p, "dtLaVsch").first(), "Vera A");
    EXPECT_EQ(Texte(p, "dtDBRLPkt").size(), 5) << "ranking-list points in a final result";
    // The cells of race w stand at 383 + 47 (w - 1), right-aligned in 36 pixels.
    EXPECT_NEAR(Item(p, "dtLaPk3")->Rect.left(), Links(*Rep12Wf2zForm) + 383 + 94, kEps);
    EXPECT_NEAR(Item(p, "dtLaPk3")->Rect.width(), 36, kEps);
    // The mark cell begins where the points cell ends: 383 + 36 = 419, moved on by the same 47 per
    // race. Changing the width of the points cell without this offset would print marks over
    // figures.
    EXPECT_NEAR(Item(p, "dtLaWZ3")->Rect.left(), Links(*Rep12Wf2zForm) + 419 + 94, kEps);
    EXPECT_EQ(p.Find("chLaWFn")->Text, "Punkte pro Wettfahrt");
    EXPECT_EQ(p.Find("chLaWf3")->Text, "W 3");

    DruckWerte.Seite.ErgStatus = 1;
    EXPECT_TRUE(Texte(Lauf(*Rep12Wf2zForm).Pages[0], "dtDBRLPkt").isEmpty()) << "not in an intermediate result";
}

TEST_F(Listen, FifteenRacesMarksOfRedressPenaltiesAndUnknownCodes)
{
    Beispiel(1);
    // The scoring list is doubly linked and in result order, so these four are boats A to D. Their
    // results are overwritten after the scoring and nothing is scored again; the page has to show
    // exactly what the records hold.
    TWertSatz *a = WertListeKopf, *b = a->Nachf, *c = b->Nachf, *d = c->Nachf;
    a->WfErg[1] = Erg("RDG", 5.5f, 5.5f, 4);
    // Redress without a figure of its own: WiedGutPkt stays at -1, so the points print as "2,0 "
    // and the mark cell stays empty, in contrast to the boat above.
    b->WfErg[1] = Erg("RDG", 2, -1, 2);
    c->WfErg[1] = Erg("ZFP", 4, -1, 4, 1);
    d->WfErg[1] = Erg("SCP", 6, 2, 6);
    a->WfErg[2] = Erg("DPI", 3, 1, 3);
    b->WfErg[2] = Erg("XYZ", 9);
    const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaPk1").mid(0, 4), (QStringList{"5,5 ", "2,0 ", "4,0 ", "6,0 "}));
    EXPECT_EQ(Texte(p, "dtLaWZ1").mid(0, 4), (QStringList{"w", "", "z", "s"}));
    EXPECT_EQ(Texte(p, "dtLaPk2").mid(0, 2), (QStringList{"3,0 ", ""}));
    EXPECT_EQ(Texte(p, "dtLaWZ2").mid(0, 2), (QStringList{"d", ""}));
}

// The form has twelve race columns, and race 13 goes into a second line under race 1. To make
// room, the caption over the races disappears and the race heads move up by 15. Both languages are
// run because the letter in the heads differs, "W" or "R".
TEST_F(Listen, RaceThirteenMovesTheHeadsAndFillsTheSecondLine)
{
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        Beispiel(1);
        DruckWerte.Optionen.Sprache = sprache;
        // The flags are counted from 0 and the results in WfErg from 1, so index 12 here and index
        // 13 in the next line both mean race 13. Without the flag the race counts as not scored
        // and its second line is not expected.
        GewerteteWf[12] = QLatin1Char('1');
        WertListeKopf->WfErg[13] = Erg("DPI", 4, 1, 4);
        WertListeKopf->Nachf->WfErg[13] = Erg("", -7, -1, 7);
        const PageModel &m = Lauf(*Rep12Wf2zForm);
        const ModelPage &p = m.Pages[0];
        // The upper edge of the head area is measured from the place head, which stands 15 lower.
        // Heads of races with nothing beneath them, such as race 5, are 30 high and fill both
        // lines; race 13 starts at 15, in the lower half of race 1's column.
        const double kopf = p.Find("chLaPl")->Rect.top() - 15;
        EXPECT_EQ(p.Find("chLaWFn"), nullptr) << "the caption over the races gives way";
        EXPECT_NEAR(p.Find("chLaWf1")->Rect.top(), kopf, kEps);
        EXPECT_NEAR(p.Find("chLaWf5")->Rect.top(), kopf, kEps);
        EXPECT_NEAR(p.Find("chLaWf5")->Rect.height(), 30, kEps);
        const PageItem *w13 = p.Find("chLaWf13");
        ASSERT_NE(w13, nullptr);
        EXPECT_EQ(w13->Text, sprache == 1 ? "W 13" : "R 13");
        EXPECT_EQ(p.Find("chLaWf1")->Text, sprache == 1 ? "W 1" : "R 1");
        EXPECT_NEAR(w13->Rect.top(), kopf + 15, kEps);
        EXPECT_NEAR(w13->Rect.left(), p.Find("chLaWf1")->Rect.left(), kEps);
        // Single-handed, no yacht name: the second line is there for race 13 alone.
        const PageItem *zelle = Item(p, "dtLaPk13");
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(zelle->Text, "4,0 ");
        EXPECT_EQ(Item(p, "dtLaWZ13")->Text, "d");
        EXPECT_EQ(Item(p, "dtLaPk13", 1)->Text, "(7,0)");
        EXPECT_NEAR(zelle->Rect.left(), Item(p, "dtLaPk1")->Rect.left(), kEps) << "under race 1";
        EXPECT_NEAR(zelle->Rect.top(), Item(p, "dtLaStm")->Rect.top() - 2 + 14, kEps) << "line 1 is 14 high";
        // The distance from one boat to the next is both lines together, 14 + 18 = 32. A boat
        // without a result in race 13 would need the same height, because the columns are shared
        // by the whole list.
        EXPECT_NEAR(Item(p, "dtLaStm", 1)->Rect.top() - Item(p, "dtLaStm")->Rect.top(), 14 + 18, kEps);
        // The second language needs a new scoring list and a new fixture, so both are torn down by
        // hand within the loop. The closing SetUp also matters after the last pass, because the
        // framework runs TearDown once more when the test ends.
        WertListeFreigeben();
        TearDown();
        SetUp();
    }
}

// The height depends on which boxes are on, on the legend and on the kind of scoring. With both
// boxes, "S" adds one row of 16 for the current, 141 to 157. With the times alone, two legend
// lines give 77 and the band 77 + 15 = 92, the same 92 as without a legend. With nothing to show,
// 7 remain.
TEST_F(Listen, FifteenRacesSummaryHeightsAndLegend)
{
    Beispiel(1);
    struct Fall {
        bool zeit, wind;
        std::initializer_list<int> kennz;
        const char *art;
        double hoehe;
    } const faelle[] = {
        {true, false, {0, 1}, "K", 77}, {false, true, {0, 1}, "K", 61}, {true, true, {0, 1}, "K", 141},
        {true, true, {0, 1}, "S", 157}, {false, false, {}, "K", 7},     {false, false, {0}, "K", 33},
        {true, false, {}, "K", 92},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.hoehe));
        DruckWerte.Seite.WfZeit = f.zeit;
        DruckWerte.Seite.Wind = f.wind;
        Klasse[1].Wert_Art = QString::fromLatin1(f.art);
        Legende(f.kennz, f.kennz.size() == 2 ? "( ) = Streicher\rw = Wiedergutmachung" : "( ) = Streicher");
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        // SummaryHoehe is the figure before the extra legend lines are added, and the band's
        // height includes them. The two are checked apart because they differ as soon as the
        // legend has a second line: 77 against 92.
        EXPECT_DOUBLE_EQ(Rep12Wf2zForm->SummaryHoehe, f.hoehe);
        // The band prints 15 pixels more for the legend's second line: nothing runs into the
        // credit line below it.
        const double zusatz = f.kennz.size() > 1 ? 15 : 0;
        EXPECT_DOUBLE_EQ(Rep12Wf2zForm->SummaryBand->Height, f.hoehe + zusatz);
        if (f.zeit || f.wind) {
            // The first heading stands 8 below the top of the band, so taking 8 off gives the
            // band's own top. All other distances are measured from there, which makes them
            // independent of how many boats were printed above.
            const double oben = p.Find("suLaWf")->Rect.top() - 8;
            EXPECT_NEAR(p.Find("suLaProgramm")->Rect.top() - oben, f.hoehe + zusatz + 7, kEps);
        }
        EXPECT_EQ(p.Find("suLaFootNote") != nullptr, f.kennz.size() > 0);
        EXPECT_EQ(p.Find("suLaDatum") != nullptr, f.zeit);
        EXPECT_EQ(p.Find("suLaWindRicht") != nullptr, f.wind);
        EXPECT_EQ(p.Find("suLaGeschwin") != nullptr, f.zeit && f.wind);
        // f.art is a plain character pointer, and comparing it with a literal would compare
        // addresses. The std::string makes it a comparison of the text.
        EXPECT_EQ(p.Find("suLaStrom") != nullptr, f.zeit && f.wind && f.art == std::string("S"));
        if (f.wind) {
            const double oben = p.Find("suLaWf")->Rect.top() - 8;
            // The time box puts four rows of 16 above the wind rows, so these move down by 64:
            // from 24 to 88 and from 56 to 120.
            EXPECT_NEAR(p.Find("suLaWindRichtung")->Rect.top() - oben, f.zeit ? 88 : 24, kEps);
            EXPECT_NEAR(p.Find("suLaBahnLaenge")->Rect.top() - oben, f.zeit ? 120 : 56, kEps);
        }
    }
    // The lone discard legend moves right with the place column when nations are not shown.
    LandAnzeigen = false;
    Legende({0}, "( ) = Streicher");
    EXPECT_NEAR(Lauf(*Rep12Wf2zForm).Pages[0].Find("suLaFootNote")->Rect.left(), Links(*Rep12Wf2zForm) + 35, kEps);
    // A legend of two lines starts at the left edge even without nations; the shift by 35 applies
    // to the lone discard line. The line break in the legend text is a carriage return, and each
    // part becomes an item of its own on the page.
    Legende({0, 1}, "( ) = Streicher\rw = Wiedergutmachung");
    const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
    EXPECT_NEAR(p.Find("suLaFootNote")->Rect.left(), Links(*Rep12Wf2zForm), kEps);
    EXPECT_EQ(Texte(p, "suLaFootNote"), (QStringList{"( ) = Streicher", "w = Wiedergutmachung"}));
}

TEST_F(Listen, FifteenRacesSummaryValuesStandUnderTheirRaces)
{
    Beispiel(1);
    // The two wind strengths, the knots and the two course lengths all have different values. If a
    // unit option picked the wrong field, the wrong figure would show up in the row.
    WfDaten("0101G1", {{"StartDatum", "15.06.2024"}, {"WfStart", "10:00"}, {"ZielErster", "11:05"},
                         {"WfEnde", "11:40"}, {"WindRichtung", "SW"}, {"WindSt", "3"}, {"WindStaerke", "4"},
                         {"WindStKn", "8"}, {"BahnL", "9,3"}, {"BahnLaenge", "5,0"}});
    WfDaten("0103G1", {{"StartDatum", "  .  .    "}, {"WfStart", "14:00"}});
    DruckWerte.Seite.WfZeit = true;
    DruckWerte.Seite.Wind = true;
    // One empty race column in the 15-race form. Each row below adds up to fifteen of these
    // columns, 105 characters, whatever is missing in between.
    const QString sieben(7, ' ');
    // Wind unit 1 prints WindSt, 2 WindStaerke and 3 WindStKn; course unit 1 prints BahnL and 2
    // BahnLaenge. The language is varied along with them and changes the race letter and the
    // headings, but not the values.
    struct Fall {
        int wind, bahn, sprache;
        const char *staerke, *laenge, *wf;
    } const faelle[] = {{1, 1, 1, "3", "9,3", "W"}, {2, 2, 2, "4", "5,0", "R"}, {3, 2, 1, "8", "5,0", "W"}};
    for (const Fall &f : faelle) {
        DruckWerte.Optionen.WindEinheit = f.wind;
        DruckWerte.Optionen.BahnEinheit = f.bahn;
        DruckWerte.Optionen.Sprache = f.sprache;
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        // Race 2 has no protocol, race 3 an empty date; races 4 to 15 are not scored.
        EXPECT_EQ(p.Find("suLaDatum")->Text, "15.06. " + sieben + sieben + sieben.repeated(12));
        EXPECT_EQ(p.Find("suLaStart")->Text, "10:00  " + sieben + "14:00  " + sieben.repeated(12));
        EXPECT_EQ(p.Find("suLaWindStaerk")->Text, f.staerke + QString(6, ' ') + sieben.repeated(14));
        EXPECT_EQ(p.Find("suLaBahn")->Text, f.laenge + QString(4, ' ') + sieben.repeated(14));
        QString nummern;
        // The filling shrinks from 5 to 4 blanks at race 10, since "W10" is one character longer
        // than "W9". Both come to 7 and stay above the values of their race.
        for (int w = 1; w <= 15; ++w)
            nummern += f.wf + QString::number(w) + QString(w < 10 ? 5 : 4, ' ');
        EXPECT_EQ(p.Find("suLaWfn")->Text, nummern);
        EXPECT_EQ(p.Find("suLaWf")->Text, f.sprache == 1 ? "Wettfahrt" : "Race");
        EXPECT_EQ(p.Find("suLaWfDatum")->Text, f.sprache == 1 ? "Wettfahrtdatum" : "Racing date");
    }
    // Without the protocol view the values stay empty; the headings are there.
    DataModule2->WfDr.Close();
    const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
    EXPECT_EQ(p.Find("suLaDatum")->Text, "");
    EXPECT_EQ(p.Find("suLaWfDatum")->Text, "Wettfahrtdatum");
}

// The options are switched on one after another and stay on, so each step builds on the layout
// before it. Each run has its own block, which ends the reference to the old page before the same
// form is run again.
TEST_F(Listen, FifteenRacesColumnLayoutByTheOptions)
{
    Beispiel(2, {{"Jahrgang", true}});
    const double l = Links(*Rep12Wf2zForm);
    {
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        EXPECT_NEAR(Item(p, "dtDBStmClub")->Rect.left(), l + 275, kEps);
        EXPECT_NEAR(Item(p, "dtLaStm")->Rect.width(), 137 - 18, kEps);
        EXPECT_EQ(Item(p, "dtDBStmDSV")->Text, "DSV-A");
        EXPECT_EQ(p.Find("chLaVsch")->Text, "Vorschoter");
        EXPECT_EQ(p.Find("dtDBYachtN"), nullptr);
    }
    // This option works the other way round from what its name suggests: when it is true, the
    // federation numbers are left out. The 42 pixels of their column go to the names, and the club
    // column moves right by the same 42.
    DruckWerte.Optionen.DSV = true;
    {
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        EXPECT_NEAR(Item(p, "dtDBStmClub")->Rect.left(), l + 275 + 42, kEps);
        EXPECT_NEAR(Item(p, "dtLaStm")->Rect.width(), 137 - 18 + 42, kEps);
        EXPECT_NEAR(p.Find("chLaVsch")->Rect.width(), 133 - 18 + 42, kEps);
        EXPECT_EQ(p.Find("dtDBStmDSV"), nullptr);
        EXPECT_EQ(p.Find("chLaDSV"), nullptr);
    }
    // The yacht name in line 2 under the sail number, or alone in line 1.
    DruckWerte.Optionen.YachtName = true;
    {
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        EXPECT_EQ(Item(p, "dtDBYachtN")->Text, "Yacht A");
        EXPECT_NEAR(Item(p, "dtDBYachtN")->Rect.top(), Item(p, "dtLaVsch")->Rect.top(), kEps);
        EXPECT_EQ(p.Find("dtDBYachtN2"), nullptr);
        EXPECT_EQ(p.Find("chLaYachtN")->Text, "Yachtname");
    }
    DruckWerte.Optionen.YachtNameDr = true;
    {
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        EXPECT_EQ(Item(p, "dtDBYachtN2")->Text, "Yacht A");
        EXPECT_NEAR(Item(p, "dtDBYachtN2")->Rect.top(), Item(p, "dtLaStm")->Rect.top(), kEps);
        EXPECT_EQ(p.Find("dtDBNat"), nullptr);
        EXPECT_EQ(p.Find("dtDBSNr"), nullptr);
    }
    DruckWerte.Optionen.BugNr = true;
    DruckWerte.Optionen.Sprache = 2;
    EXPECT_EQ(Lauf(*Rep12Wf2zForm).Pages[0].Find("chLaYachtN")->Text, "Bug-Nr") << "the same in English";
}

// The head over the names has three cases: one sailor, a crew of two, and three or more. From
// three up, German and English use the same word "Crew", so the language matters for the first two
// cases.
TEST_F(Listen, TheNamesHeadFollowsTheCrewSize)
{
    Beispiel(1);
    struct Fall {
        int crew, sprache;
        const char *kopf;
    } const faelle[] = {{1, 1, "Segler"}, {1, 2, "Sailor"}, {2, 1, "Vorschoter"}, {2, 2, "Crew"},
                        {3, 1, "Crew"},   {4, 1, "Crew"},   {5, 2, "Crew"},       {6, 1, "Crew"}};
    for (const Fall &f : faelle) {
        Klasse[1].MschSt = std::int16_t(f.crew);
        DruckWerte.Optionen.Sprache = f.sprache;
        for (TErgebnisForm *form : std::initializer_list<TErgebnisForm *>{Rep12Wf2zForm, Rep6Wf2zForm, Rep4Wf2zForm,
                                                                           Rep4WfYstForm, Rep1Wf1zForm}) {
            // The single-race form is among those in the loop and prints the race named here; the
            // forms of several races take their races from the flags.
            DruckWerte.Seite.WfNr = "1";
            const ModelPage &p = Lauf(*form).Pages[0];
            EXPECT_EQ(p.Find("chLaVsch")->Text, f.kopf) << form->objectName().toStdString() << " " << f.crew;
            // The helmsman and the first crew member have cells of their own, and the loop prints
            // the rest: a crew of 6 runs it 4 times. The test for more than 2 keeps the expected
            // count from turning negative for a crew of one.
            EXPECT_EQ(form->LoopCrew->PrintCount, f.crew > 2 ? f.crew - 2 : 0);
        }
    }
}

// ---------------------------------------------------------------- 6, 4 and 3 races

TEST_F(Listen, SixRacesPointsForDnfAndDnaPushTheRaceDataDown)
{
    Beispiel(1);
    WfDaten("0101G1", {{"WfStart", "10:00"}, {"PkDnf", "6,0"}, {"PkDna", "7,0"}});
    // The upper rows take 20 pixels for one and 36 for two, and the other boxes start 8 below
    // that: one row puts the date at 28, two put it at 44. With the times on, the wind rows follow
    // 64 further down, 44 + 64 = 108. Without them they take the place of the date. A 0 for the
    // DNA row stands for its resting position, 8.
    struct Fall {
        bool dnf, dna, zeit, wind;
        double dnaOben, datumOben, windOben, hoehe;
    } const faelle[] = {
        // e 36 with both rows: date e + 8; without the boxes the band is at least 44.
        {true, true, false, false, 24, 44, 44, 44},
        {true, true, true, false, 24, 44, 108, 36 + 78},
        {true, false, true, true, 24, 28, 92, 20 + 142},
        {false, true, false, true, 8, 28, 28, 20 + 62},
        {false, false, false, false, 0, 8, 8, 7},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.hoehe));
        std::vector<int> k;
        // The flags are set directly here and the text is left empty, so that the two rows are
        // tested without a printed legend. Flag 4 switches the DNF row on and flag 5 the DNA row;
        // clearing them first drops those of the previous case.
        LegendenKennz.fill(false);
        LegendenKennz[4] = f.dnf;
        LegendenKennz[5] = f.dna;
        LegendenText.clear();
        DruckWerte.Seite.WfZeit = f.zeit;
        DruckWerte.Seite.Wind = f.wind;
        const ModelPage &p = Lauf(*Rep6Wf2zForm).Pages[0];
        EXPECT_DOUBLE_EQ(Rep6Wf2zForm->SummaryHoehe, f.hoehe);
        EXPECT_EQ(p.Find("suLaDnf1") != nullptr, f.dnf);
        EXPECT_EQ(p.Find("suLaDna1") != nullptr, f.dna);
        EXPECT_DOUBLE_EQ(Rep6Wf2zForm->suKopf[PzDna]->Top, f.dnaOben ? f.dnaOben : 8);
        EXPECT_DOUBLE_EQ(Rep6Wf2zForm->suKopf[PzDatum]->Top, f.datumOben);
        EXPECT_DOUBLE_EQ(Rep6Wf2zForm->suKopf[PzEnde]->Top, f.datumOben + 48);
        EXPECT_DOUBLE_EQ(Rep6Wf2zForm->suKopf[PzWindRichtung]->Top, f.windOben);
        if (f.dnf) {
            EXPECT_EQ(p.Find("suLaDnf1")->Text, "Punkte für DNC, DNS, DNF, DSQ..");
            // The write-back stored 6 points (5 boats + 1) for races 1 to 3, each with a
            // DNF-type code.
            EXPECT_EQ(p.Find("suLaDnf")->Text, QString("6,0    ").repeated(3) + QString(21, ' '));
        }
        if (f.dna) {
            // The stored DNA points exist for race 1 alone, so one column of 7 is filled and five
            // are blank: 7 + 35 = 42, the width of six races.
            EXPECT_EQ(p.Find("suLaDna")->Text, "7,0    " + QString(35, ' '));
        }
    }
    // The cells: points per race with their code.
    const ModelPage &p = Lauf(*Rep6Wf2zForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaPk1"), (QStringList{"1,0 ", "2,0 ", "3,0 ", "(4,0)", "(DNF)"}));
    EXPECT_NEAR(Item(p, "dtLaPk2")->Rect.left(), Links(*Rep6Wf2zForm) + 358 + 47, kEps);
    EXPECT_NEAR(Item(p, "dtDBGesPk")->Rect.left(), Links(*Rep6Wf2zForm) + 645, kEps);
}

// These forms have a place and a points cell per race, so a code and its points both print: E
// shows "DNF" beside "(6,0)". An unknown code therefore stays visible with its points, whereas the
// 15-race form leaves that cell empty.
TEST_F(Listen, FourAndThreeRacesPrintPlaceAndPoints)
{
    Beispiel(2);
    WfDaten("0101G1", {{"WfStart", "10:00"}});
    WfDaten("0103G1", {{"WfStart", "14:30"}});
    WertListeKopf->WfErg[2] = Erg("XYZ", 2, -1, 2);
    DruckWerte.Seite.WfZeit = true;
    // The cells of race w stand at platzLinks + breite * (w - 1), which puts race 3 at 352 + 144 =
    // 496 or 459 + 138 = 597. In the start row, race 1 of the 4-race form is 11 characters wide
    // and the others 10; in the 3-race form each is 10. Race 2 has no protocol and is filled with
    // blanks.
    struct Fall {
        TMehrWfForm *form;
        double platzLinks, breite;
        QString start;
    } const faelle[] = {
        {Rep4Wf2zForm, 352, 72, "10:00" + QString(6, ' ') + QString(10, ' ') + "14:30" + QString(5, ' ') + QString(10, ' ')},
        {Rep3Wf1zForm, 459, 69, "10:00" + QString(5, ' ') + QString(10, ' ') + "14:30" + QString(5, ' ')},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.form->objectName().toStdString());
        const ModelPage &p = Lauf(*f.form).Pages[0];
        EXPECT_EQ(Texte(p, "dtLaPl1"), (QStringList{"1", "2", "3", "4", "DNF"}));
        EXPECT_EQ(Texte(p, "dtLaPk1"), (QStringList{"1,0 ", "2,0 ", "3,0 ", "(4,0)", "(6,0)"}));
        EXPECT_EQ(Texte(p, "dtLaPl2").first(), "XYZ") << "an unknown code in the place cell";
        EXPECT_EQ(Texte(p, "dtLaPk2").first(), "2,0 ");
        EXPECT_EQ(Texte(p, "dtLaPl3"), (QStringList{"3", "4", "1", "2", "DNC"}));
        EXPECT_NEAR(Item(p, "dtLaPl3")->Rect.left(), Links(*f.form) + f.platzLinks + 2 * f.breite, kEps);
        EXPECT_EQ(p.Find("suLaStart")->Text, f.start);
        EXPECT_EQ(p.Find("chLaWf1")->Text, "1. Wettf.");
        EXPECT_EQ(p.Find("tiLaTitel")->Text, "Vorläufiges Zwischenergebnis:  Laser");
    }
    // One line per boat in the 3-race form: helmsman and first crew member side by side.
    const ModelPage &p = Lauf(*Rep3Wf1zForm).Pages[0];
    EXPECT_NEAR(Item(p, "dtLaVsch")->Rect.top(), Item(p, "dtLaStm")->Rect.top(), kEps);
    EXPECT_EQ(Texte(p, "dtLaVsch").first(), "Vera A");
    EXPECT_NEAR(Item(p, "dtLaStm", 1)->Rect.top() - Item(p, "dtLaStm")->Rect.top(), 14, kEps);
    EXPECT_NEAR(Item(p, "dtDBStmClub")->Rect.left(), Links(*Rep3Wf1zForm) + 364, kEps);
    DruckWerte.Optionen.DSV = true;
    const ModelPage &ohneDsv = Lauf(*Rep3Wf1zForm).Pages[0];
    EXPECT_NEAR(Item(ohneDsv, "dtDBStmClub")->Rect.left(), Links(*Rep3Wf1zForm) + 364 + 42, kEps);
    // The 42 pixels freed by the federation number are shared between the two names: the crew
    // column starts 21 further right, the club column behind it the full 42.
    EXPECT_NEAR(Item(ohneDsv, "dtLaVsch")->Rect.left(), Links(*Rep3Wf1zForm) + 242 + 21, kEps);
    EXPECT_EQ(ohneDsv.Find("dtDBStmDSV"), nullptr);
    // A race flagged "3" fills no column in the 3-race form.
    GewerteteWf[2] = QLatin1Char('3');
    EXPECT_TRUE(Texte(Lauf(*Rep3Wf1zForm).Pages[0], "dtLaPl3").join("").isEmpty());
    EXPECT_EQ(Texte(Lauf(*Rep4Wf2zForm).Pages[0], "dtLaPl3").first(), "3");
}

// The header depends on class settings and print options together. With ranking-list scoring, the
// factor is added to the kind of scoring with two decimals, 1.2 as "1,20", and the label in front
// changes with it. RL_Wert is cleared further down so that the MO-Finale wording can be seen by
// itself.
TEST_F(Listen, ThePortraitHeaderOfAFinalResult)
{
    Beispiel(1, {{"RL_Wert", true}});
    Klasse[1].Q_Fakt = 1.2f;
    DruckWerte.Seite.ErgStatus = 2;
    DruckWerte.Optionen.EinstStrasse = "Am Kai 1";
    DruckWerte.Optionen.EinstTel = "040 123";
    const ModelPage &p = Lauf(*Rep6Wf2zForm).Pages[0];
    EXPECT_EQ(p.Find("tiLaWertArt")->Text, "Klassen-Wertung / 1,20");
    EXPECT_EQ(p.Find("tiLaWertung")->Text, "Wertung / RL-F: ");
    EXPECT_EQ(p.Find("tiLaStrasse")->Text, "Am Kai 1");
    EXPECT_EQ(p.Find("tiLaOrt")->Text, "Hafenstadt");
    EXPECT_EQ(p.Find("tiLaTel")->Text, "040 123");
    EXPECT_EQ(p.Find("tiLaRev")->Text, "Revier:");
    EXPECT_EQ(p.Find("tiLaRevier")->Text, "Außenalster");
    EXPECT_EQ(p.Find("tiLaSchiedsricht"), nullptr);
    EXPECT_NEAR(Item(p, "dtLaStm")->Rect.top(), Oben(*Rep6Wf2zForm) + 146 + 35 + 2, kEps) << "header 146";

    // The umpire: the race officer moves into the racing-area row.
    DruckWerte.Optionen.Schiedsrichter = true;
    Klasse[1].RL_Wert = false;
    Klasse[1].MOF = true;
    DruckWerte.Optionen.Sprache = 2;
    const ModelPage &e = Lauf(*Rep4Wf2zForm).Pages[0];
    EXPECT_EQ(e.Find("tiLaWertArt")->Text, "MO-Finale");
    EXPECT_EQ(e.Find("tiLaRev")->Text, "Race Mgr: ");
    EXPECT_EQ(e.Find("tiLaRevier")->Text, "Meier");
    EXPECT_EQ(e.Find("tiLaWfL")->Text, "Jury: ");
    EXPECT_EQ(e.Find("tiLaWfLtr")->Text, "Schulz");
    EXPECT_EQ(e.Find("tiLaTitel")->Text, "Results:  Laser");
    EXPECT_EQ(Lauf(*Rep3Wf1zForm).Pages[0].Find("tiLaWertArt")->Text, "Class Scoring") << "no MO-Finale here";
}

// The long names make the line wider than its box of 540. With a logo, the line is pushed right by
// one leading blank for each 4 pixels of excess: a width of 600 would give (600 - 540) / 4 = 15
// blanks. Without a logo none are added.
TEST_F(Listen, TheCompactLineOfAPortraitHeaderClearsTheLogo)
{
    Beispiel(1);
    Table &r = DataModule2->Regatta;
    r.First();
    r.Edit();
    r.FieldByName("WfLeiter").SetAsString("Karl-Heinz Meier-Lüdenscheid");
    r.Post();
    DruckWerte.Optionen.EinstCl = "Segelverein Hafenstadt von 1889 e.V.";
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    for (const bool mitLogo : {false, true}) {
        DruckWerte.Optionen.Grafik = mitLogo;
        DruckWerte.Optionen.LogoGeladen = mitLogo;
        DruckWerte.Optionen.Logo = logo;
        struct Fall {
            TErgebnisForm *form;
            // The 4-race form prints one more blank after "Wf-Ltr: " than the 3-race form. It
            // counts towards the measured width and so towards the number of leading blanks.
            const char *nachWfLtr;
        } const faelle[] = {{Rep4Wf2zForm, " "}, {Rep3Wf1zForm, ""}};
        for (const Fall &f : faelle) {
            const QString zeile = "15.06.2024" + QString(8, ' ') + "Klassen-Wertung" + QString(9, ' ') + "Wf-Ltr: " +
                                  f.nachWfLtr + "Karl-Heinz Meier-Lüdenscheid" + QString(7, ' ') +
                                  "Segelverein Hafenstadt von 1889 e.V.";
            const PageItem *klein = Lauf(*f.form).Pages[0].Find("tiKlein");
            ASSERT_NE(klein, nullptr);
            // The blanks are counted in the line's own font; the printed line is then set smaller
            // where it is wider than its box.
            const QFont schrift = f.form->tiKlein->Font();
            const double breite = ReportTextWidth(schrift, zeile);
            // Makes sure the case is really the wide one. A line that fits would lead to a count
            // of blanks at or below zero, and the comparison below would test nothing.
            ASSERT_GT(breite, 540);
            const int blanks = mitLogo ? int(std::lround((breite - 540) / 4)) : 0;
            EXPECT_EQ(klein->Text, QString(blanks, ' ') + zeile) << mitLogo;
            EXPECT_DOUBLE_EQ(schrift.pointSizeF(), mitLogo ? 10 : 11);
            EXPECT_LE(ReportTextWidth(klein->Font, klein->Text), klein->Rect.width() + kEps);
            // The line may be reduced to fit, but to no less than 80 percent of its own size: 8
            // points for the font of 10, 8.8 for that of 11.
            EXPECT_GE(klein->Font.pointSizeF(), 0.8 * schrift.pointSizeF() - kEps);
        }
    }
}

// ---------------------------------------------------------------- handicap, 4 races

TEST_F(Listen, HandicapListCellsTimesAndFigures)
{
    Beispiel(2);
    // The kind of scoring, the handicaps and the times are set after the scoring, and nothing is
    // scored again. Places and points are therefore still those of the example by places, and only
    // the columns and their heads follow the new setting.
    Klasse[1].Wert_Art = "Y";
    DruckWerte.Optionen.YstKorr = true;
    TWertSatz *a = WertListeKopf, *b = a->Nachf, *c = b->Nachf;
    a->Ystck = 112;
    a->YstckK = -4;
    b->Ystck = 112;
    c->Ystck = 0;
    a->WfErg[1].GesegZeit = 8623;
    a->WfErg[1].BerechZeit = 32703;
    b->WfErg[1].GesegZeit = 37000;
    b->WfErg[1].BerechZeit = 43200;
    // One flag per race, fifteen in all: race 1 is scored, race 3 belongs to the final series, and
    // the others are not scored. The string has to keep its full length because it is read by race
    // number.
    GewerteteWf = QStringLiteral("1030") + QString(11, '0');
    WfDaten("0101G1", {{"WfStart", "10:00"}});
    WfDaten("0103G1", {{"WfStart", "11:00"}});
    DruckWerte.Seite.WfZeit = true;
    const ModelPage &p = Lauf(*Rep4WfYstForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaYst").mid(0, 3), (QStringList{"112-4", "112", ""}));
    EXPECT_EQ(Texte(p, "dtLaGesZt1").mid(0, 3), (QStringList{"2:23:43", "10:16:40", ""}));
    EXPECT_EQ(Texte(p, "dtLaBerZt1").mid(0, 3), (QStringList{"9:05:03", "12:00:00", ""}));
    EXPECT_EQ(Texte(p, "dtLaPl1"), (QStringList{"1", "2", "3", "4", "DNF"}));
    EXPECT_EQ(Texte(p, "dtLaPk1"), (QStringList{"1,0 ", "2,0 ", "3,0 ", "(4,0)", "(6,0)"}));
    EXPECT_TRUE(Texte(p, "dtLaPl3").join("").isEmpty()) << "a final-series race stays empty";
    // Race 3 has a start time in its protocol, but its flag is not "1" and so its column stays
    // blank. The columns are 21, 20, 21 and 21 characters wide.
    EXPECT_EQ(p.Find("suLaStart")->Text, "10:00" + QString(16, ' ') + QString(20, ' ') + QString(21, ' ') + QString(21, ' '));
    EXPECT_NEAR(Item(p, "dtLaGesZt2")->Rect.left(), Links(*Rep4WfYstForm) + 589, kEps);
    EXPECT_EQ(p.Find("chLaYst")->Text, "Yardstick");
    EXPECT_EQ(p.Find("chLaWf1")->Text, "1. Wettfahrt");
    EXPECT_EQ(p.Find("chLaGes1")->Text, "Ges.");
    // Federation numbers shown: the helmsman's under his club, no crew clubs.
    EXPECT_EQ(p.Find("chLaStm")->Text, "Stm-Club");
    EXPECT_EQ(p.Find("chLaDSV")->Text, " DSV-Nr");
    EXPECT_EQ(Item(p, "dtDBStmDSV")->Text, "DSV-A");
    EXPECT_NEAR(Item(p, "dtDBStmDSV")->Rect.top(), Item(p, "dtLaVsch")->Rect.top(), kEps);
    EXPECT_EQ(p.Find("dtDBVschClub"), nullptr);

    DruckWerte.Optionen.DSV = true;
    DruckWerte.Optionen.Sprache = 2;
    Klasse[1].Wert_Art = "I";
    a->TMF = 1.0234f;
    const ModelPage &q = Lauf(*Rep4WfYstForm).Pages[0];
    EXPECT_EQ(q.Find("chLaStm"), nullptr);
    EXPECT_EQ(q.Find("chLaDSV")->Text, " Club");
    EXPECT_EQ(q.Find("dtDBStmDSV"), nullptr);
    EXPECT_EQ(Item(q, "dtDBVschClub")->Text, "KYC");
    EXPECT_NEAR(Item(q, "dtDBVschClub")->Rect.left(), Links(*Rep4WfYstForm) + 260, kEps);
    EXPECT_EQ(q.Find("chLaYst")->Text, "T M F");
    EXPECT_EQ(Texte(q, "dtLaYst").first(), "1,0234");
    EXPECT_EQ(q.Find("chLaWf1")->Text, "Race 1");
    EXPECT_EQ(q.Find("chLaGes1")->Text, "Elap.");
    Klasse[1].Wert_Art = "G";
    EXPECT_EQ(Lauf(*Rep4WfYstForm).Pages[0].Find("chLaYst")->Text, "G P H");
}

// ---------------------------------------------------------------- a single race

namespace {

// For lists of one race the class, boats and results are entered step by step. The order matters:
// first the class, then the boats, then their places or codes, and last FuerListeWerten, which
// builds the scoring list the form reads. Direct changes to that list come after it.
class EinzelListe : public Listen {
protected:
    void Klasse1(tmtest::Felder felder = {})
    {
        // A single-handed class with its first three races scored. Fields passed in are applied on
        // top, so a test can change a setting without repeating the rest.
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", "1"}, {"Gewert_Wf", "111000000000000"}});
        KlasseAendern(1, felder);
    }
};

} // namespace

TEST_F(EinzelListe, PlacesOfTheClassScoringColumns)
{
    Klasse1();
    const char *boote[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (const char *b : boote)
        Boot(b, 1);
    for (int i = 0; i < 8; ++i)
        Rang(boote[i], 1, i + 1);
    Code("I", 1, "DNF");
    Code("J", 1, "DNA");
    FuerListeWerten(1);
    {
        const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
        // 8 finishers; a DNF-type code then places 8 + 1, "DNA" after it 8 + 1 + 1.
        EXPECT_EQ(Plaetze(p), (QStringList{"A 1", "B 2", "C 3", "D 4", "E 5", "F 6", "G 7", "H 8", "I 9", "J 10"}));
        EXPECT_EQ(Texte(p, "dtLaBerechRg"), Texte(p, "dtLaPlatz"));
        EXPECT_EQ(Texte(p, "dtLaGesegelt").mid(0, 3), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Texte(p, "dtLaPunkte").first(), "1,0 ");
        EXPECT_EQ(p.Find("dtLaPkt"), nullptr) << "no handicap columns";
        EXPECT_EQ(p.Find("chLaGesegelt")->Text, "Gesegelt");
        EXPECT_EQ(p.Find("tiLaTitel")->Text, "Ergebnis Wettfahrt 1:  Laser");
        // The first eight boats finished, so the codes begin at index 8. They are sorted because
        // this check is about which codes are printed; the order of the two boats is covered by
        // the places above.
        QStringList strafen = Texte(p, "dtLaStrafe").mid(8);
        strafen.sort();
        EXPECT_EQ(strafen, (QStringList{"DNA", "DNF"}));
    }
    // Without the DNF boat the DNA boat is 9th.
    for (TWertSatz *s = WertListeKopf; s; s = s->Nachf)
        if (s->SNr == "I") {
            // Takes the record out of the list from both sides, since the list can be walked
            // either way, and then lowers the count to match. The head pointer can stay as it is
            // because this boat stands behind the eight finishers and is not the first.
            if (s->Vorg)
                s->Vorg->Nachf = s->Nachf;
            if (s->Nachf)
                s->Nachf->Vorg = s->Vorg;
            --AnzWertSaetze;
            break;
        }
    EXPECT_EQ(Plaetze(Lauf(*Rep1Wf1zForm).Pages[0]).mid(8), (QStringList{"J 9"}));
}

TEST_F(EinzelListe, RedressBehindTheFinishersAndTheCodesCells)
{
    Klasse1();
    for (const char *b : {"A", "B", "C", "D", "E", "F", "G", "R", "X"})
        Boot(b, 1);
    const char *ziel[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int i = 0; i < 7; ++i)
        Rang(ziel[i], 1, i + 1);
    Code("R", 1, "DNF");
    Code("X", 1, "DNF");
    FuerListeWerten(1);
    // As the scoring leaves it: 7 finishers, then an RDG boat without rank or time given 9
    // points, then a DNF boat.
    TWertSatz *s = WertListeKopf;
    for (int i = 0; i < 7; ++i)
        s = s->Nachf;
    s->WfErg[1] = Erg("RDG", 9, 9, 9);
    // Without a rank of its own the boat counts as not finished, and its place is counted on from
    // the finishers. The DNF boat behind it then gets the next number.
    s->WfErg[1].GesegRang = 0;
    s->Nachf->WfErg[1] = Erg("DNF", 10, -1, 9);
    const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaPlatz").mid(6), (QStringList{"7", "8", "9"})) << "RDG 7 + 1, DNF 7 + 2";
    EXPECT_EQ(Texte(p, "dtLaStrafe").mid(7), (QStringList{"RDG  9,0 ", "DNF"}));
    EXPECT_EQ(Texte(p, "dtLaWZ").mid(7), (QStringList{"w", ""}));

    // The penalty cells.
    TWertSatz *a = WertListeKopf, *b = a->Nachf, *c = b->Nachf, *d = c->Nachf;
    // The penalty cell shows the size of the penalty and not the points of the race. One ZFP gives
    // "20%", and SCP and DPI print their WiedGutPkt: for 5 points with a penalty of 2 the cell
    // reads "SCP  2,0 ". The ranks are set again because each assignment replaces the record.
    a->WfErg[1] = Erg("ZFP", 2, -1, 2, 1);
    a->WfErg[1].GesegRang = 1;
    b->WfErg[1] = Erg("RDG", 8, 8, 8);
    b->WfErg[1].GesegRang = 2;
    c->WfErg[1] = Erg("SCP", 5, 2, 5);
    c->WfErg[1].GesegRang = 3;
    d->WfErg[1] = Erg("DPI", 5, 1, 5);
    d->WfErg[1].GesegRang = 4;
    const ModelPage &q = Lauf(*Rep1Wf1zForm).Pages[0];
    EXPECT_EQ(Texte(q, "dtLaStrafe").mid(0, 4), (QStringList{"ZFP  20%", "RDG  8,0 ", "SCP  2,0 ", "DPI  1,0 "}));
    EXPECT_EQ(Texte(q, "dtLaWZ").mid(0, 4), (QStringList{"z", "w", "s", "d"}));
}

TEST_F(EinzelListe, ADeadHeatPrintsThePlaceTheScoringGave)
{
    Klasse1();
    for (const char *b : {"A", "B", "C", "D", "E", "F"})
        Boot(b, 1);
    // C and D share 3rd: (3 + 4) / 2 = 3.5 points each; both are 3rd, E 5th.
    Rang("A", 1, 1);
    Rang("B", 1, 2);
    Rang("C", 1, 3);
    Rang("D", 1, 3);
    Rang("E", 1, 5);
    Rang("F", 1, 6);
    FuerListeWerten(1);
    // Makes sure the scoring has really shared the points. Without the tie at 3.5 the places below
    // would prove nothing about a dead heat.
    ASSERT_FLOAT_EQ(Satz("C")->WfErg[1].WfPkt, 3.5f);
    const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaPlatz"), (QStringList{"1", "2", "3", "3", "5", "6"}));
    EXPECT_EQ(Texte(p, "dtLaPunkte").mid(2, 2), (QStringList{"3,5 ", "3,5 "}));
}

// With three boats the shared points come to 4.0, a whole number that looks like a 4th place. The
// list must still print 3, so the place has to come from the scored rank and not from the points;
// the next boat is 6th.
TEST_F(EinzelListe, AThreeWayTieForThirdPrintsThirdForAll)
{
    Klasse1();
    for (const char *b : {"A", "B", "C", "D", "E", "F"})
        Boot(b, 1);
    Rang("A", 1, 1);
    Rang("B", 1, 2);
    for (const char *b : {"C", "D", "E"})
        Rang(b, 1, 3);
    Rang("F", 1, 6);
    FuerListeWerten(1);
    ASSERT_FLOAT_EQ(Satz("D")->WfErg[1].WfPkt, 4.0f) << "(3 + 4 + 5) / 3";
    EXPECT_EQ(Texte(Lauf(*Rep1Wf1zForm).Pages[0], "dtLaPlatz"), (QStringList{"1", "2", "3", "3", "3", "6"}));
}

TEST_F(EinzelListe, HandicapColumnsAndTimeOnDistance)
{
    // Scored by places; the handicap figures and times are then set in the scoring list.
    Klasse1();
    for (const char *b : {"A", "B", "C"})
        Boot(b, 1, {{"Boot", "Folkeboot"}, {"StmDSV", "123"}});
    Rang("A", 3, 1);
    Rang("B", 3, 2);
    Rang("C", 3, 3);
    FuerListeWerten(3);
    TWertSatz *a = WertListeKopf, *b = a->Nachf, *c = b->Nachf;
    // Race 3 is the one printed, so its records are the ones that count. The times are added after
    // the assignment, which would otherwise wipe them out. B gets no times, and its code fills the
    // time cell as well as the place.
    a->WfErg[3] = Erg("", 1, -1, 1);
    a->WfErg[3].GesegZeit = 8623;
    a->WfErg[3].BerechZeit = 8000;
    a->Ystck = 112;
    a->PLT = 1.2345f;
    a->PLD = 612.3f;
    b->WfErg[3] = Erg("DNF", 4, -1, 0);
    c->WfErg[3] = Erg("RDG", 2, 2, 2);
    c->WfErg[3].GesegZeit = 9000;
    Klasse[1].Wert_Art = "Y";
    const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
    EXPECT_EQ(Texte(p, "dtLaPlatz"), (QStringList{"1", "DNF", "2"}));
    // This form pads the hours to two digits, "02:23:43", where the 4-race handicap form prints
    // "2:23:43" for the same 8623 seconds.
    EXPECT_EQ(Texte(p, "dtLaGesZt"), (QStringList{"02:23:43", "DNF", "02:30:00"}));
    EXPECT_EQ(Texte(p, "dtLaBerZt").first(), "02:13:20");
    EXPECT_EQ(Texte(p, "dtLaPkt"), (QStringList{"1,0 ", "4,0 ", "2,0 "}));
    EXPECT_EQ(Texte(p, "dtLaWZ"), (QStringList{"", "", "w"}));
    EXPECT_EQ(Texte(p, "dtLaYst").first(), "112");
    EXPECT_EQ(p.Find("chLaStick")->Text, "stick");
    EXPECT_EQ(p.Find("chLaGesegelt"), nullptr);
    EXPECT_NE(p.Find("chLaDSV"), nullptr);
    EXPECT_EQ(p.Find("dtLaPLT"), nullptr);
    EXPECT_EQ(p.Find("tiLaTitel")->Text, "Ergebnis Wettfahrt 3:  Laser");

    // Time on distance: the factors, no federation numbers, the right block 20 further right.
    WfDaten("0103G1", {{"BahnLaenge", "5,2"}});
    Klasse[1].Wert_Art = "G";
    a->GPH = 612.3f;
    const ModelPage &g = Lauf(*Rep1Wf1zForm).Pages[0];
    const double l = Links(*Rep1Wf1zForm);
    EXPECT_EQ(Texte(g, "dtLaPLT").first(), "1,235");
    EXPECT_EQ(Texte(g, "dtLaPLD").first(), "612,3");
    EXPECT_EQ(Texte(g, "dtLaYst").first(), "612,3");
    EXPECT_NEAR(g.Find("chLaPLT")->Rect.left(), l + 480, kEps);
    EXPECT_NEAR(g.Find("chLaPLD")->Rect.left(), l + 520, kEps);
    EXPECT_EQ(g.Find("chLaStick")->Text, "G P H");
    EXPECT_EQ(g.Find("chLaDSV"), nullptr);
    EXPECT_EQ(g.Find("dtDBStmDSV"), nullptr);
    EXPECT_NEAR(g.Find("tiLaVeranst")->Rect.left(), l + 441 + 20, kEps);
    EXPECT_NEAR(g.Find("tiLaClub")->Rect.width(), 191 - 20, kEps);
    EXPECT_EQ(g.Find("tiLaWertArt")->Text, "ORC Club  Zeit/Distanz / 5,2 sm");

    DruckWerte.Optionen.Sprache = 2;
    const ModelPage &e = Lauf(*Rep1Wf1zForm).Pages[0];
    EXPECT_EQ(e.Find("tiLaTitel")->Text, "Results Race 3:  Laser");
    EXPECT_EQ(e.Find("tiLaWertArt")->Text, "ORC Club Time-on-Distance / 5,2 nm");
}

TEST_F(EinzelListe, TheColumnSetFollowsTheClassSettings)
{
    Klasse1();
    Boot("A", 1);
    Rang("A", 1, 1);
    FuerListeWerten(1);
    // The class columns need "K" scoring, the "LPS" system, no groups, no MOF, and either class
    // type "P" or a type "S" that stands on its own. The first two rows meet this. Each of the
    // other rows changes one setting of the first row, and that alone is enough to bring back the
    // general columns.
    struct Fall {
        const char *art, *system, *klArt;
        bool eigen, gruppen, mof, klassen;
    } const faelle[] = {
        {"K", "LPS", "P", false, false, false, true}, {"K", "LPS", "S", true, false, false, true},
        {"K", "LPS", "S", false, false, false, false}, {"K", "BPS", "P", false, false, false, false},
        {"K", "LPS", "P", false, true, false, false}, {"K", "LPS", "P", false, false, true, false},
        {"Y", "LPS", "P", false, false, false, false},
    };
    for (const Fall &f : faelle) {
        TKlassenDaten &k = Klasse[1];
        k.Wert_Art = f.art;
        k.Pkt_System = f.system;
        k.Kl_Art = f.klArt;
        k.GR_Wert = f.gruppen;
        k.MOF = f.mof;
        DruckWerte.Seite.SekEigenstaendig = f.eigen;
        const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
        EXPECT_EQ(Rep1Wf1zForm->KlassenSpalten, f.klassen) << f.art << f.system << f.klArt;
        EXPECT_EQ(p.Find("chLaPunkte") != nullptr, f.klassen);
        EXPECT_EQ(p.Find("chLaPk1") != nullptr, !f.klassen);
    }
}

TEST_F(EinzelListe, SummaryHeightsAndRows)
{
    Klasse1();
    Boot("A", 1);
    Rang("A", 1, 1);
    FuerListeWerten(1);
    WfDaten("0101G1", {{"StartDatum", "15.06.2024"}, {"WfStart", "10:00"}, {"WindRichtung", "NW"}});
    // windOben is 8 when the wind rows come first and 8 + 4 * 16 = 72 when the four time rows
    // stand above them. Four legend flags give a height of 33, and the band then grows by 15 for
    // each line after the first: 33 + 45 = 78.
    struct Fall {
        bool zeit, wind;
        std::initializer_list<int> kennz;
        double hoehe, windOben;
    } const faelle[] = {{true, false, {0, 1}, 68, 72}, {false, false, {}, 7, 8}, {false, true, {0}, 67, 8},
                        {true, true, {}, 147, 72},     {false, true, {0, 1, 2, 3}, 33, 8}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.hoehe));
        DruckWerte.Seite.WfZeit = f.zeit;
        DruckWerte.Seite.Wind = f.wind;
        Legende(f.kennz, "( ) = Streicher");
        const ModelPage &p = Lauf(*Rep1Wf1zForm).Pages[0];
        EXPECT_DOUBLE_EQ(Rep1Wf1zForm->SummaryHoehe, f.hoehe);
        // The test for more than one flag is needed for the empty legend too: size() is unsigned,
        // and 0 - 1 would wrap round to a huge number.
        EXPECT_DOUBLE_EQ(Rep1Wf1zForm->SummaryBand->Height, f.hoehe + (f.kennz.size() > 1 ? 15 * (f.kennz.size() - 1) : 0));
        EXPECT_DOUBLE_EQ(Rep1Wf1zForm->suKopf[PzWindRichtung]->Top, f.windOben);
        EXPECT_DOUBLE_EQ(Rep1Wf1zForm->suKopf[PzWindStaerke]->Top, f.windOben + 16);
        EXPECT_DOUBLE_EQ(Rep1Wf1zForm->suKopf[PzBahn]->Top, f.windOben + 32);
        if (f.zeit) {
            EXPECT_DOUBLE_EQ(Rep1Wf1zForm->suKopf[PzDatum]->Top, 8);
            EXPECT_DOUBLE_EQ(Rep1Wf1zForm->suKopf[PzEnde]->Top, 56);
            EXPECT_EQ(p.Find("suLaDatum")->Text, "15.06.");
            EXPECT_EQ(p.Find("suLaStart")->Text, "10:00");
        }
        if (f.wind) {
            EXPECT_EQ(p.Find("suLaWindRicht")->Text, "NW");
        }
    }
}

// ---------------------------------------------------------------- pictures

// Each result list of a final result with times, redress, the race data and the legend: no text
// beyond the paper, cut in its box or printed over another. The first page of each goes into the
// folder TM_SCREENSHOTS names, for a look.
TEST_F(Listen, EachFormPrintsEveryTextWholeAndApart)
{
    Beispiel(3, {{"Jahrgang", true}});
    for (TWertSatz *s = WertListeKopf; s; s = s->Nachf) {
        s->Ystck = 105;
        // Each rank gets its own times, long enough to fill the cells: rank 2 has 3723 + 120 =
        // 3843 seconds, or 1:04:03, and a corrected 3610, or 1:00:10.
        s->WfErg[1].GesegZeit = 3723 + 60 * s->WfErg[1].BerechRang;
        s->WfErg[1].BerechZeit = 3500 + 55 * s->WfErg[1].BerechRang;
    }
    WertListeKopf->Nachf->WfErg[2] = Erg("RDG", 1.5f, 1.5f, 1);
    WfDaten("0101G1", {{"StartDatum", "15.06.2024"}, {"WfStart", "10:00"}, {"ZielErster", "11:05"},
                         {"WfEnde", "11:40"}, {"WindRichtung", "SW"}, {"WindStKn", "8"}, {"BahnLaenge", "5,0"},
                         {"PkDnf", "6,0"}});
    WfDaten("0102G1", {{"StartDatum", "15.06.2024"}, {"WfStart", "13:00"}, {"WindRichtung", "W"}});
    Legende({0, 1, 4}, "( ) = Streicher\rw = Wiedergutmachung (RDG)");
    DruckWerte.Seite.ErgStatus = 2;
    DruckWerte.Seite.WfZeit = true;
    DruckWerte.Seite.Wind = true;
    DruckWerte.Seite.WfNr = "1";
    DruckWerte.Optionen.EinstStrasse = "Am Kai 1";
    DruckWerte.Optionen.EinstTel = "040 123";
    // The single-race form stands last because it has the list scored anew for race 1 alone. A
    // form after it would no longer read the example with its times and the redress entered above.
    const std::pair<TErgebnisForm *, const char *> formen[] = {
        {Rep12Wf2zForm, "liste_246"}, {Rep6Wf2zForm, "liste_245"}, {Rep4Wf2zForm, "liste_235"},
        {Rep3Wf1zForm, "liste_233"},  {Rep4WfYstForm, "liste_238"}, {Rep1Wf1zForm, "liste_131"}};
    for (const auto &[form, name] : formen) {
        // Set for each form and not just once, since the single-race form follows the handicap
        // form and would otherwise print the handicap columns.
        Klasse[1].Wert_Art = form == Rep4WfYstForm ? "Y" : "K";
        if (form == Rep1Wf1zForm) {
            // Scored for the list of race 1 alone, as the print page does.
            FuerListeWerten(1);
        }
        SCOPED_TRACE(name);
        const PageModel &m = Lauf(*form);
        ASSERT_GE(m.PageCount(), 1);
        if (form != Rep1Wf1zForm) {
            EXPECT_TRUE(m.Pages[0].Texts().join('|').contains("Wiedergutmachung")) << "the legend is printed";
        }
        // Comparing with an empty list, and not just asking whether there are errors, makes a
        // failure print the texts that are cut or overlap.
        EXPECT_EQ(tmtest::Seitenfehler(m), QStringList{});
        tmtest::SeitenAlsBild(m, QString::fromLatin1(name));
    }
}

TEST_F(Listen, YachtNameInLineTwoOrInsteadOfTheSailNumber)
{
    Beispiel(2);
    DruckWerte.Seite.WfNr = "1";
    LandAnzeigen = false;
    struct Fall {
        TErgebnisForm *form;
        const char *kopf;
    } const faelle[] = {{Rep12Wf2zForm, "Yachtname"}, {Rep6Wf2zForm, "Yachtname"}, {Rep4Wf2zForm, "Yachtname"},
                        {Rep4WfYstForm, "Yachtname"}, {Rep1Wf1zForm, "YachtName"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.form->objectName().toStdString());
        DruckWerte.Optionen.YachtName = true;
        DruckWerte.Optionen.YachtNameDr = false;
        const ModelPage &p = Lauf(*f.form).Pages[0];
        EXPECT_EQ(p.Find("chLaYachtN")->Text, f.kopf);
        ASSERT_NE(Item(p, "dtDBYachtN"), nullptr);
        EXPECT_EQ(Item(p, "dtDBYachtN")->Text, "Yacht A");
        EXPECT_NEAR(Item(p, "dtDBYachtN")->Rect.top(), Item(p, "dtLaVsch")->Rect.top(), kEps) << "line 2";
        EXPECT_EQ(Item(p, "dtDBSNr")->Text, "A");
        EXPECT_EQ(p.Find("dtDBNat"), nullptr) << "nations not shown";
        // Without nations the sail number takes their room.
        EXPECT_NEAR(Item(p, "dtDBSNr")->Rect.left(), Links(*f.form) + (f.form == Rep12Wf2zForm ? 30 : 27), kEps);

        DruckWerte.Optionen.YachtNameDr = true;
        const ModelPage &q = Lauf(*f.form).Pages[0];
        ASSERT_NE(Item(q, "dtDBYachtN2"), nullptr);
        EXPECT_NEAR(Item(q, "dtDBYachtN2")->Rect.top(), Item(q, "dtLaStm")->Rect.top(), kEps) << "line 1";
        EXPECT_EQ(q.Find("dtDBSNr"), nullptr);
        EXPECT_EQ(q.Find("dtDBYachtN"), nullptr);
    }
}
