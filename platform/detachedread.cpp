#include "detachedread.h"

#include "zcpathjobs.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <vector>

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
const int kReport = ZcPathJobs::kChildChannel; // both ways: the child's words, its steps, and go
const int kData = ZcPathJobs::kChildExtra;

// The child reads in small pieces without read-ahead first, so that a slow
// share answers each in time; while reads answer quickly the pieces grow and
// read-ahead comes back, so that a share with slow requests is asked few.
const size_t kFirstPiece = 16 * 1024;
const size_t kLargestPiece = 1024 * 1024;
const qint64 kQuickReadMsecs = 250;
const qint64 kSlowReadMsecs = 1000;
// What the caller takes from the pipe at once.
const size_t kChunk = 64 * 1024;

qint64 monotonicMsecs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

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

// The bytes end before the last word.
[[noreturn]] void end(int kind)
{
    ::close(kData);
    ZsReport report;
    report.kind = kind;
    say(report);
    ::_exit(0);
}

// The child: the path is the first string, the most bytes the first number.
// Only the pipe and the socket are open (as kData and kReport).
void child(const ZcPathJobs::ZsChildArgs& args)
{
    const char* const path = args.string(0);
    const qint64 maxBytes = args.numbers[0];
    // Found and opened on one road, its steps told to the job.
    const int fd = ZcPathJobs::openThrough(kReport, path, O_RDONLY | O_NONBLOCK | O_NOCTTY, S_IFREG);
    if (fd < 0)
        end(errno == ELOOP ? DetachedRead::LinkLoop : DetachedRead::NotAFile);
    ZcPathJobs::signOfLife(kReport);
    struct stat st;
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
    while (::read(kReport, &answer, 1) < 0 && errno == EINTR) {
    }
    if (answer != 1)
        ::_exit(0);
    void* room = ::mmap(nullptr, kLargestPiece, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        end(DetachedRead::NotReadable);
    char* const chunk = static_cast<char*>(room);
    size_t piece = kFirstPiece;
    bool ahead = false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    qint64 total = 0;
    for (;;) {
        const qint64 asked = monotonicMsecs();
        const ssize_t got = ::read(fd, chunk, piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            end(DetachedRead::NotReadable);
        if (got == 0)
            break;
        const qint64 took = monotonicMsecs() - asked;
        if (took < kQuickReadMsecs && size_t(got) == piece) {
            if (!ahead)
                ahead = ::posix_fadvise(fd, 0, 0, POSIX_FADV_NORMAL) == 0;
            else if (piece < kLargestPiece)
                piece *= 2;
        } else if (took > kSlowReadMsecs) {
            if (piece > kFirstPiece)
                piece /= 2;
            else if (ahead)
                ahead = ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM) != 0;
        }
        total += got;
        if (total > maxBytes)
            end(DetachedRead::TooLarge);
        const char* bytes = chunk;
        ssize_t left = got;
        while (left > 0) {
            const ssize_t put = ::write(kData, bytes, size_t(left));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                ::_exit(0); // the reader went
            bytes += put;
            left -= put;
        }
    }
    end(DetachedRead::Copied);
}
ZC_CHILD_WORK(child);

enum ZeHeard { Heard, Closed, Stalled };

// Waits at most kStallMsecs for `fd` to be readable.
ZeHeard awaitAnswer(int fd)
{
    struct pollfd ready = {fd, POLLIN, 0};
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const qint64 left = DetachedRead::kStallMsecs - waited.elapsed();
        if (left < 0)
            return Stalled;
        const int got = ::poll(&ready, 1, int(left));
        if (got > 0)
            return Heard;
        if (got == 0)
            return Stalled;
        if (errno != EINTR)
            return Closed;
    }
}

