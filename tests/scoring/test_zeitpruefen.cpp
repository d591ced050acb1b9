// The elapsed time of result entry and scoring.
#include "scoring/ZeitPruefen.h"
#include "store/Globals.h"
#include "support/StoreFixture.h"

using namespace tmk;

namespace {

// The two tests share the global flag NegZeitMelden, so each sets it before its first call.
// GesegZeitBerechnen takes the start first and the stop second.
class Elapsed : public tmtest::StoreTest {};

TEST_F(Elapsed, StopLessStartWithoutWrapPastMidnight)
{
    NegZeitMelden = false;
    struct Fall {
        const char *start, *stop, *ergebnis;
    };
    // Hours are not cut at 24, so 00:00:00 to 25:00:00 stays 25:00:00. An empty start or stop
    // gives an empty result, not zero. 23:59:00 to 00:01:00 counts as negative and becomes
    // 00:00:00, not 00:02:00.
    for (const Fall &f : {Fall{"10:00:00", "11:02:03", "01:02:03"}, Fall{"00:00:00", "25:00:00", "25:00:00"},
                          Fall{"10:00:00", "10:00:00", "00:00:00"}, Fall{"", "11:00:00", ""},
                          Fall{"10:00:00", "", ""}, Fall{"23:59:00", "00:01:00", "00:00:00"}}) {
        SCOPED_TRACE(std::string(f.start) + " -> " + f.stop);
        EXPECT_EQ(GesegZeitBerechnen(QString::fromLatin1(f.start), QString::fromLatin1(f.stop)),
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(Elapsed, ANegativeTimeIsReportedOnceWhileTheFlagIsSet)
{
    Dlg().ExpectBox(QStringLiteral("Die errechnete gesegelte Zeit hat einen negativen Wert!\r"
                                   "Die gesegelte Zeit wurde deshalb auf 00:00:00 gesetzt!\r\r"
                                   "Bitte überprüfen Sie die eingegebene Zielzeit des Seglers und\r"
                                   "die Startzeit bzw. den Zeitversatz für diese Klasse und Wettfahrt."));
    NegZeitMelden = true;
    EXPECT_EQ(GesegZeitBerechnen("12:00:00", "11:00:00"), "00:00:00");
    // Reporting clears the flag, so a caller that wants another message must set it again.
    EXPECT_FALSE(NegZeitMelden);
    // The second negative time of the same loop passes silently.
    EXPECT_EQ(GesegZeitBerechnen("12:00:00", "11:30:00"), "00:00:00");
}

} // namespace
