// The report form TRepCheckInForm ("Check-Liste Meldebüro"): the check-in list of the entry
// office (list kind 11). Created once at start-up and reached through RepCheckInForm.
//
// One row per boat of the marked primary classes, boats of several classes mixed, with boxes
// for the entry card, the fee, the sailing instructions, the check-in and a remark, then empty
// rows for late entries, numbered on. German only.
#pragma once
#include "lists/formulare/CheckListen.h"
#include "lists/formulare/ListenFormular.h"

namespace tmk {

class TRepCheckInForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepCheckInForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr, *tiLaKlasse1 = nullptr, *tiLaKlasse2 = nullptr, *tiLaDatum = nullptr,
                *tiLaListenfuehrer = nullptr, *tiLaStrich = nullptr, *tiLaVeranstalter = nullptr;
    ReportBand *ColHeaderBand = nullptr, *DetailBand = nullptr;
    ReportLabel *chLaLfd = nullptr, *chLaNum = nullptr, *chLaNat = nullptr, *chLaSNr = nullptr,
                *chLaYachtN = nullptr, *chLaStm = nullptr, *chLaMelKarte = nullptr, *chLaMelGeld = nullptr,
                *chLaSegAnw = nullptr, *chLaChIn = nullptr, *chLaBemerk = nullptr;
    ReportLabel *dtLaLfdNr = nullptr, *dtLaNat = nullptr, *dtLaSNr = nullptr, *dtLaYachtN = nullptr,
                *dtLaStm = nullptr, *dtLaMelKarte = nullptr, *dtLaStGeld = nullptr, *dtLaSegAnw = nullptr,
                *dtLaCheckIn = nullptr, *dtLaBemerk = nullptr;

    // State of a run.
    TZeilenVorrat Vorrat;
    int LaufNr = 1;
    bool ErsteSeite = true;

    // The fee cell of a boat: empty for no fee unless the kind of payment is "F", else the fee
    // with two decimals, two blanks and the kind.
    static QString GebuehrText(double gebuehr, const QString &zahlArt);

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);

private:
    TNamensZeile name_;
};

extern TRepCheckInForm *RepCheckInForm;

} // namespace tmk
