// The prize-giving and press lists (kinds 249 and 250) through the whole program: chosen on the
// print page and previewed, read from their page models (texts, places, heights) in German and
// English: how many boats print, the titles and the header, the home town, the club names and
// where their column stands, the line heights, the hourglass and the numbered failures.
#include "entry/drucken/DruckListenTest.h"

#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/formulare/Siegerehrung.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "platform/ui/Guard.h"
#include "store/CrewSync.h"
#include "store/Filter.h"

#include <QApplication>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

// Positions in the page model are floating-point values built from margins and offsets, so they
// are compared to within this tolerance instead of exactly.
constexpr double kEps = 0.01;

// Every test starts from the three classes entered in SetUp and goes through the widgets of FormA
// and the one report RepSiegEhrForm->QuickRep1. The helpers set only what they name: Vorschau
// picks kind and class, while the choice of boats and the two list options stay as the test last
// left them. A test that depends on one of those must set it itself.
class Siegerehrung : public DruckListenTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ListenKopfSetzen();
        TOption &o = *Option;
        // These texts come back in the header. The full-header test expects street, town and
        // telephone word for word; the racing area does not appear there, because an umpire is
        // named and the race officer takes its row.
        o.EdEinstStrasse->setText("Hafenstr. 1");
        o.EdEinstOrt->setText("24103 Kiel");
        o.EdEinstTel->setText("0431 123");
        o.EdEinstRevier->setText("Kieler Förde");
        // Laser: 10 single-handers; Opti: 9; Pirat: 5 two-man boats with birth years. One race
        // each, the sail numbers in the order of the result.
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", "1"}, {"Gewert_Wf", "100000000000000"}});
        KlasseAnlegen(2, {{"KlName", "Opti"}, {"Msch_St", "1"}, {"Gewert_Wf", "100000000000000"}});
        KlasseAnlegen(3, {{"KlName", "Pirat"}, {"Msch_St", "2"}, {"Jahrgang", true}, {"Gewert_Wf", "100000000000000"}});
        // Ten and nine boats show how a third is rounded: of 10 boats 4 print, so it rounds up,
        // and of 9 exactly 3. Other tests rely on these counts too, such as "3 von 10".
        Flotte(1, "L", 10);
        Flotte(2, "O", 9);
        Flotte(3, "P", 5);
        // Counted once all boats are entered, and loaded once they are counted; NeueKlasse keeps
        // the same order. Boats added later need both calls again.
        KlassenSeglerZaehlen();
        KlassenLaden();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that did not come up.
        ASSERT_TRUE(HauptfensterZeigen());
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        // The page's change handler is called directly after the page is set, so that the print
        // page is prepared before a test touches it.
        PageControl1Change();
    }
    // Class kl with one race and n boats "<p>01" ... in that order, counted and loaded.
    static void NeueKlasse(int kl, const char *name, int crew, const char *p, int n, Felder felder = {})
    {
        KlasseAnlegen(kl, {{"KlName", name}, {"Msch_St", QString::number(crew)}, {"Gewert_Wf", "100000000000000"}});
        // Extra fields are written after the three basic ones and before any boat is entered, so
        // they can add to the basic values or replace them.
        if (felder.size())
            KlasseSetzen(kl, felder);
        Flotte(kl, p, n);
        KlassenSeglerZaehlen();
        KlassenLaden();
    }
    // n boats of class kl, "<p>01" first, with helmsman, crew and birth years.
    static void Flotte(int kl, const char *p, int n)
    {
        for (int i = 1; i <= n; ++i) {
            // The number is padded to two digits: "L" and 1 give "L01", "F" and 45 give "F45". The
            // expected lists spell the sail numbers in this form.
            const QString snr = QStringLiteral("%1%2").arg(QLatin1String(p)).arg(i, 2, 10, QLatin1Char('0'));
            // The names contain the sail number, so a printed name shows which boat it belongs to,
            // as in "Eva Vsch P01". The crew is entered for single-handers as well; the class's
            // crew size decides whether a second line prints. The helmsman's club stays unset, and
            // the club tests fill it in.
            Boot(snr, kl, {{"StmVName", "Hans"}, {"StmName", "Stm " + snr}, {"StmJG", "90"}, {"VschVName", "Eva"},
                           {"VschName", "Vsch " + snr}, {"VschJG", "95"}, {"VschClub", "SVB"}});
            // Boat i comes i-th in race 1, so its rank is i and its points are i: the third boat
            // prints "3" and "3,0".
            Rang(snr, 1, i);
        }
    }
    // A club of the club database.
    static void Club(const char *club, const char *nr, const char *name)
    {
        Table &c = DataModule2->Clubs;
        // A fatal failure here leaves only this helper, not the calling test, which then goes on
        // without the club and fails at its own expectations.
        ASSERT_TRUE(c.Active());
        c.Append();
        Setzen(c, {{"Club", club}, {"DSVNr", nr}, {"ClubName", name}});
        c.Post();
    }
    // The list of kind art for the class typed, previewed; its page model.
    PageModel Vorschau(int art, const QString &klasse)
    {
        // The kind is chosen before the class is typed. Boats and options are left alone, so a
        // second call in the same test previews with the choices of the first.
        DruckArt(art);
        DruckKlasse(klasse);
        return Zeigen();
    }
    PageModel Zeigen()
    {
        // The handler writes into this local variable by reference, which works because the click
        // returns only after the preview has been handled. If no preview opens, the model stays
        // empty and a check of the page count fails.
        PageModel m;
        // The model is taken while the preview is being handled and kept as a value, so a later
        // preview of the same report does not change a result already returned.
        Dlg().QueuePreview([&m](const PreviewRequest &) { m = RepSiegEhrForm->QuickRep1.Model(); });
        FormA->BtnDrPrev->click();
        return m;
    }
    // The text of a control on the line of the boat with this sail number (empty: none there).
    static QString ImZeile(const ModelPage &p, const QString &control, const QString &snr)
    {
        // The boat's line is found through its sail number; its top edge then serves to pick the
        // other texts of that line.
        const PageItem *boot = nullptr;
        for (const PageItem *it : p.FindAll("dtDBSNr"))
            if (it->Text == snr)
                boot = it;
        // A missing boat is reported as a failure of its own. The empty result alone would look
        // like an empty cell, which several tests expect.
        if (!boot) {
            ADD_FAILURE() << "no line of " << snr.toStdString();
            return {};
        }
        // Tops less than 1 apart count as the same line. The second line of a two-man boat stands
        // 14 lower and is therefore not matched, which the birth year check on Pirat uses.
        for (const PageItem *it : p.FindAll(control))
            if (it->Type == PageItem::Kind::Text && qAbs(it->Rect.top() - boot->Rect.top()) < 1)
                return it->Text;
        // Empty stands both for a control that did not print on this line and for one that printed
        // no text.
        return {};
    }
    // Turns an offset from the left margin into a position on the page: the margin is scaled by
    // kPxJeMm and x is added unscaled. Oben gives the matching start for heights.
    static double Links(double x) { return RepSiegEhrForm->QuickRep1.Page.LeftMargin * kPxJeMm + x; }
    static double Oben() { return RepSiegEhrForm->QuickRep1.Page.TopMargin * kPxJeMm; }
    // wahl runs from 1 to 3 and indexes the buttons as wahl - 1: all boats, the first third, the
    // first anzahl boats. anzahl is used only with 3 and is entered after the button is clicked.
    static void Wahl(int wahl, int anzahl = 0)
    {
        QRadioButton *k[] = {FormA->RBtnDrAlleBoote, FormA->RBtnDrErstesDrittel, FormA->RBtnDrErsteBoote};
        k[wahl - 1]->click();
        if (wahl == 3)
            FormA->SpinEdDrAnzahl->SetValue(anzahl);
    }
};

} // namespace

