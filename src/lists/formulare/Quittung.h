// The report form TRepQuittungForm ("Quittung"): the receipt of one boat ("Bestätigung  /  Quittung"),
// printed from the sailors page for the current record of Segler. Created once at start-up and
// reached through RepQuittungForm.
//
// The report walks SegDr; its one detail pass finds the boat there and moves the view to its end,
// so a run gives one receipt. The helmsman's line is followed by one child band for each further
// person of the crew, then by the band with the sail number, the event, the fees, the organiser,
// the place and date and the signature line.
#pragma once
#include "lists/formulare/ListenFormular.h"

#include <array>

namespace tmk {

class TRepQuittungForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepQuittungForm(QWidget *parent = nullptr);

    ReportBand *DetailBand1 = nullptr;
    // ChildBand1 to ChildBand5: persons 2 to 6 (index 0 unused).
    std::array<ReportBand *, 6> ChildBand{};
    ReportBand *ChildBandSchluss = nullptr;

    ReportLabel *dtLaTitel = nullptr;
    // Persons 1 to 6: the name line and the club (index 0 unused).
    std::array<ReportLabel *, 7> dtLaPerson{}, dtLaClub{};
    ReportLabel *dtLaSNrText = nullptr, *dtLaNat = nullptr, *dtLaSNr = nullptr, *dtLaYachtText = nullptr,
                *dtLaYacht = nullptr;
    ReportLabel *dtLaHatAm = nullptr, *dtLaDatum = nullptr, *dtLaAnDer = nullptr, *dtLaRegatta = nullptr,
                *dtLaInDer = nullptr, *dtLaKlasse = nullptr, *dtLaTeilgenommen = nullptr;
    ReportLabel *dtLaGeldText = nullptr, *dtLaGeld = nullptr, *dtLaGeldEuro = nullptr;
    ReportLabel *dtLaNmText = nullptr, *dtLaNm = nullptr, *dtLaNmEuro = nullptr;
    ReportLabel *dtLaVeranstText = nullptr, *dtLaVeranst = nullptr;
    ReportLabel *dtLaOrtDatum = nullptr, *dtLaPunkte = nullptr, *dtLaUnterschrift = nullptr;

    // The boat's primary class (0: none), its key, the organiser's town as printed.
    int QuittKlNr = 0;
    QString QuittSSNr;
    QString QuittOrt;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    virtual void DetailBand1BeforePrint(bool &drucken);
    // Persons 2 to 6 (n): printed when the line holds a name and the class's crew has them.
    virtual void ChildBandBeforePrint(int n, bool &drucken);
};

// The organiser's town as a receipt prints it: characters that are no letters (umlauts and "ß"
// are letters) cut off at its end and at its start; empty when no letter remains.
QString QuittungsOrt(const QString &ort);

extern TRepQuittungForm *RepQuittungForm;

} // namespace tmk
