// The helmsman's address dialog on the current sailor record.
#include "entry/WfTestHilfe.h"

#include "entry/segler/StmAdr.h"

using namespace tmk;
using namespace tmtest;

namespace {

// Both tests work on the one sailor record SetUp posts. Its field values come back as literals in
// the checks, so a changed value here must be changed there too.
class StmAdr : public WfTest {
protected:
    void SetUp() override
    {
        WfTest::SetUp();
        // The class goes in before the sailor, whose "PKl" of "1" names this number.
        KlasseAnlegen(1, "Laser");
        Table &s = S();
        // With the filter off, it makes no difference whether the new record would meet it.
        s.SetFiltered(false);
        s.Append();
        for (const auto &[feld, wert] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"SSNr", "GER 4711"}, {"Nat", "GER"}, {"SNr", "4711"}, {"YachtName", "Möwe"},
                 {"StmName", "Hansen"}, {"StmVName", "Jens"}, {"StmStrasse", "Hafenweg 1"},
                 {"StmPLZOrt", "24103 Kiel"}, {"StmTel", "0431 123"}, {"StmEMail", "jens@example.org"},
                 {"Sonstiges", "Jugend"}, {"PKl", "1"}})
            s.FieldByName(QLatin1String(feld)).SetAsString(QString::fromUtf8(wert));
        s.Post();
        ASSERT_EQ(s.State(), DataSetState::Browse);
    }
    static Table &S() { return DataModule2->Segler; }
    // Reads the record's field, not the dialog's edit. The two differ while typed text has not yet
    // been taken over, which the Cancel test makes use of.
    static QString Wert(const char *feld) { return S().FieldByName(QLatin1String(feld)).AsString(); }
    // Shows the dialog; what runs inside it once it is up and must close it.
    static void Zeigen(std::function<void(TDialogStmAdr &)> was)
    {
        // The callback has to be registered before exec(), which does not return until the dialog
        // closes. Events are run first so that showing and focusing are done when the steps in
        // "was" begin.
        BeimDialog([was](QWidget *m) {
            ASSERT_EQ(m, DialogStmAdr);
            QApplication::processEvents();
            was(*DialogStmAdr);
        });
        DialogStmAdr->exec();
        Warten();
    }
    // Types key by key over the selected old text, so the new text replaces it. The edit keeps the
    // focus afterwards; its text counts as left when the next edit is focused.
    static void Neu(DbEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

} // namespace

TEST_F(StmAdr, TheSevenEditsShowTheRecordAndOkPostsWhatWasTyped)
{
    Zeigen([](TDialogStmAdr &d) {
        EXPECT_EQ(d.windowTitle(), "Steuerman/frau Adressen-Eingabe");
        EXPECT_TRUE(d.EdName->hasFocus());
        const std::pair<DbEdit *, const char *> felder[] = {
            {d.EdName, "Hansen"},        {d.EdVorName, "Jens"},          {d.EdStrasse, "Hafenweg 1"},
            {d.EdPLZOrt, "24103 Kiel"},  {d.EdTel, "0431 123"},          {d.EdEMail, "jens@example.org"},
            {d.EdSonstiges, "Jugend"}};
        for (const auto &[e, text] : felder)
            EXPECT_EQ(e->Text(), QString::fromUtf8(text)) << e->objectName().toStdString();
        Screenshot(&d, "dialog_stmadr.png");
        Neu(d.EdStrasse, "Kai 7");
        QTest::keyClick(d.EdStrasse, Qt::Key_Return); // Enter moves on as Tab does
        EXPECT_TRUE(d.EdPLZOrt->hasFocus());
        EXPECT_TRUE(d.isVisible());
        // OK is clicked straight from this edit, so the check of "StmPLZOrt" below also covers a
        // last entry that no Enter or Tab has finished.
        Neu(d.EdPLZOrt, "24105 Kiel");
        QTest::mouseClick(d.BtnOk, Qt::LeftButton);
    });
    EXPECT_FALSE(DialogStmAdr->isVisible());
    EXPECT_EQ(S().State(), DataSetState::Browse) << "OK posts";
    EXPECT_EQ(Wert("StmStrasse"), "Kai 7");
    EXPECT_EQ(Wert("StmPLZOrt"), "24105 Kiel");
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(StmAdr, CancelGivesBackTheSevenFieldsOnlyAndTheRecordsState)
{
    // Opened on a record in browse: Cancel leaves it in browse, as it was.
    Zeigen([](TDialogStmAdr &d) {
        Neu(d.EdStrasse, "Kai 7");
        Neu(d.EdName, "Petersen");
        QTest::mouseClick(d.BtnAbr, Qt::LeftButton);
    });
    EXPECT_EQ(S().State(), DataSetState::Browse);
    EXPECT_EQ(Wert("StmStrasse"), "Hafenweg 1");
    EXPECT_EQ(Wert("StmName"), "Hansen");

    // Opened on a record being edited: the other pending change and the edit state stay.
    S().Edit();
    // "YachtName" has no edit in the dialog, so Cancel must not touch it.
    S().FieldByName("YachtName").SetAsString("Seeschwalbe");
    // The button and Escape must act alike. The second pass relies on the first having left the
    // record in Edit with "YachtName" still pending.
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        Zeigen([esc](TDialogStmAdr &d) {
            // Moving on to EdTel leaves this edit, so its text had the chance to reach the record
            // and has to be taken back there.
            Neu(d.EdStrasse, "Kai 7");
            Neu(d.EdTel, "0171 999"); // not left: still only in the edit
            if (esc)
                QTest::keyClick(d.EdTel, Qt::Key_Escape);
            else
                QTest::mouseClick(d.BtnAbr, Qt::LeftButton);
        });
        EXPECT_FALSE(DialogStmAdr->isVisible());
        EXPECT_EQ(S().State(), DataSetState::Edit);
        EXPECT_EQ(Wert("YachtName"), "Seeschwalbe");
        EXPECT_EQ(Wert("StmStrasse"), "Hafenweg 1");
        EXPECT_EQ(Wert("StmTel"), "0431 123");
        EXPECT_EQ(DialogStmAdr->EdTel->Text(), "0431 123");
    }
    // Posting after both cancels would bring to light any typed value that had stayed in the
    // record's buffer.
    S().Post();
    EXPECT_EQ(Wert("YachtName"), "Seeschwalbe");
    EXPECT_EQ(Wert("StmTel"), "0431 123") << "nothing typed in the cancelled dialog reached the file";
}
