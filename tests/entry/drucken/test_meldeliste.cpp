// The entry list through the whole program: the print page with kind 12 ("Melde-Liste ..."), its
// preview's pages (each right-hand part, each order of the boats, the check-in choice, the crew
// rows, the header), the entry list and the certificate data as text files byte for byte, and
// the bow-number order's sort keys written without touching the unsaved state or result entry.
#include "entry/LaufTestHilfe.h"
#include "entry/drucken/DruckTestHilfe.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/DruckWerte.h"
#include "lists/formulare/BootsFolge.h"
#include "lists/formulare/MeldeListe.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "store/CrewSync.h"
#include "store/ErgebPuffer.h"
#include "store/Filter.h"
#include "support/Bildpruefung.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>

using namespace tmk;
using namespace tmtest;

namespace {

// The page's left margin: 10 mm in design pixels.
constexpr double kRand = 10 * 96 / 25.4;
// Positions are compared with this tolerance because the margin isn't a whole number: 10 mm is 10
// * 96 / 25.4 = 37.795... pixels, so subtracting it leaves rounding residue. At 0.01 pixel a shift
// of even one design pixel still fails.
constexpr double kEps = 0.01;

// The texts a control printed on a page, in order (empty ones left out).
QStringList Texte(const ModelPage &p, const char *control)
{
    // Because empty texts are dropped, the result shows which values were printed and in what
    // order, but not which boat a value belongs to. Three boats with one named club between them
    // give a list of one entry. Where the boat matters, the tests index FindAll directly, which
    // also returns items with empty text.
    QStringList l;
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        if (i->Type == PageItem::Kind::Text && !i->Text.isEmpty())
            l << i->Text;
    return l;
}

// The first item of a control with a text; nullptr when it printed none.
const PageItem *Zelle(const ModelPage &p, const char *control)
{
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        if (i->Type == PageItem::Kind::Text && !i->Text.isEmpty())
            return i;
    return nullptr;
}

// The same, for reading: a control that printed nothing is a failure and reads as empty.
const PageItem &Z(const ModelPage &p, const char *control)
{
    if (const PageItem *i = Zelle(p, control))
        return *i;
    ADD_FAILURE() << control << " printed nothing";
    // The empty item is static so that the returned reference stays valid after the call. The test
    // has already failed by then, but it can go on and report its other expectations without
    // dereferencing a null pointer.
    static const PageItem leer;
    return leer;
}

// Measures an item's left edge from the page margin, in design pixels. Every expected column
// position in the tests, such as 471 for the right-hand part, is counted this way and not from the
// edge of the paper.
double Links(const PageItem &i) { return i.Rect.left() - kRand; }

// The fixture holds one regatta with three boats in class 1 and an empty class 9. The boats differ
// on purpose of the checks: 4711 has every field a layout can print, 4712 lacks classes and
// correction, and 4713 has no first name, no club and no second member. Tests change single fields
// on top of this and then print through the page's own controls, so a change to the data here
// shifts expected texts and line positions in many of them.
class Meldeliste : public LaufTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already write to the regatta,
        // the tables and the option form.
        LaufTest::SetUp();
        // The clock is pinned because the printed page carries a time stamp; the PDF test expects
        // "15.06.2024 10:00" beside the regatta name. It differs from the regatta's own date,
        // 20.06.2024, so a mix-up of the two would show.
        SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        RegattaSetzen({{"RegName", "Kieler Woche"}, {"RegDatum", "20.06.2024"}, {"WfLeiter", "Max Wind"},
                       {"SchiedsrName", "Jan Jury"}, {"Sprache", "Deutsch"}, {"NamenNeben", false}, {"DSV", false},
                       {"CheckIn", true}, {"KombiWert", 2}});
        LandAnzeigen = true;
        // KYC is the one club added here. SVB and SCW, which the boats also name, have no record
        // with a club name, so the tests can expect an empty club-name cell for them next to a
        // filled one for KYC.
        Table &c = DataModule2->Clubs;
        // A fatal assertion in SetUp makes the test framework skip the test body, so a closed club
        // table ends here and not in a row of misleading failures.
        ASSERT_TRUE(c.Active());
        c.Append();
        Setzen(c, {{"Club", "KYC"}, {"DSVNr", "12345"}, {"ClubName", "Kieler Yacht-Club"}});
        c.Post();
        // Pirat: two-man boats with birth years, results in two races.
        KlasseAnlegen(1, {{"KlName", "Pirat"}, {"Msch_St", "2"}, {"Jahrgang", true},
                          {"Gewert_Wf", "110000000000000"}, {"Erg_Status", 2}});
        // Class 9 gets no boats. The tests of an empty class rely on that, and on its crew of one,
        // which gives the head "Segler".
        KlasseAnlegen(9, {{"KlName", "Finn"}, {"Msch_St", "1"}});
        // PLD is zero here while PLT is 0.95. The printed page leaves the zero PLD cell empty,
        // whereas the text file writes it as "0,0"; both expectations rest on this record.
        Boot("4711", 1, {{"StmVName", "Hans"}, {"StmName", "Muster"}, {"StmJG", "85"}, {"StmClub", "KYC"},
                         {"StmDSV", "12345"}, {"VschVName", "Eva"}, {"VschName", "Meier"}, {"VschJG", "87"},
                         {"VschClub", "SVB"}, {"VschDSV", "23456"}, {"BugNr", "12"}, {"YachtName", "Wind"},
                         {"CheckIn", true}, {"Boot", "Pirat"}, {"Ystck", "105"}, {"YstckK", "+2"},
                         {"YKGrund", "Segel alt"}, {"GPH", 612.3}, {"PLT", 0.95}, {"PLD", 0.0}, {"ILC", 0.95},
                         {"SK1", "2"}, {"SK2", "3"}, {"SK3", "4"}, {"SK4", "5"}, {"SK5", "6"}, {"Gruppe", "B"}});
        Boot("4712", 1, {{"StmVName", "Otto"}, {"StmName", "Weiß"}, {"StmJG", "90"}, {"StmClub", "SCW"},
                         {"StmDSV", "34567"}, {"VschVName", "Jörg"}, {"VschName", "Groß"}, {"VschJG", "92"},
                         {"VschClub", "SCW"}, {"VschDSV", "45678"}, {"BugNr", "3"}, {"YachtName", "Anker"},
                         {"CheckIn", false}, {"Boot", "Pirat"}, {"Ystck", "107"}});
        Boot("4713", 1, {{"StmName", "Kurz"}, {"BugNr", "A1"}, {"YachtName", "Möwe"}, {"CheckIn", false}});
        // The arguments are sail number, race and place. With low points the totals become 4712: 2
        // + 1 = 3, 4711: 1 + 3 = 4 and 4713: 3 + 2 = 5, so the ranking differs from the order of
        // the sail numbers. The certificate tests expect exactly these totals and that order.
        Rang("4711", 1, 1);
        Rang("4712", 1, 2);
        Rang("4713", 1, 3);
        Rang("4712", 2, 1);
        Rang("4713", 2, 2);
        Rang("4711", 2, 3);
        CrewSaetzeErgaenzen();
        KlassenSeglerZaehlen();
        KlassenLaden();
        Option->RBtnDrOpt1->setChecked(true);
        ASSERT_TRUE(HauptfensterZeigen());
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        PageControl1Change();
    }
    void TearDown() override
    {
        // The pinned time is taken back before the base class tears down, so that it does not
        // carry over into the next test.
        SetProgramNow({});
        LaufTest::TearDown();
    }

    // A class's fields changed and the class table loaded again, as the pages read it.
    static void KlasseNeuLaden(int kl, Felder felder)
    {
        // Only the fields passed in are changed; the rest keep what an earlier call wrote.
        // Table-driven tests therefore have to reset a field explicitly, as with GR_Wert going
        // back to false, or the next case inherits it.
        KlasseAendern(kl, felder);
        KlassenLaden();
    }

    // The entry list of the class chosen on the page, with the right-hand part `von` (1 club
    // names, 2 boat type and classes, 3 yardstick correction, 4 ORC factors), in the preview.
    const PageModel &Vorschau(const QString &klasse = QStringLiteral("1"), int von = 2)
    {
        // The result refers to the report's own model and not to a copy. Read what you need from a
        // page before asking for the next preview or calling Aufgeraeumt.
        Einrichten(klasse, von);
        return VorschauKlick();
    }
    static void Einrichten(const QString &klasse, int von)
    {
        // The kind is chosen first, then the class, then the right-hand part, so the radio button
        // is set on a page that already shows the options of kind 12.
        DruckArt(12);
        DruckKlasse(klasse);
        QRadioButton *knoepfe[] = {FormA->RbDrClubName, FormA->RbDrBoot, FormA->RbDrYstK, FormA->RbDrORC};
        // The parts are numbered from 1, the array from 0. There is no range check, so a value
        // outside 1 to 4 would read past the array.
        knoepfe[von - 1]->setChecked(true);
    }
    // The preview of the list as the page is set.
    const PageModel &VorschauKlick()
    {
        // The answer to the preview dialog must be queued before the click: click() runs the
        // button's handler at once, and the dialog would come up inside it with nobody to answer.
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        return RepMeldeForm->QuickRep1.Model();
    }

    QString Pfad(const QString &name) const { return programDir_.file(name); }
    // Prints a list to a file through the page and returns the raw bytes, so that line ends and
    // encoding are compared too. The right-hand part is set for kind 12 alone; for other kinds,
    // such as 248, `von` has no effect.
    QByteArray TextDatei(int art, int von = 1, const QString &klasse = QStringLiteral("1"))
    {
        DruckArt(art);
        DruckKlasse(klasse);
        if (art == 12) {
            QRadioButton *knoepfe[] = {FormA->RbDrClubName, FormA->RbDrBoot, FormA->RbDrYstK, FormA->RbDrORC};
            knoepfe[von - 1]->setChecked(true);
        }
        // Each call writes to a new name, liste1.txt, liste2.txt and so on. If the program wrote
        // nothing, the test could not pick up the file of an earlier call by mistake.
        const QString datei = Pfad(QStringLiteral("liste%1.txt").arg(++dateien_));
        Dlg().QueueFile(datei);
        FormA->BtnDrDatei->click();
        HauptfensterAktiv();
        return ReadAll(datei);
    }

    static void Aufgeraeumt() { ListenAnsichtenZurueck(); }

