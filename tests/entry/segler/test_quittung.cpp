// Receipts from the sailors page: one per marked boat in the order of marking, straight to the
// printer; the receipt's page model (persons up to the crew size, sail number or yacht name, fees,
// the organiser's block, place and date), the organiser's town, a failing receipt and what the
// page shows afterwards.
#include "entry/BueroTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/formular/GitterModi.h"
#include "entry/segler/Quittungen.h"
#include "entry/segler/SeglerFelder.h"
#include "entry/segler/SeglerSeite.h"
#include "lists/formulare/Quittung.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "store/CrewSync.h"
#include "store/Filter.h"

#include <QApplication>
#include <QPrinter>

using namespace tmk;
using namespace tmtest;

namespace {

// Positions come out of a millimetre to pixel conversion and need not be whole numbers, so they
// are compared within this tolerance, not for equality.
constexpr double kEps = 0.01;
const double kRand = 10 * kPxJeMm; // the receipt's left margin

// Fixture with one boat in each of four classes, whose crew sizes are 1, 2, 6 and 4. Every test
// starts on the sailors page in multi-selection, marks boats, triggers the print action and reads
// the page models that the AfterPrint hook collected. The printer only writes a file in the test's
// program folder.
class Quittung : public BueroTest {
protected:
    void SetUp() override
    {
        BueroTest::SetUp();
        // The regatta's date differs on purpose from the 15.06.2024 expected beside the town, so a
        // receipt that mixed up the two dates would fail.
        RegattaSetzen({{"RegDatum", "14.06.2024"}});
        Option->EdEinstClub->setText("Segelverein Hafenstadt");
        // Digits and blanks stand at both ends, so the expected "Kiel" also shows that the town is
        // trimmed.
        Option->EdEinstOrt->setText(" 24103 Kiel 3 ");
        LandAnzeigen = true;
        // Msch_St is the crew size and limits how many persons a receipt names, whatever further
        // names the boat's record holds.
        KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", "1"}});
        KlasseAnlegen(2, {{"KlName", "Pirat"}, {"Msch_St", "2"}});
        KlasseAnlegen(3, {{"KlName", "Drachen"}, {"Msch_St", "6"}});
        KlasseAnlegen(4, {{"KlName", "Folkeboot"}, {"Msch_St", "4"}});
        KlassenLaden();
        // The second person is filled in although the class sails with one. The name must not be
        // printed, which shows that the class decides and not the filled fields.
        Boot("101", 1, {{"StmVName", "Hans"}, {"StmName", "Albers"}, {"StmClub", "SVH"}, {"StGeld", 45.0},
                        {"YachtName", "Flink"}, {"VschVName", "Nicht"}, {"VschName", "Dabei"}});
        Boot("201", 2, {{"StmVName", "Bert"}, {"StmName", "Brandt"}, {"VschVName", "Vera"}, {"VschName", "Berg"},
                        {"VschClub", "KYC"}});
        // The only boat with a late fee (StGeld2), and it has no entry fee. Persons 1 to 3 stand
        // in the boat's own record, persons 4 to 6 are set in the crew table below.
        Boot("301", 3, {{"StmVName", "Carl"}, {"StmName", "Claussen"}, {"VschVName", "Dora"}, {"VschName", "Drei"},
                        {"Vsch2VName", "Emil"}, {"Vsch2Name", "Eck"}, {"Vsch2Club", "BYC"}, {"StGeld2", 10.0}});
        // The class allows four persons but the boat's record names three, so a fourth on the
        // receipt could only be a leftover from another boat.
        Boot("401", 4, {{"StmVName", "Dirk"}, {"StmName", "Dahl"}, {"VschVName", "Fritz"}, {"VschName", "Fink"},
                        {"Vsch2VName", "Gerd"}, {"Vsch2Name", "Gans"}});
        CrewSaetzeErgaenzen();
        CrewSetzen("301", {{"Crew4VName", "Ida"}, {"Crew4Name", "Vier"}, {"Crew4Club", "C4"}, {"Crew5VName", "Jan"},
                           {"Crew5Name", "Fuenf"}, {"Crew6VName", "Kai"}, {"Crew6Name", "Sechs"}, {"Crew6Club", "C6"}});
        // The four-person boat has no crew record.
        CrewSetzen("401", {});
        FormA->PageControl1->SetActivePage(FormA->TSheetSegler);
        FormA->Ed2KlNr->setText("A");
        // In a Qt line edit setText clears the modified flag. It is set again by hand so that the
        // exit handler called next finds the field as if the user had typed "A", the view of all
        // classes.
        FormA->Ed2KlNr->setModified(true);
        Ed2KlNrExit();
        // The button and the mode belong together: the mode routine switches the grid to
        // multi-selection, without which several rows could not be marked.
        FormA->TBtnSeMultiSelect->SetDown(true);
        SeglerMehrfachModus();
        AppPrinter().setOutputFileName(programDir_.file("drucker.pdf"));
        // Runs after each finished receipt and stores a copy of its page model, so the vector's
        // order is the order of printing. A receipt that fails before this point leaves no entry.
        RepQuittungForm->QuickRep1.AfterPrint = [this] { quittungen_.push_back(RepQuittungForm->QuickRep1.Model()); };
    }
    // Marks the boats' rows as clicks with Ctrl do.
    static void Markieren(std::initializer_list<const char *> snrs)
    {
        DbGrid &g = *FormA->cxGridSe;
        for (const char *snr : snrs) {
            // Notes whether the boat was found, so that a missing row is reported with its sail
            // number and does not just lead to one receipt fewer.
            bool da = false;
            for (int i = 0; i < g.RowCount(); ++i)
                if (g.CellText(i, g.ColumnByName("tvGridSeSNr")) == QLatin1String(snr)) {
                    // The row gets the focus before it is marked, as with a real click, so the
                    // boat marked last is also the current record.
                    g.SetFocusedRow(i);
                    g.SelectRow(i);
                    da = true;
                }
            EXPECT_TRUE(da) << snr;
        }
    }
    // The boats marked and their receipts printed through the page's action.
    const std::vector<PageModel> &Drucken(std::initializer_list<const char *> snrs)
    {
        // Empties the result of an earlier call. Callers hold a reference to this same vector, so
        // a second call in a test also changes what the first reference shows.
        quittungen_.clear();
        Markieren(snrs);
        // Qt ignores the trigger of a disabled action, so this check explains an otherwise
        // puzzling empty result.
        EXPECT_TRUE(MainForm->ActSegQuittung->isEnabled());
        MainForm->ActSegQuittung->trigger();
        QApplication::processEvents();
        return quittungen_;
    }
    // Returns the printed text, or "<keiner>" when the control is not on the page. That keeps a
    // control left out apart from one printed with an empty text.
    static QString Text(const ModelPage &p, const char *control)
    {
        const PageItem *i = p.Find(QLatin1String(control));
        return i ? i->Text : QStringLiteral("<keiner>");
    }
    // Lists the persons printed as "name / club" and skips those not on the page. A person without
    // a club ends in "/ ", as in "Bert Brandt / ".
    static QStringList Personen(const ModelPage &p)
    {
        QStringList z;
        // Asks for all six places whatever the crew size, so that a person too many shows up in
        // the list.
        for (int n = 1; n <= 6; ++n)
            if (const PageItem *i = p.Find(QStringLiteral("dtLaPerson%1").arg(n)))
                z << i->Text + " / " + Text(p, QStringLiteral("dtLaClub%1").arg(n).toLatin1().constData());
        return z;
    }

