#ifndef ZCTIMESOURCE_H
#define ZCTIMESOURCE_H

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>

// The one source of the present for the whole program: the local date-time
// and the system's uptime. Tests fix it and move it on; the program reads the
// system clock through it. GUI thread and workers alike (reads are cheap).
class ZcTimeSource
{
public:
    // The present local date-time (system clock unless fixed); like localAt,
    // with the zone's offset where the toolkit's reading of the zone differs.
    static QDateTime now();
    static QDate today();
    static qint64 currentMSecsSinceEpoch();
    // The local date-time at a moment, which gives the moment back: a local
    // time, but where the clocks went back and the wall clock shows the time
    // twice, the wall clock with its offset from UTC. A local time there can
    // read as the other pass (where both passes are standard time, it does).
    // Far from 1970 the toolkit guesses the zone's offset: where its wall
    // clock differs, the date-time has the zone's offset too.
    static QDateTime localAt(qint64 msecsSinceEpoch);
    // The local zone's offset from UTC at a moment, in seconds east; 0 when
    // it cannot be told.
    static int utcOffsetAt(qint64 msecsSinceEpoch);
    // The present local wall time as milliseconds since 1970-01-01 00:00 of
    // the local calendar: now()'s date and time as one number, without
    // building a date-time (no look at the zone file; cheap enough for every
    // wake of the clock).
    static qint64 localWallMsecs();
    // Milliseconds since boot, 64-bit (never wraps).
    static quint64 uptimeMsecs();
    // The uptime: whole days into *days (when not null), the rest as a time of day.
    static QTime uptime(int* days = nullptr);

    // Test seam: from now on the present is `dateTime` (uptime goes with it).
    static void setFixed(const QDateTime& dateTime);
    // Test seam: moves a fixed present (and uptime) on by `msecs`; a backward
    // step moves the wall clock only, as a manual change would.
    static void advance(qint64 msecs);
    // Test seam: sets the uptime of a fixed present.
    static void setFixedUptime(quint64 msecs);
    static bool isFixed();
    // Back to the system clock.
    static void reset();
};

#endif
