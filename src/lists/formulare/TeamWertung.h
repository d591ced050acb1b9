// The report form TRepTeamWForm ("Team-Wertung"): the team result of one class (list kind 240),
// A4 portrait, Arial 8. The boats in the order of the result, each boat's total points in the
// column of its team (1 to 8); per team only the best boats count, the others' points stand in
// parentheses (team discards). Under the list per team the sum of the counted points, their mean
// and the team's rank by the mean. Created once at start-up and reached through RepTeamWForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"

#include <array>

namespace tmk {

class TRepTeamWForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRepTeamWForm(QWidget *parent = nullptr);

    ReportLabel *chLaWFn = nullptr;
    std::array<ReportLabel *, 9> chLaT{};                        // "T 1" to "T 8"
    std::array<ReportLabel *, 9> suLaGesamt{}, suLaMittel{}, suLaRang{}; // per team 1 to 8
    ReportLabel *suLaTeamStreich = nullptr;

    // State of a run, index = team 1 to 8: boats with total points met so far, and the sum of the
    // counted boats' points (after the summary: the team's mean).
    std::array<int, 9> TeamZaehler{};
    std::array<float, 9> TeamSumme{};

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
};

extern TRepTeamWForm *RepTeamWForm;

} // namespace tmk
