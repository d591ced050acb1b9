// The check messages of a scoring run as boxes, and a cancelled run that writes nothing.
#include "entry/LaufTestHilfe.h"
#include "entry/formular/Arbeitsformular.h"
#include "support/WertungTestHilfe.h"

using namespace tmk;
using namespace tmtest;

namespace {

// The blank before the first \r belongs to the text: the first test compares the recorded message
// with this constant as a whole string.
const QString RdgFehlt = "Segel-Nr. GER A   Wettfahrt 2\rKennzeichen RDG, SCP oder DPI, aber keine \r"
                         "Wiedergutmachung bzw. Strafe eingegeben!\rAuswertung kann nicht durchgeführt werden!";
const QString Unvollstaendig = "Segel-Nr. GER B   Wettfahrt 2\rErgebnis-Daten unvollständig eingegeben!\r"
                               "Auswertung kann nicht durchgeführt werden!";
const QString FinalPhase = "Die Klasse 1 hat kein \"MO-F\"-Kennzeichen und darf nicht gewertet werden, da die\r"
                           "Phase der Finalwettfahrten bereits begonnen hat!\r\r"
                           "Der Wertungslauf einer Klasse ohne \"MO-F\"-Kennzeichen würde zu Fehlern im Ergebnis "
                           "führen!\rDie Wertung wird abgebrochen.";
// Names no race, unlike the two messages above, because the yardstick belongs to the boat and not
// to one of its results.
const QString YardstickFehlt = "Segel-Nr. GER B\rEs wurde keine Yardstick-Zahl eingegeben, \r"
                               "obwohl Yardstick-Wertung vorgesehen ist!\r\r"
                               "Die Auswertung kann nicht durchgeführt werden!";

// Each test fills the tables, loads the class, queues the answers with Dlg().Expect and only then
// starts the run, because the boxes come up while Wertungslauf is working.
class Pruefen : public LaufTest {
protected:
    // A and B sail races 1 and 2; A's "RDG" in race 2 has no redress points and B has no
    // result in race 2.
    void Fehlerhaft(Felder klasse = {})
    {
        KlasseAnlegen(1, klasse);
        // Only A gets a yardstick. This matters when a test passes Wert_Art "Y": then B alone
        // lacks one.
        Boot("A", 1, {{"Ystck", "100"}});
        Boot("B", 1);
        Rang("A", 1, 1);
        Rang("B", 1, 2);
        Code("A", 2, "RDG");
        // One character per race from race 1 on, so "11" scores races 1 and 2 and B's empty race 2
        // becomes an error. The tables must be filled before this call, which builds the list from
        // them.
        Laden(1, "11");
        EdWeKlNr("  1");
    }
    // Two boats with complete results in races 1 and 2.
    void Richtig(Felder klasse = {})
    {
        KlasseAnlegen(1, klasse);
        Boot("A", 1);
        Boot("B", 1);
        // A wins both races, so one discard leaves A with 1 point and B with 2.
        for (int w = 1; w <= 2; ++w) {
            Rang("A", w, 1);
            Rang("B", w, 2);
        }
        Laden(1, "11");
        EdWeKlNr("  1");
    }
    // Fills both edits of the page so that NichtsGeschrieben can tell that the reset emptied them;
    // without this they might have been empty from the start.
    static void EdWeKlNr(const QString &text)
    {
        FormA->EdWeKlNr->setText(text);
        FormA->EdWeKlName->setText("Klasse 1");
    }
    // Checks both halves of a cancelled run: the page and the list are reset, and the boats,
    // results, class and race protocols hold nothing from the run.
    void NichtsGeschrieben()
    {
        EXPECT_TRUE(WertungAbgebrochen);
        EXPECT_EQ(WertListeKopf, nullptr) << "the reset frees the list";
        EXPECT_EQ(FormA->EdWeKlNr->text(), "");
        EXPECT_EQ(FormA->EdWeKlName->text(), "");
        for (const char *b : {"A", "B"}) {
            EXPECT_EQ(SegText(b, "GesamtPk"), "");
            EXPECT_EQ(SegText(b, "GesamtRg"), "");
            EXPECT_EQ(SegText(b, "RLPk"), "");
            EXPECT_EQ(ErgText(b, 1, "WfPkt"), "");
            EXPECT_EQ(ErgText(b, 1, "BerechRang"), "");
        }
        EXPECT_EQ(KlText(1, "Gewert_Ok"), "");
        // The run was loaded with "11", so fifteen zeros show that its flags did not reach the
        // class record.
        EXPECT_EQ(KlText(1, "Gewert_Wf"), "000000000000000");
        EXPECT_EQ(WfAnzahl(), 0);
        EXPECT_FALSE(Klasse[1].Gewertet);
        EXPECT_TRUE(SpeichernStatus(0)) << "a cancelled run does not mark the regatta";
    }
};

TEST_F(Pruefen, CancelAtTheFirstMessageStopsAndWritesNothing)
{
    Fehlerhaft();
    Dlg().Expect({MrCancel, RdgFehlt, {}, MsgKind::Error, MsgButtons::OkCancel});
    Wertungslauf();
    EXPECT_EQ(Dlg().Messages(), QStringList{RdgFehlt}) << "no further box after Cancel";
    NichtsGeschrieben();
}

TEST_F(Pruefen, OkThroughEveryMessageEndsWithTheClosingBoxAndWritesNothing)
{
    Fehlerhaft();
    Dlg().Expect({MrOk, RdgFehlt, {}, MsgKind::Error, MsgButtons::OkCancel});
    Dlg().Expect({MrOk, Unvollstaendig, {}, MsgKind::Error, MsgButtons::OkCancel});
    // The closing box offers only OK. Answering OK to the errors lets the check go on to the next
    // one but never leads to a scored class.
    Dlg().Expect({MrOk, SchlussText, {}, MsgKind::Error, MsgButtons::Ok});
    Wertungslauf();
    NichtsGeschrieben();
}

TEST_F(Pruefen, CancelAtTheSecondMessageShowsNoClosingBox)
{
    Fehlerhaft();
    Dlg().Expect({MrOk, RdgFehlt, {}, MsgKind::Error, MsgButtons::OkCancel});
    Dlg().Expect({MrCancel, Unvollstaendig, {}, MsgKind::Error, MsgButtons::OkCancel});
    Wertungslauf();
    EXPECT_EQ(Dlg().Messages().size(), 2);
    NichtsGeschrieben();
}

TEST_F(Pruefen, EachBoatIsCheckedWholeBeforeTheNext)
{
    Fehlerhaft({{"Wert_Art", "Y"}});
    // A has a yardstick; B has none and no result in race 2.
    Dlg().Expect({MrOk, RdgFehlt, {}, MsgKind::Error, MsgButtons::OkCancel});
    // B's missing yardstick comes before its missing result, and both come after A's error. A
    // check that went through all boats for one kind of error at a time would give another order.
    Dlg().Expect({MrOk, YardstickFehlt, {}, MsgKind::Error, MsgButtons::OkCancel});
    Dlg().Expect({MrOk, Unvollstaendig, {}, MsgKind::Error, MsgButtons::OkCancel});
    Dlg().Expect({MrOk, SchlussText, {}, MsgKind::Error, MsgButtons::Ok});
    Wertungslauf();
    NichtsGeschrieben();
}

TEST_F(Pruefen, YesToTheDiscardWarningCancels)
{
    // Two discards for two scored races would leave no race to count, which brings up the warning.
    Richtig({{"Anz_Strei", 2}});
    // The answers work the other way round than in the error boxes: Yes stops the run and No goes
    // on.
    Dlg().Expect({MrYes, StreicherWarnungText, {}, MsgKind::Warning, MsgButtons::YesNo});
    Wertungslauf();
    NichtsGeschrieben();
}

TEST_F(Pruefen, NoToTheDiscardWarningScores)
{
    Richtig({{"Anz_Strei", 2}});
    Dlg().Expect({MrNo, StreicherWarnungText, {}, MsgKind::Warning, MsgButtons::YesNo});
    Wertungslauf();
    EXPECT_FALSE(WertungAbgebrochen);
    // Both races discarded: A (1) + (1) = 0, B (2) + (2) = 0; A keeps the lead on the last race.
    EXPECT_EQ(SegText("A", "GesamtPk"), "0,0");
    EXPECT_EQ(SegText("B", "GesamtPk"), "0,0");
    EXPECT_EQ(SegText("A", "GesamtRg"), "1");
    EXPECT_EQ(SegText("B", "GesamtRg"), "2");
    // The brackets mark a discarded race; its points stay readable in the record.
    EXPECT_EQ(ErgText("B", 2, "WfPkt"), " (2,0)");
    EXPECT_EQ(KlText(1, "Anz_Strei"), "2");
    EXPECT_FALSE(SpeichernStatus(0));
}

TEST_F(Pruefen, ClassWithoutTheFinalFlagAfterTheFinalPhaseBegan)
{
    Richtig();
    // Richtig() creates the class without "MO-F", so this switch alone makes the run refuse it.
    // The box has only OK, which therefore also ends in a cancelled run.
    MOFParameter.FinalParam = true;
    Dlg().Expect({MrOk, FinalPhase, {}, MsgKind::Error, MsgButtons::Ok});
    Wertungslauf();
    NichtsGeschrieben();
}

TEST_F(Pruefen, CleanDataShowNoBoxAtAll)
{
    // One discard of two races leaves one race to count, so the warning stays away.
    Richtig({{"Anz_Strei", 1}});
    Wertungslauf();
    EXPECT_TRUE(Dlg().Messages().isEmpty());
    EXPECT_EQ(SegText("A", "GesamtPk"), "1,0");
    EXPECT_EQ(SegText("B", "GesamtPk"), "2,0");
    EXPECT_FALSE(FormA->WeAbbrechen->isEnabled()) << "the run disables the page's cancel button";
}

TEST_F(Pruefen, ASecondaryClassCancelledKeepsItsPrimaryClassValues)
{
    // These three values differ from those of class 2, so the test can see them replaced before
    // the run and put back after it.
    KlasseAnlegen(1, {{"Anz_Strei", 1}, {"RL_Wert", true}, {"Q_Fakt", 1.5}});
    KlasseAnlegen(2, {{"Kl_Art", "S"}, {"Anz_Strei", 3}});
    Boot("A", 1, {{"SK1", "2"}});
    Boot("B", 1, {{"SK1", "2"}});
    Rang("A", 1, 1);
    Rang("B", 1, 2);
    Laden(1, "1");
    SekundaerUeberPrimaer(2, 1);
    ASSERT_EQ(Klasse[1].Anz_Strei, 3) << "class 2's discards";
    ASSERT_FALSE(Klasse[1].RL_Wert);
    ASSERT_FLOAT_EQ(Klasse[1].Q_Fakt, 0.0f);
    // Class 2's three discards against a single scored race bring up the warning, and Yes cancels
    // while class 1 still holds the borrowed values.
    Dlg().Expect({MrYes, StreicherWarnungText, {}, MsgKind::Warning, MsgButtons::YesNo});
    Wertungslauf();
    EXPECT_TRUE(WertungAbgebrochen);
    EXPECT_FALSE(SekAusPrimWertung);
    // The run worked on class 1, but the secondary class is the current one again afterwards.
    EXPECT_EQ(AktKlNr, 2);
    EXPECT_EQ(Klasse[1].Anz_Strei, 1);
    EXPECT_TRUE(Klasse[1].RL_Wert);
    EXPECT_FLOAT_EQ(Klasse[1].Q_Fakt, 1.5f);
    EXPECT_EQ(SegText("A", "GesamtPk"), "");
    EXPECT_EQ(KlText(2, "Gewert_Ok"), "");
}

} // namespace
