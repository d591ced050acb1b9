// Copying marked sailors between the regatta and the sailor master file on the page "Stammdaten":
// the rows are marked in the grids and the tool buttons clicked, as a user does.
#include "entry/LaufTestHilfe.h"

#include "app/Hauptfenster.h"
#include "entry/formular/GitterModi.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ToolButtons.h"
#include "store/Filter.h"
#include "store/StammTransfer.h"
#include "store/Stammdaten.h"
#include "support/TestSupport.h"
#include "support/Bildpruefung.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

using namespace tmk;
using namespace tmtest;

namespace {

class StammTransfer : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        ASSERT_TRUE(HauptfensterZeigen());
        KlasseAnlegen(1, {{"KlName", "Opti A"}});
        KlassenLaden();
        Table &r = DataModule2->Regatta;
        r.Edit();
        r.FieldByName("RegName").SetAsString("Kieler Herbstpokal");
        r.FieldByName("RegDatum").SetAsString("14.10.2023");
        r.Post();
        StammDatei = dir_.file("x.db");
        Dlg().QueueFile(dir_.file("Stamm.db"));
        StaNeu();
        ASSERT_TRUE(DataModule2->Stamm.Active());
    }

    // A master record of a helmsman, keyed as the master file keys him.
    static void Stamm(const QString &name, const QString &vorname, const QString &nat, const QString &snr,
                      Felder mehr = {})
    {
        Table &st = DataModule2->Stamm;
        st.Append();
        Setzen(st, {{"IndName", name + vorname}, {"StmName", name}, {"StmVName", vorname}, {"Nat", nat},
                    {"SNr", snr}, {"SSNr", snr.rightJustified(10)}});
        Setzen(st, mehr);
        st.Post();
    }
    // A regatta boat with its key as given.
    static void Boot(const QString &ssnr, const QString &name, const QString &vorname, Felder mehr = {})
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = DataModule2->Segler;
        s.SetFiltered(false);
        s.Append();
        Setzen(s, {{"SSNr", ssnr}, {"Nat", ssnr.mid(12, 3).remove('#')}, {"SNr", ssnr.mid(2, 10).trimmed()},
                   {"StmName", name}, {"StmVName", vorname}});
        Setzen(s, mehr);
        s.Post();
    }

    static void Seite()
    {
        PageControl &pc = *FormA->PageControl1;
        QTabBar *bar = pc.tabBar();
        QApplication::processEvents();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pc.indexOf(FormA->TSheetStammdaten)).center());
        ASSERT_EQ(pc.ActivePage(), FormA->TSheetStammdaten);
        DataModule2->SeSta.Refresh();
    }
    // Marks the rows whose column shows these texts, in this order, as clicks with Ctrl would.
    static void Markieren(DbGrid &g, const char *spalte, const QStringList &texte)
    {
        g.ClearSelection();
        DbGridColumn *c = g.ColumnByName(QLatin1String(spalte));
        for (const QString &t : texte)
            for (int i = 0; i < g.RowCount(); ++i)
                if (g.CellText(i, c) == t)
                    g.SelectRow(i);
        QApplication::processEvents();
    }
    static void Klicken(QToolButton *knopf)
    {
        ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString();
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Regatta to master file: the marked rows of the regatta's grid.
    void InDenStamm(const QStringList &segelNummern)
    {
        Markieren(*FormA->cxGridStaSe, "tvGridStaSeSNr", segelNummern);
        Klicken(FormA->TBtnSeToStamm);
    }
    // Master file to regatta: the grid in multi-selection, the marked rows of the master grid.
    void InDieRegatta(const QStringList &segelNummern)
    {
        if (!FormA->TBtnStaMultSel->Down())
            Klicken(FormA->TBtnStaMultSel);
        Markieren(*FormA->cxGridStamm, "tvGridStammSNr", segelNummern);
        Klicken(FormA->TBtnStammToSe);
    }

    static QList<QStringList> Werte(Table &t, const QStringList &felder)
    {
        QList<QStringList> out;
        Table probe("Probe");
        probe.SetTableName(t.FilePath());
        probe.Open();
        for (probe.First(); !probe.Eof(); probe.Next()) {
            QStringList z;
            for (const QString &f : felder)
                z << probe.FieldByName(f).AsString();
            out << z;
        }
        return out;
    }

    TempDir dir_;
};

} // namespace

