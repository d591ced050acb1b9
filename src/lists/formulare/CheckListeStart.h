// The report form TRepChStartForm ("Check-Liste Start"): the start check list (list kind 21) and
// the mark sheet with sail numbers (kind 23). Created once at start-up and reached through
// RepChStartForm.
//
// One row per boat of the marked primary classes, boats of several classes mixed, then empty
// rows; in one to three page columns. The wide layout of one column has boxes for sign-on, start,
// finish and incidents (kind 21) or one remark box (kind 23); two or three columns show nation,
// sail number and the remark box. German only.
#pragma once
#include "lists/formulare/CheckListen.h"
#include "lists/formulare/ListenFormular.h"

namespace tmk {

class TRepChStartForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepChStartForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr, *tiLaKlasse1 = nullptr, *tiLaKlasse2 = nullptr;
    // The fill-in row (Tag 1).
    ReportLabel *tiLaDatum = nullptr, *tiLaBahn = nullptr, *tiLaWettfahrt = nullptr, *tiLaRunde = nullptr,
                *tiLaBahnM = nullptr, *tiLaListenfuehrer = nullptr;
    ReportBand *ColumnHeaderBand1 = nullptr, *DetailBand = nullptr;
    ReportLabel *chLaNat = nullptr, *chLaSNr = nullptr, *chLaYachtN = nullptr, *chLaBoot = nullptr,
                *chLaStm = nullptr, *chLaCheckIn = nullptr, *chLaAmStart = nullptr, *chLaImZiel = nullptr,
                *chLaDNF = nullptr, *chLaBemerk = nullptr;
    ReportLabel *dtLaNat = nullptr, *dtLaSNr = nullptr, *dtLaYachtN = nullptr, *dtLaBoot = nullptr,
                *dtLaStm = nullptr, *dtLaCheckIn = nullptr, *dtLaAmStart = nullptr, *dtLaImZiel = nullptr,
                *dtLaDNF = nullptr, *dtLaBemerk = nullptr;

    // State of a run.
    TZeilenVorrat Vorrat;
    bool ErsteSeite = true;
    TKlassenZeilen KlassenZeilen;
    bool Handicap = false;
    int Spalten = 2;

    // Page columns by "Auto": 1 for 1 to 33 rows, 2 for 34 to 66, 3 for 67 to 999, else 2.
    static int AutoSpalten(int zeilen);

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    void HeaderBandBeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);

private:
    void BreitesLayout(double n, bool yacht, bool nurYacht);
    QString bemerkWort_;
    TNamensZeile name_;
};

extern TRepChStartForm *RepChStartForm;

} // namespace tmk