private:
    int dateien_ = 0;
};

} // namespace

// ---------------------------------------------------------------- the report's right-hand part

TEST_F(Meldeliste, TheRightHandPartInEachLayout)
{
    // One control that must be printed, with its text and its left edge counted from the margin.
    // Only the first non-empty item of the control is compared, which for boat fields normally
    // means boat 4711.
    struct Erwartet {
        const char *control, *text;
        double links;
    };
    // `von` is the right-hand part, `sek` the number of further classes, `da` what must be printed
    // and `nicht` what must stay blank. Class columns are 29 apart: P at 490, S1 at 519, S5 at 490
    // + 145 = 635. The colour group moves P to 532, where S5 would come to 677, close to check-in
    // at 681, and S5 is not printed. Suppressed numbers move everything left by 46, so P is at 486
    // and S5 fits at 631.
    struct Fall {
        const char *name;
        const char *wertArt;
        bool kaenguruh;
        int von, sek;
        bool ystKorr, dsv, gruppe;
        std::vector<Erwartet> da;
        std::vector<const char *> nicht;
    } const faelle[] = {
        {"ORC factors", "G", false, 4, 2, false, false, false,
         {{"chLaBoot", "Bootstyp", 471}, {"chLaYStick", "G P H", 593}, {"chLaPLT", "P L T", 635},
          {"chLaPLD", "P L D", 677}, {"dtDBBoot", "Pirat", 471}, {"dtLaYst", "612,3", 591}, {"dtLaPLT", "0,950", 633}},
         {"dtLaPLD", "dtDBP", "chLaP", "chLaCheck", "dtLaCheckIn", "chLaKl"}},
        {"club names", "Y", false, 1, 2, false, false, false,
         {{"chLaClubName", "Segel-Club", 471}, {"dtLaStmClubName", "Kieler Yacht-Club", 471}},
         {"chLaBoot", "dtLaYst", "dtDBP", "chLaCheck", "dtLaVschClubName"}},
        {"class assignment", "K", false, 2, 2, false, false, false,
         {{"chLaKl", "Klassen", 547}, {"chLaP", "  P", 490}, {"chLaS1", " S1", 519}, {"chLaS5", " S5", 635},
          {"dtDBP", "1", 490}, {"dtDBS1", "2", 519}, {"dtDBS2", "3", 548}, {"chLaCheck", "Check-", 681},
          {"chLaIn", "In", 681}, {"dtLaCheckIn", "Ja", 681}},
         {"dtDBS3", "dtDBS4", "dtDBS5", "chLaBoot", "dtLaYst", "chLaGruppe", "dtDBGruppe"}},
        {"class assignment with colour groups", "K", false, 2, 5, false, false, true,
         {{"chLaGruppe", "Gruppe", 475}, {"dtDBGruppe", "B", 475}, {"chLaKl", "Klassen", 589}, {"chLaP", "  P", 532},
          {"dtDBS4", "5", 648}},
         {"chLaS5", "dtDBS5"}},
        {"class assignment with colour groups, numbers suppressed", "K", false, 2, 5, false, true, true,
         {{"chLaGruppe", "Gruppe", 429}, {"chLaP", "  P", 486}, {"chLaS5", " S5", 631}, {"dtDBS5", "6", 631}},
         {"chLaDSV", "dtDBStmDSV"}},
        {"yardstick correction", "Y", false, 3, 2, true, false, false,
         {{"chLaBoot", "Bootstyp", 471}, {"chLaYStick", "Yst", 563}, {"chLaYK", "YK", 595},
          {"chLaYKGrund", "YK-Grund", 623}, {"dtLaYst", "105", 565}, {"dtDBYK", "+2", 595},
          {"dtDBYKGrund", "Segel alt", 623}},
         {"dtDBP", "chLaP", "chLaCheck"}},
        {"boat type and classes, yardstick with its correction", "Y", false, 2, 3, true, false, false,
         {{"chLaYStick", "Yst", 563}, {"dtLaYst", "105+2", 562}, {"chLaP", "  P", 595}, {"chLaS3", " S3", 624},
          {"chLaS4", " S4", 653}, {"dtDBP", "1", 595}, {"dtDBS2", "3", 653}, {"dtDBS3V", "4", 624},
          {"dtLaCheckIn", "Ja", 681}},
         {"chLaKl", "dtDBS4V", "chLaS5", "dtDBS5V", "dtDBYK"}},
        {"boat type and classes, two further classes", "Y", false, 2, 2, false, false, false,
         {{"chLaKl", "Klassen", 610}, {"dtLaYst", "105", 565}, {"chLaS2", " S2", 653}},
         {"chLaS3", "dtDBS3V"}},
        {"a kangaroo class gets boat type and yardstick", "K", true, 2, 2, false, false, false,
         {{"chLaBoot", "Bootstyp", 471}, {"dtLaYst", "105", 565}, {"dtDBP", "1", 595}},
         {"chLaYK"}},
        {"time on time: ILC with four decimals", "I", false, 2, 2, false, false, false,
         {{"chLaYStick", "TMF", 564}, {"dtLaYst", "0,9500", 559}},
         {"dtLaPLT"}},
        {"time on distance without the ORC choice: GPH", "G", false, 2, 2, false, false, false,
         {{"chLaYStick", "GPH", 564}, {"dtLaYst", "612,3", 559}},
         {"dtLaPLT"}},
        {"numbers suppressed: the right-hand part moves left", "Y", false, 2, 2, false, true, false,
         {{"chLaBoot", "Bootstyp", 425}, {"dtDBBoot", "Pirat", 425}},
         {"chLaDSV", "chLaNr", "dtDBStmDSV"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case writes all the class and regatta fields that the table varies, so the cases
        // don't depend on their order. W_Art is cleared as well, because a kangaroo start changes
        // the layout of a class with scoring "K".
        KlasseNeuLaden(1, {{"Wert_Art", f.wertArt}, {"W_Art", f.kaenguruh ? "Känguruh-Start" : ""}, {"GR_Wert", f.gruppe}});
        RegattaSetzen({{"KombiWert", f.sek}, {"IndYstK", f.ystKorr}, {"DSV", f.dsv}, {"GrupArt", f.gruppe ? 2 : 0}});
        const PageModel &m = Vorschau(QStringLiteral("1"), f.von);
        // Asserted before Pages[0] is taken; the expectations below also assume that all three
        // boats stand on one page.
        ASSERT_EQ(m.PageCount(), 1);
        const ModelPage &p = m.Pages[0];
        for (const Erwartet &e : f.da) {
            SCOPED_TRACE(e.control);
            const PageItem *i = Zelle(p, e.control);
            // This has to stop the test, because the next lines dereference the item.
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->Text, QString::fromUtf8(e.text));
            EXPECT_NEAR(Links(*i), e.links, kEps);
        }
        for (const char *n : f.nicht)
            EXPECT_EQ(Zelle(p, n), nullptr) << n;
        Aufgeraeumt();
    }
}

// The lookup is tried with three spellings that differ from the stored record: lower case with an
// umlaut ("wsv köln" for "WSV KÖLN"), mixed case ("Kyc") and a trailing blank ("kyc "). The umlaut
// matters, since folding that covers only A to Z would miss it.
TEST_F(Meldeliste, TheClubNameWhateverCaseTheClubWasTypedIn)
{
    // The sailors page keeps a club as typed; the club's name is found as the club list finds it.
    Table &c = DataModule2->Clubs;
    c.Append();
    Setzen(c, {{"Club", QString::fromUtf8("WSV KÖLN")}, {"DSVNr", "N 123"}, {"ClubName", QString::fromUtf8("Wassersportverein Köln")}});
    c.Post();
    // A crew of three is needed so that boat 4712's third member gets a row of his own, with a
    // club-name cell to check.
    KlasseNeuLaden(1, {{"Msch_St", "3"}});
    BootAendern("4712", {{"StmClub", QString::fromUtf8("wsv köln")}, {"StmDSV", "n 123"}, {"VschClub", "Kyc"},
                         {"VschDSV", "12345"}, {"Vsch2VName", "Ute"}, {"Vsch2Name", "Drei"}, {"Vsch2Club", "kyc "},
                         {"Vsch2DSV", "12345"}});
    const ModelPage &p = Vorschau(QStringLiteral("1"), 1).Pages[0];
    // Two names for three boats: 4711 and 4712 have a known club, and 4713, which has none, prints
    // an empty cell that Texte leaves out.
    EXPECT_EQ(Texte(p, "dtLaStmClubName"), QStringList({"Kieler Yacht-Club", QString::fromUtf8("Wassersportverein Köln")}))
        << "the helmsman's club";
    // The single entry comes from 4712. The second member of 4711 sails for SVB, which has no
    // record in the club table.
    EXPECT_EQ(Texte(p, "dtLaVschClubName"), QStringList{"Kieler Yacht-Club"}) << "member 2";
    EXPECT_EQ(Texte(p, "dtLaCrewClubN"), QStringList{"Kieler Yacht-Club"}) << "member 3";
    Aufgeraeumt();
    // The text file of the same list names the same clubs.
    const QStringList z = DateiZeilen(TextDatei(12, 1));
    // The club is written as it was typed, "wsv köln", while the last cell takes its name from the
    // club table. The list corrects nothing in the boat's own data.
    EXPECT_TRUE(z.contains(QString::fromUtf8("2\tGER\t4712\tOtto Weiß\t90\twsv köln\tn 123\tWassersportverein Köln\t")))
        << z.join('\n').toStdString();
}

// ---------------------------------------------------------------- orders and the selection

TEST_F(Meldeliste, TheOrderOfTheBoats)
{
    struct Fall {
        const char *name;
        bool yacht, yachtDr, bug, bugDr;
        const char *control;
        QStringList namen;
    } const faelle[] = {
        {"by key", false, false, false, false, "dtDBSNr", {"4711", "4712", "4713"}},
        {"by yacht name", true, true, false, false, "dtDBYachtN2", {"Anker", "Möwe", "Wind"}},
        {"by bow number: numbers by value, then the others", false, false, true, true, "dtDBYachtN2",
         {"3", "12", "A1"}},
        {"bow numbers in line 2 keep the key order", false, false, true, false, "dtDBYachtN", {"12", "3", "A1"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        RegattaSetzen({{"YachtNa_SNr", f.yacht}, {"YNameListe", f.yachtDr}, {"BugNr_SNr", f.bug}, {"BugNr_Liste", f.bugDr}});
        const ModelPage &p = Vorschau().Pages[0];
        EXPECT_EQ(Texte(p, f.control), f.namen);
        // The running numbers follow the printed order and not the stored one, so they read 1, 2,
        // 3 in every case.
        EXPECT_EQ(Texte(p, "dtLaLfdNr"), QStringList({"1", "2", "3"}));
        if (f.yachtDr || f.bugDr) {
            EXPECT_EQ(Zelle(p, "dtDBSNr"), nullptr) << "the name takes the place of nation and sail number";
            EXPECT_EQ(Zelle(p, "dtDBNat"), nullptr);
            EXPECT_NEAR(Z(p, f.control).Rect.top(), Z(p, "dtDBStmName").Rect.top(), kEps) << "line 1";
        }
        if (f.bug && !f.bugDr) {
            EXPECT_NEAR(Z(p, f.control).Rect.top(), Z(p, "dtDBVschName").Rect.top(), kEps) << "line 2";
            EXPECT_NEAR(Z(p, "chLaSNr").Rect.top(), Z(p, "chLaStm").Rect.top(), kEps)
                << "nation and sail number on the top head line";
            EXPECT_EQ(Z(p, "chLaYachtN").Text, "Bug-Nr");
        }
        Aufgeraeumt();
    }
    // The bow-number order keeps its keys in Sort: numbers right-aligned to 12, the others as
    // they are.
    EXPECT_EQ(SegText("4711", "Sort"), "          12");
    EXPECT_EQ(SegText("4712", "Sort"), "           3");
    EXPECT_EQ(SegText("4713", "Sort"), "A1");
    // A bow number that starts with a digit is padded even when a letter follows, so "7a" is
    // sorted among the numbers, whereas "A1" stays as it is. An empty bow number gives an empty
    // key.
    EXPECT_EQ(BugNrListenSchluessel("7a"), "          7a");
    EXPECT_EQ(BugNrListenSchluessel(""), "");
}

// The same four names go through the printed entry list, three other printed lists, the text file
// and the HTML file, and each must give one and the same order. A comparison by character code
// would give Wind, alpha, Äolus, Überlänge, since capitals come before small letters and umlauts
// after both.
TEST_F(Meldeliste, EveryListByYachtNameInGermanOrder)
{
    // Umlauts with their letters and without regard to case, as a reader looks a name up.
    BootAendern("4711", {{"YachtName", "Wind & Welle"}});
    BootAendern("4712", {{"YachtName", QString::fromUtf8("Überlänge")}});
    BootAendern("4713", {{"YachtName", QString::fromUtf8("Äolus")}});
    // The lower-case name belongs to the boat with the highest sail number, so neither the key
    // order nor an order that respects case can put it first by chance.
    Boot("4714", 1, {{"YachtName", "alpha"}, {"StmName", "Klein"}});
    KlassenSeglerZaehlen();
    KlassenLaden();
    RegattaSetzen({{"YachtNa_SNr", true}, {"YNameListe", true}});
    const QStringList folge{"alpha", QString::fromUtf8("Äolus"), QString::fromUtf8("Überlänge"), "Wind & Welle"};

    EXPECT_EQ(Texte(Vorschau().Pages.at(0), "dtDBYachtN2"), folge) << "the printed entry list";
    Aufgeraeumt();
    // These kinds have their own reports, with the name in the control dtLaYachtN, but the
    // expected order is the same as for the entry list.
    for (const int art : {11, 21, 23}) {
        DruckArt(art);
        DruckKlasse("1");
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        EXPECT_EQ(Texte(ListenReport(art)->Model().Pages.at(0), "dtLaYachtN"), folge) << "kind " << art;
        Aufgeraeumt();
    }

    QStringList text;
    for (const QString &z : DateiZeilen(TextDatei(12, 2)))
        if (const QStringList zellen = z.split('\t'); zellen.size() > 2 && zellen[0].toInt() > 0)
            text << zellen[1];
    // Only lines whose first cell is a number were collected, which drops the header and the lines
    // of second members. With the yacht name in place of nation and sail number, it is the second
    // cell.
    EXPECT_EQ(text, folge) << "the entry list as text";
    Aufgeraeumt();

    DruckArt(12);
    DruckKlasse("1");
    Dlg().QueueFile(Pfad("folge.htm"));
    FormA->BtnDrHTML->click();
    HauptfensterAktiv();
    // The umlauts are written as HTML entities, so the names can be searched for as plain ASCII.
    const QString html = QString::fromLatin1(ReadAll(Pfad("folge.htm")));
    // The surrounding > and < make sure that a whole cell is matched. A missing name gives -1, and
    // then one of the comparisons below fails, so the chain checks presence as well as order.
    const qsizetype a = html.indexOf(">alpha<"), ae = html.indexOf(">&Auml;olus<"),
                    ue = html.indexOf(">&Uuml;berl&auml;nge<"), w = html.indexOf(">Wind &amp; Welle<");
    EXPECT_GT(a, 0);
    EXPECT_LT(a, ae);
    EXPECT_LT(ae, ue);
    EXPECT_LT(ue, w) << "the entry list as HTML";
    Aufgeraeumt();
}

// The choice has to act on whole boats. Leaving a boat out must also remove its second line and
// its crew rows, and the remaining boats must be numbered without gaps.
TEST_F(Meldeliste, OnlyTheBoatsTheCheckInChoiceWants)
{
    // A crew of three gives crew rows to check. 4713 has neither a second nor a third member, so
    // the lists of names are shorter than the list of boats.
    KlasseNeuLaden(1, {{"Msch_St", "3"}});
    BootAendern("4711", {{"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"}});
    BootAendern("4712", {{"Vsch2VName", "Ute"}, {"Vsch2Name", "Drei"}});
    // `wahl` is the position in the box: 0 takes all boats, 1 those checked in, 2 those not
    // checked in. Only 4711 is checked in.
    struct Fall {
        int wahl;
        QStringList boote, vorschoter, dritte;
    } const faelle[] = {
        {0, {"4711", "4712", "4713"}, {"Meier", "Groß"}, {"Dritt", "Drei"}},
        {1, {"4711"}, {"Meier"}, {"Dritt"}},
        {2, {"4712", "4713"}, {"Groß"}, {"Drei"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wahl);
        // The page is set up before the choice is made, and the preview is then clicked with
        // VorschauKlick. Calling Vorschau would set kind and class again after the choice.
        Einrichten(QStringLiteral("1"), 2);
        FormA->CbDrSeg->setFocus();
        // The entry is picked with keys, as a user does. Unlike setCurrentIndex, this also emits
        // the box's activated signal. Home gives a known start, so the number of Down presses
        // equals the wanted position.
        QTest::keyClick(FormA->CbDrSeg, Qt::Key_Home);
        for (int i = 0; i < f.wahl; ++i)
            QTest::keyClick(FormA->CbDrSeg, Qt::Key_Down);
        ASSERT_EQ(FormA->CbDrSeg->currentIndex(), f.wahl);
        const ModelPage &p = VorschauKlick().Pages[0];
        EXPECT_EQ(Texte(p, "dtDBSNr"), f.boote);
        QStringList nr;
        for (int i = 1; i <= f.boote.size(); ++i)
            nr << QString::number(i);
        EXPECT_EQ(Texte(p, "dtLaLfdNr"), nr) << "the running numbers have no gaps";
        EXPECT_EQ(Texte(p, "dtDBVschName"), f.vorschoter) << "a boat left out has no line 2";
        EXPECT_EQ(Texte(p, "dtLaCrewN"), f.dritte) << "and no crew rows";
        // Printing must leave the user's choice standing for the next print.
        EXPECT_EQ(FormA->CbDrSeg->currentIndex(), f.wahl);
    }
    // The club names list every boat, and the page shows "Alle" again.
    FormA->RbDrClubName->click();
    // Position 2 is left over from the last case, and clicking the club-name button does not
    // change it. The reset to 0 shows only after the preview, which is why the position is checked
    // both before and after.
    ASSERT_EQ(FormA->CbDrSeg->currentIndex(), 2);
    const ModelPage &p = VorschauKlick().Pages[0];
    EXPECT_EQ(Texte(p, "dtDBSNr"), QStringList({"4711", "4712", "4713"}));
    EXPECT_EQ(FormA->CbDrSeg->currentIndex(), 0);
    EXPECT_EQ(Texte(p, "dtLaCrewClubN"), QStringList()) << "no crew member's club is in the database";
}

// ---------------------------------------------------------------- crew rows and columns

TEST_F(Meldeliste, CrewRowsAndTheirHeights)
{
    // Six places per boat: the third member comes from the boat's own record (Vsch2...), the later
    // ones from the crew record (Crew4... to Crew6...). Birth years are off here.
    KlasseNeuLaden(1, {{"Msch_St", "6"}, {"Jahrgang", false}});
    BootAendern("4711", {{"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"}, {"Vsch2Club", "KYC"}, {"Vsch2DSV", "12345"}});
    CrewSetzen("4711", {{"Crew4VName", "Vera"}, {"Crew4Name", "Vier"}, {"Crew4Club", "SVB"}, {"Crew6Name", "Sechs"}});
    // A crew record of a boat without names: no rows.
    CrewSetzen("4713", {{"Crew5Club", "KYC"}});
    const ModelPage &p = Vorschau(QStringLiteral("1"), 1).Pages[0];
    EXPECT_EQ(Texte(p, "chLaVsch"), QStringList{"Crew"});
    // All three rows belong to 4711. Member 6 has a last name only and still gets a row, so the
    // last name alone is enough.
    EXPECT_EQ(Texte(p, "dtLaCrewN"), QStringList({"Dritt", "Vier", "Sechs"})) << "member 5 without a name: no row";
    EXPECT_EQ(Texte(p, "dtLaCrewVN"), QStringList({"Uwe", "Vera"}));
    EXPECT_EQ(Texte(p, "dtLaCrewClubN"), QStringList{"Kieler Yacht-Club"});
    EXPECT_EQ(Texte(p, "dtLaVschClubName"), QStringList()) << "SVB is not in the database";
    // Lines of a boat 16 apart, 21 after its last line.
    const std::vector<const PageItem *> stm = p.FindAll("dtDBStmName");
    const std::vector<const PageItem *> vsch = p.FindAll("dtDBVschName");
    const std::vector<const PageItem *> crew = p.FindAll("dtLaCrewN");
    // The sizes are asserted before indexing. Two second lines for three boats also shows that
    // 4713 takes one line only.
    ASSERT_EQ(stm.size(), 3u);
    ASSERT_EQ(vsch.size(), 2u);
    ASSERT_EQ(crew.size(), 3u);
    const double oben = stm[0]->Rect.top();
    EXPECT_NEAR(vsch[0]->Rect.top() - oben, 16, kEps);
    EXPECT_NEAR(crew[0]->Rect.top() - oben, 32, kEps);
    EXPECT_NEAR(crew[1]->Rect.top() - oben, 48, kEps);
    EXPECT_NEAR(crew[2]->Rect.top() - oben, 64, kEps);
    // 4711 has five lines, at 0, 16, 32, 48 and 64, and the next boat follows 21 below the last:
    // 64 + 21 = 85. 4712 then has lines at 85 and 101, which puts 4713 at 101 + 21 = 122.
    EXPECT_NEAR(stm[1]->Rect.top() - oben, 85, kEps);
    EXPECT_NEAR(vsch[1]->Rect.top() - oben, 101, kEps) << "4712: helmsman and member 2";
    EXPECT_NEAR(stm[2]->Rect.top() - oben, 122, kEps) << "4713 follows 4712's last line";

    // Single-handers: "Segler" on the second head line, no helmsman head, no second line.
    KlasseNeuLaden(1, {{"Msch_St", "1"}});
    const ModelPage &q = Vorschau().Pages[0];
    EXPECT_EQ(Texte(q, "chLaVsch"), QStringList{"Segler"});
    EXPECT_EQ(Zelle(q, "chLaStm"), nullptr);
    EXPECT_EQ(Zelle(q, "dtDBVschName"), nullptr);
    // With the yacht name in line 2: two lines per boat, the crew cells off.
    RegattaSetzen({{"YachtNa_SNr", true}});
    const ModelPage &y = Vorschau().Pages[0];
    EXPECT_EQ(Texte(y, "dtDBYachtN"), QStringList({"Wind", "Anker", QString::fromUtf8("Möwe")}));
    EXPECT_EQ(Zelle(y, "dtDBVschName"), nullptr);
    const std::vector<const PageItem *> s1 = y.FindAll("dtDBStmName");
    ASSERT_EQ(s1.size(), 3u);
    // Two lines per boat: 16 to the second line and 21 from there to the next boat make 37.
    EXPECT_NEAR(s1[1]->Rect.top() - s1[0]->Rect.top(), 37, kEps);
}

TEST_F(Meldeliste, FurtherClassesThreeToFiveHaveALineTwoOfTheirOwn)
{
    // 4713 has no second member; its classes 3 and 4 still need line 2, also in a kangaroo class.
    BootAendern("4713", {{"SK1", "2"}, {"SK2", "3"}, {"SK3", "4"}});
    RegattaSetzen({{"KombiWert", 3}});
    for (const char *wAr : {"", "Känguruh-Start"}) {
        SCOPED_TRACE(wAr);
        KlasseNeuLaden(1, {{"Wert_Art", *wAr ? "K" : "Y"}, {"W_Art", wAr}});
        const ModelPage &p = Vorschau().Pages[0];
        EXPECT_EQ(Texte(p, "dtDBS3V"), QStringList({"4", "4"})) << "4711 and 4713";
        const std::vector<const PageItem *> stm = p.FindAll("dtDBStmName");
        const std::vector<const PageItem *> s3 = p.FindAll("dtDBS3V");
        ASSERT_EQ(stm.size(), 3u);
        // Three items but only two texts: 4712 has a second line because of its second member, and
        // its class cell there is empty. That makes index 2 the cell of 4713.
        ASSERT_EQ(s3.size(), 3u);
        EXPECT_NEAR(s3[2]->Rect.top() - stm[2]->Rect.top(), 16, kEps) << "line 1 of 4713 is not its last";
    }
    // A single-hander shows no second member in that line, whatever the record holds.
    KlasseNeuLaden(1, {{"Msch_St", "1"}, {"Wert_Art", "Y"}, {"W_Art", ""}});
    const ModelPage &q = Vorschau().Pages[0];
    EXPECT_EQ(Texte(q, "dtDBS3V"), QStringList({"4", "4"}));
    EXPECT_EQ(Zelle(q, "dtDBVschName"), nullptr);
    EXPECT_EQ(Zelle(q, "dtDBVschClub"), nullptr);
    EXPECT_EQ(Zelle(q, "dtDBVschJG"), nullptr);
}

// Three ways to show a sailor's age are tried one after the other on the same data: year, full
// date, nothing. Each one moves the columns to its right, so the positions are checked along with
// the texts.
TEST_F(Meldeliste, BirthYearsLongBirthDatesAndFederationNumbers)
{
    KlasseNeuLaden(1, {{"Wert_Art", "Y"}});
    BootAendern("4711", {{"StmJGL", "01/02/85"}});
    const ModelPage &p = Vorschau().Pages[0];
    EXPECT_NEAR(Links(Z(p, "dtDBStmJG")), 344, kEps);
    EXPECT_EQ(Z(p, "dtDBStmJG").Text, "85");
    // With birth years the club stands at 365, 21 to the right of the year. The full date needs
    // more room and pushes the club by 43 to 408, into the space of the number column at 425.
    EXPECT_NEAR(Links(Z(p, "dtDBStmClub")), 365, kEps);
    EXPECT_NEAR(Links(Z(p, "dtDBStmDSV")), 425, kEps);
    EXPECT_EQ(Zelle(p, "chLaGeb"), nullptr);

    // The long birth date takes the birth year's and the number's room; the right-hand part
    // starts at 471 even with the numbers suppressed.
    RegattaSetzen({{"JGLang", true}, {"DSV", true}});
    const ModelPage &q = Vorschau().Pages[0];
    EXPECT_EQ(Z(q, "dtDBStmGeb").Text, "01/02/85");
    EXPECT_NEAR(Links(Z(q, "dtDBStmGeb")), 344, kEps);
    EXPECT_NEAR(Links(Z(q, "chLaGeb")), 344, kEps);
    EXPECT_NEAR(Links(Z(q, "dtDBStmClub")), 408, kEps);
    EXPECT_NEAR(Links(Z(q, "chLaClub")), 408, kEps);
    EXPECT_EQ(Zelle(q, "dtDBStmJG"), nullptr);
    EXPECT_EQ(Zelle(q, "dtDBStmDSV"), nullptr);
    EXPECT_EQ(Zelle(q, "chLaDSV"), nullptr);
    // In the other layouts suppressed numbers move this part from 471 to 425. Here it must stay,
    // since the club has taken the space that would otherwise be free.
    EXPECT_NEAR(Links(Z(q, "chLaBoot")), 471, kEps);
    RegattaSetzen({{"DSV", false}});
    // The number is switched on again, yet with long birth dates there is no room for its column,
    // so the option has no effect.
    EXPECT_EQ(Zelle(Vorschau().Pages[0], "dtDBVschDSV"), nullptr) << "no number column for anybody";

    // A class without birth years: wider first names.
    KlasseNeuLaden(1, {{"Jahrgang", false}});
    const ModelPage &r = Vorschau().Pages[0];
    EXPECT_EQ(Zelle(r, "dtDBStmJG"), nullptr);
    // JGLang is still on from the step above. A class without birth years prints no long date
    // either, and the number column is back at 425.
    EXPECT_EQ(Zelle(r, "dtDBStmGeb"), nullptr);
    EXPECT_NEAR(Z(r, "chLaVName").Rect.width(), 94, kEps);
    EXPECT_NEAR(Links(Z(r, "dtDBStmDSV")), 425, kEps);
}

// ---------------------------------------------------------------- header, languages, empty class

TEST_F(Meldeliste, TheHeaderOfTheFirstPageAndTheScoringLine)
{
    // The class fields build on the cases before: the second case keeps scoring "K" from the
    // first, and later ones switch RL_Wert, GR_Wert and W_Art off again. Changing the order of the
    // cases changes their expectations. The factor 1.2 is printed with a comma and two decimals,
    // "1,20", and also changes the caption to "Wertung / RL-F: ".
    struct Fall {
        const char *name;
        Felder klasse;
        const char *wertung, *wertArt, *punkte;
    } const faelle[] = {
        {"class scoring", {{"Wert_Art", "K"}}, "Wertung: ", "Klassen-Wertung", "Low-Point-System"},
        {"bonus points and the ranking-list factor", {{"Pkt_System", "BPS"}, {"RL_Wert", true}, {"Q_Fakt", 1.2}},
         "Wertung / RL-F: ", "Klassen-Wertung / 1,20", "Bonuspunkt-System"},
        {"group scoring", {{"RL_Wert", false}, {"Pkt_System", "LPS"}, {"GR_Wert", true}}, "Wertung: ",
         "Gruppen-Wertung", "Low-Point-System"},
        {"kangaroo start", {{"GR_Wert", false}, {"W_Art", "Känguruh-Start"}}, "Wertung: ", "Känguruh-Start",
         "Low-Point-System"},
        {"yardstick", {{"W_Art", ""}, {"Wert_Art", "Y"}}, "Wertung: ", "Yardstick-Wertung", "Low-Point-System"},
    };
    // Organiser and sailing area come from the option form and not from the regatta record, so
    // they are typed in there.
    Option->EdEinstCl->setText("KYC");
    Option->EdEinstRevier->setText("Kieler Förde");
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        KlasseNeuLaden(1, f.klasse);
        const ModelPage &p = Vorschau().Pages[0];
        EXPECT_EQ(Z(p, "tiLaTitel").Text, "Meldeliste:  Pirat");
        EXPECT_EQ(Z(p, "tiLaRegName").Text, "Kieler Woche");
        EXPECT_EQ(Z(p, "tiLaDat").Text, "Datum: ") << "one trailing blank";
        EXPECT_EQ(Z(p, "tilaDatum").Text, "20.06.2024");
        EXPECT_EQ(Z(p, "tiLaVeranst").Text, "Veranstalter:");
        EXPECT_EQ(Z(p, "tiLaClub").Text, "KYC");
        EXPECT_EQ(Z(p, "tiLaRev").Text, "Revier:");
        EXPECT_EQ(Z(p, "tiLaRevier").Text, QString::fromUtf8("Kieler Förde"));
        EXPECT_EQ(Z(p, "tiLaWfL").Text, "Wf-Ltr: ");
        EXPECT_EQ(Z(p, "tiLaWfLtr").Text, "Max Wind");
        EXPECT_EQ(Z(p, "tiLaWertung").Text, f.wertung);
        EXPECT_EQ(Z(p, "tiLaWertArt").Text, QString::fromUtf8(f.wertArt));
        EXPECT_EQ(Z(p, "tiLaPktSyst").Text, f.punkte);
        EXPECT_NEAR(Links(Z(p, "tiLaDat")), 74, kEps);
        EXPECT_NEAR(Links(Z(p, "tilaDatum")), 187, kEps) << "182 + 5 in a list language";
        // The first page has the full header and must not show the compact line of the later pages
        // as well.
        EXPECT_EQ(Zelle(p, "tiKlein"), nullptr);
    }
    // With the umpire: race officer and umpire in the right column.
    RegattaSetzen({{"Schiedsrichter", true}});
    // The race officer moves up into the place of the sailing area, which is then no longer
    // printed, and the umpire takes the race officer's old place.
    const ModelPage &p = Vorschau().Pages[0];
    EXPECT_EQ(Z(p, "tiLaRev").Text, "Wf-Ltr: ");
    EXPECT_EQ(Z(p, "tiLaRevier").Text, "Max Wind");
    EXPECT_EQ(Z(p, "tiLaWfL").Text, "Schiedsr: ");
    EXPECT_EQ(Z(p, "tiLaWfLtr").Text, "Jan Jury");
}

TEST_F(Meldeliste, LaterPagesHaveTheCompactLine)
{
    // The sail numbers run from 5000 to 5059. These boats have no second member and take one line
    // each, 21 pixels apart, so they need 60 * 21 = 1260 pixels. An A4 page is about 1123 pixels
    // high at 96 per inch, so there must be a second page.
    for (int i = 0; i < 60; ++i)
        Boot(QStringLiteral("5%1").arg(i, 3, 10, QLatin1Char('0')), 1);
    Option->EdEinstCl->setText("KYC");
    const PageModel &m = Vorschau();
    // Asserted because the lines below read Pages[1].
    ASSERT_GE(m.PageCount(), 2);
    EXPECT_EQ(Z(m.Pages[1], "tiKlein").Text, "20.06.2024" + QString(13, QLatin1Char(' ')) + "KYC");
    EXPECT_EQ(Zelle(m.Pages[1], "tiLaDat"), nullptr);
    EXPECT_EQ(Z(m.Pages[1], "chLaStm").Text, "Steuermann/frau") << "the heads on every page";
    EXPECT_EQ(Z(m.Pages[1], "tiSysSeite").Text, "Seite: 2");
    EXPECT_EQ(Texte(m.Pages[0], "dtLaLfdNr").first(), "1");
    // The numbering runs on across the page break: the first number of page 2 is one more than the
    // count of boats on page 1, which shows that no boat is lost or printed twice there.
    EXPECT_EQ(Texte(m.Pages[1], "dtLaLfdNr").first().toInt(), Texte(m.Pages[0], "dtLaLfdNr").size() + 1);
}

// An empty class must still give a page and not an error or an empty preview. The heads depend on
// the class settings and not on the boats, so "Segler" appears for the crew of one.
TEST_F(Meldeliste, AClassWithoutBoatsPrintsHeaderAndHeadsOnly)
{
    const ModelPage &p = Vorschau(QStringLiteral("9")).Pages[0];
    EXPECT_EQ(Z(p, "tiLaTitel").Text, "Meldeliste:  Finn");
    EXPECT_EQ(Z(p, "chLaVsch").Text, "Segler");
    EXPECT_EQ(Z(p, "chLaKl").Text, "Klassen");
    EXPECT_EQ(Zelle(p, "dtLaLfdNr"), nullptr);
    EXPECT_EQ(Zelle(p, "dtDBStmName"), nullptr);
    Aufgeraeumt();
}

TEST_F(Meldeliste, EnglishHeadsAndWithoutAListLanguageGermanAgain)
{
    // The list language comes from the regatta record. It changes the heads, the title and the
    // page caption, while values such as the name of the point system stay as they are.
    RegattaSetzen({{"Sprache", "Englisch"}});
    const ModelPage &en = Vorschau().Pages[0];
    EXPECT_EQ(Z(en, "chLaStm").Text, "Helmsman");
    EXPECT_EQ(Z(en, "chLaNum").Text, "No");
    EXPECT_EQ(Zelle(en, "chLaLfd"), nullptr) << "English text 94 is empty";
    EXPECT_EQ(Z(en, "chLaVName").Text, "First Name");
    EXPECT_EQ(Z(en, "chLaKl").Text, "Classes");
    EXPECT_EQ(Z(en, "tiLaTitel").Text, "Entry List:  Pirat");
    EXPECT_EQ(Z(en, "tiSysSeite").Text, "Page: 1");
    EXPECT_EQ(Z(en, "tiLaPktSyst").Text, "Low-Point-System");

    // A language the options do not know: German heads, not those of the last run.
    RegattaSetzen({{"Sprache", ""}});
    // An empty language matches no entry of the box, so the index becomes -1. The preview before
    // this one was in English, so any head that the report keeps from the last run would show up
    // here.
    ASSERT_EQ(Option->ComboSprache->currentIndex(), -1);
    const ModelPage &de = Vorschau().Pages[0];
    EXPECT_EQ(Z(de, "chLaStm").Text, "Steuermann/frau");
    EXPECT_EQ(Z(de, "chLaLfd").Text, "Lfd ");
    EXPECT_EQ(Z(de, "chLaVName").Text, "Vorname");
    EXPECT_EQ(Z(de, "chLaKl").Text, "Klassen");
    EXPECT_EQ(Z(de, "tiLaTitel").Text, "Meldeliste:  Pirat");
    // The same text stands at 187 when a language is set, as the header test expects; without one
    // the extra 5 pixels fall away.
    EXPECT_NEAR(Links(Z(de, "tilaDatum")), 182, kEps) << "no language offset";
}

TEST_F(Meldeliste, TheDescriptionOnThePrintPage)
{
    DruckArt(12);
    const QString text = FormA->Description->toPlainText();
    EXPECT_TRUE(text.startsWith("Melde-Liste der gewählten Klasse.\n\nFormat:  DIN A4 hoch")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Clubnamen werden nur gedruckt, wenn DSV-Nrn unter Optionen erlaubt wurden."));
}

// The list as a PDF file through the page's button: the text a reader of the file gets, in the
// order of the page (bow numbers by value, the club names on the right).
TEST_F(Meldeliste, TheEntryListAsPdf)
{
    RegattaSetzen({{"BugNr_SNr", true}, {"BugNr_Liste", true}});
    // VorschauKlick is not used here. The page is only set up, since the output goes through the
    // PDF button.
    Einrichten(QStringLiteral("1"), 1);
    const QString pdf = Pfad(QStringLiteral("Mel_Pirat.pdf"));
    Dlg().QueueFile(pdf);
    FormA->BtnDrPdf->click();
    HauptfensterAktiv();
    // The queued path is the dialog's answer, while Shown() records what the program offered. The
    // suggested name is built from the list and the class, "Mel_" and "Pirat".
    EXPECT_EQ(Dlg().Shown().last().File.FileName, "Mel_Pirat.pdf");
    ASSERT_TRUE(ReadAll(pdf).startsWith("%PDF-"));
    QProcess text;
    // This needs the pdftotext tool on the search path; without it waitForFinished returns false
    // and the test stops at the assertion. The -layout option keeps the cells of one printed line
    // on one line of text, and "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    QStringList zeilen;
    for (const QString &z : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!z.simplified().isEmpty())
            zeilen << z.simplified();
    // Each line had its runs of blanks reduced to one, so the expected texts don't depend on how
    // wide the tool makes the gaps between columns.
    const QString alles = zeilen.join(QLatin1Char('|'));
    // Regatta and time stamp, title, organiser block, heads, then the boats with their crews.
    const QStringList folge = {"Kieler Woche 15.06.2024 10:00",
                               "Meldeliste: Pirat",
                               "Datum: 20.06.2024 Veranstalter:",
                               "Wertung: Klassen-Wertung Wf-Ltr: Max Wind",
                               "Lfd Steuermann/frau DSV-",
                               "Nr Bug-Nr Vorschoter Vorname JG Club Nr Segel-Club",
                               "1 3 Weiß Otto 90 SCW 34567",
                               "Groß Jörg 92 SCW 45678",
                               "2 12 Muster Hans 85 KYC 12345 Kieler Yacht-Club",
                               "Meier Eva 87 SVB 23456",
                               "3 A1 Kurz"};
    // Each expected line has to be found after the one before it, so the order is checked, while
    // lines in between may be ones not listed. On a miss indexOf gives -1, the expectation fails,
    // and `ab` keeps its place, so the remaining lines are still checked from there.
    qsizetype ab = 0;
    for (const QString &f : folge) {
        const qsizetype i = zeilen.indexOf(QRegularExpression("^" + QRegularExpression::escape(f) + "$"), ab);
        EXPECT_GE(i, ab) << f.toStdString() << " in " << alles.toStdString();
        if (i >= ab)
            ab = i + 1;
    }
    EXPECT_FALSE(alles.contains("4711")) << "bow numbers take the place of the sail numbers";
    Aufgeraeumt();
}

// ---------------------------------------------------------------- the bow-number order during result entry

TEST_F(Meldeliste, TheBowNumberOrderChangesNoUnsavedStateAndStagesNothing)
{
    // With these two options the print has to write sort keys into the boats' records. That is the
    // write which must leave result entry and the unsaved state alone.
    RegattaSetzen({{"BugNr_SNr", true}, {"BugNr_Liste", true}});
    // Result entry of class 1, race 1, set up on its page as the race officer does.
    QTabBar *bar = FormA->PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(FormA->PageControl1->indexOf(FormA->TSheetErgebnisse)).center());
    ASSERT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetErgebnisse);
    // Class first, then race, each finished with Tab so that leaving the field is handled as in
    // real use. The window is made active each time, since keyboard focus depends on it.
    for (QLineEdit *e : {FormA->EdEKlNr, FormA->EdEWfNr}) {
        HauptfensterAktiv();
        e->setFocus();
        QTest::keyClicks(e, "1");
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    ASSERT_TRUE(ErgEingabeAktiv) << "result entry is set up";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(FormA->PageControl1->indexOf(FormA->TSheetDrucken)).center());
    ASSERT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetDrucken);
    // Going back to the print page must leave result entry set up; otherwise the rest of the test
    // would check nothing.
    ASSERT_TRUE(ErgEingabeAktiv);
    // Sets the state to saved. SpeichernStatus(0) further down then asks whether it still is, so
    // any change marked while printing would make it false.
    SpeichernStatus(1);
    // A row move of result entry marked the print view: a post through it would stage that row.
    ErgebPuffer.SegDrGeaendert = true;
    // The filter is taken off so that all rows count, and again before the second count, because
    // the preview may leave one set. Both counts then refer to the whole table.
    DataModule2->Ergeb.SetFiltered(false);
    const int alle = DataModule2->Ergeb.RecordCount();

    const ModelPage &p = Vorschau().Pages[0];
    EXPECT_EQ(Texte(p, "dtDBYachtN2"), QStringList({"3", "12", "A1"}));
    EXPECT_TRUE(SpeichernStatus(0)) << "printing marks nothing modified";
    DataModule2->Ergeb.SetFiltered(false);
    EXPECT_EQ(DataModule2->Ergeb.RecordCount(), alle) << "no result row was staged";
    EXPECT_TRUE(ErgebPuffer.SegDrGeaendert) << "the mark waits for its own row";
    // Shows that the keys really were written, so the unchanged state above is not simply the
    // result of a print that did nothing.
    EXPECT_EQ(SegText("4712", "Sort"), "           3");

    // The yacht-name order writes each boat's place the same way.
    RegattaSetzen({{"BugNr_SNr", false}, {"BugNr_Liste", false}, {"YachtNa_SNr", true}, {"YNameListe", true}});
    // The state is set to saved again, so that this check covers the yacht-name print alone.
    SpeichernStatus(1);
    const ModelPage &y = Vorschau().Pages[0];
    EXPECT_EQ(Texte(y, "dtDBYachtN2"), QStringList({"Anker", QString::fromUtf8("Möwe"), "Wind"}));
    EXPECT_TRUE(SpeichernStatus(0)) << "printing marks nothing modified";
    DataModule2->Ergeb.SetFiltered(false);
    EXPECT_EQ(DataModule2->Ergeb.RecordCount(), alle) << "no result row was staged";
    // For yacht names the key is the place in the sorted list, six digits with leading zeros:
    // Anker is 1, Möwe 2, Wind 3. Leading zeros keep the text order equal to the number order from
    // 10 on.
    EXPECT_EQ(SegText("4712", "Sort"), "000001");
    EXPECT_EQ(SegText("4711", "Sort"), "000003");
}

// ---------------------------------------------------------------- the text files

TEST_F(Meldeliste, TheEntryListAsText)
{
    const QByteArray datei = TextDatei(12, 1);
    // Every cell ends with a tab, the last one too, so a missing club name shows as two tabs at
    // the end of the line. 4713 has no second member and therefore no second line. Comparing bytes
    // also fixes the two blank lines before the heads and the one after them.
    EXPECT_EQ(datei, CrLfZeilen({
                         "M E L D E L I S T E",
                         "Veranstaltung: Kieler Woche",
                         "Klasse: Pirat",
                         "Datum: 20.06.2024",
                         "Wf-Ltr: Max Wind",
                         "Punktsystem: Low-Point-System",
                         "Wertung: Klassen-Wertung",
                         "",
                         "",
                         "Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tJG\tClub\tDSV-Nr\tSegel-Club\t",
                         "",
                         "1\tGER\t4711\tHans Muster\t85\tKYC\t12345\tKieler Yacht-Club\t",
                         "\t\t\tEva Meier\t87\tSVB\t23456\t\t",
                         "2\tGER\t4712\tOtto Weiß\t90\tSCW\t34567\t\t",
                         "\t\t\tJörg Groß\t92\tSCW\t45678\t\t",
                         "3\tGER\t4713\t Kurz\t\t\t\t\t",
                     }));
    // This is the name the program proposed; the file itself was written to the path queued by
    // TextDatei.
    EXPECT_EQ(Dlg().Shown().last().File.FileName, "Mel_Pirat.txt");
    Aufgeraeumt();
}

TEST_F(Meldeliste, TheEntryListTextByTheChoices)
{
    // Both sets of fields add to what earlier cases left, so the cases must stay in this order.
    // `kopf` is compared with the first lines of the file, `erstes` with the lines from the column
    // heads on. With bow numbers the text file keeps the key order, 12 before 3, whereas the
    // printed page sorts them by value.
    struct Fall {
        const char *name;
        Felder regatta, klasse;
        int von;
        QStringList kopf, erstes;
    } const faelle[] = {
        {"English", {{"Sprache", "Englisch"}}, {}, 1,
         {"E N T R Y   L I S T", "Event: Kieler Woche", "Class: Pirat"},
         {"No\tCtry\tSail_No\tHelmsman/Crew\tYB\tClub\tDSV-Nr\tSailing Club\t", "",
          "1\tGER\t4711\tHans Muster\t85\tKYC\t12345\tKieler Yacht-Club\t"}},
        {"no list language: German", {{"Sprache", ""}}, {}, 1,
         {"M E L D E L I S T E", "Veranstaltung: Kieler Woche", "Klasse: Pirat"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tJG\tClub\tDSV-Nr\tSegel-Club\t", "",
          "1\tGER\t4711\tHans Muster\t85\tKYC\t12345\tKieler Yacht-Club\t"}},
        {"boat type and classes in a yardstick class", {{"Sprache", "Deutsch"}, {"IndYstK", true}},
         {{"Wert_Art", "Y"}, {"Jahrgang", false}}, 2,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tClub\tDSV-Nr\tBootstyp\tYst\tP\tS1\tS2\tCheck-In\t", "",
          "1\tGER\t4711\tHans Muster\tKYC\t12345\tPirat\t105+2\t1\t2\t3\tJa\t", "\t\t\tEva Meier\tSVB\t23456\t",
          "2\tGER\t4712\tOtto Weiß\tSCW\t34567\tPirat\t107\t1\t\t\t\t"}},
        {"yardstick correction", {{"IndYstK", true}}, {{"Wert_Art", "Y"}, {"Jahrgang", false}}, 3,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tClub\tDSV-Nr\tBoot\tYst\tYK\tYK-Grund\t", "",
          "1\tGER\t4711\tHans Muster\tKYC\t12345\tPirat\t105\t+2\tSegel alt\t"}},
        {"ORC factors of time on distance, colour groups", {{"IndYstK", false}, {"GrupArt", 2}, {"CheckIn", false}},
         {{"Wert_Art", "G"}, {"GR_Wert", true}}, 4,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tClub\tDSV-Nr\tBootstyp\tGPH\tPLT\tPLD\tGruppe\tP\tS1\tS2\t", "",
          "1\tGER\t4711\tHans Muster\tKYC\t12345\tPirat\t612,3\t0,950\t0,0\tB\t1\t2\t3\t"}},
        {"class scoring: no boat type", {{"GrupArt", 0}}, {{"Wert_Art", "K"}, {"GR_Wert", false}, {"Jahrgang", false}}, 2,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/Crew\tClub\tDSV-Nr\tP\tS1\tS2\t", "",
          "1\tGER\t4711\tHans Muster\tKYC\t12345\t1\t2\t3\t"}},
        {"yacht names only, in their order", {{"YachtNa_SNr", true}, {"YNameListe", true}}, {}, 2,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tYachtname\tSteuermann/Crew\tClub\tDSV-Nr\tP\tS1\tS2\t", "",
          "1\tAnker\tOtto Weiß\tSCW\t34567\t1\t\t\t", "\t\tJörg Groß\tSCW\t45678\t",
          "2\tMöwe\t Kurz\t\t\t1\t\t\t"}},
        {"bow numbers only: in the index order", {{"YachtNa_SNr", false}, {"YNameListe", false}, {"BugNr_SNr", true},
                                                  {"BugNr_Liste", true}, {"DSV", true}}, {}, 2,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tBug-Nr\tSteuermann/Crew\tClub\tP\tS1\tS2\t", "",
          "1\t12\tHans Muster\tKYC\t1\t2\t3\t", "\t\tEva Meier\tSVB\t",
          "2\t3\tOtto Weiß\tSCW\t1\t\t\t"}},
        {"crew side by side", {{"BugNr_SNr", false}, {"BugNr_Liste", false}, {"DSV", false}, {"NamenNeben", true}},
         {{"Msch_St", "3"}}, 1,
         {"M E L D E L I S T E"},
         {"Lfd Nr\tLand\tSegel_Nr\tSteuermann/frau\tClub\tDSV-Nr\tVorschoter\tClub\tDSV-Nr\t3.Mann/Frau\tClub\tDSV-Nr\t", "",
          "1\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t\t\t\t",
          "2\tGER\t4712\tOtto Weiß\tSCW\t34567\tJörg Groß\tSCW\t45678\t\t\t\t"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        RegattaSetzen(f.regatta);
        // A case without class fields leaves the class as the one before it set it up.
        if (f.klasse.size())
            KlasseNeuLaden(1, f.klasse);
        const QStringList z = DateiZeilen(TextDatei(12, f.von));
        ASSERT_GE(z.size(), 11);
        for (int i = 0; i < f.kopf.size(); ++i)
            EXPECT_EQ(z[i], f.kopf[i]);
        // The line of heads is looked up by its first cell, "Lfd Nr" or "No" in English, and the
        // expected lines are counted from there.
        const int kopfZeile = z.indexOf(QRegularExpression("^(Lfd Nr|No)\t.*"));
        ASSERT_GT(kopfZeile, 0);
        // value() returns an empty text past the end, so a file that is too short fails the
        // comparison and does not read out of range.
        for (int i = 0; i < f.erstes.size(); ++i)
            EXPECT_EQ(z.value(kopfZeile + i), f.erstes[i]);
        Aufgeraeumt();
    }
}

