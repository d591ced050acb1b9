// The work form's page "Ergebnisse": result entry of one race.
#pragma once
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/ToolButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QWidget>

namespace tmk {

struct TFormA_Ergebnisse {
    TabbedListBox *LBoxEKlNr = nullptr;
    TabbedListBox *LBoxSuchSNr = nullptr; // sail-number search list
    TabbedListBox *LBoxEDNF = nullptr;    // result-code list
    QLabel *LaEGestZt = nullptr;
    QLineEdit *EdEGestZt = nullptr;
    QLabel *LaEDNF = nullptr;
    QLineEdit *EdEDNF = nullptr;
    QLabel *LaEWiedGut = nullptr;
    QLineEdit *EdEWiedGut = nullptr;
    QToolBar *TBarErgebnis = nullptr;
    QWidget *DBNavE = nullptr;
    ToolButtonGroup *ErgModusGruppe = nullptr;
    ToolButton *TBtnErgSegListe = nullptr, *TBtnErgZE = nullptr;

    void ErgebnisSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