// The child's next word; its steps on the way are answered.
ZeHeard hear(int fd, ZsReport* report)
{
    for (;;) {
        const ZeHeard heard = awaitAnswer(fd);
        if (heard != Heard)
            return heard;
        alignas(8) char said[sizeof(ZsReport) + 8];
        const ssize_t got = ::recv(fd, said, sizeof said, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Closed;
        ZcPathJobs::stillAnswering();
        if (ZcPathJobs::answerStep(fd, said, size_t(got)))
            continue;
        if (got != ssize_t(sizeof *report))
            return Closed;
        std::memcpy(report, said, sizeof *report);
        return Heard;
    }
}

// The bytes of the child's pipe into `out` up to its end; at most maxBytes.
DetachedRead::ZeResult pour(int data, int out, qint64 maxBytes)
{
    std::vector<char> buffer(kChunk);
    char* const chunk = buffer.data();
    qint64 total = 0;
    for (;;) {
        const ZeHeard heard = awaitAnswer(data);
        if (heard == Stalled)
            return DetachedRead::NotAnswered;
        if (heard == Closed)
            return DetachedRead::NotReadable;
        const ssize_t got = ::read(data, chunk, kChunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return DetachedRead::NotReadable;
        if (got == 0)
            return DetachedRead::Copied;
        ZcPathJobs::stillAnswering();
        if (!ZcPathJobs::isWanted())
            return DetachedRead::Stopped; // its caller gave it up
        total += got;
        if (total > maxBytes)
            return DetachedRead::TooLarge;
        if (!DetachedRead::writeAll(out, chunk, got))
            return DetachedRead::NotWritten;
    }
}

void sendGo(int fd, char value)
{
    while (::send(fd, &value, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

}

namespace DetachedRead {

ZeResult copy(const QString& path, qint64 maxBytes, int out, const Proceed& proceed)
{
    if (path.isEmpty())
        return NotAFile;
    ZcPathJobs::ZsChildArgs args;
    args.numbers[0] = maxBytes;
    if (!args.add(QFile::encodeName(path)))
        return NotAFile;
    int data[2];
    if (::pipe2(data, O_CLOEXEC) != 0)
        return NotReadable;
    const int report = ZcPathJobs::startChild(child, args, data[1]);
    ::close(data[1]);
    if (report < 0) {
        ::close(data[0]);
        return NotReadable;
    }
    ZsReport said;
    ZeResult result = NotReadable;
    ZeHeard heard = hear(report, &said);
    if (heard == Heard) {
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
                sendGo(report, 1);
                result = pour(data[0], out, maxBytes);
                // The end of the bytes, then the child's last word.
                if (result == Copied) {
                    heard = hear(report, &said);
                    result = heard == Heard ? ZeResult(said.kind) : heard == Stalled ? NotAnswered : NotReadable;
                }
            }
        }
    } else if (heard == Stalled) {
        result = NotAnswered;
    }
    // Told to stop, or at its end: it ends at once (its pipe and socket
    // gone), or once its file system lets it.
    ::close(data[0]);
    ZcPathJobs::holdChannel(report);
    return result;
}

QImage readPicture(const QString& path, int maxSide, qint64 maxBytes, ZePictureProblem* problem)
{
    ZePictureProblem unused;
    ZePictureProblem& why = problem ? *problem : unused;
    why = PictureNotRead;
    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0)
        return QImage();
    QFile held;
    if (!held.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    const ZeResult copied = copy(path, maxBytes, fd);
    if (copied == NotAnswered)
        why = PictureNotAnswered;
    else if (copied == LinkLoop)
        why = PictureLinkLoop;
    if (copied != Copied || ::lseek(fd, 0, SEEK_SET) != 0)
        return QImage();
    QByteArray bytes = held.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The kind of picture from the name's suffix first, as for a file.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    const QSize size = reader.size();
    if (!size.isValid())
        return QImage();
    if (size.width() > maxSide || size.height() > maxSide) {
        why = PictureOversized;
        return QImage();
    }
    const QImage image = reader.read();
    if (!image.isNull())
        why = PictureRead;
    return image;
}


bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= put;
    }
    return true;
}

}
