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

} // namespace

QDateTime ZcTimeSource::now()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch());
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
    const qint64 secs = msecs >= 0 ? msecs / 1000 : -((999 - msecs) / 1000);
    return msecs + qint64(localUtcOffsetAt(secs)) * 1000;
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
