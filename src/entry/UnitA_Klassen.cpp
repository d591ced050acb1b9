/*
 * Builds the classes page as a vertical stack: navigator, tool bar, the class fields in a grid,
 * and the regatta remark. Each control gets its object name and is kept in a member for later use.
 * Nothing is bound to data or connected to signals here.
 */
#include "entry/UnitA_Klassen.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tmk {

void TFormA_Klassen::KlassenSeiteAufbauen(QWidget *sheet)
{
    auto *layout = new QVBoxLayout(sheet);
    TBarKlassen = new QToolBar(sheet);
    TBarKlassen->setObjectName("TBarKlassen");
    DBNavigatKl = new QWidget(sheet);
    DBNavigatKl->setObjectName("DBNavigatKl");
    layout->addWidget(DBNavigatKl);
    layout->addWidget(TBarKlassen);

    auto *edit = new QWidget(sheet);
    auto *grid = new QGridLayout(edit);
    Combo_WArt = new QComboBox(edit);
    Combo_WArt->setObjectName("Combo_WArt");
    // The order fixes the indexes, from 0 for Klassen-Wertung to 3 for Känguruh-Start; inserting
    // an entry would shift those after it.
    Combo_WArt->addItems({"Klassen-Wertung", "Yardstick-Wertung", "Yardstick/Strom", "Känguruh-Start"});
    ComboMsch = new QSpinBox(edit);
    ComboMsch->setObjectName("ComboMsch");
    // Raises the lower limit to 1; the upper limit stays at the QSpinBox default of 99.
    ComboMsch->setMinimum(1);
    PaEditGRWert = new QFrame(edit);
    PaEditGRWert->setObjectName("PaEditGRWert");
    LaGrWert = new QLabel("GR-W", edit);
    LaGrWert->setObjectName("LaGrWert");
    // A child of the frame, not of the grid: the frame alone is laid out below, and hiding it
    // hides this control too. CheckEditMeister is built in the same way.
    CheckEditGRWert = new QWidget(PaEditGRWert);
    CheckEditGRWert->setObjectName("CheckEditGRWert");
    PaEditMeister = new QFrame(edit);
    PaEditMeister->setObjectName("PaEditMeister");
    LaMeister = new QLabel("MO-F", edit);
    LaMeister->setObjectName("LaMeister");
    CheckEditMeister = new QWidget(PaEditMeister);
    CheckEditMeister->setObjectName("CheckEditMeister");
    EdKlNr = new QLineEdit(edit);
    EdKlNr->setObjectName("EdKlNr");
    grid->addWidget(EdKlNr, 3, 0);
    grid->addWidget(Combo_WArt, 0, 0);
    grid->addWidget(ComboMsch, 0, 1);
    grid->addWidget(LaGrWert, 1, 0);
    grid->addWidget(PaEditGRWert, 1, 1);
    grid->addWidget(LaMeister, 2, 0);
    grid->addWidget(PaEditMeister, 2, 1);
    layout->addWidget(edit);
    PaRgBemerk = new QFrame(sheet);
    PaRgBemerk->setObjectName("PaRgBemerk");
    auto *bem = new QVBoxLayout(PaRgBemerk);
    LaRgBemerk = new QLabel("Regatta-Bemerkung", PaRgBemerk);
    LaRgBemerk->setObjectName("LaRgBemerk");
    MemoRgBemerk = new QPlainTextEdit(PaRgBemerk);
    MemoRgBemerk->setObjectName("MemoRgBemerk");
    bem->addWidget(LaRgBemerk);
    bem->addWidget(MemoRgBemerk);
    layout->addWidget(PaRgBemerk);
    layout->addStretch();

    // Belongs to no layout, so its place has to be set separately.
    LBoxKlNr = new TabbedListBox(sheet);
    LBoxKlNr->setObjectName("LBoxKlNr");
}

} // namespace tmk
