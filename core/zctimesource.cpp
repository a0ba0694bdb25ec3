#include "zctimesource.h"

#include "shellhelpers.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct FixedTime
{
    bool fixed = false;
    qint64 msecsSinceEpoch = 0;
    quint64 uptime = 0;
};

QMutex g_mutex;
FixedTime g_fixed;

// The local date-time of a moment at which the zone is `offset` seconds
// east of UTC. Outside the years it reads the zone data for, the toolkit
// guesses its own offset; where its wall clock differs, the offset given holds.
QDateTime localWithOffset(qint64 msecsSinceEpoch, int offset)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    static const QDate epoch(1970, 1, 1);
    const qint64 shown = epoch.daysTo(local.date()) * 86400000 + local.time().msecsSinceStartOfDay();
    if (shown == msecsSinceEpoch + qint64(offset) * 1000)
        return local;
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, offset);
}

} // namespace

QDateTime ZcTimeSource::now()
{
    const qint64 msecs = currentMSecsSinceEpoch();
    return localWithOffset(msecs, utcOffsetAt(msecs));
}

QDateTime ZcTimeSource::localAt(qint64 msecsSinceEpoch)
{
    // The other pass lies as far away as the offsets differ, and a day
    // either side shows the offset in force across any change near it.
    const int offset = utcOffsetAt(msecsSinceEpoch);
    for (const qint64 probe : {msecsSinceEpoch - 86400000, msecsSinceEpoch + 86400000}) {
        const int other = utcOffsetAt(probe);
        if (other != offset && utcOffsetAt(msecsSinceEpoch + qint64(offset - other) * 1000) == other)
            return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, offset);
    }
    return localWithOffset(msecsSinceEpoch, offset);
}

int ZcTimeSource::utcOffsetAt(qint64 msecsSinceEpoch)
{
    const qint64 secs = msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : -((999 - msecsSinceEpoch) / 1000);
    return int(localUtcOffsetAt(secs));
}

QDate ZcTimeSource::today()
{
    return now().date();
}

qint64 ZcTimeSource::currentMSecsSinceEpoch()
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_fixed.fixed)
            return g_fixed.msecsSinceEpoch;
    }
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 ZcTimeSource::localWallMsecs()
{
    const qint64 msecs = currentMSecsSinceEpoch();
    return msecs + qint64(utcOffsetAt(msecs)) * 1000;
}

quint64 ZcTimeSource::uptimeMsecs()
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_fixed.fixed)
            return g_fixed.uptime;
    }
    return systemUptimeMsecs();
}

QTime ZcTimeSource::uptime(int* days)
{
    return uptimeTimeOfDay(uptimeMsecs(), days);
}

void ZcTimeSource::setFixed(const QDateTime& dateTime)
{
    QMutexLocker lock(&g_mutex);
    if (!g_fixed.fixed)
        g_fixed.uptime = 0;
    g_fixed.fixed = true;
    g_fixed.msecsSinceEpoch = dateTime.toMSecsSinceEpoch();
}

void ZcTimeSource::advance(qint64 msecs)
{
    QMutexLocker lock(&g_mutex);
    if (!g_fixed.fixed)
        return;
    g_fixed.msecsSinceEpoch += msecs;
    if (msecs > 0)
        g_fixed.uptime += quint64(msecs);
}

void ZcTimeSource::setFixedUptime(quint64 msecs)
{
    QMutexLocker lock(&g_mutex);
    g_fixed.uptime = msecs;
}

bool ZcTimeSource::isFixed()
{
    QMutexLocker lock(&g_mutex);
    return g_fixed.fixed;
}

void ZcTimeSource::reset()
{
    QMutexLocker lock(&g_mutex);
    g_fixed = FixedTime();
}
