// The report form TRepSiegEhrForm ("Siegerehrung"): the overall result of one class for the
// prize giving (list kind 249) and for the press (kind 250), A4 portrait, Arial 9. Per boat the
// overall rank, nation, sail number, yacht name, helmsman and crew, the full name of the
// helmsman's club and the total points; no race results. All boats, the first third or the
// first n, in the order of the result. Created once at start-up and reached through
// RepSiegEhrForm.
#pragma once
#include "lists/formulare/MehrWfFormular.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace tmk {

class TRepSiegEhrForm : public TMehrWfForm {
    Q_OBJECT
public:
    explicit TRepSiegEhrForm(QWidget *parent = nullptr);

    ReportLabel *chLaClubName = nullptr, *chLaOrt = nullptr, *dtLaClubName = nullptr, *dtLaStmOrt = nullptr;

    // State of a run.
    int Bootzahl = 0;     // boats to print; kept from the run before when the page chose none
    int PlatzVersatz = 0; // left edge of the rank column: 0, or 34 without nation column
    int JGLuecke = 0;     // 22 when the class records no birth years
    int ClubGewinn = 0;   // 105 when the prize-giving list leaves out club and federation number
    int OrtVersatz = 0;   // 10 when the press list prints the home town

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void QuickRep1NeedData(bool &mehr) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    void DetailBandBeforePrint(bool &drucken) override;
    void SummaryBandBeforePrint(bool &drucken) override;
    void ChildVorschBeforePrint(bool &drucken) override;
    void LoopCrewBeforePrint(bool &drucken) override;
    void FooterBandBeforePrint(bool &drucken) override;

private:
    // Runs a handler; a failure gives the cursor back before it goes on.
    template <class F>
    void OhneSanduhrBeiFehler(F f)
    {
        try {
            f();
        } catch (...) {
            sanduhr_.reset();
            throw;
        }
    }
    void Einrichten();
    // The boat choice after the class name, in the list language.
    QString BootAuswahl() const;
    // The hourglass from the set-up until the first page is laid out.
    std::optional<WaitCursor> sanduhr_;
};

extern TRepSiegEhrForm *RepSiegEhrForm;

} // namespace tmk
