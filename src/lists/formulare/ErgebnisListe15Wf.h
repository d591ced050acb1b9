// The report form TRep12Wf2zForm ("Ergebnisliste 15 Wettfahrten"): the result list of up to 15
// races with the points of each race (list kind 246), A4 landscape; races 13 to 15 go into the
// boat's second line under races 1 to 3. Created once at start-up and reached through
// Rep12Wf2zForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep12Wf2zForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep12Wf2zForm(QWidget *parent = nullptr);

    ReportLabel *chLaWFn = nullptr;
    std::array<ReportLabel *, 16> chLaWf{}; // race heads 1 to 15

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void ChildVorschBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRep12Wf2zForm *Rep12Wf2zForm;

} // namespace tmk