    std::vector<PageModel> quittungen_;
};

// The boats are marked in neither ascending nor descending order, so receipts sorted by sail
// number would fail.
TEST_F(Quittung, OneReceiptPerMarkedBoatInTheOrderOfMarking)
{
    const auto &q = Drucken({"301", "101", "201"});
    ASSERT_EQ(q.size(), 3u);
    QStringList reihe;
    for (const PageModel &m : q) {
        ASSERT_EQ(m.PageCount(), 1);
        reihe << Text(m.Pages[0], "dtLaSNr");
    }
    EXPECT_EQ(reihe, (QStringList{"301", "101", "201"}));

    // Index 1 is boat 101, the second one marked; 301 is at 0 and 201 at 2.
    const ModelPage &p = q[1].Pages[0];
    EXPECT_EQ(Text(p, "dtLaTitel"), "Bestätigung  /  Quittung");
    EXPECT_EQ(p.Find("dtLaTitel")->Font.pointSizeF(), 18);
    EXPECT_TRUE(p.Find("dtLaTitel")->Font.bold());
    EXPECT_EQ(p.Find("dtLaHatAm")->Font.pointSizeF(), 12);
    // A one-person class: the helmsman alone, with the club of his field.
    EXPECT_EQ(Personen(p), QStringList{"Hans Albers / SVH"});
    EXPECT_EQ(Text(p, "dtLaSNrText"), "mit der Segel-Nr.");
    EXPECT_EQ(Text(p, "dtLaNat"), "GER");
    EXPECT_EQ(Text(p, "dtLaDatum"), "14.06.2024");
    EXPECT_EQ(Text(p, "dtLaRegatta"), "Hafenregatta 2024");
    EXPECT_EQ(Text(p, "dtLaInDer"), "in der Wertungsklasse");
    EXPECT_EQ(Text(p, "dtLaKlasse"), "Laser");
    EXPECT_EQ(Text(p, "dtLaTeilgenommen"), "teilgenommen.");
    EXPECT_EQ(Text(p, "dtLaGeldText"), "An Meldegeld wurden");
    EXPECT_EQ(Text(p, "dtLaGeld"), "45,00");
    // Amounts are aligned to the right and end 306 from the margin. The late fee is held to the
    // same edge in the next test, so the two stand in one column.
    EXPECT_NEAR(p.Find("dtLaGeld")->Rect.right(), kRand + 306, kEps);
    EXPECT_EQ(p.Find("dtLaGeld")->Alignment & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(Text(p, "dtLaGeldEuro"), "Euro  bezahlt.");
    EXPECT_EQ(p.Find("dtLaNmText"), nullptr) << "no late fee";
    EXPECT_EQ(Text(p, "dtLaVeranst"), "Segelverein Hafenstadt / SVH");
    EXPECT_EQ(Text(p, "dtLaOrtDatum"), "Kiel, den 15.06.2024");
    EXPECT_EQ(Text(p, "dtLaUnterschrift"), "Unterschrift  /  Stempel");

    // Two persons for a two-person class; no fee is "0,00".
    EXPECT_EQ(Personen(q[2].Pages[0]), (QStringList{"Bert Brandt / ", "Vera Berg / KYC"}));
    EXPECT_EQ(Text(q[2].Pages[0], "dtLaGeld"), "0,00");
    // Six persons, 4 to 6 from the crew table.
    EXPECT_EQ(Personen(q[0].Pages[0]), (QStringList{"Carl Claussen / ", "Dora Drei / ", "Emil Eck / BYC",
                                                    "Ida Vier / C4", "Jan Fuenf / ", "Kai Sechs / C6"}));
    // The crew table is still linked by the boat's key after printing, so it goes on following the
    // current boat.
    EXPECT_EQ(DataModule2->Crew.MasterFields(), "SSNr");

    // Afterwards nothing is marked and the shared fields of the panel are locked again.
    EXPECT_EQ(FormA->cxGridSe->SelectedRowCount(), 0);
    EXPECT_FALSE(FormA->EdPKl->isEnabled());
    EXPECT_FALSE(qobject_cast<QWidget *>(FormA->SeglerFelder.value("EdStGeld"))->isEnabled());
    EXPECT_FALSE(MainForm->ActSegQuittung->isEnabled());
    EXPECT_EQ(FormA->DruckReport, &RepQuittungForm->QuickRep1);
}

TEST_F(Quittung, ALateFeeMovesTheOrganiserDown)
{
    const auto &q = Drucken({"301", "101"});
    ASSERT_EQ(q.size(), 2u);
    // With a late fee the organiser's block, the place line and the signature each stand 30 lower:
    // 240 becomes 270, 305 becomes 335 and 321 becomes 351.
    struct Fall {
        size_t quittung;
        bool nm;
        double veranst, ort, unterschrift; // tops in the band
    } const faelle[] = {{0, true, 270, 335, 351}, {1, false, 240, 305, 321}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.quittung);
        const ModelPage &p = q[f.quittung].Pages[0];
        // The sail-number line stands 16 below the band's top.
        const double band = p.Find("dtLaSNrText")->Rect.top() - 16;
        EXPECT_NEAR(p.Find("dtLaVeranstText")->Rect.top() - band, f.veranst, kEps);
        EXPECT_NEAR(p.Find("dtLaOrtDatum")->Rect.top() - band, f.ort, kEps);
        EXPECT_NEAR(p.Find("dtLaPunkte")->Rect.top() - band, f.ort, kEps);
        EXPECT_NEAR(p.Find("dtLaUnterschrift")->Rect.top() - band, f.unterschrift, kEps);
        // Checked in both directions: boat 101 is printed after 301 and must not keep its late fee
        // line.
        EXPECT_EQ(p.Find("dtLaNmText") != nullptr, f.nm);
        if (f.nm) {
            EXPECT_EQ(Text(p, "dtLaNmText"), "An Nachmeldegeld wurden");
            EXPECT_EQ(Text(p, "dtLaNm"), "10,00");
            EXPECT_NEAR(p.Find("dtLaNm")->Rect.right(), kRand + 306, kEps);
            EXPECT_EQ(Text(p, "dtLaNmEuro"), "Euro bezahlt");
        }
    }
}

TEST_F(Quittung, SailNumberNationAndYachtNameByTheOptions)
{
    // Without the nation the sail number moves from 305 to 265, the place the nation would take.
    // With the yacht name alone, nation and sail number both go, even though the nation is
    // switched on.
    struct Fall {
        bool land, yacht, nurYacht;
        const char *nat;         // nullptr: not printed
        double snr;              // left of the sail number, 0: not printed
        const char *yachtText;   // caption, nullptr: not printed
        double yachtTextLinks, yachtLinks;
    } const faelle[] = {
        {false, false, false, nullptr, 265, nullptr, 0, 0},
        {true, false, false, "GER", 305, nullptr, 0, 0},
        {true, true, false, "GER", 305, "Yachtname:", 420, 510},
        {true, true, true, nullptr, 0, "mit der Yacht", 56, 264},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.land) + std::to_string(f.yacht) + std::to_string(f.nurYacht));
        LandAnzeigen = f.land;
        Option->CBYachtName->setChecked(f.yacht);
        Option->CBYachtNameDr->setChecked(f.nurYacht);
        // Printing clears the marks, so each case marks the boat afresh.
        const auto &q = Drucken({"101"});
        ASSERT_EQ(q.size(), 1u);
        const ModelPage &p = q[0].Pages[0];
        EXPECT_EQ(p.Find("dtLaNat") != nullptr, f.nat != nullptr);
        if (f.nat) {
            EXPECT_NEAR(p.Find("dtLaNat")->Rect.left(), kRand + 265, kEps);
        }
        EXPECT_EQ(p.Find("dtLaSNr") != nullptr, f.snr > 0);
        EXPECT_EQ(p.Find("dtLaSNrText") != nullptr, f.snr > 0);
        if (f.snr > 0) {
            EXPECT_NEAR(p.Find("dtLaSNr")->Rect.left(), kRand + f.snr, kEps);
        }
        EXPECT_EQ(p.Find("dtLaYacht") != nullptr, f.yachtText != nullptr);
        if (f.yachtText) {
            EXPECT_EQ(Text(p, "dtLaYachtText"), f.yachtText);
            EXPECT_NEAR(p.Find("dtLaYachtText")->Rect.left(), kRand + f.yachtTextLinks, kEps);
            EXPECT_EQ(Text(p, "dtLaYacht"), "Flink");
            EXPECT_NEAR(p.Find("dtLaYacht")->Rect.left(), kRand + f.yachtLinks, kEps);
        }
    }
}

