// The rules of the master-data tables: the keys the program builds for clubs, boat types and the
// sailor master file, the checks with their messages, and what the posts leave behind.
#include "app/Hauptfenster.h"
#include "test_stamm_hilfe.h"

#include <QApplication>
#include <QTest>

using namespace tmk;

namespace {

// Fixture for the rules that run when a club, boat type or master-file sailor is posted. Existing
// records go in through Cl and Bo, the record under test goes through C() or B(), and Posten turns
// the outcome into a text to compare.
class StammRegeln : public tmtest::StammTest {
protected:
    void SetUp() override
    {
        StammTest::SetUp();
        // The queued names answer the file dialogs of ClNeu and BoNeu, so they stand in the same
        // order as the two calls.
        Dlg().QueueFile(D("Clubs.db")).QueueFile(D("Boote.db"));
        ClNeu();
        BoNeu();
        // Sets the regatta's status to saved. A later SpeichernStatus(0) that returns true then
        // shows that the posts in between did not modify the regatta.
        SpeichernStatus(1);
    }
    Table &C() { return DataModule2->Clubs; }
    Table &B() { return DataModule2->Boote; }
    // Records laid down through the look-up view, which has no rules: key, and the fields after it.
    static void Vorhanden(Table &t, const QList<QStringList> &saetze)
    {
        for (const QStringList &s : saetze) {
            t.Append();
            // Values go in by field position, so each list has to begin with the finished key. A
            // list shorter than the record leaves the remaining fields unset.
            for (int i = 0; i < s.size(); ++i)
                t.Fields()[size_t(i)]->SetAsString(s[i]);
            t.Post();
        }
    }
    // Posts the current record of t; the text of the box that refused it, or "".
    QString Posten(Table &t)
    {
        // The count taken before the post keeps a box from an earlier step from being taken for
        // this refusal. A post refused without a box gives "<still>", which matches no expected
        // text.
        const int vorher = int(Dlg().Shown().size());
        try {
            // EAbort is how a rule refuses a post. Other exceptions are not caught here and fail
            // the test.
            t.Post();
        } catch (const EAbort &) {
            return Dlg().Shown().size() > vorher ? Dlg().Shown().last().Text : QStringLiteral("<still>");
        }
        return {};
    }
};

const QString kDoppelt = "Die Clubabkürzung \"ABC\" mit der DSV-Nr \"B 001\"\nexistiert bereits!\n"
                         "Eine doppelte Speicherung ist  n i c h t  möglich.";

// A club key is the abbreviation padded with blanks to eight characters plus a two-digit counter,
// taking the first free number: with "ABC     01" and "ABC     03" present, the next ABC gets 02.
// Upper and lower case count as the same abbreviation, so "abc" after ABC 01 becomes "abc     02",
// spelled as typed, while the DSV number is turned into capitals.
TEST_F(StammRegeln, ClubKeysAndChecks)
{
    struct Fall {
        const char *was;
        QList<QStringList> vorhanden; // ClubIndex, Club, DSVNr, ClubName
        QString bearbeiten;           // key of the record to edit; empty: a new record
        QStringList eingabe;          // Club, DSVNr, ClubName typed
        QString box;
        QString schluessel;           // of the record afterwards ("" when refused)
        QString dsv;
    } faelle[] = {
        {"first of its abbreviation", {}, "", {"ABC", "B 001", "Eins"}, "", "ABC     01", "B 001"},
        {"second with another number", {{"ABC     01", "ABC", "B 001", "Eins"}}, "", {"ABC", "B 002", "Zwei"}, "",
         "ABC     02", "B 002"},
        {"the first one's number again",
         {{"ABC     01", "ABC", "B 001", "Eins"}, {"ABC     02", "ABC", "B 002", "Zwei"}},
         "",
         {"ABC", "B 001", "Drei"},
         kDoppelt,
         "",
         ""},
        {"fills the gap", {{"ABC     01", "ABC", "B 001", "Eins"}, {"ABC     03", "ABC", "B 003", "Drei"}}, "",
         {"ABC", "B 002", "Zwei"}, "", "ABC     02", "B 002"},
        {"number typed in lower case", {{"ABC     01", "ABC", "B 001", "Eins"}}, "", {"abc", "b 004", "Vier"}, "",
         "abc     02", "B 004"},
        {"no abbreviation", {}, "", {"", "B 001", "Leer"},
         "Bitte eine Club-Abkürzung eingeben!\nDies Feld darf nicht leer bleiben!", "", ""},
        {"a name-only edit keeps its key", {{"ABC     07", "ABC", "B 001", "Alt"}}, "ABC     07", {"ABC", "B 001", "Neu"},
         "", "ABC     07", "B 001"},
        {"another abbreviation gets a new key", {{"ABC     01", "ABC", "B 001", "Alt"}, {"XY      01", "XY", "N 001", "X"}},
         "ABC     01", {"XY", "B 001", "Alt"}, "", "XY      02", "B 001"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts from an empty table, because a leftover record would shift the counters
        // and could cause a duplicate.
        C().EmptyTable();
        C().Refresh();
        Vorhanden(DataModule2->Cl, f.vorhanden);
        if (f.bearbeiten.isEmpty()) {
            C().Append();
        } else {
            // Stops the test if the record is not found, since Edit would otherwise change
            // whichever record is current.
            ASSERT_TRUE(C().Locate("ClubIndex", f.bearbeiten));
            C().Edit();
        }
        C().FieldByName("Club").SetAsString(f.eingabe[0]);
        C().FieldByName("DSVNr").SetAsString(f.eingabe[1]);
        C().FieldByName("ClubName").SetAsString(f.eingabe[2]);
        // The box appears during the post, so its answer has to be registered beforehand.
        if (!f.box.isEmpty())
            Dlg().ExpectBox(f.box);
        EXPECT_EQ(Posten(C()), f.box);
        EXPECT_FALSE(DataModule2->Cl.Filtered()) << "the look-up view is unfiltered after every post";
        // An empty expected key marks a refused case. Both refused cases here append, so the
        // record count must equal the number of records laid down.
        if (f.schluessel.isEmpty()) {
            EXPECT_TRUE(C().Editing()) << "the refused record stays for correction";
            EXPECT_EQ(C().RecordCount(), f.vorhanden.size());
            // Drops the pending record so that the next case does not begin in the middle of an
            // edit.
            C().Cancel();
        } else {
            EXPECT_EQ(C().FieldByName("ClubIndex").AsString(), f.schluessel);
            EXPECT_EQ(C().FieldByName("DSVNr").AsString(), f.dsv);
        }
        EXPECT_TRUE(SpeichernStatus(0)) << "the master data do not mark the regatta modified";
        if (!f.box.isEmpty()) {
            EXPECT_EQ(Dlg().Shown().last().Kind, MsgKind::Warning);
        }
    }
}

TEST_F(StammRegeln, ADuplicateInMultiSelectionReturnsToEditMode)
{
    Seite(FormA->TSheetClubs);
    Vorhanden(DataModule2->Cl, {{"ABC     01", "ABC", "B 001", "Eins"}});
    MainForm->ActClMultiSelect->trigger();
    // Multi-selection has to be on before the post, or the edit button being down afterwards would
    // prove nothing about the switch back.
    ASSERT_TRUE(FormA->TBtnClMultSel->Down());
    C().Append();
    C().FieldByName("Club").SetAsString("ABC");
    C().FieldByName("DSVNr").SetAsString("B 001");
    Dlg().ExpectBox(kDoppelt);
    EXPECT_THROW(C().Post(), EAbort);
    EXPECT_TRUE(FormA->TBtnClEdit->Down());
}

// The first field is the key, which the program builds at the post, so typing begins in the field
// after it: Club for clubs, Aktiv for boat types.
TEST_F(StammRegeln, ANewRowStartsInTheColumnOfTheSecondField)
{
    MainForm->resize(1000, 700);
    MainForm->show();
    Seite(FormA->TSheetClubs);
    C().Append();
    ASSERT_TRUE(FormA->cxGridCl->FocusedColumn());
    EXPECT_EQ(FormA->cxGridCl->FocusedColumn()->FieldName(), "Club");
    // The row is still empty, and posting it would be refused for its missing abbreviation, so it
    // is cancelled before the page changes.
    C().Cancel();
    Seite(FormA->TSheetBoote);
    B().Append();
    ASSERT_TRUE(FormA->cxGridBo->FocusedColumn());
    EXPECT_EQ(FormA->cxGridBo->FocusedColumn()->FieldName(), "Aktiv");
    B().Cancel();
}

// A boat type key is the type padded to 30 characters plus a two-digit counter. Unlike a club with
// a repeated DSV number, a repeated type is accepted: "laser" after "Laser" gets 02. An accepted
// post also carries the typed Yst over into Ystick.
TEST_F(StammRegeln, BoatTypeKeysAndChecks)
{
    const QString laser01 = QString("Laser").leftJustified(30) + "01";
    const QString zweiDrei = "Bitte die Yardstickzahl als zwei- oder dreistelligen Wert eingeben!";
    struct Fall {
        const char *was;
        QList<QStringList> vorhanden; // BootIndex, Aktiv, Boot, Ystick, Yst
        QStringList eingabe;          // Aktiv, Boot, Yst
        QString box;
        // Compared when a box is expected; in the accepted cases the value has no effect.
        MsgKind art;
        QString schluessel, ystick, aktiv;
    } faelle[] = {
        {"two digits", {}, {"x", "Laser", "95"}, "", MsgKind::Warning, laser01, "95", "x"},
        {"three digits", {}, {"", "Laser", "999"}, "", MsgKind::Warning, laser01, "999", ""},
        {"one digit", {}, {"x", "Laser", "9"}, zweiDrei, MsgKind::Error, "", "", ""},
        {"four digits", {}, {"x", "Laser", "1000"}, zweiDrei, MsgKind::Error, "", "", ""},
        {"no yardstick", {}, {"x", "Laser", ""},
         "Bitte eine Yardstickzahl eingeben.\nOhne diese Angabe macht das Speichern keinen Sinn!", MsgKind::Warning, "",
         "", ""},
        {"no type", {}, {"x", "", "100"}, "Bitte einen Bootstyp eingeben!\nDies Feld darf nicht leer bleiben!",
         MsgKind::Warning, "", "", ""},
        {"active in capitals", {}, {"X", "Laser", "104"}, "", MsgKind::Warning, laser01, "104", "X"},
        {"another active mark",
         {},
         {"y", "Laser", "104"},
         "Bitte ein \"x\" eingeben, um diesen Bootstyp zu aktivieren\noder Leereingabe, um diesen Bootstyp zu "
         "deaktivieren!",
         MsgKind::Error,
         "",
         "",
         ""},
        {"the same type again is numbered", {{laser01, "x", "Laser", "104", "104"}}, {"x", "laser", "110"}, "",
         MsgKind::Warning, QString("laser").leftJustified(30) + "02", "110", "x"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        B().EmptyTable();
        B().Refresh();
        Vorhanden(DataModule2->Bo, f.vorhanden);
        B().Append();
        B().FieldByName("Aktiv").SetAsString(f.eingabe[0]);
        B().FieldByName("Boot").SetAsString(f.eingabe[1]);
        B().FieldByName("Yst").SetAsString(f.eingabe[2]);
        if (!f.box.isEmpty())
            Dlg().ExpectBox(f.box);
        EXPECT_EQ(Posten(B()), f.box);
        if (!f.box.isEmpty()) {
            EXPECT_EQ(Dlg().Shown().last().Kind, f.art);
        }
        EXPECT_FALSE(DataModule2->Bo.Filtered());
        if (f.schluessel.isEmpty()) {
            // Every case appends, so a refused record must still be in insert state, not edit
            // state.
            EXPECT_EQ(B().State(), DataSetState::Insert);
            B().Cancel();
        } else {
            EXPECT_EQ(B().FieldByName("BootIndex").AsString(), f.schluessel);
            EXPECT_EQ(B().FieldByName("Ystick").AsString(), f.ystick);
            EXPECT_EQ(B().FieldByName("Aktiv").AsString(), f.aktiv);
        }
        EXPECT_TRUE(SpeichernStatus(0));
    }
}

TEST_F(StammRegeln, EditingABoatTypeChecksOnlyWhatChanged)
{
    Vorhanden(DataModule2->Bo, {{QString("Pirat").leftJustified(30) + "01", "x", "Pirat", "113", "113"}});
    B().First();
    B().Edit();
    // Type and yardstick stay untouched, so the post passes and the key keeps its counter 01.
    B().FieldByName("Bemerkung").SetAsString("nur eine Bemerkung");
    EXPECT_EQ(Posten(B()), "");
    EXPECT_EQ(B().FieldByName("BootIndex").AsString(), QString("Pirat").leftJustified(30) + "01");
    // The active mark is checked on every post.
    B().Edit();
    B().FieldByName("Aktiv").SetAsString("-");
    Dlg().ExpectBox("Bitte ein \"x\" eingeben, um diesen Bootstyp zu aktivieren\noder Leereingabe, um diesen Bootstyp "
                    "zu deaktivieren!");
    // Checks just that the post was refused; the wording is covered by the expected box above.
    EXPECT_NE(Posten(B()), "");
    B().Cancel();
}

// The key SSNr is the sail number right-aligned to ten characters: "123" gets seven leading
// blanks, "4567" six.
TEST_F(StammRegeln, ANewSailNumberRebuildsTheMasterFileKey)
{
    StammAnlegen(D("Stamm.db"), {"123"});
    Dlg().QueueFile(D("Stamm.db"));
    StaOeffnen();
    Table &s = DataModule2->Stamm;
    ASSERT_TRUE(s.Active());
    EXPECT_EQ(s.FieldByName("SSNr").AsString(), "       123");
    s.Edit();
    s.FieldByName("SNr").SetAsString("4567");
    s.Post();
    EXPECT_EQ(s.FieldByName("SSNr").AsString(), "      4567");
    s.Edit();
    s.FieldByName("StmName").SetAsString("Anders");
    // No sail number would produce this text, so finding it after the post shows that the key was
    // not rebuilt.
    s.FieldByName("SSNr").SetAsString("bleibt");
    s.Post();
    EXPECT_EQ(s.FieldByName("SSNr").AsString(), "bleibt") << "an unchanged sail number leaves the key";
    s.Append();
    s.FieldByName("SNr").SetAsString("99");
    s.Post();
    EXPECT_EQ(s.FieldByName("SSNr").AsString(), "") << "a new record gets its key from the transfer, not here";
    // Covers all three posts above, the two edits and the new record.
    EXPECT_TRUE(SpeichernStatus(0));
}

} // namespace
