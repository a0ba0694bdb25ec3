/*
 * Private copies of sound files are made in the runtime folder, or the temporary folder, with one
 * copy per unchanged source and a bound on the bytes all copies take. make opens an unnamed
 * O_TMPFILE file, or a randomly named one when that fails, and takes a shared lock on it. It has
 * DetachedRead, or copyResource for a compiled-in resource, fill the file through a proceed
 * callback that first looks in the table of whole copies and reserves room. Only then does it give
 * the file a name and record it. One process-wide ZsCopies, guarded by its mutex, is shared by
 * make, the destructor, removeAll and heldBytes. removeLeftCopies deletes files named like copies
 * whose lock no process holds.
 */
#include "zcsoundcopy.h"

#include "detachedread.h"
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

// The raw pointer lets a dying copy see whether the entry is its own: inside its destructor the
// weak pointer has already expired.
struct ZsHeld
{
    // A later copy of the same identity may have replaced the entry, so only the copy named here
    // removes it.
    ZcSoundCopy* copy = nullptr;
    // Weak, so the table never keeps a copy alive; lock() yields a holder to share.
    std::weak_ptr<ZcSoundCopy> weak;
};

struct ZsCopies
{
    QMutex mutex;
    // The key is the identity string the reader passes to proceed, for example "resource:" plus
    // path and size for a resource.
    QHash<QByteArray, ZsHeld> whole; // by the source's identity
    // A name is taken out of this set before it is unlinked, so the destructor and removeAll never
    // both unlink it.
    QSet<QString> files;             // every copy of this process on the disk
    // The sum of m_bytes of live copies, including copies still being written once proceed has
    // accepted them.
    qint64 heldBytes = 0;
    // Set by removeAll; make then names and records nothing more.
    bool ended = false;
};

// Never destroyed: a read that ends while the process ends still finds it.
ZsCopies& copies()
{
    static ZsCopies* state = new ZsCopies;
    return *state;
}

// Its destructor runs in static destruction at a normal exit; a crash skips it, and the next
// start's removeLeftCopies deletes what is left.
struct ZsEndSweep
{
    ~ZsEndSweep() { ZcSoundCopy::removeAll(); }
} endSweep;

const char kPrefix[] = "sound-";
// removeLeftCopies builds its pattern from these two constants, so changing them changes which
// names it deletes.
const int kRandomChars = 6;

QString randomName()
{
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1String(kPrefix);
    for (int i = 0; i < kRandomChars; ++i)
        name += QLatin1Char(chars[QRandomGenerator::global()->bounded(int(sizeof(chars) - 1))]);
    return name;
}

// A compiled-in sound, copied here: it is in memory already.
DetachedRead::ZeResult copyResource(const QString& source, qint64 maxBytes, int fd,
                                    const DetachedRead::Proceed& proceed)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return DetachedRead::NotAFile;
    // The size is checked before proceed, so a file that is too large reserves no room.
    if (file.size() > maxBytes)
        return DetachedRead::TooLarge;
    if (!proceed("resource:" + source.toUtf8() + ':' + QByteArray::number(file.size()), file.size()))
        return DetachedRead::Stopped;
    const QByteArray bytes = file.readAll();
    return DetachedRead::writeAll(fd, bytes.constData(), bytes.size()) ? DetachedRead::Copied : DetachedRead::NotWritten;
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    // lstat, so a symbolic link at the path never matches the descriptor's file.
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
        // O_EXCL and O_NOFOLLOW never open an existing file or a link; on EEXIST another random
        // name is tried, up to 100 in all.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1; // errno says why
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

