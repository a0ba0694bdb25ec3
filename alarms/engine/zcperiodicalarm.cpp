#include "zcperiodicalarm.h"

#include "zctimesource.h"

namespace {

const qint64 kDayMsecs = 86400000;
// More than the largest offset from UTC any zone has used.
const qint64 kLargestOffsetMsecs = 16 * 3600000;
const QDate kEpoch(1970, 1, 1);
// Dates looked at after the reference's: the next one's steps lie after it,
// and one more for a date the clocks skip whole.
const int kSearchDays = 2;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The first of start + k * step (k >= 1) strictly after `from`, worked out
// on the time line (ms since the epoch).
QDateTime firstStepAfter(const QDateTime& start, qint64 stepMsecs, qint64 from)
{
    const qint64 first = start.toMSecsSinceEpoch();
    const qint64 elapsed = from - first;
    const qint64 steps = elapsed < 0 ? 1 : elapsed / stepMsecs + 1;
    return ZcTimeSource::localAt(first + steps * stepMsecs);
}

}

ZcPeriodicAlarm::ZcPeriodicAlarm(QObject* parent)
    : ZaWindowedAlarm(parent)
{
}

void ZcPeriodicAlarm::setDefaults()
{
    ZaWindowedAlarm::setDefaults();
    setMinutes(30);
}

ZaAlarm* ZcPeriodicAlarm::clone() const
{
    auto* copy = new ZcPeriodicAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcPeriodicAlarm::nextAlarm(const QDateTime& from) const
{
    const int step = minutes();
    if (step <= 0 || !from.isValid())
        return QDateTime(); // a step of nothing defines no sequence
    const qint64 stepMsecs = qint64(step) * 60000;
    const qint64 fromMsecs = from.toMSecsSinceEpoch();

    // Steps are spans of the time line, so the repeated autumn hour has its
    // occurrences in each pass.
    if (!limitTime())
        return firstStepAfter(localDateTime(from.date(), QTime(0, 0)), stepMsecs, fromMsecs);

    // The steps of a day are wall-clock times B + S, B + 2S, ... up to E: a
    // time the clocks show twice is one pass (occurrenceOn), a time they skip
    // moves on by the gap.
    const qint64 begin = beginTime().msecsSinceStartOfDay();
    const qint64 end = endTime().msecsSinceStartOfDay();
    if (begin + stepMsecs > end)
        return QDateTime(); // the window admits no occurrence
    return earliestOnDates(
        from, false, kSearchDays, [](const QDate& date) { return date; },
        [&](const QDate& date) {
            // A step's moment lies within the largest offset of its wall time
            // read as UTC: only the steps near the reference are looked at.
            const qint64 dayWall = kEpoch.daysTo(date) * kDayMsecs;
            const qint64 skipped = floorDiv(fromMsecs - kLargestOffsetMsecs - dayWall - begin, stepMsecs);
            QDateTime first;
            qint64 firstMsecs = 0;
            for (qint64 at = begin + qMax<qint64>(1, skipped + 1) * stepMsecs; at <= end; at += stepMsecs) {
                if (first.isValid() && dayWall + at - kLargestOffsetMsecs >= firstMsecs)
                    break;
                const QDateTime moment = occurrenceOn(date, QTime::fromMSecsSinceStartOfDay(int(at)));
                const qint64 msecs = moment.toMSecsSinceEpoch();
                if (moment.isValid() && msecs > fromMsecs && (!first.isValid() || msecs < firstMsecs)) {
                    first = moment;
                    firstMsecs = msecs;
                }
            }
            return first;
        });
}

int ZcPeriodicAlarm::type() const { return PeriodicAlarm; }
QString ZcPeriodicAlarm::minutesKey() const { return QStringLiteral("Step"); }
QString ZcPeriodicAlarm::minutesPrefix() const { return tr("Step (minutes): "); }
