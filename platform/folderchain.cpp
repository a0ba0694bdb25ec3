#include "folderchain.h"

#include <QList>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
// it: it or a folder above it, up to the first of root's, is another user's,
// or is root's and open to others without the sticky bit. The user's own
// folders on the way are the user's to mend. *culprit is that folder.
bool othersMayChange(QByteArray folder, QByteArray* culprit, uid_t* owner)
{
    const uid_t self = ::getuid();
    for (int depth = 0; depth < PATH_MAX / 2; ++depth) {
        struct stat status;
        if (::lstat(folder.constData(), &status) != 0)
            return false;
        const bool openToOthers = (status.st_mode & 022) != 0 && (status.st_mode & S_ISVTX) == 0;
        if (status.st_uid != self && (status.st_uid != 0 || openToOthers)) {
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
