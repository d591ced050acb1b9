/*
 * Builds the work form, puts it into its start state and handles its closing and the Enter key.
 * The constructor publishes the form in FormA, then adds the pages and lets each page builder fill
 * its own, and only then runs FormCreate, because that routine reaches into the finished controls.
 * The start state is mostly made by locking the numbered areas with BereichSperren, which work
 * through FormA and Hauptaktionen. On closing, the file group goes first and can still stop the
 * exit; the master-data, club and boat tables and the settings follow.
 */
#include "entry/formular/Arbeitsformular.h"

#include "entry/formular/Hauptaktionen.h"
#include "entry/formular/Bereiche.h"
#include "store/Sprachtexte.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TabbedListBox.h"
#include "store/DataMod.h"
#include "store/Dateigruppe.h"
#include "entry/formular/Einstellungen.h"
#include "store/ErgRegeln.h"
#include "store/ErgebPuffer.h"
#include "store/Globals.h"
#include "store/IniOrdner.h"
#include "store/Stammdaten.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace tmk {

TFormA *FormA = nullptr;

// Gives 0 when there is no primary screen. Since FormCreate tests for exactly 640, an unknown
// width raises no warning.
int (*BildschirmBreite)() = [] {
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
};


// Hauptaktionen must be set before a form is constructed: FormCreate dereferences it, and
// BereichSperren would return without locking anything.
TFormA::TFormA(QWidget *parent) : QWidget(parent)
{
    setObjectName("FormA");
    // The create handler's routines reach the form through its global, as everything else does.
    FormA = this;
    BuildPages();
    FormCreate();
}

TFormA::~TFormA() { FormDestroy(); }

// The order of the AddPage calls is the order of the tabs. Every page is created here, also those
// whose tabs FormCreate hides, so that code can address their controls at any time.
void TFormA::BuildPages()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->SetHighlightActiveTab(true);
    layout->addWidget(PageControl1);
    TSheetKlassen = PageControl1->AddPage("TSheetKlassen", "Klassen");
    TSheetSegler = PageControl1->AddPage("TSheetSegler", "Segler");
    TSheetGruppen = PageControl1->AddPage("TSheetGruppen", "Gruppen");
    TSheetMO_F = PageControl1->AddPage("TSheetMO_F", "Finale");
    TSheetErgebnisse = PageControl1->AddPage("TSheetErgebnisse", "Ergebnisse");
    TSheetWertung = PageControl1->AddPage("TSheetWertung", "Wertung");
    TSheetWfProtokoll = PageControl1->AddPage("TSheetWfProtokoll", "Wf-Protokoll");
    TSheetDrucken = PageControl1->AddPage("TSheetDrucken", "Drucken");
    TSheetStammdaten = PageControl1->AddPage("TSheetStammdaten", "Stammdaten");
    TSheetClubs = PageControl1->AddPage("TSheetClubs", "Clubs");
    TSheetBoote = PageControl1->AddPage("TSheetBoote", "Boote");
    TabSheet1 = PageControl1->AddPage("TabSheet1", "TabSheet1");

    // The builders need the sheets created above and have to run before the Enter filter is set
    // up, which is given LBoxSuchSNr, a control of one of these pages.
    KlassenSeiteAufbauen(TSheetKlassen);
    SeglerSeiteAufbauen(TSheetSegler);
    ErgebnisSeiteAufbauen(TSheetErgebnisse);
    GruppenSeiteAufbauen(TSheetGruppen);
    FinaleSeiteAufbauen(TSheetMO_F);
    WertungSeiteAufbauen(TSheetWertung);
    WfProtokollSeiteAufbauen(TSheetWfProtokoll);
    DruckSeiteAufbauen(TSheetDrucken);
    StammSeitenAufbauen(TSheetStammdaten, TSheetClubs, TSheetBoote);

    // Enter moves on like Tab, also out of a grid; the grids that keep it (the pages set them up)
    // and the search list get it, memos their new line. A pick list beside an edit swallows it.
    EnterFilter = new EnterAsTab(this);
    EnterFilter->ExceptClass<TabbedListBox>();
    EnterFilter->PassThroughClass<QPlainTextEdit>();
    EnterFilter->PassThrough(LBoxSuchSNr);
}

