// The check lists and sheets through the whole program: the print page with kinds 11 and 21 to
// 26, their previews' pages (class lines, rows, empty rows, page columns, heads and offsets),
// the finishing order's entries and order, and the check-out list in both languages.
#include "entry/LaufTestHilfe.h"
#include "entry/drucken/DruckTestHilfe.h"

#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/MeldeImpProtokoll.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/formulare/CheckListeStart.h"
#include "lists/formulare/ZieleinlaufBogen.h"
#include "lists/formulare/ZieleinlaufFolge.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "store/Filter.h"
#include "support/Bildpruefung.h"
#include "store/SeglerSchluessel.h"

#include <QListWidget>
#include <QScopedValueRollback>

using namespace tmk;
using namespace tmtest;

namespace {

// The tolerance for positions. Expected values are whole design offsets or millimetres multiplied
// by kPxJeMm, so the comparison has to allow for rounding in floating point but not for a shift of
// even one unit.
constexpr double kEps = 0.01;
constexpr double kOben = 8 * kPxJeMm; // the top margin

// The texts a control printed on a page, in order (empty ones left out).
QStringList Texte(const ModelPage &p, const char *control)
{
    QStringList l;
    // A control can leave rules as well as text on the page under the same name, so the kind is
    // checked before the text is taken.
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        if (i->Type == PageItem::Kind::Text && !i->Text.isEmpty())
            l << i->Text;
    return l;
}

// The first text item of a control (empty ones too); a control that printed nothing fails.
const PageItem &Z(const ModelPage &p, const char *control)
{
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        if (i->Type == PageItem::Kind::Text)
            return *i;
    ADD_FAILURE() << control << " printed nothing";
    static const PageItem leer;
    return leer;
}

// Counts rules as well as texts, even an empty text. False therefore means that the control left
// nothing at all on the page, which is more than Texte() returning an empty list.
bool Gedruckt(const ModelPage &p, const char *control) { return !p.FindAll(QLatin1String(control)).empty(); }

// How often a control printed its text (once per row or page column), empty texts included.
size_t Mal(const ModelPage &p, const char *control)
{
    size_t n = 0;
    // The comparison adds 1 for a text item and 0 for a rule.
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        n += i->Type == PageItem::Kind::Text;
    return n;
}

// The text items of a control.
std::vector<const PageItem *> TextItems(const ModelPage &p, const char *control)
{
    // The pointers lead into the page itself, so they hold only as long as the page model they
    // came from.
    std::vector<const PageItem *> v;
    for (const PageItem *i : p.FindAll(QLatin1String(control)))
        if (i->Type == PageItem::Kind::Text)
            v.push_back(i);
    return v;
}

// The fixture fills a regatta with three classes and drives the print page as a user would. A test
// stores boats and results with BootK and ErgK, calls Fertig, chooses kind, class and options, and
// then gets the pages from VorschauKlick. Class 3 is the one with a yardstick setup, so tests use
// it wherever times or the boat type matter.
class CheckListen : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        // The clock stands still so that the printed time can be compared as a whole text. It is
        // set five days before the regatta date, so a list that printed one in place of the other
        // would be noticed.
        SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // All three tick options start switched on. Tests that need a box to vanish switch the
        // option off themselves.
        RegattaSetzen({{"RegName", "Kieler Woche"}, {"RegDatum", "20.06.2024"}, {"Sprache", "Deutsch"},
                       {"CheckIn", true}, {"MeldeKarte", true}, {"SegelAnw", true}});
        Option->EdEinstCl->setText("KYC");
        // A global that several tests change case by case. Setting it here gives each test the
        // nation column again, whatever the test before left behind.
        LandAnzeigen = true;
        KlasseAnlegen(1, {{"KlName", "Pirat"}});
        KlasseAnlegen(2, {{"KlName", "Finn"}});
        KlasseAnlegen(3, {{"KlName", "Jollen"}, {"Wert_Art", "Y"}, {"Erg_Art", "Z"}});
        Option->RBtnDrOpt1->setChecked(true);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test clicks
        // in a window that didn't open.
        ASSERT_TRUE(HauptfensterZeigen());
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp or test body, so the fixed time doesn't stay
        // behind for the next test.
        SetProgramNow({});
        LaufTest::TearDown();
    }

    // A boat with the key the program gives it (its class in the key).
    static QString Schluessel(const QString &snr, int pkl)
    {
        // The class goes into the key as two digits, class 1 as "01". Boats and results both get
        // their key here, which is what ties a result to its boat. The same sail number in two
        // classes gives SSNrBilden different class parts.
        return SSNrBilden(snr, QStringLiteral("GER"), QStringLiteral("%1").arg(pkl, 2, 10, QLatin1Char('0')), 0);
    }
    static void BootK(const QString &snr, int pkl, Felder felder = {})
    {
        // The flag is raised only for the length of this function. The rollback object puts the
        // former value back on every way out, including the early return of a failed assertion in
        // the sister function below.
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        // The table is shared with the program, which may have left a filter on it. Switching the
        // filter off lets the function work on the whole table.
        s.SetFiltered(false);
        s.Append();
        Setzen(s, {{"SSNr", Schluessel(snr, pkl)},
                   {"Nat", "GER"},
                   {"SNr", snr},
                   {"StmName", QStringLiteral("Stm ") + snr},
                   {"PKl", QString::number(pkl)}});
        // The caller's fields come after the defaults and so win over them: a boat stored with
        // StmName "Nach1" loses its default "Stm 101".
        Setzen(s, felder);
        s.Post();
    }
    static void BootKAendern(const QString &snr, int pkl, Felder felder)
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        s.SetFiltered(false);
        // The assertion leaves only this helper, not the calling test. If the boat is missing,
        // nothing is edited, and the test goes on with the record unchanged.
        ASSERT_TRUE(s.Locate(QStringLiteral("SSNr"), Schluessel(snr, pkl))) << snr.toStdString();
        s.Edit();
        Setzen(s, felder);
        s.Post();
    }
    static void ErgK(const QString &snr, int pkl, int w, Felder felder)
    {
        Table &e = DataModule2->Ergeb;
        e.SetFiltered(false);
        e.Append();
        // The race number goes into both race fields, so they can't disagree. Rank, time, code and
        // group class are left to the caller's fields.
        Setzen(e, {{"SSNr", Schluessel(snr, pkl)}, {"Wfx", w}, {"Wf", w}, {"Nat", "GER"}, {"SNr", snr}});
        Setzen(e, felder);
        e.Post();
    }
    // The class table loaded again after boats or classes changed, and the print page entered.
    static void Fertig()
    {
        // Tests call this when their boats and results are stored and before they choose anything
        // on the print page. A test that adds classes later has to call KlassenLaden again itself.
        KlassenSeglerZaehlen();
        KlassenLaden();
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        PageControl1Change();
    }
    // The classes marked for the list through "M" and the class choice dialog.
    static void Markieren(std::initializer_list<int> klassen)
    {
        HauptfensterAktiv();
        // The handler has to be in place before "M" is entered below, since that call opens the
        // dialog and waits for it. The lambda's copy of the initializer list refers to the
        // caller's elements without owning them, so the handler must have run before this function
        // returns.
        BeimDialog([klassen](QWidget *) {
            // Every check box that exists is set, also to unchecked, so a marking from an earlier
            // run doesn't add to the new one. Numbers without a check box are skipped.
            for (int n = 1; n <= 15; ++n)
                if (DlgMehrKl->CheckBox(n))
                    DlgMehrKl->CheckBox(n)->setChecked(std::find(klassen.begin(), klassen.end(), n) != klassen.end());
            QTest::mouseClick(DlgMehrKl->OKBtn, Qt::LeftButton);
        });
        DruckKlasse("M");
    }
    // The preview of kind `art` as the page is set now.
    const PageModel &VorschauKlick(int art)
    {
        // The expected preview is queued before the click, because the click is what opens it. One
        // entry covers one preview; lists made once per class need one entry for each and are
        // therefore not fetched through this function.
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        // The reference leads into the report's own model, not into a copy. The tests finish with
        // one preview's pages before they ask for the next.
        return ListenReport(art)->Model();
    }
    const PageModel &Vorschau(int art, const QString &klasse)
    {
        // Kind first, then class, in the same order as the tests that take the steps one by one.
        // Row counts and page columns keep what the page shows.
        DruckArt(art);
        DruckKlasse(klasse);
        return VorschauKlick(art);
    }
    // An option of the options dialog, set in the regatta record its check box shows.
    static void Haken(const char *feld, bool an) { RegattaSetzen({{feld, an}}); }
};

// ---------------------------------------------------------------- class lines

