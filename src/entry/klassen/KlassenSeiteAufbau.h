// The work form's page "Klassen": the regatta header, the classes grid and the class edit panel
// for the current record of Klassen, and the regatta remark.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/ToolButtons.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace tmk {

struct TFormA_Klassen {
    // Regatta header.
    QFrame *PaKlOben = nullptr;
    QLabel *LaKlassen = nullptr, *LaRegName = nullptr, *LaRegDatum = nullptr, *LaWfLtr = nullptr,
           *LaSchRichter = nullptr;
    DbEdit *EdRegName = nullptr, *EdRegDatum = nullptr, *EdWfLtr = nullptr, *EdSchRichter = nullptr;

    // Classes grid.
    DbGrid *cxGridKl = nullptr; // its view tvGridKl
    QLabel *LaGridKl = nullptr;

    // Class edit panel.
    QFrame *PaKlEingabe = nullptr;
    DbEdit *EdKlNr = nullptr, *EdKlName = nullptr, *EdQFakt = nullptr;
    DbComboBox *Combo_WArt = nullptr, *Combo_EArt = nullptr, *ComboPSyst = nullptr, *ComboPriSek = nullptr;
    DbCheckBox *CheckEditRLWert = nullptr, *CheckEditJahrg = nullptr, *CheckEditTeamW = nullptr,
               *CheckEditGRWert = nullptr, *CheckEditMeister = nullptr;
    DbSpinEdit *ComboMsch = nullptr;
    QLabel *LaKlNr = nullptr, *LaKlName = nullptr, *LaWArt = nullptr, *LaEArt = nullptr, *LaPSyst = nullptr,
           *LaRLWert = nullptr, *LaQFakt = nullptr, *LaMsch = nullptr, *LaJahrg = nullptr, *LaPriSek = nullptr,
           *LaTeamW = nullptr, *LaGrWert = nullptr, *LaMeister = nullptr;
    QFrame *PaEditGRWert = nullptr, *PaEditMeister = nullptr;
    DbNavigator *DBNavigatKl = nullptr;
    QToolBar *TBarKlassen = nullptr;
    QToolButton *TBtnRgBemerk = nullptr;

    // Regatta remark.
    QFrame *PaRgBemerk = nullptr;
    QLabel *LaRgBemerk = nullptr;
    QPlainTextEdit *MemoRgBemerk = nullptr;
    QPushButton *BtnRgBemerk = nullptr;

    void KlassenSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
