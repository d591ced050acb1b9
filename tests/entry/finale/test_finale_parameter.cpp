// The final-series parameters as every scoring run takes them from the final-series page and
// stores them: the roles of the classes, and when storing them marks the regatta as modified.
#include "entry/LaufTestHilfe.h"

#include "entry/formular/Arbeitsformular.h"
#include "scoring/Finale.h"
#include "store/Optionen.h"

#include <QSignalBlocker>

using namespace tmk;
using namespace tmtest;

namespace {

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
