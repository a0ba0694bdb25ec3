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

qint64 offsetMsecs(qint64 msecsSinceEpoch)
{
    return qint64(ZcTimeSource::utcOffsetAt(msecsSinceEpoch)) * 1000;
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
    // occurrences in each pass. A day's steps run on to the first one at or
    // past the next midnight: that one, announced late in the day, comes
    // also when asked after midnight, before the new day's first step.
    if (!limitTime()) {
        const QDateTime midnight = localDateTime(from.date(), QTime(0, 0));
        QDateTime next = firstStepAfter(midnight, stepMsecs, fromMsecs);
        const QDateTime dayBefore = localDateTime(from.date().addDays(-1), QTime(0, 0));
        if (midnight.isValid() && dayBefore.isValid()) {
            const qint64 start = dayBefore.toMSecsSinceEpoch();
            const qint64 steps = (midnight.toMSecsSinceEpoch() - start + stepMsecs - 1) / stepMsecs;
            const qint64 carried = start + steps * stepMsecs;
            if (carried > fromMsecs && (!next.isValid() || carried < next.toMSecsSinceEpoch()))
                next = ZcTimeSource::localAt(carried);
        }
        return next;
    }

    // The steps of a day are wall-clock times B + S, B + 2S, ... up to E: a
    // time the clocks show twice is one pass (occurrenceOn), a time they skip
    // moves on by the gap.
    const qint64 begin = beginTime().msecsSinceStartOfDay();
    const qint64 end = endTime().msecsSinceStartOfDay();
    if (begin + stepMsecs > end)
        return QDateTime(); // the window admits no occurrence
    return earliestOnDates(
        from, false, kSearchDays, [](const QDate& date) { return date; },
        [&](const QDate& date) { return firstStepOn(date, fromMsecs, begin, end, stepMsecs); });
}

QDateTime ZcPeriodicAlarm::firstStepOn(const QDate& date, qint64 fromMsecs, qint64 begin, qint64 end,
                                       qint64 stepMsecs) const
{
    // Step k (1 to count) shows the wall time base + k * step, read as UTC.
    const qint64 dayWall = kEpoch.daysTo(date) * kDayMsecs;
    const qint64 base = dayWall + begin;
    const qint64 count = (end - begin) / stepMsecs;
    const qint64 lastWall = base + count * stepMsecs;
    if (lastWall + kLargestOffsetMsecs <= fromMsecs)
        return QDateTime(); // every step of the date lies before the reference
    // A step's moment depends on the offsets from a day before its wall
    // time to a day after it. Zones change at most once in such three days:
    // `before` holds up to the change, `after` from it on.
    const qint64 early = base + stepMsecs - kDayMsecs;
    const qint64 late = lastWall + kDayMsecs;
    const qint64 before = offsetMsecs(early);
    const qint64 after = offsetMsecs(late);
    qint64 change = late + 1;
    if (before != after) {
        qint64 low = floorDiv(early, 1000);
        qint64 high = floorDiv(late, 1000);
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            const qint64 offset = offsetMsecs(middle * 1000);
            if (offset == before)
                low = middle;
            else if (offset == after)
                high = middle;
            else
                return stepwiseOn(date, fromMsecs, begin, end, stepMsecs); // more than one change
        }
        change = high * 1000;
    }

    // Wall times before change + after read with `before`, those skipped
    // moved on by the gap; from change + max(before, after) on they read
    // with `after`. Between them, where the clocks went back, a wall time
    // shows twice and occurrenceOn tells its pass.
    const auto firstIndexFrom = [&](qint64 wall) { return qMax<qint64>(1, -floorDiv(base - wall, stepMsecs)); };
    const qint64 repeatedFrom = before != after ? change + after : late + 1;
    const qint64 repeatedTo = change + qMax(before, after);
    bool found = false;
    qint64 bestWall = 0;
    qint64 bestMsecs = 0;
    const struct
    {
        qint64 from;
        qint64 to; // exclusive
        qint64 offset;
    } pieces[] = {{base, repeatedFrom, before}, {repeatedTo, late, after}};
    for (const auto& piece : pieces) {
        const qint64 wall = base + firstIndexFrom(qMax(piece.from, fromMsecs + piece.offset + 1)) * stepMsecs;
        if (wall < piece.to && wall <= lastWall && (!found || wall - piece.offset < bestMsecs)) {
            found = true;
            bestWall = wall;
            bestMsecs = wall - piece.offset;
        }
    }
    QDateTime best;
    if (found) {
        best = occurrenceOn(date, QTime::fromMSecsSinceStartOfDay(int(bestWall - dayWall)));
        if (best.toMSecsSinceEpoch() != bestMsecs)
            return stepwiseOn(date, fromMsecs, begin, end, stepMsecs);
    }
    // A repeated time's moment is its first or its second pass.
    for (qint64 wall = base + firstIndexFrom(qMax(repeatedFrom, fromMsecs + after + 1)) * stepMsecs;
         wall < repeatedTo && wall <= lastWall && (!best.isValid() || wall - before < bestMsecs); wall += stepMsecs) {
        const QDateTime moment = occurrenceOn(date, QTime::fromMSecsSinceStartOfDay(int(wall - dayWall)));
        const qint64 msecs = moment.toMSecsSinceEpoch();
        if (moment.isValid() && msecs > fromMsecs && (!best.isValid() || msecs < bestMsecs)) {
            best = moment;
            bestMsecs = msecs;
        }
    }
    return best;
}

QDateTime ZcPeriodicAlarm::stepwiseOn(const QDate& date, qint64 fromMsecs, qint64 begin, qint64 end,
                                      qint64 stepMsecs) const
{
    // A step's moment lies within the largest offset of its wall time read
    // as UTC: only the steps near the reference are looked at.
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
}

int ZcPeriodicAlarm::type() const { return PeriodicAlarm; }
QString ZcPeriodicAlarm::minutesKey() const { return QStringLiteral("Step"); }
QString ZcPeriodicAlarm::minutesPrefix() const { return tr("Step (minutes): "); }
