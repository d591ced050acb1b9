#include "app/Startup.h"

#include "app/Aktionen.h"
#include "app/Hauptfenster.h"
#include "app/ProgrammInfo.h"
#include "entry/dialoge/IniOrdnerDialog.h"
#include "entry/dialoge/KlassenwahlDialog.h"
#include "entry/dialoge/MeldeImpProtokoll.h"
#include "entry/dialoge/MeldeImport.h"
#include "entry/dialoge/OptionenDialog.h"
#include "entry/drucken/DruckAusgabe.h"
#include "entry/drucken/DruckSeite.h"
#include "entry/drucken/KaenguruhStartDialog.h"
#include "entry/ergebnisse/ErgebnisEingabe.h"
#include "entry/ergebnisse/StartzeitDialog.h"
#include "entry/ergebnisse/ZieleinlaufFenster.h"
#include "entry/finale/FinalSeite.h"
#include "entry/formular/Arbeitsformular.h"
#include "entry/formular/Bindungen.h"
#include "entry/formular/FormAOberflaeche.h"
#include "entry/formular/Seitenwechsel.h"
#include "entry/gruppen/GruppenAssistent.h"
#include "entry/gruppen/GruppenSeite.h"
#include "entry/klassen/KlassenSeite.h"
#include "entry/segler/BootstypSuche.h"
#include "entry/segler/ClubSuche.h"
#include "entry/segler/NeuerBootstypDialog.h"
#include "entry/segler/NeuerClubDialog.h"
#include "entry/segler/SeglerSeite.h"
#include "entry/segler/StmAdr.h"
#include "entry/stamm/SeglerSpaltendialog.h"
#include "entry/stamm/StammSpaltendialog.h"
#include "entry/wertung/WertSeite.h"
#include "entry/wfprotokoll/WfProtokoll.h"
#include "lists/formulare/CheckListeBoote.h"
#include "lists/formulare/CheckListeMeldebuero.h"
#include "lists/formulare/CheckListeStart.h"
#include "lists/formulare/ClubListe.h"
#include "lists/formulare/ErgebnisListe15Wf.h"
#include "lists/formulare/ErgebnisListe1Wf.h"
#include "lists/formulare/ErgebnisListe3Wf.h"
#include "lists/formulare/ErgebnisListe4Wf.h"
#include "lists/formulare/ErgebnisListe6Wf.h"
#include "lists/formulare/ErgebnisListeYardstick.h"
#include "lists/formulare/KaenguruhStartliste.h"
#include "lists/formulare/MeldeListe.h"
#include "lists/formulare/Quittung.h"
#include "lists/formulare/Siegerehrung.h"
#include "lists/formulare/Startgelder.h"
#include "lists/formulare/TeamWertung.h"
#include "lists/formulare/ZieleinlaufBogen.h"
#include "lists/formulare/ZieleinlaufFolge.h"
#include "platform/text/Version.h"
#include "store/DataMod.h"
#include "store/DatensatzRegeln.h"
#include "store/Globals.h"
#include "store/GruppenSicherung.h"
#include "store/Oberflaeche.h"

#include <QMdiSubWindow>
#include <QScopedValueRollback>

