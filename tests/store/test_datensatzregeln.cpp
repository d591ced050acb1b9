// The dataset rules: class numbers and their marks, the modified state, the sailors' events,
// filters, counting, crew sync and result staging.
#include "app/MainUnit.h"
#include "entry/KlassenTabelle.h"
#include "entry/UnitA.h"
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/ErgebPuffer.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTest>

using namespace tmk;

namespace {

class Rules : public tmtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        DateigruppeNeu();
        MainForm->resize(1200, 800);
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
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
    static Table &K() { return DataModule2->Klassen; }
    static Table &S() { return DataModule2->Segler; }
    // A boat stored as an import stores it: with the key given, without the checks of typing.
    static void Boot(const QString &ssnr, const QString &pkl, const QString &sk2 = {})
    {
        QScopedValueRollback<bool> laden(ImportLaeuft, true);
        Table &s = S();
        s.SetFiltered(false);
        s.Append();
        s.FieldByName("SSNr").SetAsString(ssnr);
        s.FieldByName("PKl").SetAsString(pkl);
        if (!sk2.isEmpty())
            s.FieldByName("SK2").SetAsString(sk2);
        s.Post();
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

TEST_F(Rules, WhichPostsMarkTheRegattaModified)
{
    TDataModule2 &dm = *DataModule2;
    auto post = [](Table &t) {
        if (t.IsEmpty()) {
            t.Append();
            if (t.FindField("SSNr"))
                t.FieldByName("SSNr").SetAsString("Z");
            if (t.FindField("SNr")) // a boat is posted with its sail number
                t.FieldByName("SNr").SetAsString("1");
            if (t.FindField("KlWf")) {
                // A protocol the race-protocol page would post: class 1, race 1, counting.
                ProtKlNr = 1;
                t.FieldByName("WfNr").SetAsString("1");
                t.FieldByName("WfArt").SetAsString("Gültige Wf");
            }
        } else {
            t.Edit();
        }
        t.Fields().back()->SetAsString("1");
        t.Post();
    };
    struct Case {
        const char *was;
        Table *t;
        bool *flag;
        bool flagValue;
        bool marks;
    } cases[] = {
        {"Ergeb", &dm.Ergeb, &NachwertungAktiv, false, true},
        {"Ergeb re-scoring", &dm.Ergeb, &NachwertungAktiv, true, false},
        {"Wf", &dm.Wf, &NachwertungAktiv, false, true},
        {"Wf re-scoring", &dm.Wf, &NachwertungAktiv, true, false},
        {"Regatta without user change", &dm.Regatta, &RegattaAenderungOffen, false, false},
        {"Regatta with user change", &dm.Regatta, &RegattaAenderungOffen, true, true},
        {"SeGr", &dm.SeGr, &NachwertungAktiv, true, true},
        {"Seg outside result entry", &dm.Seg, &ErgEingabeAktiv, false, false},
        {"Seg in result entry", &dm.Seg, &ErgEingabeAktiv, true, true},
        {"Segler while numbering", &dm.Segler, &SeglerNummerierung, true, false},
        {"Segler", &dm.Segler, &SeglerNummerierung, false, true},
    };
    for (const Case &c : cases) {
        SpeichernStatus(1);
        *c.flag = c.flagValue;
        c.t->SetFiltered(false);
        post(*c.t);
        EXPECT_EQ(!SpeichernStatus(0), c.marks) << c.was;
        *c.flag = false;
    }
    SpeichernStatus(1);
    RegattaAenderungOffen = true;
    post(dm.Regatta);
    SpeichernStatus(1);
    post(dm.Regatta);
    EXPECT_TRUE(SpeichernStatus(0)) << "the header's second post without a user change";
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

TEST_F(Rules, ANewSailorsNationBecomesTheDefaultOfTheNext)
{
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("Land").SetAsBoolean(true);
    r.Post();
    S().SetFiltered(false);
    S().Append();
    S().FieldByName("SSNr").SetAsString("A");
    S().FieldByName("SNr").SetAsString("1");
    S().FieldByName("Nat").SetAsString("DEN");
    SegelNrGeaendert = true; // the sail-number check noticed the new nation
    S().Post();
    EXPECT_EQ(r.FieldByName("LastLK").AsString(), "DEN");
    S().Append();
    EXPECT_EQ(S().FieldByName("Nat").AsString(), "DEN");
    S().Cancel();
}

TEST_F(Rules, ImportAndNumberingSkipTheSailorChecks)
{
    for (bool *flag : {&ImportLaeuft, &SeglerNummerierung}) {
        *flag = true;
        SegelNrGeaendert = false;
        VorherNat = "GER";
        S().SetFiltered(false);
        S().Append();
        S().FieldByName("SSNr").SetAsString(QString("I%1").arg(flag == &ImportLaeuft));
        S().Post();
        EXPECT_FALSE(SegelNrGeaendert) << "no check ran";
        *flag = false;
    }
}

TEST_F(Rules, DeletingASailorRemovesItsResultsAndCrew)
{
    Boot("A", "1");
    Boot("B", "1");
    Table &e = DataModule2->Ergeb;
    for (const char *k : {"A", "B"})
        for (int w = 1; w <= 2; ++w) {
            e.Append();
            e.FieldByName("SSNr").SetAsString(k);
            e.FieldByName("Wfx").SetAsInteger(w);
            e.FieldByName("Wf").SetAsInteger(w);
            e.Post();
        }
    Table &c = DataModule2->Crew;
    c.SetMasterFields(QString());
    for (const char *k : {"a", "B"}) { // the crew key in another spelling
        c.Append();
        c.FieldByName("SSNr").SetAsString(k);
        c.Post();
    }
    c.SetMasterFields("SSNr");
    S().SetFiltered(false);
    ASSERT_TRUE(S().Locate("SSNr", "A"));
    S().Delete();
    e.SetFiltered(false);
    QStringList rest;
    e.First();
    while (!e.Eof()) {
        rest << e.FieldByName("SSNr").AsString();
        e.Next();
    }
    EXPECT_EQ(rest, (QStringList{"B", "B"}));
    c.SetMasterFields(QString());
    EXPECT_EQ(c.RecordCount(), 1);
    c.First();
    EXPECT_EQ(c.FieldByName("SSNr").AsString(), "B");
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

TEST_F(Rules, FilterTextsAndWhatTheySelect)
{
    Boot("A", "3");
    Boot("B", "13");
    Boot("C", "1", "3");
    Table &seg = DataModule2->Seg;
    FilterSegKlasse(3);
    EXPECT_EQ(seg.Filter(), "PKl = 3 or SK1 = 3 or SK2 = 3 or SK3 = 3 or SK4 = 3 or SK5 = 3");
    EXPECT_EQ(seg.RecordCount(), 2) << "3 as primary or further class, not 13";
    FilterSegKlasse(0);
    EXPECT_FALSE(seg.Filtered());
    EXPECT_EQ(seg.IndexName(), "PKl");
    seg.First();
    EXPECT_EQ(seg.FieldByName("PKl").AsString(), "1") << "in the order of the index PKl";
    FilterSegKlBereich(16, 16);
    EXPECT_TRUE(seg.IsEmpty());
    FilterSegKlBereich(1, 3);
    EXPECT_EQ(seg.RecordCount(), 2);
    EXPECT_EQ(seg.Filter(), "PKl >= 1 and PKl <= 3");
    EXPECT_TRUE(KlasseHatSegler(13));
    EXPECT_FALSE(KlasseHatSegler(4));
    EXPECT_EQ(seg.Filter(), "PKl >= 1 and PKl <= 3") << "the check gives the view back its filter";
    FilterErgebWf(0);
    EXPECT_FALSE(DataModule2->Ergeb.Filtered());
}

TEST_F(Rules, StagedResultsReachTheResultsTable)
{
    AktWfNr = 2;
    TErgebPuffer &p = ErgebPuffer;
    p.SegGeaendert = true;
    p.SSNr = "A";
    p.WfNr = 2;
    p.GesegRang = "4";
    UpdateErgeb("A", 2);
    Table &e = DataModule2->Ergeb;
    e.SetFiltered(false);
    ASSERT_EQ(e.RecordCount(), 1);
    e.First();
    EXPECT_EQ(e.FieldByName("Wf").AsInteger(), 2);
    EXPECT_EQ(e.FieldByName("Wfx").AsInteger(), 2);
    EXPECT_EQ(e.FieldByName("GesegRang").AsString(), "4");
    EXPECT_EQ(p.SSNr, "") << "the staged values are cleared";
    EXPECT_TRUE(p.SegGeaendert) << "the change marks stay for the caller";
    // A staged result without values deletes the boat's result; a Z-flag count alone does not keep it.
    p.SSNr = "A";
    p.WfNr = 2;
    p.AnzZFP = 2;
    UpdateErgeb("A", 2);
    EXPECT_TRUE(e.IsEmpty());
    // Another boat or race is refused and changes nothing.
    p.SSNr = "B";
    p.WfNr = 2;
    p.GesegRang = "1";
    Dlg().ExpectBox("Fehler bei UpdateErgeb!\nSSNr oder EWfNr stimmen mit Er-Record nicht überein.");
    UpdateErgeb("A", 2);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(p.GesegRang, "1");
}

TEST_F(Rules, CrewRecordsFollowTheSailorsKey)
{
    Table &c = DataModule2->Crew;
    auto keys = [&c] {
        c.SetMasterFields(QString());
        QStringList l;
        c.First();
        while (!c.Eof()) {
            l << c.FieldByName("SSNr").AsString() + "/" + c.FieldByName("Crew4Name").AsString();
            c.Next();
        }
        c.SetMasterFields("SSNr");
        return l;
    };
    CrewSSNrAendern("A", "");
    CrewSSNrAendern("B", "");
    EXPECT_EQ(keys(), (QStringList{"A/", "B/"}));
    c.SetMasterFields(QString());
    ASSERT_TRUE(c.Locate("SSNr", "A"));
    c.Edit();
    c.FieldByName("Crew4Name").SetAsString("Anna");
    c.Post();
    CrewSSNrAendern("B", "A"); // A's key becomes B, which had a record: only the moved one stays
    EXPECT_EQ(keys(), QStringList{"B/Anna"});
    CrewSSNrAendern("b", "B"); // the same key in another spelling changes nothing
    EXPECT_EQ(keys(), QStringList{"B/Anna"});
    CrewSSNrAendern("", "B");
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_TRUE(CrewLeer());
}