TEST_F(CheckListen, ClassLinesAndTheHeaderUnderThem)
{
    // The names are 25 equal letters: 'A' + 4 gives E for class 4, then F and G. Two of them with
    // the separator of a comma and two blanks make 53 characters and still share a line; the third
    // has to go to the second line.
    for (int k = 4; k <= 6; ++k)
        KlasseAnlegen(k, {{"KlName", QString(25, QChar('A' + k))}});
    BootK("1", 1);
    Fertig();
    struct Fall {
        std::initializer_list<int> klassen;
        const char *zeile1, *zeile2;
        double kopf; // header height, read from where the fill-in row and the column heads stand
    } const faelle[] = {
        {{1, 2}, "Pirat,  Finn", nullptr, 90},
        {{4, 5, 6}, "EEEEEEEEEEEEEEEEEEEEEEEEE,  FFFFFFFFFFFFFFFFFFFFFFFFF", "GGGGGGGGGGGGGGGGGGGGGGGGG", 115},
    };
    for (const Fall &f : faelle) {
        DruckArt(21);
        Markieren(f.klassen);
        const ModelPage &p = VorschauKlick(21).Pages.at(0);
        EXPECT_EQ(Z(p, "tiLaKlasse1").Text, f.zeile1);
        if (f.zeile2)
            EXPECT_EQ(Z(p, "tiLaKlasse2").Text, f.zeile2);
        else
            EXPECT_FALSE(Gedruckt(p, "tiLaKlasse2"));
        // A second class line makes the header 25 higher and moves everything below by as much:
        // the fill-in row from 90 - 35 = 55 to 115 - 35 = 80, the column heads from 110 to 135.
        EXPECT_NEAR(Z(p, "tiLaDatum").Rect.top() - kOben, f.kopf - 35, kEps) << "the fill-in row";
        EXPECT_NEAR(Z(p, "chLaSNr").Rect.top() - kOben, f.kopf + 20, kEps) << "the heads under the header";
    }
}

// ---------------------------------------------------------------- check-in list

TEST_F(CheckListen, CheckInRowsFeesTicksAndEmptyRows)
{
    // Boats 101 to 110 are in class 1, 111 and 112 in class 2, so the marked pair gives 12 rows in
    // one list.
    for (int i = 1; i <= 12; ++i)
        BootK(QString::number(100 + i), i <= 10 ? 1 : 2, {{"StmVName", "Vor"}, {"StmName", QStringLiteral("Nach%1").arg(i)}});
    BootK("999", 3); // a class not marked
    Boot("998", 1, {{"PKl", ""}}); // no primary class
    // Texte() drops empty cells, so the lists checked below hold only the boats with an entry. Of
    // these three boats, 101 and 102 show a fee and its letter, while 103 with 0 and "B" shows
    // none. 101 and 103 have the check-in tick, 101 and 102 the entry card, 102 alone the sailing
    // instructions.
    BootKAendern("101", 1, {{"StGeld", 25.0}, {"ZArt", "U"}, {"CheckIn", true}, {"MeldeKarte", true}, {"SegelAnw", false}});
    BootKAendern("102", 1, {{"StGeld", 0.0}, {"ZArt", "F"}, {"MeldeKarte", true}, {"SegelAnw", true}});
    BootKAendern("103", 1, {{"StGeld", 0.0}, {"ZArt", "B"}, {"CheckIn", true}});
    Fertig();
    DruckArt(11);
    Markieren({1, 2});
    FormA->SpinEdDrLeerZ->SetValue(5);
    const PageModel &m = VorschauKlick(11);
    // Has to be a fatal check, since the page is taken by index right after it.
    ASSERT_EQ(m.PageCount(), 1);
    const ModelPage &p = m.Pages[0];
    QStringList nummern;
    for (int i = 1; i <= 17; ++i)
        nummern << QString::number(i);
    EXPECT_EQ(Texte(p, "dtLaLfdNr"), nummern) << "12 boats and 5 empty rows numbered on";
    EXPECT_EQ(Texte(p, "dtLaSNr").size(), 12);
    EXPECT_FALSE(Texte(p, "dtLaSNr").contains("999"));
    EXPECT_FALSE(Texte(p, "dtLaSNr").contains("998"));
    EXPECT_EQ(Texte(p, "dtLaStGeld"), QStringList({"25,00  U", "0,00  F"}));
    EXPECT_EQ(Texte(p, "dtLaCheckIn"), QStringList({"Ja", "Ja"}));
    EXPECT_EQ(Texte(p, "dtLaMelKarte"), QStringList({"Ja", "Ja"}));
    EXPECT_EQ(Texte(p, "dtLaSegAnw"), QStringList({"Ja"}));
    EXPECT_EQ(Texte(p, "dtLaStm").first(), "Vor Nach1");
    // Mal() is used here since it counts empty texts too; Texte() would drop the blank remark
    // boxes. 12 boats and 5 empty rows make 17.
    EXPECT_EQ(Mal(p, "dtLaBemerk"), 17u) << "every row has its boxes, the empty rows too";
    EXPECT_EQ(Z(p, "tiLaDatum").Text, "20.06.2024");
    EXPECT_EQ(Z(p, "tiLaVeranstalter").Text, "KYC");
    EXPECT_EQ(Z(p, "tiSysTime").Text, "Gedruckt:  15.06.2024  10:00");

    // Without the check-in option the boxes stay empty.
    Haken("CheckIn", false);
    // Nothing on the print page is chosen again, so the option alone makes the difference. The
    // entry card's ticks go together with the check-in's, while the fees stay.
    const ModelPage &ohne = VorschauKlick(11).Pages.at(0);
    EXPECT_TRUE(Texte(ohne, "dtLaCheckIn").isEmpty());
    EXPECT_TRUE(Texte(ohne, "dtLaMelKarte").isEmpty());
    EXPECT_EQ(Texte(ohne, "dtLaStGeld"), QStringList({"25,00  U", "0,00  F"}));
}

TEST_F(CheckListen, CheckInChoiceNumbersWithoutGaps)
{
    // The even numbers are checked in, the odd ones not. Choice 0 prints all six, 1 the checked-in
    // boats and 2 the others.
    for (int i = 1; i <= 6; ++i)
        BootK(QString::number(i), 1, {{"CheckIn", i % 2 == 0}});
    Fertig();
    struct Fall {
        int wahl;
        QStringList segelNr;
    } const faelle[] = {{0, {"1", "2", "3", "4", "5", "6"}}, {1, {"2", "4", "6"}}, {2, {"1", "3", "5"}}};
    for (const Fall &f : faelle) {
        DruckArt(11);
        DruckKlasse("1");
        FormA->CbDrSeg->setCurrentIndex(f.wahl);
        const ModelPage &p = VorschauKlick(11).Pages.at(0);
        EXPECT_EQ(Texte(p, "dtLaSNr"), f.segelNr) << f.wahl;
        // The running number counts the rows printed, not the boats read: with choice 1 the boats
        // 2, 4 and 6 are numbered 1, 2, 3.
        QStringList nummern;
        for (int i = 1; i <= f.segelNr.size(); ++i)
            nummern << QString::number(i);
        EXPECT_EQ(Texte(p, "dtLaLfdNr"), nummern) << f.wahl;
    }
}

TEST_F(CheckListen, CheckInRowLayoutsByTheYachtNameOptions)
{
    BootK("7", 1, {{"YachtName", "Möwe"}, {"BugNr", "12"}});
    Fertig();
    // Each case gives the options first and the layout after them. The name as an extra line
    // raises the row from 28 to 35; the name in place of the sail number leaves it at 28 and drops
    // nation and number. With the bow number option the cell shows "12" instead of "Möwe" and its
    // head changes with it.
    struct Fall {
        bool yacht, nur, bug, land;
        double zeile;           // detail height: from one row's rule to the next
        bool nat, snr;          // nation and sail number printed
        const char *yachtText;  // the name cell, nullptr: off
        const char *yachtKopf;
        double lfdLinks;
    } const faelle[] = {
        {false, false, false, true, 28, true, true, nullptr, nullptr, 0},
        {false, false, false, false, 28, false, true, nullptr, nullptr, 35},
        {true, false, false, true, 35, true, true, "Möwe", "YachtName", 0},
        {true, false, true, true, 35, true, true, "12", "Bug-Nr", 0},
        {true, true, false, false, 28, false, false, "Möwe", "YachtName", 0},
    };
    for (const Fall &f : faelle) {
        Haken("YachtNa_SNr", f.yacht);
        Haken("YNameListe", f.nur);
        Haken("BugNr_SNr", f.bug);
        LandAnzeigen = f.land;
        DruckArt(11);
        DruckKlasse("1");
        // A single boat would leave no distance to measure. The empty row gives a second remark
        // box, and the difference of the two tops is the row height.
        FormA->SpinEdDrLeerZ->SetValue(1);
        const ModelPage &p = VorschauKlick(11).Pages.at(0);
        const auto boxen = TextItems(p, "dtLaBemerk");
        ASSERT_EQ(boxen.size(), 2u);
        EXPECT_NEAR(boxen[1]->Rect.top() - boxen[0]->Rect.top(), f.zeile, kEps) << f.yacht << f.nur << f.land;
        EXPECT_EQ(Gedruckt(p, "dtLaNat"), f.nat);
        EXPECT_EQ(Texte(p, "dtLaSNr"), f.snr ? QStringList{"7"} : QStringList{});
        if (f.yachtText) {
            EXPECT_EQ(Texte(p, "dtLaYachtN"), QStringList{f.yachtText});
            EXPECT_EQ(Z(p, "chLaYachtN").Text, f.yachtKopf);
        } else {
            EXPECT_FALSE(Gedruckt(p, "dtLaYachtN"));
        }
        // Measured from the left margin of 10 mm. Without nation and without name the row starts
        // 35 further in; in the last case the nation is missing too, but the name fills the space
        // and the row starts at 0.
        EXPECT_NEAR(Z(p, "dtLaLfdNr").Rect.left() - 10 * kPxJeMm, f.lfdLinks, kEps);
    }
}