TEST_F(Siegerehrung, TheDescriptionOnThePrintPage)
{
    DruckArt(249);
    // The opening is compared including the blank line after it, while the font line may stand
    // anywhere in the text.
    EXPECT_TRUE(FormA->Description->toPlainText().startsWith("Ergebnisliste für die Siegerehrrung.\n\n"));
    EXPECT_TRUE(FormA->Description->toPlainText().contains("Schrift: Arial, 9 Punkt."));
}

TEST_F(Siegerehrung, HowManyBoatsAndTheTitleInBothLanguages)
{
    // Each case gives the list language, the class as typed, the arguments of Wahl, and then the
    // expected boats, title and list name. The order matters: the case without a language follows
    // the English ones, so English texts left over from them would show.
    struct Fall {
        const char *sprache, *klasse;
        int wahl, anzahl;
        QStringList boote;
        const char *titel, *liste;
    } const faelle[] = {
        {"Deutsch", "1", 1, 0, {"L01", "L02", "L03", "L04", "L05", "L06", "L07", "L08", "L09", "L10"},
         "Laser  -  alle Boote", "Ergebnisliste für Siegerehrung"},
        {"Deutsch", "1", 2, 0, {"L01", "L02", "L03", "L04"}, "Laser  -  das erste Drittel der Boote",
         "Ergebnisliste für Siegerehrung"},
        {"Deutsch", "2", 2, 0, {"O01", "O02", "O03"}, "Opti  -  das erste Drittel der Boote",
         "Ergebnisliste für Siegerehrung"},
        {"Deutsch", "1", 3, 3, {"L01", "L02", "L03"}, "Laser  -  die ersten 3 von 10 Booten",
         "Ergebnisliste für Siegerehrung"},
        {"Englisch", "1", 1, 0, {"L01", "L02", "L03", "L04", "L05", "L06", "L07", "L08", "L09", "L10"},
         "Laser  -  all boats", "Results for Prize Giving"},
        {"Englisch", "2", 2, 0, {"O01", "O02", "O03"}, "Opti  -  one third of the boats", "Results for Prize Giving"},
        {"Englisch", "1", 3, 3, {"L01", "L02", "L03"}, "Laser  -  the first 3 of 10 boats", "Results for Prize Giving"},
        // No list language: German, never a look-up outside the texts.
        {"", "1", 3, 2, {"L01", "L02"}, "Laser  -  die ersten 2 von 10 Booten", "Ergebnisliste für Siegerehrung"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + f.titel);
        // The language is set before kind and class are chosen, so all that the page and the
        // report build afterwards sees it.
        RegattaSetzen({{"Sprache", f.sprache}});
        DruckArt(249);
        DruckKlasse(QString::fromLatin1(f.klasse));
        Wahl(f.wahl, f.anzahl);
        const PageModel m = Zeigen();
        ASSERT_EQ(m.PageCount(), 1);
        // The boats must match in order as well as in number, and the rank column must run from 1
        // to the same count.
        EXPECT_EQ(Texte(m, "dtDBSNr"), f.boote);
        QStringList raenge;
        for (int i = 1; i <= f.boote.size(); ++i)
            raenge << QString::number(i);
        EXPECT_EQ(Texte(m, "dtDBGes"), raenge);
        EXPECT_EQ(Texte(m, "tiLaTitel"), QStringList{QString::fromUtf8(f.titel)});
        EXPECT_EQ(Texte(m, "tiLaRegName"), QStringList{QString::fromUtf8(f.liste)});
        // The heads in the list language; without one the German heads, not those of the run before.
        const bool en = QLatin1String(f.sprache) == QLatin1String("Englisch");
        EXPECT_EQ(Texte(m, "chLaPl"), QStringList{en ? "Pos" : "Pl"});
        EXPECT_EQ(Texte(m, "chLaClubName"), QStringList{en ? "Sailing Club" : "Segel-Club"});
        EXPECT_EQ(Texte(m, "chLaGesPkt"), QStringList{en ? "Points" : "Punkte"});
    }
    // The press list's title.
    RegattaSetzen({{"Sprache", "Englisch"}});
    // The choice of boats is still the one from the last case; only the list name is compared
    // here, and that does not depend on it.
    EXPECT_EQ(Texte(Vorschau(250, "1"), "tiLaRegName"), QStringList{"Results for the Press"});
    RegattaSetzen({{"Sprache", "Deutsch"}});
    EXPECT_EQ(Texte(Vorschau(250, "1"), "tiLaRegName"), QStringList{"Ergebnisliste für die Presse"});
}

