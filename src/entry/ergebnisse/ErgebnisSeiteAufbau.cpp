/*
 * Builds the controls of the results page on the given sheet, top to bottom: the class and race
 * choice, the entry grid, and a panel with the entry line, the navigator and the mode and delete
 * buttons. The pointers kept in the struct are how other code reaches these controls. Grid, bound
 * edits and navigator share the source "DataSrcSe2", so the entry line works on the row the grid
 * stands on. Order matters while building: PaEUnten has to exist before the helpers that put edits
 * on it run, and the order in which fields are added is their order on screen. No signal is
 * connected and no data loaded here.
 */
#include "entry/ergebnisse/ErgebnisSeiteAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

// Meant to run once per sheet: Qt refuses a second layout on a widget that has one, and a second
// pass would overwrite the pointers to the first set of controls. The layouts make the widgets
// children of the sheet or its panels, so Qt deletes them with it and the struct's pointers must
// not be used after that.
void TFormA_Ergebnisse::ErgebnisSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);

    PaEOben = Ctl<QFrame>(sheet, "PaEOben");
    auto *oben = new QHBoxLayout(PaEOben);
    LaEKlNr = Label(PaEOben, "LaEKlNr", "&Kl-Nr");
    EdEKlNr = KlassenNrEdit(PaEOben, "EdEKlNr", LaEKlNr);
    EdEKlNr->setToolTip(QStringLiteral("Klassennummer oder \"M\" für gemischte Ergebniseingabe mehrerer Klassen.  "
                                       "Doppelklick = Auswahlliste."));
    LaEKlName = Label(PaEOben, "LaEKlName", "Klassen-Name");
    EdEKlName = KlassenNameFeld(PaEOben, "EdEKlName");
    EdEKlName->setMinimumWidth(200);
    LaEWfNr = Label(PaEOben, "LaEWfNr", "&Wf-Nr");
    EdEWfNr = Ctl<QLineEdit>(PaEOben, "EdEWfNr");
    EdEWfNr->setMaxLength(3);
    EdEWfNr->setMaximumWidth(45);
    EdEWfNr->setToolTip(QStringLiteral("Wettfahrt, für die Ergebnisse eingegeben werden sollen."));
    LaEWfNr->setBuddy(EdEWfNr);
    LaErgEingabe = Label(PaEOben, "LaErgEingabe", "Ergebnis-Eingabe");
    // The heading's size is taken relative to the label's own font, so it follows the desktop
    // setting: 10 pt becomes 13 pt.
    QFont titel = LaErgEingabe->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.3);
    LaErgEingabe->setFont(titel);
    // The casts give the list one element type, without which the loop would not compile.
    // EdEKlName alone gets stretch 1, so it widens while the labels and number edits keep their
    // size.
    for (QWidget *w : {static_cast<QWidget *>(LaEKlNr), static_cast<QWidget *>(EdEKlNr),
                       static_cast<QWidget *>(LaEKlName), static_cast<QWidget *>(EdEKlName),
                       static_cast<QWidget *>(LaEWfNr), static_cast<QWidget *>(EdEWfNr)})
        oben->addWidget(w, w == EdEKlName ? 1 : 0);
    // This stretch has the same factor as EdEKlName, so the two share the spare width and the
    // heading ends up at the right edge.
    oben->addStretch(1);
    oben->addWidget(LaErgEingabe);
    layout->addWidget(PaEOben);

    // The grid is for viewing and choosing a row; inserting, deleting and editing in its cells are
    // switched off, and values are typed in the entry line below.
    cxGridE = Ctl<DbGrid>(sheet, "cxGridE");
    cxGridE->SetViewName("tvGridE");
    cxGridE->SetEditing(false);
    cxGridE->SetInserting(false);
    cxGridE->SetDeleting(false);
    cxGridE->setToolTip(QStringLiteral("Segler der gewählten Klasse(n) mit ihren Ergebnissen.  Klick auf Spaltenkopf = "
                                       "Sortierung.  Doppelklick auf eine Zeile = Auswahlliste für DNF, DNS usw."));
    // Each column is named "tvGridE" plus its field, as "tvGridEDNF" for DNF. Keep that pairing
    // when a column is added, and keep the field names in step with those bound to the entry edits
    // further down.
    SpaltenAnlegen(cxGridE, {{"tvGridESSNr", "SSNr", "SSNr", 0, false},
                             {"tvGridENat", "Nat", "Nat", 35},
                             {"tvGridESNr", "SNr", "Segel-Nr", 75},
                             {"tvGridEYachtName", "YachtName", "   Yachtname", 110},
                             {"tvGridEPKl", "PKl", "Kl-Nr", 40},
                             {"tvGridEGesegRg", "GesegRg", "Rang", 45},
                             {"tvGridEStartZt", "StartZt", "Startzeit", 65},
                             {"tvGridEGestopZt", "GestopZt", "Ziel Zeit", 65},
                             {"tvGridEGesegZt", "GesegZt", "Geseg-Zeit", 70},
                             {"tvGridEDNF", "DNF", "DNF", 40},
                             {"tvGridEWiedGutPk", "WiedGutPk", "W´GutPkt", 60},
                             {"tvGridEStmName", "StmName", "St´mann-Name", 130},
                             {"tvGridEStmVName", "StmVName", "Vorname", 100},
                             {"tvGridEBoot", "Boot", "Bootstyp", 100},
                             {"tvGridESort", "Sort", "Sort", 0, false},
                             {"tvGridECount", "Count", "Count", 0, false}});
    // Has to follow SpaltenAnlegen, because the loop reaches just the columns that exist by then;
    // one added later would miss the read-only mark.
    for (DbGridColumn *c : cxGridE->ColumnsInViewOrder())
        c->SetReadOnly(true);
    Binden(cxGridE, "DataSrcSe2");
    // Stretch 1 gives the grid the spare height; the panels above and below are added without one.
    layout->addWidget(cxGridE, 1);

    // The entry line: a label above each edit, in the order the edits stand; a hidden edit and
    // its label take no room. The tags are what the area locks test.
    PaEUnten = Ctl<QFrame>(sheet, "PaEUnten");
    PaEUnten->setFrameShape(QFrame::StyledPanel);
    auto *unten = new QVBoxLayout(PaEUnten);
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(10);
    // Stacks a label over its edit and appends the pair to the line, so the order of the calls is
    // the order on screen. The buddy lets the label's shortcut reach the edit, as Alt+R from
    // "&Rang" to EdERang; one that is already set is kept. The lambda refers to local variables
    // and must not outlive this method.
    auto feld = [&](QLabel *la, QWidget *ed, int breite) {
        auto *spalte = new QVBoxLayout;
        spalte->setSpacing(2);
        spalte->addWidget(la);
        spalte->addWidget(ed);
        ed->setFixedWidth(breite);
        if (la->buddy() == nullptr)
            la->setBuddy(ed);
        zeile->addLayout(spalte);
    };
    // Makes a time edit with tag 3 and a mask of three two-digit groups, bound to the given field.
    // Start and stopped time both come from here, so their format cannot drift apart.
    auto zeitEdit = [this](const char *name, const char *field) {
        auto *e = Ctl<DbMaskEdit>(PaEUnten, name, 3);
        e->SetEditMask("99:99:99;1;_");
        Binden(e, "DataSrcSe2", field);
        return e;
    };

    LaESNr = Label(PaEUnten, "LaESNr", "S&uche Seg-Nr", 3);
    // A plain line edit without a binding: a number typed here is a search text and does not
    // change the current record.
    EdESNr = Ctl<QLineEdit>(PaEUnten, "EdESNr", 3);
    EdESNr->setMaxLength(10);
    feld(LaESNr, EdESNr, 85);

    LaERang = Label(PaEUnten, "LaERang", "&Rang", 4);
    EdERang = Ctl<DbEdit>(PaEUnten, "EdERang", 4);
    Binden(EdERang, "DataSrcSe2", "GesegRg");
    feld(LaERang, EdERang, 40);

    LaEIndStartZt = Label(PaEUnten, "LaEIndStartZt", "&Startzeit", 3);
    EdEIndStartZt = zeitEdit("EdEIndStartZt", "StartZt");
    feld(LaEIndStartZt, EdEIndStartZt, 70);

    LaEGestZt = Label(PaEUnten, "LaEGestZt", "&Ziel-Zeit", 3);
    EdEGestZt = zeitEdit("EdEGestZt", "GestopZt");
    feld(LaEGestZt, EdEGestZt, 70);

    LaEDNF = Label(PaEUnten, "LaEDNF", "&DNF..", 3);
    EdEDNF = Ctl<DbEdit>(PaEUnten, "EdEDNF", 3);
    // Codes are entered in capitals, so a typed "dnf" reaches the field DNF as "DNF".
    EdEDNF->SetCharCase(CharCase::Upper);
    Binden(EdEDNF, "DataSrcSe2", "DNF");
    feld(LaEDNF, EdEDNF, 45);

    LaEWiedGut = Label(PaEUnten, "LaEWiedGut", "W´&GutPkt", 5);
    EdEWiedGut = Ctl<DbEdit>(PaEUnten, "EdEWiedGut", 5);
    Binden(EdEWiedGut, "DataSrcSe2", "WiedGutPk");
    feld(LaEWiedGut, EdEWiedGut, 55);

    LaEAnzZFP = Label(PaEUnten, "LaEAnzZFP", "Anzahl ZFP");
    SpinEdEAnzZFP = Ctl<DbSpinEdit>(PaEUnten, "SpinEdEAnzZFP");
    SpinEdEAnzZFP->SetMinValue(1);
    SpinEdEAnzZFP->SetMaxValue(5);
    Binden(SpinEdEAnzZFP, "DataSrcSe2", "AnzZFP");
    feld(LaEAnzZFP, SpinEdEAnzZFP, 60);

    LaEStartZt = Label(PaEUnten, "LaEStartZt", "Startzeit", 3);
    // Bound to StartZt like EdEIndStartZt above, but for display: read-only, and without focus so
    // that neither Tab nor a click stops here. A change to the field through the other edit
    // concerns this one too.
    EdEStartZt = Ctl<DbEdit>(PaEUnten, "EdEStartZt", 3);
    EdEStartZt->SetReadOnly(true);
    EdEStartZt->setFocusPolicy(Qt::NoFocus);
    Binden(EdEStartZt, "DataSrcSe2", "StartZt");
    feld(LaEStartZt, EdEStartZt, 70);
    LaEDer = Label(PaEUnten, "LaEDer", "der", 3);
    // The word has no edit, so it does not go through the helper. The stretch above pushes it down
    // to the level of the edits, where the line reads like "Startzeit 14:05:00 der Klasse 3".
    auto *der = new QVBoxLayout;
    der->addStretch(1);
    der->addWidget(LaEDer);
    zeile->addLayout(der);
    LaEKl = Label(PaEUnten, "LaEKl", "Klasse", 3);
    EdEKl = Ctl<DbEdit>(PaEUnten, "EdEKl", 3);
    EdEKl->SetReadOnly(true);
    EdEKl->setFocusPolicy(Qt::NoFocus);
    Binden(EdEKl, "DataSrcSe2", "PKl");
    feld(LaEKl, EdEKl, 35);
    zeile->addStretch(1);

    BtnDNC = Captioned<QPushButton>(PaEUnten, "BtnDNC", "DNC");
    BtnDNC->setToolTip(QStringLiteral("\"DNC\" wird allen Booten automatisch zugeordnet, die in der gewählten "
                                      "Wettfahrt noch kein Ergebnis haben."));
    BtnDNA = Captioned<QPushButton>(PaEUnten, "BtnDNA", "DNA");
    BtnDNA->setToolTip(QStringLiteral("\"DNA\" wird allen Booten, die noch kein Ergebnis haben, zugeordnet. \"DNA\" "
                                      "wird bei \"Längerer WF-Serie\" verwendet."));
    for (QPushButton *b : {BtnDNC, BtnDNA}) {
        // Inside a dialog Qt could otherwise make one of these the button that Enter presses, and
        // they assign codes to many boats at once.
        b->setAutoDefault(false);
        b->setFixedWidth(50);
        auto *spalte = new QVBoxLayout;
        spalte->addStretch(1);
        spalte->addWidget(b);
        zeile->addLayout(spalte);
    }
    unten->addLayout(zeile);

    DBNavE = Ctl<DbNavigator>(PaEUnten, "DBNavE");
    // Just Post and Cancel are offered: moving between rows is left to the grid, and deleting to
    // the tool buttons.
    DBNavE->SetVisibleButtons(NavButton::Post | NavButton::Cancel);
    Binden(DBNavE, "DataSrcSe2");
    TBarErgebnis = Ctl<QToolBar>(PaEUnten, "TBarErgebnis");
    ErgModusGruppe = new ToolButtonGroup(sheet);
    TBtnErgSegListe = new ToolButton(QStringLiteral("Nach Seglerliste"), TBarErgebnis);
    TBtnErgSegListe->setObjectName("TBtnErgSegListe");
    TBtnErgZE = new ToolButton(QStringLiteral("Nach Zieleinlauf"), TBarErgebnis);
    TBtnErgZE->setObjectName("TBtnErgZE");
    for (ToolButton *b : {TBtnErgSegListe, TBtnErgZE}) {
        ErgModusGruppe->Add(b);
        TBarErgebnis->addWidget(b);
    }
    TBarErgebnis->addSeparator();
    // The pairs hold the addresses of the member pointers, so the assignment through b fills the
    // struct's own fields. With the pointers' values instead, the members would stay null.
    for (auto [b, name] : {std::pair{&TBtnErgLeDelete, "TBtnErgLeDelete"}, std::pair{&TBtnErgAlleDelete, "TBtnErgAlleDelete"},
                           std::pair{&TBtnErgZtVersatz, "TBtnErgZtVersatz"}}) {
        *b = Ctl<QToolButton>(TBarErgebnis, name);
        TBarErgebnis->addWidget(*b);
    }
    auto *fuss = new QHBoxLayout;
    fuss->addWidget(DBNavE);
    fuss->addSpacing(50);
    fuss->addWidget(TBarErgebnis);
    fuss->addStretch();
    unten->addLayout(fuss);
    layout->addWidget(PaEUnten);

    // Shown once the chosen classes' result kinds ask for them.
    for (QWidget *w : {static_cast<QWidget *>(LaEIndStartZt), static_cast<QWidget *>(EdEIndStartZt),
                       static_cast<QWidget *>(LaEAnzZFP), static_cast<QWidget *>(SpinEdEAnzZFP)})
        w->hide();

    // The pick lists are in no layout, so they take no room on the page and get no position from
    // it; code that shows one has to place it.
    LBoxEKlNr = Ctl<TabbedListBox>(sheet, "LBoxEKlNr");
    LBoxEKlNr->SetTabStops({4});
    LBoxSuchSNr = Ctl<TabbedListBox>(sheet, "LBoxSuchSNr");
    LBoxEDNF = Ctl<TabbedListBox>(sheet, "LBoxEDNF");
}

} // namespace tmk
