/*
 * Holds one moment in a static; ProgramNow returns it while it is valid, otherwise the system
 * time.
 */
#include "platform/text/ProgramClock.h"

namespace tmk {

namespace {
QDateTime &FesteZeit()
{
    static QDateTime fest;
    return fest;
}
} // namespace

QDateTime ProgramNow()
{
    const QDateTime &fest = FesteZeit();
    return fest.isValid() ? fest : QDateTime::currentDateTime();
}

void SetProgramNow(const QDateTime &fixed) { FesteZeit() = fixed; }

} // namespace tmk
