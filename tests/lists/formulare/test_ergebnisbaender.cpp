// The common bands of the result lists on the forms' skeleton: set-up, need-data counter, the
// page header, the crew rows, remark, credit line and footer, read from the page model.
#include "lists/DruckWerte.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/ClubListe.h"
#include "platform/text/ProgramClock.h"
#include "ListenTestHilfe.h"
#include "scoring/LaufTestHilfe.h"
#include "scoring/WertListe.h"
#include "store/CrewSync.h"
#include "store/Filter.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace tmk;

namespace {

// Item positions are computed from millimetres times kPxJeMm, so they are compared with this
// tolerance. Heights and sizes that the forms hold as plain numbers are compared with
// EXPECT_DOUBLE_EQ instead.
constexpr double kEps = 0.01;

// Each test builds a class, changes DruckWerte or Klasse[1] in memory, runs a form and looks up
// the printed items by control name. The forms and DruckWerte are globals, so the fixture makes
// and resets them for each test. Several tests run the same form repeatedly on purpose, to show
// that a run leaves nothing behind for the next one.
class Baender : public tmtest::ListenTest {
protected:
    void SetUp() override
    {
        tmtest::LaufTest::SetUp();
        // The report forms the tests run, made as start-up makes them (no work form here).
        Rep4Wf2zForm = new TRep4Wf2zForm;
        Rep12Wf2zForm = new TRep12Wf2zForm;
        RepClubsForm = new TRepClubsForm;
        // This replaces DruckWerte as a whole, so options changed by an earlier test are gone. It
        // also fixes the clock at 14:30 on 15 June 2024, which the expected print stamps rely on.
        // Options of a test must therefore be set after SetUp.
        ListenKopfSetzen();
    }
    void TearDown() override
    {
        SetProgramNow({});
        delete Rep4Wf2zForm;
        delete Rep12Wf2zForm;
        delete RepClubsForm;
        // The form pointers are global and would dangle after the deletes. One test below calls
        // TearDown and SetUp itself, so both must be repeatable within a single test.
        Rep4Wf2zForm = nullptr;
        Rep12Wf2zForm = nullptr;
        RepClubsForm = nullptr;
        tmtest::LaufTest::TearDown();
    }

    // Class 1 with this crew size and n boats "1" ... "n" (helmsman "Hans <n>"), its scoring list
    // loaded as the print page leaves it.
    void Klasse1(int crew, int boote, tmtest::Felder felder = {})
    {
        // The class and its boats must be stored before Laden, which builds the scoring list from
        // them. No scoring run follows, so these tests see boats but rely on no places or points.
        // With boote = 0 the list stays empty, and a test that adds its own boats afterwards has
        // to call Laden again.
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", QString::number(crew)}});
        KlasseAendern(1, felder);
        for (int i = 1; i <= boote; ++i)
            Boot(QString::number(i), 1, {{"StmVName", "Hans"}, {"StmName", QString::number(i)}});
        Laden(1, "1");
        Table &seg = DataModule2->SegDr;
        if (!seg.Active())
            seg.Open();
        // The filter is applied with 0, not with the number of the class. The print view can then
        // also stand on boats of other classes, which the test of the data-bound cells makes use
        // of.
        FilterSegDrKlasse(0);
    }
    // The result is a reference to the form's model, not a copy. Read what is needed from it
    // before running the same form again, or keep it in a variable of its own, as the footer test
    // does with its page count.
    static const PageModel &Lauf(TErgebnisForm &f) { return f.QuickRep1.Prepare(); }

    // Only text items are kept, in the order FindAll gives them, so index 0 is the first printed
    // line with that control. The pointers lead into the page and must not be used once its model
    // has changed.
    static std::vector<const PageItem *> Texte(const ModelPage &p, const QString &control)
    {
        std::vector<const PageItem *> v;
        for (const PageItem *it : p.FindAll(control))
            if (it->Type == PageItem::Kind::Text)
                v.push_back(it);
        return v;
    }
    // The run itself sets the margins from the options, so this value belongs to the last run and
    // is to be read after it.
    static double Oben(const TErgebnisForm &f) { return f.QuickRep1.Page.TopMargin * kPxJeMm; }
};

} // namespace

