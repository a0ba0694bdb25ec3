#include "smalldisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SmallDisk {

namespace {

// Entered before main: a mount namespace joins threads only when they start.
const QString kUnavailable = [] {
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace of its own (%1): run the test as root").arg(std::strerror(errno));
    // Nothing mounted here reaches the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: %1").arg(std::strerror(errno));
    return QString();
}();

// Only folders inside the private HOME.
bool inHome(const QString& folder)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    return kUnavailable.isEmpty() && !qEnvironmentVariableIsEmpty("QUILLET_PRIVATE_HOME")
        && (path == home || path.startsWith(home + '/'));
}

bool isSharedMemory(const QString& folder)
{
    return kUnavailable.isEmpty() && !qEnvironmentVariableIsEmpty("QUILLET_PRIVATE_HOME") && !folder.isEmpty()
        && QDir::cleanPath(QDir(folder).absolutePath()) == QLatin1String(SharedMemory);
}

// The disks laid over the shared-memory folder: only these are taken away,
// never the machine's own mount beneath them.
int sharedMemoryMounts = 0;
int temporaryMounts = 0;

bool isTemporary(const QString& folder)
{
    return kUnavailable.isEmpty() && !qEnvironmentVariableIsEmpty("QUILLET_PRIVATE_HOME") && !folder.isEmpty()
        && QDir::cleanPath(QDir(folder).absolutePath()) == QLatin1String(Temporary);
}

QByteArray native(const QString& path) { return QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())); }

QByteArray filler(const QString& folder) { return native(folder) + "/filler"; }

}

QString unavailable()
{
    return kUnavailable;
}

bool mount(const QString& folder, qint64 bytes, int names)
{
    // The shared-memory folder is open to every user, as the machine's is.
    const bool shared = isSharedMemory(folder);
    if (!(inHome(folder) || shared) || !QDir().mkpath(folder))
        return false;
    QByteArray options = "size=" + QByteArray::number(bytes) + (shared ? ",mode=1777" : ",mode=0700");
    if (names > 0)
        options += ",nr_inodes=" + QByteArray::number(names);
    if (::mount("tmpfs", native(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return false;
    if (shared)
        ++sharedMemoryMounts;
    return true;
}

bool fill(const QString& folder, qint64 leaveBytes)
{
    if (!inHome(folder) && !isSharedMemory(folder))
        return false;
    const int fd = ::open(filler(folder).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, '\0');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    // Then give back whole pages.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t keep = size - off_t((leaveBytes + 4095) / 4096 * 4096);
    const bool ok = full && keep >= 0 && ::ftruncate(fd, keep) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool fillNames(const QString& folder)
{
    if (!inHome(folder) && !isSharedMemory(folder))
        return false;
    const QByteArray names = filler(folder);
    if (::mkdir(names.constData(), 0700) != 0)
        return false;
    // Bounded: a disk without a limit on names is not filled this way.
    for (int n = 0; n < 100000; ++n) {
        const int fd = ::open((names + '/' + QByteArray::number(n)).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
    }
    return false;
}

bool release(const QString& folder)
{
    if (!inHome(folder) && !isSharedMemory(folder))
        return false;
    const QByteArray path = filler(folder);
    if (::unlink(path.constData()) == 0)
        return true;
    return errno == EISDIR && QDir(QFile::decodeName(path)).removeRecursively();
}

namespace {

// A view of `folder` laid over itself with `flags` (MS_RDONLY, MS_NOEXEC).
bool viewOver(const QString& folder, unsigned long flags)
{
    if (!inHome(folder))
        return false;
    const QByteArray path = native(folder);
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
        && ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | flags, nullptr) == 0;
}

}

bool readOnly(const QString& folder)
{
    return viewOver(folder, MS_RDONLY);
}

bool writable(const QString& folder)
{
    return unmount(folder);
}

bool noExec(const QString& folder)
{
    return viewOver(folder, MS_NOEXEC);
}

bool temporaryFolderWithout(const QString& name)
{
    if (!isTemporary(QLatin1String(Temporary)))
        return false;
    // Every folder of the machine's /tmp (the build, the private HOME, the X
    // sockets wherever they are) is opened before the tmpfs hides it and
    // bound back over it after; files and links are left behind.
    QList<QPair<QByteArray, int>> folders;
    for (const QString& entry : entries(QLatin1String(Temporary))) {
        if (entry == name)
            continue;
        const QByteArray path = native(QLatin1String(Temporary) + QLatin1Char('/') + entry);
        const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            folders.append(qMakePair(path, fd));
    }
    bool ok = ::mount("tmpfs", Temporary, "tmpfs", MS_NOSUID | MS_NODEV, "size=67108864,mode=1777") == 0;
    if (ok)
        ++temporaryMounts;
    for (const auto& folder : qAsConst(folders)) {
        const QByteArray source = "/proc/self/fd/" + QByteArray::number(folder.second);
        // A parallel test may have removed its folder since the listing.
        struct stat st;
        const bool gone = ::fstat(folder.second, &st) == 0 && st.st_nlink == 0;
        ok = ok
            && (gone
                || (::mkdir(folder.first.constData(), 0700) == 0
                    && ::mount(source.constData(), folder.first.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0));
        ::close(folder.second);
    }
    return ok;
}

bool unmount(const QString& folder)
{
    if (isTemporary(folder)) {
        // Lazily, with what is bound inside it.
        if (temporaryMounts == 0 || ::umount2(Temporary, MNT_DETACH) != 0)
            return false;
        --temporaryMounts;
        return true;
    }
    if (isSharedMemory(folder)) {
        if (sharedMemoryMounts == 0 || ::umount2(native(folder).constData(), MNT_DETACH) != 0)
            return false;
        --sharedMemoryMounts;
        return true;
    }
    return inHome(folder) && ::umount2(native(folder).constData(), MNT_DETACH) == 0;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}
