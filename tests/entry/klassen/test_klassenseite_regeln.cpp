// The dataset rules as the classes page meets them: class numbers typed and checked, their
// marks, the defaults of a new class, the boat count while the page shows a class, a number
// still being typed when the regatta is saved, and the deletes that mark the regatta modified.
#include "app/Hauptfenster.h"
#include "entry/formular/Arbeitsformular.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/KlassenTabelle.h"
#include "entry/LaufTestHilfe.h"
#include "support/ProgramFixture.h"
#include "support/RegelnTestHilfe.h"
#include "support/TestSupport.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"

#include <QApplication>
#include <QTest>

using namespace tmk;

namespace {

class Rules : public tmtest::RegelnTestAuf<tmtest::ProgramTest> {
protected:
    void SetUp() override
    {
        RegelnTestAuf::SetUp();
        ASSERT_TRUE(tmtest::HauptfensterZeigen());
    }
    // Types a class number into the classes page and posts, as a user would.
    void NeueKlasse(const QString &nr, const QString &name = "Klasse")
    {
        Table &k = DataModule2->Klassen;
        k.Append();
        Tippen(FormA->EdKlNr, nr);
        Tippen(FormA->EdKlName, name);
        k.Post();
    }
    static void Tippen(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
};

} // namespace

TEST_F(Rules, ANewClassGetsItsDefaultsAndItsMark)
{
    NeueKlasse("3", "Opti");
    EXPECT_TRUE(Klasse[3].Belegt);
    K().First();
    EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 3);
    EXPECT_EQ(K().FieldByName("ZtVersatz").AsString(), QString(24, '0'));
    EXPECT_EQ(K().FieldByName("StartZeit").AsString(), QString("00:00:00").repeated(15));
    EXPECT_EQ(K().FieldByName("Gewert_Wf").AsString(), QString(15, '0'));
    EXPECT_EQ(K().FieldByName("Wert_Art").AsString(), "K");
    EXPECT_EQ(K().FieldByName("W_Art").AsString(), "Klassen-Wertung");
    EXPECT_EQ(K().FieldByName("Erg_Art").AsString(), "R");
    EXPECT_EQ(K().FieldByName("Pkt_System").AsString(), "LPS");
    EXPECT_EQ(K().FieldByName("Msch_St").AsString(), "2");
    EXPECT_EQ(K().FieldByName("Kl_Art").AsString(), "P");
    EXPECT_EQ(K().FieldByName("DrProtokoll").AsInteger(), 1);
    EXPECT_TRUE(K().FieldByName("PrimWert").AsBoolean());
    EXPECT_EQ(K().FieldByName("KlName").AsString(), "Opti") << "typed values stay";
    EXPECT_EQ(Klasse[3].Kl_Art, "P");
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(Rules, ClassNumbersAreCheckedWithTheirMessages)
{
    struct Case {
        const char *nr;
        const char *box;
    } cases[] = {{"16", "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15"},
                 {"01", "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15"},
                 {"A", "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15"}};
    // A letter cannot even be typed into the number field: the edit stays empty.
    for (const Case &c : cases) {
        Dlg().ExpectBox(c.box);
        K().Append();
        Tippen(FormA->EdKlNr, c.nr);
        EXPECT_THROW(K().Post(), EAbort) << c.nr;
        EXPECT_EQ(K().State(), DataSetState::Browse) << "the check cancels the insert";
        EXPECT_TRUE(K().IsEmpty());
    }
    NeueKlasse("15");
    Dlg().ExpectBox("Klassen-Nr 15 ist schon vorhanden!");
    K().Append();
    Tippen(FormA->EdKlNr, "15");
    EXPECT_THROW(K().Post(), EAbort);
    EXPECT_EQ(K().RecordCount(), 1);
}

TEST_F(Rules, RenumberingMovesTheMarkAndCancellingRestoresIt)
{
    NeueKlasse("3");
    K().First();
    K().Edit();
    Tippen(FormA->EdKlNr, "5");
    K().Post();
    EXPECT_FALSE(Klasse[3].Belegt);
    EXPECT_TRUE(Klasse[5].Belegt);
    EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 5);
    // Renumbering 5 to 7 and then cancelling: the load restores the marks of the file.
    K().Edit();
    Tippen(FormA->EdKlNr, "7");
    FormA->EdKlName->setFocus(); // leaving the number runs its check
    EXPECT_TRUE(Klasse[7].Belegt);
    K().Cancel();
    EXPECT_TRUE(Klasse[5].Belegt);
    EXPECT_FALSE(Klasse[7].Belegt);
    // Re-entering the own number passes without the duplicate test.
    K().Edit();
    Tippen(FormA->EdKlNr, "5");
    K().Post();
    EXPECT_TRUE(Klasse[5].Belegt);
}