TEST_F(Meldeliste, AnEmptyClassAsText)
{
    // Header and heads come out as usual, then the blank line and nothing more. The crew of one
    // gives the head "Segler" in place of "Steuermann/Crew".
    EXPECT_EQ(TextDatei(12, 2, QStringLiteral("9")),
              CrLfZeilen({"M E L D E L I S T E", "Veranstaltung: Kieler Woche", "Klasse: Finn", "Datum: 20.06.2024",
                      "Wf-Ltr: Max Wind", "Punktsystem: Low-Point-System", "Wertung: Klassen-Wertung", "", "",
                      "Lfd Nr\tLand\tSegel_Nr\tSegler\tClub\tDSV-Nr\tP\tS1\tS2\tCheck-In\t", ""}));
    Aufgeraeumt();
}

// The boats come in order of their points, 3, 4 and 5, with the regatta data after them. When a
// member is missing, the next one moves up: the third member of 4712 fills the cells of the
// second, and the cells left over stand empty at the end.
TEST_F(Meldeliste, TheCertificateData)
{
    KlasseNeuLaden(1, {{"Msch_St", "3"}});
    // 4712 has no second member but a third; 4713's helmsman has no first name.
    BootAendern("4712", {{"VschVName", ""}, {"VschName", ""}, {"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"},
                         {"Vsch2Club", "SCMW"}, {"Vsch2DSV", "N 101"}});
    // Neither setting may have an effect here: the heads stay German although the language is
    // English, and the federation numbers are written although they are suppressed for the lists.
    RegattaSetzen({{"Sprache", "Englisch"}, {"DSV", true}});
    const QByteArray datei = TextDatei(248);
    EXPECT_EQ(datei, CrLfZeilen({
                         "Platz\tPunkte\tLand\tSegel-Nr\tStm-Name\tStm-Club\tStm-DSV\tVsch-Name\tV-Club\tV-DSV\t"
                         "Crew3-Name\tC3-Club\tC3-DSV\tKlassen-Name\t",
                         "1\t3,0\tGER\t4712\tOtto Weiß\tSCW\t34567\tUwe Dritt\tSCMW\tN 101\t\t\t\tPirat\t",
                         "2\t4,0\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t\t\t\tPirat\t",
                         "3\t5,0\tGER\t4713\t Kurz\t\t\t\t\t\t\t\t\tPirat\t",
                         "",
                         "D A T E N   F Ü R   U R K U N D E N D R U C K",
                         "Veranstaltung: Kieler Woche",
                         "Klasse: Pirat",
                         "Datum: 20.06.2024",
                         "WF-Ltr: Max Wind",
                         "Wertungs-Art: Klassen-Wertung",
                         "Punkt-System: Low-Point-System",
                     }));
    EXPECT_EQ(Dlg().Shown().last().File.FileName, "Urk_Pirat.txt");
    Aufgeraeumt();
}

