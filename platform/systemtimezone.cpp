/*
 * Lets libc pick up a changed zone file without restarting. followSystemTimeZone picks the file
 * from TZ, asks a watch whether it may have changed, then compares a stat and readlink snapshot
 * with the one kept in lastSeen. A differing snapshot after the first is counted in s_changes, and
 * TZ is flipped and restored so libc reads the file again. keepSystemTimeZone fixes TZ first and
 * takes the first snapshot.
 */
#include "systemtimezone.h"

#include <QByteArray>
#include <QtGlobal>

#include "zczonefilewatch.h"

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ZsZoneFile
{
    bool known = false;
    QByteArray path;
    QByteArray target; // where a link points
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;

    bool operator==(const ZsZoneFile& other) const
    {
        return known == other.known && path == other.path && target == other.target && device == other.device
            && inode == other.inode && size == other.size && modified == other.modified;
    }
};

ZsZoneFile& lastSeen()
{
    static ZsZoneFile seen;
    return seen;
}

quint64 s_changes = 0;

// Snapshot of path: the link target when path is a symbolic link, plus device, inode, size and
// nanosecond modification time of what it resolves to. known stays false when stat fails, so a
// vanished file differs from any existing one.
ZsZoneFile look(const QByteArray& path)
{
    ZsZoneFile file;
    file.path = path;
    char buffer[4096];
    const ssize_t n = ::readlink(path.constData(), buffer, sizeof(buffer));
    if (n > 0)
        file.target = QByteArray(buffer, int(n));
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        file.known = true;
        file.device = st.st_dev;
        file.inode = st.st_ino;
        file.size = st.st_size;
        file.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return file;
}

} // namespace

bool followSystemTimeZone()
{
    const bool tzSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray tz = qgetenv("TZ");
    QByteArray path;
    if (!tzSet || tz.isEmpty())
        path = QByteArrayLiteral("/etc/localtime");
    else if (tz.startsWith(":/"))
        path = tz.mid(1);
    else
        return false;

    static ZcZoneFileWatch watch;
    if (!watch.maybeChanged(path))
        return false;
    const ZsZoneFile now = look(path);
    ZsZoneFile& seen = lastSeen();
    // An empty path marks the never-filled snapshot: the first call only stores it and reports no
    // change.
    const bool first = seen.path.isEmpty();
    if (!first && now == seen)
        return false;
    seen = now;
    if (first)
        return false;

    // libc reads its zone again only when TZ reads differently than before.
    qputenv("TZ", QByteArrayLiteral("UTC0"));
    ::tzset();
    if (tzSet)
        qputenv("TZ", tz);
    else
        qunsetenv("TZ");
    ::tzset();
    ++s_changes;
    return true;
}

void keepSystemTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    ::tzset();
    followSystemTimeZone();
}

quint64 systemTimeZoneChanges()
{
    return s_changes;
}
