// The ground of the office-list tests (club list, entry fees, receipts, kangaroo start): the whole
// program shown, the program clock at 15 June 2024, 10:00, the regatta "Hafenregatta 2024" of that
// day, the organiser "SVH"; and a printed page as a picture.
#pragma once
#include "LaufTestHilfe.h"

#include "entry/dialoge/OptionenDialog.h"
#include "platform/report/Report.h"
#include "platform/text/ProgramClock.h"

#include <QProcess>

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

    // The first page of a run as "<name>.pdf" and "<name>.png" in the folder.
    static void SeiteAlsBild(const tmk::PageModel &m, const QString &ordner, const QString &name)
    {
        const QString pdf = ordner + "/" + name + ".pdf";
        WriteAll(pdf, tmk::PdfBytes(m));
        QProcess png;
        png.start("pdftoppm", {"-png", "-r", "90", "-f", "1", "-l", "1", "-singlefile", pdf, ordner + "/" + name});
        ASSERT_TRUE(png.waitForFinished(30000));
        EXPECT_EQ(png.exitCode(), 0);
    }
};

} // namespace tmtest
