/*
 * Builds the widgets of the classes page from top to bottom: regatta header, classes grid, edit
 * panel and remark panel. Each part is created, laid out and tied to its data source where it has
 * one; the pointers are kept in members. The grid and the edit panel share the source DataSrcKl,
 * so the panel edits the record that is current in the grid. The handlers in KlassenSeiteVerbinden
 * use these members, so this function must run first.
 */
#include "entry/klassen/KlassenSeiteAufbau.h"

#include "entry/formular/Bindungen.h"
#include "entry/formular/Steuerelemente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

void TFormA_Klassen::KlassenSeiteAufbauen(QWidget *sheet)
{
    // Passing the sheet makes this its layout; the parts below are stacked in the order they are
    // added.
    auto *layout = new QVBoxLayout(sheet);

    // Regatta header.
    PaKlOben = Ctl<QFrame>(sheet, "PaKlOben");
    PaKlOben->setFrameShape(QFrame::StyledPanel);
    auto *oben = new QGridLayout(PaKlOben);
    LaRegName = Label(PaKlOben, "LaRegName", "Name der &Veranstaltung");
    EdRegName = Ctl<DbEdit>(PaKlOben, "EdRegName");
    LaRegDatum = Label(PaKlOben, "LaRegDatum", "D&atum");
    EdRegDatum = Ctl<DbEdit>(PaKlOben, "EdRegDatum");
    LaWfLtr = Label(PaKlOben, "LaWfLtr", "&Wettfahrt-Leiter / Lizenz-Nr.");
    EdWfLtr = Ctl<DbEdit>(PaKlOben, "EdWfLtr");
    LaSchRichter = Label(PaKlOben, "LaSchRichter", "&Obm. Schiedsgerichts / Lizenz-Nr.");
    EdSchRichter = Ctl<DbEdit>(PaKlOben, "EdSchRichter");
    LaKlassen = Label(PaKlOben, "LaKlassen", "Regatta");
    // The buddy makes the mnemonic of the label lead to the edit: Alt+V from "Name der
    // &Veranstaltung" puts the focus into EdRegName.
    for (auto [l, e] : {std::pair{LaRegName, EdRegName}, std::pair{LaRegDatum, EdRegDatum},
                        std::pair{LaWfLtr, EdWfLtr}, std::pair{LaSchRichter, EdSchRichter}})
        l->setBuddy(e);
    // Captions stand in row 0 and their edits in row 1 of the same column; column 0 holds only the
    // heading.
    oben->addWidget(LaKlassen, 0, 0);
    oben->addWidget(LaRegName, 0, 1);
    oben->addWidget(LaRegDatum, 0, 2);
    oben->addWidget(LaWfLtr, 0, 3);
    oben->addWidget(LaSchRichter, 0, 4);
    oben->addWidget(EdRegName, 1, 1);
    oben->addWidget(EdRegDatum, 1, 2);
    oben->addWidget(EdWfLtr, 1, 3);
    oben->addWidget(EdSchRichter, 1, 4);
    // Spare width goes to the name and the race officer in the ratio 3 to 2; the other columns
    // keep the stretch 0.
    oben->setColumnStretch(1, 3);
    oben->setColumnStretch(3, 2);
    // The pair is hidden but still created and bound, since KlassenSeiteVerbinden sets a handler
    // on EdSchRichter and needs the pointer.
    LaSchRichter->hide();
    EdSchRichter->hide();
    Binden(EdRegName, "DSRegatta", "RegName");
    Binden(EdRegDatum, "DSRegatta", "RegDatum");
    Binden(EdWfLtr, "DSRegatta", "WfLeiter");
    Binden(EdSchRichter, "DSRegatta", "SchiedsrName");
    layout->addWidget(PaKlOben);

    // Classes grid.
    LaGridKl = Label(sheet, "LaGridKl", "Wertungs-Klassen");
    cxGridKl = Ctl<DbGrid>(sheet, "cxGridKl");
    cxGridKl->SetViewName("tvGridKl");
    // No typing in the grid: the records are changed through the edit panel below.
    cxGridKl->SetEditing(false);
    cxGridKl->SetHeaderSorting(true);
    // Each entry gives column name, field name, caption and width. The field name has to match the
    // table, and it can differ from the column name, as with "MO-F" in the column tvGridKlMeister.
    SpaltenAnlegen(cxGridKl, {{"tvGridKlKlNr", "KlNr", "KlNr", 40},
                              {"tvGridKlKlName", "KlName", " Klassen-Name", 160},
                              {"tvGridKlW_Art", "W_Art", " Wertungs-Art", 150},
                              {"tvGridKlE_Art", "E_Art", " Ergebnis-Art", 110},
                              {"tvGridKlPkt_System", "Pkt_System", "Pkt-Syst", 60},
                              {"tvGridKlRL_Wert", "RL_Wert", "RL-W", 45},
                              {"tvGridKlQ_Fakt", "Q_Fakt", "RL-F", 45},
                              {"tvGridKlMsch_St", "Msch_St", "Msch_St", 55},
                              {"tvGridKlJahrgang", "Jahrgang", "Jahrg", 45},
                              {"tvGridKlKl_Art", "Kl_Art", "Pri/Sek", 50},
                              {"tvGridKlTeamWertung", "TeamWertung", "TeamWertung", 90},
                              {"tvGridKlGr_Wert", "GR_Wert", "GR-W", 45},
                              {"tvGridKlMeister", "MO-F", "MO-F", 45},
                              {"tvGridKlAnz_Segler", "Anz_Segler", "Segler", 50}});
    Binden(cxGridKl, "DataSrcKl");
    layout->addWidget(LaGridKl);
    // The stretch of 1 gives the grid the spare height of the page, as the other parts have none.
    layout->addWidget(cxGridKl, 1);

    // Class edit panel.
    PaKlEingabe = Ctl<QFrame>(sheet, "PaKlEingabe");
    PaKlEingabe->setFrameShape(QFrame::StyledPanel);
    auto *ein = new QGridLayout(PaKlEingabe);
    // Next free column of the edit panel, advanced by feld. After the last field it is the number
    // of columns, which the button row needs for its span.
    int col = 0;
    // Puts a caption into row 0 and its control into row 1 of the next column. The label pointer
    // comes by reference, so the member itself is set. The control comes by value and must
    // therefore exist before the call; the order of the calls is the order on screen.
    auto feld = [&](QLabel *&la, const char *laName, const char *caption, QWidget *w, int stretch = 0) {
        la = Label(PaKlEingabe, laName, caption);
        ein->addWidget(la, 0, col);
        ein->addWidget(w, 1, col);
        ein->setColumnStretch(col, stretch);
        ++col;
    };
    EdKlNr = Ctl<DbEdit>(PaKlEingabe, "EdKlNr");
    EdKlNr->setMaximumWidth(40);
    feld(LaKlNr, "LaKlNr", "KlNr", EdKlNr);
    EdKlName = Ctl<DbEdit>(PaKlEingabe, "EdKlName");
    feld(LaKlName, "LaKlName", "   Klassen-Name", EdKlName, 3);
    Combo_WArt = Ctl<DbComboBox>(PaKlEingabe, "Combo_WArt");
    // These texts are stored in W_Art and looked up by the handler of Combo_WArt in
    // KlassenSeiteVerbinden, so a changed spelling must be changed there too.
    Combo_WArt->SetItems({"Klassen-Wertung", "Yardstick-Wertung", "Yardstick/Strom", "Känguruh-Start"});
    feld(LaWArt, "LaWArt", "  Wertungs-Art", Combo_WArt, 2);
    Combo_EArt = Ctl<DbComboBox>(PaKlEingabe, "Combo_EArt");
    // The same holds for E_Art: the handler of Combo_EArt turns "Uhrzeit" into "U", for example.
    // The last, empty entry has no code there.
    Combo_EArt->SetItems({"Rangplatz", "Gestoppte Zeit", "Uhrzeit", "Indiv.Startzeit", ""});
    feld(LaEArt, "LaEArt", "  Ergebnis-Art", Combo_EArt, 1);
    ComboPSyst = Ctl<DbComboBox>(PaKlEingabe, "ComboPSyst");
    ComboPSyst->SetItems({"LPS", "BPS"});
    ComboPSyst->SetCharCase(CharCase::Upper);
    feld(LaPSyst, "LaPSyst", "Pkt-Syst", ComboPSyst);
    CheckEditRLWert = Ctl<DbCheckBox>(PaKlEingabe, "CheckEditRLWert");
    feld(LaRLWert, "LaRLWert", "RL-W", CheckEditRLWert);
    EdQFakt = Ctl<DbEdit>(PaKlEingabe, "EdQFakt");
    EdQFakt->setMaximumWidth(50);
    feld(LaQFakt, "LaQFakt", "RL-F", EdQFakt);
    ComboMsch = Ctl<DbSpinEdit>(PaKlEingabe, "ComboMsch");
    // Limits the value to 1 to 6.
    ComboMsch->SetMinValue(1);
    ComboMsch->SetMaxValue(6);
    feld(LaMsch, "LaMsch", "Msch", ComboMsch);
    CheckEditJahrg = Ctl<DbCheckBox>(PaKlEingabe, "CheckEditJahrg");
    feld(LaJahrg, "LaJahrg", "Jahrg", CheckEditJahrg);
    ComboPriSek = Ctl<DbComboBox>(PaKlEingabe, "ComboPriSek");
    ComboPriSek->SetItems({"P", "S"});
    // KlassenAuswahlZeigen compares Kl_Art with the capitals "P" and "S", so a small letter would
    // keep the class out of the pick list.
    ComboPriSek->SetCharCase(CharCase::Upper);
    feld(LaPriSek, "LaPriSek", "P / S", ComboPriSek);
    CheckEditTeamW = Ctl<DbCheckBox>(PaKlEingabe, "CheckEditTeamW");
    feld(LaTeamW, "LaTeamW", "Team-W", CheckEditTeamW);
    // This check box sits in a frame of its own, and the frame is what goes into the grid as the
    // control. CheckEditMeister below is built in the same way.
    PaEditGRWert = Ctl<QFrame>(PaKlEingabe, "PaEditGRWert");
    CheckEditGRWert = Ctl<DbCheckBox>(PaEditGRWert, "CheckEditGRWert");
    (new QHBoxLayout(PaEditGRWert))->addWidget(CheckEditGRWert);
    // Without the default margins the framed check box takes no more room than the ones placed
    // directly.
    PaEditGRWert->layout()->setContentsMargins(0, 0, 0, 0);
    feld(LaGrWert, "LaGrWert", "GR-W", PaEditGRWert);
    PaEditMeister = Ctl<QFrame>(PaKlEingabe, "PaEditMeister");
    CheckEditMeister = Ctl<DbCheckBox>(PaEditMeister, "CheckEditMeister");
    (new QHBoxLayout(PaEditMeister))->addWidget(CheckEditMeister);
    PaEditMeister->layout()->setContentsMargins(0, 0, 0, 0);
    feld(LaMeister, "LaMeister", "MO-F", PaEditMeister);
    // The class edits write through at once, so that the grid above follows the typing.
    for (DbControl *c : std::initializer_list<DbControl *>{EdKlNr, EdKlName, EdQFakt, Combo_WArt, Combo_EArt,
                                                         ComboPSyst, ComboPriSek, ComboMsch})
        c->SetWriteThrough(true);
    // The field names must match those of the grid columns above for both to show the same data.
    Binden(EdKlNr, "DataSrcKl", "KlNr");
    Binden(EdKlName, "DataSrcKl", "KlName");
    Binden(Combo_WArt, "DataSrcKl", "W_Art");
    Binden(Combo_EArt, "DataSrcKl", "E_Art");
    Binden(ComboPSyst, "DataSrcKl", "Pkt_System");
    Binden(CheckEditRLWert, "DataSrcKl", "RL_Wert");
    Binden(EdQFakt, "DataSrcKl", "Q_Fakt");
    Binden(ComboMsch, "DataSrcKl", "Msch_St");
    Binden(CheckEditJahrg, "DataSrcKl", "Jahrgang");
    Binden(ComboPriSek, "DataSrcKl", "Kl_Art");
    Binden(CheckEditTeamW, "DataSrcKl", "TeamWertung");
    Binden(CheckEditGRWert, "DataSrcKl", "GR_Wert");
    Binden(CheckEditMeister, "DataSrcKl", "MO-F");

    DBNavigatKl = Ctl<DbNavigator>(PaKlEingabe, "DBNavigatKl");
    // Only inserting, deleting, posting and cancelling are offered; the record is chosen in the
    // grid.
    DBNavigatKl->SetVisibleButtons(NavButton::Insert | NavButton::Delete | NavButton::Post | NavButton::Cancel);
    DBNavigatKl->DeleteQuestion = QStringLiteral("Klasse löschen?");
    Binden(DBNavigatKl, "DataSrcKl");
    TBarKlassen = Ctl<QToolBar>(PaKlEingabe, "TBarKlassen");
    TBtnRgBemerk = Ctl<QToolButton>(TBarKlassen, "TBtnRgBemerk");
    TBtnRgBemerk->setText(QStringLiteral("Regatta-Bemerkung"));
    TBarKlassen->addWidget(TBtnRgBemerk);
    auto *unten = new QHBoxLayout;
    unten->addWidget(DBNavigatKl);
    unten->addWidget(TBarKlassen);
    unten->addStretch();
    // Row 2 spans all fields: 13 calls of feld have left col at 13.
    ein->addLayout(unten, 2, 0, 1, col);
    layout->addWidget(PaKlEingabe);

    // Regatta remark, hidden at first.
    PaRgBemerk = Ctl<QFrame>(sheet, "PaRgBemerk");
    PaRgBemerk->setFrameShape(QFrame::StyledPanel);
    auto *bem = new QGridLayout(PaRgBemerk);
    LaRgBemerk = Label(PaRgBemerk, "LaRgBemerk", "Bemerkung zum Ablauf der Veranstaltung ...");
    MemoRgBemerk = Ctl<QPlainTextEdit>(PaRgBemerk, "MemoRgBemerk");
    MemoRgBemerk->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    MemoRgBemerk->setMaximumHeight(90);
    // Created directly and not through Ctl, so the object name is set by hand on the next line.
    BtnRgBemerk = new QPushButton(QStringLiteral("OK"), PaRgBemerk);
    BtnRgBemerk->setObjectName("BtnRgBemerk");
    bem->addWidget(LaRgBemerk, 0, 0);
    bem->addWidget(MemoRgBemerk, 1, 0);
    bem->addWidget(BtnRgBemerk, 1, 1, Qt::AlignBottom);
    // A hidden panel takes no room in the layout. The OK button hides it again through the handler
    // in KlassenSeiteVerbinden.
    PaRgBemerk->hide();
    layout->addWidget(PaRgBemerk);
}

} // namespace tmk
