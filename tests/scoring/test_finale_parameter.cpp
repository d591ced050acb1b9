// The final-series parameters as every scoring run stores them: their 20-character form, the
// roles of the classes, and when storing them marks the regatta as modified.
#include "LaufTestHilfe.h"

#include "scoring/Finale.h"
#include "entry/Optionen.h"

#include <QSignalBlocker>

using namespace tmk;
using namespace tmtest;

namespace {

TEST(MOFParameterText, CharactersInTheirPlaces)
{
    struct Fall {
        const char *name;
        TMOFParameter m;
        const char *text;
    };
    TMOFParameter voll;
    voll.MOFAktiv = true;
    voll.FinalWf = 7;
    voll.PktMulti = 2.0f;
    voll.FinalBoote = 10;
    voll.FlottGrup = 2;
    voll.FinalPKl = 3;
    voll.Flott1PKl = 4;
    voll.Flott2PKl = 5;
    voll.FlottenSKl = 6;
    voll.GesamtSKl = 7;
    voll.FlotteNichtGesegelt = true;
    TMOFParameter halb;
    halb.FinalWf = 12;
    halb.PktMulti = 1.5f;
    halb.FlottGrup = 3;
    halb.Flott3PKl = 15;
    TMOFParameter eins;
    eins.MOFAktiv = true;
    eins.PktMulti = 1.0f;
    eins.FinalBoote = 99;
    for (const Fall &f : {Fall{"voll", voll, "10731020304050006071"}, Fall{"halb", halb, "01220030000001500000"},
                          Fall{"eins", eins, "10019900000000000000"}, Fall{"leer", TMOFParameter{}, "00000000000000000000"}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(MOFParameterText(f.m), QString::fromLatin1(f.text));
    }
}

class FinalParameter : public LaufTest {
protected:
    // Class 1 belongs to the final series: once the final is planned, only such classes score.
    void Aufbauen()
    {
        KlasseAnlegen(1, {{"MO-F", true}});
        for (const char *b : {"A", "B", "C"})
            Boot(b, 1);
        Rang("A", 1, 1);
        Rang("B", 1, 2);
        Rang("C", 1, 3);
        Laden(1, "1");
    }
    static QString Regatta(const char *feld)
    {
        return DataModule2->Regatta.FieldByName(QLatin1String(feld)).AsString();
    }
    static void Haken(QCheckBox *box, bool an)
    {
        QSignalBlocker still(box); // the page's click handlers belong to the page, not to this test
        box->setChecked(an);
    }
};

TEST_F(FinalParameter, APlannedFinalIsStoredWithTheRolesOfItsClasses)
{
    Aufbauen();
    TFormA &f = *FormA;
    Haken(f.CbFinalParam, true);
    f.SpinEdFinalWF->SetValue(4);
    f.SpinEdFinalBoote->SetValue(10);
    f.SpinEdPktMulti->SetValue(2.0);
    f.SpinEdFinalPKl->SetValue(2);
    f.SpinEdFlottGrup->SetValue(2);
    f.SpinEdFlott1PKl->SetValue(3);
    f.SpinEdFlott2PKl->SetValue(4);
    f.SpinEdFlott3PKl->SetValue(9); // not read: only two fleet groups
    f.SpinEdFlottenSKl->SetValue(5);
    f.SpinEdGesamtSKl->SetValue(6);
    Wertungslauf();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_EQ(Regatta("HTM_Param"), DataModule2->Regatta.FieldByName("HTM_Param").AsString());
    EXPECT_TRUE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("MOF_FinWf").AsBoolean());
    EXPECT_EQ(Regatta("MOF_Parameter"), "10431020203040005060");
    EXPECT_EQ(MOFParameter.Flott3PKl, 0);
    const int16_t rollen[] = {0, 0, 3, 4, 4, 5, 5, 0, 0, 0};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(Klasse[size_t(k)].FinalRolle, rollen[k]) << "class " << k;
    EXPECT_FALSE(SpeichernStatus(0));
    // Opening the regatta again reads back what was stored.
    const TMOFParameter gespeichert = MOFParameter;
    MOFParameter = TMOFParameter{};
    RegattaOptionenLaden();
    EXPECT_EQ(MOFParameterText(MOFParameter), MOFParameterText(gespeichert));
    EXPECT_TRUE(MOFParameter.FinalParam);
    EXPECT_EQ(MOFParameter.PktMulti, 2.0f);
}

TEST_F(FinalParameter, WithoutAPlannedFinalOnlyTheActiveMarkIsStored)
{
    Aufbauen();
    FormA->SpinEdFinalWF->SetValue(4); // ignored while the final is not planned
    Wertungslauf();
    ASSERT_FALSE(WertungAbgebrochen);
    EXPECT_FALSE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
    // The page's defaults, set when the program started without a group: multiplier 2.0,
    // 10 boats, 1 fleet group.
    EXPECT_EQ(Regatta("MOF_Parameter"), "10031010000000000000");
}

TEST_F(FinalParameter, ARescoringStoresAChangeWithoutMarkingTheRegattaModified)
{
    Aufbauen();
    Wertungslauf();
    SpeichernStatus(1);
    // The same values again: the record is not touched at all.
    NachwertungAktiv = true;
    Wertungslauf();
    EXPECT_TRUE(SpeichernStatus(0));
    // A changed value is stored, still without marking the regatta.
    Haken(FormA->CbFinalParam, true);
    FormA->SpinEdFlottGrup->SetValue(1);
    Haken(FormA->ChBoxFinalFlotte, true);
    Wertungslauf();
    NachwertungAktiv = false;
    EXPECT_TRUE(SpeichernStatus(0));
    EXPECT_TRUE(DataModule2->Regatta.FieldByName("HTM_Param").AsBoolean());
    EXPECT_EQ(Regatta("MOF_Parameter").right(1), "1");
    // A run started by the user marks it, as every such run does.
    Wertungslauf();
    EXPECT_FALSE(SpeichernStatus(0));
}

} // namespace
