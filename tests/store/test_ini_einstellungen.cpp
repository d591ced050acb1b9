// The program ini: window placements, the settings read at start and written at a normal end,
// and the small readers and writers of the kangaroo dialog, the final series, the current
// factor, the graphics folder and the entry import's UTF-8 choice.
#include "app/MainUnit.h"
#include "entry/DialogBootU.h"
#include "entry/DialogClubU.h"
#include "entry/DlgBoSucheU.h"
#include "entry/DlgClSucheU.h"
#include "entry/DlgStaColU.h"
#include "entry/DlgStaSeColU.h"
#include "entry/DlgStartZtU.h"
#include "entry/StmAdr.h"
#include "entry/Unit2.h"
#include "entry/Unit4.h"
#include "entry/UnitA.h"
#include "lists/KaenguruhU.h"
#include "platform/ui/Tags.h"
#include "scoring/DlgGrupU.h"
#include "store/Einstellungen.h"
#include "store/Fenster.h"
#include "store/MeldeImpProtokoll.h"
#include "store/MeldeImport.h"
#include "store/OptionU.h"
#include "test_ini_hilfe.h"

#include <QMdiSubWindow>

#include <stdexcept>

using namespace tmk;

namespace {

// Checks the program ini by writing its text to disk, letting the program start or calling a
// reader, and comparing the windows, controls and globals that result. A placement is one text of
// five numbers, left, top, width, height and state, which FensterText produces and FensterSetzen
// applies. Tests of the start write the ini before Starten(), because the dialogs take their
// placement while they are created; tests of a single reader call it afterwards.
const QString kQuit = "Möchten Sie Tidemark wirklich beenden?";

class ProgrammIni : public tmtest::IniTest {
protected:
    // The file name is appended as it is, so P() has to end with a separator.
    QString Ini() const { return P() + "test_store.ini"; }
    // The work form lives inside an MDI sub-window, which is its parent widget. The cast gives
    // null when the parent is of another kind.
    static QMdiSubWindow *Unterfenster() { return qobject_cast<QMdiSubWindow *>(FormA->parentWidget()); }
    // The dialogs with a placement key, in the order the end writes them, and the protocol window.
    static QList<QPair<QString, QWidget *>> Dialoge()
    {
        // The list copies the global form pointers at the moment of the call, so it has to be
        // taken after the forms exist.
        return {{"SeglerWahlZE", SeglerWahlZE}, {"DlgMehrKl", DlgMehrKl},       {"DialogClub", DialogClub},
                {"DlgClSuche", DlgClSuche},     {"DialogBoot", DialogBoot},     {"DlgBoSuche", DlgBoSuche},
                {"DialogStmAdr", DialogStmAdr}, {"DlgStaCol", DlgStaCol},       {"DlgStaSeCol", DlgStaSeCol},
                {"DlgGrup", DlgGrup},           {"DlgStartZt", DlgStartZt},     {"Option", Option},
                {"MeldeImp", MeldeImp},         {"Kaenguruh", Kaenguruh}};
    }
    static bool Beenden()
    {
        // Starts as false, so a true result can only come from the query itself.
        bool canClose = false;
        FormA->FormCloseQuery(canClose);
        return canClose;
    }
};

} // namespace

TEST_F(ProgrammIni, FensterTextWritesPositionSizeAndState)
{
    Starten();
    // The last case sets both state flags: minimised wins and gives 1, not 2.
    struct Fall {
        Qt::WindowStates status;
        const char *text;
    } faelle[] = {{Qt::WindowNoState, "10,20,800,600,0"},
                  {Qt::WindowMinimized, "10,20,800,600,1"},
                  {Qt::WindowMaximized, "10,20,800,600,2"},
                  {Qt::WindowMinimized | Qt::WindowMaximized, "10,20,800,600,1"}};
    // One sizeable form and one with a dialog border. Both write all five numbers, although
    // reading uses only the position for the second.
    for (QWidget *form : {static_cast<QWidget *>(DlgStaCol), static_cast<QWidget *>(Option)}) {
        for (const Fall &f : faelle) {
            // Back to normal before moving and resizing, then the state last: the text must hold
            // the normal geometry 10,20,800,600 even while the form is minimised or maximised.
            form->setWindowState(Qt::WindowNoState);
            form->move(10, 20);
            form->resize(800, 600);
            form->setWindowState(f.status);
            EXPECT_EQ(FensterText(form), f.text) << form->objectName().toStdString();
        }
    }
    EXPECT_EQ(ZahlZuFensterStatus(0), Qt::WindowNoState);
    EXPECT_EQ(ZahlZuFensterStatus(1), Qt::WindowMinimized);
    // Numbers other than 0 and 1 count as maximised, even a negative one, so an odd state number
    // is no error.
    for (int z : {2, 7, -1})
        EXPECT_EQ(ZahlZuFensterStatus(z), Qt::WindowMaximized) << z;
}

