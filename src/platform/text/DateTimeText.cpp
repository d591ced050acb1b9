/*
 * Turns Qt dates and times into text, reading the formats from Fmt() at each call; DateTimeToStr
 * checks the whole value, then joins the other two.
 */
#include "platform/text/DateTimeText.h"

#include "platform/text/FormatSettings.h"

namespace tmk {

QString DateToStr(const QDate &date)
{
    return date.isValid() ? date.toString(Fmt().ShortDateFormat) : QString();
}

QString TimeToStr(const QTime &time)
{
    return time.isValid() ? time.toString(Fmt().LongTimeFormat) : QString();
}

QString DateTimeToStr(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return DateToStr(dateTime.date()) + QLatin1Char(' ') + TimeToStr(dateTime.time());
}

} // namespace tmk
