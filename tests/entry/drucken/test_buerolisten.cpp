// The club list (kind 13) and the entry-fee account (kind 14) through the print page: the page
// models of their previews, the club look-up in the club database, the fee columns by payment
// kind, the late fees and totals, and what the fee list leaves behind.
#include "entry/BueroTestHilfe.h"
#include "entry/drucken/DruckTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/formular/Seitenwechsel.h"
#include "lists/DruckWerte.h"
#include "lists/formulare/ClubListe.h"
#include "lists/formulare/Startgelder.h"
#include "platform/db/TableFile.h"
#include "store/CrewSync.h"
#include "store/Filter.h"
#include "store/Stammdaten.h"
#include "support/DateigruppeTestHilfe.h"

#include <QApplication>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

constexpr double kEps = 0.01;

class Buero : public BueroTest {
protected:
    // The classes loaded, the print page entered, the kind chosen, class 1 typed and the preview
    // clicked: the page model of the run.
    const PageModel &Vorschau(int art, Report &r)
    {
        KlassenLaden();
        FormA->PageControl1->SetActivePage(FormA->TSheetDrucken);
        PageControl1Change();
        DruckArt(art);
        DruckKlasse(QStringLiteral("1"));
        Dlg().QueuePreview();
        FormA->BtnDrPrev->click();
        QApplication::processEvents();
        return r.Model();
    }

    // A club database of these records (abbreviation, number, name), opened as the user opens it.
    void ClubsOeffnen(const QList<QStringList> &clubs)
    {
        const QString datei = programDir_.file("Clubs-Test.db");
        Table t(QStringLiteral("Anlegen"));
        t.SetTableName(datei);
        t.FieldDefsList() = ClubsFelder();
        t.CreateTable();
        t.Open();
        QHash<QString, int> zaehler;
        for (const QStringList &c : clubs) {
            t.Append();
            // The key the club rules build: the abbreviation in 8 characters and a running number.
            t.FieldByName("ClubIndex").SetAsString(c[0].toUpper().leftJustified(8) +
                                                   QString::number(++zaehler[c[0].toUpper()]).rightJustified(2, '0'));
            t.FieldByName("Club").SetAsString(c[0]);
            t.FieldByName("DSVNr").SetAsString(c[1]);
            t.FieldByName("ClubName").SetAsString(c[2]);
            t.Post();
        }
        t.Close();
        Dlg().QueueFile(datei);
        ClOeffnen();
        ASSERT_TRUE(DataModule2->Clubs.Active());
    }

    // Each printed line of the club list: club | number | name.
    static QStringList ClubZeilen(const ModelPage &p)
    {
        QStringList z;
        const auto club = p.FindAll("dtLaClub"), dsv = p.FindAll("dtLaDSV"), name = p.FindAll("dtLaName");
        for (size_t i = 0; i < club.size(); ++i)
            z << club[i]->Text + " | " + (i < dsv.size() ? dsv[i]->Text : "?") + " | " +
                     (i < name.size() ? name[i]->Text : "?");
        return z;
    }
};

// ---------------------------------------------------------------- club list

