// The classes table's rules with the data layer alone: what the classes page typed reaches the
// rules through the data layer's interface (a stand-in here), a routine's own posts are marked by
// the flag RoutinePostet, and without any form a record stands for itself.
#include "platform/db/DbError.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Filter.h"
#include "store/Globals.h"
#include "store/Oberflaeche.h"
#include "support/RegelnTestHilfe.h"
#include "support/StoreFixture.h"

#include <QScopedValueRollback>

using namespace tmk;

namespace {

const QString kUngueltig = "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15";

// The classes page as the rules see it: the text of its class edit and whether the user typed it.
struct KlassenSeite : TOberflaeche {
    QString klNr;
    bool getippt = false;
    QStringList fokus;
    std::optional<QString> Text(const QString &edit) const override
    {
        return edit == QLatin1String("EdKlNr") ? std::optional<QString>(klNr) : std::nullopt;
    }
    bool Geaendert(const QString &edit) const override { return edit == QLatin1String("EdKlNr") && getippt; }
    void Unveraendert(const QString &edit) override
    {
        if (edit == QLatin1String("EdKlNr"))
            getippt = false;
    }
    bool Fokussieren(const QString &control, bool) override
    {
        fokus << control;
        return true;
    }
};

class KlassenRegeln : public tmtest::RegelnTestAuf<tmtest::StoreTest> {
protected:
    void TearDown() override
    {
        OberflaecheSetzen(nullptr);
        RegelnTestAuf::TearDown();
    }
    // A class record posted without any form: the record's number stands for itself.
    static void Klasse(int nr)
    {
        K().Append();
        K().FieldByName("KlNr").SetAsInteger(nr);
        K().Post();
    }
    // The page shows class nr and the user types a number into its class edit, which the bound
    // edit hands to the field.
    void Tippen(int nr, const QString &text)
    {
        OberflaecheSetzen(&seite_);
        ASSERT_TRUE(K().Locate("KlNr", nr));
        seite_.klNr = QString::number(nr);
        K().Edit();
        seite_.klNr = text;
        seite_.getippt = true;
        K().FieldByName("KlNr").SetAsString(text);
    }
    KlassenSeite seite_;
};

} // namespace

TEST_F(KlassenRegeln, WithoutAFormARecordStandsForItsOwnNumber)
{
    Klasse(3);
    Klasse(12);
    EXPECT_TRUE(tmk::Klasse[3].Belegt);
    EXPECT_TRUE(tmk::Klasse[12].Belegt);
    EXPECT_EQ(K().FieldByName("ZtVersatz").AsString(), QString(24, '0')) << "a new class's defaults";
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(KlassenRegeln, ANumberTypedOnThePageIsCheckedWhenItIsPosted)
{
    Klasse(3);
    Tippen(3, "16");
    Dlg().ExpectBox(kUngueltig);
    EXPECT_THROW(K().Post(), EAbort);
    EXPECT_EQ(K().State(), DataSetState::Browse) << "the check cancels the edit";
    EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 3);
    EXPECT_TRUE(seite_.fokus.contains("EdKlNr"));
    // A valid number moves the class's mark.
    Tippen(3, "7");
    K().Post();
    EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 7);
    EXPECT_FALSE(tmk::Klasse[3].Belegt);
    EXPECT_TRUE(tmk::Klasse[7].Belegt);
}

// The page shows class 3 while a routine writes class 5: the routine's record keeps its own
// number, and no mark moves.
TEST_F(KlassenRegeln, ARoutinesOwnPostsTakeTheRecordsNumberNotThePages)
{
    Klasse(3);
    Klasse(5);
    OberflaecheSetzen(&seite_);
    seite_.klNr = "3";
    {
        const QScopedValueRollback<bool> routine(RoutinePostet, true);
        ASSERT_TRUE(K().Locate("KlNr", 5));
        K().Edit();
        K().FieldByName("Anz_Segler").SetAsInteger(4);
        K().Post();
    }
    EXPECT_TRUE(tmk::Klasse[3].Belegt);
    EXPECT_TRUE(tmk::Klasse[5].Belegt);
    EXPECT_EQ(K().FieldByName("Anz_Segler").AsInteger(), 4);
}

// The boat count holds the classes still and posts them as a routine; a number still being typed
// is posted with its checks first, so it never reaches the file unchecked.
TEST_F(KlassenRegeln, PostingAllChecksATypedNumberBeforeTheBoatsAreCounted)
{
    Klasse(3);
    Boot("A", "3");
    SpeichernStatus(2); // unsaved data: the boats are counted
    for (const char *nr : {"16", "5"}) {
        Tippen(3, nr);
        Dlg().ExpectBoxContaining(nr == QString("16") ? "ungültige Klassen-Nr." : "noch Segler zugeordnet");
        EXPECT_THROW(AllePosten(), EAbort) << nr;
        K().First();
        EXPECT_EQ(K().FieldByName("KlNr").AsInteger(), 3) << nr;
        EXPECT_TRUE(tmk::Klasse[3].Belegt) << nr;
        EXPECT_FALSE(DataModule2->Klassen.ControlsDisabled()) << nr;
    }
    AllePosten();
    EXPECT_EQ(tmk::Klasse[3].Anz_Segler, 1);
    EXPECT_FALSE(RoutinePostet) << "the flag lives only as long as the routine";
}