TEST_F(StammTransfer, RegattaSailorsGoIntoTheMasterFile)
{
    Stamm("Müller", "Hans", "GER", "5", {{"ILC", 1.1}, {"GPH", 600.0}, {"KlName", "Laser"}, {"Reserve", "x"}});
    Stamm("Weber", "Eva", "GER", "9", {{"KlName", "Laser"}});
    Boot("00         7GER&&&0100", "  Müller", "Hans",
         {{"PKl", "1"}, {"ILC", 0.0}, {"GPH", 612.5}, {"YachtName", "Möwe"}, {"StmClub", "KYC"}, {"VschName", "Jens"}});
    Boot("00         9GER&&&0000", "Weber", "Eva", {{"YachtName", "Seeadler"}});
    Boot("00         3DEN&&&0000", "Sørensen", "Mads", {{"Boot", "Folkeboot"}});
    Seite();
    InDenStamm({"7", "9", "3"});

    const QStringList felder = {"IndName", "StmName", "StmVName", "Nat", "SNr", "SSNr", "YachtName", "StmClub",
                                "VschName", "Boot", "ILC", "GPH", "KlName", "RegName", "RegDatum", "Reserve"};
    EXPECT_EQ(Werte(DataModule2->Stamm, felder),
              (QList<QStringList>{
                  // the leading blanks of the surname do not count: the record of the same name
                  {"MüllerHans", "Müller", "Hans", "GER", "7", "         7", "Möwe", "KYC", "Jens", "", "1,1", "612,5",
                   "Opti A", "Kieler Herbstpokal", "14.10.2023", ""},
                  // without a primary class the class name stays
                  {"WeberEva", "Weber", "Eva", "GER", "9", "         9", "Seeadler", "", "", "", "", "", "Laser",
                   "Kieler Herbstpokal", "14.10.2023", ""},
                  {"SørensenMads", "Sørensen", "Mads", "DEN", "3", "         3", "", "", "", "Folkeboot", "", "", "",
                   "Kieler Herbstpokal", "14.10.2023", ""}}));
    EXPECT_EQ(FormA->cxGridStaSe->SelectedRowCount(), 0) << "the marks are gone";

    // Copied again from another regatta: still one record, naming the last regatta.
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("RegName").SetAsString("Warnemünder Woche");
    r.Post();
    InDenStamm({"9"});
    const QList<QStringList> nachher = Werte(DataModule2->Stamm, {"IndName", "RegName"});
    EXPECT_EQ(nachher.size(), 3);
    EXPECT_EQ(nachher[1], (QStringList{"WeberEva", "Warnemünder Woche"}));
}

// A primary class that names no class of the regatta gives no class name: the master record
// keeps its own, as for a boat without a primary class.
TEST_F(StammTransfer, APrimaryClassThatIsNoClassOfTheRegattaKeepsTheMastersClassName)
{
    const struct {
        const char *pkl;
        const char *klName;
    } faelle[] = {{"1", "Opti A"}, {"99", "Laser"}, {"x", "Laser"}, {"0", "Laser"}, {"7", "Laser"}};
    int n = 0;
    for (const auto &f : faelle) {
        const QString snr = QString::number(++n);
        Stamm(QStringLiteral("Segler%1").arg(n), "S", "GER", snr, {{"KlName", "Laser"}});
        Boot(QStringLiteral("00%1GER&&&0000").arg(snr, 10), QStringLiteral("Segler%1").arg(n), "S", {{"PKl", f.pkl}});
    }
    Seite();
    QStringList alle;
    for (int i = 1; i <= n; ++i)
        alle << QString::number(i);
    InDenStamm(alle);
    QStringList namen;
    for (const QStringList &z : Werte(DataModule2->Stamm, {"IndName", "KlName"}))
        namen << z.join("=");
    namen.sort();
    EXPECT_EQ(namen, (QStringList{"Segler1S=Opti A", "Segler2S=Laser", "Segler3S=Laser", "Segler4S=Laser",
                                  "Segler5S=Laser"}));
}