TEST_F(Baender, MarginsFollowTheOptions)
{
    Klasse1(1, 1);
    // The base margins are 8 mm at the top and 6 mm at the bottom, and the options add to them: 8
    // + 5 = 13 and 6 + 10 = 16. Without the flag the same 5 and 10 are ignored. As all cases use
    // one form, the second would also show it if an addition of the run before had been kept.
    struct Fall {
        bool groesser;
        int oben, unten;
        double erwOben, erwUnten;
    } const faelle[] = {{true, 5, 10, 13, 16}, {false, 5, 10, 8, 6}, {true, 0, 0, 8, 6}};
    for (const Fall &f : faelle) {
        DruckWerte.Optionen.Margins = f.groesser;
        DruckWerte.Optionen.TopMargin = f.oben;
        DruckWerte.Optionen.BottomMargin = f.unten;
        const PageModel &m = Lauf(*Rep4Wf2zForm);
        EXPECT_DOUBLE_EQ(Rep4Wf2zForm->QuickRep1.Page.TopMargin, f.erwOben);
        EXPECT_DOUBLE_EQ(Rep4Wf2zForm->QuickRep1.Page.BottomMargin, f.erwUnten);
        EXPECT_NEAR(m.Pages[0].Find("tiLaRegName")->Rect.top(), f.erwOben * kPxJeMm, kEps);
    }
}

TEST_F(Baender, FooterHeightLandscapePortraitOrNone)
{
    Klasse1(1, 1);
    // The landscape form has a footer of 72, the portrait form one of 50. The cases without a
    // footer come after those with one on the same forms, so the height has to go back to 0 and
    // not merely start there.
    struct Fall {
        TErgebnisForm *form;
        bool footer;
        double hoehe;
    } const faelle[] = {{Rep12Wf2zForm, true, 72}, {Rep4Wf2zForm, true, 50}, {Rep12Wf2zForm, false, 0},
                        {Rep4Wf2zForm, false, 0}};
    for (const Fall &f : faelle) {
        DruckWerte.Optionen.Footer = f.footer;
        Lauf(*f.form);
        EXPECT_DOUBLE_EQ(f.form->FooterBand->Height, f.hoehe) << f.form->objectName().toStdString();
    }
    EXPECT_TRUE(Rep12Wf2zForm->QuickRep1.Model().Landscape);
    EXPECT_FALSE(Rep4Wf2zForm->QuickRep1.Model().Landscape);
}

TEST_F(Baender, OneDetailPassPerBoatOfTheScoringList)
{
    Klasse1(1, 5);
    ASSERT_EQ(AnzWertSaetze, 5);
    QStringList erwartet;
    // The expected names are read from the scoring list itself, so the test asks for its order and
    // not for the order in which the boats were entered. The helmsman carries the boat's number:
    // mid(3) cuts the three-letter prefix, "GER1" gives "1" and thus "Hans 1".
    for (TWertSatz *s = WertListeKopf; s; s = s->Nachf)
        erwartet << QStringLiteral("Hans ") + s->SSNr.mid(3);
    const PageModel &m = Lauf(*Rep4Wf2zForm);
    QStringList gedruckt;
    for (const PageItem *it : Texte(m.Pages[0], "dtLaStm"))
        gedruckt << it->Text;
    EXPECT_EQ(gedruckt, erwartet);
    // With 5 boats the counter passes 1 to 6, the 6 being the request that finds no further boat,
    // and one more request brings it to 7. The current record has by then run off the end of the
    // list and is null.
    EXPECT_EQ(Rep4Wf2zForm->SatzZaehler, 7) << "1 to AnzWertSaetze + 1, then one more answer";
    EXPECT_EQ(WertSatzAkt, nullptr);
}

TEST_F(Baender, AnEmptyListPrintsEveryBandButTheDetails)
{
    Klasse1(1, 0);
    ASSERT_EQ(AnzWertSaetze, 0);
    // The remark band prints only with this box set; without it the check for su1LaDrHinw below
    // could not succeed.
    DruckWerte.Seite.RegHinweis = true;
    const PageModel &m = Lauf(*Rep4Wf2zForm);
    ASSERT_EQ(m.PageCount(), 1);
    const ModelPage &p = m.Pages[0];
    EXPECT_TRUE(Texte(p, "dtLaStm").empty());
    EXPECT_NE(p.Find("tiLaTitel"), nullptr);
    EXPECT_NE(p.Find("su1LaDrHinw"), nullptr);
    EXPECT_NE(p.Find("suLaProgramm"), nullptr);
}

