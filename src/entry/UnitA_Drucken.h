// The work form's page "Drucken": the choice of list, its options and the class to print.
#pragma once
#include "platform/ui/TabbedListBox.h"

#include <QComboBox>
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

    void DruckSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
