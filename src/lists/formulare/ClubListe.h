// The report form TRepClubsForm ("Clubliste"): the club list (list kind 13). Created once at start-up
// and reached through RepClubsForm.
//
// Every club abbreviation of the regatta's sailors (helmsman, crew, persons 4 to 6 of the crew
// table) with its federation number once, sorted as a list box sorts, each with its name from the
// club database or a marker where the database does not know the club or not with that number.
// The list covers all classes whichever class the print page marked.
#pragma once
#include "lists/formulare/ListenFormular.h"

#include <QStringList>

namespace tmk {

// The entries of the club list: the abbreviation padded with "#" to 8 characters and the number
// padded with "#" to 5 (the work form holds it as ClubListe).
extern QStringList ClubListe;

class TRepClubsForm : public TBueroForm {
    Q_OBJECT
public:
    explicit TRepClubsForm(QWidget *parent = nullptr);

    ReportLabel *tiLaTitel = nullptr;
    ReportBand *ColHeaderBand = nullptr, *DetailBand1 = nullptr;
    ReportLabel *chLaClub = nullptr, *chLaDSV = nullptr, *chLaName = nullptr;
    ReportLabel *dtLaClub = nullptr, *dtLaDSV = nullptr, *dtLaName = nullptr;

    // The entry the detail band prints, and the calls of the need-data handler (-1 before).
    int ClubZeile = -1, ClubBedarf = -1;

protected:
    void QuickRep1BeforePrint(bool &drucken) override;
    virtual void QuickRep1NeedData(bool &mehr);
    virtual void DetailBand1BeforePrint(bool &drucken);
};

extern TRepClubsForm *RepClubsForm;

} // namespace tmk