TEST_F(Baender, ColumnHeadsTakeTheirTextByTagAndTheFinalRaceReadsFinale)
{
    Klasse1(1, 1, {{"MO-F", true}});
    // Race 2 is the final race. Tag 164 stands for the head of race 1 and 165 for that of race 2,
    // so only the second may change to "Finale" or "Final".
    MOFParameter.FinalWf = 2;
    Klasse[1].MOF = true;
    ReportBand *kopf = Rep12Wf2zForm->ColHeaderBand;
    auto *pl = kopf->AddLabel("chLaPl", 0, 15, 30, 14, "Pl-Entwurf");
    pl->Tag = 102;
    auto *wf1 = kopf->AddLabel("chLaWf1", 387, 15, 35, 14, "W1-Entwurf");
    wf1->Tag = 164;
    auto *wf2 = kopf->AddLabel("chLaWf2", 434, 15, 35, 14, "W2-Entwurf");
    wf2->Tag = 165;
    auto *ohne = kopf->AddLabel("chLaClub", 275, 15, 50, 14, " Club   ");
    ohne->Tag = 100;
    struct Fall {
        int sprache;
        const char *pl, *wf1, *wf2, *seite;
    } const faelle[] = {
        {1, "Pl", "W 1", "Finale", "Seite: 1"},
        {2, "Pos", "R 1", "Final", "Page: 1"},
        // No list language: the heads as designed (German), not as the English run before left
        // them; the other texts are German.
        {-1, "Pl", "W 1", "W 2", "Seite: 1"},
    };
    // The case without a language must stay last: it has to follow the English run to show that
    // the German heads come back. It also reads "W 2" although the final-series flag is still set,
    // as the name of the final race comes only with a list language.
    for (const Fall &f : faelle) {
        DruckWerte.Optionen.Sprache = f.sprache;
        const ModelPage &p = Lauf(*Rep12Wf2zForm).Pages[0];
        EXPECT_EQ(p.Find("chLaPl")->Text, f.pl) << f.sprache;
        EXPECT_EQ(p.Find("chLaWf1")->Text, f.wf1) << f.sprache;
        EXPECT_EQ(p.Find("chLaWf2")->Text, f.wf2) << f.sprache;
        EXPECT_EQ(p.Find("chLaClub")->Text, " Club   ") << "a Tag up to 100 keeps the designed caption";
        EXPECT_EQ(p.Find("tiSysSeite")->Text, f.seite) << f.sprache;
    }
    // Without the final-series flag the race head is the race's.
    Klasse[1].MOF = false;
    // The loop ended without a language, where the head reads "W 2" in any case. Only with the
    // language set back to 1 does this check depend on the flag just cleared.
    DruckWerte.Optionen.Sprache = 1;
    EXPECT_EQ(Lauf(*Rep12Wf2zForm).Pages[0].Find("chLaWf2")->Text, "W 2");
}

