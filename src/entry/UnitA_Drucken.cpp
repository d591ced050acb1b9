#include "entry/UnitA_Drucken.h"

#include <QGridLayout>

namespace tmk {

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
    SpinEdDrLeerZ = new QSpinBox(sheet);
    SpinEdDrLeerZ->setObjectName("SpinEdDrLeerZ");
    grid->addWidget(SpinEdDrLeerZ, 5, 1);
    CbDrErg = new QComboBox(sheet);
    CbDrErg->setObjectName("CbDrErg");
    grid->addWidget(CbDrErg, 6, 1);
    grid->setRowStretch(7, 1);
    LBoxDrKlNr = new TabbedListBox(sheet);
    LBoxDrKlNr->setObjectName("LBoxDrKlNr");
}

} // namespace tmk
