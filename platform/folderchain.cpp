#include "folderchain.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start of a small file of /proc; empty when it cannot be read.
QByteArray procText(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text(16384, Qt::Uninitialized);
    int size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(fd, text.data() + size, size_t(text.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            size = 0;
        if (got <= 0)
            break;
        size += int(got);
    }
    ::close(fd);
    text.resize(size);
    return text;
}

// How this process's user namespace shows ids of one kind (users or groups):
// the lines of its map (the id inside, the id outside, how many) and the
// id shown for an id it does not map.
struct IdView
{
    struct Range
    {
        qint64 inside;
        qint64 outside;
        qint64 count;
    };
    QList<Range> ranges;
    qint64 overflow = -1;
    // In a user namespace of its own (the first namespace maps every id to itself).
    bool inNamespace = false;

    // The id outside the namespace; -1 when it is not mapped.
    qint64 outside(qint64 id) const
    {
        if (!inNamespace)
            return id;
        for (const Range& range : ranges) {
            if (id >= range.inside && id - range.inside < range.count)
                return range.outside + (id - range.inside);
        }
        return -1;
    }
};

// Without a readable map every id counts as itself.
IdView idView(const char* overflowFile, const char* mapFile)
{
    IdView view;
    bool ok = false;
    view.overflow = procText(overflowFile).trimmed().toLongLong(&ok);
    if (!ok || view.overflow < 0)
        view.overflow = -1;
    for (const QByteArray& line : procText(mapFile).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 3)
            continue;
        bool inside = false, outside = false, count = false;
        const IdView::Range range{fields.at(0).toLongLong(&inside), fields.at(1).toLongLong(&outside),
                                  fields.at(2).toLongLong(&count)};
        if (inside && outside && count && range.count > 0)
            view.ranges.append(range);
    }
    const bool identity = view.ranges.size() == 1 && view.ranges.first().inside == 0
        && view.ranges.first().outside == 0 && view.ranges.first().count == 4294967295LL;
    view.inNamespace = !view.ranges.isEmpty() && !identity;
    return view;
}

const IdView& userIds()
{
    static const IdView view = idView("/proc/sys/kernel/overflowuid", "/proc/self/uid_map");
    return view;
}

const IdView& groupIds()
{
    static const IdView view = idView("/proc/sys/kernel/overflowgid", "/proc/self/gid_map");
    return view;
}

// Links followed before a walk gives up (as the kernel does).
const int kMaxLinks = 40;

QByteArray parentOf(const QByteArray& folder)
{
    const int slash = folder.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : folder.left(slash);
}

// Walks the absolute `path` link by link as the kernel would: each folder
// that holds a link followed is added to *holders, and the result is where
// the path leads, no link left in it (its deepest existing part when the
// rest is missing: the rest is made there). Empty when the links loop.
QByteArray walkLinks(const QByteArray& path, QList<QByteArray>* holders)
{
    QList<QByteArray> pending = path.split('/');
    QByteArray current("/");
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            current = parentOf(current);
            continue;
        }
        const QByteArray next = current == "/" ? '/' + part : current + '/' + part;
        struct stat status;
        if (::lstat(next.constData(), &status) != 0)
            return current;
        if (!S_ISLNK(status.st_mode)) {
            current = next;
            continue;
        }
        char target[PATH_MAX];
        const ssize_t size = ::readlink(next.constData(), target, sizeof target);
        if (++links > kMaxLinks || size <= 0 || size >= ssize_t(sizeof target))
            return QByteArray();
        if (!holders->contains(current))
            holders->append(current);
        if (target[0] == '/')
            current = "/";
        pending = QByteArray(target, int(size)).split('/') + pending;
    }
    return current;
}

// Whether another user may change `folder` (a path without links) or swap
// it: it or a folder above it, up to the first of the system's, is another
// user's, or is the system's and open to others. The user's own
// folders on the way are the user's to mend. *culprit is that folder.
bool othersMayChange(QByteArray folder, QByteArray* culprit, uid_t* owner)
{
    const uid_t self = ::getuid();
    for (int depth = 0; depth < PATH_MAX / 2; ++depth) {
        struct stat status;
        if (::lstat(folder.constData(), &status) != 0)
            return false;
        if (status.st_uid != self && (!ownedBySystem(status) || openToOthers(status))) {
            *culprit = folder;
            *owner = status.st_uid;
            return true;
        }
        if (status.st_uid != self || folder == "/")
            return false;
        folder = parentOf(folder);
    }
    return false;
}

} // namespace

bool ownedBySystem(const struct stat& status)
{
    if (status.st_uid == 0)
        return true;
    const IdView& users = userIds();
    if (!users.inNamespace)
        return false;
    // An owner the namespace does not map, or one of the ids it maps besides
    // the user's own: those are the subordinate ids its maker was given.
    if (qint64(status.st_uid) == users.overflow)
        return true;
    const qint64 outside = users.outside(status.st_uid);
    return outside >= 0 && outside != users.outside(::getuid());
}

bool openToOthers(const struct stat& status)
{
    if ((status.st_mode & S_ISVTX) != 0)
        return false;
    if ((status.st_mode & S_IWOTH) != 0)
        return true;
    // A group is closed only when known to be root's: in a user namespace
    // the overflow group may be anyone's.
    return (status.st_mode & S_IWGRP) != 0 && groupIds().outside(status.st_gid) != 0;
}

bool foreignFolderOnTheWay(const QByteArray& path, QByteArray* culprit, uid_t* owner)
{
    QList<QByteArray> judged;
    const QByteArray real = walkLinks(path, &judged);
    // Links that loop: nothing can be made or read there.
    if (real.isEmpty())
        return false;
    // The path itself, when there, is the user's alone (root's too).
    struct stat status;
    if (::stat(path.constData(), &status) == 0 && status.st_uid != ::getuid()) {
        *culprit = real;
        *owner = status.st_uid;
        return true;
    }
    judged.prepend(real);
    for (const QByteArray& folder : qAsConst(judged)) {
        if (othersMayChange(folder, culprit, owner))
            return true;
    }
    return false;
}
