/*
 * Builds the print page in one pass: four framed panels side by side in the top grid row,
 * captioned inputs row by row below them, then the group box that chooses how many boats to print.
 * Two local lambdas create a control, name it and store it through a reference to the member, so
 * the members stay null until DruckSeiteAufbauen has run.
 */
#include "entry/UnitA_Drucken.h"

#include <QGridLayout>

namespace tmk {

// The sheet must not have a layout yet, because the grid is installed on it directly and Qt
// refuses a second one. As Qt parent, the sheet also owns the controls.
void TFormA_Drucken::DruckSeiteAufbauen(QWidget *sheet)
{
    auto *grid = new QGridLayout(sheet);
    auto panel = [&](QFrame *&p, const char *name, int col) {
        p = new QFrame(sheet);
        p->setObjectName(name);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFixedSize(257, 180);
        grid->addWidget(p, 0, col);
    };
    panel(PaRep1, "PaRep1", 0);
    panel(PaRep2, "PaRep2", 1);
    // Has to follow the panel call, which fixes the size at 257 by 180. Here the height alone
    // changes, so the top row becomes at least 228 high.
    PaRep2->setFixedHeight(228);
    panel(PaRep3, "PaRep3", 2);
    panel(PaRep4, "PaRep4", 3);
    auto label = [&](QLabel *&l, const char *name, const char *caption, int row) {
        l = new QLabel(QString::fromUtf8(caption), sheet);
        l->setObjectName(name);
        grid->addWidget(l, row, 0);
    };
    label(LaDrWfNr, "LaDrWfNr", "Wettfahrt", 1);
    EdDrWfNr = new QLineEdit(sheet);
    EdDrWfNr->setObjectName("EdDrWfNr");
    grid->addWidget(EdDrWfNr, 1, 1);
    label(LaDrSeg, "LaDrSeg", "Segler", 2);
    CbDrSeg = new QComboBox(sheet);
    CbDrSeg->setObjectName("CbDrSeg");
    grid->addWidget(CbDrSeg, 2, 1);
    label(LaDrSpalt, "LaDrSpalt", "Spalten", 3);
    CbDrSpalt = new QComboBox(sheet);
    CbDrSpalt->setObjectName("CbDrSpalt");
    grid->addWidget(CbDrSpalt, 3, 1);
    label(LaDrBoote, "LaDrBoote", "Max. Anzahl Boote für Zieleinlauf", 4);
    SpinEdDrBoote = new QSpinBox(sheet);
    SpinEdDrBoote->setObjectName("SpinEdDrBoote");
    SpinEdDrBoote->setRange(0, 500);
    grid->addWidget(SpinEdDrBoote, 4, 1);
    label(LaDrLeerZ, "LaDrLeerZ", "Leerzeilen", 5);
    // No range is set, so the QSpinBox default of 0 to 99 applies.
    SpinEdDrLeerZ = new QSpinBox(sheet);
    SpinEdDrLeerZ->setObjectName("SpinEdDrLeerZ");
    grid->addWidget(SpinEdDrLeerZ, 5, 1);
    CbDrErg = new QComboBox(sheet);
    CbDrErg->setObjectName("CbDrErg");
    grid->addWidget(CbDrErg, 6, 1);
    GrBoxDr3 = new QGroupBox(QStringLiteral("Drucken ..."), sheet);
    GrBoxDr3->setObjectName("GrBoxDr3");
    auto *g3 = new QGridLayout(GrBoxDr3);
    RBtnDrAlleBoote = new QRadioButton(QStringLiteral("Alle Boote der Klasse"), GrBoxDr3);
    RBtnDrAlleBoote->setObjectName("RBtnDrAlleBoote");
    // Radio buttons with the same parent exclude one another; this one gives the group a defined
    // starting choice.
    RBtnDrAlleBoote->setChecked(true);
    RBtnDrErstesDrittel = new QRadioButton(QStringLiteral("Das erste Drittel der Boote"), GrBoxDr3);
    RBtnDrErstesDrittel->setObjectName("RBtnDrErstesDrittel");
    RBtnDrErsteBoote = new QRadioButton(QStringLiteral("Die ersten                   Boote"), GrBoxDr3);
    RBtnDrErsteBoote->setObjectName("RBtnDrErsteBoote");
    SpinEdDrAnzahl = new QSpinBox(GrBoxDr3);
    SpinEdDrAnzahl->setObjectName("SpinEdDrAnzahl");
    SpinEdDrAnzahl->setRange(1, 500);
    g3->addWidget(RBtnDrAlleBoote, 0, 0, 1, 2);
    g3->addWidget(RBtnDrErstesDrittel, 1, 0, 1, 2);
    g3->addWidget(RBtnDrErsteBoote, 2, 0);
    g3->addWidget(SpinEdDrAnzahl, 2, 1);
    grid->addWidget(GrBoxDr3, 7, 0, 1, 2);
    LaTeamStreich = new QLabel(QStringLiteral("Streicher für Teamwertung"), sheet);
    LaTeamStreich->setObjectName("LaTeamStreich");
    SpinEdTeamStreich = new QSpinBox(sheet);
    SpinEdTeamStreich->setObjectName("SpinEdTeamStreich");
    SpinEdTeamStreich->setRange(0, 3);
    grid->addWidget(LaTeamStreich, 8, 0);
    grid->addWidget(SpinEdTeamStreich, 8, 1);
    // Row 9 is empty and absorbs spare height, which keeps rows 0 to 8 together at the top.
    grid->setRowStretch(9, 1);
    // Stays outside the grid, so no layout gives it a position.
    LBoxDrKlNr = new TabbedListBox(sheet);
    LBoxDrKlNr->setObjectName("LBoxDrKlNr");
}

} // namespace tmk