TEST_F(Baender, TheFinalResultOpensWithTheOrganiserBlockLaterPagesWithTheCompactLine)
{
    // The landscape list keeps the common header as it is (the portrait lists have their own).
    Klasse1(1, 70);
    // Status 2 is the final result, the only one that opens with the organiser block. The 70 boats
    // are there to push the landscape list onto a second page.
    DruckWerte.Seite.ErgStatus = 2;
    const PageModel &m = Lauf(*Rep12Wf2zForm);
    ASSERT_GE(m.PageCount(), 2);
    const ModelPage &eins = m.Pages[0];
    EXPECT_EQ(eins.Find("tiLaTitel")->Text, "Ergebnis:  Laser");
    EXPECT_EQ(eins.Find("tiLaVeranst")->Text, "Veranstalter:");
    EXPECT_EQ(eins.Find("tiLaClub")->Text, "SVH");
    EXPECT_EQ(eins.Find("tiLaSegelClub")->Text, "Segelverein Hafen");
    EXPECT_EQ(eins.Find("tiLaOrt")->Text, "Hafenstadt");
    EXPECT_EQ(eins.Find("tilaDatum")->Text, "15.06.2024");
    EXPECT_EQ(eins.Find("tiLaRevier")->Text, "Außenalster");
    EXPECT_EQ(eins.Find("tiLaWfLtr")->Text, "Meier");
    EXPECT_EQ(eins.Find("tiLaSchiedsricht")->Text, "Schulz");
    EXPECT_EQ(eins.Find("tiLaPktSyst")->Text, "Low-Point-System");
    EXPECT_EQ(eins.Find("tiLaWertArt")->Text, "Klassen-Wertung");
    EXPECT_EQ(eins.Find("tiKlein"), nullptr);
    EXPECT_EQ(eins.Find("tiSysTime")->Text, "15.06.2024  14:30");
    // The first name lies below the top margin, the page header of 112, a further 35 for the
    // column heads, and 2 by which the label is set down within its row. On later pages only the
    // header part changes, to 77, or to 90 with the logo.
    EXPECT_NEAR(Texte(eins, "dtLaStm")[0]->Rect.top(), Oben(*Rep12Wf2zForm) + 112 + 35 + 2, kEps) << "header 112";

    const ModelPage &zwei = m.Pages[1];
    EXPECT_EQ(zwei.Find("tiLaVeranst"), nullptr);
    EXPECT_EQ(zwei.Find("tiKlein")->Text, "15.06.2024" + QString(13, ' ') + "SVH");
    EXPECT_EQ(zwei.Find("tiLaTitel")->Text, "Ergebnis:  Laser");
    EXPECT_NEAR(Texte(zwei, "dtLaStm")[0]->Rect.top(), Oben(*Rep12Wf2zForm) + 77 + 35 + 2, kEps) << "header 77";

    // A portrait logo makes the later headers 90 high.
    QImage logo(30, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    DruckWerte.Optionen.Grafik = true;
    DruckWerte.Optionen.LogoGeladen = true;
    DruckWerte.Optionen.Logo = logo;
    DruckWerte.Optionen.LogoForm = 3;
    const PageModel &mitLogo = Lauf(*Rep12Wf2zForm);
    const auto bild = mitLogo.Pages[1].FindAll("tiLogo");
    ASSERT_EQ(bild.size(), 1u);
    // These are the sizes of the box that the form gives a logo of form 3, not the image's own 30
    // by 40. The header of 77 would be too low for a box of 90, hence the higher one.
    EXPECT_DOUBLE_EQ(bild[0]->Rect.width(), 74);
    EXPECT_DOUBLE_EQ(bild[0]->Rect.height(), 90);
    EXPECT_NEAR(Texte(mitLogo.Pages[1], "dtLaStm")[0]->Rect.top(), Oben(*Rep12Wf2zForm) + 90 + 35 + 2, kEps);
}

TEST_F(Baender, AProvisionalResultShowsItsDataInTheCompactLine)
{
    Klasse1(1, 1);
    struct Fall {
        int status;
        const char *titel;
    } const faelle[] = {{0, "Vorläufiges Zwischenergebnis:  Laser"}, {1, "Zwischenergebnis:  Laser"}};
    for (const Fall &f : faelle) {
        DruckWerte.Seite.ErgStatus = f.status;
        const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
        EXPECT_EQ(p.Find("tiLaTitel")->Text, QString::fromUtf8(f.titel));
        // Here the compact line already stands on page 1, in place of the organiser block. It is
        // compared as one string, so the runs of 8, 9 and 7 blanks between date, scoring kind,
        // race officer and club are part of the expected layout.
        EXPECT_EQ(p.Find("tiKlein")->Text, "15.06.2024" + QString(8, ' ') + "Klassen-Wertung" + QString(9, ' ') +
                                               "Wf-Ltr:  Meier" + QString(7, ' ') + "SVH");
        EXPECT_EQ(p.Find("tiLaVeranst"), nullptr);
        EXPECT_DOUBLE_EQ(p.Find("tiKlein")->Font.pointSizeF(), 11) << "no logo: the compact line in 11 points";
    }
}

TEST_F(Baender, ScoringKindTexts)
{
    Klasse1(1, 1);
    DruckWerte.Seite.ErgStatus = 2;
    struct Fall {
        bool gruppen, kaenguruh;
        const char *art, *text;
    } const faelle[] = {
        {true, false, "Y", "Gruppen-Wertung"}, {false, true, "K", "Känguruh-Start"},
        {false, false, "K", "Klassen-Wertung"}, {false, false, "Y", "Yardstick-Wertung"},
        {false, false, "S", "Yardstick/Strom-Wertung"}, {false, false, "I", "ORC Club  Zeit/Zeit"},
        {false, false, "G", "ORC Club  Zeit/Distanz"}, {false, false, "X", ""},
    };
    for (const Fall &f : faelle) {
        // The values are changed in memory after loading, and the form takes them up on its next
        // run. Another Laden is not needed.
        Klasse[1].GR_Wert = f.gruppen;
        Klasse[1].KaenguruhKlasse = f.kaenguruh;
        Klasse[1].Wert_Art = QString::fromLatin1(f.art);
        EXPECT_EQ(Lauf(*Rep4Wf2zForm).Pages[0].Find("tiLaWertArt")->Text, QString::fromUtf8(f.text)) << f.art;
    }
    Klasse[1].Pkt_System = "BPS";
    DruckWerte.Optionen.Sprache = 2;
    EXPECT_EQ(Lauf(*Rep4Wf2zForm).Pages[0].Find("tiLaPktSyst")->Text, "Bonuspunkt-System") << "German in English lists";
}

TEST_F(Baender, SixPersonsWithTheFifthMissingPrintRowsFourteenFourteenEighteen)
{
    // The class records birth years, so the crew rows print them.
    Klasse1(6, 0, {{"Jahrgang", true}});
    Boot("A", 1, {{"StmVName", "Hans"}, {"StmName", "Eins"}, {"VschVName", "Vera"}, {"VschName", "Zwei"},
                  {"Vsch2VName", "Dora"}, {"Vsch2Name", "Drei"}, {"Vsch2JG", "88"}, {"Vsch2Club", "SVH"},
                  {"Vsch2DSV", "123"}});
    Boot("B", 1, {{"StmVName", "Bert"}, {"StmName", "Zweites"}});
    // The third person is stored with the boat in the Vsch2 fields, while persons 4 to 6 come from
    // the crew table. Person 5 is left out on purpose, so that a gap lies between two printed
    // rows.
    CrewSaetzeErgaenzen();
    CrewSetzen("A", {{"Crew4VName", "Vito"}, {"Crew4Name", "Vier"}, {"Crew4JG", "90"}, {"Crew6Name", "Sechs"},
                     {"Crew6Club", "KYC"}});
    Table &c = DataModule2->Crew;
    // Klasse1 loaded a list without boats; only this second call brings in A and B, once the crew
    // data are complete.
    Laden(1, "1");
    ASSERT_EQ(AnzWertSaetze, 2);
    DataModule2->SegDr.Open();
    FilterSegDrKlasse(0);
    ASSERT_EQ(WertListeKopf->SSNr, SSNr("A"));

    const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
    const auto stm = Texte(p, "dtLaStm");
    ASSERT_EQ(stm.size(), 2u);
    EXPECT_EQ(stm[0]->Text, "Hans Eins");
    const auto vsch = Texte(p, "dtLaVsch");
    ASSERT_EQ(vsch.size(), 1u) << "boat B has no first crew member: no child band";
    EXPECT_EQ(vsch[0]->Text, "Vera Zwei");
    const auto crew = Texte(p, "dtLaCrewN");
    ASSERT_EQ(crew.size(), 3u);
    EXPECT_EQ(crew[0]->Text, "Dora Drei");
    EXPECT_EQ(crew[1]->Text, "Vito Vier");
    EXPECT_EQ(crew[2]->Text, " Sechs") << "order 1 keeps the blank before a surname alone";
    EXPECT_EQ(p.Find("dtLaCrewJG")->Text, "88");
    EXPECT_EQ(Texte(p, "dtLaCrewClub")[2]->Text, "KYC");
    // The helmsman's label sits 2 below the top of its row, so 2 is taken off to measure from the
    // row itself. Boat A then takes 14 for the helmsman, 14 for the first crew member, 14 each for
    // persons 3 and 4, and 18 for its last line: 74 in all, with no space for person 5.
    EXPECT_NEAR(vsch[0]->Rect.top() - (stm[0]->Rect.top() - 2), 14, kEps) << "detail 14";
    EXPECT_NEAR(crew[0]->Rect.top() - vsch[0]->Rect.top(), 14, kEps) << "child band 14";
    EXPECT_NEAR(crew[1]->Rect.top() - crew[0]->Rect.top(), 14, kEps) << "person 3";
    EXPECT_NEAR(crew[2]->Rect.top() - crew[1]->Rect.top(), 14, kEps) << "person 4";
    EXPECT_NEAR(stm[1]->Rect.top() - 2 - crew[2]->Rect.top(), 18, kEps) << "person 6, the boat's last line";
    // The loop is set to the crew size less the two persons who have bands of their own: 6 - 2 = 4
    // passes. Only 3 of them print, because the pass for person 5 gives no row.
    EXPECT_EQ(Rep4Wf2zForm->LoopCrew->PrintCount, 4);
    EXPECT_EQ(c.MasterFields(), "SSNr") << "the crew table follows the sailor again";
}

TEST_F(Baender, FourPersonsWithoutACrewTablePrintPersonThreeOnly)
{
    Klasse1(4, 0);
    Boot("A", 1, {{"StmName", "Eins"}, {"VschName", "Zwei"}, {"Vsch2VName", "Dora"}, {"Vsch2Name", "Drei"}});
    // Closed before loading and printing, so the run has to do without the table. The loop still
    // makes 4 - 2 = 2 passes, but only person 3, whose name is in the boat's own record, gives a
    // row.
    DataModule2->Crew.Close();
    Laden(1, "1");
    DataModule2->SegDr.Open();
    FilterSegDrKlasse(0);
    const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
    const auto crew = Texte(p, "dtLaCrewN");
    ASSERT_EQ(crew.size(), 1u);
    EXPECT_EQ(crew[0]->Text, "Dora Drei");
    EXPECT_EQ(Rep4Wf2zForm->LoopCrew->PrintCount, 2);
}

TEST_F(Baender, ABoatTheViewDoesNotHoldPrintsNoNamesOfTheBoatBefore)
{
    Klasse1(3, 0);
    Boot("A", 1, {{"StmVName", "Hans"}, {"StmName", "Eins"}, {"Vsch2VName", "Dora"}, {"Vsch2Name", "Drei"}});
    Boot("B", 1, {{"StmVName", "Bert"}, {"StmName", "Zwei"}});
    Laden(1, "1");
    DataModule2->SegDr.Open();
    FilterSegDrKlasse(0);
    // Changed after loading, so the list still counts two boats and prints two lines, but the
    // look-up for the second fails. Its name must then be empty and not "Hans Eins" again, and
    // "Dora Drei" must not appear a second time.
    WertListeKopf->Nachf->SSNr = "GERX"; // not in the view
    const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
    const auto stm = Texte(p, "dtLaStm");
    ASSERT_EQ(stm.size(), 2u);
    EXPECT_EQ(stm[1]->Text, "");
    EXPECT_EQ(Texte(p, "dtLaCrewN").size(), 1u) << "only boat A's third person";
}

// The data-bound cells print the boat of the line or nothing: never the record the print view
// happens to stand on, be it a boat of another class (a list whose scoring was cancelled keeps
// its count of boats but no boats; a boat the view does not hold).
TEST_F(Baender, DataBoundCellsNeverPrintARecordOutsideTheLine)
{
    struct Fall {
        const char *name;
        bool listeFrei; // the scoring list freed, as a cancelled run leaves it
    };
    for (const Fall &f : {Fall{"list freed", true}, Fall{"a boat the view does not hold", false}}) {
        SCOPED_TRACE(f.name);
        // Each case spoils the scoring list in its own way and therefore gets fresh tables and
        // forms. The calls stay paired with those of the test framework: its SetUp ran before the
        // loop, and its TearDown follows the last SetUp here.
        TearDown();
        SetUp();
        Klasse1(1, 2);
        KlasseAnlegen(2, {{"KlName", "Opti"}});
        Boot("X99", 2, {{"StmVName", "Fremd"}, {"StmName", "Andere"}, {"StmClub", "FREMD"}});
        Laden(1, "1");
        Table &seg = DataModule2->SegDr;
        if (!seg.Active())
            seg.Open();
        FilterSegDrKlasse(0);
        ASSERT_EQ(AnzWertSaetze, 2);
        if (f.listeFrei)
            WertListeFreigeben();
        else
            WertListeKopf->Nachf->SSNr = "GERX"; // not in the view
        // The view is put on the foreign boat right before the run. A cell that printed the
        // current record without finding its own boat first would show X99 or FREMD.
        ASSERT_TRUE(seg.Locate("SSNr", SSNr("X99")));
        const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
        QStringList nummern;
        for (const PageItem *it : Texte(p, "dtDBSNr"))
            nummern << it->Text;
        for (const PageItem *it : Texte(p, "dtDBStmClub"))
            EXPECT_NE(it->Text, "FREMD");
        EXPECT_FALSE(nummern.contains("X99")) << nummern.join(',').toStdString();
        if (!f.listeFrei) {
            nummern.removeAll(QString());
            EXPECT_EQ(nummern, QStringList{"1"}) << "the boat of line 1 prints its number, line 2 none";
        }
    }
}

TEST_F(Baender, TheRemarkBandFollowsItsBoxAndShowsTheClassRemark)
{
    Klasse1(1, 1);
    AktKlNr = 1;
    DruckWerte.Seite.RegHinweis = false;
    EXPECT_EQ(Lauf(*Rep4Wf2zForm).Pages[0].Find("su1LaDrHinw"), nullptr);

    DruckWerte.Seite.RegHinweis = true;
    // The box alone decides whether the band is printed. An empty remark keeps the caption and
    // gives one empty text.
    const ModelPage &leer = Lauf(*Rep4Wf2zForm).Pages[0];
    EXPECT_EQ(leer.Find("su1LaDrHinw")->Text, "Hinweis:");
    EXPECT_EQ(leer.Find("su1LaDrHinweis")->Text, "") << "the caption alone";

    Table &k = DataModule2->Klass;
    ASSERT_TRUE(k.Locate("KlNr", 1));
    k.Edit();
    k.FieldByName("KlHinweis").SetAsString("Die 3. Wettfahrt wurde nach Protest neu gewertet. Die Jury hat "
                                           "entschieden, dass alle Boote der Klasse Wiedergutmachung erhalten. Die Wertung ist damit "
                                           "endgültig; Einsprüche gegen diese Entscheidung sind nicht mehr möglich.");
    k.Post();
    DruckWerte.Optionen.Sprache = 2;
    const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
    EXPECT_EQ(p.Find("su1LaDrHinw")->Text, "Remarks:");
    // Every wrapped line is a text item of its own under the same control name, so the number of
    // items is the number of lines. The last one gives the lower edge that the credit line has to
    // stay below.
    const auto zeilen = Texte(p, "su1LaDrHinweis");
    ASSERT_GE(zeilen.size(), 2u) << "a long remark takes as many lines as it needs";
    EXPECT_TRUE(zeilen[0]->Text.startsWith("Die 3. Wettfahrt"));
    EXPECT_GT(p.Find("suLaProgramm")->Rect.top(), zeilen.back()->Rect.bottom() - kEps) << "the credit follows below";
}

TEST_F(Baender, WithoutAListLanguageTheHeadsAreGermanAlsoAfterAnEnglishList)
{
    Klasse1(2, 1);
    AktKlNr = 1;
    DruckWerte.Seite.RegHinweis = true;
    struct Fall {
        int sprache;
        const char *pl, *stm, *hinweis;
    } const faelle[] = {{1, "Pl", "Steuermann/frau", "Hinweis:"},
                        {2, "Pos", "Helmsman", "Remarks:"},
                        {-1, "Pl", "Steuermann/frau", "Hinweis:"}};
    // All three runs use the same form, and the order matters: the last one finds heads that the
    // English run has just changed and must show German again.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.sprache);
        DruckWerte.Optionen.Sprache = f.sprache;
        const ModelPage &p = Lauf(*Rep4Wf2zForm).Pages[0];
        EXPECT_EQ(p.Find("chLaPl")->Text, f.pl);
        EXPECT_EQ(p.Find("chLaStm")->Text, f.stm);
        EXPECT_EQ(p.Find("su1LaDrHinw")->Text, f.hinweis);
    }
}

