#ifndef SHELLHELPERS_H
#define SHELLHELPERS_H

#include <QRect>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <qwindowdefs.h>

// Shell helpers: taskbar layout and geometry, glass frames, uptime, the local
// zone's offsets, the system folder, short path names and the unelevated
// relaunch.
//
// Linux stand-ins:
// - The taskbar is the taskbar companion's strip. Its geometry comes from the
//   record the companion publishes in the runtime folder (publishTaskbarRecord);
//   without one, from the primary screen (full geometry minus available
//   geometry); else a strip of kDefaultTaskbarThickness pixels at the bottom of
//   the primary screen. Never an empty rectangle at the left edge while a screen
//   exists.
// - refreshTaskbarLayout sends WM_MOVE and WM_SIZE with the rectangle of
//   taskbarGeometry to the companion's "Shell_TrayWnd" mailbox (see
//   windowmessages.h); nothing is sent when there is none.
// - Glass (desktop composition) is not available: extendGlassFrame is false.
// - Uptime: 64-bit milliseconds of CLOCK_BOOTTIME, so it does not wrap after
//   49.7 days.
// - Zone offsets come from the C library's local zone (honours TZ).
// - systemDirectory: the value "SystemDirectory" of group [Platform] in the
//   program folder's quillet.ini; by default the program's folder.
// - shortPathName: there are no short names; the path is returned unchanged.
// - Elevation: a process is never elevated (root does not count), so
//   relaunchUnelevated returns false. Test seam: the environment variable
//   QUILLET_SIMULATE_ELEVATED=1 simulates an elevated start whose relaunch is
//   accepted (true; nothing is started).

// The taskbar's rectangle in screen coordinates and the edge it is docked to:
// exactly one of Qt::AlignLeft, Qt::AlignTop, Qt::AlignRight, Qt::AlignBottom,
// or no flag.
struct ZsTaskbarGeometry {
    QRect rect;
    Qt::Alignment edge;
};

// Thickness of the assumed bottom strip when nothing tells where the taskbar is.
constexpr int kDefaultTaskbarThickness = 40;

// Makes the taskbar lay itself out again (WM_MOVE, then WM_SIZE with its
// rectangle). Returns at once when called again while its messages are handled.
void refreshTaskbarLayout();

// The taskbar's rectangle and edge.
ZsTaskbarGeometry taskbarGeometry();

// Makes the whole window glass where the desktop is composed. Not available
// here: always false, the window unchanged.
bool extendGlassFrame(WId window, const QRect& margins);

// Splits an uptime of ms milliseconds: whole days into *days (when days is
// not null), the remainder as a time of day.
QTime uptimeTimeOfDay(quint64 ms, int* days = nullptr);

// The local zone's standard offset from UTC in hours, east positive: the
// smaller of its offsets in January and July.
double utcOffsetHours();

// The correction to add to the standard offset for the local zone's present
// state, in hours (e.g. 1 during summer time); 0 without daylight rules.
// Never negative, also where the zone data marks winter as its summer time.
double daylightBiasHours();

// The system folder; empty when it cannot be determined.
QString systemDirectory();

// The short form of an existing path: the path unchanged.
QString shortPathName(const QString& path);

// When this process runs elevated, has the program started again unelevated;
// true only when that request was accepted.
bool relaunchUnelevated();

// ---- Linux additions ------------------------------------------------------

// The taskbar record: the file "taskbar" in the runtime folder, written by the
// taskbar companion. Four-line text, at most 256 bytes:
//   QuilletTaskbar 1
//   rect <left> <top> <width> <height>
//   edge left|top|right|bottom
//   pid <publisher's process id>
// Width and height are 1..32767, left and top -32768..32767. A record that does
// not parse, or whose publisher no longer runs, is ignored.
// publishTaskbarRecord replaces the record atomically (the publisher is this
// process); false when it cannot be written or the values are out of range.
bool publishTaskbarRecord(const QRect& rect, Qt::Alignment edge);
// Removes the record; true when none is left.
bool clearTaskbarRecord();

// Milliseconds since the machine started (CLOCK_BOOTTIME). Program code asks
// the time source of core, which tests can fix.
quint64 systemUptimeMsecs();

// The local zone's offset from UTC at a moment, in seconds, east positive; 0
// when it cannot be told. The zone as last read: nothing is looked up on disk.
long localUtcOffsetAt(qint64 secsSinceEpoch);

#endif