// The scoring method decides which rating column is written: yardstick, ILC with four decimals or
// GPH with one. Boat 4713 is the one checked, with a helmsman without any name, whose cell still
// contains the blank between first and last name.
TEST_F(Meldeliste, CertificateColumnsByMethodAndOptions)
{
    // The yardstick cell must read 111, without the correction of -1 from the same record.
    BootAendern("4713", {{"StmName", ""}, {"Boot", "Pirat"}, {"Ystck", "111"}, {"YstckK", "-1"}, {"GPH", 600.0},
                         {"ILC", 0.9}});
    // Every boat with the figures each method needs.
    BootAendern("4711", {{"PLD", 50.0}});
    BootAendern("4712", {{"ILC", 1.0}, {"GPH", 590.0}, {"PLT", 1.0}, {"PLD", 50.0}});
    BootAendern("4713", {{"PLT", 1.0}, {"PLD", 50.0}});
    Protokoll("0101G1", {{"BahnLaenge", "5,0"}});
    Protokoll("0102G1", {{"BahnLaenge", "5,0"}});
    // `zeile` starts at the nation; place and points are left out of it because they depend on the
    // method. `art` is the line naming the method, which stays empty after the caption for time on
    // distance.
    struct Fall {
        const char *name;
        Felder regatta, klasse;
        const char *kopf, *zeile, *art;
    } const faelle[] = {
        {"yardstick, yacht name and bow number", {{"YachtNa_SNr", true}, {"BugNr_SNr", true}},
         {{"Wert_Art", "Y"}, {"Msch_St", "1"}},
         "Platz\tPunkte\tLand\tSegel-Nr\tYacht-Name\tBug-Nr\tStm-Name\tStm-Club\tStm-DSV\tBoots-Typ\tYstick\tKlassen-Name\t",
         "GER\t4713\tMöwe\tA1\t \t\t\tPirat\t111\tPirat\t", "Wertungs-Art: Yardstick-Wertung"},
        {"time on time", {{"YachtNa_SNr", false}, {"BugNr_SNr", false}}, {{"Wert_Art", "I"}},
         "Platz\tPunkte\tLand\tSegel-Nr\tStm-Name\tStm-Club\tStm-DSV\tBoots-Typ\tILC\tKlassen-Name\t",
         "GER\t4713\t \t\t\tPirat\t0,9000\tPirat\t", "Wertungs-Art: ORC Club-ILC"},
        {"time on distance: no method named", {}, {{"Wert_Art", "G"}},
         "Platz\tPunkte\tLand\tSegel-Nr\tStm-Name\tStm-Club\tStm-DSV\tBoots-Typ\tGPH\tKlassen-Name\t",
         "GER\t4713\t \t\t\tPirat\t600,0\tPirat\t", "Wertungs-Art: "},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        RegattaSetzen(f.regatta);
        KlasseNeuLaden(1, f.klasse);
        const QStringList z = DateiZeilen(TextDatei(248));
        ASSERT_GE(z.size(), 10);
        EXPECT_EQ(z[0], f.kopf);
        const qsizetype zeile = z.indexOf(QRegularExpression(".*\t4713\t.*"));
        ASSERT_GT(zeile, 0);
        // Fields are counted from 0, so section 2 begins with the third cell and skips place and
        // points.
        EXPECT_EQ(z[zeile].section(QLatin1Char('\t'), 2), QString::fromUtf8(f.zeile)) << "from the nation on";
        // The line naming the scoring method is the last but one; the point system follows it.
        EXPECT_EQ(z[z.size() - 2], f.art);
        // A line with fewer or more tabs than the heads would shift its values under the wrong
        // columns, even if each value were right.
        EXPECT_EQ(z[0].count('\t'), z[zeile].count('\t')) << "as many cells as the head";
    }
}