TEST_F(Quittung, NoPersonOfAnEarlierReceiptOnALaterOne)
{
    // After a six-person boat, a four-person boat without a crew record has no fourth person.
    const auto &q = Drucken({"301", "401"});
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(Personen(q[1].Pages[0]), (QStringList{"Dirk Dahl / ", "Fritz Fink / ", "Gerd Gans / "}));
    // Nor once the crew table is closed: the earlier receipt's persons 4 to 6 do not stay.
    Drucken({"301"});
    // With the table closed there are no crew fields to read, so persons 4 to 6 must be cleared
    // and not merely overwritten.
    DataModule2->Crew.Close();
    const auto &r = Drucken({"401"});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Personen(r[0].Pages[0]), (QStringList{"Dirk Dahl / ", "Fritz Fink / ", "Gerd Gans / "}));
}

TEST_F(Quittung, TheOrganisersTownLosesWhatIsNoLetterAtItsEnds)
{
    const QString fehlt = QStringLiteral("Der Ort des Veranstalters fehlt!\rBitte geben Sie unter \"Optionen - "
                                         "Veranstalter\" den Ort des veranstaltenden Clubs ein.");
    // Umlauts and ß count as letters at either end, and a blank inside the name stays, as in "Bad
    // Tölz". "1234" has no letter left and is treated like an empty town.
    struct Fall {
        const char *ort, *gedruckt;
        bool warnung;
    } const faelle[] = {
        {" 24103 Kiel 3 ", "Kiel", false}, {"Überlingen", "Überlingen", false}, {"88662 Überlingen", "Überlingen", false},
        {"Neuß 2", "Neuß", false},         {"(Bad Tölz)", "Bad Tölz", false},   {"Lübeck", "Lübeck", false},
        {"1234", "", true},                {"", "", true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ort);
        Option->EdEinstOrt->setText(QString::fromUtf8(f.ort));
        // The expected box has to be registered before printing, because the warning comes up
        // during the print action.
        if (f.warnung)
            Dlg().Expect({MrOk, fehlt, {}, MsgKind::Warning, MsgButtons::Ok});
        const auto &q = Drucken({"101"});
        ASSERT_EQ(q.size(), 1u) << "the receipt is printed all the same";
        // Without a town the line still carries the date and begins with the comma: ", den
        // 15.06.2024".
        EXPECT_EQ(Text(q[0].Pages[0], "dtLaOrtDatum"), QString::fromUtf8(f.gedruckt) + ", den 15.06.2024");
        EXPECT_EQ(RepQuittungForm->QuittOrt, QString::fromUtf8(f.gedruckt));
    }
}

