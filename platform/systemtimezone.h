#ifndef SYSTEMTIMEZONE_H
#define SYSTEMTIMEZONE_H

#include <QtGlobal>

// Stand-in for the time-zone change notice Windows broadcasts.
//
// Linux: libc reads the system's time zone (/etc/localtime, or the file a
// TZ of the form ":/path" names) and, while TZ is unset, looks at that file
// again (a stat) at nearly every local-time conversion. keepSystemTimeZone()
// makes it keep the zone it read: from then on a zone chosen while the
// program runs shows only once followSystemTimeZone() has seen it.
// followSystemTimeZone() looks at that file (a stat and a readlink) when a
// watch on it saw a change (every time when no watch can be made) and, when
// it changed since the last call, has libc read it again; local times follow
// the new zone from then on. True when it changed. The first call only notes
// the file. A TZ naming a zone or a rule keeps its zone: false. GUI thread.
bool followSystemTimeZone();

// Sets TZ to ":/etc/localtime" when it is unset (the same zone, read once)
// and notes the file. First thing in main, before any other thread runs.
void keepSystemTimeZone();

// How many changes followSystemTimeZone() has followed: whoever keeps local
// times compares it with the count it saw when it made them.
quint64 systemTimeZoneChanges();

#endif
