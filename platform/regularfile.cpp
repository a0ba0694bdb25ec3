#include "regularfile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file opened from a descriptor that still answers to its name: picture
// readers take the kind of picture from the name's suffix.
class NamedFile : public QFile
{
public:
    explicit NamedFile(const QString& name) : m_name(name) {}
    QString fileName() const override { return m_name; }

private:
    QString m_name;
};

}

namespace RegularFile {

int open(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const QByteArray native = QFile::encodeName(path);
    // Looked at before the open: opening a device can do something by itself.
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    // Not blocking, should it have become a FIFO since.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::unique_ptr<QFile> openFile(const QString& path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        auto resource = std::make_unique<QFile>(path);
        return resource->open(QIODevice::ReadOnly) ? std::move(resource) : nullptr;
    }
    const int fd = open(path);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<QFile> file = std::make_unique<NamedFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

bool readAll(const QString& path, qint64 maxBytes, QByteArray* bytes, int* error)
{
    bytes->clear();
    maxBytes = qBound<qint64>(0, maxBytes, qint64(1) << 30);
    const auto failed = [error](int code) {
        if (error)
            *error = code;
        return false;
    };
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failed(path.isEmpty() ? ENOENT : errno);
    if (!S_ISREG(st.st_mode))
        return failed(S_ISDIR(st.st_mode) ? EISDIR : ENODEV);
    if (st.st_size > maxBytes)
        return failed(EFBIG);
    const int fd = open(path);
    if (fd < 0)
        return failed(errno ? errno : ENODEV);
    // A file that grew since is read no further than one byte past the bound.
    QByteArray read(int(qMin<qint64>(maxBytes + 1, qMax<qint64>(st.st_size, 4096))), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == read.size()) {
            if (used > maxBytes)
                break;
            read.resize(int(qMin<qint64>(maxBytes + 1, qint64(read.size()) * 2)));
        }
        const ssize_t n = ::read(fd, read.data() + used, size_t(read.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return failed(code);
        }
        if (n == 0)
            break;
        used += n;
    }
    ::close(fd);
    if (used > maxBytes)
        return failed(EFBIG);
    read.truncate(int(used));
    *bytes = read;
    return true;
}

bool isAnotherUsersFile(uint fileOwner, uint folderOwner, uint folderMode)
{
    const uint me = uint(::geteuid());
    if (fileOwner == me || fileOwner == 0)
        return false;
    // Besides the file's owner, only the folder's owner, this user or the
    // system can have put it in a folder that none else may write to.
    if ((folderMode & (S_IWGRP | S_IWOTH)) != 0)
        return true;
    return folderOwner != fileOwner && folderOwner != me && folderOwner != 0;
}

bool isReadable(const QString& path)
{
    return openFile(path) != nullptr;
}

QImage readPicture(const QString& path, int maxSide)
{
    const std::unique_ptr<QFile> file = openFile(path);
    if (!file)
        return QImage();
    QImageReader reader(file.get());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return QImage();
    return reader.read();
}

}