TEST_F(Siegerehrung, NoMoreBoatsThanTheClassHasAndThePageShowsTheNumber)
{
    // The first 8 of Laser and Pirat (5 boats): Pirat prints 5, and the page shows 5, its
    // maximum then 5.
    DruckArt(249);
    // Laser is chosen first because its 10 boats allow the number 8 to be entered. Only then are
    // both classes picked in the dialog.
    DruckKlasse("1");
    Wahl(3, 8);
    DruckMehrere(BeimDialog, {1, 3});
    QList<QStringList> boote;
    QStringList titel;
    // One click prints both classes, so two previews are queued, one for each. Each handler reads
    // the report at its turn, since the second class replaces the pages of the first.
    for (int i = 0; i < 2; ++i)
        Dlg().QueuePreview([&](const PreviewRequest &) {
            boote << Texte(RepSiegEhrForm->QuickRep1.Model(), "dtDBSNr");
            titel << Texte(RepSiegEhrForm->QuickRep1.Model(), "tiLaTitel");
        });
    FormA->BtnDrPrev->click();
    ASSERT_EQ(boote.size(), 2);
    EXPECT_EQ(boote[0].size(), 8);
    EXPECT_EQ(boote[1], (QStringList{"P01", "P02", "P03", "P04", "P05"}));
    EXPECT_EQ(titel, (QStringList{"Laser  -  die ersten 8 von 10 Booten", "Pirat  -  die ersten 5 von 5 Booten"}));
    // The limit set for Pirat, the last class printed, remains on the page: the 8 entered has come
    // down to 5.
    EXPECT_EQ(FormA->SpinEdDrAnzahl->Value(), 5);
    EXPECT_EQ(FormA->SpinEdDrAnzahl->MaxValue(), 5);
}