TEST_F(Baender, TheCreditLineNamesTheProgramUnderItsRule)
{
    Klasse1(1, 1);
    struct Fall {
        TErgebnisForm *form;
        double links, breiter;
    } const faelle[] = {{Rep4Wf2zForm, 15, 30}, {Rep12Wf2zForm, 50, 100}};
    for (const Fall &f : faelle) {
        const ModelPage &p = Lauf(*f.form).Pages[0];
        const PageItem *dank = p.Find("suLaProgramm");
        ASSERT_NE(dank, nullptr);
        EXPECT_EQ(dank->Text, "Erstellt mit Tidemark Pro Version 4.7b");
        const auto regel = p.FindAll("suShRegel");
        ASSERT_EQ(regel.size(), 1u);
        // The rule extends equally on both sides of the text: it starts 15 further left and is 30
        // longer on the portrait list, and 50 and 100 on the landscape list.
        EXPECT_NEAR(regel[0]->Line.x1(), dank->Rect.left() - f.links, kEps);
        EXPECT_NEAR(regel[0]->Line.length(), dank->Rect.width() + f.breiter, kEps);
        EXPECT_DOUBLE_EQ(regel[0]->PenWidth, 2);
        EXPECT_LT(regel[0]->Line.y1(), dank->Rect.top());
    }
}

