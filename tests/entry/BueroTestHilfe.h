// The ground of the office-list tests (club list, entry fees, receipts, kangaroo start): the whole
// program shown, the program clock at 15 June 2024, 10:00, the regatta "Hafenregatta 2024" of that
// day, the organiser "SVH"; the checks of what a printed page shows (support/Bildpruefung.h).
#pragma once
#include "LaufTestHilfe.h"

#include "entry/dialoge/OptionenDialog.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"
#include "support/Bildpruefung.h"

namespace tmtest {

class BueroTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        tmk::SetProgramNow(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        RegattaSetzen({{"RegName", "Hafenregatta 2024"}, {"RegDatum", "15.06.2024"}});
        tmk::Option->EdEinstCl->setText("SVH");
        ASSERT_TRUE(HauptfensterZeigen());
    }
    void TearDown() override
    {
        tmk::SetProgramNow({});
        LaufTest::TearDown();
    }

};

} // namespace tmtest