TEST_F(Siegerehrung, NoLinesWithoutABoatWhenTheListHasFewerBoatsThanTheClassCount)
{
    // The class's count says 8, its scoring list holds 5 boats: the first 7 are asked for.
    KlasseSetzen(3, {{"Anz_Segler", 8}});
    DruckArt(249);
    DruckKlasse("3");
    // 7 lies within the count of 8 but beyond the 5 boats listed, so the list has to end at its
    // last boat and not at the number asked for.
    Wahl(3, 7);
    const PageModel m = Zeigen();
    EXPECT_EQ(Texte(m, "dtDBSNr"), (QStringList{"P01", "P02", "P03", "P04", "P05"}));
    EXPECT_EQ(Texte(m, "dtDBGes"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Texte(m, "dtDBGesPk"), (QStringList{"1,0", "2,0", "3,0", "4,0", "5,0"}));
}

TEST_F(Siegerehrung, HomeTownAndClubNameOfTheHelmsman)
{
    // Two clubs share the short name KYC and differ only in their number, so the short name alone
    // cannot settle which full name prints.
    Club("KYC", "A123", "Kieler Yacht-Club");
    Club("KYC", "A124", "Kieler Yacht-Club Jugend");
    Club("SVB", "B456", "Segelverein Bad Segeberg");
    // The full club name needs both short name and number to match, in any letter case: "kyc" with
    // "a123" finds the first club, and A124 finds the youth club. KYC without a number, A123 under
    // the unknown XYZ and A123 without a club all leave the cell empty.
    struct Fall {
        // The home town is what follows the postal code, with surrounding blanks dropped and one
        // blank added: "  24103  Bad Segeberg" gives "Bad Segeberg ". A town without a code is
        // kept, and a code alone gives an empty text without the blank.
        const char *snr, *plzOrt, *club, *nr, *ort, *clubName;
    } const faelle[] = {
        {"L01", "24103 Kiel", "kyc", "a123", "Kiel ", "Kieler Yacht-Club"},
        {"L02", "  24103  Bad Segeberg", "SVB", "B456", "Bad Segeberg ", "Segelverein Bad Segeberg"},
        {"L03", "12345", "KYC", "A124", "", "Kieler Yacht-Club Jugend"},
        {"L04", "Plön", "KYC", "", "Plön ", ""},
        {"L05", "", "XYZ", "A123", "", ""},
        {"L06", "24340 Eckernförde", "", "A123", "Eckernförde ", ""},
    };
    for (const Fall &f : faelle)
        BootAendern(QString::fromLatin1(f.snr),
                     {{"StmPLZOrt", QString::fromUtf8(f.plzOrt)}, {"StmClub", f.club}, {"StmDSV", f.nr}});
    DruckArt(250);
    DruckKlasse("1");
    // A click toggles the box, so this relies on it starting unticked; the assertion that follows
    // makes sure it ended up ticked.
    FormA->CbDrPresse->click();
    ASSERT_TRUE(FormA->CbDrPresse->isChecked());
    const PageModel presse = Zeigen();
    const PageModel sieg = Vorschau(249, "1");
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.snr);
        EXPECT_EQ(ImZeile(presse.Pages[0], "dtLaStmOrt", f.snr), QString::fromUtf8(f.ort));
        EXPECT_EQ(ImZeile(presse.Pages[0], "dtLaClubName", f.snr), QString::fromUtf8(f.clubName));
        EXPECT_EQ(ImZeile(sieg.Pages[0], "dtLaClubName", f.snr), QString::fromUtf8(f.clubName));
        EXPECT_EQ(ImZeile(sieg.Pages[0], "dtLaStmOrt", f.snr), "") << "the home town is the press list's";
        // The short name prints as it was entered, so "kyc" stays in small letters although it
        // matched KYC.
        EXPECT_EQ(ImZeile(sieg.Pages[0], "dtDBStmClub", f.snr), QString::fromUtf8(f.club));
    }
    EXPECT_TRUE(Texte(presse, "dtDBStmClub").isEmpty());
    EXPECT_TRUE(Texte(presse, "dtDBStmDSV").isEmpty());
}