namespace tmk {

namespace {

// The work form's side of the data layer's interface, for the program's run.
TFormAOberflaeche formAOberflaeche;

} // namespace

void FormulareErzeugen()
{
    OberflaecheSetzen(&formAOberflaeche);
    MainForm = new TMainForm;
    FormA = new TFormA(MainForm->MdiArea);
    auto *sub = MainForm->MdiArea->addSubWindow(FormA, Qt::FramelessWindowHint);
    sub->setObjectName("FormAWindow");
    sub->showMaximized();
    // The frame's title names the open file group, "Titel - [Datei]", or the program alone. It
    // is kept here from the work form's title rather than left to the MDI area, which sets the
    // frame's title back to the program's name whenever the work form is deactivated (another
    // window of the program taken, the program left for a moment) and does not put the name back
    // when it is active again. The sub-window therefore holds no title of its own.
    auto titelHalten = [sub] {
        static bool halten = false;
        if (halten)
            return;
        const QScopedValueRollback<bool> dabei(halten, true);
        if (!sub->windowTitle().isEmpty())
            sub->setWindowTitle(QString());
        const QString datei = FormA->windowTitle();
        const QString soll = datei.isEmpty() ? ProgramTitle() : ProgramTitle() + QStringLiteral(" - [") + datei + QLatin1Char(']');
        if (MainForm->windowTitle() != soll)
            MainForm->setWindowTitle(soll);
    };
    QObject::connect(FormA, &QWidget::windowTitleChanged, MainForm, titelHalten);
    QObject::connect(sub, &QWidget::windowTitleChanged, MainForm, titelHalten);
    QObject::connect(MainForm, &QWidget::windowTitleChanged, MainForm, titelHalten);
    titelHalten();
    DataModule2 = new TDataModule2;
    DataModule2->DataModuleCreate();
    BindungenAnwenden();
    DatensatzRegelnBinden();
    DlgMehrKl = new TDlgMehrKl(MainForm);
    SeglerWahlZE = new TSeglerWahlZE(MainForm);
    RepMeldeForm = new TRepMeldeForm(MainForm);
    Rep6Wf2zForm = new TRep6Wf2zForm(MainForm);
    Rep4WfYstForm = new TRep4WfYstForm(MainForm);
    Rep4Wf2zForm = new TRep4Wf2zForm(MainForm);
    DialogClub = new TDialogClub(MainForm);
    DialogStmAdr = new TDialogStmAdr(MainForm);
    Rep3Wf1zForm = new TRep3Wf1zForm(MainForm);
    RepCheckInForm = new TRepCheckInForm(MainForm);
    RepClubsForm = new TRepClubsForm(MainForm);
    RepChStartForm = new TRepChStartForm(MainForm);
    RepStGeldForm = new TRepStGeldForm(MainForm);
    Option = new TOption(MainForm);
    DialogBoot = new TDialogBoot(MainForm);
    AboutBox = new TAboutBox(MainForm);
    Rep1Wf1zForm = new TRep1Wf1zForm(MainForm);
    Rep12Wf2zForm = new TRep12Wf2zForm(MainForm);
    RepQuittungForm = new TRepQuittungForm(MainForm);
    RepChZielForm = new TRepChZielForm(MainForm);
    DlgGrup = new TDlgGrup(MainForm);
    DlgStaCol = new TDlgStaCol(MainForm);
    DlgStaSeCol = new TDlgStaSeCol(MainForm);
    DlgClSuche = new TDlgClSuche(MainForm);
    DlgBoSuche = new TDlgBoSuche(MainForm);
    DlgStartZt = new TDlgStartZt(MainForm);
    MeldeImp = new TMeldeImp(MainForm);
    Kaenguruh = new TKaenguruh(MainForm);
    RepKaenguruhForm = new TRepKaenguruhForm(MainForm);
    UserPath = new TUserPath(MainForm);
    RepZielEinlForm = new TRepZielEinlForm(MainForm);
    MeldeImpProt = new TMeldeImpProt(MainForm);
    RepSiegEhrForm = new TRepSiegEhrForm(MainForm);
    RepChBoatForm = new TRepChBoatForm(MainForm);
    RepTeamWForm = new TRepTeamWForm(MainForm);
    // The commands are connected once every form they use exists.
    AktionenVerbinden();
    KlassenSeiteVerbinden();
    SeglerSeiteVerbinden();
    WfProtokollSeiteVerbinden();
    ErgebnisSeiteVerbinden();
    SeitenwechselVerbinden();
    WertSeiteVerbinden();
    FinalSeiteVerbinden();
    GruppenSeiteVerbinden();
    DruckSeiteVerbinden();
    DruckAusgabeVerbinden();
    // Saves that a killed program left unfinished are made whole before any group is opened.
    for (const QString &ordner : {DatenOrdner, MainForm->OpenDialog1.InitialDir, MainForm->SaveDialog1.InitialDir})
        OrdnerReparieren(ordner);
}

void FormulareFreigeben()
{
    auto frei = [](auto *&form) {
        delete form;
        form = nullptr;
    };
    frei(RepTeamWForm);
    frei(RepChBoatForm);
    frei(RepSiegEhrForm);
    frei(MeldeImpProt);
    frei(RepZielEinlForm);
    frei(UserPath);
    frei(RepKaenguruhForm);
    frei(Kaenguruh);
    frei(MeldeImp);
    frei(DlgStartZt);
    frei(DlgBoSuche);
    frei(DlgClSuche);
    frei(DlgStaSeCol);
    frei(DlgStaCol);
    frei(DlgGrup);
    frei(RepChZielForm);
    frei(RepQuittungForm);
    frei(Rep12Wf2zForm);
    frei(Rep1Wf1zForm);
    frei(AboutBox);
    frei(DialogBoot);
    frei(Option);
    frei(RepStGeldForm);
    frei(RepChStartForm);
    frei(RepClubsForm);
    frei(RepCheckInForm);
    frei(Rep3Wf1zForm);
    frei(DialogStmAdr);
    frei(DialogClub);
    frei(Rep4Wf2zForm);
    frei(Rep4WfYstForm);
    frei(Rep6Wf2zForm);
    frei(RepMeldeForm);
    frei(SeglerWahlZE);
    frei(DlgMehrKl);
    // The forms go before the data module: their bound controls unhook from its data sources.
    delete MainForm; // owns the work form
    MainForm = nullptr;
    FormA = nullptr;
    BindungenVergessen();
    delete DataModule2;
    DataModule2 = nullptr;
    OberflaecheSetzen(nullptr);
}

} // namespace tmk