TEST_F(CheckListen, ALongHelmsmanFitsItsCellOrItsRowGrows)
{
    struct Name {
        const char *vor, *nach;
    } const namen[] = {{"Hans", "Kurz"},
                       {"Hans-Joachim", "Mustermann"},
                       {"Maximilian-Frie", "Graf von Hohenzoller"},
                       {"Eva", "Ende"}};
    int i = 0;
    // The boats get the numbers 1 to 4 in the order of the array, so the row index below is also
    // the index of the name.
    for (const Name &n : namen)
        BootK(QString::number(++i), 1, {{"StmVName", n.vor}, {"StmName", n.nach}});
    Fertig();
    struct Lauf {
        int art;
        bool yacht;
        const char *regel; // a cell whose rule is the row's bottom
        double zeile;      // a row's height as designed
        bool vornameZuerst;
        size_t zeilen;     // rows printed: the boats and an empty row where the list has them
    } const laeufe[] = {
        {11, false, "dtLaBemerk", 28, true, 5},
        {11, true, "dtLaBemerk", 35, true, 5},
        {21, false, "dtLaImZiel", 28, false, 5},
        {26, false, "dtLaLeer", 28, false, 4},
    };
    for (const Lauf &l : laeufe) {
        SCOPED_TRACE(testing::Message() << "kind " << l.art << (l.yacht ? ", two-line rows" : ""));
        Haken("YachtNa_SNr", l.yacht);
        DruckArt(l.art);
        DruckKlasse("1");
        FormA->CbDrSpalt->setCurrentText("1");
        FormA->SpinEdDrLeerZ->SetValue(1);
        const ModelPage &p = VorschauKlick(l.art).Pages.at(0);
        // The rows' bottoms.
        std::vector<double> unten;
        // Only level rules count, since the cell may have upright ones as well. Each row is
        // expected to give exactly one, so the vector holds the bottoms from top to bottom, and
        // the size check below would notice a rule too many.
        for (const PageItem *it : p.FindAll(QLatin1String(l.regel)))
            if (it->Type == PageItem::Kind::Line && std::abs(it->Line.y1() - it->Line.y2()) < kEps)
                unten.push_back(it->Line.y1());
        ASSERT_EQ(unten.size(), l.zeilen);
        const auto stm = TextItems(p, "dtLaStm");
        for (size_t z = 0; z < 4; ++z) {
            SCOPED_TRACE(namen[z].nach);
            // The first row has no rule of a row above it, so its search begins at the top of the
            // page. The column head is a control of its own and can't be caught by this.
            const double oben = z == 0 ? 0 : unten[z - 1];
            // The name printed whole, within its row.
            QStringList zeilen;
            for (const PageItem *t : stm)
                if (t->Rect.top() > oben && t->Rect.top() < unten[z] && !t->Text.isEmpty()) {
                    zeilen << t->Text;
                    // The height is taken from the font of the printed item, because a long name
                    // may have been set smaller than designed.
                    EXPECT_LE(t->Rect.top() + ReportLineHeight(t->Font), unten[z] + kEps)
                        << "the name stays above its row's rule";
                }
            const QString vor = QString::fromUtf8(namen[z].vor), nach = QString::fromUtf8(namen[z].nach);
            // Joining the lines with a blank has to give the name back exactly, so a name may be
            // broken at a blank but not lose or repeat a part. The check-in list prints the first
            // name first, the other two kinds the surname.
            EXPECT_EQ(zeilen.join(' '), l.vornameZuerst ? vor + ' ' + nach : nach + ' ' + vor);
            if (z < 2) {
                EXPECT_EQ(zeilen.size(), 1) << "a name that fits set smaller stays on one line";
            }
        }
        // No rule of a row runs through the height of a name's line, beside it or across it.
        for (const PageItem &r : p.Items) {
            if (r.Type != PageItem::Kind::Line || r.Band != QLatin1String("DetailBand") ||
                std::abs(r.Line.y1() - r.Line.y2()) > kEps)
                continue;
            for (const PageItem *t : stm)
                if (!t->Text.isEmpty()) {
                    // One unit at the top and at the bottom of the line is let off, so a rule may
                    // touch the name's box but not cross its letters.
                    EXPECT_FALSE(r.Line.y1() > t->Rect.top() + 1 && r.Line.y1() < t->Rect.top() + ReportLineHeight(t->Font) - 1)
                        << r.Control.toStdString() << " runs through \"" << t->Text.toStdString() << "\"";
                }
        }
        // The long name's row is higher by a line; the others keep their height.
        EXPECT_NEAR(unten[1] - unten[0], l.zeile, kEps);
        EXPECT_GT(unten[2] - unten[1], l.zeile + 10);
        EXPECT_NEAR(unten[3] - unten[2], l.zeile, kEps);
        if (l.zeilen > 4) {
            EXPECT_NEAR(unten[4] - unten[3], l.zeile, kEps) << "the empty row after it as designed";
        }
    }
}

TEST_F(CheckListen, CheckInSignatureOnThePageOneOnly)
{
    // 40 rows don't fit on one page, which gives the second page that the checks below need. The
    // class line is repeated there, the signature is not.
    for (int i = 1; i <= 40; ++i)
        BootK(QString::number(i), 1);
    Fertig();
    DruckArt(11);
    DruckKlasse("1");
    const PageModel &m = VorschauKlick(11);
    ASSERT_GE(m.PageCount(), 2);
    EXPECT_EQ(Z(m.Pages[0], "tiLaListenfuehrer").Text, "Listenführer:");
    EXPECT_TRUE(Gedruckt(m.Pages[0], "tiLaStrich"));
    EXPECT_FALSE(Gedruckt(m.Pages[1], "tiLaListenfuehrer"));
    EXPECT_FALSE(Gedruckt(m.Pages[1], "tiLaStrich"));
    EXPECT_EQ(Z(m.Pages[1], "tiLaKlasse1").Text, "Pirat");
}

// ---------------------------------------------------------------- start check list

TEST_F(CheckListen, StartCheckPageColumnsByAuto)
{
    // One page column takes 33 rows: 33 gives one column, 34 two, 66 still two and 67 three, which
    // then holds up to 999. For 0 and 1000, outside that range, the answer is two.
    struct Fall {
        int zeilen, spalten;
    } const faelle[] = {{1, 1}, {33, 1}, {34, 2}, {66, 2}, {67, 3}, {999, 3}, {0, 2}, {1000, 2}};
    for (const Fall &f : faelle)
        EXPECT_EQ(TRepChStartForm::AutoSpalten(f.zeilen), f.spalten) << f.zeilen;

    for (int i = 1; i <= 30; ++i)
        BootK(QString::number(i), 1);
    BootK("31", 3); // a yardstick class
    Fertig();
    // Empty rows count like boats: 30 + 5 = 35 rows give two columns, 30 + 3 = 33 only one. A
    // column count chosen by hand holds whatever the rows. The yacht name and the yardstick class
    // each force one column, although 70 and 41 rows would ask for more. The margins follow the
    // column count.
    struct Lauf {
        const char *klasse, *spalten;
        int leer;
        bool yacht;
        int erwartet;
        double links, rechts;
    } const laeufe[] = {
        {"1", "Auto", 5, false, 2, 15, 10},  {"1", "Auto", 3, false, 1, 20, 15}, {"1", "3", 0, false, 3, 10, 10},
        {"1", "Auto", 40, true, 1, 20, 15}, {"3", "Auto", 40, false, 1, 20, 15},
    };
    for (const Lauf &l : laeufe) {
        Haken("YachtNa_SNr", l.yacht);
        DruckArt(21);
        DruckKlasse(l.klasse);
        FormA->CbDrSpalt->setCurrentText(l.spalten);
        FormA->SpinEdDrLeerZ->SetValue(l.leer);
        const PageModel &m = VorschauKlick(21);
        const Report &r = *ListenReport(21);
        EXPECT_EQ(r.Page.Columns, l.erwartet) << l.klasse << l.spalten << l.leer;
        EXPECT_DOUBLE_EQ(r.Page.LeftMargin, l.links);
        EXPECT_DOUBLE_EQ(r.Page.RightMargin, l.rechts);
        // The first run is recognised by its address, which works only because the loop variable
        // is a reference into the array.
        if (&l == &laeufe[0]) {
            EXPECT_EQ(Mal(m.Pages.at(0), "chLaSNr"), 2u) << "each page column has its heads";
        }
    }
}