TEST_F(Baender, AMissingFooterGraphicGivesItsBoxOncePerPageAndNoFooter)
{
    Klasse1(1, 70);
    DruckWerte.Optionen.Footer = true;
    FooterGrafikDatei = programDir_.file("Werbung.bmp");
    // With the graphic in place every page shows it across the footer band.
    QImage bild(200, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(FooterGrafikDatei, "BMP"));
    const PageModel &mit = Lauf(*Rep4Wf2zForm);
    // Kept as a number, since the second run of the same form renews the model. It sets how many
    // message boxes to expect and how many pages the list must still have.
    const int seiten = mit.PageCount();
    ASSERT_GE(seiten, 2);
    for (const ModelPage &p : mit.Pages) {
        const auto sponsor = p.FindAll("SponsorImage");
        ASSERT_EQ(sponsor.size(), 1u);
        EXPECT_DOUBLE_EQ(sponsor[0]->Rect.height(), 50);
        // The footer ends at the bottom margin, which is the base value of 6 mm here because the
        // test adds none.
        EXPECT_NEAR(sponsor[0]->Rect.bottom(), mit.HeightPx() - 6 * kPxJeMm, kEps);
    }

    // Deleted from the disk: its box on every page, no footer, the list still made.
    ASSERT_TRUE(QFile::remove(FooterGrafikDatei));
    // The boxes must be announced before the run that raises them, one for each page, as the
    // graphic is looked for again on every page.
    for (int i = 0; i < seiten; ++i)
        Dlg().ExpectBoxContaining(QStringLiteral("wurde nicht gefunden!"), MrOk);
    const PageModel &ohne = Lauf(*Rep4Wf2zForm);
    ASSERT_EQ(ohne.PageCount(), seiten);
    for (const ModelPage &p : ohne.Pages)
        EXPECT_TRUE(p.FindAll("SponsorImage").empty());

    // Unchecked: no footer, no box, a footer band of height 0.
    DruckWerte.Optionen.Footer = false;
    // The file is still missing in this run, so it is the unchecked option alone that keeps the
    // box away.
    Lauf(*Rep4Wf2zForm);
    EXPECT_DOUBLE_EQ(Rep4Wf2zForm->FooterBand->Height, 0);
}

TEST_F(Baender, TheOfficeStampAndTheEventLinesOfTheClubList)
{
    Klasse1(1, 1);
    const ModelPage &p = RepClubsForm->QuickRep1.Prepare().Pages[0];
    // Unlike the result lists, which print the bare date and time, the club list puts "Gedruckt:"
    // in front. The clock's 5 seconds are left out in both.
    EXPECT_EQ(p.Find("tiSysTime")->Text, "Gedruckt:  15.06.2024  14:30");
    EXPECT_EQ(p.Find("tiSysSeite")->Text, "Seite: 1");
    EXPECT_EQ(p.Find("tiLaVeranstaltung")->Text, "Hafenregatta");
    EXPECT_EQ(p.Find("tiLaVeranstDatum")->Text, "Veranstaltungs-Datum: 15.06.2024");
    EXPECT_EQ(p.Find("tiLaVeranstalter")->Text, "SVH");
    EXPECT_NEAR(p.Find("tiSysTime")->Rect.left(), 10 * kPxJeMm, kEps);
}