TEST_F(Buero, TheClubListNamesEachClubAndNumberOnceAndLooksTheNameUp)
{
    ClubsOeffnen({{"KYC", "B 001", "Kieler Yacht-Club"},
                  {"KYC", "B 002", "Kieler Yacht-Club Zwei"},
                  {"SCA", "123", "Segel-Club Alster"},
                  {"SCA", "999", "Segel-Club Anders"},
                  {"ZZZ", "1", "Letzter Club"}});
    KlasseAnlegen(1, {{"KlName", "Pirat"}, {"Msch_St", "3"}});
    KlasseAnlegen(2, {{"KlName", "Laser"}, {"Msch_St", "1"}});
    // Two sailors of "SCA"/"123" and one of "SCA"/"456"; a crew of three sharing one club.
    Boot("1", 1, {{"StmClub", "SCA"}, {"StmDSV", "123"}, {"VschClub", "SCA"}, {"VschDSV", "123"},
                  {"Vsch2Club", "SCA"}, {"Vsch2DSV", "456"}});
    Boot("2", 1, {{"StmClub", "kyc"}, {"StmDSV", "b 002"}, {"VschClub", "ZZZ"}, {"VschDSV", "5"},
                  {"Vsch2Club", "XYZ"}, {"Vsch2DSV", "77"}});
    // Class 2 is for one person: the crew fields of its boats are not the regatta's.
    Boot("3", 2, {{"StmClub", "KYC"}, {"StmDSV", "B 001"}, {"VschClub", "NICHT"}, {"VschDSV", "1"}});
    // Without a class the boat is no sailor of the regatta's lists.
    Boot("4", 0, {{"PKl", ""}, {"StmClub", "OHNE"}, {"StmDSV", "9"}});

    const PageModel &m = Vorschau(13, RepClubsForm->QuickRep1);
    ASSERT_EQ(m.PageCount(), 1);
    const ModelPage &p = m.Pages[0];
    EXPECT_EQ(p.Find("tiLaTitel")->Text, "Segelclubs der Regatta-Segler");
    EXPECT_EQ(p.Find("tiLaTitel")->Font.pointSizeF(), 16);
    EXPECT_TRUE(p.Find("tiLaTitel")->Font.bold());
    EXPECT_EQ(p.Find("tiSysTime")->Text, "Gedruckt:  15.06.2024  10:00");
    EXPECT_EQ(p.Find("tiLaVeranstaltung")->Text, "Hafenregatta 2024");
    EXPECT_EQ(p.Find("tiLaVeranstDatum")->Text, "Veranstaltungs-Datum: 15.06.2024");
    EXPECT_EQ(p.Find("tiLaVeranstalter")->Text, "SVH");
    for (const char *kopf : {"chLaClub", "chLaDSV", "chLaName"})
        EXPECT_TRUE(p.Find(kopf)->Font.bold()) << kopf;
    EXPECT_EQ(p.Find("chLaName")->Text, "Name des Segelclubs");

    // In the order of a sorted list box: without regard to case, "#" before every letter.
    EXPECT_EQ(ClubZeilen(p), (QStringList{
                                 "KYC | B 001 | Kieler Yacht-Club",
                                 "kyc | b 002 | Kieler Yacht-Club Zwei", // the club's second record has the number
                                 "SCA | 123 | Segel-Club Alster",
                                 "SCA | 456 | ***   Keine Übereinstimmung zwischen Club-Abkürzung und DSV-Nr!",
                                 "XYZ | 77 | ***   Unbekannter Club!",
                                 // Its only records are the database's last, none with the number.
                                 "ZZZ | 5 | ***   Keine Übereinstimmung zwischen Club-Abkürzung und DSV-Nr!",
                             }));
    EXPECT_EQ(ClubListe, (QStringList{"KYC#####B 001", "kyc#####b 002", "SCA#####123##", "SCA#####456##",
                                      "XYZ#####77###", "ZZZ#####5####"}))
        << "the work form's list holds the padded entries";
    EXPECT_EQ(&FormA->ClubListe, &ClubListe);
    EXPECT_NEAR(p.Find("dtLaName")->Rect.left(), 10 * kPxJeMm + 170, kEps);
}

TEST_F(Buero, TheClubListLooksUpAClubAsTheDatabaseHasIt)
{
    ClubsOeffnen({{"BYC", "", "Ohne Nummer"}, {"Wsv", "W 1", "Wassersport-Verein"}, {"WSV", "W 2", "Zweiter"}});
    KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", "1"}});
    struct Fall {
        const char *club, *dsv, *name;
    } const faelle[] = {
        {"BYC", "", "Ohne Nummer"},          {"byc", "1", "***   Keine Übereinstimmung zwischen Club-Abkürzung und DSV-Nr!"},
        {"WSV", "w 1", "Wassersport-Verein"}, {"wsv", "W 2", "Zweiter"},
        {"WS", "W 1", "***   Unbekannter Club!"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.club);
        Table &s = DataModule2->Segler;
        s.SetFiltered(false);
        while (!s.IsEmpty()) {
            s.First();
            s.Delete();
        }
        Boot("1", 1, {{"StmClub", f.club}, {"StmDSV", f.dsv}});
        const ModelPage &p = Vorschau(13, RepClubsForm->QuickRep1).Pages[0];
        EXPECT_EQ(ClubZeilen(p), QStringList{QString("%1 | %2 | %3").arg(f.club, f.dsv, QString::fromUtf8(f.name))});
    }
}

