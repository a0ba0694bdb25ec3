#ifndef ZCZONEFILEWATCH_H
#define ZCZONEFILEWATCH_H

#include <QByteArray>

// Tells without a look at a zone file whether it may have changed: inotify
// watches on the file (where a link points) and on its folder (a link put
// anew, a file renamed over it) are read without waiting. The watch is part
// of no event loop, so it wakes nobody. Without watches every call is a
// "maybe", as is the first call for a path.
class ZcZoneFileWatch
{
public:
    ZcZoneFileWatch() = default;
    ~ZcZoneFileWatch();
    ZcZoneFileWatch(const ZcZoneFileWatch&) = delete;
    ZcZoneFileWatch& operator=(const ZcZoneFileWatch&) = delete;

    bool maybeChanged(const QByteArray& path);

private:
    void arm(const QByteArray& path);

    int m_fd = -1;
    int m_folderWatch = -1;
    int m_fileWatch = -1;
    bool m_armed = false;
    QByteArray m_path;
    QByteArray m_name;
};

#endif