// The certificate file has fixed cells for every place in the crew. Whether members 4 and 5 are
// missing by name or because their table is closed, the class name must still end up in the last
// column.
TEST_F(Meldeliste, CertificateCrewBeyondThreeWithoutTheCrewTable)
{
    KlasseNeuLaden(1, {{"Msch_St", "5"}});
    BootAendern("4711", {{"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"}});
    const QString kopf = "Platz\tPunkte\tLand\tSegel-Nr\tStm-Name\tStm-Club\tStm-DSV\tVsch-Name\tV-Club\tV-DSV\t"
                         "Crew3-Name\tC3-Club\tC3-DSV\tCrew4-Name\tC4-Club\tC4-DSV\tCrew5-Name\tC5-Club\tC5-DSV\t"
                         "Klassen-Name\t";
    // After the third member's name come nine tabs: one closes his name, two his empty club and
    // number, and six stand for the cells of members 4 and 5.
    const QString zeile = QString::fromUtf8("2\t4,0\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t"
                                            "Uwe Dritt\t\t\t\t\t\t\t\t\tPirat\t");
    // The crew table open, member 5 named: member 4 absent, his cells at the end.
    CrewSetzen("4711", {{"Crew5VName", "Fritz"}, {"Crew5Name", "Fünf"}});
    // With member 4 missing, member 5 moves into the cells headed Crew4, and the three empty cells
    // come after him.
    QStringList z = DateiZeilen(TextDatei(248));
    EXPECT_EQ(z[0], kopf);
    // Index 2 is boat 4711: the heads are at 0 and the winner, 4712, at 1.
    EXPECT_EQ(z[2], QString::fromUtf8("2\t4,0\tGER\t4711\tHans Muster\tKYC\t12345\tEva Meier\tSVB\t23456\t"
                                      "Uwe Dritt\t\t\tFritz Fünf\t\t\t\t\t\tPirat\t"));
    // A regatta without a crew table: members 4 and 5 count as absent, six empty cells.
    DataModule2->Crew.Close();
    z = DateiZeilen(TextDatei(248));
    EXPECT_EQ(z[0], kopf);
    EXPECT_EQ(z[2], zeile);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(z[i].count('\t'), kopf.count('\t')) << "no cell slips under another head: " << z[i].toStdString();
}

