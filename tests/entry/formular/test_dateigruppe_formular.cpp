// The file group's life cycle as the work form and the main window show it: the title, the
// actions, the pages' choices given back after a save, the final-series inputs after a close.
#include "app/Hauptfenster.h"
#include "entry/LaufTestHilfe.h"
#include "entry/formular/Arbeitsformular.h"
#include "scoring/WertListe.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "store/Globals.h"
#include "support/DateigruppeTestHilfe.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tmk;

namespace {

using tmtest::Saved;
using FileGroup = tmtest::DateigruppeTestAuf<tmtest::ProgramTest>;

// The program on screen, used through its window: clicks, keys and its menu's actions.
class FileGroupOnScreen : public FileGroup {
protected:
    void SetUp() override
    {
        FileGroup::SetUp();
        ASSERT_TRUE(tmtest::HauptfensterZeigen());
    }
    void OpenByMenu(const QString &file)
    {
        Dlg().QueueFile(file);
        MainForm->ActFileOpen->trigger();
        QApplication::processEvents();
    }
    // Clicks into the field and types after what it shows.
    static void TypeAtTheEnd(QLineEdit *e, const QString &text)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, text);
    }
};

enum class Way { CtrlS, SaveAs, Close, Quit };

const char *Name(Way w)
{
    switch (w) {
    case Way::CtrlS: return "Ctrl+S";
    case Way::SaveAs: return "save as";
    case Way::Close: return "close";
    case Way::Quit: return "quit";
    }
    return "";
}

const QString kQuit = "Möchten Sie Tidemark wirklich beenden?";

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

// A value typed and not yet posted is a change: "Speichern" is enabled while it is pending, and
// Ctrl+S, save as, close and quit post it first and save it (close and quit after their
// question). A value its check refuses stops each of them with the check's message, and the
// regatta stays open as it was.
TEST_F(FileGroupOnScreen, ATypedValueNotYetPostedIsSavedOrItsRefusalStopsTheCommand)
{
    NewWithData();
    SaveAs(Data() + "Kopf.R47");
    MainForm->ActFileClose->trigger();
    ASSERT_TRUE(DateiBasis.isEmpty());
    const QString ungueltig = "Eine ungültige Klassen-Nr. wurde eingegeben! \nGültige Klassennummern sind 1 bis 15";
    const QByteArray klassen = tmtest::ReadAll(Data() + "Kopf.K47");

    OpenByMenu(Data() + "Kopf.R47");
    ASSERT_TRUE(DataModule2->Klassen.Active());
    for (Way way : {Way::CtrlS, Way::SaveAs, Way::Close, Way::Quit}) {
        SCOPED_TRACE(std::string("refused, ") + Name(way));
        ASSERT_FALSE(MainForm->ActFileSave->isEnabled());
        TypeAtTheEnd(FormA->EdKlNr, "6"); // class 1 becomes 16
        ASSERT_EQ(FormA->EdKlNr->text(), "16");
        EXPECT_TRUE(MainForm->ActFileSave->isEnabled()) << "a pending edit is a change";
        if (way == Way::Quit)
            Dlg().Expect({MrYes, kQuit, {}, {}, {}});
        Dlg().ExpectBox(ungueltig);
        switch (way) {
        case Way::CtrlS: QTest::keyClick(FormA->EdKlNr, Qt::Key_S, Qt::ControlModifier); break;
        case Way::SaveAs: MainForm->ActFileSaveAs->trigger(); break; // no dialog: the check comes first
        case Way::Close: MainForm->ActFileClose->trigger(); break;
        case Way::Quit: EXPECT_FALSE(MainForm->close()) << "the program runs on"; break;
        }
        QApplication::processEvents();
        ASSERT_EQ(Dlg().Queued(), 0) << "the check's message was shown";
        EXPECT_EQ(DateiName, Data() + "Kopf.R47") << "the regatta stays open";
        ASSERT_TRUE(DataModule2->Klassen.Active());
        EXPECT_EQ(ClassName(), "Opti A");
        EXPECT_EQ(FormA->EdKlNr->text(), "1");
        EXPECT_TRUE(SpeichernStatus(0)) << "nothing was changed";
        EXPECT_FALSE(MainForm->ActFileSave->isEnabled());
        EXPECT_TRUE(tmtest::ReadAll(Data() + "Kopf.K47") == klassen);
    }

    // The regatta's name, typed after what the field shows, each time a little more.
    QString name, gruppe = "Kopf";
    for (Way way : {Way::CtrlS, Way::SaveAs, Way::Close, Way::Quit}) {
        SCOPED_TRACE(std::string("typed, ") + Name(way));
        if (DateiBasis.isEmpty())
            OpenByMenu(Data() + gruppe + ".R47");
        ASSERT_TRUE(DataModule2->Regatta.Active());
        const QString dazu = QString("+%1").arg(int(way));
        TypeAtTheEnd(FormA->EdRegName, dazu);
        name += dazu;
        ASSERT_EQ(FormA->EdRegName->text(), name);
        EXPECT_TRUE(MainForm->ActFileSave->isEnabled()) << "a pending edit is a change";
        switch (way) {
        case Way::CtrlS:
            QTest::keyClick(FormA->EdRegName, Qt::Key_S, Qt::ControlModifier);
            break;
        case Way::SaveAs:
            gruppe = "Unter";
            Dlg().QueueFile(Data() + "Unter.R47");
            MainForm->ActFileSaveAs->trigger();
            break;
        case Way::Close:
            Dlg().Expect({MrYes, "Daten in  'Unter.R47" + tmtest::kSichern, {}, {}, {}});
            MainForm->ActFileClose->trigger();
            EXPECT_TRUE(DateiBasis.isEmpty());
            break;
        case Way::Quit:
            Dlg().Expect({MrYes, kQuit, {}, {}, {}});
            Dlg().Expect({MrYes, "Daten in  'Unter.R47" + tmtest::kSichern, {}, {}, {}});
            EXPECT_TRUE(MainForm->close()) << "the program ends";
            EXPECT_TRUE(DateiBasis.isEmpty());
            break;
        }
        QApplication::processEvents();
        EXPECT_EQ(Dlg().Queued(), 0);
        EXPECT_EQ(tmtest::MarkenAufPlatte(Data() + gruppe).first(), name) << "the typed name was saved";
        if (!DateiBasis.isEmpty()) {
            EXPECT_EQ(DateiName, Data() + gruppe + ".R47");
            EXPECT_TRUE(SpeichernStatus(0));
            EXPECT_FALSE(MainForm->ActFileSave->isEnabled());
        }
    }
}
