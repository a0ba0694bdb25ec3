/*
 * Builds the key and value pairs one benchmark alarm is stored with, chosen by alarm kind and by
 * the alarm's index. Each value is a function of the index alone, so filling a database twice with
 * the same kinds and counts gives the same rows.
 */
#ifndef BENCHALARMS_H
#define BENCHALARMS_H

// The stored alarms the benchmarks fill a database with.

#include "zaalarm.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QTime>

namespace BenchAlarms {

// The stored keys of the i-th alarm: every kind in turn, settings spread over the day.
inline QList<QPair<QString, QString>> optionsFor(int type, int i)
{
    // The hour runs through 0..23 and the minute steps by 7, so the pair repeats only every 120
    // alarms; i = 30 gives 30 % 24 = 6 and 210 % 60 = 30, "06:30".
    const QString time = QTime(i % 24, (i * 7) % 60).toString(QStringLiteral("HH:mm"));
    switch (type) {
    case ZaAlarm::OnceAlarm:
    case ZaAlarm::Event:
        // One-off alarms and events share a layout: a date from a fixed day plus i % 90 days, so
        // 90 distinct dates, and the common time.
        return {{"Date", QDate(2026, 6, 1).addDays(i % 90).toString(Qt::ISODate)}, {"Time", time}};
    case ZaAlarm::HourlyAlarm:
        return {{"MinutesAfter", QString::number(i % 60)}, {"LimitTime", i % 2 ? "true" : "false"},
                {"BeginTime", "08:00"}, {"EndTime", "18:00"}};
    case ZaAlarm::DailyAlarm:
        return {{"Time", time}, {"WeekButton1", "true"}, {"WeekButton3", "true"}, {"WeekButton5", "true"}};
    case ZaAlarm::WeeklyAlarm:
        return {{"Time", time}, {"DayOfWeek", QString::number(i % 7)}};
    case ZaAlarm::MonthlyAlarm:
        return {{"Time", time}, {"DayOfMonth", QString::number(i % 31 + 1)}};
    case ZaAlarm::AnnualyAlarm:
        // The day stays in 1..28, a day every month has; the month is i % 12, 0..11, stored as it
        // stands.
        return {{"Time", time}, {"Day", QString::number(i % 28 + 1)}, {"Month", QString::number(i % 12)}};
    case ZaAlarm::PeriodicAlarm:
        return {{"Step", QString::number(i % 50 + 10)}, {"LimitTime", i % 2 ? "true" : "false"},
                {"BeginTime", "07:00"}, {"EndTime", "22:00"}};
    default:
        // Any other kind takes a length of 1..500 minutes and a fixed start.
        return {{"Minutes", QString::number(i % 500 + 1)}, {"StartDateTime", "2026-06-01T12:00:00"}};
    }
}

}

#endif