// ---------------------------------------------------------------- pictures

// The entry list of a three-man yardstick class in its club-name and boat-type layouts: no text
// beyond the paper, cut in its box or printed over another. Pictures of the first pages go into
// the folder TM_SCREENSHOTS names.
TEST_F(Meldeliste, BothLayoutsPrintEveryTextWholeAndApart)
{
    Option->EdEinstCl->setText("KYC");
    Option->EdEinstRevier->setText("Kieler Förde");
    // Three members, yardstick scoring and, further down, the correction and a third further class
    // fill the lines about as full as these two layouts get, which is where texts would run into
    // each other.
    KlasseNeuLaden(1, {{"Msch_St", "3"}, {"Wert_Art", "Y"}});
    BootAendern("4711", {{"Vsch2VName", "Uwe"}, {"Vsch2Name", "Dritt"}, {"Vsch2JG", "99"}, {"Vsch2Club", "KYC"},
                         {"Vsch2DSV", "12345"}});
    // 4713 gets a different boat type, yardstick number and club, so the columns don't hold the
    // same short texts for each boat.
    BootAendern("4713", {{"StmVName", "Ina"}, {"StmClub", "SCMW"}, {"StmDSV", "N 101"}, {"Boot", "Conger"},
                         {"Ystck", "118"}, {"SK1", "7"}});
    RegattaSetzen({{"IndYstK", true}, {"KombiWert", 3}});
    struct Bild {
        int von;
        const char *name;
    } const bilder[] = {{1, "meldeliste_clubnamen"}, {2, "meldeliste_bootstyp"}};
    for (const Bild &b : bilder) {
        DruckArt(12);
        DruckKlasse("1");
        SCOPED_TRACE(b.name);
        (b.von == 1 ? FormA->RbDrClubName : FormA->RbDrBoot)->setChecked(true);
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        const PageModel &m = DruckVorschau();
        ASSERT_GE(m.PageCount(), 1);
        // Without this check a page that left out the crew rows would pass the layout check below
        // just as well.
        EXPECT_TRUE(m.Pages[0].Texts().join('|').contains("Dritt")) << "the third member is printed";
        // Comparing with an empty list, and not just its size, makes a failure print the faults
        // that were found.
        EXPECT_EQ(Seitenfehler(m), QStringList{});
        SeitenAlsBild(m, QString::fromUtf8(b.name));
    }
}
