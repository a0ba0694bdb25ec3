#include "detachedread.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child says, in order: Opened (or a failure), then the end.
struct ZsReport
{
    int kind = 0; // a ZeResult, or kOpened
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 modifiedNs = 0;
    qint64 changed = 0;
    qint64 changedNs = 0;
};

const int kOpened = 100;
const int kOut = 3;
const int kReport = 4;
const int kGo = 5;

// In the child only system calls: the parent had other threads.
void say(const ZsReport& report)
{
    const char* data = reinterpret_cast<const char*>(&report);
    size_t left = sizeof report;
    while (left > 0) {
        const ssize_t put = ::write(kReport, data, left);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        data += put;
        left -= size_t(put);
    }
}

[[noreturn]] void end(int kind)
{
    ZsReport report;
    report.kind = kind;
    say(report);
    ::_exit(0);
}

[[noreturn]] void child(const char* path, qint64 maxBytes, int out, int report, int go)
{
    // Only the three descriptors are kept, moved to 3, 4 and 5: no lock,
    // pipe or terminal of the process stays with a child that may outlive it.
    const int moved[3] = {::fcntl(out, F_DUPFD_CLOEXEC, 10), ::fcntl(report, F_DUPFD_CLOEXEC, 10),
                          ::fcntl(go, F_DUPFD_CLOEXEC, 10)};
    if (moved[0] < 0 || moved[1] < 0 || moved[2] < 0 || ::dup2(moved[0], kOut) != kOut
        || ::dup2(moved[1], kReport) != kReport || ::dup2(moved[2], kGo) != kGo)
        ::_exit(1);
    ::close(0);
    ::close(1);
    ::close(2);
    if (::syscall(SYS_close_range, kGo + 1, ~0U, 0) != 0) {
        for (int fd = kGo + 1; fd < 65536; ++fd)
            ::close(fd);
    }
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        end(DetachedRead::NotAFile);
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        end(DetachedRead::NotAFile);
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        end(DetachedRead::NotAFile);
    ZsReport opened;
    opened.kind = kOpened;
    opened.device = qint64(st.st_dev);
    opened.inode = qint64(st.st_ino);
    opened.size = qint64(st.st_size);
    opened.modified = qint64(st.st_mtim.tv_sec);
    opened.modifiedNs = qint64(st.st_mtim.tv_nsec);
    opened.changed = qint64(st.st_ctim.tv_sec);
    opened.changedNs = qint64(st.st_ctim.tv_nsec);
    say(opened);
    char answer = 0;
    while (::read(kGo, &answer, 1) < 0 && errno == EINTR) {
    }
    if (answer != 1)
        ::_exit(0);
    static char chunk[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            end(DetachedRead::NotReadable);
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes)
            end(DetachedRead::TooLarge);
        const char* data = chunk;
        ssize_t left = got;
        while (left > 0) {
            const ssize_t put = ::write(kOut, data, size_t(left));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                end(DetachedRead::NotWritten);
            data += put;
            left -= put;
        }
    }
    end(DetachedRead::Copied);
}

bool hear(int fd, ZsReport* report)
{
    char* data = reinterpret_cast<char*>(report);
    size_t left = sizeof *report;
    while (left > 0) {
        const ssize_t got = ::read(fd, data, left);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        left -= size_t(got);
    }
    return true;
}

void sendGo(int fd, char value)
{
    while (::write(fd, &value, 1) < 0 && errno == EINTR) {
    }
}

}

namespace DetachedRead {

ZeResult copy(const QString& path, qint64 maxBytes, int out, const Proceed& proceed)
{
    if (path.isEmpty())
        return NotAFile;
    const QByteArray native = QFile::encodeName(path);
    int report[2];
    int go[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return NotReadable;
    if (::pipe2(go, O_CLOEXEC) != 0) {
        ::close(report[0]);
        ::close(report[1]);
        return NotReadable;
    }
    const pid_t pid = ::fork();
    if (pid == 0)
        child(native.constData(), maxBytes, out, report[1], go[0]);
    ::close(report[1]);
    ::close(go[0]);
    if (pid < 0) {
        ::close(report[0]);
        ::close(go[1]);
        return NotReadable;
    }
    // A child that never answers holds this thread in a read of a pipe,
    // which the end of the process cuts; then the child is no one's.
    ZsReport said;
    ZeResult result = NotReadable;
    if (hear(report[0], &said)) {
        if (said.kind != kOpened) {
            result = ZeResult(said.kind);
        } else if (said.size > maxBytes) {
            result = TooLarge;
        } else {
            const QByteArray identity = QByteArray::number(said.device) + ':' + QByteArray::number(said.inode) + ':'
                + QByteArray::number(said.size) + ':' + QByteArray::number(said.modified) + '.'
                + QByteArray::number(said.modifiedNs) + ':' + QByteArray::number(said.changed) + '.'
                + QByteArray::number(said.changedNs);
            if (proceed && !proceed(identity, said.size)) {
                result = Stopped;
            } else {
                sendGo(go[1], 1);
                result = hear(report[0], &said) ? ZeResult(said.kind) : NotReadable;
            }
        }
    }
    // Told to stop, or at its end: it ends at once.
    ::close(go[1]);
    ::close(report[0]);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return result;
}

QImage readPicture(const QString& path, int maxSide, qint64 maxBytes)
{
    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0)
        return QImage();
    QFile held;
    if (!held.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    if (copy(path, maxBytes, fd) != Copied || ::lseek(fd, 0, SEEK_SET) != 0)
        return QImage();
    QByteArray bytes = held.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind of picture from the name's suffix first, as for a file.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return QImage();
    return reader.read();
}

}
