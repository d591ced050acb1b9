// The report form TRepKaenguruhForm ("Känguruh-Startliste"): the kangaroo start list as the kangaroo
// dialog computed it (DruckWerte.Kaenguruh). Created once at start-up and reached through
// RepKaenguruhForm.
//
// One line per boat: yardstick, start time, sail number, yacht name, boat type, helmsman; the first
// boat of each yardstick (a start group) in bold. An unexpected failure of the set-up, the page
// header or a line is reported with its number (825, 824, 826) and ends the run without output.
#pragma once
#include "lists/formulare/ListenFormular.h"

#include <functional>

namespace tmk {

class TRepKaenguruhForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepKaenguruhForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr, *tiLaDatum = nullptr, *tiLaVeranstalter = nullptr, *tiLaKlasse = nullptr,
                *tiLaWf = nullptr, *tiLaNullboot = nullptr, *tiLaDauer = nullptr;
    ReportBand *ColHeaderBand = nullptr, *DetailBand = nullptr;
    ReportLabel *dtLaYst = nullptr, *dtLaStart = nullptr, *dtLaSNr = nullptr, *dtLaYacht = nullptr,
                *dtLaBoot = nullptr, *dtLaName = nullptr;

    // The lines to print, the line printed next (from 1), the yardstick of the line before.
    int KaenguruhZeilen = 0, KaenguruhZeile = 0;
    QString KaenguruhVorYst;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);

private:
    // Runs a handler; an unexpected failure shows its number and cancels the run.
    void MitNummer(int nr, const std::function<void()> &handler);
};

extern TRepKaenguruhForm *RepKaenguruhForm;

} // namespace tmk
