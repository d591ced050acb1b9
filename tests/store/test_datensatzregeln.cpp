// The dataset rules: the modified state, the sailors' events, filters, counting, crew sync and
// result staging, with the data layer alone (the classes page's checks as the page meets them:
// entry/test_klassenseite_regeln.cpp).
#include "store/CrewSync.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/ErgebPuffer.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "support/RegelnTestHilfe.h"
#include "support/StoreFixture.h"

using namespace tmk;

namespace {

using Rules = tmtest::RegelnTestAuf<tmtest::StoreTest>;

} // namespace

// Each case sets one global flag, posts one record and compares the modified state with the
// expected one. The same table appears with its flag on and off where the flag decides whether a
// post counts.
TEST_F(Rules, WhichPostsMarkTheRegattaModified)
{
    TDataModule2 &dm = *DataModule2;
    // One lambda serves tables of different structure: it edits the current record, or appends one
    // if the table is empty and fills only those key fields the table has.
    auto post = [](Table &t) {
        if (t.IsEmpty()) {
            t.Append();
            if (t.FindField("SSNr"))
                t.FieldByName("SSNr").SetAsString("Z");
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
        // SpeichernStatus(1) sets the state to saved, so a change found afterwards comes from this
        // case's post. SpeichernStatus(0) asks for the state and returns true when nothing is
        // unsaved, hence the negation below.
        SpeichernStatus(1);
        *c.flag = c.flagValue;
        // Under a filter a table can look empty although it holds records, and post would then
        // append instead of editing.
        c.t->SetFiltered(false);
        post(*c.t);
        EXPECT_EQ(!SpeichernStatus(0), c.marks) << c.was;
        *c.flag = false;
    }
    // The flag is set once but two posts follow. The second leaves the state saved only if the
    // first post has used up the flag.
    SpeichernStatus(1);
    RegattaAenderungOffen = true;
    post(dm.Regatta);
    SpeichernStatus(1);
    post(dm.Regatta);
    EXPECT_TRUE(SpeichernStatus(0)) << "the header's second post without a user change";
}

// The nation travels through the regatta header: posting the first sailor stores it in LastLK, and
// appending the next one fills Nat from there. The test switches on the header's Land field first.
TEST_F(Rules, ANewSailorsNationBecomesTheDefaultOfTheNext)
{
    Table &r = DataModule2->Regatta;
    r.Edit();
    r.FieldByName("Land").SetAsBoolean(true);
    r.Post();
    S().SetFiltered(false);
    S().Append();
    S().FieldByName("SSNr").SetAsString("A");
    S().FieldByName("Nat").SetAsString("DEN");
    SegelNrGeaendert = true; // the sail-number check noticed the new nation
    S().Post();
    EXPECT_EQ(r.FieldByName("LastLK").AsString(), "DEN");
    S().Append();
    EXPECT_EQ(S().FieldByName("Nat").AsString(), "DEN");
    // The second record was only needed to see its preset nation; cancelling drops it before any
    // post.
    S().Cancel();
}

TEST_F(Rules, ImportAndNumberingSkipTheSailorChecks)
{
    for (bool *flag : {&ImportLaeuft, &SeglerNummerierung}) {
        *flag = true;
        // The mark starts out false, so a check that ran and noticed a change would leave it true.
        SegelNrGeaendert = false;
        VorherNat = "GER";
        S().SetFiltered(false);
        S().Append();
        // The keys are "I1" for the import round and "I0" for the numbering round, so the second
        // post does not meet the first one's key.
        S().FieldByName("SSNr").SetAsString(QString("I%1").arg(flag == &ImportLaeuft));
        S().Post();
        EXPECT_FALSE(SegelNrGeaendert) << "no check ran";
        *flag = false;
    }
}

// Deleting a sailor must take along the results of both races and the crew record, even where the
// crew key is spelled in another case, and leave the other boat's records alone.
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
    // While linked to the sailors, the crew table is confined to the current sailor's key. The
    // link is lifted to add records for both boats, and put back so that the deletion runs with it
    // in place.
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
    // Without the filter, results of the deleted boat cannot stay hidden from the count.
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

// Boat A has class 3, B has class 13, and C has class 1 with 3 as a further class. The expected
// counts below all follow from these three.
TEST_F(Rules, FilterTextsAndWhatTheySelect)
{
    Boot("A", "3");
    Boot("B", "13");
    Boot("C", "1", "3");
    Table &seg = DataModule2->Seg;
    FilterSegKlasse(3);
    EXPECT_EQ(seg.Filter(), "PKl = 3 or SK1 = 3 or SK2 = 3 or SK3 = 3 or SK4 = 3 or SK5 = 3");
    EXPECT_EQ(seg.RecordCount(), 2) << "3 as primary or further class, not 13";
    // Class 0 stands for all classes: the filter goes off and the view is sorted by class instead.
    FilterSegKlasse(0);
    EXPECT_FALSE(seg.Filtered());
    EXPECT_EQ(seg.IndexName(), "PKl");
    seg.First();
    EXPECT_EQ(seg.FieldByName("PKl").AsString(), "1") << "in the order of the index PKl";
    FilterSegKlBereich(16, 16);
    EXPECT_TRUE(seg.IsEmpty());
    // The range looks at the primary class alone and compares numbers: 3 and 1 lie within it, 13
    // does not. Compared as text, "13" would fall between "1" and "3" and the count would be
    // three.
    FilterSegKlBereich(1, 3);
    EXPECT_EQ(seg.RecordCount(), 2);
    EXPECT_EQ(seg.Filter(), "PKl >= 1 and PKl <= 3");
    EXPECT_TRUE(KlasseHatSegler(13));
    EXPECT_FALSE(KlasseHatSegler(4));
    EXPECT_EQ(seg.Filter(), "PKl >= 1 and PKl <= 3") << "the check gives the view back its filter";
    FilterErgebWf(0);
    EXPECT_FALSE(DataModule2->Ergeb.Filtered());
}

// UpdateErgeb gets a boat and a race and moves the values staged in ErgebPuffer into the results
// table. Three outcomes are tried in turn on the same table: written, deleted and refused.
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
    // A refused call keeps the staged values, unlike a successful one, which clears them.
    EXPECT_EQ(p.GesegRang, "1");
}

// CrewSSNrAendern takes the new key first and the old one second. An empty old key creates a
// record, and an empty new key deletes one.
TEST_F(Rules, CrewRecordsFollowTheSailorsKey)
{
    Table &c = DataModule2->Crew;
    // Reads all crew records as "key/name" by lifting the link to the sailors, then restores it,
    // so the calls between two readings run with the link in place.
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
    // The name marks this record, so the next check can tell the moved record from the one that
    // had key B before.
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
