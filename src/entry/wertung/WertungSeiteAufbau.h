// The work form's page "Wertung": the class to score, its race boxes (scored and fixed races),
// the discards, the start of the scoring run and the result grid.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/TabbedListBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QWidget>
#include <array>

namespace tmk {

struct TFormA_Wertung {
    QLabel *LaWertung = nullptr;
    QSplitter *SplitterWe = nullptr;
    QFrame *PaWe1 = nullptr;
    QLabel *LaWeKlNr = nullptr, *LaWeKlName = nullptr, *LaWeStreich = nullptr, *LaWeWf = nullptr,
           *LaWeWfFix = nullptr;
    QLineEdit *EdWeKlNr = nullptr, *EdWeKlName = nullptr;
    SpinEdit *SpinEdWeStreich = nullptr;
    // Index w = race w (1 to 15); index 0 unused. Found by tag (101.., 201.., 301..) in PaWe1.
    std::array<QCheckBox *, 16> ChBWeWf{};
    std::array<QCheckBox *, 16> ChBWeWfF{};
    std::array<QLabel *, 16> LaWeWfNr{};
    QGroupBox *GrBoxWe3 = nullptr;
    QRadioButton *RBtnWe1 = nullptr, *RBtnWe2 = nullptr;
    QGroupBox *GrBoxWe1 = nullptr;
    QPushButton *WeStart = nullptr, *WeAbbrechen = nullptr, *WeHilfe = nullptr;
    QGroupBox *GrBoxWe2 = nullptr;
    QCheckBox *ChBoxWeClub = nullptr, *ChBoxWeBoot = nullptr, *ChBoxWeGesZt = nullptr, *ChBoxWeBerZt = nullptr;
    QLabel *LaKlHinweis = nullptr;
    QPlainTextEdit *MemoKlHinweis = nullptr;
    TabbedListBox *lbxWeKlNr = nullptr;
    StringGrid *StrGridE = nullptr; // the result grid

    void WertungSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
