// The report form TRep4WfYstForm ("Ergebnisliste Yardstick"): the result list of a handicap
// class over up to four races with place, elapsed and corrected time and points of each race
// and the boat's type and handicap figure (list kind 238), A4 landscape. Created once at
// start-up and reached through Rep4WfYstForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

namespace tmk {

class TRep4WfYstForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRep4WfYstForm(QWidget *parent = nullptr);

    ReportLabel *chLaStmann = nullptr, *chLaBootTyp = nullptr, *chLaYst = nullptr;
    ReportDBText *dtDBBootTyp = nullptr;
    ReportLabel *dtLaYst = nullptr;
    std::array<ReportLabel *, 5> dtLaGesZt{}, dtLaBerZt{};

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void ChildVorschBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRep4WfYstForm *Rep4WfYstForm;

} // namespace tmk
