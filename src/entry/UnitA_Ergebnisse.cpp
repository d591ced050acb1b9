/*
 * Builds the result entry page from top to bottom: a header with class and race number, the grid
 * of boats, and an entry line with its navigator and mode buttons. The grid, the data-bound
 * editors and the navigator are all tied to the source DataSrcSe2, so they work on the same data.
 * Three pick lists are created last and stay outside the layouts.
 */
#include "entry/UnitA_Ergebnisse.h"

#include "entry/Steuerelemente.h"
#include "entry/Bindungen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

// Fills the members in the order the controls depend on one another: a panel before its children,
// a label before the edit that takes it as partner. Code that uses the members has to run after
// this method.
void TFormA_Ergebnisse::ErgebnisSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);

    PaEOben = Ctl<QFrame>(sheet, "PaEOben");
    auto *oben = new QHBoxLayout(PaEOben);
    LaEKlNr = Label(PaEOben, "LaEKlNr", "&KlNr");
    // The label is handed to the factory, so it has to exist before this call.
    EdEKlNr = KlassenNrEdit(PaEOben, "EdEKlNr", LaEKlNr);
    LaEKlName = Label(PaEOben, "LaEKlName", "Klasse");
    EdEKlName = KlassenNameFeld(PaEOben, "EdEKlName");
    LaEWfNr = Label(PaEOben, "LaEWfNr", "&Wettfahrt");
    EdEWfNr = Ctl<QLineEdit>(PaEOben, "EdEWfNr");
    // Two characters limit the race number to 99.
    EdEWfNr->setMaxLength(2);
    EdEWfNr->setMaximumWidth(40);
    LaEWfNr->setBuddy(EdEWfNr);
    // The casts give the braced list one common element type, without which the loop would not
    // compile. The class name gets stretch 1 and takes the spare width, while the others keep
    // their natural size.
    for (QWidget *w : {static_cast<QWidget *>(LaEKlNr), static_cast<QWidget *>(EdEKlNr),
                       static_cast<QWidget *>(LaEKlName), static_cast<QWidget *>(EdEKlName),
                       static_cast<QWidget *>(LaEWfNr), static_cast<QWidget *>(EdEWfNr)})
        oben->addWidget(w, w == EdEKlName ? 1 : 0);
    oben->addStretch(1);
    layout->addWidget(PaEOben);

    cxGridE = Ctl<DbGrid>(sheet, "cxGridE");
    cxGridE->SetViewName("tvGridE");
    // Each entry gives the column's object name, its data field, its heading and its width; the
    // order of the entries is the order of the columns.
    SpaltenAnlegen(cxGridE, {{"tvGridECount", "Count", "Nr", 40},
                             {"tvGridENat", "Nat", "Land", 40},
                             {"tvGridESNr", "SNr", "Segel-Nr", 80},
                             {"tvGridEYachtName", "YachtName", "Yacht-Name", 110},
                             {"tvGridEStmName", "StmName", "Steuermann", 120},
                             {"tvGridEStmVName", "StmVName", "Vorname", 90},
                             {"tvGridEStartZt", "StartZt", "Startzeit", 70},
                             {"tvGridEGestopZt", "GestopZt", "Gest. Zeit", 70},
                             {"tvGridEGesegZt", "GesegZt", "Ges. Zeit", 70},
                             {"tvGridEGesegRg", "GesegRg", "Rang", 45},
                             {"tvGridEDNF", "DNF", "Kürzel", 50},
                             {"tvGridEWiedGutPk", "WiedGutPk", "Wiedergutm.", 70},
                             {"tvGridEAnzZFP", "AnzZFP", "ZFP", 40},
                             {"tvGridESSNr", "SSNr", "SSNr", 0, false},
                             {"tvGridESort", "Sort", "Sort", 0, false}});
    // The editors below the grid name this same source, so a changed source name has to be changed
    // in every Binden call of this method.
    Binden(cxGridE, "DataSrcSe2");
    layout->addWidget(cxGridE, 1);

    PaEUnten = Ctl<QFrame>(sheet, "PaEUnten");
    PaEUnten->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(PaEUnten);
    int col = 0;
    // Puts the label in row 0 and its editor in row 1 of the same column, then moves one column
    // on. The order of the calls is therefore the order from left to right, and a new pair needs
    // no column number.
    auto feld = [&](QLabel *la, QWidget *ed) {
        grid->addWidget(la, 0, col);
        grid->addWidget(ed, 1, col);
        ++col;
    };
    LaESNr = Label(PaEUnten, "LaESNr", "Segel-Nr.", 3);
    // A plain line edit without a Binden call, unlike most editors beside it: what is typed here
    // does not reach a data field by itself.
    EdESNr = Ctl<QLineEdit>(PaEUnten, "EdESNr", 3);
    feld(LaESNr, EdESNr);
    LaEIndStartZt = Label(PaEUnten, "LaEIndStartZt", "Startzeit", 3);
    EdEIndStartZt = Ctl<DbMaskEdit>(PaEUnten, "EdEIndStartZt", 3);
    EdEIndStartZt->SetEditMask("99:99:99;1;_");
    Binden(EdEIndStartZt, "DataSrcSe2", "StartZt");
    feld(LaEIndStartZt, EdEIndStartZt);
    LaEGestZt = Label(PaEUnten, "LaEGestZt", "Gestoppte Zeit", 3);
    EdEGestZt = Ctl<DbMaskEdit>(PaEUnten, "EdEGestZt", 3);
    EdEGestZt->SetEditMask("99:99:99;1;_");
    Binden(EdEGestZt, "DataSrcSe2", "GestopZt");
    feld(LaEGestZt, EdEGestZt);
    LaERang = Label(PaEUnten, "LaERang", "Rang", 4);
    EdERang = Ctl<DbEdit>(PaEUnten, "EdERang", 4);
    Binden(EdERang, "DataSrcSe2", "GesegRg");
    feld(LaERang, EdERang);
    LaEDNF = Label(PaEUnten, "LaEDNF", "Kürzel", 3);
    EdEDNF = Ctl<DbEdit>(PaEUnten, "EdEDNF", 3);
    Binden(EdEDNF, "DataSrcSe2", "DNF");
    feld(LaEDNF, EdEDNF);
    LaEWiedGut = Label(PaEUnten, "LaEWiedGut", "Wiedergutm.", 5);
    EdEWiedGut = Ctl<DbEdit>(PaEUnten, "EdEWiedGut", 5);
    Binden(EdEWiedGut, "DataSrcSe2", "WiedGutPk");
    feld(LaEWiedGut, EdEWiedGut);
    LaEAnzZFP = Label(PaEUnten, "LaEAnzZFP", "ZFP");
    SpinEdEAnzZFP = Ctl<DbSpinEdit>(PaEUnten, "SpinEdEAnzZFP");
    SpinEdEAnzZFP->SetMinValue(0);
    SpinEdEAnzZFP->SetMaxValue(9);
    Binden(SpinEdEAnzZFP, "DataSrcSe2", "AnzZFP");
    feld(LaEAnzZFP, SpinEdEAnzZFP);
    LaEStartZt = Label(PaEUnten, "LaEStartZt", "Start der Klasse", 3);
    EdEStartZt = Ctl<QLineEdit>(PaEUnten, "EdEStartZt", 3);
    // Not bound to the data source either; the text has to be set by code, and the user can't
    // change it.
    EdEStartZt->setReadOnly(true);
    feld(LaEStartZt, EdEStartZt);
    BtnDNA = Ctl<QPushButton>(PaEUnten, "BtnDNA");
    BtnDNA->setText(QStringLiteral("DNA"));
    BtnDNC = Ctl<QPushButton>(PaEUnten, "BtnDNC");
    BtnDNC->setText(QStringLiteral("DNC"));
    // The eight label and editor pairs fill columns 0 to 7, so the two buttons land in columns 8
    // and 9, level with the editors. Afterwards col is 10, an empty column that takes the stretch
    // and keeps the fields to the left.
    grid->addWidget(BtnDNA, 1, col++);
    grid->addWidget(BtnDNC, 1, col++);
    grid->setColumnStretch(col, 1);

    DBNavE = Ctl<DbNavigator>(PaEUnten, "DBNavE");
    DBNavE->SetVisibleButtons(NavButton::First | NavButton::Prior | NavButton::Next | NavButton::Last |
                              NavButton::Post | NavButton::Cancel);
    Binden(DBNavE, "DataSrcSe2");
    TBarErgebnis = Ctl<QToolBar>(PaEUnten, "TBarErgebnis");
    ErgModusGruppe = new ToolButtonGroup(sheet);
    TBtnErgSegListe = new ToolButton(QStringLiteral("Nach Seglerliste"), TBarErgebnis);
    TBtnErgSegListe->setObjectName("TBtnErgSegListe");
    TBtnErgZE = new ToolButton(QStringLiteral("Nach Zieleinlauf"), TBarErgebnis);
    TBtnErgZE->setObjectName("TBtnErgZE");
    // Both buttons join the group as well as the tool bar: the bar places them, the group ties
    // them together as alternatives.
    for (ToolButton *b : {TBtnErgSegListe, TBtnErgZE}) {
        ErgModusGruppe->Add(b);
        TBarErgebnis->addWidget(b);
    }
    TBarErgebnis->addSeparator();
    // The pairs hold addresses of the members, so that the assignment through b sets the member
    // itself and not a copy of its null pointer.
    for (auto [b, name] : {std::pair{&TBtnErgLeDelete, "TBtnErgLeDelete"}, std::pair{&TBtnErgAlleDelete, "TBtnErgAlleDelete"},
                           std::pair{&TBtnErgZtVersatz, "TBtnErgZtVersatz"}}) {
        *b = Ctl<QToolButton>(TBarErgebnis, name);
        TBarErgebnis->addWidget(*b);
    }
    auto *fuss = new QHBoxLayout;
    fuss->addWidget(DBNavE);
    fuss->addWidget(TBarErgebnis);
    fuss->addStretch();
    // The footer spans all columns including the stretched one: with col at 10 that is 11 columns,
    // 0 to 10.
    grid->addLayout(fuss, 2, 0, 1, col + 1);
    layout->addWidget(PaEUnten);

    // The three pick lists are children of the sheet but belong to no layout, so resizing the page
    // does not move them.
    LBoxEKlNr = Ctl<TabbedListBox>(sheet, "LBoxEKlNr");
    LBoxSuchSNr = Ctl<TabbedListBox>(sheet, "LBoxSuchSNr");
    LBoxEDNF = Ctl<TabbedListBox>(sheet, "LBoxEDNF");
}

} // namespace tmk