TEST_F(Buero, TheClubsOfCrewMembersFourToSixReachTheClubList)
{
    ClubsOeffnen({{"SVH", "1", "Segelverein Hafen"}});
    KlasseAnlegen(1, {{"KlName", "Drachen"}, {"Msch_St", "5"}});
    Boot("1", 1, {{"StmClub", "SVH"}, {"StmDSV", "1"}, {"Vsch2Club", "DREI"}, {"Vsch2DSV", "3"}});
    Boot("2", 1, {{"StmClub", "SVH"}, {"StmDSV", "1"}});
    CrewSaetzeErgaenzen();
    // Person 6 is beyond the class's crew of five.
    CrewSetzen("1", {{"Crew4Club", "VIER"}, {"Crew4DSV", "4"}, {"Crew5Club", "FUENF"}, {"Crew5DSV", "5"},
                     {"Crew6Club", "SECHS"}, {"Crew6DSV", "6"}});
    const ModelPage &p = Vorschau(13, RepClubsForm->QuickRep1).Pages[0];
    QStringList clubs;
    for (const PageItem *i : p.FindAll("dtLaClub"))
        clubs << i->Text;
    EXPECT_EQ(clubs, (QStringList{"DREI", "FUENF", "SVH", "VIER"}));
    EXPECT_EQ(DataModule2->Crew.MasterFields(), "SSNr") << "the crew table follows the sailor again";
}

TEST_F(Buero, WithoutTheClubDatabaseTheLinesNameClubAndNumberOnly)
{
    KlasseAnlegen(1, {{"KlName", "Laser"}, {"Msch_St", "1"}});
    Boot("1", 1, {{"StmClub", "SCA"}, {"StmDSV", "123"}});
    ClSchliessen();
    ASSERT_FALSE(DataModule2->Clubs.Active());
    EXPECT_EQ(ClubZeilen(Vorschau(13, RepClubsForm->QuickRep1).Pages[0]), QStringList{"SCA | 123 | "});
}

// ---------------------------------------------------------------- entry fees

class Meldegeld : public Buero {
protected:
    // The cells of each printed row: class line, late-fee line or totals.
    static QStringList Zeile(const ModelPage &p, const char *praefix, size_t n = 0)
    {
        QStringList z;
        for (const char *s : {"Boote", "NichtBez", "Frei", "Bar", "Scheck", "Ueberw", "Summe"}) {
            const auto items = p.FindAll(QString::fromLatin1(praefix) + QString::fromLatin1(s));
            z << (n < items.size() ? items[n]->Text : QStringLiteral("-"));
        }
        return z;
    }
};

