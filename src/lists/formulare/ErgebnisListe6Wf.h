// The report form TRep6Wf2zForm ("Ergebnisliste 6 Wettfahrten"): the result list of up to six
// races with the points of each race (list kind 245), A4 portrait. Created once at start-up and
// reached through Rep6Wf2zForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep6Wf2zForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep6Wf2zForm(QWidget *parent = nullptr);

    ReportLabel *chLaWFn = nullptr;

protected:
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRep6Wf2zForm *Rep6Wf2zForm;

} // namespace tmk
