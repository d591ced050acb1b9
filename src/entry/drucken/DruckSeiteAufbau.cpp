/*
 * Builds the widgets of the print page into the sheet it is given and keeps pointers to them in
 * members of TFormA_Drucken, so that later code can read and switch them. One vertical layout
 * carries three blocks: a top row with the group buttons, the list panels and a description box,
 * then the class, options and output buttons, then a notice editor that starts hidden. Local
 * tables and two lambdas create the repeated parts, and a list button carries its kind number as
 * its tag. Start values and ranges are set here, but no signal is connected.
 */
#include "entry/drucken/DruckSeiteAufbau.h"

#include "entry/formular/Steuerelemente.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tmk {

namespace {

// One list button: its object name, which is also its key in ListenKnoepfe, its UTF-8 caption, and
// the kind number handed to the button as its tag.
struct Liste {
    const char *name, *caption;
    int kind;
};

} // namespace

// Run this once for a sheet: Qt accepts one layout for a widget, and a second run would point the
// members at new widgets while the old ones stayed on the sheet. Widgets and layouts belong to
// their Qt parents, so nothing is deleted here.
void TFormA_Drucken::DruckSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    auto *oben = new QHBoxLayout;
    layout->addLayout(oben);

    // Groups of lists.
    PaRep = Ctl<QFrame>(sheet, "PaRep");
    PaRep->setFrameShape(QFrame::StyledPanel);
    auto *gruppen = new QVBoxLayout(PaRep);
    auto *gruppenWahl = new QButtonGroup(PaRep);
    // btn is the address of the member pointer, which lets the loop below store the new button in
    // the member. The tags 1 to 4 match the numbers of the panels PaRep1 to PaRep4.
    struct Gruppe {
        QRadioButton **btn;
        const char *name, *caption;
        int tag;
    } gs[] = {{&RBtnRep1, "RBtnRep1", "Listen für Meldebüro ...", 1},
              {&RBtnRep2, "RBtnRep2", "Listen für Wettfahrt-Leitung ...", 2},
              {&RBtnRep3, "RBtnRep3", "Ergebnis-Listen, 1 bis 4 Wettfahrten ...", 3},
              {&RBtnRep4, "RBtnRep4", "Ergebnis-Listen, 1 bis 15 Wettfahrten ...", 4}};
    for (const Gruppe &g : gs) {
        *g.btn = Captioned<QRadioButton>(PaRep, g.name, QString::fromUtf8(g.caption), g.tag);
        gruppenWahl->addButton(*g.btn);
        gruppen->addWidget(*g.btn);
    }
    gruppen->addStretch();
    // The page starts on group 3. The button group is exclusive, so checking another group later
    // clears this one.
    RBtnRep3->setChecked(true);
    PaRep->setFixedHeight(180);
    oben->addWidget(PaRep, 0, Qt::AlignTop);

    // The list panels, one visible at a time on the same place.
    auto panel = [&](QFrame *&p, const char *name, std::initializer_list<Liste> listen, int checkedKind) {
        // p refers to the member, so the new frame lands there. The four frames are neighbours in
        // the top row, but a hidden widget takes no room in a Qt layout, so whichever one is shown
        // stands right beside the group frame.
        p = Ctl<QFrame>(sheet, name);
        p->setFrameShape(QFrame::StyledPanel);
        p->setMinimumWidth(257);
        auto *v = new QVBoxLayout(p);
        auto *wahl = new QButtonGroup(p);
        for (const Liste &l : listen) {
            auto *b = Captioned<QRadioButton>(p, l.name, QString::fromUtf8(l.caption), l.kind);
            wahl->addButton(b);
            v->addWidget(b);
            // The key is the object name, not the kind, because a kind can stand on two panels.
            // Names must stay unique across the panels, or a later insert replaces the earlier
            // button.
            ListenKnoepfe.insert(l.name, b);
            // The first button of the wanted kind wins. It has to be in the group already, since
            // checkedButton() looks at the group's members. A checkedKind that is missing from the
            // table leaves the panel with nothing checked.
            if (l.kind == checkedKind && !wahl->checkedButton())
                b->setChecked(true);
        }
        v->addStretch();
        p->setFixedHeight(180);
        oben->addWidget(p, 0, Qt::AlignTop);
    };
    panel(PaRep1, "PaRep1",
          {{"RBtnRep1_1", "Check-Liste für Meldebüro ...", 11}, {"RBtnRep1_2", "Melde-Liste ...", 12},
           {"RBtnRep1_3", "Club-Namen ...", 13}, {"RBtnRep1_4", "Meldegeld-Abrechnung ...", 14},
           {"RBtnRep1_5", "Quittung für Segler...", 15}, {"RBtnRep1_6", "Text-Datei für Urkundendruck...", 248}},
          12);
    panel(PaRep2, "PaRep2",
          {{"RBtnRep2_1", "Check-Liste für Start ...", 21}, {"RBtnRep2_2", "Liste für Zieleinlauf ...", 22},
           {"RBtnRep2_3", "Bahnmarken-Kontrolle mit Segel-Nrn. ...", 23},
           {"RBtnRep2_4", "Bahnmarken-Konkrolle ohne Segel-Nrn. ...", 24},
           {"RBtnRep2_5", "Zieleinlauf-Liste", 25}, {"RBtnRep2_8", "Boote Check-Out / Check-In ...", 26},
           {"RBtnRep2_6", "Ergebnisliste für Siegerehrung ...", 249},
           {"RBtnRep2_7", "Ergebnisliste für die Presse ...", 250}},
          21);
    // Eight buttons need more height than the 180 the lambda has just set, so this must come after
    // the call.
    PaRep2->setFixedHeight(228);
    // With group 3 checked above, kind 235 makes RBtnRep3_3 the selection the page starts with.
    panel(PaRep3, "PaRep3",
          {{"RBtnRep3_1", "Einzel-Wettfahrt-Ergebnis ...", 131},
           {"RBtnRep3_2", "3 WF, einzeilig, 2 Mann-Boote ...", 233},
           {"RBtnRep3_3", "4 WF, mehrzeilig, Rang + Punkte pro WF ...", 235},
           {"RBtnRep3_4", "4 WF, mehrzeilig, Yardstick, ORC ...", 238},
           {"RBtnRep3_5", "Teamwertung, 1 bis 8 Teams...", 240}},
          235);
    // Kind 131 is offered here as well as on PaRep3. The two buttons have their own names and
    // button groups, so checking one does not change the other.
    panel(PaRep4, "PaRep4",
          {{"RBtnRep4_1", "Einzel-Wettfahrt-Ergebnis ...", 131},
           {"RBtnRep4_2", "6 WF, mehrzeilig, Punkte pro WF ...", 245},
           {"RBtnRep4_3", "15 WF, mehrzeilig, Punkte pro WF ...", 246}},
          245);
    // Looked up by name, so it must follow the panel calls; a renamed table entry would leave this
    // pointer null.
    RBtnRep1_3 = ListenKnoepfe.value("RBtnRep1_3");

    PaDescription = Ctl<QFrame>(sheet, "PaDescription");
    auto *desc = new QVBoxLayout(PaDescription);
    // Room above for the page's heading, which stands at a fixed place.
    desc->setContentsMargins(0, 34, 0, 0);
    LaDescription = Captioned<QLabel>(PaDescription, "LaDescription", QStringLiteral(" Bescheibung ..."));
    Description = Ctl<QPlainTextEdit>(PaDescription, "Description");
    Description->setReadOnly(true);
    desc->addWidget(LaDescription);
    desc->addWidget(Description);
    // The stretch of 1 gives the description the width that the frames, added with 0, leave over.
    oben->addWidget(PaDescription, 1);
    // Not in the layout: entering the page places it at a fixed spot (left 792, top 32).
    LaDrDrucken = Captioned<QLabel>(sheet, "LaDrDrucken", QStringLiteral("Drucken"));
    // No layout sizes this label, so adjustSize() has to follow the font change or the larger text
    // would be cut off. A 10 point font becomes 13 point.
    QFont ueberschrift = LaDrDrucken->font();
    ueberschrift.setBold(true);
    ueberschrift.setPointSizeF(ueberschrift.pointSizeF() * 1.3);
    LaDrDrucken->setFont(ueberschrift);
    LaDrDrucken->adjustSize();
    LaDrDrucken->move(792, 32);

    // Class, options and actions.
    PaRepUnten = Ctl<QFrame>(sheet, "PaRepUnten");
    PaRepUnten->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(PaRepUnten);
    LaDrKlNr = Captioned<QLabel>(PaRepUnten, "LaDrKlNr", QStringLiteral("&Kl-Nr"));
    EdDrKlNr = KlassenNrEdit(PaRepUnten, "EdDrKlNr", LaDrKlNr);
    LaDrKlName = Captioned<QLabel>(PaRepUnten, "LaDrKlName", QStringLiteral("Klassen-Name"));
    EdDrKlName = KlassenNameFeld(PaRepUnten, "EdDrKlName", 1);
    g->addWidget(LaDrKlNr, 0, 0);
    g->addWidget(EdDrKlNr, 1, 0);
    g->addWidget(LaDrKlName, 0, 1);
    g->addWidget(EdDrKlName, 1, 1);

    // Puts a caption in the given cell and its field one row below: row 2, column 0 for the copies
    // means caption at 2 and field at 3. The field must exist before the call, because the caption
    // becomes its buddy and the & letter moves the focus there. Those letters share the page with
    // the output buttons (V, D, T, H, F), so a new one should be unused, as the u in "dr&ucken"
    // is.
    auto option = [&](QLabel *&la, const char *laName, const char *caption, QWidget *w, int row, int col) {
        la = Captioned<QLabel>(PaRepUnten, laName, QString::fromUtf8(caption), 2);
        la->setBuddy(w);
        SetTag(w, 2);
        g->addWidget(la, row, col);
        g->addWidget(w, row + 1, col);
    };
    EdDrWfNr = Ctl<QLineEdit>(PaRepUnten, "EdDrWfNr");
    EdDrWfNr->setMaximumWidth(40);
    option(LaDrWfNr, "LaDrWfNr", "&Wf-Nr", EdDrWfNr, 0, 2);
    SpinEdDrLeerZ = Ctl<SpinEdit>(PaRepUnten, "SpinEdDrLeerZ");
    SpinEdDrLeerZ->SetMinValue(0);
    SpinEdDrLeerZ->SetMaxValue(150);
    option(LaDrLeerZ, "LaDrLeerZ", "&Leerzeilen", SpinEdDrLeerZ, 0, 3);
    CbDrSpalt = Ctl<QComboBox>(PaRepUnten, "CbDrSpalt");
    // The position equals the column count, with 0 for Auto, so the order of the entries carries
    // meaning.
    CbDrSpalt->addItems({"Auto", "1", "2", "3"});
    option(LaDrSpalt, "LaDrSpalt", "&Spalten", CbDrSpalt, 0, 4);
    CbDrSeg = Ctl<QComboBox>(PaRepUnten, "CbDrSeg");
    CbDrSeg->addItems({"Alle", "Nur mit Check-In", "Nur ohne Check-In"});
    option(LaDrSeg, "LaDrSeg", "Segler dr&ucken", CbDrSeg, 0, 5);
    SpinEdDrBoote = Ctl<SpinEdit>(PaRepUnten, "SpinEdDrBoote");
    SpinEdDrBoote->SetMinValue(0);
    SpinEdDrBoote->SetMaxValue(500);
    option(LaDrBoote, "LaDrBoote", "Max. Anzahl Boote für Zieleinlauf", SpinEdDrBoote, 0, 6);
    SpinEdDrKop = Ctl<SpinEdit>(PaRepUnten, "SpinEdDrKop");
    // At least one copy; the range is set before the value.
    SpinEdDrKop->SetMinValue(1);
    SpinEdDrKop->SetMaxValue(99);
    SpinEdDrKop->SetValue(1);
    option(LaDrKop, "LaDrKop", "Ko&pien", SpinEdDrKop, 2, 0);
    CbDrErg = Ctl<QComboBox>(PaRepUnten, "CbDrErg");
    CbDrErg->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CbDrErg->addItems({"Vorl. Zwischen-Ergebnis", "Zwischen-Ergebnis", "End-Ergebnis"});
    option(LaDrErg, "LaDrErg", "&Ergebnis", CbDrErg, 2, 1);

    GrBoxDr1 = Ctl<QGroupBox>(PaRepUnten, "GrBoxDr1", 2);
    GrBoxDr1->setTitle(QStringLiteral("Drucken am Ende der Liste ..."));
    auto *g1 = new QVBoxLayout(GrBoxDr1);
    CbDrWind = Captioned<QCheckBox>(GrBoxDr1, "CbDrWind", QStringLiteral("Wind- und Bahn-Daten"));
    CbDrWind->setChecked(true);
    CbDrWfZeit = Captioned<QCheckBox>(GrBoxDr1, "CbDrWfZeit", QStringLiteral("Wettfahrt-Zeiten"));
    CbDrRegHinweis = Captioned<QCheckBox>(GrBoxDr1, "CbDrRegHinweis", QStringLiteral("Hinweis zur Regatta"));
    // The casts give the list one element type, which the loop needs since no other type is named
    // for it.
    for (QWidget *w : {static_cast<QWidget *>(CbDrWind), static_cast<QWidget *>(CbDrWfZeit),
                       static_cast<QWidget *>(CbDrRegHinweis)})
        g1->addWidget(w);
    // Covers rows 2 to 4 and columns 2 and 3, beside the copies and result fields. The other two
    // groups share these rows in columns 4 to 6.
    g->addWidget(GrBoxDr1, 2, 2, 3, 2);

    GrBoxDr2 = Ctl<QGroupBox>(PaRepUnten, "GrBoxDr2", 2);
    GrBoxDr2->setTitle(QStringLiteral("Drucken von ..."));
    auto *g2 = new QVBoxLayout(GrBoxDr2);
    RbDrClubName = Captioned<QRadioButton>(GrBoxDr2, "RbDrClubName", QStringLiteral("Segelclub-Namen oder ..."));
    // Radio buttons with the same parent exclude each other in Qt, so this group and the next need
    // no QButtonGroup and do not affect one another.
    RbDrClubName->setChecked(true);
    RbDrBoot = Captioned<QRadioButton>(GrBoxDr2, "RbDrBoot", QStringLiteral("Bootstyp, Klassen-Zuordnung"));
    RbDrYstK = Captioned<QRadioButton>(GrBoxDr2, "RbDrYstK", QStringLiteral("Grund für Yardstick-Korrektur"));
    RbDrORC = Captioned<QRadioButton>(GrBoxDr2, "RbDrORC", QStringLiteral("ORC Club mit Faktoren"));
    for (QRadioButton *b : {RbDrClubName, RbDrBoot, RbDrYstK, RbDrORC})
        g2->addWidget(b);
    g->addWidget(GrBoxDr2, 2, 4, 3, 2);

    GrBoxDr3 = Ctl<QGroupBox>(PaRepUnten, "GrBoxDr3", 2);
    GrBoxDr3->setTitle(QStringLiteral("Drucken ..."));
    auto *g3 = new QGridLayout(GrBoxDr3);
    RBtnDrAlleBoote = Captioned<QRadioButton>(GrBoxDr3, "RBtnDrAlleBoote", QStringLiteral("Alle Boote der Klasse"));
    RBtnDrAlleBoote->setChecked(true);
    RBtnDrErstesDrittel =
        Captioned<QRadioButton>(GrBoxDr3, "RBtnDrErstesDrittel", QStringLiteral("Das erste Drittel der Boote"));
    RBtnDrErsteBoote =
        Captioned<QRadioButton>(GrBoxDr3, "RBtnDrErsteBoote", QStringLiteral("Die ersten                   Boote"));
    SpinEdDrAnzahl = Ctl<SpinEdit>(GrBoxDr3, "SpinEdDrAnzahl");
    SpinEdDrAnzahl->setMinimumWidth(60);
    SpinEdDrAnzahl->SetMinValue(1);
    SpinEdDrAnzahl->SetMaxValue(500);
    // The first two buttons span both columns; the third leaves column 1 free for its number
    // field.
    g3->addWidget(RBtnDrAlleBoote, 0, 0, 1, 2);
    g3->addWidget(RBtnDrErstesDrittel, 1, 0, 1, 2);
    g3->addWidget(RBtnDrErsteBoote, 2, 0);
    g3->addWidget(SpinEdDrAnzahl, 2, 1);
    g->addWidget(GrBoxDr3, 2, 6, 3, 1);

    CbDrSiegEhr = Captioned<QCheckBox>(PaRepUnten, "CbDrSiegEhr", QStringLiteral("Ohne Club-Abkürz. u. DSV-Nr."), 2);
    CbDrPresse = Captioned<QCheckBox>(PaRepUnten, "CbDrPresse", QStringLiteral("Wohnort des Steuermannes"), 2);
    g->addWidget(CbDrSiegEhr, 5, 6);
    g->addWidget(CbDrPresse, 6, 6);
    // The team discards under the end-of-list group, the caption after the field.
    LaTeamStreich = Captioned<QLabel>(PaRepUnten, "LaTeamStreich", QStringLiteral("Streicher für Teamwertung"), 2);
    SpinEdTeamStreich = Ctl<SpinEdit>(PaRepUnten, "SpinEdTeamStreich", 2);
    SpinEdTeamStreich->SetMinValue(0);
    SpinEdTeamStreich->SetMaxValue(3);
    LaTeamStreich->setBuddy(SpinEdTeamStreich);
    // A row of its own keeps the field and its caption together, whatever the widths of the grid
    // columns above.
    auto *team = new QHBoxLayout;
    team->addWidget(SpinEdTeamStreich);
    team->addWidget(LaTeamStreich);
    team->addStretch();
    g->addLayout(team, 5, 2, 1, 4);

    auto *knoepfe = new QHBoxLayout;
    // Each tuple holds the address of a button member, which the loop fills. The entries must have
    // the same types, so the members all have to be QPushButton pointers.
    for (auto [b, name, caption] : {std::tuple{&BtnDrPrev, "BtnDrPrev", "&Vorschau"},
                                    std::tuple{&BtnDrDruck, "BtnDrDruck", "&Drucken"},
                                    std::tuple{&BtnDrDatei, "BtnDrDatei", "&Text-Datei"},
                                    std::tuple{&BtnDrHTML, "BtnDrHTML", "&HTML-Datei"},
                                    std::tuple{&BtnDrPdf, "BtnDrPdf", "PD&F-Datei"}}) {
        *b = Captioned<QPushButton>(PaRepUnten, name, QString::fromUtf8(caption), 3);
        knoepfe->addWidget(*b);
    }
    knoepfe->addStretch();
    g->addLayout(knoepfe, 7, 0, 1, 7);
    // The options stand side by side from the left; the room left over stays on the right.
    EdDrKlName->setMinimumWidth(260);
    // Column 7 holds no widget; the grid in use ends at column 6, so the spare width collects
    // there.
    g->setColumnStretch(7, 1);
    layout->addWidget(PaRepUnten);

    PaDrHinweis = Ctl<QFrame>(sheet, "PaDrHinweis");
    auto *h = new QGridLayout(PaDrHinweis);
    LaDrHinweis = Captioned<QLabel>(PaDrHinweis, "LaDrHinweis",
                                    QStringLiteral("Hinweis für die Ergebnisliste dieser Klasse ..."));
    MemoDrHinweis = Ctl<QPlainTextEdit>(PaDrHinweis, "MemoDrHinweis");
    MemoDrHinweis->setMaximumHeight(60);
    BtnDrHwSpei = Captioned<QPushButton>(PaDrHinweis, "BtnDrHwSpei", QStringLiteral("Übernehmen"));
    BtnDrHwAbr = Captioned<QPushButton>(PaDrHinweis, "BtnDrHwAbr", QStringLiteral("Abbrechen"));
    h->addWidget(LaDrHinweis, 0, 0, 1, 3);
    h->addWidget(MemoDrHinweis, 1, 0, 1, 3);
    h->addWidget(BtnDrHwSpei, 2, 0);
    h->addWidget(BtnDrHwAbr, 2, 1);
    h->setColumnStretch(2, 1);
    PaDrHinweis->setMaximumWidth(760);
    // Hidden explicitly, so it stays out of sight and takes no room when the sheet is shown, until
    // something shows it.
    PaDrHinweis->hide();
    layout->addWidget(PaDrHinweis);
    layout->addStretch();

    // In no layout, so its place and size must be set elsewhere. Being created last, it stacks
    // above the sheet's earlier children and can lie over them.
    LBoxDrKlNr = Ctl<TabbedListBox>(sheet, "LBoxDrKlNr");
}

} // namespace tmk
