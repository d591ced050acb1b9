// The ground of the list tests: the scoring run's fixture with the office, the regatta's header
// and the program clock that the lists print.
#pragma once
#include "lists/DruckWerte.h"
#include "platform/text/ProgramClock.h"
#include "scoring/LaufTestHilfe.h"
#include "store/DataMod.h"

namespace tmtest {

class ListenTest : public LaufTest {
protected:
    // 15 June 2024, 14:30:05; the office "SVH", "Segelverein Hafen" in "Hafenstadt" on the
    // "Außenalster"; the regatta "Hafenregatta" with race officer and umpire.
    static void ListenKopfSetzen()
    {
        tmk::SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(14, 30, 5)));
        tmk::DruckWerte = tmk::TDruckWerte{};
        tmk::DruckWerte.Optionen.EinstCl = "SVH";
        tmk::DruckWerte.Optionen.EinstClub = "Segelverein Hafen";
        tmk::DruckWerte.Optionen.EinstOrt = "Hafenstadt";
        tmk::DruckWerte.Optionen.EinstRevier = "Außenalster";
        RegattaSetzen({{"RegName", "Hafenregatta"}, {"RegDatum", "15.06.2024"}, {"WfLeiter", "Meier"},
                      {"SchiedsrName", "Schulz"}});
    }
};

} // namespace tmtest