TEST_F(StammTransfer, MasterRecordsComeIntoTheRegattaWithANewKey)
{
    // Hans Müller sails already, under the first key of his sail number; the second is taken too.
    Boot("00        12GER&&&0000", "Müller", "Hans",
         {{"PKl", "1"}, {"SK1", "2"}, {"ILC", 1.05}, {"CheckIn", true}, {"MeldeKarte", true}});
    Boot("00        12GER&&&0001", "Schmidt", "Uwe");
    Stamm("MÜLLER", "hans", "GER", "12", {{"ILC", 0.0}, {"GPH", 590.0}, {"YachtName", "Neue Möwe"}});
    Stamm("Kühl", "Jannik", "", "123", {{"Boot", "Laser"}, {"StmEMail", "j@example.org"}});
    Seite();
    const qsizetype vorher = Werte(DataModule2->Segler, {"SSNr"}).size();
    InDieRegatta({"12", "123"});

    const QList<QStringList> boote =
        Werte(DataModule2->Segler, {"SSNr", "StmName", "StmVName", "SNr", "Nat", "PKl", "SK1", "ILC", "GPH", "YachtName",
                                    "CheckIn", "MeldeKarte", "Boot", "StmEMail"});
    EXPECT_EQ(boote.size(), vorher + 1) << "one boat added, one updated";
    EXPECT_EQ(boote,
              (QList<QStringList>{
                  {"00        12GER&&&0001", "Schmidt", "Uwe", "12", "GER", "", "", "", "", "", "False", "False", "", ""},
                  // his boat: the first free counter (its own key counts as taken), no classes, ILC kept
                  {"00        12GER&&&0002", "Müller", "Hans", "12", "GER", "", "", "1,05", "590", "Neue Möwe", "False",
                   "False", "", ""},
                  // an empty nation: "###" in the key
                  {"00       123###&&&0000", "Kühl", "Jannik", "123", "", "", "", "", "", "", "False", "False", "Laser",
                   "j@example.org"}}));
    EXPECT_EQ(FormA->cxGridStamm->SelectedRowCount(), 0);
    EXPECT_FALSE(SpeichernStatus(0)) << "the regatta is modified";
}

// A boat whose key changes keeps its results and its crew record.
TEST_F(StammTransfer, ABoatThatGetsANewKeyKeepsItsResultsAndCrew)
{
    const QString alt = "00        12GER&&&0100";
    const QString neu = "00        12GER&&&0000";
    Boot(alt, "Müller", "Hans", {{"PKl", "1"}});
    Ergebnis("12", 1, {{"SSNr", alt}, {"GesegRang", "2"}});
    Ergebnis("12", 2, {{"SSNr", alt}, {"DNF", "DNF"}});
    {
        Table &c = DataModule2->Crew;
        const QString link = c.MasterFields();
        c.SetMasterFields(QString());
        c.Append();
        Setzen(c, {{"SSNr", alt}, {"Crew4Name", "Vierter"}});
        c.Post();
        c.SetMasterFields(link);
    }
    Stamm("Müller", "Hans", "GER", "12");
    Seite();
    InDieRegatta({"12"});

    EXPECT_EQ(Werte(DataModule2->Segler, {"SSNr"}), QList<QStringList>{{neu}});
    EXPECT_EQ(Werte(DataModule2->Ergeb, {"SSNr", "Wfx", "GesegRang", "DNF", "SNr", "Nat"}),
              (QList<QStringList>{{neu, "1", "2", "", "12", "GER"}, {neu, "2", "", "DNF", "12", "GER"}}));
    EXPECT_EQ(Werte(DataModule2->Crew, {"SSNr", "Crew4Name"}), (QList<QStringList>{{neu, "Vierter"}}));
}

