#include "zcsoundcopy.h"

#include "regularfile.h"
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ZsHeld
{
    ZcSoundCopy* copy = nullptr;
    std::weak_ptr<ZcSoundCopy> weak;
};

struct ZsCopies
{
    QMutex mutex;
    QHash<QByteArray, ZsHeld> whole; // by the source's identity
    QSet<QString> files;             // every copy of this process on the disk
    bool ended = false;
};

// Never destroyed: a read that ends while the process ends still finds it.
ZsCopies& copies()
{
    static ZsCopies* state = new ZsCopies;
    return *state;
}

struct ZsEndSweep
{
    ~ZsEndSweep() { ZcSoundCopy::removeAll(); }
} endSweep;

const char kPrefix[] = "sound-";
const int kRandomChars = 6;

QString randomName()
{
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1String(kPrefix);
    for (int i = 0; i < kRandomChars; ++i)
        name += QLatin1Char(chars[QRandomGenerator::global()->bounded(int(sizeof(chars) - 1))]);
    return name;
}

QByteArray identityOf(const QFile& file, const QString& source)
{
    struct stat st;
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return "resource:" + source.toUtf8() + ':' + QByteArray::number(file.size());
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
        + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ':' + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_ctim.tv_nsec));
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// A new empty file of this process in `folder`, locked shared; -1 when none
// can be made.
int createLocked(const QString& folder, QString* path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = folder + QLatin1Char('/') + randomName();
        const QByteArray native = QFile::encodeName(name);
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // A start of another instance may have taken it before the lock.
        if (::flock(fd, LOCK_SH) == 0 && sameFile(fd, native)) {
            *path = name;
            return fd;
        }
        ::close(fd);
    }
    return -1;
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

ZcSoundCopy::ZcSoundCopy(const QString& path, int fd)
    : m_path(path)
    , m_fd(fd)
{
}

ZcSoundCopy::~ZcSoundCopy()
{
    ZsCopies& state = copies();
    {
        QMutexLocker locker(&state.mutex);
        const auto held = state.whole.constFind(m_identity);
        if (!m_identity.isEmpty() && held != state.whole.constEnd() && held->copy == this)
            state.whole.remove(m_identity);
        if (state.files.remove(m_path))
            ::unlink(QFile::encodeName(m_path).constData());
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

QString ZcSoundCopy::folder()
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

std::shared_ptr<ZcSoundCopy> ZcSoundCopy::make(const QString& source, qint64 maxBytes, ZeResult* result)
{
    *result = NotAFile;
    const std::unique_ptr<QFile> file = RegularFile::openFile(source);
    if (!file)
        return nullptr;
    const qint64 size = file->size();
    if (size > maxBytes) {
        *result = TooLarge;
        return nullptr;
    }
    const QByteArray identity = identityOf(*file, source);
    ZsCopies& state = copies();
    {
        QMutexLocker locker(&state.mutex);
        if (const std::shared_ptr<ZcSoundCopy> held = state.whole.value(identity).weak.lock()) {
            *result = Made;
            return held;
        }
    }

    *result = NotWritten;
    QString path;
    const int fd = createLocked(folder(), &path);
    if (fd < 0)
        return nullptr;
    std::shared_ptr<ZcSoundCopy> copy(new ZcSoundCopy(path, fd));
    {
        QMutexLocker locker(&state.mutex);
        if (state.ended) {
            ::unlink(QFile::encodeName(path).constData());
            return nullptr;
        }
        state.files.insert(path);
    }
    // The room is taken first: a full folder is known before any byte.
    if (size > 0) {
        const int reserved = ::posix_fallocate(fd, 0, off_t(size));
        if (reserved == ENOSPC || reserved == EDQUOT)
            return nullptr;
    }
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file->read(chunk.data(), chunk.size());
        if (got < 0) {
            *result = NotReadable;
            return nullptr;
        }
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes) {
            *result = TooLarge;
            return nullptr;
        }
        if (!writeAll(fd, chunk.constData(), got))
            return nullptr;
    }
    // A source that shrank since leaves no tail of reserved zeros.
    if (total < size && ::ftruncate(fd, off_t(total)) != 0)
        return nullptr;

    QMutexLocker locker(&state.mutex);
    if (state.ended)
        return nullptr;
    copy->m_identity = identity;
    state.whole.insert(identity, ZsHeld{copy.get(), copy});
    *result = Made;
    return copy;
}

int ZcSoundCopy::removeLeftCopies()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return 0;
    static const QRegularExpression pattern(
        QStringLiteral("^%1[A-Za-z0-9]{%2}$").arg(QLatin1String(kPrefix)).arg(kRandomChars));
    const uid_t me = ::getuid();
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me)
            continue;
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A copy held by a live process (this one too) keeps its lock.
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino
            && opened.st_uid == me && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, native)
            && ::unlink(native.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

void ZcSoundCopy::removeAll()
{
    ZsCopies& state = copies();
    QMutexLocker locker(&state.mutex);
    state.ended = true;
    for (const QString& path : qAsConst(state.files))
        ::unlink(QFile::encodeName(path).constData());
    state.files.clear();
}
