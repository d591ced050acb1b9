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
    QLabel *LaEKlNr = nullptr, *LaEKlName = nullptr, *LaEWfNr = nullptr, *LaErgEingabe = nullptr;
    QLineEdit *EdEKlNr = nullptr, *EdEKlName = nullptr, *EdEWfNr = nullptr;

    // Entry grid over the sailors view Seg.
    DbGrid *cxGridE = nullptr; // its view tvGridE

    // Entry line, in the order the edits stand: search, rank, individual start, stopped time,
    // code, points, Z-flag count, the class start of the race and the row's class.
    QFrame *PaEUnten = nullptr;
    QLabel *LaESNr = nullptr, *LaERang = nullptr, *LaEIndStartZt = nullptr, *LaEGestZt = nullptr,
           *LaEDNF = nullptr, *LaEWiedGut = nullptr, *LaEAnzZFP = nullptr, *LaEStartZt = nullptr,
           *LaEDer = nullptr, *LaEKl = nullptr;
    QLineEdit *EdESNr = nullptr;
    DbEdit *EdERang = nullptr, *EdEDNF = nullptr, *EdEWiedGut = nullptr;
    DbMaskEdit *EdEIndStartZt = nullptr, *EdEGestZt = nullptr;
    DbSpinEdit *SpinEdEAnzZFP = nullptr;
    DbEdit *EdEStartZt = nullptr, *EdEKl = nullptr; // shown only
    QPushButton *BtnDNC = nullptr, *BtnDNA = nullptr;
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
