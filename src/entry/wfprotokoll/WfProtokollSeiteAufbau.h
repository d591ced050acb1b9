// The work form's page "Wf-Protokoll": the race protocol of a class: class choice, the grid of
// its protocol records and the edit panel of the current record.
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/TabbedListBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace tmk {

struct TFormA_WfProtokoll {
    QFrame *PaWf1 = nullptr;
    QLabel *LaWfKlNr = nullptr, *LaWfKlName = nullptr;
    QLineEdit *EdWfKlNr = nullptr, *EdWfKlName = nullptr;
    TabbedListBox *LBoxWfKlNr = nullptr;
    DbGrid *cxGridWf = nullptr; // its view TvGridWf
    QFrame *PaWf2 = nullptr;
    DbEdit *EdWfNr = nullptr, *EdWfWind = nullptr, *EdWfWnd = nullptr, *EdWfWindKn = nullptr,
           *EdWfWdRicht = nullptr, *EdWfBahn = nullptr, *EdWfBhn = nullptr, *EdWfGemeld = nullptr,
           *EdWfGestart = nullptr, *EdWfStrom = nullptr;
    DbComboBox *ComboWfArt = nullptr;
    DbMaskEdit *EdStartDatum = nullptr, *EdWfStart = nullptr, *EdWfZiel1 = nullptr, *EdWfEnde = nullptr;
    SpinEdit *EdWfStromFaktor = nullptr;
    DbMemo *MemoWfBemerk = nullptr;
    QLabel *LaWfNr = nullptr, *LaWfArt = nullptr, *LaStartDatum = nullptr, *LaWfStart = nullptr,
           *LaWfZiel1 = nullptr, *LaWfEnde = nullptr, *LaWfWind = nullptr, *LaWfWnd = nullptr,
           *LaWfWindKn = nullptr, *LaWfWdRicht = nullptr, *LaWfBahn = nullptr, *LaWfBhn = nullptr,
           *LaWfGemeld = nullptr, *LaWfGestart = nullptr, *LaWfStrom = nullptr, *LaWfStromFaktor = nullptr,
           *LaWfBemerk = nullptr;
    DbNavigator *DBNavWf = nullptr;

    void WfProtokollSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
