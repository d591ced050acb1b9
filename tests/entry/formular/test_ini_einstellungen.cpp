// The program ini: window placements, the settings read at start and written at a normal end,
// and the small readers and writers of the kangaroo dialog, the final series, the current
// factor, the graphics folder and the entry import's UTF-8 choice.
#include "platform/text/SystemFehler.h"
#include "app/Hauptfenster.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/stamm/StammSpaltendialog.h"
#include "entry/stamm/SeglerSpaltendialog.h"
#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/segler/StmAdr.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/drucken/KaenguruhStartDialog.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Tags.h"
#include "entry/gruppen/GruppenAssistent.h"
#include "entry/formular/Einstellungen.h"
#include "entry/formular/Fenster.h"
#include "entry/dialoge/MeldeImpProtokoll.h"
#include "entry/dialoge/MeldeImport.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/test_ini_hilfe.h"

#include <cerrno>
#include <QMdiSubWindow>
#include <cstring>

#include <stdexcept>

using namespace tmk;

namespace {

// The question queued with the answer MrYes before the tests end the program. It must be queued
// first, because the end asks it while the call is still running.
const QString kQuit = "Möchten Sie Tidemark wirklich beenden?";

// Two ways to feed the ini are used here: text written before Starten() is what the windows pick
// up while they are created, and text written afterwards takes effect through a direct call such
// as EinstellungenLesen() or KaenguruhLesen().
class ProgrammIni : public tmtest::IniTest {
protected:
    // Holds for the folder P() alone. A test that redirects the ini folder through
    // IniDateiOrdner.ini must build its path from that folder instead.
    QString Ini() const { return P() + "test_store.ini"; }
    // The window state without the focus flag, which comes and goes with activation.
    static Qt::WindowStates Status(const QWidget *w) { return w->windowState() & ~Qt::WindowActive; }
    // The work form lives inside an MDI sub-window, so its position, size and state are those of
    // its parent widget. The cast gives nullptr if the parent is of another kind.
    static QMdiSubWindow *Unterfenster() { return qobject_cast<QMdiSubWindow *>(FormA->parentWidget()); }
    // The dialogs with a placement key, in the order the end writes them, and the protocol window.
    static QList<QPair<QString, QWidget *>> Dialoge()
    {
        // The order matters: the index of an entry gives both the geometry set on the dialog and
        // the line expected in the file. MeldeImpProt is not listed, and a normal end is expected
        // to write no key for it, although a key of that name is applied when the window is
        // created.
        return {{"SeglerWahlZE", SeglerWahlZE}, {"DlgMehrKl", DlgMehrKl},       {"DialogClub", DialogClub},
                {"DlgClSuche", DlgClSuche},     {"DialogBoot", DialogBoot},     {"DlgBoSuche", DlgBoSuche},
                {"DialogStmAdr", DialogStmAdr}, {"DlgStaCol", DlgStaCol},       {"DlgStaSeCol", DlgStaSeCol},
                {"DlgGrup", DlgGrup},           {"DlgStartZt", DlgStartZt},     {"Option", Option},
                {"MeldeImp", MeldeImp},         {"Kaenguruh", Kaenguruh}};
    }
    // Asks the work form's close query directly instead of closing the main window, so the windows
    // stay usable afterwards. The answers to its questions must be queued before the call.
    static bool Beenden()
    {
        // Starts as false, so a true result can come from nothing but the query itself.
        bool canClose = false;
        FormA->FormCloseQuery(canClose);
        return canClose;
    }
};

} // namespace

// The text is x, y, width, height and a state number: 0 normal, 1 minimised, 2 maximised. With
// both flags set, minimised wins, as the last row shows.
TEST_F(ProgrammIni, FensterTextWritesPositionSizeAndState)
{
    Starten();
    struct Fall {
        Qt::WindowStates status;
        const char *text;
    } faelle[] = {{Qt::WindowNoState, "10,20,800,600,0"},
                  {Qt::WindowMinimized, "10,20,800,600,1"},
                  {Qt::WindowMaximized, "10,20,800,600,2"},
                  {Qt::WindowMinimized | Qt::WindowMaximized, "10,20,800,600,1"}};
    for (QWidget *form : {static_cast<QWidget *>(MeldeImpProt), static_cast<QWidget *>(Option)}) {
        form->winId(); // the frame is known from here on, as it is for a dialog that was shown
        for (const Fall &f : faelle) {
            // The window goes back to normal before it is moved and resized, and takes the row's
            // state last. The numbers therefore stay 10,20,800,600 in all four rows: the text
            // holds the normal rectangle, not the one of the minimised or maximised window.
            form->setWindowState(Qt::WindowNoState);
            form->move(10, 20);
            form->resize(800, 600);
            form->setWindowState(f.status);
            EXPECT_EQ(FensterText(form), f.text) << form->objectName().toStdString();
        }
    }
    // The way back from number to state: 0 and 1 have their own meaning, while other numbers such
    // as 7 or -1 give a maximised window.
    EXPECT_EQ(ZahlZuFensterStatus(0), Qt::WindowNoState);
    EXPECT_EQ(ZahlZuFensterStatus(1), Qt::WindowMinimized);
    for (int z : {2, 7, -1})
        EXPECT_EQ(ZahlZuFensterStatus(z), Qt::WindowMaximized) << z;
}

