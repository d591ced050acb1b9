// Dates and times as the program shows them, in the formats of Fmt() ("31.12.2024", "09:05:00").
#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace tmk {

// The date in Fmt().ShortDateFormat; an invalid date gives "".
QString DateToStr(const QDate &date);
// The time in Fmt().LongTimeFormat (24 hours, seconds cut off, not rounded); invalid gives "".
QString TimeToStr(const QTime &time);
// Date, one blank, time; an invalid value gives "".
QString DateTimeToStr(const QDateTime &dateTime);

} // namespace tmk
