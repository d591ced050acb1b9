// The work form's master-data pages: "Stammdaten" (the sailor master file beside the regatta's
// sailors), "Clubs" and "Boote".
#pragma once
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/ToolButtons.h"

#include <QFrame>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace tmk {

struct TFormA_Stamm {
    QFrame *PaSta4 = nullptr;  // caption names the open sailor master file
    DbGrid *cxGridStamm = nullptr; // its view tvGridStamm
    DbGrid *cxGridStaSe = nullptr; // its view tvGridStaSe: the regatta's sailors
    QFrame *PaCl1 = nullptr;
    DbGrid *cxGridCl = nullptr;    // its view tvGridCl
    DbNavigator *DBNavCl = nullptr;
    QFrame *PaBo1 = nullptr;
    DbGrid *cxGridBo = nullptr;    // its view tvGridBo
    DbNavigator *DBNavBo = nullptr;
    QLabel *LaSta4 = nullptr, *LaCl1 = nullptr, *LaBo1 = nullptr;
    ToolButtonGroup *StaModusGruppe = nullptr, *ClModusGruppe = nullptr, *BoModusGruppe = nullptr;
    ToolButton *TBtnStaEdit = nullptr, *TBtnStaMultSel = nullptr;
    ToolButton *TBtnClEdit = nullptr, *TBtnClMultSel = nullptr;
    ToolButton *TBtnBoEdit = nullptr, *TBtnBoMultSel = nullptr;
    // The buttons bound to the pages' file and grid actions (the main window binds them).
    QToolButton *TBtnStaNew = nullptr, *TBtnStaOpen = nullptr, *TBtnStaSaveAs = nullptr, *TBtnStaDelete = nullptr,
                *TBtnStaExport = nullptr, *TBtnStaDelRec = nullptr, *TBtnSeToStamm = nullptr, *TBtnStammToSe = nullptr;
    QToolButton *TBtnClNew = nullptr, *TBtnClOpen = nullptr, *TBtnClSave = nullptr, *TBtnClubsExport = nullptr,
                *TBtnClDelRec = nullptr;
    QToolButton *TBtnBoNew = nullptr, *TBtnBoOpen = nullptr, *TBtnBoSave = nullptr, *TBtnBoExport = nullptr,
                *TBtnBoDelRec = nullptr;

    void StammSeitenAufbauen(QWidget *stamm, QWidget *clubs, QWidget *boote);
    // The two master-data grid layouts in "GridView.ini" of the ini folder, under their view names.
    void StammLayoutsLaden();
    void StammLayoutsSpeichern();
};

} // namespace tmk
