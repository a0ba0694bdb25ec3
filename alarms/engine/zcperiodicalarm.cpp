#include "zcperiodicalarm.h"

#include "zctimesource.h"

namespace {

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

    const QTime begin = beginTime();
    const QTime end = endTime();
    if (begin.msecsTo(end) < stepMsecs)
        return QDateTime(); // the window admits no occurrence
    for (int day = 0; day < 3; ++day) {
        const QDate date = from.date().addDays(day);
        const QDateTime candidate = firstStepAfter(localDateTime(date, begin), stepMsecs, fromMsecs);
        if (candidate.date() == date && candidate.time() <= end)
            return candidate;
    }
    return QDateTime();
}

int ZcPeriodicAlarm::type() const { return PeriodicAlarm; }
QString ZcPeriodicAlarm::minutesKey() const { return QStringLiteral("Step"); }
QString ZcPeriodicAlarm::minutesPrefix() const { return tr("Step (minutes): "); }
