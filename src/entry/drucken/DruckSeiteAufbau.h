// The work form's page "Drucken": the group and kind of list, the class (or classes), the
// kind's options and the five actions (preview, print, text file, HTML file, PDF file).
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/TabbedListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

namespace tmk {

struct TFormA_Drucken {
    QLabel *LaDrDrucken = nullptr;
    // The four groups of lists and their panels; a list button's Tag is its list kind.
    QFrame *PaRep = nullptr;
    QRadioButton *RBtnRep1 = nullptr, *RBtnRep2 = nullptr, *RBtnRep3 = nullptr, *RBtnRep4 = nullptr;
    QFrame *PaRep1 = nullptr, *PaRep2 = nullptr, *PaRep3 = nullptr, *PaRep4 = nullptr;
    QMap<QString, QRadioButton *> ListenKnoepfe; // RBtnRep1_1 ... RBtnRep4_3
    QRadioButton *RBtnRep1_3 = nullptr;

    // The lower panel: class, options and actions.
    QFrame *PaRepUnten = nullptr;
    QLabel *LaDrKlNr = nullptr, *LaDrKlName = nullptr;
    QLineEdit *EdDrKlNr = nullptr, *EdDrKlName = nullptr;
    TabbedListBox *LBoxDrKlNr = nullptr;
    QLabel *LaDrWfNr = nullptr, *LaDrSeg = nullptr, *LaDrSpalt = nullptr, *LaDrBoote = nullptr,
           *LaDrLeerZ = nullptr, *LaDrKop = nullptr, *LaDrErg = nullptr;
    QLineEdit *EdDrWfNr = nullptr;
    QComboBox *CbDrErg = nullptr, *CbDrSeg = nullptr, *CbDrSpalt = nullptr;
    SpinEdit *SpinEdDrBoote = nullptr, *SpinEdDrLeerZ = nullptr, *SpinEdDrKop = nullptr;
    QGroupBox *GrBoxDr1 = nullptr;
    QCheckBox *CbDrWind = nullptr, *CbDrWfZeit = nullptr, *CbDrRegHinweis = nullptr;
    QGroupBox *GrBoxDr2 = nullptr;
    QRadioButton *RbDrClubName = nullptr, *RbDrBoot = nullptr, *RbDrYstK = nullptr, *RbDrORC = nullptr;
    QGroupBox *GrBoxDr3 = nullptr;
    QRadioButton *RBtnDrAlleBoote = nullptr, *RBtnDrErstesDrittel = nullptr, *RBtnDrErsteBoote = nullptr;
    SpinEdit *SpinEdDrAnzahl = nullptr;
    QCheckBox *CbDrSiegEhr = nullptr, *CbDrPresse = nullptr;
    QLabel *LaTeamStreich = nullptr;
    SpinEdit *SpinEdTeamStreich = nullptr; // team discards, 0 to 3
    QPushButton *BtnDrPrev = nullptr, *BtnDrDruck = nullptr, *BtnDrDatei = nullptr, *BtnDrHTML = nullptr;
    QPushButton *BtnDrPdf = nullptr; // the list as a PDF file; enabled where BtnDrDruck is
    QFrame *PaDrHinweis = nullptr;
    QLabel *LaDrHinweis = nullptr;
    QPlainTextEdit *MemoDrHinweis = nullptr;
    QPushButton *BtnDrHwSpei = nullptr, *BtnDrHwAbr = nullptr;
    QFrame *PaDescription = nullptr;
    QLabel *LaDescription = nullptr;
    QPlainTextEdit *Description = nullptr;

    void DruckSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