TEST_F(CheckListen, StartCheckHeaderSpansThePageInEveryColumnCount)
{
    // Title centred over the page, "Seite: n" at the right margin and the signature rule ending 3
    // short of it, on every page, whatever the columns and the margins they bring.
    for (int i = 1; i <= 200; ++i)
        BootK(QString::number(1000 + i), 1);
    for (int i = 1; i <= 37; ++i)
        BootK(QString::number(3000 + i), 2);
    Fertig();
    struct Fall {
        int art;
        const char *klasse, *spalten;
        int erwartet;
        double links, rechts; // margins, mm
        const char *titel;
    } const faelle[] = {
        {21, "1", "1", 1, 20, 15, "Check-Liste für den Start"},
        {21, "2", "Auto", 2, 15, 10, "Check-Liste für den Start"},
        {21, "1", "3", 3, 10, 10, "Check-Liste für den Start"},
        {21, "1", "Auto", 3, 10, 10, "Check-Liste für den Start"},
        {23, "2", "1", 1, 20, 15, "Bahnmarken-Kontrolle"},
        {23, "2", "2", 2, 15, 10, "Bahnmarken-Kontrolle"},
        {23, "1", "Auto", 3, 10, 10, "Bahnmarken-Kontrolle"},
    };
    for (const Fall &f : faelle) {
        DruckArt(f.art);
        DruckKlasse(f.klasse);
        FormA->CbDrSpalt->setCurrentText(f.spalten);
        FormA->SpinEdDrLeerZ->SetValue(0);
        const PageModel &m = VorschauKlick(f.art);
        SCOPED_TRACE(testing::Message() << f.art << " class " << f.klasse << " columns " << f.spalten);
        EXPECT_EQ(ListenReport(f.art)->Page.Columns, f.erwartet);
        ASSERT_GE(m.PageCount(), 1);
        // The class is a plain character pointer, so it is turned into a string to compare the
        // text and not the address.
        if (std::string(f.klasse) == "1") {
            EXPECT_GE(m.PageCount(), 2) << "200 boats";
        }
        // The paper is 210 mm wide. With margins of 20 and 15 the printed width runs from 20 to
        // 195 and its middle is at 107.5 mm; with 15 and 10 the middle is the same, and with 10
        // and 10 it is 105. A title centred in its page column instead would miss these.
        const double links = f.links * kPxJeMm, rechts = (210 - f.rechts) * kPxJeMm;
        for (int s = 0; s < m.PageCount(); ++s) {
            const ModelPage &p = m.Pages[size_t(s)];
            SCOPED_TRACE(testing::Message() << "page " << s + 1);
            const PageItem &titel = Z(p, "tiLaTitel");
            EXPECT_EQ(titel.Text, f.titel);
            EXPECT_NEAR(titel.Rect.center().x(), (links + rechts) / 2, kEps) << "centred over the page";
            EXPECT_GE(titel.Rect.left(), links);
            EXPECT_LE(titel.Rect.right(), rechts);
            const PageItem &seite = Z(p, "tiSysSeite");
            EXPECT_EQ(seite.Text, QStringLiteral("Seite: %1").arg(s + 1));
            EXPECT_NEAR(seite.Rect.right(), rechts, kEps) << "top right";
            const PageItem *regel = nullptr;
            // The control prints both its text and the signature rule, so the rule has to be
            // picked out by kind.
            for (const PageItem *i : p.FindAll(QStringLiteral("tiLaListenfuehrer")))
                if (i->Type == PageItem::Kind::Line)
                    regel = i;
            ASSERT_NE(regel, nullptr);
            // The larger end is taken, so the check doesn't depend on the direction in which the
            // rule was drawn.
            EXPECT_NEAR(std::max(regel->Line.x1(), regel->Line.x2()), rechts - 3, kEps) << "3 short of the edge";
        }
    }
}

TEST_F(CheckListen, StartCheckTitlesHeadsAndFillInRowByKind)
{
    BootK("5", 1);
    Fertig();
    // The remark head has a long form in one or two columns and a short one in three, with
    // different words for the two kinds. The lap and mark fields belong to kind 23 and the course
    // field to kind 21, and each case checks that the other kind's fields are missing too.
    struct Fall {
        int art;
        const char *spalten, *titel, *bemerk, *wf;
        bool bahn, runde;
    } const faelle[] = {
        {21, "2", "Check-Liste für den Start", " Anmeldung  / Bemerkung", "Wettfahrt-Nr:", true, false},
        {23, "2", "Bahnmarken-Kontrolle", " Abhaken  / Bemerkung", "WF:", false, true},
        {21, "3", "Check-Liste für den Start", "Anmeldung", "Wettfahrt-Nr:", true, false},
        {23, "3", "Bahnmarken-Kontrolle", "Bemerkung", "WF:", false, true},
        {23, "1", "Bahnmarken-Kontrolle", " Abhaken  / Bemerkung", "WF:", false, true},
    };
    for (const Fall &f : faelle) {
        DruckArt(f.art);
        DruckKlasse("1");
        FormA->CbDrSpalt->setCurrentText(f.spalten);
        const ModelPage &p = VorschauKlick(f.art).Pages.at(0);
        EXPECT_EQ(Z(p, "tiLaTitel").Text, f.titel);
        EXPECT_EQ(Z(p, "chLaBemerk").Text, f.bemerk) << f.art << f.spalten;
        EXPECT_EQ(Z(p, "tiLaWettfahrt").Text, f.wf);
        EXPECT_EQ(Gedruckt(p, "tiLaBahn"), f.bahn);
        EXPECT_EQ(Gedruckt(p, "tiLaRunde"), f.runde);
        EXPECT_EQ(Gedruckt(p, "tiLaBahnM"), f.runde);
        EXPECT_EQ(Z(p, "tiLaListenfuehrer").Text, "Listenführer:");
    }
}