// When all hundred keys of a sail number and nation are taken, that row is refused with its
// number and the next one is copied.
TEST_F(StammTransfer, AllHundredKeysTakenRefusesThatRowAndCopiesTheNext)
{
    for (int i = 0; i < 100; ++i)
        Boot(QStringLiteral("00        77GER&&&00%1").arg(i, 2, 10, QLatin1Char('0')), "Besetzt", QString::number(i));
    Stamm("Neu", "Nina", "GER", "77");
    Stamm("Frei", "Fritz", "GER", "78");
    Seite();
    Dlg().ExpectBoxContaining("Fehler-Nr.:  767");
    InDieRegatta({"77", "78"});
    const QList<QStringList> boote = Werte(DataModule2->Segler, {"SSNr", "StmName"});
    EXPECT_EQ(boote.size(), 101);
    EXPECT_EQ(boote.last(), (QStringList{"00        78GER&&&0000", "Frei"}));
    EXPECT_FALSE(DataModule2->SeSta.Editing());
}

// With nothing marked, the routines only set the page's actions again.
TEST_F(StammTransfer, NothingMarkedOnlySetsTheActions)
{
    Boot("00         7GER&&&0100", "Müller", "Hans");
    Stamm("Weber", "Eva", "GER", "9");
    Seite();
    FormA->cxGridStaSe->ClearSelection();
    FormA->cxGridStamm->ClearSelection();
    const QList<QStringList> stamm = Werte(DataModule2->Stamm, {"IndName"});
    const QList<QStringList> segler = Werte(DataModule2->Segler, {"SSNr"});
    MainForm->ActStaSaveAs->setEnabled(false);
    MarkierteInStamm();
    EXPECT_TRUE(MainForm->ActStaSaveAs->isEnabled());
    MainForm->ActStaSaveAs->setEnabled(false);
    MarkierteInSegler();
    EXPECT_TRUE(MainForm->ActStaSaveAs->isEnabled());
    EXPECT_EQ(Werte(DataModule2->Stamm, {"IndName"}), stamm);
    EXPECT_EQ(Werte(DataModule2->Segler, {"SSNr"}), segler);
}

