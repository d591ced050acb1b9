/*
 * Builds the three master-data pages. A file-local helper gives a page its vertical layout and a
 * tool bar with two grouped mode buttons, and hands the buttons back through reference parameters.
 * The struct's method runs it once for each page and adds two bare widgets below the bar of the
 * first page.
 */
#include "entry/UnitA_Stamm.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace tmk {

namespace {

// A page's mode buttons: edit and multi-selection, one of them always down.
ToolButtonGroup *Modes(QWidget *page, ToolButton *&edit, ToolButton *&multi, const char *editName,
                       const char *multiName)
{
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QToolBar(page);
    auto *group = new ToolButtonGroup(page);
    edit = new ToolButton("Editieren", bar);
    edit->setObjectName(editName);
    multi = new ToolButton("Multi-Auswahl", bar);
    multi->setObjectName(multiName);
    for (ToolButton *b : {edit, multi}) {
        group->Add(b);
        bar->addWidget(b);
    }
    layout->addWidget(bar);
    return group;
}

} // namespace

void TFormA_Stamm::StammSeitenAufbauen(QWidget *stamm, QWidget *clubs, QWidget *boote)
{
    StaModusGruppe = Modes(stamm, TBtnStaEdit, TBtnStaMultSel, "TBtnStaEdit", "TBtnStaMultSel");
    cxGridStamm = new QWidget(stamm);
    cxGridStamm->setObjectName("cxGridStamm");
    cxGridStaSe = new QWidget(stamm);
    cxGridStaSe->setObjectName("cxGridStaSe");
    // Modes has installed the page's layout, so its call for stamm must come first; before it,
    // layout() would return null.
    stamm->layout()->addWidget(cxGridStamm);
    stamm->layout()->addWidget(cxGridStaSe);
    ClModusGruppe = Modes(clubs, TBtnClEdit, TBtnClMultSel, "TBtnClEdit", "TBtnClMultSel");
    BoModusGruppe = Modes(boote, TBtnBoEdit, TBtnBoMultSel, "TBtnBoEdit", "TBtnBoMultSel");
}

} // namespace tmk
