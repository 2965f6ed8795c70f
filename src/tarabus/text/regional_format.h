#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Dates and times in the user's regional formats (the system locale).
namespace tarabus::regional_format {

QString longDate(const QDate& date);
// The long time format without its time-zone field.
QString longTime(const QTime& time);
// Short date, a blank and the long time; the time is left out at midnight.
QString shortDateTime(const QDateTime& moment);

} // namespace tarabus::regional_format
