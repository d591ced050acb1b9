// The work form's pages "Gruppen" (group scoring: the steps of the wizard and the groups grid)
// and "Finale" (the parameters of the championship final series and its grid).
#pragma once
#include "platform/ui/DbControls.h"
#include "platform/ui/DbGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>

namespace tmk {

struct TFormA_Gruppen {
    // Groups.
    QLabel *PaGrKopf = nullptr, *LaDlgGr2 = nullptr, *LaDlgGr3 = nullptr;
    QPlainTextEdit *MemoGrHilfe = nullptr;
    QPushButton *BtnAnfang = nullptr, *BtnGrNeu = nullptr, *BtnFinal = nullptr, *BtnManualDone = nullptr,
                *BtnRandomizeQuali = nullptr, *BtnReset = nullptr;
    DbGrid *cxGridSeGr = nullptr; // its view tvGridSeGr

    // Final series: the title, the panels of the result so far (left) and of the final (right).
    QLabel *PaMeisterKopf = nullptr, *LaMeisterErgebnis = nullptr, *LaMeisterFinale = nullptr;
    QSplitter *SplitterMeister = nullptr;
    DbGrid *cxGridSeMei = nullptr; // its view tvGridSeMei
    QGroupBox *GrBoxFinalInfo = nullptr;
    QCheckBox *CbFinalParam = nullptr;
    QGroupBox *GrBoxFinale = nullptr;
    SpinEdit *SpinEdFinalWF = nullptr, *SpinEdFinalBoote = nullptr, *SpinEdFinalPKl = nullptr,
             *SpinEdFlottGrup = nullptr, *SpinEdFlott1PKl = nullptr, *SpinEdFlott2PKl = nullptr,
             *SpinEdFlott3PKl = nullptr, *SpinEdFlottenSKl = nullptr, *SpinEdGesamtSKl = nullptr,
             *SpinEdPktMulti = nullptr;
    QPushButton *BtnFinalUebernehmen = nullptr, *BtnFinalAbbr = nullptr, *BtnFinalHilfe = nullptr;
    QLabel *LaFinalFlotte = nullptr;
    QCheckBox *ChBoxFinalFlotte = nullptr;

    void GruppenSeiteAufbauen(QWidget *sheet);
    void FinaleSeiteAufbauen(QWidget *sheet);
    // Enables the fields of the fleet groups in use by the number of fleet groups.
    void SpinEdFlottGrupChange();
};

} // namespace tmk
