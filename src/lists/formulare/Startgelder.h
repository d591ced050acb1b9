// The report form TRepStGeldForm ("Startgelder"): the entry-fee account (list kind 14). Created once at
// start-up and reached through RepStGeldForm.
//
// One line per primary class with its boats, the boats that have not paid and the fee-exempt ones,
// the fees by payment kind (cash, cheque, bank transfer) and their sum; a late-fee line under a
// class whose boats have late fees; the totals after a double rule. The set-up gathers the boats
// of SegDr by their primary class; each detail pass prints one class, in the order of the class
// numbers (2 before 10); boats without a class count nowhere. The list covers all classes
// whichever class the print page marked.
#pragma once
#include "lists/formulare/ListenFormular.h"

#include <vector>

namespace tmk {

class TRepStGeldForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepStGeldForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr;
    ReportBand *ColHeaderBand = nullptr, *DetailBand = nullptr, *ChildNm = nullptr, *SummaryBand1 = nullptr;
    // Class line, late-fee line and totals: class number and name (caption), boats, not paid,
    // fee-exempt, cash, cheque, transfer, sum.
    ReportLabel *dtLaKlNr = nullptr, *dtLaKlName = nullptr, *dtLaBoote = nullptr, *dtLaNichtBez = nullptr,
                *dtLaFrei = nullptr, *dtLaBar = nullptr, *dtLaScheck = nullptr, *dtLaUeberw = nullptr,
                *dtLaSumme = nullptr;
    ReportLabel *nmLaText = nullptr, *nmLaBar = nullptr, *nmLaScheck = nullptr, *nmLaUeberw = nullptr,
                *nmLaSumme = nullptr;
    ReportLabel *suLaText = nullptr, *suLaBoote = nullptr, *suLaNichtBez = nullptr, *suLaFrei = nullptr,
                *suLaBar = nullptr, *suLaScheck = nullptr, *suLaUeberw = nullptr, *suLaSumme = nullptr;

    // Per class and for the whole list.
    int BooteKl = 0, FreiKl = 0, NichtBezKl = 0;
    double BarKl = 0, ScheckKl = 0, UeberwKl = 0, SummeKl = 0;
    double NmBarKl = 0, NmScheckKl = 0, NmUeberwKl = 0, NmSummeKl = 0;
    bool NmVorhanden = false;
    int BooteGes = 0, FreiGes = 0, NichtBezGes = 0;
    double BarGes = 0, ScheckGes = 0, UeberwGes = 0, SummeGes = 0;

    // An amount as the list prints it: two decimals with the program's decimal separator.
    static QString Betrag(double wert);

    // The boats and fees of one primary class as the set-up gathers them.
    struct TKlassenGeld {
        QString Klasse; // the class as the boats' PKl holds it
        int Boote = 0, Frei = 0, NichtBez = 0;
        double Bar = 0, Scheck = 0, Ueberw = 0, NmBar = 0;
        bool NmVorhanden = false;
    };

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBandBeforePrint(bool &drucken);
    virtual void ChildNmBeforePrint(bool &drucken);
    virtual void SummaryBand1BeforePrint(bool &drucken);
    // After a print or preview: SegDr back in its primary order, KlassDr and WfDr closed.
    virtual void QuickRep1AfterPrint();

private:
    // The classes to print in their order, and the one the current pass prints.
    std::vector<TKlassenGeld> klassen_;
    size_t naechste_ = 0, aktuell_ = 0;
};

extern TRepStGeldForm *RepStGeldForm;

} // namespace tmk