TEST_F(CheckListen, StartCheckWideLayoutOffsets)
{
    BootK("5", 1, {{"YachtName", "Möwe"}, {"Boot", "Pirat"}, {"StmVName", "Hans"}, {"StmName", "Muster"}, {"CheckIn", true}});
    BootK("6", 3, {{"YachtName", "Wal"}, {"Boot", "Conger"}});
    Fertig();
    const double links = 20 * kPxJeMm;
    // The columns add up from the left. With nation, the sail number stands at 44 and the helmsman
    // at 44 + 88 = 132; the start box follows 133 later at 265, or at 345 with the check-in's 80
    // between. A yacht name or a boat type pushes the helmsman by 115 to 247. Where the name
    // replaces nation and number, it takes their whole 132.
    struct Fall {
        const char *klasse;
        bool yacht, nur, land, checkIn;
        double snr, yachtL, boot, stm, amStart; // lefts; -1: not printed
        const char *dnf;
    } const faelle[] = {
        // no handicap class: N 0/44, Y 115, B 115, C 0/80
        {"1", false, false, true, true, 44, -1, -1, 132, 345, "DNF, OCS..."},
        {"1", false, false, true, false, 44, -1, -1, 132, 265, "DNF, OCS..."},
        {"1", false, false, false, false, 0, -1, -1, 88, 221, "DNF, OCS..."},
        {"1", true, false, true, true, 44, 132, -1, 247, 460, "DNF..."},
        {"1", true, true, true, true, -1, 0, -1, 132, 345, "DNF, OCS..."},
        // a yardstick class: boat type shown
        {"3", false, false, true, true, 44, -1, 132, 247, 460, "DNF..."},
        {"3", true, true, true, true, -1, 0, 132, 247, 460, "DNF..."},
    };
    for (const Fall &f : faelle) {
        Haken("YachtNa_SNr", f.yacht);
        Haken("YNameListe", f.nur);
        Haken("CheckIn", f.checkIn);
        LandAnzeigen = f.land;
        DruckArt(21);
        DruckKlasse(f.klasse);
        FormA->CbDrSpalt->setCurrentText("1");
        const ModelPage &p = VorschauKlick(21).Pages.at(0);
        // A control that wasn't printed gives -1, so one comparison covers both its place and its
        // absence, without the failure that Z() would record.
        auto links_ = [&](const char *c) { return Gedruckt(p, c) ? Z(p, c).Rect.left() - links : -1.0; };
        SCOPED_TRACE(testing::Message() << f.klasse << f.yacht << f.nur << f.land << f.checkIn);
        EXPECT_NEAR(links_("chLaSNr"), f.snr, kEps);
        EXPECT_NEAR(links_("chLaYachtN"), f.yachtL, kEps);
        EXPECT_NEAR(links_("chLaBoot"), f.boot, kEps);
        EXPECT_NEAR(links_("chLaStm"), f.stm, kEps);
        EXPECT_NEAR(links_("dtLaStm"), f.stm, kEps);
        EXPECT_NEAR(links_("chLaAmStart"), f.amStart, kEps);
        // The shorter head goes with the cases where the start box begins at 460 and little width
        // is left for the boxes after it.
        EXPECT_EQ(Z(p, "chLaDNF").Text, f.dnf);
        EXPECT_EQ(Gedruckt(p, "chLaCheckIn"), f.checkIn);
        EXPECT_FALSE(Gedruckt(p, "chLaBemerk")) << "kind 21 has its four boxes";
    }
    // The row of the boat: helmsman surname first, "Ja" for the check-in.
    Haken("CheckIn", true);
    // The last case above left the yacht name switched on, so it is switched off before the plain
    // row is checked.
    Haken("YachtNa_SNr", false);
    LandAnzeigen = true;
    DruckArt(21);
    DruckKlasse("1");
    const ModelPage &p = VorschauKlick(21).Pages.at(0);
    EXPECT_EQ(Texte(p, "dtLaStm"), QStringList{"Muster Hans"});
    EXPECT_EQ(Texte(p, "dtLaCheckIn"), QStringList{"Ja"});
    // Kind 23 in one column: one remark box to the right edge.
    DruckArt(23);
    DruckKlasse("1");
    FormA->CbDrSpalt->setCurrentText("1");
    const ModelPage &m = VorschauKlick(23).Pages.at(0);
    EXPECT_FALSE(Gedruckt(m, "chLaAmStart"));
    // The remark box begins about where kind 21 has its start box without the check-in, and runs
    // on to the right margin at 195 mm in place of the separate boxes.
    EXPECT_NEAR(Z(m, "chLaBemerk").Rect.left() - links, 264, kEps);
    EXPECT_NEAR(Z(m, "chLaBemerk").Rect.right(), (210 - 15) * kPxJeMm, kEps);
}

// ---------------------------------------------------------------- finishing and mark sheets