TEST_F(Meldegeld, EachPaymentKindCountsInItsColumn)
{
    KlasseAnlegen(1, {{"KlName", "Opti A"}});
    Boot("1", 1);
    struct Fall {
        const char *zart;
        double geld;
        QStringList zeile; // boats, not paid, exempt, cash, cheque, transfer, sum
    } const faelle[] = {
        {"F", 0, {"1", "0", "1", "", "", "", "0,00"}},
        {"F", 40, {"1", "0", "0", "40,00", "", "", "40,00"}},
        {"", 0, {"1", "1", "0", "", "", "", "0,00"}},
        {"", 25, {"1", "0", "0", "25,00", "", "", "25,00"}},
        {"X", 30, {"1", "0", "0", "", "", "", "0,00"}},
        {"S", 150, {"1", "0", "0", "", "150,00", "", "150,00"}},
        {"B", 12.5, {"1", "0", "0", "12,50", "", "", "12,50"}},
        {"U", 20, {"1", "0", "0", "", "", "20,00", "20,00"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.zart) + " " + std::to_string(f.geld));
        // Written as an import writes it: "X" is no kind the sailors page offers.
        BootAendern("1", {{"ZArt", f.zart}, {"StGeld", f.geld}});
        const ModelPage &p = Vorschau(14, RepStGeldForm->QuickRep1).Pages[0];
        EXPECT_EQ(Zeile(p, "dtLa"), f.zeile);
        EXPECT_EQ(p.Find("dtLaKlNr")->Text, "1");
        EXPECT_EQ(p.Find("dtLaKlName")->Text, "Opti A");
        EXPECT_EQ(p.Find("nmLaText"), nullptr) << "no late fee";
        // The totals always print their sums.
        QStringList summe = f.zeile;
        for (int i = 3; i < 6; ++i)
            if (summe[i].isEmpty())
                summe[i] = "0,00";
        EXPECT_EQ(Zeile(p, "suLa"), summe);
    }
}

TEST_F(Meldegeld, LateFeesClassesAndTotals)
{
    KlasseAnlegen(1, {{"KlName", "Opti A"}});
    KlasseAnlegen(2, {{"KlName", "Opti B"}});
    KlasseAnlegen(3, {{"KlName", "Laser"}});
    // A late fee counts as cash whatever the boat paid its fee with.
    Boot("11", 1, {{"ZArt", "U"}, {"StGeld", 20.0}, {"StGeld2", 10.0}});
    Boot("12", 1, {{"ZArt", "S"}, {"StGeld", 30.0}});
    Boot("21", 2, {{"ZArt", "B"}, {"StGeld", 25.0}});
    Boot("22", 2, {{"ZArt", ""}});
    Boot("31", 3, {{"ZArt", "F"}});
    // Boats without a class are taken without a line and count nowhere.
    Boot("01", 0, {{"PKl", ""}, {"ZArt", "B"}, {"StGeld", 99.0}});
    Boot("02", 0, {{"PKl", ""}, {"ZArt", "B"}, {"StGeld", 99.0}});
    const ModelPage &p = Vorschau(14, RepStGeldForm->QuickRep1).Pages[0];
    EXPECT_EQ(p.Find("tiLaTitel")->Text, "Meldegeld - Abrechnung");
    EXPECT_EQ(p.Find("tiLaVeranstaltung")->Text, "Hafenregatta 2024");
    EXPECT_EQ(p.Find("tiLaVeranstaltung")->Font.pointSizeF(), 13);
    QStringList klassen;
    for (const PageItem *i : p.FindAll("dtLaKlNr"))
        klassen << i->Text;
    EXPECT_EQ(klassen, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Zeile(p, "dtLa", 0), (QStringList{"2", "0", "0", "", "30,00", "20,00", "50,00"}));
    EXPECT_EQ(Zeile(p, "dtLa", 1), (QStringList{"2", "1", "0", "25,00", "", "", "25,00"}));
    EXPECT_EQ(Zeile(p, "dtLa", 2), (QStringList{"1", "0", "1", "", "", "", "0,00"}));
    ASSERT_EQ(p.FindAll("nmLaText").size(), 1u);
    EXPECT_EQ(p.Find("nmLaText")->Text, "Nachmeldegeld");
    EXPECT_EQ(Zeile(p, "nmLa").mid(3), (QStringList{"10,00", "", "", "10,00"}));
    EXPECT_EQ(Zeile(p, "suLa"), (QStringList{"5", "1", "1", "35,00", "30,00", "20,00", "85,00"}));
    EXPECT_EQ(p.Find("suLaText")->Text, "Gesamtsumme");

    // The class band is 20 high above its late line, 28 without.
    const auto zeilen = p.FindAll("dtLaKlNr");
    EXPECT_NEAR(p.Find("nmLaText")->Rect.top() - zeilen[0]->Rect.top(), 20, kEps);
    EXPECT_NEAR(zeilen[2]->Rect.top() - zeilen[1]->Rect.top(), 28, kEps);
    // The totals follow a double rule.
    const auto regel = p.FindAll("suShDoppel");
    ASSERT_EQ(regel.size(), 2u);
    EXPECT_LT(regel[1]->Line.y1(), p.Find("suLaText")->Rect.top());
    // Each amount ends under the end of its head's word.
    EXPECT_NEAR(p.Find("dtLaScheck")->Rect.right(), p.Find("nmLaScheck")->Rect.right(), kEps);
    EXPECT_GT(p.Find("dtLaScheck")->Rect.left(), p.Find("dtLaBar")->Rect.right() - kEps);
    // A total of five digits fits every amount cell, in the bold of the totals too.
    for (const char *zelle : {"suLaBar", "suLaScheck", "suLaUeberw", "suLaSumme"}) {
        const PageItem *i = p.Find(zelle);
        EXPECT_GE(i->Rect.width(), ReportTextWidth(i->Font, "99999,99")) << zelle;
    }
}