TEST_F(Quittung, AReceiptThatFailsShows422AndTheOthersArePrinted)
{
    Report &r = RepQuittungForm->QuickRep1;
    int laeufe = 0;
    // Keeps the report's own handler, both to call it in the runs that should succeed and to put
    // it back afterwards.
    const auto eigenes = r.BeforePrint;
    r.BeforePrint = [&, eigenes](bool &d) {
        // The second run is boat 201; its exception must end this receipt only.
        if (++laeufe == 2)
            throw std::runtime_error("Papierstau");
        eigenes(d);
    };
    Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  422\n"));
    const auto &q = Drucken({"101", "201", "401"});
    // Put back before the ASSERT below, which may leave the test early. The replacement refers to
    // the local counter and must not outlive it.
    r.BeforePrint = eigenes;
    // Three runs for two receipts: the loop went on to 401 after the failure.
    EXPECT_EQ(laeufe, 3);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(Text(q[0].Pages[0], "dtLaSNr"), "101");
    EXPECT_EQ(Text(q[1].Pages[0], "dtLaSNr"), "401");
    EXPECT_EQ(FormA->cxGridSe->SelectedRowCount(), 0);
}

TEST_F(Quittung, APrinterThatCannotStartShows422ForEachReceipt)
{
    // The folder "fehlt" is not there, so the output file cannot be opened and no run gets as far
    // as the AfterPrint hook.
    AppPrinter().setOutputFileName(programDir_.file("fehlt/drucker.pdf"));
    Dlg().ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  422\n")).ExpectBoxContaining(QStringLiteral("Fehler-Nr.:  422\n"));
    EXPECT_TRUE(Drucken({"101", "201"}).empty());
    EXPECT_EQ(FormA->cxGridSe->SelectedRowCount(), 0);
}

// A receipt with the yacht name: no text beyond the paper, cut in its box or printed over
// another. A picture of it goes into the folder TM_SCREENSHOTS names.
TEST_F(Quittung, AReceiptPrintsEveryTextWholeAndApart)
{
    Option->CBYachtName->setChecked(true);
    // Boat 301 fills the page most, with six persons and a late fee line that pushes the lower
    // part down.
    const auto &q = Drucken({"301"});
    ASSERT_EQ(q.size(), 1u);
    ASSERT_EQ(q[0].PageCount(), 1);
    // Compared with an empty list, so that a failure prints the faults found.
    EXPECT_EQ(Seitenfehler(q[0]), QStringList{});
    SeitenAlsBild(q[0], "quittung");
}

} // namespace