TEST_F(CheckListen, FinishingSheetPageColumnsByAuto)
{
    // Kind 22 takes 25 rows in a page column and kind 24 takes 33; with the flag set each column
    // takes one row less. So 50 rows of kind 22 still fit two columns, but with the flag 49
    // already need three.
    struct Fall {
        int art;
        bool zwei;
        int n, spalten;
    } const faelle[] = {
        {22, false, 25, 1}, {22, false, 26, 2}, {22, false, 50, 2}, {22, false, 51, 3}, {22, false, 500, 3},
        {22, true, 24, 1},  {22, true, 25, 2},  {22, true, 48, 2},  {22, true, 49, 3},  {24, false, 33, 1},
        {24, false, 34, 2}, {24, false, 66, 2}, {24, false, 67, 3}, {24, true, 32, 1},  {24, true, 33, 2},
        {24, true, 64, 2},  {24, true, 65, 3},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(TRepChZielForm::AutoSpalten(f.art, f.zwei, f.n), f.spalten) << f.art << f.zwei << f.n;
}

TEST_F(CheckListen, FinishingSheetRowsHeadersAndTheRaceDataBlock)
{
    BootK("1", 1);
    Fertig();
    DruckArt(22);
    DruckKlasse("1");
    // The sheet has as many rows as this number says, not as many as there are boats: one boat is
    // stored, and 500 numbered rows are expected.
    FormA->SpinEdDrBoote->SetValue(500);
    const PageModel &m = VorschauKlick(22);
    QStringList alle;
    // The places are gathered over all pages before they are compared, so a number lost or doubled
    // at a page or column break would be found.
    for (const ModelPage &p : m.Pages)
        alle += Texte(p, "dtLaPlatz");
    QStringList nummern;
    for (int i = 1; i <= 500; ++i)
        nummern << QString::number(i);
    EXPECT_EQ(alle, nummern) << "the numbers 1 to 500, over three page columns";
    EXPECT_EQ(ListenReport(22)->Page.Columns, 3);
    ASSERT_GE(m.PageCount(), 2);
    // Page 1: a 315 high header with the race data; page 2: 90 high without.
    EXPECT_NEAR(Z(m.Pages[0], "chLaPlatz").Rect.top() - kOben, 315 + 2, kEps);
    EXPECT_NEAR(Z(m.Pages[1], "chLaPlatz").Rect.top() - kOben, 90 + 2, kEps);
    EXPECT_EQ(Z(m.Pages[0], "tiLaDNF").Text, "Nicht durchs Ziel gegangen (DNF):");
    EXPECT_NEAR(Z(m.Pages[0], "tiLaDatum").Rect.top() - kOben, 55, kEps);
    EXPECT_NEAR(Z(m.Pages[0], "tiLaStart").Rect.top() - kOben, 280, kEps);
    EXPECT_FALSE(Gedruckt(m.Pages[1], "tiLaDNF"));
    EXPECT_NEAR(Z(m.Pages[1], "tiLaDatum").Rect.top() - kOben, 55, kEps);
    EXPECT_EQ(Z(m.Pages[0], "tiLaTitel").Text, "Liste für Zieleinlauf");
    EXPECT_EQ(Z(m.Pages[0], "tiLaWettfahrt").Text, "Wettfahrt-Nr:");

    // Two runs in a row, the second with two class lines, a third with one again.
    for (int k = 4; k <= 6; ++k)
        KlasseAnlegen(k, {{"KlName", QString(25, QChar('A' + k))}});
    // These classes came after Fertig(), so the class table has to be loaded again before they can
    // be marked.
    KlassenLaden();
    // The second class line adds 25 to each value: 315 becomes 340, 90 becomes 115 and 55 becomes
    // 80. The same run twice shows that the 25 isn't added again to a header already grown, and
    // the last run that it is taken back.
    struct Lauf {
        std::initializer_list<int> klassen;
        double kopf1, kopf2, zeile;
    } const laeufe[] = {{{4, 5, 6}, 340, 115, 80}, {{4, 5, 6}, 340, 115, 80}, {{1}, 315, 90, 55}};
    for (const Lauf &l : laeufe) {
        DruckArt(22);
        Markieren(l.klassen);
        FormA->SpinEdDrBoote->SetValue(200);
        const PageModel &n = VorschauKlick(22);
        ASSERT_GE(n.PageCount(), 2);
        EXPECT_NEAR(Z(n.Pages[0], "chLaPlatz").Rect.top() - kOben, l.kopf1 + 2, kEps);
        EXPECT_NEAR(Z(n.Pages[1], "chLaPlatz").Rect.top() - kOben, l.kopf2 + 2, kEps);
        EXPECT_NEAR(Z(n.Pages[0], "tiLaDatum").Rect.top() - kOben, l.zeile, kEps);
        EXPECT_NEAR(Z(n.Pages[1], "tiLaDatum").Rect.top() - kOben, l.zeile, kEps);
        EXPECT_NEAR(Z(n.Pages[0], "tiLaKurs").Rect.top() - kOben, l.zeile + 25, kEps);
    }
}

TEST_F(CheckListen, MarkSheetWithoutTheBlock)
{
    BootK("1", 1);
    Fertig();
    struct Fall {
        // 33 and 34 rows lie on either side of the step from one to two page columns, here seen on
        // the printed page and not just in the count function.
        int n, spalten;
    } const faelle[] = {{33, 1}, {34, 2}};
    for (const Fall &f : faelle) {
        DruckArt(24);
        DruckKlasse("1");
        FormA->SpinEdDrBoote->SetValue(f.n);
        const ModelPage &p = VorschauKlick(24).Pages.at(0);
        EXPECT_EQ(ListenReport(24)->Page.Columns, f.spalten);
        EXPECT_EQ(Z(p, "tiLaTitel").Text, "Bahnmarken-Kontrolle");
        EXPECT_EQ(Z(p, "tiLaWettfahrt").Text, "WF:");
        EXPECT_EQ(Z(p, "tiLaRunde").Text, "Runde:");
        EXPECT_EQ(Z(p, "tiLaBahnM").Text, "Bahnmarke:");
        EXPECT_FALSE(Gedruckt(p, "tiLaDNF"));
        EXPECT_NEAR(Z(p, "chLaPlatz").Rect.top() - kOben, 90 + 2, kEps);
    }
}

TEST_F(CheckListen, FinishingSheetHeadsAndRowWidths)
{
    BootK("1", 1);
    BootK("2", 3);
    Fertig();
    const double links = 15 * kPxJeMm;
    // The row adds up from its left edge. With nation the sail number stands at 68 and is 102
    // wide; after a gap of 5 the remark box begins at 175 and its 520 reach the row width of 695.
    // Without nation everything moves 43 to the left and the box gains as much. A yacht name takes
    // 125 and brings the sheet to one column, whatever number was chosen.
    struct Fall {
        int art;
        const char *klasse, *spalten;
        bool land, yacht, nur, bug;
        double snrL, snrB, yachtL, bemL, bemB, zeile;
        const char *kopf, *yachtKopf;
    } const faelle[] = {
        {22, "1", "1", true, false, false, false, 68, 102, -1, 175, 520, 695, "       Bemerkung", nullptr},
        {22, "1", "1", false, false, false, false, 25, 102, -1, 132, 563, 695, "       Bemerkung", nullptr},
        {22, "1", "2", true, false, false, false, 68, 77, -1, 150, 183, 334, "     Bemerkung", nullptr},
        {22, "3", "2", false, false, false, false, 25, 102, -1, 132, 201, 334, "   Uhrzeit   /   Bemerkung", nullptr},
        {22, "1", "3", true, false, false, false, 68, 77, -1, 150, 70, 220, " Bemerk.", nullptr},
        {22, "1", "3", false, false, false, false, 25, 77, -1, 107, 113, 220, " Bemerkung", nullptr},
        {22, "3", "3", true, false, false, false, 68, 77, -1, 150, 70, 220, " Uhrzeit", nullptr},
        {24, "1", "3", true, false, false, false, 68, 77, -1, 150, 70, 220, " Uhrzeit  ", nullptr},
        {24, "3", "3", true, false, false, false, 68, 77, -1, 150, 70, 220, "  Uhrzeit", nullptr},
        {24, "1", "1", true, false, false, false, 68, 102, -1, 175, 520, 695, "  Uhrzeit    /    Bemerkung", nullptr},
        {22, "1", "3", true, true, false, false, 68, 102, 175, 300, 395, 695, "       Bemerkung", "YachtName"},
        {22, "1", "Auto", false, true, false, true, 25, 102, 132, 257, 438, 695, "       Bemerkung", "Bug-Nr"},
        {22, "1", "2", true, true, true, false, -1, 0, 25, 150, 545, 695, "       Bemerkung", "YachtName"},
    };
    for (const Fall &f : faelle) {
        Haken("YachtNa_SNr", f.yacht);
        Haken("YNameListe", f.nur);
        Haken("BugNr_SNr", f.bug);
        LandAnzeigen = f.land;
        DruckArt(f.art);
        DruckKlasse(f.klasse);
        FormA->CbDrSpalt->setCurrentText(f.spalten);
        FormA->SpinEdDrBoote->SetValue(10);
        const ModelPage &p = VorschauKlick(f.art).Pages.at(0);
        SCOPED_TRACE(testing::Message() << f.art << " " << f.klasse << " " << f.spalten << f.land << f.yacht << f.nur);
        auto l = [&](const char *c) { return Gedruckt(p, c) ? Z(p, c).Rect.left() - links : -1.0; };
        EXPECT_NEAR(l("chLaSNr"), f.snrL, kEps);
        // Z() would record a failure for a control that wasn't printed, so the width is read only
        // where a sail number is expected.
        if (f.snrL >= 0) {
            EXPECT_NEAR(Z(p, "chLaSNr").Rect.width(), f.snrB, kEps);
        }
        EXPECT_EQ(Gedruckt(p, "chLaNat"), f.land && !f.nur);
        EXPECT_NEAR(l("chLaYachtN"), f.yachtL, kEps);
        if (f.yachtKopf) {
            EXPECT_EQ(Z(p, "chLaYachtN").Text, f.yachtKopf);
        }
        EXPECT_NEAR(l("chLaBemerk"), f.bemL, kEps);
        EXPECT_NEAR(Z(p, "chLaBemerk").Rect.width(), f.bemB, kEps);
        EXPECT_EQ(Z(p, "chLaBemerk").Text, f.kopf);
        EXPECT_NEAR(Z(p, "dtLaPlatz").Rect.width(), f.zeile, kEps);
    }
}

// ---------------------------------------------------------------- finishing order

TEST_F(CheckListen, FinishingOrderOfARankClass)
{
    // Ranks 1 to 12 typed in an order that text order would get wrong, two boats on rank 4,
    // codes, a boat of another class and a result of another race.
    const int raenge[] = {10, 2, 12, 1, 4, 11, 3, 5, 9, 6, 7, 8, 4};
    // The boats are 201 to 213 in the order of the array. Rank 4 stands at index 4 and 12, so
    // boats 205 and 213 share it, and rank 1 at index 3 belongs to "Nach3".
    for (int i = 0; i < 13; ++i) {
        BootK(QString::number(201 + i), 1, {{"StmVName", "Vor"}, {"StmName", QStringLiteral("Nach%1").arg(i)}});
        ErgK(QString::number(201 + i), 1, 3, {{"GesegRang", QString::number(raenge[i])}});
    }
    // Boat 300 with DSQ is stored before 301 with DNF, while the list has to show DNF first. The
    // codes are thus ordered by their text, after all the ranks, and not by key.
    BootK("300", 1);
    ErgK("300", 1, 3, {{"DNF", "DSQ"}});
    BootK("301", 1);
    ErgK("301", 1, 3, {{"DNF", "DNF"}});
    BootK("400", 2);
    ErgK("400", 2, 3, {{"GesegRang", "1"}});
    // Boat 201 also has a result in race 2. If races were mixed, it would stand in the list twice,
    // on ranks 10 and 7, and there would be more than 15 rows.
    ErgK("201", 1, 2, {{"GesegRang", "7"}});
    Fertig();
    DruckArt(25);
    DruckKlasse("1");
    DruckRennen("3");
    const ModelPage &p = VorschauKlick(25).Pages.at(0);
    EXPECT_EQ(Texte(p, "dtLaRang"), QStringList({"1", "2", "3", "4", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                "DNF", "DSQ"}));
    const QStringList snr = Texte(p, "dtLaSNr");
    ASSERT_EQ(snr.size(), 15);
    EXPECT_EQ(snr.mid(3, 2), QStringList({"205", "213"})) << "equal ranks by their keys";
    EXPECT_EQ(snr.mid(13), QStringList({"301", "300"}));
    EXPECT_FALSE(snr.contains("400"));
    EXPECT_EQ(Texte(p, "dtLaStm").first(), "Vor Nach3");
    EXPECT_EQ(Z(p, "tiLaTitel").Text, "Zieleinlauf");
    EXPECT_EQ(Z(p, "tiLaKlasse").Text, "Pirat");
    EXPECT_EQ(Z(p, "tiLaWettfahrt").Text, "Wettfahrt:  3");
    EXPECT_EQ(Z(p, "chLaRang").Text, "Rang");
    EXPECT_EQ(Z(p, "tiSysTime").Text, "15.06.2024  10:00");

    // A race without results.
    DruckRennen("5");
    const ModelPage &leer = VorschauKlick(25).Pages.at(0);
    EXPECT_EQ(Texte(leer, "dtLaRang"), QStringList{"Für die Wettfahrt 5 keine Ergebnisse gefunden!"});
    EXPECT_TRUE(Texte(leer, "dtLaSNr").isEmpty());
}

TEST_F(CheckListen, FinishingOrderOfATimeClassInEnglish)
{
    BootK("1", 3);
    BootK("2", 3);
    BootK("3", 3);
    // The slower boat is stored first, so the order has to come from the times. Their fixed width
    // with leading zeros makes text order the same as time order, and the code comes after them.
    ErgK("1", 3, 1, {{"GesegZeit", "01:02:10"}});
    ErgK("2", 3, 1, {{"GesegZeit", "00:59:59"}});
    ErgK("3", 3, 1, {{"DNF", "RET"}});
    RegattaSetzen({{"Sprache", "Englisch"}});
    Fertig();
    DruckArt(25);
    DruckKlasse("3");
    DruckRennen("1");
    const ModelPage &p = VorschauKlick(25).Pages.at(0);
    EXPECT_EQ(Texte(p, "dtLaRang"), QStringList({"00:59:59", "01:02:10", "RET"}));
    EXPECT_EQ(Z(p, "chLaRang").Text, "Elapsed");
    EXPECT_EQ(Z(p, "tiLaTitel").Text, "Finishing Position");
    EXPECT_EQ(Z(p, "tiLaWettfahrt").Text, "Race:  1");
    EXPECT_EQ(Z(p, "tiSysSeite").Text, "Page: 1");
}

TEST_F(CheckListen, FinishingOrderOfAGroupClassAndARecordOfNoClass)
{
    // With group scoring the result's own PKlGr decides who is listed, not the class in the boat's
    // key. Boat 2 therefore appears in the list of class 1, and boat 3, stored in class 1, does
    // not.
    KlasseAendern(1, {{"GR_Wert", true}});
    BootK("1", 1);
    BootK("2", 2);
    BootK("3", 1);
    // Boat 2 sailed this race in group class 1, boat 3 in class 2.
    ErgK("1", 1, 1, {{"GesegRang", "2"}, {"PKlGr", "1"}});
    ErgK("2", 2, 1, {{"GesegRang", "1"}, {"PKlGr", "1"}});
    ErgK("3", 1, 1, {{"GesegRang", "1"}, {"PKlGr", "2"}});
    // A record whose group class is no number belongs to no class; the ones after it still count.
    BootK("0", 1);
    // Boat 0 has the same rank as boat 9. Were its group class read as a match, it would add a
    // fourth row.
    ErgK("0", 1, 1, {{"GesegRang", "3"}, {"PKlGr", "x"}});
    BootK("9", 1);
    ErgK("9", 1, 1, {{"GesegRang", "3"}, {"PKlGr", "1"}});
    Fertig();
    DruckArt(25);
    DruckKlasse("1");
    DruckRennen("1");
    const ModelPage &p = VorschauKlick(25).Pages.at(0);
    EXPECT_EQ(Texte(p, "dtLaSNr"), QStringList({"2", "1", "9"}));
    EXPECT_EQ(Texte(p, "dtLaRang"), QStringList({"1", "2", "3"}));
}

TEST_F(CheckListen, FinishingOrderLayoutsAndTheImportProtocol)
{
    BootK("1", 1, {{"YachtName", "Möwe"}, {"BugNr", "7"}});
    ErgK("1", 1, 1, {{"GesegRang", "1"}});
    Fertig();
    // A protocol of an import not yet saved or printed.
    MeldeImpProt->lbFehler->addItem(QStringLiteral("4711\tGER\tMuster\t\tKlasse fehlt"));
    const double links = 20 * kPxJeMm;
    // Each column keeps its width and the row starts further right when columns drop out. From the
    // nation it is 60 to the sail number, 105 more to the name, 152 to the helmsman and 183 to the
    // rank: 25, 85, 190, 342, 525. Without nation the sail number starts at 55, half of the 60
    // saved.
    struct Fall {
        bool yacht, nur, land;
        double nat, snr, yachtL, stm, rang;
    } const faelle[] = {
        {true, false, true, 25, 85, 190, 342, 525},   {true, false, false, -1, 55, 160, 312, 495},
        {true, true, true, -1, -1, 115, 267, 450},    {false, false, true, 100, 160, -1, 265, 448},
        {false, false, false, -1, 130, -1, 235, 418},
    };
    for (const Fall &f : faelle) {
        Haken("YachtNa_SNr", f.yacht);
        Haken("YNameListe", f.nur);
        LandAnzeigen = f.land;
        DruckArt(25);
        DruckKlasse("1");
        DruckRennen("1");
        const ModelPage &p = VorschauKlick(25).Pages.at(0);
        SCOPED_TRACE(testing::Message() << f.yacht << f.nur << f.land);
        auto l = [&](const char *c) { return Gedruckt(p, c) ? Z(p, c).Rect.left() - links : -1.0; };
        EXPECT_NEAR(l("chLaNat"), f.nat, kEps);
        EXPECT_NEAR(l("dtLaNat"), f.nat, kEps);
        EXPECT_NEAR(l("chLaSNr"), f.snr, kEps);
        EXPECT_NEAR(l("chLaYachtN"), f.yachtL, kEps);
        EXPECT_NEAR(l("dtLaYachtN"), f.yachtL, kEps);
        EXPECT_NEAR(l("chLaStm"), f.stm, kEps);
        EXPECT_NEAR(l("dtLaRang"), f.rang, kEps);
        if (f.yacht) {
            EXPECT_EQ(Texte(p, "dtLaYachtN"), QStringList{"Möwe"});
        }
    }
    ASSERT_EQ(MeldeImpProt->lbFehler->count(), 1) << "the import protocol keeps its lines";
    EXPECT_EQ(MeldeImpProt->lbFehler->item(0)->text(), "4711\tGER\tMuster\t\tKlasse fehlt");
}

TEST_F(CheckListen, FinishingOrderCollation)
{
    // TAB before blank before signs before digits before letters, without regard to case.
    struct Fall {
        const char *a, *b;
    } const faelle[] = {
        {"  1\t1\tX", "  2\t2\tX"}, {"  9\t9", " 10\t10"}, {" 12\t12", "DNF\tDNF"}, {" \tX", "  1\t1"},
        {"00:59:59", "01:00:00"}, {"DNF\tDNF\ta", "dsq\tDSQ\ta"}, {"  4\t4\tA", "  4\t4\tb"}, {"1:", "10"},
    };
    for (const Fall &f : faelle) {
        EXPECT_TRUE(ZielEinlaufVor(f.a, f.b)) << f.a << " | " << f.b;
        // Each pair is asked both ways round, since a comparison that was true in both directions
        // would not be an order.
        EXPECT_FALSE(ZielEinlaufVor(f.b, f.a)) << f.a << " | " << f.b;
    }
    // Equal entries must not come before each other; sorting needs a strict order.
    EXPECT_FALSE(ZielEinlaufVor("DNF", "DNF"));
}

// ---------------------------------------------------------------- check-out list

TEST_F(CheckListen, CheckOutListOfTwoClasses)
{
    // The boat of class 2 is stored first, and yet its list has to be the second. Boat 20 is in a
    // class not marked and boat 40 has no class.
    BootK("30", 2, {{"StmVName", "Ida"}, {"StmName", "Berg"}});
    BootK("10", 1, {{"StmVName", "Hans"}, {"StmName", "Muster"}});
    BootK("11", 1, {{"StmVName", "Uwe"}, {"StmName", "Alt"}});
    BootK("20", 3);
    Boot("40", 1, {{"PKl", ""}});
    Fertig();
    DruckArt(26);
    Markieren({1, 2});
    // The second round clicks again without marking again, so it shows that the marking outlasts
    // the first print and that nothing piles up in the lists.
    for (int lauf = 0; lauf < 2; ++lauf) {
        // One list for each marked class, each with that class's boats and its name in the head.
        QStringList klassen;
        std::vector<QStringList> segelNr, namen;
        // One click makes two lists through the same report, so each has to be read in its own
        // callback, before the next one replaces it. The texts are copied out. A fatal check in
        // the lambda ends only the lambda; a list missing because of that is caught by the size
        // check after the click.
        for (int i = 0; i < 2; ++i)
            Dlg().QueuePreview([&](const PreviewRequest &) {
                const PageModel &m = ListenReport(26)->Model();
                ASSERT_EQ(m.PageCount(), 1);
                const ModelPage &p = m.Pages[0];
                klassen << Z(p, "tiLaKlasse1").Text;
                segelNr.push_back(Texte(p, "dtLaSNr"));
                namen.push_back(Texte(p, "dtLaStm"));
                const double links = 20 * kPxJeMm;
                EXPECT_NEAR(Z(p, "dtLaStm").Rect.left() - links, 130, kEps);
                EXPECT_NEAR(Z(p, "dtLaLeer").Rect.left() - links, 261, kEps);
                EXPECT_NEAR(Z(p, "dtLaLeer").Rect.width(), 401, kEps);
                EXPECT_NEAR(Z(p, "chLaAuslaufen").Rect.left() - links, 430, kEps);
                EXPECT_FALSE(Gedruckt(p, "chLaYachtN"));
                EXPECT_EQ(Z(p, "tiLaTitel").Text, "Boote Check-Out / Check-In");
                EXPECT_EQ(Z(p, "chLaAuslaufen").Text, "Auslaufen");
                EXPECT_NEAR(Z(p, "tiLaDatum").Rect.top() - kOben, 55, kEps);
            });
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        EXPECT_EQ(klassen, QStringList({"Pirat", "Finn"}));
        ASSERT_EQ(segelNr.size(), 2u);
        EXPECT_EQ(segelNr[0], QStringList({"10", "11"})) << "key order, the class's boats only";
        EXPECT_EQ(segelNr[1], QStringList({"30"}));
        EXPECT_EQ(namen[0], QStringList({"Muster Hans", "Alt Uwe"}));
        EXPECT_EQ(namen[1], QStringList({"Berg Ida"}));
    }
}

TEST_F(CheckListen, ListsMadeOncePerMarkedClassShowThatClassAlone)
{
    // The mark sheets (23 with sail numbers, 24 without) and the check-out list are made once for
    // each marked class: each with its class in the head, its boats and its remark head.
    BootK("10", 1);
    BootK("11", 1);
    BootK("30", 2);
    BootK("20", 3);
    Fertig();
    // The last case marks the classes as 2 and 1, but the lists still come in class order. On kind
    // 24 the two remark heads differ only in their blanks, which is enough to show that the head
    // is made anew for the ranked and for the yardstick class.
    struct Fall {
        int art;
        const char *spalten;
        std::initializer_list<int> klassen;
        QStringList koepfe;               // the class line of each list
        std::vector<QStringList> segelNr; // the boats of each list (none on kind 24)
        QStringList bemerk;               // the remark head of each list
    } const faelle[] = {
        {23, "2", {1, 2}, {"Pirat", "Finn"}, {{"10", "11"}, {"30"}},
         {" Abhaken  / Bemerkung", " Abhaken  / Bemerkung"}},
        {24, "3", {1, 3}, {"Pirat", "Jollen"}, {{}, {}}, {" Uhrzeit  ", "  Uhrzeit"}},
        {26, "Auto", {2, 1}, {"Pirat", "Finn"}, {{"10", "11"}, {"30"}}, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.art);
        DruckArt(f.art);
        Markieren(f.klassen);
        FormA->CbDrSpalt->setCurrentText(f.spalten);
        FormA->SpinEdDrBoote->SetValue(5);
        QStringList koepfe, bemerk;
        std::vector<QStringList> segelNr;
        for (int i = 0; i < 2; ++i)
            Dlg().QueuePreview([&](const PreviewRequest &) {
                const ModelPage &p = ListenReport(f.art)->Model().Pages.at(0);
                koepfe << Z(p, "tiLaKlasse1").Text;
                EXPECT_FALSE(Gedruckt(p, "tiLaKlasse2"));
                segelNr.push_back(Texte(p, "dtLaSNr"));
                // The check-out list has no remark head to compare here, and asking Z() for one
                // would record a failure.
                if (f.art != 26)
                    bemerk << Z(p, "chLaBemerk").Text;
            });
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        EXPECT_EQ(koepfe, f.koepfe);
        EXPECT_EQ(segelNr, f.segelNr);
        EXPECT_EQ(bemerk, f.bemerk);
    }
}

TEST_F(CheckListen, FinishingSheetOfMarkedClassesHeadsByTheClassesPrinted)
{
    // The finishing sheet is one sheet for all marked classes: its remark head leaves out the
    // time only when every class on it is ranked, whichever class was typed before "M".
    BootK("10", 1);
    Fertig();
    // Class 1 is ranked and class 3 is timed. In the first two cases the class typed before would
    // give the opposite head from the marked ones, so a head made from the earlier choice fails.
    // In the last, one timed class among the two is enough to keep the time.
    struct Fall {
        const char *vorher;
        std::initializer_list<int> klassen;
        const char *kopf, *zeile;
    } const faelle[] = {
        {"1", {3}, " Uhrzeit", "Jollen"},
        {"3", {1, 2}, " Bemerk.", "Pirat,  Finn"},
        {"1", {1, 3}, " Uhrzeit", "Pirat,  Jollen"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        DruckArt(22);
        // Typed on purpose before the marking, to leave an earlier class behind for the head to
        // ignore.
        DruckKlasse(f.vorher);
        Markieren(f.klassen);
        FormA->CbDrSpalt->setCurrentText("3");
        FormA->SpinEdDrBoote->SetValue(5);
        const ModelPage &p = VorschauKlick(22).Pages.at(0);
        EXPECT_EQ(Z(p, "tiLaKlasse1").Text, f.zeile);
        EXPECT_EQ(Z(p, "chLaBemerk").Text, f.kopf);
    }
}

TEST_F(CheckListen, CheckOutListInEnglish)
{
    BootK("10", 1, {{"YachtName", "Möwe"}, {"BugNr", "7"}});
    RegattaSetzen({{"Sprache", "Englisch"}});
    // The bow number alone is enough to bring the extra column, and it shows "7" and not the
    // boat's name.
    Haken("BugNr_SNr", true);
    Fertig();
    const ModelPage &p = Vorschau(26, "1").Pages.at(0);
    struct Kopf {
        const char *control, *text;
    } const koepfe[] = {
        {"chLaNat", "Ctry"},          {"chLaSNr", "Sail No"},  {"chLaStm", "Helmsman"},
        {"chLaAuslaufen", "Check-Out"}, {"chLaRueckkehr", "Check-In"},
        {"chLaUnterschrift", "Helmsman`s Signature"}, {"tiLaTitel", "Boat Check-Out / Check-In"},
        {"chLaYachtN", "Bug-Nr"},     {"tiLaDatum", "Date: "}, {"tiSysSeite", "Page: 1"},
    };
    for (const Kopf &k : koepfe)
        EXPECT_EQ(Z(p, k.control).Text, k.text) << k.control;
    EXPECT_EQ(Texte(p, "dtLaYachtN"), QStringList{"7"});
    // The extra column costs the empty box 130 of its width: 401 in the layout without it, 271
    // here.
    EXPECT_NEAR(Z(p, "dtLaLeer").Rect.width(), 271, kEps);
}

// ---------------------------------------------------------------- pictures

// The check-in list, the start check list and the mark sheets in two and three page columns, the
// finishing sheet, the finishing order and the check-out list of 40 boats in two classes: no text
// beyond the paper, cut in its box or printed over another. Pictures of the first pages go into the folder TM_SCREENSHOTS names.
TEST_F(CheckListen, EachSheetPrintsEveryTextWholeAndApart)
{
    // Every third boat goes into class 2, which gives 27 boats in class 1 and 13 in class 2. The
    // long surnames with a number are there to fill their cells.
    for (int i = 1; i <= 40; ++i)
        BootK(QString::number(100 + i), i % 3 == 0 ? 2 : 1,
              {{"StmVName", "Hans"}, {"StmName", QStringLiteral("Mustermann%1").arg(i)}, {"StGeld", 25.0},
               {"ZArt", "U"}, {"CheckIn", i % 2 == 0}});
    for (int i = 1; i <= 12; ++i)
        ErgK(QString::number(100 + i), i % 3 == 0 ? 2 : 1, 2, {{"GesegRang", QString::number(i)}});
    Fertig();
    struct Bild {
        int art;
        const char *name, *spalten;
    } const bilder[] = {{11, "checkin", "Auto"},      {21, "startcheck", "2"},           {23, "bahnmarken", "3"},
                        {22, "zieleinlauf", "Auto"}, {24, "bahnmarken_ohne", "2"}, {25, "zielfolge", "Auto"},
                        {26, "checkout", "Auto"}};
    for (const Bild &b : bilder) {
        DruckArt(b.art);
        Markieren({1, 2});
        // The finishing order is made for one class and one race, so the marking just made is
        // replaced by class 1 and the race that has results.
        if (b.art == 25) {
            DruckKlasse("1");
            DruckRennen("2");
        }
        FormA->CbDrSpalt->setCurrentText(b.spalten);
        FormA->SpinEdDrLeerZ->SetValue(3);
        SCOPED_TRACE(b.name);
        Dlg().QueuePreview();
        // Kinds 23, 24 and 26 open a preview for each of the two marked classes, the others a
        // single one for both. The number queued has to match what the click opens.
        if (b.art == 23 || b.art == 24 || b.art == 26)
            Dlg().QueuePreview(); // once per marked class
        FormA->BtnDrPrev->click();
        HauptfensterAktiv();
        const PageModel &m = DruckVorschau();
        ASSERT_GE(m.PageCount(), 1);
        // Compared with an empty list instead of asking whether it is empty, so a failure prints
        // each finding.
        EXPECT_EQ(Seitenfehler(m), QStringList{});
        SeitenAlsBild(m, QString::fromUtf8(b.name));
    }
}

} // namespace