// A short text is valid and sets just the fields it has: "30,40" moves the window and keeps 300 x
// 200, and an empty text changes nothing. An empty field between commas, a trailing comma, a sixth
// field or a field that is not a whole number is an error.
TEST_F(ProgrammIni, FensterSetzenReadsTheWholeTextBeforeApplyingIt)
{
    Starten();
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
        {MeldeImpProt, "10,20,800,600,1", {10, 20, 800, 600}, Qt::WindowMinimized, false},
        {MeldeImpProt, "10,20,800,600,7", {10, 20, 800, 600}, Qt::WindowMaximized, false},
        {MeldeImpProt, "-5,-6,640,480,0", {-5, -6, 640, 480}, Qt::WindowNoState, false},
        {MeldeImpProt, "", {1, 2, 300, 200}, Qt::WindowNoState, false},
        {MeldeImpProt, "30,40", {30, 40, 300, 200}, Qt::WindowNoState, false},
        // Malformed: an error, and nothing applied.
        {MeldeImpProt, "10,x,800,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {MeldeImpProt, "1,2,3,4,0,6", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {MeldeImpProt, "10,20,800,600,0,", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {MeldeImpProt, "10,,800,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
        {Option, "10,20,1.5,600,0", {1, 2, 300, 200}, Qt::WindowNoState, true},
    };
    // Every row starts from the rectangle 1,2,300,200 in the normal state, so a value that was not
    // applied can be recognised. The last row fails on the width 1.5 although a width has no
    // effect on Option, which shows that all fields are parsed before the kind of window is
    // considered.
    for (const Fall &f : faelle) {
        f.form->setWindowState(Qt::WindowNoState);
        f.form->move(1, 2);
        f.form->resize(300, 200);
        if (f.fehler)
            EXPECT_THROW(FensterSetzen(f.text, f.form), std::runtime_error) << f.text;
        else
            EXPECT_NO_THROW(FensterSetzen(f.text, f.form)) << f.text;
        EXPECT_EQ(QRect(f.form->pos(), f.form->size()), f.danach) << f.text;
        EXPECT_EQ(f.form->windowState(), f.status) << f.text;
    }
    // A maximised window is put back to normal when a text asks for it.
    MeldeImpProt->setWindowState(Qt::WindowMaximized);
    FensterSetzen("11,22,333,444,0", MeldeImpProt);
    EXPECT_EQ(MeldeImpProt->windowState(), Qt::WindowNoState);
    EXPECT_EQ(QRect(MeldeImpProt->pos(), MeldeImpProt->size()), QRect(11, 22, 333, 444));
    // The column choosers keep their fixed width of 200 and a height within their bounds.
    DlgStaCol->setWindowState(Qt::WindowNoState);
    // Of the size 333 x 444 the width becomes 200 and the height is taken. The next call asks for
    // a height of 900 and ends at the upper bound of 630.
    FensterSetzen("11,22,333,444,0", DlgStaCol);
    EXPECT_EQ(QRect(DlgStaCol->pos(), DlgStaCol->size()), QRect(11, 22, 200, 444));
    FensterSetzen("11,22,333,900,0", DlgStaCol);
    EXPECT_EQ(DlgStaCol->size(), QSize(200, 630));
}

