/*
 * Writes a file by creating a uniquely named temporary file beside it, writing and syncing it,
 * then renaming it over the target, and finally syncing the folder so the rename itself lasts.
 * writeObstacle separately checks the folder a write would go to, without writing anything. The
 * helpers turn errno into local text (failed also fills *reason and returns false), loop over
 * short writes and resolve symbolic links.
 */
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace WholeFile {

namespace {

// Names tried for the new file before giving up.
const int kTemporaryNameAttempts = 100;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool failed(QString* reason, int error)
{
    if (reason)
        *reason = systemText(error);
    return false;
}

// Retries after EINTR and goes on after partial writes; a write that returns 0 is reported as
// ENOSPC, so the caller gets a meaningful reason.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The file that is replaced: the one a symbolic link names, not the link.
QString replacedFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return fileName;
    const QString canonical = info.canonicalFilePath();
    // A dangling link has no canonical path, so its target path is used and the file is created
    // where the link points.
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

bool write(const QString& fileName, const QByteArray& bytes, ZeMode mode, QString* reason)
{
    if (reason)
        reason->clear();
    const QString path = replacedFile(fileName);
    const QByteArray native = QFile::encodeName(path);
    struct stat existing = {};
    const bool exists = ::stat(native.constData(), &existing) == 0;
    // Only regular files are replaced: a directory reports EISDIR, any other kind EINVAL.
    if (exists && !S_ISREG(existing.st_mode))
        return failed(reason, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    // A file the user may not change is not replaced behind his back.
    if (exists && ::access(native.constData(), W_OK) != 0)
        return failed(reason, errno);

    // Made 0600 unless a new file takes the usual mode (0666 less the umask).
    const mode_t createMode = mode == KeepMode && !exists ? 0666 : 0600;
    QByteArray temporary;
    int fd = -1;
    // The name is the target's name, a dot and a random base-36 number below 0x1000000, for
    // example "notes.txt.2bqk". With O_EXCL and O_NOFOLLOW an existing name or link is never
    // opened, only retried, up to 100 times; any error other than EEXIST stops at once.
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporary = native + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            return failed(reason, errno);
    }
    if (fd < 0)
        return failed(reason, EEXIST);

    const bool keepMode = mode == KeepMode && exists;
    // fchmod copies the existing file's permission bits (07777 masks off the type bits) before any
    // data is written. The chain stops at the first failing step, leaving that step's errno.
    bool ok = (!keepMode || ::fchmod(fd, existing.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // close can still report a delayed write error, so it counts as a failure even after fsync
    // succeeded.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), native.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return failed(reason, error);
    }
    // Syncs the folder that holds the file so the rename, not just the data, reaches the disk.
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    return true;
}

QString writeObstacle(const QString& fileName)
{
    // The nearest folder there is: the one a new file or folder would go in.
    QString path = QFileInfo(fileName).absolutePath();
    // Walks up until a folder exists or the root is reached, whose absolutePath is itself; for
    // /home/u/new/sub/file.txt with only /home/u existing, /home/u is checked.
    while (!QFileInfo::exists(path) && QFileInfo(path).absolutePath() != path)
        path = QFileInfo(path).absolutePath();
    const QByteArray folder = QFile::encodeName(path);
    struct statvfs disk = {};
    if (::statvfs(folder.constData(), &disk) != 0)
        return systemText(errno);
    if (disk.f_flag & ST_RDONLY)
        return systemText(EROFS);
    // The blocks kept for the system count for its administrator.
    if ((::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) == 0)
        return systemText(ENOSPC);
    if (::access(folder.constData(), W_OK) != 0)
        return systemText(errno);
    return QString();
}

}
