/*
 * Builds the main window in code: the actions, then the menus, tool bar and status bar that
 * present them, and the MDI area in the middle. The constructor runs these steps in a fixed order,
 * since the later ones use pointers the earlier ones fill, and announces itself through
 * Hauptaktionen only when all are done. Most actions leave here without any effect;
 * AktionenVerbinden connects them to their commands afterwards. Hints are single strings of the
 * form "short|long", split by ShortHint and LongHint for tool tip and status line. When the window
 * is to close, the work form is asked for its consent.
 */
#include "app/Hauptfenster.h"

#include "platform/text/Version.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "store/Dateidialoge.h"
#include "store/Globals.h"

#include <QApplication>
#include <QMenuBar>
#include <QCloseEvent>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>

#include "entry/formular/Arbeitsformular.h"

namespace tmk {

// The constructor does not set this pointer. Whoever creates the window must do so before code
// such as AktionenVerbinden uses it.
TMainForm *MainForm = nullptr;

// The dialog members are initialised from the entries of the same names in the shared
// Dateidialoge() object, so a further dialog has to be added there as well as here.
TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), OpenDialog1(Dateidialoge().OpenDialog1), SaveDialog1(Dateidialoge().SaveDialog1),
      LoeschenDialog(Dateidialoge().LoeschenDialog), BackupOpenDialog(Dateidialoge().BackupOpenDialog),
      BackupSaveDialog(Dateidialoge().BackupSaveDialog), OpenDlgStFile(Dateidialoge().OpenDlgStFile),
      SaveDlgStFile(Dateidialoge().SaveDlgStFile), DeleteDlgStFile(Dateidialoge().DeleteDlgStFile),
      ExportDlgStFile(Dateidialoge().ExportDlgStFile), OpenDlgClub(Dateidialoge().OpenDlgClub),
      SaveDlgClub(Dateidialoge().SaveDlgClub), OpenDlgBoot(Dateidialoge().OpenDlgBoot),
      SaveDlgBoot(Dateidialoge().SaveDlgBoot), OpenDlgMeldeDaten(Dateidialoge().OpenDlgMeldeDaten),
      OpenDlgCSVDatei(Dateidialoge().OpenDlgCSVDatei), SaveDlgCSVDatei(Dateidialoge().SaveDlgCSVDatei),
      SaveDlgTextDatei(Dateidialoge().SaveDlgTextDatei), SaveDlgHtmlDatei(Dateidialoge().SaveDlgHtmlDatei),
      OpenDlgGrafik(Dateidialoge().OpenDlgGrafik), OpenDlgFooter(Dateidialoge().OpenDlgFooter),
      BrowserDialogOrdner(Dateidialoge().BrowserDialogOrdner)
{
    setObjectName("MainForm");
    setWindowTitle(ProgramTitle());
    // The menu bar carries the window's bold font; the pages keep the normal one.
    QFont f = menuBar()->font();
    // font() hands back a copy, so the bold setting takes effect only with the setFont below.
    f.setBold(true);
    menuBar()->setFont(f);
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName("MdiArea");
    setCentralWidget(MdiArea);
    // The actions must come first, because the menus and the tool bar add the pointers set there;
    // a null pointer would be added otherwise. FormCreate, at the end, needs the menus and the
    // option button.
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    // A new main window's file dialogs start without the settings of an earlier one.
    Dateidialoge() = TDateidialoge();
    // The pages reach the actions from now on; the save action shows the unsaved-data state.
    Hauptaktionen = this;
    // A true answer from SpeichernStatus(0) means that nothing is unsaved, so the save action is
    // then disabled.
    ActFileSave->setEnabled(!SpeichernStatus(0));
    FormCreate();
}

// Withdraws only this window's own entry. If another window has registered itself in the meantime,
// its pointer stays; without the reset, Hauptaktionen would go on pointing to a destroyed window.
TMainForm::~TMainForm()
{
    if (Hauptaktionen == this)
        Hauptaktionen = nullptr;
}

