#include "zchourlyalarm.h"

#include "zctimesource.h"

#include <QVarLengthArray>

namespace {

const qint64 kDayMsecs = 86400000;
const QDate kEpoch(1970, 1, 1);
// Wall days looked at after the reference's: a day the clocks skip whole,
// a day of more than 24 hours or a gap over the window, and some.
const int kSearchDays = 7;

}

ZcHourlyAlarm::ZcHourlyAlarm(QObject* parent)
    : ZaWindowedAlarm(parent)
{
}

void ZcHourlyAlarm::setDefaults()
{
    ZaWindowedAlarm::setDefaults();
    setMinutes(roundedAhead(300, 5).second.minute());
}

ZaAlarm* ZcHourlyAlarm::clone() const
{
    auto* copy = new ZcHourlyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcHourlyAlarm::nextAlarm(const QDateTime& from) const
{
    if (!from.isValid())
        return QDateTime();
    // The hours whose minute M the window admits; none, and there is no time.
    const int minute = minutes();
    const int begin = beginTime().msecsSinceStartOfDay();
    const int end = endTime().msecsSinceStartOfDay();
    QVarLengthArray<int, 24> hours;
    for (int hour = 0; hour < 24; ++hour) {
        const int time = hour * 3600000 + minute * 60000;
        if (!limitTime() || (begin <= time && time <= end))
            hours.append(hour);
    }
    if (hours.isEmpty())
        return QDateTime();

    // Every wall-clock time with minute M in those hours, day by day: a
    // repeated hour comes twice, a skipped one not at all, and a change by
    // half an hour keeps the minute.
    const qint64 start = from.toMSecsSinceEpoch();
    const QDateTime next = earliestOnDates(
        from, false, kSearchDays, [](const QDate& date) { return date; },
        [&](const QDate& date) {
            const qint64 dayWall = kEpoch.daysTo(date) * kDayMsecs;
            // The offsets in force around the day (seconds east of UTC): a
            // wall time shows under one of them where that one holds.
            QVarLengthArray<int, 3> offsets;
            for (const qint64 probe : {dayWall - kDayMsecs, dayWall + kDayMsecs / 2, dayWall + 2 * kDayMsecs}) {
                const int offset = ZcTimeSource::utcOffsetAt(probe);
                if (!offsets.contains(offset))
                    offsets.append(offset);
            }
            bool found = false;
            qint64 first = 0;
            for (const int hour : hours) {
                const qint64 wall = dayWall + hour * 3600000 + minute * 60000;
                for (const int offset : offsets) {
                    const qint64 moment = wall - qint64(offset) * 1000;
                    if (moment > start && (!found || moment < first) && ZcTimeSource::utcOffsetAt(moment) == offset) {
                        first = moment;
                        found = true;
                    }
                }
            }
            return found ? QDateTime::fromMSecsSinceEpoch(first, Qt::UTC) : QDateTime();
        });
    return next.isValid() ? ZcTimeSource::localAt(next.toMSecsSinceEpoch()) : QDateTime();
}

int ZcHourlyAlarm::type() const { return HourlyAlarm; }
int ZcHourlyAlarm::maximumMinutes() const { return 59; }
QString ZcHourlyAlarm::minutesKey() const { return QStringLiteral("MinutesAfter"); }
QString ZcHourlyAlarm::minutesPrefix() const { return tr("Minutes after the hour: "); }
