// The file group's life cycle as the work form and the main window show it: the title, the
// actions, the pages' choices given back after a save, the final-series inputs after a close.
#include "app/MainUnit.h"
#include "entry/UnitA.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/DateigruppeTestHilfe.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFileInfo>

using namespace tmk;

namespace {

using tmtest::Saved;
using FileGroup = tmtest::DateigruppeTestAuf<tmtest::ProgramTest>;

} // namespace

TEST_F(FileGroup, NewMakesTheWorkingFilesAndShowsAnUnnamedGroup)
{
    DateigruppeNeu();
    EXPECT_EQ(DateiName, Data() + "UnbenanntR.db");
    EXPECT_EQ(DateiBasis, Data() + "Unbenannt");
    EXPECT_EQ(Files(), (QStringList{"UnbenanntC.db", "UnbenanntE.db", "UnbenanntK.db", "UnbenanntR.db",
                                    "UnbenanntS.db", "UnbenanntW.db"}));
    EXPECT_EQ(FormA->windowTitle(), "Unbenannt.r47");
    EXPECT_FALSE(MainForm->ActFileSave->isEnabled());
    EXPECT_TRUE(MainForm->ActFileClose->isEnabled());
    EXPECT_TRUE(MainForm->MenuOptionen->isEnabled());
    EXPECT_TRUE(RegattaAenderungOffen);
    EXPECT_EQ(DataModule2->Seg.Filter(), "PKl = 16");
    EXPECT_TRUE(DataModule2->Seg.Filtered());
    EXPECT_EQ(DataModule2->Segler.Filter(), "PKl = 16 or SK1 = 16 or SK2 = 16 or SK3 = 16 or SK4 = 16 or SK5 = 16");
    EXPECT_EQ(DataModule2->Wf.Filter(), "KlNr = 16");
    EXPECT_EQ(DataModule2->Regatta.RecordCount(), 1);
    EXPECT_EQ(GewerteteWf, QString(15, '0'));
    EXPECT_EQ(FormA->PageControl1->ActivePage(), FormA->TSheetKlassen);
}

TEST_F(FileGroup, SaveAsWritesTheGroupAndGoesOnUnderTheNewName)
{
    NewWithData();
    SaveAs(Data() + "Kieler");
    EXPECT_EQ(DateiName, Data() + "Kieler.r47") << "the default extension is added";
    EXPECT_EQ(DateiNameAlt, DateiName);
    EXPECT_EQ(FormA->windowTitle(), DateiName);
    EXPECT_FALSE(GruppeUnbenannt);
    EXPECT_TRUE(SpeichernStatus(0));
    for (const QString &f : Saved(Data() + "Kieler"))
        EXPECT_TRUE(QFileInfo::exists(QString(f).replace(".R47", ".r47"))) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Data() + "UnbenanntK.db")) << "the old working files are gone";
    EXPECT_TRUE(QFileInfo::exists(Data() + "KielerK.db"));
    EXPECT_EQ(DataModule2->Klassen.FilePath(), Data() + "KielerK.db");
    EXPECT_EQ(ClassName(), "Opti A");
    // The saved files are closed tables without indexes, complete on their own.
    Table probe("probe");
    probe.SetTableName(Data() + "Kieler.K47");
    EXPECT_TRUE(probe.GetIndexDefs().empty());
    probe.Open();
    EXPECT_EQ(probe.RecordCount(), 1);
}

TEST_F(FileGroup, SaveGivesTheWorkFormItsChoicesBackAsTyped)
{
    NewWithData();
    SaveAs(Data() + "Wahl.R47");
    DataModule2->Seg.SetFiltered(false); // result entry shows boats
    TFormA &f = *FormA;
    f.Ed2KlNr->setText("1");
    f.Ed2KlName->setText("Opti A");
    f.EdEKlNr->setText("1");
    f.EdEWfNr->setText("2");
    f.EdWeKlNr->setText("1");
    f.EdWfKlNr->setText("3"); // the race protocol is empty: nothing to give back
    ASSERT_NE(f.PageControl1->ActivePage(), f.TSheetErgebnisse);
    RenameClass("Laser");
    DateigruppeSpeichern();
    ASSERT_TRUE(SpeichernStatus(0));
    EXPECT_EQ(f.EdWeKlNr->text(), "1");
    EXPECT_TRUE(f.EdWeKlNr->isModified());
    // The sailors page's class was given back as typed and taken by its exit handler.
    EXPECT_EQ(f.Ed2KlNr->text(), "  1");
    EXPECT_FALSE(f.Ed2KlNr->isModified());
    EXPECT_EQ(SeglerKlNr, 1);
    EXPECT_EQ(DataModule2->Segler.RecordCount(), 1) << "the grid shows the class's boat";
    // The results page takes the class and the race given back as the user's input: its exits
    // show them right-aligned and load the race again.
    EXPECT_EQ(f.EdEKlNr->text(), "  1");
    EXPECT_EQ(f.EdEWfNr->text(), "  2");
    EXPECT_FALSE(f.EdEWfNr->isModified()) << "taken";
    EXPECT_EQ(AktWfNr, 2);
    EXPECT_TRUE(ErgEingabeAktiv);
    EXPECT_TRUE(Klasse[1].ErgWahl);
    EXPECT_FALSE(f.EdWfKlNr->isModified()) << "not given back";
    EXPECT_TRUE(ErgAuswahlVerdeckt) << "the results page was not the active one";
    EXPECT_FALSE(GrupHinweisAus) << "the race edit's exit used it up";
}

TEST_F(FileGroup, CloseResetsTheFinalSeriesInputsAndTheirRecord)
{
    DateigruppeNeu();
    TFormA &f = *FormA;
    f.SpinEdFinalWF->SetValue(5);
    f.SpinEdFlottGrup->SetValue(3);
    f.SpinEdFinalBoote->SetValue(12);
    f.SpinEdFinalPKl->SetValue(4);
    f.SpinEdGesamtSKl->SetValue(7);
    f.SpinEdPktMulti->SetValue(1.5);
    MOFParameter.QualiPKl = 2;
    f.CbFinalParam->setChecked(true);
    f.BtnFinalAbbr->setEnabled(true);
    DateigruppeSchliessen();
    ASSERT_TRUE(DateiBasis.isEmpty());
    EXPECT_EQ(f.SpinEdFinalWF->Value(), 0);
    EXPECT_EQ(f.SpinEdFlottGrup->Value(), 1);
    EXPECT_EQ(f.SpinEdFinalBoote->Value(), 10);
    EXPECT_EQ(f.SpinEdFinalPKl->Value(), 0);
    EXPECT_EQ(f.SpinEdGesamtSKl->Value(), 0);
    EXPECT_EQ(f.SpinEdPktMulti->Value(), 2.0);
    const TMOFParameter &m = MOFParameter;
    EXPECT_TRUE(m.MOFAktiv);
    EXPECT_EQ(m.FinalWf, 0);
    EXPECT_EQ(m.FlottGrup, 1);
    EXPECT_EQ(m.FinalBoote, 10);
    EXPECT_EQ(m.FinalPKl, 0);
    EXPECT_EQ(m.GesamtSKl, 0);
    EXPECT_EQ(m.PktMulti, 2.0f);
    EXPECT_EQ(m.QualiPKl, 0);
    EXPECT_FALSE(f.BtnFinalAbbr->isEnabled());
    EXPECT_FALSE(f.PageControl1->TabVisible(f.TSheetMO_F));
}