// A new file of this process in `folder` without a name yet, locked shared;
// -1 when the file system has no such files.
int createUnnamed(const QString& folder)
{
    // O_TMPFILE fails on file systems that lack it; make then falls back to createLocked.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_SH) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Links the unnamed file `fd` into `folder` under a new copy's name.
bool giveName(int fd, const QString& folder, QString* path)
{
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = folder + QLatin1Char('/') + randomName();
        // AT_SYMLINK_FOLLOW on /proc/self/fd links the file the descriptor holds, not the link
        // itself; EEXIST retries up to 100 names.
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            *path = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

}

ZcSoundCopy::ZcSoundCopy(const QString& path, int fd)
    : m_path(path)
    , m_fd(fd)
{
}

// Removes the table entry only if it is this copy's, unlinks the name only if removeAll has not,
// returns its counted bytes, and closing the descriptor drops the lock.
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
        state.heldBytes -= m_bytes;
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

QString ZcSoundCopy::folder()
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString ZcSoundCopy::shownFolder()
{
    return runtimeFolder().isEmpty() ? QDir::tempPath() : runtimeFolderPath();
}

std::shared_ptr<ZcSoundCopy> ZcSoundCopy::make(const QString& source, qint64 maxBytes, ZeResult* result)
{
    ZsCopies& state = copies();
    *result = NotWritten;
    const QString where = folder();
    // Without a name until it is whole: a read that never ends leaves none.
    QString path;
    int fd = createUnnamed(where);
    if (fd < 0)
        fd = createLocked(where, &path);
    // errno is from the last failing call; EMFILE or ENFILE means no descriptor, anything else is
    // reported as NotWritten.
    if (fd < 0) {
        // Too many files open is no full folder.
        if (errno == EMFILE || errno == ENFILE)
            *result = NoDescriptors;
        return nullptr;
    }
    // Owned from here on, so each early return runs the destructor, which closes, unlinks and
    // gives back its room.
    std::shared_ptr<ZcSoundCopy> copy(new ZcSoundCopy(path, fd));
    // A named fallback file is recorded at once so that removeAll can delete it while it is still
    // being written.
    if (!path.isEmpty()) {
        QMutexLocker locker(&state.mutex);
        if (state.ended) {
            ::unlink(QFile::encodeName(path).constData());
            return nullptr;
        }
        state.files.insert(path);
    }

    QByteArray identity;
    std::shared_ptr<ZcSoundCopy> held;
    bool tooMuch = false;
    // The reader calls this with the source's identity and size before writing any byte; false
    // stops the read. Example: 250 MiB held plus a 10 MiB source is 260 MiB, over the 256 MiB
    // bound, so tooMuch is set.
    const auto proceed = [&](const QByteArray& found, qint64 size) {
        identity = found;
        QMutexLocker locker(&state.mutex);
        // A missing key yields a default ZsHeld whose empty weak pointer locks to null.
        held = state.whole.value(identity).weak.lock();
        if (held)
            return false;
        // Counted before any byte; the room itself is taken as they come.
        if (state.heldBytes + size > kMaxHeldBytes) {
            tooMuch = true;
            return false;
        }
        state.heldBytes += size;
        copy->m_bytes = size;
        return true;
    };
    DetachedRead::ZeResult copied;
    if (source.startsWith(QLatin1Char(':')))
        copied = copyResource(source, maxBytes, fd, proceed);
    else
        copied = DetachedRead::copy(source, maxBytes, fd, proceed);
    // A shared copy wins whatever the reader returned (Stopped, here); the new file goes with
    // `copy`.
    if (held) {
        *result = Made;
        return held;
    }
    // What fails goes now: the copy's room with its last descriptor.
    switch (copied) {
    case DetachedRead::Copied:
        break;
    case DetachedRead::NotAFile:
        *result = NotAFile;
        return nullptr;
    case DetachedRead::TooLarge:
        *result = TooLarge;
        return nullptr;
    case DetachedRead::NotReadable:
        *result = NotReadable;
        return nullptr;
    case DetachedRead::NotAnswered:
        *result = NotAnswered;
        return nullptr;
    case DetachedRead::LinkLoop:
        *result = LinkLoop;
        return nullptr;
    case DetachedRead::Stopped:
        // Stopped without tooMuch leaves NotWritten.
        if (tooMuch)
            *result = TooMuchHeld;
        return nullptr;
    case DetachedRead::NotWritten:
        return nullptr;
    }
    // A source that grew since its size was told counts as it is.
    const off_t written = ::lseek(fd, 0, SEEK_CUR);
    if (written < 0)
        return nullptr;

    QMutexLocker locker(&state.mutex);
    if (state.ended)
        return nullptr;
    if (qint64(written) > copy->m_bytes) {
        state.heldBytes += qint64(written) - copy->m_bytes;
        copy->m_bytes = qint64(written);
    }
    // Naming under the same lock as the ended check means removeAll cannot run between them and
    // miss the new name.
    if (copy->m_path.isEmpty()) {
        if (!giveName(fd, where, &path))
            return nullptr;
        copy->m_path = path;
        state.files.insert(path);
    }
    // Set only now, so a copy that failed never touches the table in its destructor.
    copy->m_identity = identity;
    // This replaces any expired entry of the same identity.
    state.whole.insert(identity, ZsHeld{copy.get(), copy});
    *result = Made;
    return copy;
}

int ZcSoundCopy::removeLeftCopies()
{
    const QString folder = runtimeFolder();
    // Without a runtime folder nothing is swept; the temporary folder is never searched.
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
        // Links, files that are not regular, and other users' files are skipped.
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me)
            continue;
        // O_NONBLOCK keeps the open from waiting if the name became a FIFO after lstat; the fstat
        // check below rejects a swapped file.
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A copy held by a live process (this one too) keeps its lock.
        struct stat opened;
        // flock locks belong to an open file description, so LOCK_EX fails while any holder, this
        // process included, keeps LOCK_SH. sameFile after the lock confirms the name still leads
        // to the locked file.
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
    // Held copies keep their descriptors; unlinking removes only the names.
    state.ended = true;
    for (const QString& path : qAsConst(state.files))
        ::unlink(QFile::encodeName(path).constData());
    state.files.clear();
}

qint64 ZcSoundCopy::heldBytes()
{
    ZsCopies& state = copies();
    QMutexLocker locker(&state.mutex);
    return state.heldBytes;
}
