// The work form's page "Segler": the sailors grid and the edit panel of one boat.
#pragma once
#include "platform/ui/ToolButtons.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QWidget>

namespace tmk {

struct TFormA_Segler {
    QFrame *PaSe1 = nullptr;
    QFrame *PaSe2 = nullptr;
    QLabel *LaYachtName = nullptr;
    QLabel *LaStGeld2 = nullptr;
    QLineEdit *EdStGeld2 = nullptr;
    QToolBar *TBarSegler = nullptr;
    QWidget *DBNavigatSe = nullptr;
    ToolButtonGroup *SeModusGruppe = nullptr;
    ToolButton *TBtnSeSearch = nullptr, *TBtnSeEdit = nullptr, *TBtnSeSingleSelect = nullptr,
               *TBtnSeMultiSelect = nullptr;

    void SeglerSeiteAufbauen(QWidget *sheet);
};

} // namespace tmk