// Both grids take several marked rows as a user marks them: a click, Ctrl-clicks and a
// Shift-click for a range; the copy takes every marked boat.
TEST_F(StammTransfer, SeveralRowsAreMarkedWithCtrlAndShiftAndAllAreCopied)
{
    for (const char *snr : {"1", "2", "3", "4", "5"})
        Boot(QStringLiteral("00%1GER&&&0000").arg(QLatin1String(snr), 10), QStringLiteral("Regatta") + snr, "R");
    for (const char *snr : {"6", "7", "8", "9"})
        Stamm(QStringLiteral("Stamm") + snr, "S", "GER", snr);
    Seite();
    const auto klicken = [](DbGrid &g, const char *spalte, const QString &text, Qt::KeyboardModifiers mit) {
        DbGridColumn *c = g.ColumnByName(QLatin1String(spalte));
        for (int i = 0; i < g.RowCount(); ++i)
            if (g.CellText(i, c) == text) {
                const QRect r = g.visualRect(g.GridModel()->index(i, c->LogicalIndex()));
                QTest::mouseClick(g.viewport(), Qt::LeftButton, mit, r.center());
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    };
    // The regatta's grid: 1, Ctrl 3, Ctrl 5; then Ctrl 3 again takes it out.
    DbGrid &se = *FormA->cxGridStaSe;
    klicken(se, "tvGridStaSeSNr", "1", Qt::NoModifier);
    klicken(se, "tvGridStaSeSNr", "3", Qt::ControlModifier);
    klicken(se, "tvGridStaSeSNr", "5", Qt::ControlModifier);
    EXPECT_EQ(se.SelectedRowCount(), 3);
    klicken(se, "tvGridStaSeSNr", "3", Qt::ControlModifier);
    EXPECT_EQ(se.SelectedRowCount(), 2);
    tmtest::Screenshot(MainForm, "stammdaten_mehrere_markiert");
    Klicken(FormA->TBtnSeToStamm);
    QStringList namen;
    for (const QStringList &z : Werte(DataModule2->Stamm, {"StmName"}))
        namen << z.first();
    namen.sort();
    EXPECT_EQ(namen, (QStringList{"Regatta1", "Regatta5", "Stamm6", "Stamm7", "Stamm8", "Stamm9"}));

    // The master grid: 6, then Shift 8 marks 6 to 8.
    DbGrid &st = *FormA->cxGridStamm;
    ASSERT_TRUE(FormA->TBtnStaMultSel->Down());
    klicken(st, "tvGridStammSNr", "6", Qt::NoModifier);
    klicken(st, "tvGridStammSNr", "8", Qt::ShiftModifier);
    EXPECT_EQ(st.SelectedRowCount(), 3);
    Klicken(FormA->TBtnStammToSe);
    QStringList boote;
    for (const QStringList &z : Werte(DataModule2->Segler, {"StmName"}))
        boote << z.first();
    boote.sort();
    EXPECT_EQ(boote, (QStringList{"Regatta1", "Regatta2", "Regatta3", "Regatta4", "Regatta5", "Stamm6", "Stamm7",
                                  "Stamm8"}));
}

// Both grids after copies each way, as a person sees the page: every control inside it and apart,
// captions and field texts whole; a picture goes into the folder TM_SCREENSHOTS names.
TEST_F(StammTransfer, ThePageAfterCopiesEachWayShowsItsControlsWholeAndApart)
{
    Boot("00       101GER&&&0100", "Hansen", "Ole", {{"PKl", "1"}, {"YachtName", "Möwe"}, {"StmClub", "KYC"}});
    Boot("00      9876GER&&&0100", "Petersen", "Lina", {{"PKl", "1"}, {"YachtName", "Seestern"}});
    Stamm("Brandt", "Jörg", "GER", "4711", {{"YachtName", "Störtebeker"}, {"Boot", "Folkeboot"}});
    Stamm("Albrecht", "Claudia", "GER", "6092", {{"YachtName", "Windsbraut"}});
    Seite();
    InDenStamm({"101", "9876"});
    InDieRegatta({"4711", "6092"});
    EXPECT_EQ(FormA->cxGridStamm->RowCount(), 4);
    EXPECT_EQ(FormA->cxGridStaSe->RowCount(), 4);
    QApplication::processEvents();
    EXPECT_EQ(Darstellungsfehler(FormA->TSheetStammdaten), QStringList{});
    BildSpeichern(MainForm, "stammdaten_transfer");
}

// A master file that may only be read (a read-only share) takes no sailor: one box says so with
// the system's reason, however many rows are marked, and the file stays as it was.
TEST_F(StammTransfer, AMasterFileThatMayOnlyBeReadTakesNoSailor)
{
    const QString ordner = dir_.file("nurlesen");
    QDir().mkpath(ordner);
    const QString datei = ordner + "/Stamm.db";
    Stamm("Weber", "Eva", "GER", "9");
    StaSchliessen();
    ASSERT_TRUE(QFile::copy(dir_.file("Stamm.db"), datei));
    const QByteArray vorher = ReadAll(datei);
    Boot("00         7GER&&&0000", "Müller", "Hans");
    Boot("00         9GER&&&0000", "Weber", "Eva", {{"YachtName", "Seeadler"}});
    Schreibgeschuetzt schutz(ordner);
    ASSERT_TRUE(schutz.Wirksam());
    Dlg().QueueFile(datei);
    StaOeffnen();
    ASSERT_TRUE(DataModule2->Stamm.Active());
    Seite();
    Dlg().ExpectBox("Die Seglerstammdatei\n\"" + datei +
                    "\"\nkann nur gelesen werden; Änderungen sind nicht möglich.\n\nDer Zugriff wurde verweigert: "
                    "keine Berechtigung. (Permission denied)");
    InDenStamm({"7", "9"});
    EXPECT_EQ(Dlg().Queued(), 0);
    EXPECT_EQ(DataModule2->Stamm.RecordCount(), 1);
    EXPECT_FALSE(DataModule2->Stamm.Editing());
    StaSchliessen();
    EXPECT_EQ(ReadAll(datei), vorher);
}
