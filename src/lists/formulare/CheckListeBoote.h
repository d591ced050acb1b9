// The report form TRepChBoatForm ("Boote Check-Out / Check-In"): the boat check-out and check-in
// list (list kind 26). Created once at start-up and reached through RepChBoatForm.
//
// One row per boat of the marked primary classes, in the order of the boat keys, with a cell in
// which the helmsman signs on leaving the harbour and again on return. German or English.
#pragma once
#include "lists/formulare/CheckListen.h"
#include "lists/formulare/ListenFormular.h"

namespace tmk {

class TRepChBoatForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChBoatForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr, *tiLaKlasse1 = nullptr, *tiLaKlasse2 = nullptr;
    ReportLabel *tiLaDatum = nullptr, *tiLaBahn = nullptr, *tiLaWettfahrt = nullptr;
    ReportBand *ColHeaderBand = nullptr, *DetailBand = nullptr;
    ReportLabel *chLaNat = nullptr, *chLaSNr = nullptr, *chLaYachtN = nullptr, *chLaStm = nullptr,
                *chLaAuslaufen = nullptr, *chLaRueckkehr = nullptr, *chLaUnterschrift = nullptr;
    ReportShape *chShRegel = nullptr;
    ReportLabel *dtLaNat = nullptr, *dtLaSNr = nullptr, *dtLaYachtN = nullptr, *dtLaStm = nullptr,
                *dtLaLeer = nullptr;

    TKlassenZeilen KlassenZeilen;
    double YachtVersatz = 0;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);

private:
    TNamensZeile name_;
};

extern TRepChBoatForm *RepChBoatForm;

} // namespace tmk
