// The work form's master-data pages: "Stammdaten", "Clubs" and "Boote".
#pragma once
#include "platform/ui/ToolButtons.h"

#include <QWidget>

namespace tmk {

// Holds the controls of three pages. The pointers stay null until StammSeitenAufbauen has run; the
// pages passed in become the Qt parents of the widgets and so delete them.
struct TFormA_Stamm {
    QWidget *cxGridStamm = nullptr;
    QWidget *cxGridStaSe = nullptr;
    ToolButtonGroup *StaModusGruppe = nullptr, *ClModusGruppe = nullptr, *BoModusGruppe = nullptr;
    ToolButton *TBtnStaEdit = nullptr, *TBtnStaMultSel = nullptr;
    ToolButton *TBtnClEdit = nullptr, *TBtnClMultSel = nullptr;
    ToolButton *TBtnBoEdit = nullptr, *TBtnBoMultSel = nullptr;

    void StammSeitenAufbauen(QWidget *stamm, QWidget *clubs, QWidget *boote);
};

} // namespace tmk
