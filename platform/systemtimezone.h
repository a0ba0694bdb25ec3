#ifndef SYSTEMTIMEZONE_H
#define SYSTEMTIMEZONE_H

// Stand-in for the time-zone change notice Windows broadcasts.
//
// Linux: libc reads the system's time zone (/etc/localtime, or the file a
// TZ of the form ":/path" names) once per process, so a zone chosen while the
// program runs shows nowhere until it is read again. followSystemTimeZone()
// looks at that file (a stat and a readlink) when a watch on it saw a change
// (every time when no watch can be made) and, when it changed since the last
// call, has libc read it again; local times follow the new zone from then on.
// True when it changed. The first call only notes the file. A TZ naming a
// zone or a rule keeps its zone: false. GUI thread.
bool followSystemTimeZone();

#endif
