#ifndef ZSTIMEZONEENTRY_H
#define ZSTIMEZONEENTRY_H

#include "zctimezone.h"

#include <QPair>
#include <QString>

// One extra time-zone line of the taskbar clock: the caption the user typed and
// the zone whose time it shows. Each entry owns its own zone object; copying an
// entry makes a new zone (without parent) with the same id. Outside the clock's
// options an entry travels in plain form, the pair (label, zone id).
struct ZsTimezoneEntry
{
    QString label;
    ZcTimeZone zone;

    // The default entry: empty label, zone 0 ("Local Time").
    ZsTimezoneEntry()
        : zone(0)
    {
    }

    ZsTimezoneEntry(const QString& label, int zoneId)
        : label(label)
        , zone(zoneId)
    {
    }

    explicit ZsTimezoneEntry(const QPair<QString, int>& plain)
        : label(plain.first)
        , zone(plain.second)
    {
    }

    QPair<QString, int> toPair() const { return qMakePair(label, zone.id()); }

    // Equal labels (exact, case-sensitive) and equal zone ids.
    bool operator==(const ZsTimezoneEntry& other) const
    {
        return label == other.label && zone.id() == other.zone.id();
    }
    bool operator!=(const ZsTimezoneEntry& other) const { return !(*this == other); }
};

#endif
