// The work form's page "Drucken": the choice of list, its options and the class to print.
#pragma once
#include "platform/ui/TabbedListBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace tmk {

struct TFormA_Drucken {
    TabbedListBox *LBoxDrKlNr = nullptr;
    QFrame *PaRep1 = nullptr, *PaRep2 = nullptr, *PaRep3 = nullptr, *PaRep4 = nullptr;
    QLabel *LaDrWfNr = nullptr, *LaDrSeg = nullptr, *LaDrSpalt = nullptr, *LaDrBoote = nullptr,
           *LaDrLeerZ = nullptr;
    QLineEdit *EdDrWfNr = nullptr;
    QComboBox *CbDrErg = nullptr, *CbDrSeg = nullptr, *CbDrSpalt = nullptr;
    QSpinBox *SpinEdDrBoote = nullptr, *SpinEdDrLeerZ = nullptr;
    // How many boats the prize-giving and press lists print.
    QGroupBox *GrBoxDr3 = nullptr;
    QRadioButton *RBtnDrAlleBoote = nullptr, *RBtnDrErstesDrittel = nullptr, *RBtnDrErsteBoote = nullptr;
    QSpinBox *SpinEdDrAnzahl = nullptr;
    QLabel *LaTeamStreich = nullptr;
    QSpinBox *SpinEdTeamStreich = nullptr; // team discards, 0 to 3

    void DruckSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
