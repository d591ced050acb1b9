// The work form's page "Ergebnisse": result entry of one race for the boats of the chosen
// class(es): the class and race choice, the entry grid and the entry line below it.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/ToolButtons.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>

namespace tmk {

struct TFormA_Ergebnisse {
    // Class and race choice.
    QFrame *PaEOben = nullptr;
    QLabel *LaEKlNr = nullptr, *LaEKlName = nullptr, *LaEWfNr = nullptr;
    QLineEdit *EdEKlNr = nullptr, *EdEKlName = nullptr, *EdEWfNr = nullptr;

    // Entry grid over the sailors view Seg.
    DbGrid *cxGridE = nullptr; // its view tvGridE

    // Entry line.
    QFrame *PaEUnten = nullptr;
    QLabel *LaESNr = nullptr, *LaEGestZt = nullptr, *LaEDNF = nullptr, *LaEIndStartZt = nullptr,
           *LaEStartZt = nullptr, *LaERang = nullptr, *LaEWiedGut = nullptr, *LaEAnzZFP = nullptr;
    QLineEdit *EdESNr = nullptr;
    DbMaskEdit *EdEGestZt = nullptr, *EdEIndStartZt = nullptr;
    DbEdit *EdEDNF = nullptr, *EdERang = nullptr, *EdEWiedGut = nullptr;
    QLineEdit *EdEStartZt = nullptr; // the class start time of the race, shown only
    DbSpinEdit *SpinEdEAnzZFP = nullptr;
    QPushButton *BtnDNA = nullptr, *BtnDNC = nullptr;
    DbNavigator *DBNavE = nullptr;
    QToolBar *TBarErgebnis = nullptr;
    ToolButtonGroup *ErgModusGruppe = nullptr;
    ToolButton *TBtnErgSegListe = nullptr, *TBtnErgZE = nullptr;
    QToolButton *TBtnErgLeDelete = nullptr, *TBtnErgAlleDelete = nullptr, *TBtnErgZtVersatz = nullptr;

    // Pick lists.
    TabbedListBox *LBoxEKlNr = nullptr;
    TabbedListBox *LBoxSuchSNr = nullptr; // sail-number search list
    TabbedListBox *LBoxEDNF = nullptr;    // result-code list

    void ErgebnisSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
