// The work form's page "Segler": the class choice, the sailors grid and the edit panel of one
// boat (row 1 boat and helmsman, rows 2 to 6 the crew members).
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/TabbedListBox.h"
#include "platform/ui/ToolButtons.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QToolBar>
#include <QWidget>

namespace tmk {

struct TFormA_Segler {
    // Class selection.
    QFrame *PaSe1 = nullptr;
    QLabel *La2KlNr = nullptr, *La2KlName = nullptr, *LaSegEingabe = nullptr;
    QLineEdit *Ed2KlNr = nullptr, *Ed2KlName = nullptr;

    // Class pick list beside the class edits; its Tag is its offset from EdPKl (24: primary).
    TabbedListBox *LBoxPSKl = nullptr;

    // Sailors grid.
    DbGrid *cxGridSe = nullptr; // its view tvGridSe

    // Edit panel; every control is also found by name in SeglerFelder.
    QFrame *PaSe2 = nullptr;
    QMap<QString, QWidget *> SeglerFelder;
    QLabel *LaYachtName = nullptr, *LaStGeld2 = nullptr;
    DbEdit *EdSNr = nullptr, *EdPKl = nullptr, *EdStGeld2 = nullptr;
    QLabel *LaVschN = nullptr;
    DbNavigator *DBNavigatSe = nullptr;
    QToolBar *TBarSegler = nullptr;
    ToolButtonGroup *SeModusGruppe = nullptr;
    ToolButton *TBtnSeSearch = nullptr, *TBtnSeEdit = nullptr, *TBtnSeSingleSelect = nullptr,
               *TBtnSeMultiSelect = nullptr;
    QToolButton *TBtnSeMultiDelete = nullptr, *TBtnSegAlleDelete = nullptr, *TBtnSegQuittung = nullptr;

    void SeglerSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