TEST_F(ProgrammIni, TheWorkFormsPlacementIsItsSubWindows)
{
    Starten();
    // Fetched once and used for all checks below: FensterSetzen and FensterText are given FormA
    // but act on this sub-window.
    QMdiSubWindow *sub = Unterfenster();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(FensterText(FormA).endsWith(",2")) << "the work form starts maximised";
    FensterSetzen("10,20,800,600,0", FormA);
    EXPECT_EQ(Status(sub), Qt::WindowNoState);
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 800, 600));
    EXPECT_EQ(FensterText(FormA), "10,20,800,600,0");
    FensterSetzen("10,20,800,600,1", FormA);
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(FensterText(FormA).right(2), ",1");

    // EinstellungenLesen applies the key "FormA"; a malformed one leaves the work form alone.
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=30,40,700,500,0"}));
    EinstellungenLesen();
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 700, 500));
    EXPECT_EQ(Status(sub), Qt::WindowNoState);
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=1,2,3"}));
    EinstellungenLesen();
    // Three fields are a short text, not a malformed one: x, y and width become 1, 2 and 3, and
    // the height of 500 stays from the placement before.
    EXPECT_EQ(sub->geometry(), QRect(1, 2, 3, 500));
    Schreiben(Ini(), Zeilen({"[Fenster]", "FormA=50,60,x,500,0"}));
    // FensterSetzen throws on such a text, but EinstellungenLesen must not let the exception out,
    // since a damaged key may not stop the program. The x and y of 50 and 60 are not applied
    // either.
    EXPECT_NO_THROW(EinstellungenLesen());
    EXPECT_EQ(sub->geometry(), QRect(1, 2, 3, 500));
}

