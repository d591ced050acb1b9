// The report form TRep4Wf2zForm ("Ergebnisliste 4 Wettfahrten"): the result list of up to four
// races with place and points of each race (list kind 235), A4 portrait. Created once at
// start-up and reached through Rep4Wf2zForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep4Wf2zForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep4Wf2zForm(QWidget *parent = nullptr);

protected:
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRep4Wf2zForm *Rep4Wf2zForm;

} // namespace tmk