TEST_F(Siegerehrung, TheClubNameColumnTakesTheRoomOfTheColumnsLeftOut)
{
    Club("KYC", "A123", "Kieler Yacht-Club");
    // L01 and P01 are the first boats of their lists, so whichever class a case previews, its
    // first line has a club name to measure.
    for (const char *snr : {"L01", "P01"})
        BootAendern(snr, {{"StmClub", "KYC"}, {"StmDSV", "A123"}, {"StmPLZOrt", "24103 Kiel"}});
    struct Fall {
        int art;
        // With its own option the prize-giving list drops the club and federation columns. The
        // press list with its option drops these and the birth year, and gains the home town.
        bool siegEhr, presse;
        const char *klasse; // 3 records birth years, 1 does not
        // The right edge is fixed and only the left one moves: links plus zellBreite is 675 in
        // every case, such as 315 + 360 or 430 + 245. The head is always 6 narrower than the cell.
        // Leaving out the birth year moves the start 22 to the left, from 315 to 293 and from 420
        // to 398.
        double links, kopfBreite, zellBreite;
        bool jahrgang, clubUndDsv, ort;
    } const faelle[] = {
        {249, true, false, "3", 315, 354, 360, true, false, false},
        {249, true, false, "1", 293, 376, 382, false, false, false},
        {249, false, false, "3", 420, 249, 255, true, true, false},
        {249, false, false, "1", 398, 271, 277, false, true, false},
        {250, false, true, "3", 430, 239, 245, false, false, true},
        {250, false, true, "1", 430, 239, 245, false, false, true},
        {250, false, false, "3", 420, 249, 255, true, true, false},
        // An option ticked for the other kind has no effect.
        {249, false, true, "3", 420, 249, 255, true, true, false},
        {250, true, false, "3", 420, 249, 255, true, true, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 class %4").arg(f.art).arg(f.siegEhr).arg(f.presse).arg(f.klasse).toStdString());
        // Both boxes are set in each case, ticked or not, so no option carries over from the case
        // before.
        FormA->CbDrSiegEhr->setChecked(f.siegEhr);
        FormA->CbDrPresse->setChecked(f.presse);
        const PageModel m = Vorschau(f.art, QString::fromLatin1(f.klasse));
        const ModelPage &p = m.Pages[0];
        const QString snr = QLatin1String(f.klasse) == QLatin1String("3") ? "P01" : "L01";
        const PageItem *kopf = p.Find("chLaClubName");
        ASSERT_NE(kopf, nullptr);
        EXPECT_EQ(kopf->Text, "Segel-Club");
        EXPECT_NEAR(kopf->Rect.left(), Links(f.links), kEps);
        EXPECT_NEAR(kopf->Rect.width(), f.kopfBreite, kEps);
        const PageItem *zelle = p.Find("dtLaClubName");
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(zelle->Text, "Kieler Yacht-Club");
        EXPECT_NEAR(zelle->Rect.left(), Links(f.links), kEps);
        EXPECT_NEAR(zelle->Rect.width(), f.zellBreite, kEps);
        // Head and cell are checked separately, since a column left out must lose both.
        EXPECT_EQ(p.Find("chLaJG") != nullptr, f.jahrgang);
        EXPECT_EQ(!ImZeile(p, "dtDBStmJG", snr).isEmpty(), f.jahrgang);
        EXPECT_EQ(p.Find("chLaClub") != nullptr, f.clubUndDsv);
        EXPECT_EQ(p.Find("chLaDSV") != nullptr, f.clubUndDsv);
        EXPECT_EQ(ImZeile(p, "dtDBStmDSV", snr), f.clubUndDsv ? "A123" : "");
        EXPECT_EQ(p.Find("chLaOrt") != nullptr, f.ort);
        EXPECT_EQ(ImZeile(p, "dtLaStmOrt", snr), f.ort ? "Kiel " : "");
        // The positions are read only where the columns are expected; elsewhere Find returns null
        // and must not be dereferenced.
        if (f.clubUndDsv) {
            // Without birth years the club and federation columns move 22 to the left.
            const double j = f.jahrgang ? 0 : 22;
            EXPECT_NEAR(p.Find("chLaClub")->Rect.left(), Links(308 - j), kEps);
            EXPECT_NEAR(p.Find("chLaNr")->Rect.left(), Links(375 - j), kEps);
        }
        if (f.ort) {
            // The home town stands at 288 in both classes. The 22 of the birth year plays no part,
            // because this list does not print it for either.
            EXPECT_NEAR(p.Find("chLaOrt")->Rect.left(), Links(288), kEps);
        }
    }
}

TEST_F(Siegerehrung, LinesAreSixteenHighWhenTheBoatGoesOnAndTwentyOneAtItsEnd)
{
    // Laser: one line per boat; Pirat: helmsman and crew.
    const ModelPage laser = Vorschau(249, "1").Pages[0];
    // The pointers returned here refer to items of the page copied above, which therefore has to
    // stay alive while they are used.
    const auto snr = laser.FindAll("dtDBSNr");
    ASSERT_EQ(snr.size(), 10u);
    for (size_t i = 1; i < snr.size(); ++i)
        EXPECT_NEAR(snr[i]->Rect.top() - snr[i - 1]->Rect.top(), 21, kEps);
    const ModelPage pirat = Vorschau(249, "3").Pages[0];
    const auto stm = pirat.FindAll("dtLaStm");
    const auto vsch = pirat.FindAll("dtLaVsch");
    ASSERT_EQ(stm.size(), 5u);
    ASSERT_EQ(vsch.size(), 5u);
    EXPECT_EQ(vsch[0]->Text, "Eva Vsch P01");
    EXPECT_EQ(pirat.Find("chLaVsch")->Text, "Vorschoter");
    for (size_t i = 0; i < stm.size(); ++i) {
        // Line 1 stands 2 below its band's top, line 2 at the top of its band 16 further down.
        EXPECT_NEAR(vsch[i]->Rect.top() - stm[i]->Rect.top(), 14, kEps);
        if (i > 0) {
            // A two-man boat takes both heights: its first line is followed by its second and so
            // is 16 high, the second ends the boat and is 21, which puts the next helmsman 37
            // lower.
            EXPECT_NEAR(stm[i]->Rect.top() - stm[i - 1]->Rect.top(), 16 + 21, kEps);
        }
    }
    EXPECT_EQ(ImZeile(pirat, "dtDBVschJG", "P01"), "") << "the crew's birth year stands in line 2";
    EXPECT_EQ(Texte(Vorschau(249, "3"), "dtDBVschJG").first(), "95");
}

TEST_F(Siegerehrung, TheFullHeaderOnEveryPageInBothLanguages)
{
    // 45 boats take two pages; a ranking-list class with the factor 1,2; the umpire is named.
    NeueKlasse(5, "Finn", 1, "F", 45, {{"RL_Wert", true}, {"Q_Fakt", 1.2}});
    RegattaSetzen({{"Schiedsrichter", true}});
    ASSERT_TRUE(Option->CBSchiedsrichter->isChecked());
    // An empty ges means that the English list has no such head, while the other fields are
    // compared as texts that must be there.
    struct Fall {
        const char *sprache;
        const char *liste, *titel, *seite, *wertung, *veranstalter, *datum, *ges, *pl, *snr, *stm, *club, *punkte;
    } const faelle[] = {
        {"Deutsch", "Ergebnisliste für Siegerehrung", "Finn  -  alle Boote", "Seite: ", "Wertung / RL-F: ",
         "Veranstalter:", "Datum: ", "Ges", "Pl", "Segel-Nr.", "Segler", "Segel-Club", "Punkte"},
        {"Englisch", "Results for Prize Giving", "Finn  -  all boats", "Page: ", "Scoring / RL-F: ", "Organizer:",
         "Date: ", "", "Pos", "Sail No", "Sailor", "Sailing Club", "Points"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.sprache);
        RegattaSetzen({{"Sprache", f.sprache}});
        DruckArt(249);
        DruckKlasse("5");
        Wahl(1);
        const PageModel m = Zeigen();
        ASSERT_EQ(m.PageCount(), 2);
        EXPECT_EQ(Texte(m, "dtDBSNr").size(), 45);
        for (const ModelPage &p : m.Pages) {
            // A missing control yields a marker text, so the comparison fails with a readable
            // message instead of reading through a null pointer.
            auto t = [&p](const char *c) { return p.Find(c) ? p.Find(c)->Text : QStringLiteral("<fehlt>"); };
            // These three are dereferenced below for their positions, so their absence has to end
            // the test here.
            for (const char *c : {"tiLaSegelClub", "tiLaTel", "chLaVsch"})
                ASSERT_NE(p.Find(c), nullptr) << c;
            EXPECT_EQ(t("tiLaRegName"), QString::fromUtf8(f.liste));
            EXPECT_EQ(t("tiLaTitel"), QString::fromUtf8(f.titel));
            // Only the beginning is compared, because the page number follows it and differs from
            // page to page.
            EXPECT_TRUE(t("tiSysSeite").startsWith(QString::fromUtf8(f.seite)));
            EXPECT_EQ(t("tiLaVeranst"), QString::fromUtf8(f.veranstalter));
            EXPECT_EQ(t("tiLaDat"), QString::fromUtf8(f.datum));
            // With the umpire the race officer moves up into the racing-area row.
            const std::pair<const char *, const char *> fest[] = {
                {"tiSysTime", "15.06.2024  10:00"}, {"tiLaClub", "KYC"},       {"tiLaSegelClub", "Kieler Yacht-Club"},
                {"tiLaStrasse", "Hafenstr. 1"},     {"tiLaOrt", "24103 Kiel"}, {"tiLaTel", "0431 123"},
                {"tilaDatum", "20.06.2024"},        {"tiLaRevier", "Max Wind"}, {"tiLaWfLtr", "Jan Jury"},
                {"tiLaPktSyst", "Low-Point-System"}};
            for (const auto &[control, text] : fest)
                EXPECT_EQ(t(control), QLatin1String(text)) << control;
            EXPECT_EQ(t("tiLaWertung"), QString::fromUtf8(f.wertung));
            EXPECT_TRUE(t("tiLaWertArt").endsWith(" / 1,20")) << t("tiLaWertArt").toStdString();
            EXPECT_EQ(p.Find("tiKlein"), nullptr);
            EXPECT_NEAR(p.Find("tiLaSegelClub")->Rect.left(), Links(460), kEps);
            EXPECT_NEAR(p.Find("tiLaTel")->Rect.top(), Oben() + 121, kEps);
            // The header is 146 high on every page; the heads follow it.
            EXPECT_NEAR(p.Find("chLaVsch")->Rect.top(), Oben() + 146 + 14, kEps);
            EXPECT_EQ(t("chLaVsch"), QString::fromUtf8(f.stm));
            EXPECT_EQ(p.Find("chLaStm"), nullptr) << "single-handers: one names head";
            EXPECT_EQ(t("chLaPl"), QString::fromUtf8(f.pl));
            // A missing head is turned into an empty text, which equals the empty expectation of
            // the English case.
            EXPECT_EQ(p.Find("chLaGes") ? t("chLaGes") : QString(), QString::fromUtf8(f.ges));
            EXPECT_EQ(t("chLaSNr"), QString::fromUtf8(f.snr));
            EXPECT_EQ(t("chLaClubName"), QString::fromUtf8(f.club));
            EXPECT_EQ(t("chLaGesPkt"), QString::fromUtf8(f.punkte));
        }
    }
}

TEST_F(Siegerehrung, TheHourglassLastsUntilTheFirstPageIsReady)
{
    NeueKlasse(5, "Finn", 1, "F", 45);
    Report &r = RepSiegEhrForm->QuickRep1;
    // This must be a copy: the wrapper below replaces the handler and calls this one, and calling
    // through r.OnNeedData would lead back into the wrapper itself.
    const auto eigenes = r.OnNeedData;
    QList<std::pair<int, Qt::CursorShape>> gesehen;
    r.OnNeedData = [&](bool &mehr) {
        // Page number and cursor are noted before the report's own handler runs, so they show the
        // state at the moment a line is asked for.
        gesehen << std::make_pair(r.PageNumber(), CurrentCursorShape());
        eigenes(mehr);
    };
    const int tiefe = CursorDepth();
    const PageModel m = Vorschau(249, "5");
    // The handler is put back before any assertion can leave the test, because the wrapper refers
    // to local variables that end with it.
    r.OnNeedData = eigenes;
    ASSERT_EQ(m.PageCount(), 2);
    ASSERT_FALSE(gesehen.isEmpty());
    for (const auto &[seite, form] : gesehen)
        EXPECT_EQ(form, seite == 1 ? Qt::WaitCursor : Qt::ArrowCursor) << "page " << seite;
    // Shows that lines were also asked for on page 2; without this the loop could pass having seen
    // the hourglass alone.
    EXPECT_EQ(gesehen.last().first, 2);
    EXPECT_EQ(CursorDepth(), tiefe);
}

TEST_F(Siegerehrung, AFailureInTheHeaderOrALineShowsItsNumberAndGivesTheCursorBack)
{
    // A crew of four: the crew rows read persons 4 to 6 from the crew table.
    NeueKlasse(6, "Kielboot", 4, "K", 2);
    ASSERT_TRUE(DataModule2->Crew.Active());
    // The crew records are added first, so that the names of the fourth person on K01 have a
    // record to go into.
    CrewSaetzeErgaenzen();
    CrewSetzen("K01", {{"Crew4VName", "Vera"}, {"Crew4Name", "Vier"}});
    Report &r = RepSiegEhrForm->QuickRep1;
    struct Fall {
        // A pointer to member picks the table whose reading fails, which lets one loop cover the
        // header, the lines and the crew rows.
        Table TDataModule2::*tabelle;
        const char *klasse;
        int nummer; // 0: the failure has no number of its own (a crew row)
        // The failure then waits until LoopCrew's Iteration() is at least 1, so the crew rows
        // before that are read normally.
        bool nurZeile4;
    } const faelle[] = {{&TDataModule2::Regatta, "1", 416, false},
                        {&TDataModule2::SegDr, "1", 415, false},
                        {&TDataModule2::Crew, "6", 0, true}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.nummer);
        Table &t = DataModule2->*f.tabelle;
        // It throws only while the report is running, so moving through the table when kind and
        // class are chosen still works.
        t.AfterScroll = [&r, &f](Table &) {
            if (r.Running() && (!f.nurZeile4 || RepSiegEhrForm->LoopCrew->Iteration() >= 1))
                throw std::runtime_error("Lesefehler");
        };
        const int tiefe = CursorDepth();
        // The boxes are announced before the click that raises them: first the one with the
        // failure's own number, if it has one, then 403, which each case ends with.
        if (f.nummer > 0)
            Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  %1\n").arg(f.nummer));
        Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  403\n"));
        DruckArt(249);
        DruckKlasse(QString::fromLatin1(f.klasse));
        FormA->BtnDrPrev->click();
        // Removed before the loop moves on, as the handler refers to the current case and would
        // also fail the readings of the next one.
        t.AfterScroll = nullptr;
        EXPECT_EQ(CursorDepth(), tiefe) << "no hourglass left behind";
        EXPECT_EQ(CurrentCursorShape(), Qt::ArrowCursor);
    }
}