TEST_F(Meldegeld, ClassesInTheOrderOfTheirNumbers)
{
    // Entered in an order that neither the key nor the classes' texts keep: 10 to 15 after 2.
    for (const int k : {12, 2, 10, 1, 15, 3})
        KlasseAnlegen(k, {{"KlName", QStringLiteral("Klasse %1").arg(k)}});
    int snr = 100;
    for (const int k : {12, 2, 10, 1, 15, 3, 10})
        Boot(QString::number(++snr), k, {{"ZArt", "B"}, {"StGeld", double(k)}});
    const ModelPage &p = Vorschau(14, RepStGeldForm->QuickRep1).Pages[0];
    QStringList klassen, namen, bar;
    for (const PageItem *i : p.FindAll("dtLaKlNr"))
        klassen << i->Text;
    for (const PageItem *i : p.FindAll("dtLaKlName"))
        namen << i->Text;
    for (const PageItem *i : p.FindAll("dtLaBar"))
        bar << i->Text;
    EXPECT_EQ(klassen, (QStringList{"1", "2", "3", "10", "12", "15"}));
    EXPECT_EQ(namen, (QStringList{"Klasse 1", "Klasse 2", "Klasse 3", "Klasse 10", "Klasse 12", "Klasse 15"}));
    EXPECT_EQ(bar, (QStringList{"1,00", "2,00", "3,00", "20,00", "12,00", "15,00"})) << "each class's fees with it";
    EXPECT_EQ(Zeile(p, "suLa"), (QStringList{"7", "0", "0", "53,00", "0,00", "0,00", "53,00"}));
}

// The regatta moved by the CSV exchange: a class whose boats paid no late fee prints no late line,
// the class with one prints its own.
TEST_F(Meldegeld, AfterTheCsvExchangeOnlyAClassWithALateFeeHasALateLine)
{
    KlasseAnlegen(1, {{"KlName", "Opti A"}});
    KlasseAnlegen(2, {{"KlName", "Opti B"}});
    Boot("11", 1, {{"ZArt", "B"}, {"StGeld", 20.0}});
    Boot("21", 2, {{"ZArt", "B"}, {"StGeld", 20.0}, {"StGeld2", 10.0}});
    KlassenLaden();
    const QString datei = programDir_.file("Hafen.csv");
    Dlg().QueueFile(datei);
    MainForm->ActExportCSVFile->trigger();
    Dlg().ExpectBoxContaining(kSichern, MrNo);
    DateigruppeNeu();
    Dlg().QueueFile(programDir_.file("Hafen_V4.7.csv"));
    Dlg().ExpectBoxContaining("Die Regattadaten wurden erfolgreich aus der CSV-Datei importiert.");
    MainForm->ActImportCSVFile->trigger();

    const ModelPage &p = Vorschau(14, RepStGeldForm->QuickRep1).Pages[0];
    QStringList klassen;
    for (const PageItem *i : p.FindAll("dtLaKlNr"))
        klassen << i->Text;
    ASSERT_EQ(klassen, (QStringList{"1", "2"}));
    ASSERT_EQ(p.FindAll("nmLaText").size(), 1u) << "no \"Nachmeldegeld ... 0,00\" for class 1";
    EXPECT_GT(p.Find("nmLaText")->Rect.top(), p.FindAll("dtLaKlNr")[1]->Rect.top()) << "the late line is class 2's";
    EXPECT_EQ(Zeile(p, "nmLa").mid(3), (QStringList{"10,00", "", "", "10,00"}));
}

