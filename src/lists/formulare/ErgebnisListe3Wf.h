// The report form TRep3Wf1zForm ("Ergebnisliste 3 Wettfahrten"): the result list of up to three
// races with place and points, one line per boat with helmsman and first crew member side by
// side (list kind 233), A4 portrait. Created once at start-up and reached through Rep3Wf1zForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep3Wf1zForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep3Wf1zForm(QWidget *parent = nullptr);

    ReportLabel *chLaStmCl = nullptr;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRep3Wf1zForm *Rep3Wf1zForm;

} // namespace tmk
