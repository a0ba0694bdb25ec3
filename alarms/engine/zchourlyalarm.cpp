#include "zchourlyalarm.h"

#include "zctimesource.h"

#include <QVarLengthArray>

namespace {

// Candidate hours looked at: a whole day, the 25 hours of an autumn change included.
const int kCandidateHours = 25;
// How far on the offsets in force are looked up: the candidates' span and some.
const qint64 kOffsetSpanMsecs = 26 * 3600 * qint64(1000);

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

// The first second after `after` (ms since the epoch) at which the wall clock
// shows minute `minute`, second 0, under one of `offsets` (seconds east of UTC):
// under one offset such seconds lie an hour apart, and one counts only where
// its offset is the one in force. Its wall time (seconds since the epoch of
// the local calendar) goes to *wall. False when there is none close by.
bool nextWallMinute(qint64 after, int minute, const QVarLengthArray<int, 2>& offsets, qint64* found, qint64* wall)
{
    QVarLengthArray<qint64, 2> next; // seconds since the epoch, one per offset
    const qint64 firstSecond = floorDiv(after, 1000) + 1;
    for (const int offset : offsets)
        next.append(firstSecond + floorMod(minute * 60 - offset - firstSecond, 3600));
    // Each offset's candidate fails at most while another offset is in force.
    for (int tries = 0; tries < 4 * offsets.size(); ++tries) {
        int least = 0;
        for (int i = 1; i < next.size(); ++i) {
            if (next[i] < next[least])
                least = i;
        }
        const qint64 shown = next[least] + ZcTimeSource::utcOffsetAt(next[least] * 1000);
        if (floorMod(shown, 3600) == minute * 60) {
            *found = next[least];
            *wall = shown;
            return true;
        }
        next[least] += 3600;
    }
    return false;
}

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
    // Every wall-clock time with minute M: a repeated hour comes twice, a
    // skipped one not at all, and a change by half an hour keeps the minute.
    const qint64 start = from.toMSecsSinceEpoch();
    QVarLengthArray<int, 2> offsets;
    for (const qint64 probe : {start, start + kOffsetSpanMsecs}) {
        const int offset = ZcTimeSource::utcOffsetAt(probe);
        if (!offsets.contains(offset))
            offsets.append(offset);
    }
    const qint64 begin = beginTime().msecsSinceStartOfDay();
    const qint64 end = endTime().msecsSinceStartOfDay();
    qint64 after = start;
    for (int i = 0; i < kCandidateHours; ++i) {
        qint64 second = 0;
        qint64 wall = 0;
        if (!nextWallMinute(after, minutes(), offsets, &second, &wall))
            break;
        const qint64 time = floorMod(wall, 86400) * 1000;
        if (!limitTime() || (begin <= time && time <= end))
            return ZcTimeSource::localAt(second * 1000);
        after = second * 1000;
    }
    return QDateTime();
}

int ZcHourlyAlarm::type() const { return HourlyAlarm; }
int ZcHourlyAlarm::maximumMinutes() const { return 59; }
QString ZcHourlyAlarm::minutesKey() const { return QStringLiteral("MinutesAfter"); }
QString ZcHourlyAlarm::minutesPrefix() const { return tr("Minutes after the hour: "); }