TEST_F(Meldegeld, AfterTheRunTheViewIsInItsOrderAndTheOtherViewsAreClosed)
{
    KlasseAnlegen(1, {{"KlName", "Opti A"}});
    Boot("1", 1, {{"ZArt", "B"}, {"StGeld", 20.0}});
    KlassenLaden();
    DruckWerte = TDruckWerte{};
    TDataModule2 &dm = *DataModule2;
    Report &r = RepStGeldForm->QuickRep1;
    // A preview and a PDF file each leave it so.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        dm.KlassDr.Open();
        dm.WfDr.Open();
        FilterSegDrKlasse(2);
        if (lauf == 0) {
            Dlg().QueuePreview();
            r.Preview();
        } else {
            r.ExportPdf(programDir_.file("meldegeld.pdf"));
        }
        EXPECT_EQ(r.Model().Pages[0].Find("dtLaBar")->Text, "20,00") << "all classes, not the filtered one";
        EXPECT_EQ(dm.SegDr.IndexName(), "");
        EXPECT_FALSE(dm.KlassDr.Active());
        EXPECT_FALSE(dm.WfDr.Active());
    }
}

// The club list and the entry-fee account of two classes, clubs known and unknown, every payment
// kind: no text beyond the paper, none cut in its box or printed over another. Pictures of the
// pages go into the folder TM_SCREENSHOTS names.
TEST_F(Buero, TheClubAndFeeListsPrintEveryTextWholeAndApart)
{
    ClubsOeffnen({{"KYC", "B 001", "Kieler Yacht-Club"}, {"SCA", "123", "Segel-Club Alster"}});
    KlasseAnlegen(1, {{"KlName", "Opti A"}, {"Msch_St", "2"}});
    KlasseAnlegen(2, {{"KlName", "Pirat"}, {"Msch_St", "2"}});
    Boot("11", 1, {{"StmClub", "KYC"}, {"StmDSV", "B 001"}, {"ZArt", "U"}, {"StGeld", 20.0}, {"StGeld2", 10.0}});
    Boot("12", 1, {{"StmClub", "SCA"}, {"StmDSV", "123"}, {"VschClub", "SCA"}, {"VschDSV", "9"}, {"ZArt", "S"},
                   {"StGeld", 30.0}});
    Boot("21", 2, {{"StmClub", "XYZ"}, {"StmDSV", "1"}, {"ZArt", "B"}, {"StGeld", 234.5}});
    const struct {
        int art;
        Report &r;
        const char *name, *text; // a text the page must hold
    } listen[] = {{13, RepClubsForm->QuickRep1, "clubliste", "Segel-Club Alster"},
                  {14, RepStGeldForm->QuickRep1, "meldegeld", "234,50"}};
    for (const auto &l : listen) {
        SCOPED_TRACE(l.name);
        const PageModel &m = Vorschau(l.art, l.r);
        ASSERT_EQ(m.PageCount(), 1);
        EXPECT_TRUE(m.Pages[0].FindText(QString::fromUtf8(l.text))) << l.text;
        EXPECT_EQ(Seitenfehler(m), QStringList{});
        SeitenAlsBild(m, QString::fromUtf8(l.name));
    }
}

} // namespace