TEST_F(ProgrammIni, FensterSetzenReadsTheWholeTextBeforeApplyingIt)
{
    Starten();
    // Every case starts at 1,2 with size 300 x 200 in the normal state. Where danach still shows
    // these numbers, the text has left that part alone.
    struct Fall {
        QWidget *form;
        const char *text;
        QRect danach;
        Qt::WindowStates status;
        bool fehler;
    } faelle[] = {
        // Dialog border: only moved.
        {Option, "10,20,800,600,1", {10, 20, 300, 200}, Qt::WindowNoState, false},
        {DialogStmAdr, "10,20,800,600,2", {10, 20, 300, 200}, Qt::WindowNoState, false},
        // Sizeable: size and state too.
        {DlgStaCol, "10,20,800,600,1", {10, 20, 800, 600}, Qt::WindowMinimized, false},
        {DlgStaCol, "10,20,800,600,7", {10, 20, 800, 600}, Qt::WindowMaximized, false},
        {MeldeImpProt, "-5,-6,640,480,0", {-5, -6, 640, 480}, Qt::WindowNoState, false},
        {DlgStaCol, "", {1, 2, 300, 200}, Qt::WindowNoState, false},
        {DlgStaCol, "30,40", {30, 40, 300, 200}, Qt::WindowNoState, false},
        // Malformed: an error, and nothing applied.
        {DlgStaCol, "10,x,800,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {DlgStaCol, "1,2,3,4,0,6", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {DlgStaCol, "10,20,800,600,0,", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {DlgStaCol, "10,,800,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {Option, "10,20,1.5,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
    };
    // Missing numbers at the end keep their present values: "30,40" moves the form and leaves 300
    // x 200. A gap in the middle, a sixth field or a final comma is an error. In "10,x,800,600,0"
    // the 10 is readable, yet the form stays at 1,2, because nothing is applied until the whole
    // text has been read.
    for (const Fall &f : faelle) {
        // An earlier case may have left this form minimised or maximised, so the state is reset
        // before the geometry.
        f.form->setWindowState(Qt::WindowNoState);
        f.form->move(1, 2);
        f.form->resize(300, 200);
        // The width 1.5 is an error even for Option, whose size would not be applied anyway: the
        // border type does not shorten the check.
        if (f.fehler)
            EXPECT_THROW(FensterSetzen(f.text, f.form), std::runtime_error) << f.text;
        else
            EXPECT_NO_THROW(FensterSetzen(f.text, f.form)) << f.text;
        EXPECT_EQ(QRect(f.form->pos(), f.form->size()), f.danach) << f.text;
        EXPECT_EQ(f.form->windowState(), f.status) << f.text;
    }
    // A maximised window is put back to normal when a text asks for it.
    DlgStaCol->setWindowState(Qt::WindowMaximized);
    FensterSetzen("11,22,333,444,0", DlgStaCol);
    EXPECT_EQ(DlgStaCol->windowState(), Qt::WindowNoState);
    EXPECT_EQ(QRect(DlgStaCol->pos(), DlgStaCol->size()), QRect(11, 22, 333, 444));
}

TEST_F(ProgrammIni, TheWorkFormsPlacementIsItsSubWindows)
{
    Starten();
    QMdiSubWindow *sub = Unterfenster();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(FensterText(FormA).endsWith(",2")) << "the work form starts maximised";
    // The call names FormA, but the sub-window around it is what moves, so the geometry is checked
    // there.
    FensterSetzen("10,20,800,600,0", FormA);
    EXPECT_EQ(sub->windowState(), Qt::WindowNoState);
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 800, 600));
    EXPECT_EQ(FensterText(FormA), "10,20,800,600,0");
    FensterSetzen("10,20,800,600,1", FormA);
    EXPECT_TRUE(sub->isMinimized());
    // Only the state digit is compared, which leaves open what geometry a minimised sub-window
    // reports.
    EXPECT_EQ(FensterText(FormA).right(2), ",1");

    // EinstellungenLesen applies the key "FormA"; a malformed one leaves the work form alone.
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=30,40,700,500,0"}));
    EinstellungenLesen();
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 700, 500));
    EXPECT_EQ(sub->windowState(), Qt::WindowNoState);
    // Only three numbers: left, top and width become 1, 2 and 3, while the height 500 and the
    // normal state remain from the step before.
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=1,2,3"}));
    EinstellungenLesen();
    EXPECT_EQ(sub->geometry(), QRect(1, 2, 3, 500));
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=50,60,x,500,0"}));
    // FensterSetzen throws on such a text, but EinstellungenLesen does not let the error out. The
    // readable 50 and 60 are not applied either, so the geometry stays as the short text left it.
    EXPECT_NO_THROW(EinstellungenLesen());
    EXPECT_EQ(sub->geometry(), QRect(1, 2, 3, 500));
}

