// Time texts, the scoring list's operations and the text readers of the load.
#include "support/WertungTestHilfe.h"

#include "scoring/ZeitText.h"

using namespace tmk;
using namespace tmtest;

namespace {

// One row of the table: a time text and the seconds it must give. test_zeiten.cpp declares another
// struct of the same name, so both have to stay in their unnamed namespaces.
struct ZeitFall {
    const char *text;
    int sek;
};
// GoogleTest finds this overload through the argument's namespace, so a failing case shows its
// text instead of raw bytes.
void PrintTo(const ZeitFall &f, std::ostream *os) { *os << '"' << f.text << '"'; }

class ZeitTextInSekFall : public ::testing::TestWithParam<ZeitFall> {};

TEST_P(ZeitTextInSekFall, ReadsHoursMinutesSeconds)
{
    EXPECT_EQ(ZeitTextInSek(QString::fromLatin1(GetParam().text)), GetParam().sek) << GetParam().text;
}

// An empty text reads as 0 instead of being refused. Minutes and seconds are not held below 60:
// "99:99:99" gives 356400 + 5940 + 99 = 362439.
INSTANTIATE_TEST_SUITE_P(
    Texte, ZeitTextInSekFall,
    ::testing::Values(ZeitFall{"", 0}, ZeitFall{"01:02:03", 3723},
                      // a blank before a single digit stands for a leading zero
                      ZeitFall{" 1: 2: 3", 3723},
                      // a blank after a digit multiplies it by ten: "1 " is 10 hours
                      ZeitFall{"1 :00:00", 36000}, ZeitFall{"99:99:99", 99 * 3600 + 99 * 60 + 99},
                      ZeitFall{"  :  :  ", 0},
                      // the separators are not looked at, characters after the eighth neither
                      ZeitFall{"01x02y03", 3723}, ZeitFall{"01:00:00 Uhr", 3600}, ZeitFall{"00:00:59", 59}));

TEST(ZeitText, RefusesShortAndNonDigitTexts)
{
    // The first two texts have six and seven characters, and anything shorter than eight is
    // refused unless it is empty. The other two are long enough but carry a letter or a minus sign
    // where a digit or blank belongs.
    EXPECT_THROW(ZeitTextInSek(QStringLiteral("  :  :")), ZeitTextFehler);
    EXPECT_THROW(ZeitTextInSek(QStringLiteral("1:00:00")), ZeitTextFehler);
    EXPECT_THROW(ZeitTextInSek(QStringLiteral("01:0a:00")), ZeitTextFehler);
    EXPECT_THROW(ZeitTextInSek(QStringLiteral("-1:00:00")), ZeitTextFehler);
}

TEST(ZeitText, EmptyMaskCountsAsNoTime)
{
    EXPECT_TRUE(ZeitTextLeer(QString()));
    // The reader throws on this same six-character mask, so a caller has to ask ZeitTextLeer
    // first. A written-out zero time is not empty.
    EXPECT_TRUE(ZeitTextLeer(QStringLiteral("  :  :")));
    EXPECT_FALSE(ZeitTextLeer(QStringLiteral("00:00:00")));
}

TEST(ZeitText, WritesSeconds)
{
    EXPECT_EQ(SekInZeitText(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(SekInZeitText(359999), QStringLiteral("99:59:59"));
    // From 100 hours on, the text grows to nine characters. The reader works on eight fixed
    // positions, so the round trip below stops at 359999.
    EXPECT_EQ(SekInZeitText(360000), QStringLiteral("100:00:00"));
    EXPECT_EQ(SekInZeitText(123 * 3600 + 5), QStringLiteral("123:00:05"));
    EXPECT_EQ(SekInZeitText(3723), QStringLiteral("01:02:03"));
    // A negative number of seconds is written as zero, without an error.
    EXPECT_EQ(SekInZeitText(-5), QStringLiteral("00:00:00"));
    // The hours may go up to 32767, the largest signed 16-bit value; one hour more throws.
    EXPECT_EQ(SekInZeitText(32767 * 3600 + 3599), QStringLiteral("32767:59:59"));
    EXPECT_THROW(SekInZeitText(32768 * 3600), ZeitTextFehler);
}

TEST(ZeitText, RoundTrip)
{
    for (int sek : {0, 1, 59, 60, 3599, 3600, 86399, 359999})
        EXPECT_EQ(ZeitTextInSek(SekInZeitText(sek)), sek) << sek;
}

class WertListeTest : public WertungTest {};

TEST_F(WertListeTest, AppendBuildsFromTemplatesAndDoesNotCount)
{
    WertSatzVorlage.GesamtPk = 7.0f;
    WfErgebnisVorlage[3].WfPkt = 2.0f;
    WertSatzAnhaengen();
    TWertSatz *a = WertSatzAkt;
    WertSatzAnhaengen();
    TWertSatz *b = WertSatzAkt;
    // Appending links the record in and makes it current but leaves the count alone. The Boot
    // helper does raise it, as the count of 2 in the free test shows.
    EXPECT_EQ(AnzWertSaetze, 0);
    EXPECT_EQ(WertListeKopf, a);
    EXPECT_EQ(WertListeEnde, b);
    EXPECT_EQ(a->Nachf, b);
    EXPECT_EQ(b->Vorg, a);
    EXPECT_EQ(a->Vorg, nullptr);
    EXPECT_EQ(b->Nachf, nullptr);
    EXPECT_FLOAT_EQ(b->GesamtPk, 7.0f);
    EXPECT_FLOAT_EQ(b->WfErg[3].WfPkt, 2.0f);
    // Race 4 was not touched in the template, so it shows the blank value, which is -1 here and
    // not 0.
    EXPECT_FLOAT_EQ(b->WfErg[4].WiedGutPkt, -1.0f);
}

TEST_F(WertListeTest, TemplatesAreBlankAfterReset)
{
    WertSatzVorlage.SNr = QStringLiteral("X");
    WfErgebnisVorlage[1].Kuerzel = QStringLiteral("DNF");
    WertVorlagenLeeren();
    EXPECT_TRUE(WertSatzVorlage.SNr.isEmpty());
    EXPECT_TRUE(WfErgebnisVorlage[1].Kuerzel.isEmpty());
    EXPECT_FLOAT_EQ(WfErgebnisVorlage[15].WiedGutPkt, -1.0f);
    EXPECT_FLOAT_EQ(WertSatzPuffer.WfErg[15].WiedGutPkt, -1.0f);
    EXPECT_EQ(WertSatzPuffer.WfErg[1].GesegRang, 0);
}

TEST_F(WertListeTest, FreeEmptiesTheListButKeepsTheCount)
{
    Boot("A");
    Boot("B");
    WertListeFreigeben();
    EXPECT_EQ(WertListeKopf, nullptr);
    EXPECT_EQ(WertListeEnde, nullptr);
    EXPECT_EQ(WertSatzAkt, nullptr);
    // After freeing, the count no longer matches the list, so it cannot be used to tell whether
    // records exist.
    EXPECT_EQ(AnzWertSaetze, 2);
}

TEST_F(WertListeTest, RemoveMiddleHeadTailAndOnly)
{
    Boot("A");
    Boot("B");
    Boot("C");
    Boot("D");
    // Removal works on the current record, so each step sets WertSatzAkt first. The successor then
    // becomes current.
    WertSatzAkt = Finde("B");
    WertSatzEntfernen();
    EXPECT_EQ(WertSatzAkt->SNr, QStringLiteral("C"));
    EXPECT_EQ(Reihenfolge(), QStringList({"A", "C", "D"}));

    WertSatzAkt = WertListeKopf;
    WertSatzEntfernen();
    EXPECT_EQ(WertSatzAkt->SNr, QStringLiteral("C"));
    EXPECT_EQ(WertListeKopf->SNr, QStringLiteral("C"));
    EXPECT_EQ(WertListeKopf->Vorg, nullptr);

    // removing the tail makes its predecessor current
    WertSatzAkt = WertListeEnde;
    WertSatzEntfernen();
    EXPECT_EQ(WertSatzAkt->SNr, QStringLiteral("C"));
    EXPECT_EQ(WertListeEnde->SNr, QStringLiteral("C"));
    EXPECT_EQ(WertListeEnde->Nachf, nullptr);

    // C is now head and tail at once, and removing it must clear all three pointers.
    WertSatzEntfernen();
    EXPECT_EQ(WertSatzAkt, nullptr);
    EXPECT_EQ(WertListeKopf, nullptr);
    EXPECT_EQ(WertListeEnde, nullptr);
}

TEST_F(WertListeTest, SortIsStableAndRelinks)
{
    const int schluessel[] = {5, 3, 5, 1, 3, 9, 1};
    const char *namen[] = {"a", "b", "c", "d", "e", "f", "g"};
    std::vector<TWertSatz *> saetze;
    for (int i = 0; i < 7; ++i) {
        saetze.push_back(Boot(QString::fromLatin1(namen[i])));
        saetze.back()->SortWert = schluessel[i];
    }
    WertListeSortieren();
    // equal keys keep their order: d before g, b before e, a before c
    EXPECT_EQ(Reihenfolge(), QStringList({"d", "g", "b", "e", "a", "c", "f"}));
    // the records themselves were relinked, not copied
    EXPECT_EQ(WertListeKopf, saetze[3]);
    EXPECT_EQ(WertListeEnde, saetze[5]);
    // the back links agree with the forward links
    QStringList rueckwaerts;
    // Walking back from the tail and prepending gives forward order again, so a wrong Vorg link
    // shows up as a difference.
    for (TWertSatz *s = WertListeEnde; s != nullptr; s = s->Vorg)
        rueckwaerts.prepend(s->SNr);
    EXPECT_EQ(rueckwaerts, Reihenfolge());
}

TEST(KuerzelGruppen, NumbersAndGroups)
{
    // RDG has the number 0, so a caller must test for -1 to detect an unknown or empty code. The
    // rank sort's expected keys follow the same order: 999980 for RDG, 999983 for DNF.
    EXPECT_EQ(KuerzelNr(QStringLiteral("RDG")), 0);
    EXPECT_EQ(KuerzelNr(QStringLiteral("DNA")), 12);
    EXPECT_EQ(KuerzelNr(QStringLiteral("DPI")), 14);
    EXPECT_EQ(KuerzelNr(QStringLiteral("XYZ")), -1);
    EXPECT_EQ(KuerzelNr(QString()), -1);
    int ziel = 0, dnf = 0, dna = 0;
    for (const char *k : {"RDG", "ZFP", "SCP", "DNF", "RET", "OCS", "DSQ", "DNE", "BFD", "SRS", "DNS", "DNC",
                          "DNA", "DGM", "DPI"}) {
        // Each bool adds 0 or 1, so the sums are group sizes: 4 + 10 + 1 = 15 codes.
        ziel += IstZielKuerzel(QString::fromLatin1(k));
        dnf += IstDnfKuerzel(QString::fromLatin1(k));
        dna += IstDnaKuerzel(QString::fromLatin1(k));
    }
    EXPECT_EQ(ziel, 4);
    EXPECT_EQ(dnf, 10);
    EXPECT_EQ(dna, 1);
    // DGM belongs to the DNF group although it is listed after DNA, so the group is not one
    // unbroken run of codes.
    EXPECT_TRUE(IstDnfKuerzel(QStringLiteral("DGM")));
    EXPECT_FALSE(IstDnfKuerzel(QStringLiteral("DPI")));
}

TEST(Steuermann, SurnameAndInitial)
{
    EXPECT_EQ(SteuermannText(QStringLiteral("Mustermann"), QStringLiteral("Hans")), QStringLiteral("Mustermann  H."));
    EXPECT_EQ(SteuermannText(QStringLiteral("Mustermann"), QString()), QStringLiteral("Mustermann"));
    // The surname alone has 21 characters, so the text is cut to 20.
    EXPECT_EQ(SteuermannText(QStringLiteral("Schmidt-Hinterleitner"), QStringLiteral("Eva")).size(), 20);
}

struct PktFall {
    const char *text;
    float wert;
};
void PrintTo(const PktFall &f, std::ostream *os) { *os << '"' << f.text << '"'; }

class WfPktTextFall : public ::testing::TestWithParam<PktFall> {
protected:
    // The separator is global state that the test changes, so it goes back to the comma for the
    // tests that follow.
    void TearDown() override { Fmt().DecimalSeparator = QLatin1Char(','); }
};

// Stored points reload the same whichever decimal mark they were written with, and whichever
// mark is in force now.
TEST_P(WfPktTextFall, ReadsWithCommaOrPoint)
{
    for (const char sep : {',', '.'}) {
        Fmt().DecimalSeparator = QLatin1Char(sep);
        // Starts as false, so only the reader can make the check below pass; the test without a
        // number starts with true for the same reason.
        bool ok = false;
        EXPECT_FLOAT_EQ(WfPktTextLesen(QString::fromLatin1(GetParam().text), &ok), GetParam().wert)
            << GetParam().text << " with separator " << sep;
        EXPECT_TRUE(ok);
    }
}

// Leading blanks, brackets and a trailing letter are skipped: " (12,0)w" reads as 12.
INSTANTIATE_TEST_SUITE_P(Texte, WfPktTextFall,
                         ::testing::Values(PktFall{"3,0 ", 3.0f}, PktFall{"3.0 ", 3.0f},
                                           PktFall{" (12,0)w", 12.0f}, PktFall{" (12.0)w", 12.0f},
                                           PktFall{"7,0s", 7.0f}, PktFall{" (7.0)s", 7.0f},
                                           PktFall{"4,35 ", 4.35f}, PktFall{"11.7z", 11.7f}));

TEST(WfPktText, NoNumberGivesMinusOne)
{
    bool ok = true;
    EXPECT_FLOAT_EQ(WfPktTextLesen(QStringLiteral(" ()w"), &ok), -1.0f);
    EXPECT_FALSE(ok);
}

} // namespace