// The prize-giving list and the press list with home towns: no text beyond the paper, cut in its
// box or printed over another. Pictures of the first pages go into the folder TM_SCREENSHOTS names.
TEST_F(Siegerehrung, BothListsPrintEveryTextWholeAndApart)
{
    Club("KYC", "A123", "Kieler Yacht-Club");
    Club("SVB", "B456", "Segelverein Bad Segeberg");
    const char *orte[] = {"24103 Kiel", "23795 Bad Segeberg", "24340 Eckernförde", "24306 Plön", "24837 Schleswig"};
    // Odd boats get KYC, even ones the second club in small letters, so its full name appears only
    // if the look-up ignores case. The loop must not run past the five towns in the array.
    for (int i = 1; i <= 5; ++i)
        BootAendern(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')),
                     {{"StmPLZOrt", QString::fromUtf8(orte[i - 1])}, {"StmClub", i % 2 ? "KYC" : "svb"},
                      {"StmDSV", i % 2 ? "A123" : "b456"}, {"YachtName", QStringLiteral("Möwe %1").arg(i)}});
    RegattaSetzen({{"YachtNa_SNr", true}});
    ASSERT_TRUE(Option->CBYachtName->isChecked());
    struct Bild {
        int art;
        bool presse;
        const char *datei;
    } const bilder[] = {{249, false, "siegerehrung_249"}, {250, true, "presse_250"}};
    for (const Bild &b : bilder) {
        FormA->CbDrPresse->setChecked(b.presse);
        DruckArt(b.art);
        DruckKlasse("3");
        SCOPED_TRACE(b.datei);
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        // The model is held by reference here, so everything about this list is checked and drawn
        // before the next preview.
        const PageModel &m = DruckVorschau();
        ASSERT_GE(m.PageCount(), 1);
        // Checked separately because a page on which the long name is missing altogether would
        // show no layout fault.
        EXPECT_TRUE(m.Pages[0].Texts().join('|').contains("Segelverein Bad Segeberg")) << "the club's full name";
        // Comparing with an empty list makes a failure print the faults found. The test goes on
        // after it, so a picture is made of a faulty page as well.
        EXPECT_EQ(Seitenfehler(m), QStringList{});
        SeitenAlsBild(m, QString::fromUtf8(b.datei));
    }
}