TEST_F(ProgrammIni, EveryDialogRestoresItsPlacementWhenCreated)
{
    // Fifteen keys; the kangaroo dialog's text is malformed and must not stop the start.
    QStringList zeilen{"[Fenster]"};
    // Has the same order as formen below; the index ties each key to its form.
    const QStringList namen{"SeglerWahlZE", "DlgMehrKl", "DialogClub", "DlgClSuche",  "DialogBoot",
                            "DlgBoSuche",   "DialogStmAdr", "DlgStaCol", "DlgStaSeCol", "DlgGrup",
                            "DlgStartZt",   "Option",    "MeldeImp",   "MeldeImpProt"};
    // Each key gets numbers of its own, so a mixed-up key shows. DlgStaSeCol has index 8 and is
    // stored as 18,28,408,308 with state 2, the only one maximised.
    for (int i = 0; i < namen.size(); ++i)
        zeilen << QString("%1=%2,%3,%4,%5,%6").arg(namen[i]).arg(10 + i).arg(20 + i).arg(400 + i).arg(300 + i)
                      .arg(namen[i] == "DlgStaSeCol" ? 2 : 0);
    zeilen << "Kaenguruh=5,abc,400,300,0";
    QString text;
    for (const QString &z : zeilen)
        text += z + "\r\n";
    // Must be on disk before Starten(), since a dialog created earlier would find no key.
    Schreiben(Ini(), text);
    Starten();

    const QList<QWidget *> formen{SeglerWahlZE, DlgMehrKl, DialogClub, DlgClSuche,  DialogBoot,
                                  DlgBoSuche,   DialogStmAdr, DlgStaCol, DlgStaSeCol, DlgGrup,
                                  DlgStartZt,   Option,    MeldeImp,   MeldeImpProt};
    // These have a fixed border and take only the position from their text.
    const QStringList nurVerschoben{"DlgMehrKl", "DialogClub", "DialogBoot", "DialogStmAdr", "DlgGrup",
                                    "DlgStartZt", "Option"};
    for (int i = 0; i < formen.size(); ++i) {
        QWidget *w = formen[i];
        // Stops the test when the two lists have drifted apart, as the comparisons below would
        // then blame the wrong dialog.
        ASSERT_EQ(w->objectName(), namen[i]);
        EXPECT_EQ(w->pos(), QPoint(10 + i, 20 + i)) << namen[i].toStdString();
        // Works in both directions: a sizeable dialog must have the stored size, a fixed one must
        // not.
        EXPECT_EQ(w->size() == QSize(400 + i, 300 + i), !nurVerschoben.contains(namen[i])) << namen[i].toStdString();
        EXPECT_EQ(GroesseVeraenderbar(w), !nurVerschoben.contains(namen[i])) << namen[i].toStdString();
    }
    EXPECT_EQ(DlgStaSeCol->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(DlgStaCol->windowState(), Qt::WindowNoState);

    // The kangaroo dialog kept its designed placement: that of one made without any key.
    Schreiben(Ini(), QString());
    // Created after the ini was emptied, so it finds no key and shows the designed placement.
    // Comparing with it avoids fixed numbers for position and size in the test.
    TKaenguruh ohne(MainForm);
    EXPECT_EQ(QRect(Kaenguruh->pos(), Kaenguruh->size()), QRect(ohne.pos(), ohne.size()));
}

TEST_F(ProgrammIni, WithoutAnIniEverySettingHasItsDefault)
{
    Starten();
    EXPECT_EQ(HTMLSchriftGroessen, "111111111");
    EXPECT_TRUE(FormA->RBtnDrAlleBoote->isChecked());
    EXPECT_EQ(FormA->SpinEdTeamStreich->Value(), 0.0) << "-1 is below the range";
    for (FileDialogSpec *d : {&MainForm->OpenDialog1, &MainForm->SaveDialog1, &MainForm->SaveDlgTextDatei,
                              &MainForm->SaveDlgHtmlDatei, &MainForm->OpenDlgCSVDatei, &MainForm->SaveDlgCSVDatei,
                              &MainForm->OpenDlgMeldeDaten, &MainForm->OpenDlgStFile, &MainForm->SaveDlgStFile,
                              &MainForm->DeleteDlgStFile, &MainForm->ExportDlgStFile, &MainForm->BackupOpenDialog,
                              &MainForm->BackupSaveDialog, &MainForm->OpenDlgClub, &MainForm->SaveDlgClub,
                              &MainForm->OpenDlgBoot, &MainForm->SaveDlgBoot})
        EXPECT_EQ(d->InitialDir, "") << d->Title.toStdString();
    EXPECT_EQ(ClubsDatei, "");
    EXPECT_EQ(BooteDatei, "");

    // From here on each value is first set to something other than its default. Otherwise a reader
    // that did nothing at all would pass.
    MOFParameter.QualiPKl = 5;
    QualiPKlLesen();
    EXPECT_EQ(MOFParameter.QualiPKl, 0);
    GrafikOrdner = "/alt/";
    GrafikDirLesen();
    EXPECT_EQ(GrafikOrdner, "");
    MeldeImp->cbUTF8->setChecked(true);
    UTF8CSVLesen();
    EXPECT_FALSE(MeldeImp->cbUTF8->isChecked());
    FormA->EdWfStromFaktor->SetText("0,80");
    StromFaktorLesen();
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "");
    Kaenguruh->EdUWfDauer->SetText("01:00");
    Kaenguruh->SpinUWfNr->setValue(9);
    // The reader has to put the tag back to 0 as well as emptying the text.
    SetTag(Kaenguruh->EdUWfDauer, 1);
    KaenguruhLesen();
    // The edit has an input mask, so it is asked for an empty mask instead of being compared with
    // an empty text.
    EXPECT_TRUE(Kaenguruh->EdUWfDauer->IsEmptyMask());
    EXPECT_EQ(Kaenguruh->SpinUWfNr->value(), 1) << "0 is below the range";
    EXPECT_EQ(Tag(Kaenguruh->EdUWfDauer), 0);
    EXPECT_FALSE(QFileInfo::exists(Ini())) << "reading writes nothing";
}

TEST_F(ProgrammIni, TheSettingsReadAtStartReachTheirDialogsAndControls)
{
    // Each folder entry has a path of its own, so two entries that were swapped could not look
    // alike. ClubLesen names a file with its folder, BootLesen a file name alone.
    Schreiben(Ini(), Zeilen({"[Verzeichnis]", "DatenLesen=/d/lesen/", "DatenSpeichern=/d/speichern/",
                             "TextDatei=/d/text/", "HtmlDatei=/d/html/", "CSVImportDatei=/d/csvein/",
                             "CSVExportDatei=/d/csvaus/", "MeldeCSVDatei=/d/melde/", "StammLesen=/s/lesen/",
                             "StammSpeichern=/s/speichern/", "StammLoeschen=/s/loeschen/", "StammExport=/s/export/",
                             "BackupInput=/b/ein/", "BackupOutput=/b/aus/", "ClubLesen=/daten/clubs/Clubs.db",
                             "BootLesen=Boote.db", "", "[HTML]", "FontGroesse=123412341", "", "[drucken]",
                             "siegerehrung=3", "TeamStreicher=2"}));
    Starten();
    const MainUnitDialoge: ;
}
