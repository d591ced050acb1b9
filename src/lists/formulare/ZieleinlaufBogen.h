// The report form TRepChZielForm ("Zieleinlauf-Liste"): the blank finishing sheet (list kind 22)
// and the mark sheet without sail numbers (kind 24). Created once at start-up and reached through
// RepChZielForm.
//
// Numbered rows 1 to the print page's maximum number of boats, in one to three page columns; the
// finishing sheet's first page carries a block for the race data under its fill-in row. No boat
// data are printed.
#pragma once
#include "lists/formulare/CheckListen.h"
#include "lists/formulare/ListenFormular.h"

namespace tmk {

class TRepChZielForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChZielForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr, *tiLaKlasse1 = nullptr, *tiLaKlasse2 = nullptr;
    // The fill-in row (Tag 1).
    ReportLabel *tiLaDatum = nullptr, *tiLaWettfahrt = nullptr, *tiLaRunde = nullptr, *tiLaBahnM = nullptr,
                *tiLaListenfuehrer = nullptr;
    // The race-data block of the finishing sheet's first page (Tag 2).
    ReportLabel *tiLaKurs = nullptr, *tiLaBahn = nullptr, *tiLaBahnSch = nullptr, *tiLaBahnAbk = nullptr,
                *tiLaWindR = nullptr, *tiLaWindSt = nullptr, *tiLaDNC = nullptr, *tiLaDNS = nullptr,
                *tiLaOCS = nullptr, *tiLaZFP = nullptr, *tiLaDNF = nullptr, *tiLaStart = nullptr,
                *tiLa1Boot = nullptr, *tiLaLeBoot = nullptr;
    ReportBand *ColumnHeaderBand1 = nullptr, *DetailBand = nullptr;
    ReportLabel *chLaPlatz = nullptr, *chLaNat = nullptr, *chLaSNr = nullptr, *chLaYachtN = nullptr,
                *chLaBemerk = nullptr;
    ReportLabel *dtLaPlatz = nullptr;

    // State of a run.
    bool ErsteSeite = true;
    int ZeilenOffen = 0, ZeilenNr = 0;
    TKlassenZeilen KlassenZeilen;
    int Spalten = 1;

    // Page columns of a sheet of n rows by "Auto" (kind 22 or 24, one or two class lines).
    static int AutoSpalten(int art, bool zweiZeilen, int n);

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);
};

extern TRepChZielForm *RepChZielForm;

} // namespace tmk