TEST_F(Rules, AClassWithBoatsCanNeitherBeRenumberedNorDeleted)
{
    NeueKlasse("3");
    NeueKlasse("4");
    Boot("A", "2", "4"); // class 4 as further class
    Boot("B", "3");
    K().First();
    ASSERT_EQ(K().FieldByName("KlNr").AsInteger(), 3);
    K().Edit();
    Tippen(FormA->EdKlNr, "5");
    Dlg().ExpectBox("Der bisherigen Klassenummer sind noch Segler zugeordnet!\n"
                    "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                    "Danach können Sie die Nummer der leeren Klasse ändern!");
    EXPECT_THROW(K().Post(), EAbort);
    EXPECT_TRUE(Klasse[3].Belegt);
    EXPECT_FALSE(Klasse[5].Belegt);
    K().Last();
    ASSERT_EQ(K().FieldByName("KlNr").AsInteger(), 4);
    Dlg().ExpectBox("Der zu löschenden Klasse sind noch Segler zugeordnet!\n"
                    "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                    "Danach können Sie die leere Klasse löschen!");
    EXPECT_THROW(K().Delete(), EAbort);
    EXPECT_EQ(K().RecordCount(), 2);
    EXPECT_TRUE(Klasse[4].Belegt);
}

// A class number typed on the classes page and not yet posted is checked when the regatta is
// saved, also when the save first counts the boats of every class: the save stops after the
// check's message, and the saved classes file and the boats keep the class as it was.
TEST_F(Rules, ANumberStillBeingTypedIsCheckedWhenTheRegattaIsSaved)
{
    NeueKlasse("3", "Opti");
    Boot("A", "3");
    const QString regatta = ProgramFolder() + "Typed.r47";
    Dlg().QueueFile(regatta);
    MainForm->ActFileSaveAs->trigger();
    ASSERT_TRUE(SpeichernStatus(0));
    const QString klassen = ProgramFolder() + "Typed.K47";
    const QByteArray gespeichert = tmtest::ReadAll(klassen);
    ASSERT_FALSE(gespeichert.isEmpty());
    struct Case {
        const char *nr;
        const char *box;
    } cases[] = {{"16", "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15"},
                 {"5", "Der bisherigen Klassenummer sind noch Segler zugeordnet!\n"
                       "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                       "Danach können Sie die Nummer der leeren Klasse ändern!"}};
    int boote = 0;
    for (const Case &c : cases) {
        Boot(QString("N%1").arg(++boote), "3"); // unsaved data: the save counts the boats first
        ASSERT_FALSE(SpeichernStatus(0));
        ASSERT_TRUE(K().Locate("KlNr", 3));
        K().Edit();
        Tippen(FormA->EdKlNr, c.nr);
        Dlg().ExpectBox(c.box);
        MainForm->ActFileSave->trigger();
        EXPECT_EQ(Dlg().Queued(), 0) << c.nr << ": the check's message was shown";
        EXPECT_EQ(K().State(), DataSetState::Browse) << c.nr;
        K().First();
        EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 3) << c.nr;
        EXPECT_TRUE(Klasse[3].Belegt) << c.nr;
        EXPECT_FALSE(SpeichernStatus(0)) << c.nr << ": nothing was saved";
        EXPECT_TRUE(tmtest::ReadAll(klassen) == gespeichert) << c.nr << ": the saved classes stay";
    }
    S().SetFiltered(false);
    ASSERT_TRUE(S().Locate("SSNr", "A"));
    EXPECT_EQ(S().FieldByName("PKl").AsString(), "3");
    // The class as it stands now is saved without a question.
    MainForm->ActFileSave->trigger();
    EXPECT_TRUE(SpeichernStatus(0));
}

TEST_F(Rules, BoatsPerClassAreCountedForEveryClassTheyBelongTo)
{
    NeueKlasse("2");
    NeueKlasse("5");
    Boot("A", "2", "5");
    Boot("B", "2");
    SpeichernStatus(2);
    // The page shows class 2 while the count edits every class record with the controls frozen.
    ASSERT_TRUE(K().Locate("KlNr", 2));
    ASSERT_EQ(FormA->EdKlNr->Text(), "2");
    KlassenSeglerZaehlen();
    EXPECT_TRUE(Klasse[2].Belegt) << "the count must not move the marks of the classes";
    EXPECT_TRUE(Klasse[5].Belegt);
    EXPECT_EQ(Klasse[2].Anz_Segler, 2);
    EXPECT_EQ(Klasse[5].Anz_Segler, 1);
    K().First();
    EXPECT_EQ(K().FieldByName("Anz_Segler").AsInteger(), 2);
    // While the regatta is saved nothing is counted.
    Boot("C", "5");
    SpeichernStatus(1);
    KlassenSeglerZaehlen();
    EXPECT_EQ(Klasse[5].Anz_Segler, 1);
}

TEST_F(Rules, EveryDeleteThatReachesAFileMarksTheRegattaModified)
{
    TDataModule2 &dm = *DataModule2;
    NeueKlasse("7", "Weg");
    for (int i = 0; i < 6; ++i)
        Boot(QString("00  %1GER&&&0100").arg(i), "1");
    for (int i = 0; i < 2; ++i) {
        dm.Ergeb.Append();
        dm.Ergeb.FieldByName("SSNr").SetAsString(QString("Z%1").arg(i));
        dm.Ergeb.Post();
    }
    ProtKlNr = 1;
    dm.Wf.SetFiltered(false);
    dm.Wf.Append();
    dm.Wf.FieldByName("WfNr").SetAsString("1");
    dm.Wf.FieldByName("WfArt").SetAsString("Gültige Wf");
    dm.Wf.Post();
    S().SetFiltered(false);
    S().First();
    dm.Crew.Append();
    dm.Crew.FieldByName("Crew4Name").SetAsString("Vierte");
    dm.Crew.Post();
    // The results, the crew, the sailor views and the print views, each deleting one record.
    for (Table *t : {&dm.Crew, &dm.Ergeb, &dm.ErgDr, &dm.SeSta, &dm.SeGr, &dm.SeMei, &dm.SegZE, &dm.SegDr,
                     &dm.WfDr, &dm.KlassDr}) {
        SCOPED_TRACE(t->Name().toStdString());
        if (!t->Active())
            t->Open();
        t->SetFiltered(false);
        ASSERT_FALSE(t->IsEmpty());
        SpeichernStatus(1);
        t->First();
        t->Delete();
        EXPECT_FALSE(SpeichernStatus(0));
    }
}

// A class chosen by a click on its row in the classes grid, its number selected and retyped in
// the number field as a user does, then posted with the navigator's ✓ or saved with Ctrl+S: the
// class keeps its number while boats belong to it, and the boats keep their class.
TEST_F(Rules, AClassWithBoatsChosenInTheGridKeepsItsNumberWhenItIsRetyped)
{
    for (const char *nr : {"1", "2", "3", "4"})
        NeueKlasse(nr, QString("Klasse %1").arg(nr));
    for (int i = 0; i < 10; ++i)
        Boot(QString("00  %1GER&&&0100").arg(i + 10), "3");
    const QString regatta = ProgramFolder() + "Zehn.r47";
    Dlg().QueueFile(regatta);
    MainForm->ActFileSaveAs->trigger();
    ASSERT_TRUE(SpeichernStatus(0));
    MainForm->ActFileClose->trigger();
    ASSERT_TRUE(DateiBasis.isEmpty());
    const QByteArray gespeichert = tmtest::ReadAll(ProgramFolder() + "Zehn.K47");
    const QString refused = "Der bisherigen Klassenummer sind noch Segler zugeordnet!\n"
                            "Bitte ordnen Sie die Segler anderen Klassen zu, oder löschen Sie die Segler!\n"
                            "Danach können Sie die Nummer der leeren Klasse ändern!";
    enum class Weg { Haken, StrgS };
    for (Weg weg : {Weg::Haken, Weg::StrgS}) {
        SCOPED_TRACE(weg == Weg::Haken ? "posted with the navigator" : "saved with Ctrl+S");
        Dlg().QueueFile(regatta);
        MainForm->ActFileOpen->trigger();
        ASSERT_TRUE(K().Active());
        QApplication::processEvents();

        DbGrid *g = FormA->cxGridKl;
        int zeile = -1;
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->CellText(r, g->ColumnByName("tvGridKlKlNr")) == "3")
                zeile = r;
        ASSERT_GE(zeile, 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(zeile, g->ColumnByName("tvGridKlKlName")->LogicalIndex())).center());
        ASSERT_EQ(FormA->EdKlNr->text(), "3");
        QTest::mouseClick(FormA->EdKlNr, Qt::LeftButton);
        QTest::keyClick(FormA->EdKlNr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(FormA->EdKlNr, "5");
        ASSERT_EQ(FormA->EdKlNr->text(), "5");
        Dlg().ExpectBox(refused);
        if (weg == Weg::Haken)
            QTest::mouseClick(FormA->DBNavigatKl->Button(NavButton::Post), Qt::LeftButton);
        else
            QTest::keyClick(FormA->EdKlNr, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(Dlg().Queued(), 0) << "the refusal was shown";

        QStringList nummern;
        for (K().First(); !K().Eof(); K().Next())
            nummern << K().FieldByName("KlNr").AsString();
        EXPECT_EQ(nummern, (QStringList{"1", "2", "3", "4"}));
        EXPECT_TRUE(Klasse[3].Belegt);
        EXPECT_FALSE(Klasse[5].Belegt);
        S().SetFiltered(false);
        int inDrei = 0;
        for (S().First(); !S().Eof(); S().Next())
            inDrei += S().FieldByName("PKl").AsString() == "3";
        EXPECT_EQ(inDrei, 10);
        EXPECT_TRUE(tmtest::ReadAll(ProgramFolder() + "Zehn.K47") == gespeichert) << "the saved classes stay";
        EXPECT_TRUE(SpeichernStatus(0)) << "nothing was changed";
        MainForm->ActFileClose->trigger();
        ASSERT_TRUE(DateiBasis.isEmpty());
    }
}