TEST_F(ProgrammIni, EveryDialogRestoresItsPlacementWhenCreated)
{
    // Fifteen keys; the kangaroo dialog's text is malformed and must not stop the start.
    QStringList zeilen{"[Fenster]"};
    // Must run parallel to the list of windows below, because one index serves both. The object
    // name of each window is compared with this list before its placement is checked.
    const QStringList namen{"SeglerWahlZE", "DlgMehrKl", "DialogClub", "DlgClSuche",  "DialogBoot",
                            "DlgBoSuche",   "DialogStmAdr", "DlgStaCol", "DlgStaSeCol", "DlgGrup",
                            "DlgStartZt",   "Option",    "MeldeImp",   "MeldeImpProt"};
    // Each window gets its own numbers, so a mixed-up key would show. DlgStaCol at index 7, for
    // example, gets "17,27,407,307,0"; DlgStaSeCol alone gets the state 2.
    for (int i = 0; i < namen.size(); ++i)
        zeilen << QString("%1=%2,%3,%4,%5,%6").arg(namen[i]).arg(10 + i).arg(20 + i).arg(400 + i).arg(300 + i)
                      .arg(namen[i] == "DlgStaSeCol" ? 2 : 0);
    zeilen << "Kaenguruh=5,abc,400,300,0";
    QString text;
    for (const QString &z : zeilen)
        text += z + "\r\n";
    Schreiben(Ini(), text);
    Starten();

    // Filled after the start, because the pointers are copied into the list and the dialogs must
    // exist by then.
    const QList<QWidget *> formen{SeglerWahlZE, DlgMehrKl, DialogClub, DlgClSuche,  DialogBoot,
                                  DlgBoSuche,   DialogStmAdr, DlgStaCol, DlgStaSeCol, DlgGrup,
                                  DlgStartZt,   Option,    MeldeImp,   MeldeImpProt};
    // Dialogs with a fixed border: the position is restored, the width and height in their keys
    // are ignored.
    const QStringList nurVerschoben{"DlgMehrKl", "DialogClub", "DialogBoot", "DialogStmAdr", "DlgGrup",
                                    "DlgStartZt", "Option"};
    for (int i = 0; i < formen.size(); ++i) {
        QWidget *w = formen[i];
        ASSERT_EQ(w->objectName(), namen[i]);
        EXPECT_EQ(w->pos(), QPoint(10 + i, 20 + i)) << namen[i].toStdString();
        // The windows with limits of their own come first. The last branch compares two truth
        // values: a sizeable window must have exactly 400 + i by 300 + i, and one that is just
        // moved must not have that size.
        if (namen[i] == "DlgStaCol" || namen[i] == "DlgStaSeCol")
            EXPECT_EQ(w->height(), 300 + i) << namen[i].toStdString() << ": 200 wide, only the height is free";
        else if (namen[i] == "MeldeImp")
            EXPECT_EQ(w->size(), QSize(280, 300 + i)) << "the import dialog is 280 wide, only its height is free";
        else if (namen[i] == "SeglerWahlZE")
            EXPECT_EQ(w->size(), QSize(380, 300 + i)) << "the finish-order window is at most 380 wide";
        else
            EXPECT_EQ(w->size() == QSize(400 + i, 300 + i), !nurVerschoben.contains(namen[i])) << namen[i].toStdString();
        // The column choosers, the import dialog and the finish-order window count as sizeable
        // here even though their width is limited.
        EXPECT_EQ(GroesseVeraenderbar(w), !nurVerschoben.contains(namen[i])) << namen[i].toStdString();
    }
    EXPECT_EQ(DlgStaSeCol->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(DlgStaCol->windowState(), Qt::WindowNoState);

    // The kangaroo dialog kept its designed placement: that of one made without any key.
    Schreiben(Ini(), QString());
    // The ini has to be emptied before this line, as the dialog looks for its key while it is
    // being created. The second instance then shows the designed placement to compare with.
    TKaenguruh ohne(MainForm);
    EXPECT_EQ(QRect(Kaenguruh->pos(), Kaenguruh->size()), QRect(ohne.pos(), ohne.size()));
}

TEST_F(ProgrammIni, WithoutAnIniEverySettingHasItsDefault)
{
    Starten();
    EXPECT_EQ(HTMLSchriftGroessen, "111111111");
    EXPECT_TRUE(FormA->RBtnDrAlleBoote->isChecked());
    EXPECT_EQ(FormA->SpinEdTeamStreich->Value(), 0.0) << "-1 is below the range";
    for (FileDialogSetup *d : {&MainForm->OpenDialog1, &MainForm->SaveDialog1, &MainForm->SaveDlgTextDatei,
                              &MainForm->SaveDlgHtmlDatei, &MainForm->OpenDlgCSVDatei, &MainForm->SaveDlgCSVDatei,
                              &MainForm->OpenDlgMeldeDaten, &MainForm->OpenDlgStFile, &MainForm->SaveDlgStFile,
                              &MainForm->DeleteDlgStFile, &MainForm->ExportDlgStFile, &MainForm->BackupOpenDialog,
                              &MainForm->BackupSaveDialog, &MainForm->OpenDlgClub, &MainForm->SaveDlgClub,
                              &MainForm->OpenDlgBoot, &MainForm->SaveDlgBoot})
        EXPECT_EQ(d->InitialDir, "") << d->Title.toStdString();
    EXPECT_EQ(ClubsDatei, "");
    EXPECT_EQ(BooteDatei, "");

    // From here on each value is first set to something other than its default, then its reader is
    // called. Without that, a reader that did nothing would pass as well.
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
    SetTag(Kaenguruh->EdUWfDauer, 1);
    // One call resets three things: the duration to an empty mask, the race number to the lowest
    // value of its range and the tag to 0.
    KaenguruhLesen();
    EXPECT_TRUE(Kaenguruh->EdUWfDauer->IsEmptyMask());
    EXPECT_EQ(Kaenguruh->SpinUWfNr->value(), 1) << "0 is below the range";
    EXPECT_EQ(Tag(Kaenguruh->EdUWfDauer), 0);
    EXPECT_FALSE(QFileInfo::exists(Ini())) << "reading writes nothing";
}

TEST_F(ProgrammIni, TheSettingsReadAtStartReachTheirDialogsAndControls)
{
    // The section "[drucken]" and the key "SIEGEREHRUNG" are deliberately not in the case the
    // program writes, which is "[Drucken]" and "Siegerehrung".
    Schreiben(Ini(), Zeilen({"[Verzeichnis]", "DatenLesen=/d/lesen/", "DatenSpeichern=/d/speichern/",
                             "TextDatei=/d/text/", "HtmlDatei=/d/html/", "CSVImportDatei=/d/csvein/",
                             "CSVExportDatei=/d/csvaus/", "MeldeCSVDatei=/d/melde/", "StammLesen=/s/lesen/",
                             "StammSpeichern=/s/speichern/", "StammLoeschen=/s/loeschen/", "StammExport=/s/export/",
                             "BackupInput=/b/ein/", "BackupOutput=/b/aus/", "PdfDatei=/p/pdf/",
                             "ClubLesen=/daten/clubs/Clubs.db",
                             "BootLesen=Boote.db", "", "[HTML]", "FontGroesse=123412341", "", "[drucken]",
                             "SIEGEREHRUNG=2", "TeamStreicher=2"}));
    Starten();
    TMainForm &mf = *MainForm;
    // The club and boat dialogs have no folder keys. Their folder is the path part of the database
    // file: "/daten/clubs/Clubs.db" gives "/daten/clubs/", and "Boote.db" without a path gives an
    // empty folder.
    const QList<QPair<FileDialogSetup *, QString>> ordner{
        {&mf.OpenDialog1, "/d/lesen/"},       {&mf.SaveDialog1, "/d/speichern/"},
        {&mf.SaveDlgTextDatei, "/d/text/"},   {&mf.SaveDlgHtmlDatei, "/d/html/"},
        {&mf.OpenDlgCSVDatei, "/d/csvein/"},  {&mf.SaveDlgCSVDatei, "/d/csvaus/"},
        {&mf.OpenDlgMeldeDaten, "/d/melde/"}, {&mf.OpenDlgStFile, "/s/lesen/"},
        {&mf.SaveDlgStFile, "/s/speichern/"}, {&mf.DeleteDlgStFile, "/s/loeschen/"},
        {&mf.ExportDlgStFile, "/s/export/"},  {&mf.BackupOpenDialog, "/b/ein/"},
        {&mf.BackupSaveDialog, "/b/aus/"},    {&mf.OpenDlgClub, "/daten/clubs/"},
        {&mf.SaveDlgClub, "/daten/clubs/"},   {&mf.OpenDlgBoot, ""},
        {&mf.SaveDlgBoot, ""},                {&SaveDlgPdfDatei(), "/p/pdf/"}};
    for (const auto &[dialog, erwartet] : ordner)
        EXPECT_EQ(dialog->InitialDir, erwartet) << dialog->Title.toStdString();
    EXPECT_EQ(ClubsDatei, "/daten/clubs/Clubs.db");
    EXPECT_EQ(BooteDatei, "Boote.db");
    EXPECT_EQ(HTMLSchriftGroessen, "123412341");
    EXPECT_TRUE(FormA->RBtnDrErstesDrittel->isChecked()) << "sections and keys in any letter case";
    EXPECT_EQ(FormA->SpinEdTeamStreich->Value(), 2.0);

    // Read again with other values: each row starts with "Die ersten n Boote" checked.
    struct Fall {
        const char *siegerehrung, *font, *team;
        QRadioButton *gewaehlt;
        const char *fontDanach;
        double teamDanach;
    } faelle[] = {
        {"1", "", "0", FormA->RBtnDrAlleBoote, "111111111", 0},
        {"-1", "1234", "3", FormA->RBtnDrAlleBoote, "111111111", 3},
        {"x", "12341234", "9", FormA->RBtnDrAlleBoote, "111111111", 3},
        {"2", "1234123412", "-1", FormA->RBtnDrErstesDrittel, "1234123412", 0},
        {"3", "432143214", "1", FormA->RBtnDrErsteBoote, "432143214", 1},
        {"0", "111122223", "2", FormA->RBtnDrErsteBoote, "111122223", 2},
        {"4", "111122223", "2", FormA->RBtnDrErsteBoote, "111122223", 2},
    };
    // The values 1, -1 and "x" select all boats and 2 the first third, while 0, 3 and 4 end with
    // the button checked beforehand. A font text of fewer than nine characters falls back to nine
    // ones: "12341234" has eight and is refused, "1234123412" has ten and is kept. A team value of
    // -1 ends at 0.
    for (const Fall &f : faelle) {
        FormA->RBtnDrErsteBoote->setChecked(true);
        Schreiben(Ini(), Zeilen({"[HTML]", QString("FontGroesse=") + f.font, "", "[Drucken]",
                                 QString("Siegerehrung=") + f.siegerehrung, QString("TeamStreicher=") + f.team}));
        EinstellungenLesen();
        EXPECT_TRUE(f.gewaehlt->isChecked()) << f.siegerehrung;
        EXPECT_EQ(HTMLSchriftGroessen, f.fontDanach) << f.font;
        EXPECT_EQ(FormA->SpinEdTeamStreich->Value(), f.teamDanach) << f.team;
    }
}

TEST_F(ProgrammIni, ANormalEndWritesThePlacementsFoldersAndChoices)
{
    Starten();
    QMdiSubWindow *sub = Unterfenster();
    // The sub-window starts maximised, so it is made normal before it gets the geometry that is
    // expected as "5,6,700,500,0".
    sub->setWindowState(Qt::WindowNoState);
    sub->setGeometry(5, 6, 700, 500);
    const QList<QPair<QString, QWidget *>> dialoge = Dialoge();
    for (int i = 0; i < dialoge.size(); ++i) {
        dialoge[i].second->winId();
        dialoge[i].second->move(10 + i, 20 + i);
        dialoge[i].second->resize(400 + i, 300 + i);
    }
    // The two states are set after the loop has moved and resized the dialogs, so the file should
    // hold their normal rectangle together with the state 2 or 1.
    DlgStaCol->setWindowState(Qt::WindowMaximized);
    Kaenguruh->setWindowState(Qt::WindowMinimized);
    TMainForm &mf = *MainForm;
    // Counts the folders from 1 to 13 in the order in which their keys are expected under
    // [Verzeichnis]; the order of the list below therefore matters.
    int n = 0;
    for (FileDialogSetup *d : {&mf.OpenDialog1, &mf.SaveDialog1, &mf.SaveDlgTextDatei, &mf.SaveDlgHtmlDatei,
                              &mf.OpenDlgCSVDatei, &mf.SaveDlgCSVDatei, &mf.OpenDlgMeldeDaten, &mf.OpenDlgStFile,
                              &mf.SaveDlgStFile, &mf.DeleteDlgStFile, &mf.ExportDlgStFile, &mf.BackupOpenDialog,
                              &mf.BackupSaveDialog})
        d->InitialDir = QString("/ordner%1/").arg(++n);
    SaveDlgPdfDatei().InitialDir = "/pdf/";
    ClubsDatei = "/db/Clubs-4_2014.db";
    BooteDatei = "/db/Boote-4_2014.db";
    HTMLSchriftGroessen = "123412341";
    FormA->RBtnDrErsteBoote->setChecked(true);
    FormA->SpinEdTeamStreich->SetValue(2);
    MeldeImp->cbUTF8->setChecked(true);

    Dlg().Expect({MrYes, kQuit, {}, {}, {}});
    ASSERT_TRUE(Beenden());
    QString fenster = "[Fenster]\r\nFormA=5,6,700,500,0\r\n";
    // Builds the expected section line by line from the same index that placed the dialogs. Index
    // 7 gives "DlgStaCol=17,27,200,307,2", and index 9 gives "DlgGrup=19,29,360,335,0".
    for (int i = 0; i < dialoge.size(); ++i) {
        const QString &name = dialoge[i].first;
        const int status = name == "DlgStaCol" ? 2 : name == "Kaenguruh" ? 1 : 0;
        // The column choosers are 200 pixels wide whatever they are asked, the entry import's
        // dialog 280; the finish-order window at most 380; the group wizard keeps its 360 x 335.
        const bool grup = name == "DlgGrup";
        const int breite = name == "DlgStaCol" || name == "DlgStaSeCol" ? 200
                           : name == "MeldeImp"                         ? 280
                           : name == "SeglerWahlZE"                     ? 380
                           : grup                                       ? 360
                                                                        : 400 + i;
        fenster += QString("%1=%2,%3,%4,%5,%6\r\n")
                       .arg(name)
                       .arg(10 + i)
                       .arg(20 + i)
                       .arg(breite)
                       .arg(grup ? 335 : 300 + i)
                       .arg(status);
    }
    // The whole file is compared, so an additional key, another order or a missing blank line
    // between sections fails too. The kangaroo and final-series settings do not appear, because
    // they have writers of their own.
    EXPECT_EQ(Lesen(Ini()),
              fenster + Zeilen({"", "[Verzeichnis]", "DatenLesen=/ordner1/", "DatenSpeichern=/ordner2/",
                                "TextDatei=/ordner3/", "HtmlDatei=/ordner4/", "CSVImportDatei=/ordner5/",
                                "CSVExportDatei=/ordner6/", "MeldeCSVDatei=/ordner7/", "StammLesen=/ordner8/",
                                "StammSpeichern=/ordner9/", "StammLoeschen=/ordner10/", "StammExport=/ordner11/",
                                "BackupInput=/ordner12/", "BackupOutput=/ordner13/", "PdfDatei=/pdf/",
                                "ClubLesen=/db/Clubs-4_2014.db", "BootLesen=/db/Boote-4_2014.db", "", "[HTML]",
                                "FontGroesse=123412341", "", "[Drucken]", "Siegerehrung=3", "TeamStreicher=2", "",
                                "[Daten]", "UTF8CSV=1"}));
}

TEST_F(ProgrammIni, ThePrizeGivingExtentIsWrittenAsOneTwoOrThree)
{
    Starten();
    QList<QRadioButton *> knoepfe{FormA->RBtnDrAlleBoote, FormA->RBtnDrErstesDrittel, FormA->RBtnDrErsteBoote};
    struct Fall {
        QRadioButton *gewaehlt; // nullptr: none checked
        int wert;
    } faelle[] = {{FormA->RBtnDrErstesDrittel, 2}, {FormA->RBtnDrErsteBoote, 3}, {FormA->RBtnDrAlleBoote, 1},
                  {nullptr, 1}};
    for (const Fall &f : faelle) {
        for (QRadioButton *b : knoepfe) {
            // Qt does not let the checked button of an exclusive group be unchecked on its own.
            // Exclusiveness is switched off so that the last row can reach the state with no
            // button checked, which is written as 1.
            b->setAutoExclusive(false);
            b->setChecked(b == f.gewaehlt);
        }
        EinstellungenSchreiben();
        // The file is opened anew after every write, and a missing key would read as "?" and fail
        // the comparison.
        EXPECT_EQ(IniFile(Ini()).ReadString("Drucken", "Siegerehrung", "?"), QString::number(f.wert));
    }
}

TEST_F(ProgrammIni, AFailedWriteAtTheEndIsReportedAndTheProgramStillEnds)
{
    Starten();
    ASSERT_TRUE(QDir().mkdir(Ini())); // no file can take the place of a folder
    // Two boxes in this order: the question, then the error with the system's text for EISDIR. The
    // failed write must not turn the answer into a refusal to close.
    Dlg().Expect({MrYes, kQuit, {}, {}, {}});
    Dlg().Expect({MrOk, "Die Datei " + Ini() + " kann nicht geschrieben werden. Unter diesem Namen steht ein Ordner. (" +
                               QString::fromLocal8Bit(std::strerror(EISDIR)) + ")", {}, MsgKind::Error,
                  MsgButtons::Ok});
    EXPECT_TRUE(Beenden());
}

TEST_F(ProgrammIni, AQuitWithTheIniFolderGoneReportsEveryFileOnceAndEnds)
{
    tmtest::TempDir andererDir;
    const QString A = andererDir.path() + "/inis/";
    ASSERT_TRUE(QDir().mkpath(A));
    // Has to be written before the start, which takes the ini folder from it. The check of
    // IniOrdner below makes sure that the folder removed later is really the one in use.
    Schreiben(P() + "IniDateiOrdner.ini", Zeilen({"[Gemeinsamer]", "Ordner=" + A, "ErsterStart=0"}));
    Starten();
    ASSERT_EQ(IniOrdner, A);
    ASSERT_TRUE(QDir(A).removeRecursively()); // the folder goes while the program runs
    MainForm->show();
    Dlg().Expect({MrYes, kQuit, {}, {}, {}});
    // Both failures are expected in a single box, one line per file, with the settings file before
    // the grid file.
    Dlg().Expect({MrOk,
                  "Die Datei " + A + "test_store.ini kann nicht geschrieben werden. " + tmk::SystemFehlerText(ENOENT) +
                      "\nDie Datei " + A + "GridView.ini kann nicht geschrieben werden. " +
                      tmk::SystemFehlerText(ENOENT),
                  {}, MsgKind::Error, MsgButtons::Ok});
    EXPECT_TRUE(MainForm->close()) << "the program ends";
}

TEST_F(ProgrammIni, FoldersTheCodePageCannotHoldComeBackAtTheNextStart)
{
    tmtest::TempDir andererDir;
    // The Japanese characters here do not exist in a Western single-byte code page, so the path
    // survives only if the file keeps them in another form.
    const QString daten = andererDir.path() + "/Regatten 日本/";
    Starten();
    MainForm->OpenDialog1.InitialDir = daten;
    ClubsDatei = daten + "Clubs Ω.db";
    EinstellungenSchreiben();
    // Both values are emptied between writing and reading, so what is compared below must have
    // come from the file.
    MainForm->OpenDialog1.InitialDir.clear();
    ClubsDatei.clear();
    EinstellungenLesen();
    EXPECT_EQ(MainForm->OpenDialog1.InitialDir, daten);
    EXPECT_EQ(ClubsDatei, daten + "Clubs Ω.db");
}

TEST_F(ProgrammIni, TheKangarooSettingsGoAndComeBack)
{
    Starten();
    struct Fall {
        const char *dauer;
        int wfNr, tag;
        // Unfilled places of the time mask are written as blanks around the fixed colon: an empty
        // duration becomes "  :  " and "2" becomes "2 :  ".
        const char *datei;
    } faelle[] = {{"01:30", 7, 1, "[Kaenguruh]\r\nWfDauer=01:30\r\nWfNr=7\r\nTagWfDauer=1\r\n"},
                  {"", 15, 0, "[Kaenguruh]\r\nWfDauer=  :  \r\nWfNr=15\r\nTagWfDauer=0\r\n"},
                  {"2", 1, 0, "[Kaenguruh]\r\nWfDauer=2 :  \r\nWfNr=1\r\nTagWfDauer=0\r\n"}};
    for (const Fall &f : faelle) {
        // Removed for every row, so the comparison sees just what this one call wrote.
        Entfernen(Ini());
        Kaenguruh->EdUWfDauer->SetText(f.dauer);
        Kaenguruh->SpinUWfNr->setValue(f.wfNr);
        SetTag(Kaenguruh->EdUWfDauer, f.tag);
        KaenguruhSchreiben();
        EXPECT_EQ(Lesen(Ini()), f.datei) << f.dauer;
        // The control's own text is kept for the comparison, because the masked field need not
        // return "2" as it was set.
        const QString text = Kaenguruh->EdUWfDauer->Text();
        Kaenguruh->EdUWfDauer->SetText("09:09");
        // Picks a number that differs from the row's: 2 if the row has 1, otherwise 1. The
        // duration and the tag are changed for the same reason before they are read back.
        Kaenguruh->SpinUWfNr->setValue(f.wfNr == 1 ? 2 : 1);
        SetTag(Kaenguruh->EdUWfDauer, 5);
        KaenguruhLesen();
        EXPECT_EQ(Kaenguruh->EdUWfDauer->Text(), text) << f.dauer;
        EXPECT_EQ(Kaenguruh->SpinUWfNr->value(), f.wfNr) << f.dauer;
        EXPECT_EQ(Tag(Kaenguruh->EdUWfDauer), f.tag) << f.dauer;
    }
    EXPECT_EQ(Kaenguruh->EdUWfDauer->EditMask(), "99:99;1;_");
    // This range explains why a start without an ini shows race 1: the default of 0 is raised to
    // the minimum.
    EXPECT_EQ(Kaenguruh->SpinUWfNr->minimum(), 1);
    EXPECT_EQ(Kaenguruh->SpinUWfNr->maximum(), 15);
}

TEST_F(ProgrammIni, TheSmallReadersAndWritersKeepTheirKeys)
{
    Starten();
    MOFParameter.QualiPKl = 4;
    QualiPKlSchreiben();
    FormA->EdWfStromFaktor->SetText("0,85");
    StromFaktorSchreiben();
    // The sections stand in the order in which the two writers ran, and the second one kept what
    // the first had written.
    EXPECT_EQ(Lesen(Ini()), Zeilen({"[MO-Finale]", "QualiPKl=4", "", "[Daten]", "StromFaktor=0,85"}));
    MOFParameter.QualiPKl = 0;
    QualiPKlLesen();
    EXPECT_EQ(MOFParameter.QualiPKl, 4);
    FormA->EdWfStromFaktor->SetText("");
    StromFaktorLesen();
    EXPECT_EQ(FormA->EdWfStromFaktor->Text(), "0,85");

    Schreiben(Ini(), Zeilen({"[Drucken]", "GrafikDir=/bilder/", "", "[Daten]", "UTF8CSV=1", "", "[MO-Finale]",
                             "QualiPKl=x"}));
    GrafikDirLesen();
    EXPECT_EQ(GrafikOrdner, "/bilder/");
    UTF8CSVLesen();
    EXPECT_TRUE(MeldeImp->cbUTF8->isChecked());
    // The value is still 4 from the reading above, so the 0 shows that an unreadable number
    // replaces the old value instead of leaving it.
    QualiPKlLesen();
    EXPECT_EQ(MOFParameter.QualiPKl, 0) << "not a number reads as the default";
    // The box is checked at this point, so it must be cleared by the 0 in the file.
    Schreiben(Ini(), Zeilen({"[Daten]", "UTF8CSV=0"}));
    UTF8CSVLesen();
    EXPECT_FALSE(MeldeImp->cbUTF8->isChecked());
}