// Sets every start value that the page builders leave open. It expects all controls to exist and
// no file group to be open, and it runs once, from the constructor.
void TFormA::FormCreate()
{
    THauptaktionen &mf = *Hauptaktionen;
    QuittungZaehler = 0;
    setWindowTitle(QString());

    // Pick lists of the pages: hidden, with their drop-down heights.
    struct Pick {
        TabbedListBox *box;
        int height;
    };
    for (Pick p : {Pick{LBoxKlNr, 78}, Pick{LBoxEKlNr, 78}, Pick{lbxWeKlNr, 98}, Pick{LBoxWfKlNr, 78},
                   Pick{LBoxDrKlNr, 91}}) {
        p.box->hide();
        p.box->setFixedHeight(p.height);
    }
    LBoxSuchSNr->hide();
    LBoxSuchSNr->setGeometry(150, 140, 240, 80);
    LBoxEDNF->hide();
    // Keeps the horizontal position given by the page builder and fixes only the top edge and the
    // size.
    LBoxEDNF->setGeometry(LBoxEDNF->x(), 40, 380, 211);

    // The numbers are the cases of the switch in BereichSperren. Locking also empties fields
    // there, so this loop clears the pages as well as greying them.
    for (int b : {1, 2, 3, 4, 5, 8, 9, 10, 17, 18, 19, 20, 30, 31, 32, 33})
        BereichSperren(b);

    cxGridStaSe->setEnabled(false);
    cxGridStamm->setEnabled(false);
    EdEGestZt->hide();
    LaEGestZt->hide();
    // Besides disabling the scoring page, this sets GewerteteWf to 15 zeros, so the string has its
    // full length from the start.
    BereichSperren(12);
    LBoxKlNr->raise();

    RegattaAenderungOffen = false;
    SpeichernStatus(1);

    // No file group is open yet; THauptaktionen::GruppenAktionenSetzen enables these actions once
    // one is.
    for (QAction *a : {mf.ActFileClose, mf.ActFileSaveAs, mf.ActFilePrint, mf.ActExportCSVFile,
                       mf.ActMeldeImport, mf.ActEntryportImport})
        a->setEnabled(false);
    mf.KaenguruhStart->setEnabled(false);
    mf.MenuBearbeiten->setEnabled(false);
    mf.MenuStamm->setEnabled(false);
    mf.MenuClubs->setEnabled(false);
    mf.MenuBoote->setEnabled(false);

    ProgrammOrdner = ProgrammOrdnerErmitteln();
    DatenOrdner = ProgrammOrdner;
    IniOrdnerBestimmen();
    StammLayoutsLaden();

    // Hides the tabs only; the pages and their controls remain and can be set by code.
    PageControl1->SetTabVisible(TSheetGruppen, false);
    PageControl1->SetTabVisible(TSheetMO_F, false);
    PageControl1->SetTabVisible(TabSheet1, false);
    PageControl1->SetActivePage(TSheetKlassen);

    ErgSortSpalte = QStringLiteral("Segel-Nr");

    KuerzelListe = ErgKuerzel();
    RangListe.clear();
    // KlWfListe is a reference to the list of the same name in the namespace, so clearing it here
    // or in FormDestroy empties that shared list too.
    KlWfListe.clear();
    ArbeitsListe.clear();
    // Each sentence on a line of its own; the description wraps a long line at its own width.
    UrkundenBeschreibung = {
        QStringLiteral("Text-Datei für Urkundendruck."),
        QStringLiteral("Hier werden Ergebnisdaten, die für das Drucken von Urkunden sinnvoll sein "
                       "können, in eine Text-Datei mit Tabs als Feldbegrenzer geschrieben."),
        QStringLiteral("Auf einem Drucker können diese Daten an dieser Stelle nicht ausgegeben werden.")};

    // The print page's optional panels and fields.
    PaRep1->hide();
    PaRep2->hide();
    PaRep4->hide();
    PaRep3->show();
    // The casts give the braced list one element type; pointers to different widget classes could
    // not be deduced to a common one.
    for (QWidget *w : {static_cast<QWidget *>(LaDrWfNr), static_cast<QWidget *>(EdDrWfNr),
                       static_cast<QWidget *>(LaDrSeg), static_cast<QWidget *>(CbDrSeg),
                       static_cast<QWidget *>(LaDrSpalt), static_cast<QWidget *>(CbDrSpalt),
                       static_cast<QWidget *>(LaDrBoote), static_cast<QWidget *>(SpinEdDrBoote),
                       static_cast<QWidget *>(LaDrLeerZ), static_cast<QWidget *>(SpinEdDrLeerZ)})
        w->hide();
    CbDrErg->setCurrentIndex(0);
    CbDrSeg->setCurrentIndex(0);
    CbDrSpalt->setCurrentIndex(0);
    SpinEdDrBoote->SetValue(0);
    SpinEdDrLeerZ->SetValue(0);

    EinstellungenLesen();

    // Initial grid and entry modes, held in which tool button is down.
    TBtnSeSingleSelect->SetDown(true);
    TBtnErgSegListe->SetDown(true);
    TBtnStaMultSel->SetDown(true);
    TBtnClEdit->SetDown(true);
    TBtnBoEdit->SetDown(true);

    ErgebPufferLeeren();
    ImportLaeuft = false;

    LaStGeld2->hide();
    EdStGeld2->hide();

    // Only a width of exactly 640 pixels brings the message, and it is a notice: the start goes on
    // after it.
    if (BildschirmBreite() == 640)
        Dlg().MessageBox(MsgKind::Error,
                         QStringLiteral("Die eingestellte Bildschirmauflösung beträgt 640 x 480 !\n"
                                        "Tidemark benötigt mindestens eine Auflösung von 800 x 600 !\n"
                                        "Eine Auflösung von 1024 x 768 ist aber sehr wünschenswert und "
                                        "erleichtert die Arbeit."),
                         MsgButtons::Ok);

    // The scoring-kind list must end with the two ORC items (two blanks after "ORC-Club").
    for (const QString &orc : {QStringLiteral("ORC-Club  Zeit/Zeit"), QStringLiteral("ORC-Club  Zeit/Distanz")})
        if (Combo_WArt->findText(orc) < 0)
            Combo_WArt->addItem(orc);

    ComboMsch->SetMaxValue(6);
    LaGrWert->show();
    PaEditGRWert->show();
    CheckEditGRWert->show();
    cxGridKl->ColumnByName("tvGridKlGr_Wert")->SetVisible(true);
    LaMeister->show();
    PaEditMeister->show();
    CheckEditMeister->show();
    cxGridKl->ColumnByName("tvGridKlMeister")->SetVisible(true);

    GrupFarben = {QLatin1Char('B'), QLatin1Char('G'), QLatin1Char('R'), QLatin1Char('Y')};
    UTF8CSVNochLesen = true;
    SprachtexteLaden();
}