// Gives the part after the first bar, or the whole text when there is none: "Drucken|Listen und
// Ergebnisse drucken" yields "Listen und Ergebnisse drucken", while "Datei schliessen" comes back
// unchanged. A bar at the very end would give an empty text.
QString TMainForm::LongHint(const QString &hint)
{
    qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

// Gives the part before the first bar, "Drucken" in the example of LongHint, and likewise the
// whole text when there is no bar. Only the first bar divides, so a second one would belong to the
// long part.
QString TMainForm::ShortHint(const QString &hint)
{
    qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

// Creates an action owned by the window and records it twice: under its name in actions_ and, in
// order of creation, in actionList_. Names must therefore be unique. Category, uncut hint and tag
// are kept as dynamic properties, which other code can read by name without knowing this class.
QAction *TMainForm::MakeAction(const QString &name, const QString &category, const QString &caption,
                               const QKeySequence &shortcut, const QString &hint, int tag)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    a->setProperty("category", category);
    a->setProperty("hint", hint);
    a->setProperty("tag", tag);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    // Without a hint the tool tip stays unset and Qt shows the caption in its place, as happens
    // with the two CSV actions.
    if (!hint.isEmpty()) {
        a->setToolTip(ShortHint(hint));
        a->setStatusTip(LongHint(hint));
    }
    actions_.insert(name, a);
    actionList_ << a;
    return a;
}

// For entries that exist in a menu only. Unlike the actions from MakeAction they belong to the
// menu, are not recorded in actions_ or actionList_ and get no category, tag or tool tip of their
// own, so code that walks those containers does not meet them.
QAction *TMainForm::MenuItem(QMenu *menu, const QString &name, const QString &caption,
                             const QString &hint, const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    a->setProperty("hint", hint);
    if (!hint.isEmpty())
        a->setStatusTip(LongHint(hint));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// Creates the actions without connecting them to a command. In a caption the ampersand marks the
// access key; {} stands for no shortcut or no hint. The plain literals become QString as UTF-8, so
// this source must stay in that encoding or the umlauts in captions and hints would be garbled.
void TMainForm::BuildActions()
{
    using K = QKeySequence;
    // These texts end up in each action's category property; they are not what the menus are
    // titled with.
    const QString F = "File", E = "Bearbeiten", S = "Stamm", C = "Club", B = "Boot";
    ActFileNew = MakeAction("ActFileNew", F, "&Neu", K("Ctrl+N"),
                            "Neue Datei|Neue Dateigruppe für neue Regatta/Veranstaltung anlegen");
    ActFileOpen = MakeAction("ActFileOpen", F, "Oe&ffnen...", K("Ctrl+O"),
                             "Datei öffnen|Eine vorhandene Dateigruppe (Regatta) öffnen");
    ActFileClose = MakeAction("ActFileClose", F, "S&chließen", {}, "Datei schliessen");
    ActFileSave = MakeAction("ActFileSave", F, "&Speichern", K("Ctrl+S"),
                             "Datei speichern|Die geöffnete Dateigruppe speichern");
    ActFileSaveAs = MakeAction("ActFileSaveAs", F, "Speichern &Unter...", {}, "Datei speichern unter...");
    ActImportCSVFile = MakeAction("ActImportCSVFile", F, "Dateigruppe von CSV-Datei importieren...", {}, {});
    ActExportCSVFile = MakeAction("ActExportCSVFile", F, "Dateigruppe als CSV-Datei exportieren...", {}, {});
    ActFilePrint = MakeAction("ActFilePrint", F, "&Drucken", K("Ctrl+P"),
                              "Drucken|Listen und Ergebnisse drucken");
    ActMeldeImport = MakeAction("ActMeldeImport", F, "&Meldedaten importieren...", K("Ctrl+M"),
                                "Meldedaten importieren");
    ActEntryportImport = MakeAction("ActEntryportImport", F, "Entryport Meldedaten-Import...", K("Ctrl+R"), {});

    // The last argument is the tag: 1 for the regatta's remark, 2 for the commands on sailors, 3
    // for those on results. The separators of the same menu get their tags from this set too, so a
    // new action here needs the number of its group. The other categories leave the tag at its
    // default.
    ActKlBemerk = MakeAction("ActKlBemerk", E, "Regatta-&Bemerkung...", {},
                             "Regatta-Bemerkung|Eine Bemerkung zur Regatta eingeben", 1);
    ActSegSearch = MakeAction("ActSegSearch", E, "S&uchen im Datengitter", {},
                              "Suchen|Suchen im Datengitter der Segler", 2);
    ActSegEdit = MakeAction("ActSegEdit", E, "&Editieren im Datengitter", {},
                            "Editieren|Editieren im Datengitter der Segler", 2);
    ActSegSingleSel = MakeAction("ActSegSingleSel", E, "Segler &Einzel-Auswahl", {},
                                 "Einzel-Auswahl|Einzelne Segler auswählen und im Eingabebereich bearbeiten", 2);
    ActSegMultiSel = MakeAction("ActSegMultiSel", E, "Segler &Multi-Auswahl", {},
                                "Multi-Auswahl|Mehrere Segler markieren und gemeinsam bearbeiten", 2);
    ActMultSegDelete = MakeAction("ActMultSegDelete", E, "Markierte Segler Löschen", {},
                                  "Markierte Segler löschen|Alle markierten Segler werden gelöscht.", 2);
    ActAllSegDelete = MakeAction("ActAllSegDelete", E, "Alle &Segler löschen", {},
                                 "Alle Segler löschen|Alle Segler der selektierten Klasse(n) werden gelöscht.", 2);
    ActSegQuittung = MakeAction("ActSegQuittung", E, "&Quittung drucken", {},
                                "Quittung drucken|Quittungen für die markierten Segler drucken", 2);
    ActErgListe = MakeAction("ActErgListe", E, "Ergebnisse nach Seglerliste", {},
                             "Nach Seglerliste|Ergebnisse entlang der Seglerliste eingeben", 3);
    ActErgZE = MakeAction("ActErgZE", E, "Ergebnisse nach Zieleinlauf", {},
                          "Nach Zieleinlauf|Ergebnisse in der Reihenfolge des Zieleinlaufs eingeben", 3);
    ActErgLeDelete = MakeAction("ActErgLeDelete", E, "Letztes Ergebnis löschen", {},
                                "Letztes Ergebnis löschen|Das letzte eingegebene Ergebnis wird gelöscht, z.B. um es "
                                "zu korrigieren.  Nur bei Ergebniseingabe nach Zieleinlauf aktiv.", 3);
    ActErgAllDelete = MakeAction("ActErgAllDelete", E, "Alle Ergebnisse löschen", {},
                                 "Alle Ergebnisse löschen|Alle Ergebnisse dieser Wettfahrt werden gelöscht.", 3);
    ActErgZtVersatz = MakeAction("ActErgZtVersatz", E, "Startzeit / Zeitversatz eingeben", {},
                                 "Startzeit|Startzeit oder Zeitversatz der Klassen eingeben", 3);

    ActStaNew = MakeAction("ActStaNew", S, "Neue Stammdatei", {}, "Neue Stammdatei|Eine neue Segler-Stammdatei anlegen");
    ActStaOpen = MakeAction("ActStaOpen", S, "Oeffnen...", {}, "Stammdatei öffnen|Eine Segler-Stammdatei öffnen");
    ActStaSaveAs = MakeAction("ActStaSaveAs", S, "Speichern unter...", {},
                              "Stammdatei speichern unter|Die Segler-Stammdatei unter einem anderen Namen speichern");
    ActStaDateiDelete = MakeAction("ActStaDateiDelete", S, "Stammdatei löschen...", {},
                                   "Stammdatei löschen|Eine Segler-Stammdatei löschen");
    ActStaEdit = MakeAction("ActStaEdit", S, "Stammdaten editieren", {},
                            "Stammdaten editieren|Die Stammdaten im Datengitter editieren");
    ActStaMultiSelect = MakeAction("ActStaMultiSelect", S, "Suchen und Multi-Auswahl", {},
                                   "Suchen und Multi-Auswahl|Stammdaten suchen und mehrere Segler markieren");
    ActMultStDelete = MakeAction("ActMultStDelete", S, "Markierte Segler löschen", {},
                                 "Markierte Segler löschen|Die markierten Segler werden aus der Stammdatei gelöscht.");
    ActStaExport = MakeAction("ActStaExport", S, "Stammdaten exportieren", {},
                              "Stammdaten exportieren|Die Stammdaten als Text-, Excel- oder HTML-Datei exportieren");
    ActStaAddCol = MakeAction("ActStaAddCol", S, "Spaltenanzeige ändern", {},
                              "Spaltenanzeige ändern|Die angezeigten Spalten des Stammdaten-Gitters wählen");
    ActStaColSave = MakeAction("ActStaColSave", S, "Als Standard speichern", {},
                               "Spalten-Konfiguration speichern|Die Spalten-Konfiguration wird als Standard gespeichert.");
    ActStaColRestore = MakeAction("ActStaColRestore", S, "Standard wiederherstellen", {},
                                  "Spalten-Konfiguration wiederherstellen|Die gespeicherte Standard-Spalten-Konfiguration wird wiederhergestellt.");
    ActSeToStamm = MakeAction("ActSeToStamm", S, "Seglerdatei nach SeglerStamm", {},
                              "Nach Stammdatei|Die markierten Segler der Regatta in die Stammdatei übernehmen");
    ActStammToSe = MakeAction("ActStammToSe", S, "Seglerstamm nach Seglerdatei", {},
                              "Nach Seglerdatei|Die markierten Segler der Stammdatei in die Regatta übernehmen");
    // The captions repeat those of the three column actions above, but these act on the other
    // grid. In the menu only the submenu that holds them tells the two sets apart.
    ActStaSeAddCol = MakeAction("ActStaSeAddCol", S, "Spaltenanzeige ändern", {},
                                "Spaltenanzeige ändern|Die angezeigten Spalten des Seglerdaten-Gitters wählen");
    ActStaSeColSave = MakeAction("ActStaSeColSave", S, "Als Standard speichern", {},
                                 "Spalten-Konfiguration speichern|Die Spalten-Konfiguration wird als Standard gespeichert.");
    ActStaSeColRestore = MakeAction("ActStaSeColRestore", S, "Standard wiederherstellen", {},
                                    "Spalten-Konfiguration wiederherstellen|Die gespeicherte Standard-Spalten-Konfiguration wird wiederhergestellt.");
    Action1 = MakeAction("Action1", S, "Action1", {}, {});

    ActClNew = MakeAction("ActClNew", C, "Neue Clubsdatei erzeugen und speichern unter...", {},
                          "Neue Clubsdatei|Eine neue Club-Datenbank anlegen");
    ActClOpen = MakeAction("ActClOpen", C, "Clubsdatei öffnen...", {}, "Clubsdatei öffnen|Eine Club-Datenbank öffnen");
    ActClSaveAs = MakeAction("ActClSaveAs", C, "Clubsdatei speichern unter...", {},
                             "Clubsdatei speichern unter|Die Club-Datenbank unter einem anderen Namen speichern");
    ActClExport = MakeAction("ActClExport", C, "Clubs nach Excel exportieren", {},
                             "Clubs exportieren|Die Club-Datenbank als Excel-Datei exportieren");
    ActClEdit = MakeAction("ActClEdit", C, "Editieren und Einzei-Auswahl", {},
                           "Editieren|Die Clubs im Datengitter editieren");
    ActClMultiSelect = MakeAction("ActClMultiSelect", C, "Suchen und Multi-Auswahl", {},
                                  "Suchen und Multi-Auswahl|Clubs suchen und mehrere markieren");
    ActClMultDelete = MakeAction("ActClMultDelete", C, "Markierte Clubs löschen", {},
                                 "Markierte Clubs löschen|Die markierten Clubs werden gelöscht.");
    ActClHilfe = MakeAction("ActClHilfe", C, "Hilfe", {}, "Hilfe|Hilfe zur Club-Datenbank");
    ActBoNew = MakeAction("ActBoNew", B, "Neue Bootedatei erzeugen und speichern unter...", {},
                          "Neue Bootedatei|Eine neue Boote-Datenbank anlegen");
    ActBoOpen = MakeAction("ActBoOpen", B, "Bootedatei öffnen...", {}, "Bootedatei öffnen|Eine Boote-Datenbank öffnen");
    ActBoSaveAs = MakeAction("ActBoSaveAs", B, "Bootedatei speichern unter...", {},
                             "Bootedatei speichern unter|Die Boote-Datenbank unter einem anderen Namen speichern");
    ActBoExport = MakeAction("ActBoExport", B, "Boote nach Excel exportieren", {},
                             "Boote exportieren|Die Boote-Datenbank als Excel-Datei exportieren");
    ActBoEdit = MakeAction("ActBoEdit", B, "Editieren und Einzel-Auswahl", {},
                           "Editieren|Die Bootstypen im Datengitter editieren");
    ActBoMultiSelect = MakeAction("ActBoMultiSelect", B, "Suchen und Multi-Auswahl", {},
                                  "Suchen und Multi-Auswahl|Bootstypen suchen und mehrere markieren");
    ActBoMultDelete = MakeAction("ActBoMultDelete", B, "Markierte Boote löschen", {},
                                 "Markierte Boote löschen|Die markierten Bootstypen werden gelöscht.");
    ActBoHilfe = MakeAction("ActBoHilfe", B, "Hilfe", {}, "Hilfe|Hilfe zur Boote-Datenbank");
    // The two help actions are still put into their menus and connected like the rest; making one
    // visible is all it takes to bring its entry up.
    ActClHilfe->setVisible(false);
    ActBoHilfe->setVisible(false);
}

// Arranges the actions and adds the entries that exist only in a menu. The order of the calls is
// the order on screen. The pointers from MenuItem are kept in members because AktionenVerbinden
// needs them later to attach the commands.
void TMainForm::BuildMenus()
{
    using K = QKeySequence;
    MenuDatei = menuBar()->addMenu("Datei");
    MenuDatei->setObjectName("MenuDatei");
    MenuDatei->addAction(ActFileNew);
    MenuDatei->addAction(ActFileOpen);
    // The menu item answers to Ctrl+F as well.
    auto *openF = new QAction(this);
    // A second action carries the extra shortcut and forwards to ActFileOpen, so Ctrl+F runs
    // whatever is connected there, including the check made before file commands. It stands in no
    // menu, and its shortcut works only because the action is added to the window itself.
    openF->setObjectName("ActFileOpenCtrlF");
    openF->setShortcut(K("Ctrl+F"));
    addAction(openF);
    connect(openF, &QAction::triggered, ActFileOpen, &QAction::trigger);
    MenuDatei->addAction(ActFileClose);
    MenuDatei->addSeparator();
    MenuDatei->addAction(ActFileSave);
    MenuDatei->addAction(ActFileSaveAs);
    DateiBackup = MenuItem(MenuDatei, "DateiBackup", "Daten kopieren/sichern...",
                           "Dateigruppe kopieren / sichern. Diese Dateigruppe darf zu diesem Zeitpunkt nicht geöffnet sein.");
    DateiDelete = MenuItem(MenuDatei, "DateiDelete", "&Löschen Datei...",
                           "Datei-Gruppe löschen. Diese Datei-Gruppe darf zu diesem Zeitpunkt nicht geöffnet sein.");
    MenuDatei->addSeparator();
    MenuDatei->addAction(ActImportCSVFile);
    MenuDatei->addAction(ActExportCSVFile);
    MenuDatei->addSeparator();
    MnUserPath = MenuItem(MenuDatei, "MnUserPath", "Ordner für Ini-Dateien wählen...", {});
    MenuDatei->addSeparator();
    MenuDatei->addAction(ActMeldeImport);
    MeldeDatenIniDatei = MenuItem(MenuDatei, "MeldeDatenIniDatei", "Meldedaten &Ini-Datei...",
                                  "Ini-Datei für Meldedaten-Import editieren", K("Ctrl+I"));
    MenuDatei->addAction(ActEntryportImport);
    MenuDatei->addSeparator();
    KaenguruhStart = MenuItem(MenuDatei, "KaenguruhStart", "Känguruh-Startliste erstellen...",
                              "Startliste für Känguruh-Start erstellen.", K("Ctrl+U"));
    MenuDatei->addSeparator();
    DateiSetPrinter = MenuItem(MenuDatei, "DateiSetPrinter", "Drucker&einrichtung...", "Drucker einstellen");
    MenuDatei->addAction(ActFilePrint);
    MenuDatei->addSeparator();
    AnwendungBeenden = MenuItem(MenuDatei, "AnwendungBeenden", "&Beenden", "Anwendung beenden");
    // Quitting goes through close(), so that closeEvent is reached and the work form can still
    // object; ending the application directly would pass it by.
    Connect(AnwendungBeenden, &QAction::triggered, this, [this] { close(); });

    MenuBearbeiten = menuBar()->addMenu("Bearbeiten");
    MenuBearbeiten->setObjectName("MenuBearbeiten");
    // Adds a separator to the edit menu and gives it a tag property like that of the actions,
    // which a plain addSeparator would not set. A separator can thus be matched to a group by
    // number, just as the actions can.
    auto sep = [this](int tag) {
        QAction *s = MenuBearbeiten->addSeparator();
        s->setProperty("tag", tag);
    };
    // Only the edit menu mixes commands of several tags: remark, sailors and results stand
    // together in one list.
    for (QAction *a : {ActKlBemerk, ActSegSearch, ActSegEdit, ActSegSingleSel, ActSegMultiSel,
                       ActErgListe, ActErgZE})
        MenuBearbeiten->addAction(a);
    sep(2);
    for (QAction *a : {ActMultSegDelete, ActAllSegDelete, ActErgLeDelete, ActErgAllDelete})
        MenuBearbeiten->addAction(a);
    sep(3);
    MenuBearbeiten->addAction(ActErgZtVersatz);
    sep(2);
    MenuBearbeiten->addAction(ActSegQuittung);

    MenuStamm = menuBar()->addMenu("Stammdaten");
    MenuStamm->setObjectName("MenuStamm");
    // The submenus are kept in members of their own, next to the menu that holds them, so each can
    // be reached without searching.
    MnStammdateiVerwaltung = MenuStamm->addMenu("Stammdatei-Verwaltung");
    MnStammdateiVerwaltung->setObjectName("MnStammdateiVerwaltung");
    for (QAction *a : {ActStaNew, ActStaOpen, ActStaSaveAs, ActStaDateiDelete})
        MnStammdateiVerwaltung->addAction(a);
    MnStammdatenpflege = MenuStamm->addMenu("Stammdaten-Pflege");
    MnStammdatenpflege->setObjectName("MnStammdatenpflege");
    for (QAction *a : {ActStaEdit, ActStaMultiSelect, ActMultStDelete})
        MnStammdatenpflege->addAction(a);
    MnStammdatenpflege->addSeparator();
    MnStammdatenpflege->addAction(ActStaExport);
    MnStammdatenGitter = MenuStamm->addMenu("Stammdaten-Gitter");
    MnStammdatenGitter->setObjectName("MnStammdatenGitter");
    for (QAction *a : {ActStaAddCol, ActStaColSave, ActStaColRestore})
        MnStammdatenGitter->addAction(a);
    MenuStamm->addSeparator();
    MnSeglerdatenGitter = MenuStamm->addMenu("Seglerdaten-Gitter");
    MnSeglerdatenGitter->setObjectName("MnSeglerdatenGitter");
    for (QAction *a : {ActStaSeAddCol, ActStaSeColSave, ActStaSeColRestore})
        MnSeglerdatenGitter->addAction(a);
    MenuStamm->addSeparator();
    MenuStamm->addAction(ActSeToStamm);
    MenuStamm->addAction(ActStammToSe);

    MenuClubs = menuBar()->addMenu("Clubs");
    MenuClubs->setObjectName("MenuClubs");
    for (QAction *a : {ActClNew, ActClOpen, ActClSaveAs})
        MenuClubs->addAction(a);
    MenuClubs->addSeparator();
    MenuClubs->addAction(ActClExport);
    MenuClubs->addSeparator();
    for (QAction *a : {ActClEdit, ActClMultiSelect, ActClMultDelete})
        MenuClubs->addAction(a);
    // The entry after this separator is hidden, which leaves the separator last. QMenu by default
    // does not draw separators at the end of a menu, so no stray line appears; the same holds for
    // the boats' menu.
    MenuClubs->addSeparator();
    MenuClubs->addAction(ActClHilfe);

    MenuBoote = menuBar()->addMenu("Boote");
    MenuBoote->setObjectName("MenuBoote");
    for (QAction *a : {ActBoNew, ActBoOpen, ActBoSaveAs})
        MenuBoote->addAction(a);
    MenuBoote->addSeparator();
    for (QAction *a : {ActBoEdit, ActBoMultiSelect, ActBoMultDelete})
        MenuBoote->addAction(a);
    MenuBoote->addSeparator();
    MenuBoote->addAction(ActBoExport);
    MenuBoote->addSeparator();
    MenuBoote->addAction(ActBoHilfe);

    // The four entries stand in the order of the option dialog's pages, 0 to 3. AktionenVerbinden
    // passes the page number for each, so a new page or a changed order has to be followed there.
    MenuOptionen = menuBar()->addMenu("Optionen");
    MenuOptionen->setObjectName("MenuOptionen");
    MnVeranstalter = MenuItem(MenuOptionen, "MnVeranstalter", "&Veranstalter", "Club-Daten des Veranstalters eingeben");
    MnDaten = MenuItem(MenuOptionen, "MnDaten", "&Daten", "Details zur Datenkonfiguration wählen");
    MnListenDruck = MenuItem(MenuOptionen, "MnListenDruck", "&ListenDruck", "Optionen zum Listendruck wählen");
    MnHTML_Datei = MenuItem(MenuOptionen, "MnHTML_Datei", "&HTML-Datei", "Erweiterten HTML-Listenkopf konfigurieren");

    MenuHilfe = menuBar()->addMenu("&?");
    MenuHilfe->setObjectName("MenuHilfe");
    HilfeThemen = MenuItem(MenuHilfe, "HilfeThemen", "Tidemark-&Hilfe", "Online-Hilfe für Tidemark.");
    HilfeInfo = MenuItem(MenuHilfe, "HilfeInfo", "Inf&o...", "Informationen über Tidemark");
}

// With an action the button takes over its text, tips and enabled state and triggers it. With
// nullptr it stays blank: the caller supplies text and tips, and a click has no effect until
// clicked is connected. StandardToolBar must already exist, since it is both the parent and the
// place of the button. addWidget wraps the button in an action of the tool bar.
QToolButton *TMainForm::ToolButtonFor(const QString &name, QAction *action)
{
    auto *b = new QToolButton(StandardToolBar);
    b->setObjectName(name);
    if (action)
        b->setDefaultAction(action);
    StandardToolBar->addWidget(b);
    return b;
}

// Uses the file actions, so BuildActions must have run. New, open, save and print mirror their
// actions, including the enabled state that the constructor sets for saving afterwards.
void TMainForm::BuildToolBar()
{
    StandardToolBar = addToolBar("StandardToolBar");
    StandardToolBar->setObjectName("StandardToolBar");
    StandardToolBar->setMovable(false);
    TBtnNew = ToolButtonFor("TBtnNew", ActFileNew);
    TBtnOpen = ToolButtonFor("TBtnOpen", ActFileOpen);
    TBtnSave = ToolButtonFor("TBtnSave", ActFileSave);
    StandardToolBar->addSeparator();
    TBtnPrint = ToolButtonFor("TBtnPrint", ActFilePrint);
    StandardToolBar->addSeparator();
    // The option and help buttons have no action behind them. Their texts are set here, and
    // AktionenVerbinden connects their clicked signals directly.
    TBtnOption = ToolButtonFor("TBtnOption", nullptr);
    TBtnOption->setText("Optionen");
    TBtnOption->setToolTip("Optionen einstellen");
    TBtnOption->setStatusTip("Aufruf eines Dialog-Fensters zum Einstellen von Optionen.");
    TBtnHelp = ToolButtonFor("TBtnHelp", nullptr);
    TBtnHelp->setText("?");
    TBtnHelp->setToolTip("Online-Hilfe");
    TBtnHelp->setStatusTip("Online-Hilfe für Tidemark.");
    TBtnDateiKonvert = ToolButtonFor("TBtnDateiKonvert", nullptr);
    TBtnDateiKonvert->setText("Daten &konvertieren...");
    // The tool bar holds the button in an action of its own; hide that, not only the button.
    for (QAction *a : StandardToolBar->actions())
        if (StandardToolBar->widgetForAction(a) == TBtnDateiKonvert)
            a->setVisible(false);
}

// Puts a label for hints and a clock into the status bar. The label has stretch 1 and takes the
// free width. The clock is a permanent widget, which QStatusBar keeps at the right and does not
// cover with temporary messages.
void TMainForm::BuildStatusBar()
{
    StatusBar = statusBar();
    StatusBar->setObjectName("StatusBar");
    StatusLine = new QLabel(StatusBar);
    StatusLine->setObjectName("StatusLine");
    StatusLine->setMinimumWidth(900);
    StatusClock = new QLabel(StatusBar);
    StatusClock->setObjectName("StatusClock");
    StatusBar->addWidget(StatusLine, 1);
    StatusBar->addPermanentWidget(StatusClock);
    auto *clock = new QTimer(this);
    // The time is read anew at each tick, so an inexact timer shifts the moment of an update but
    // the error does not add up.
    auto tick = [this] { StatusClock->setText(QTime::currentTime().toString("hh:mm:ss")); };
    // Run once by hand, or the clock would stay empty until the first timeout a second later.
    tick();
    // With the window as context object, the lambda is no longer called once the window is gone;
    // the timer is its child and goes with it.
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
}

// Last step of the constructor. It puts the window into its starting state, with the option button
// and the option and edit menus disabled until other code enables them. It touches members that
// BuildMenus and BuildToolBar create, so it cannot run earlier.
void TMainForm::FormCreate()
{
    // The title is what boxes show; the application's name stays short and stable, since the
    // user's configuration folder is named after it.
    SetDefaultCaption(ProgramTitle());
    TBtnOption->setEnabled(false);
    MenuOptionen->setEnabled(false);
    MenuBearbeiten->setEnabled(false);
}

// Takes a full "short|long" hint as well as a text already cut, which holds no bar and passes
// unchanged. An empty hint clears the line.
void TMainForm::StatusHinweis(const QString &hint) { StatusLine->setText(LongHint(hint)); }

// Qt sends a StatusTip event when the pointer enters something that has a status tip, and one with
// an empty tip when it leaves. The text goes into StatusLine, so leaving clears the label again.
bool TMainForm::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        StatusHinweis(static_cast<QStatusTipEvent *>(e)->tip());
        // The event ends here. QMainWindow would show the tip as a temporary message in the status
        // bar, and such a message hides ordinary widgets like StatusLine while it stands.
        return true;
    }
    return QMainWindow::event(e);
}

// Decides whether the window may close. Without a work form nobody objects, and canClose keeps its
// starting value of true. With one, FormCloseQuery can set it to false, and the event is then
// ignored, which leaves the window open with all its data.
void TMainForm::closeEvent(QCloseEvent *e)
{
    // An MDI frame asks its child first; the work form decides.
    bool canClose = true;
    // Guarded returns false when the query fails with an error. The query may then have stopped
    // before it set canClose, which would still read true, so the value is overruled below instead
    // of being trusted.
    if (!Guarded([&] {
            if (FormA)
                FormA->FormCloseQuery(canClose);
        }))
        canClose = false; // a failed shutdown keeps the program running

    // Both outcomes are stated outright, so the result does not depend on the state in which the
    // event arrives.
    if (canClose)
        e->accept();
    else
        e->ignore();
}

} // namespace tmk