void TFormA::FormDestroy()
{
    KuerzelListe.clear();
    RangListe.clear();
    KlWfListe.clear();
    ArbeitsListe.clear();
    UrkundenBeschreibung.clear();
}

// Two things keep the program open: an answer other than Yes, and a file group that is still open
// after the attempt to close it. Past these two tests nothing can stop the exit any more.
void TFormA::FormCloseQuery(bool &canClose)
{
    int answer = Dlg().MessageBox(MsgKind::Confirmation, QStringLiteral("Möchten Sie Tidemark wirklich beenden?"),
                                  MsgButtons::YesNoCancel);
    // No and Cancel are treated alike, and so is a dialog closed without an answer of Yes.
    if (answer != MrYes) {
        canClose = false;
        return;
    }
    DateigruppeSchliessen();
    // DateigruppeSchliessen is not asked for a result. A class table that is still active shows
    // that the group stayed open, and ending now would cut off work in it.
    if (DataModule2 && DataModule2->Klassen.Active()) {
        canClose = false;
        return;
    }
    // These tables are closed only once the exit is certain; closed earlier, they would be missing
    // from a program that keeps running.
    StaSchliessen();
    BoSchliessen();
    ClSchliessen();
    // What cannot be written is reported once; the program ends all the same.
    EinstellungenAmEnde([this] { StammLayoutsSpeichern(); });
    canClose = true;
}

// EnterAlsTab takes precedence: while it is set, the search list is not looked at, even if
// SuchListeEnter is set too.
void TFormA::FormKeyPress(QChar &key)
{
    if (key != QChar(13))
        return;
    // Zeroed before the cases are told apart, so Enter is consumed even when neither of them acts.
    key = QChar(0);
    if (EnterAlsTab) {
        // Without a next control the focus stays where it is.
        QWidget *next = EnterFilter->NextControl(QApplication::focusWidget());
        if (next)
            next->setFocus(Qt::TabFocusReason);
    } else if (SuchListeEnter) {
        // An ItemIndex below 0 means that no entry is highlighted; Enter then takes nothing. The
        // handler receives both the index and the entry itself.
        if (LBoxSuchSNr->OnTake && LBoxSuchSNr->ItemIndex() >= 0)
            LBoxSuchSNr->OnTake(LBoxSuchSNr->ItemIndex(), LBoxSuchSNr->Item(LBoxSuchSNr->ItemIndex()));
    }
}

} // namespace tmk
