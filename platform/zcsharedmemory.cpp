#include "zcsharedmemory.h"

#include "runtimefolder.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies at most limit - 1 characters and always terminates.
void boundedCopy(wchar_t* target, size_t limit, const wchar_t* source)
{
    size_t i = 0;
    if (source) {
        for (; i + 1 < limit && source[i] != L'\0'; ++i)
            target[i] = source[i];
    }
    target[i] = L'\0';
}

// Appends what fits of source, keeping the whole within limit - 1 characters.
void boundedAppend(wchar_t* target, size_t limit, const wchar_t* source)
{
    size_t length = 0;
    while (length + 1 < limit && target[length] != L'\0')
        ++length;
    boundedCopy(target + length, limit - length, source);
}

QString fromWide(const wchar_t* text)
{
    return QString::fromWCharArray(text);
}

// Names end up in a shared-memory name and a file name: no path separators.
bool usableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

const char kTagFile[] = "shared-memory-tag";
const int kTagLength = 32;
// New tags tried when the names of the session's tag are taken.
const int kTagAttempts = 8;
const int kKeptTags = kTagAttempts + 2;
// Where POSIX shared-memory objects appear as files.
const char kShmFolder[] = "/dev/shm";

// The tag in the file at path: kTagLength lower-case hex digits; empty when
// the file is missing, not ours or holds anything else. *missing tells a
// file that is not there.
QByteArray readTag(const QByteArray& path, bool* missing)
{
    *missing = false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return QByteArray();
    }
    struct stat st;
    char buffer[kTagLength + 1];
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
        n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n != kTagLength)
        return QByteArray();
    const QByteArray tag(buffer, kTagLength);
    for (const char c : tag) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QByteArray();
    }
    return tag;
}

// The tags this process used, oldest first: an object made under a tag that
// was replaced meanwhile is still found by its name.
QList<QByteArray>& usedTags()
{
    static QList<QByteArray> tags;
    return tags;
}

void noteTag(const QByteArray& tag)
{
    QList<QByteArray>& tags = usedTags();
    if (tag.isEmpty() || (!tags.isEmpty() && tags.last() == tag))
        return;
    tags.removeAll(tag);
    tags.append(tag);
    while (tags.size() > kKeptTags)
        tags.removeFirst();
}

QByteArray tagPath()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QByteArray();
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kTagFile));
}

// Writes a tag (a fresh one when `kept` is empty) into a file of its own
// beside path and moves it to path: link when no tag may be replaced, rename
// otherwise. A reader sees the old tag or the new one, never a part.
void writeTag(const QByteArray& path, bool replace, const QByteArray& kept = QByteArray())
{
    quint32 random[kTagLength / 8];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray fresh =
        kept.isEmpty() ? QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex() : kept;
    const QByteArray temporary = path + '.' + QByteArray::number(qlonglong(::getpid()));
    ::unlink(temporary.constData()); // left by an earlier process of this id
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool written = ::write(fd, fresh.constData(), size_t(fresh.size())) == fresh.size();
    ::close(fd);
    if (written) {
        if (replace)
            ::rename(temporary.constData(), path.constData());
        else
            ::link(temporary.constData(), path.constData());
    }
    ::unlink(temporary.constData());
}

// The random part of every segment name of the session, kept in the private
// runtime folder: another user can neither read nor guess it before he sees
// a name in /dev/shm. Made by whichever process of the session needs it
// first; empty without a runtime folder.
QByteArray sessionTag();

// A runtime folder made anew gets this process's tag at once: a companion
// started next finds the blocks under the names they have.
void keepTagInNewFolder(const QString&)
{
    sessionTag();
}

QByteArray sessionTag()
{
    static const bool watched = (onRuntimeFolderRenewed(&keepTagInNewFolder), true);
    Q_UNUSED(watched);
    const QByteArray path = tagPath();
    if (path.isEmpty())
        return QByteArray();
    bool missing = false;
    QByteArray tag = readTag(path, &missing);
    if (tag.isEmpty()) {
        // link never replaces the tag another process made meanwhile; a
        // damaged one is replaced. A folder made anew (the one before was
        // removed) goes on with this process's tag: its blocks keep their names.
        writeTag(path, !missing, missing && !usedTags().isEmpty() ? usedTags().last() : QByteArray());
        tag = readTag(path, &missing);
    }
    noteTag(tag);
    return tag;
}

// Replaces the session's tag when it is still taken: another process of the
// session may have replaced it already. False when no new tag could be kept.
bool renewTag(const QByteArray& taken)
{
    const QByteArray path = tagPath();
    if (path.isEmpty())
        return false;
    bool missing = false;
    if (readTag(path, &missing) == taken)
        writeTag(path, true);
    const QByteArray now = sessionTag();
    return !now.isEmpty() && now != taken;
}

QByteArray segmentFor(const QString& name, const QByteArray& tag)
{
    if (tag.isEmpty())
        return QByteArray();
    return '/' + name.toUtf8() + '.' + QByteArray::number(qulonglong(::getuid())) + '.' + tag;
}

enum class ZeSegment { Missing, Own, Foreign };

// Who holds a segment's name, seen without opening it: a FIFO or a link
// there must neither block nor lead anywhere. Anything but a plain file of
// ours counts as another user's.
ZeSegment segmentState(const QByteArray& segment)
{
    struct stat st;
    if (::lstat((QByteArray(kShmFolder) + segment).constData(), &st) != 0)
        return errno == ENOENT ? ZeSegment::Missing : ZeSegment::Foreign;
    return S_ISREG(st.st_mode) && st.st_uid == ::getuid() ? ZeSegment::Own : ZeSegment::Foreign;
}

size_t pageRounded(size_t bytes)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    const size_t p = page > 0 ? size_t(page) : 4096u;
    return (bytes + p - 1) / p * p;
}

// Backs every page of the object now, growing it to `bytes` where smaller: a
// page first written later, when /dev/shm is full, would end the writer with
// SIGBUS. 0 or an errno value.
int reservePages(int fd, size_t bytes)
{
    int rc;
    do {
        rc = ::posix_fallocate(fd, 0, off_t(bytes));
    } while (rc == EINTR);
    return rc;
}

ZcSharedMemory::ZeFailure failureOf(int error)
{
    return error == ENOSPC ? ZcSharedMemory::ZeFailure::NoRoom : ZcSharedMemory::ZeFailure::Other;
}

} // namespace

ZcSharedMemory::ZcSharedMemory(const wchar_t* name)
{
    boundedCopy(m_name, NameLimit, name);
    boundedCopy(m_mutexName, MutexNameLimit, name);
    boundedAppend(m_mutexName, MutexNameLimit, L"_MUTEX");
}

ZcSharedMemory::~ZcSharedMemory()
{
    if (m_locked)
        unlock();
    if (m_mutex >= 0)
        ::close(m_mutex);
    detach();
}

QString ZcSharedMemory::name() const
{
    return fromWide(m_name);
}

QString ZcSharedMemory::mutexName() const
{
    return fromWide(m_mutexName);
}

bool ZcSharedMemory::attach()
{
    if (m_mapping >= 0 || m_data)
        detach();
    m_segment.clear();

    const QString n = name();
    if (!usableName(n))
        return false;
    // The session's tag first, then those it had before in this process, the
    // latest first: the other side may have made the block before a renewal.
    QList<QByteArray> tags = usedTags();
    const QByteArray current = sessionTag();
    if (current.isEmpty())
        return false;
    tags.removeAll(current);
    tags.append(current);
    for (int i = tags.size() - 1; i >= 0; --i) {
        if (attachSegment(segmentFor(n, tags.at(i))))
            return true;
    }
    return false;
}

bool ZcSharedMemory::attachSegment(const QByteArray& segment)
{
    // Another user's object is never opened.
    if (segmentState(segment) != ZeSegment::Own)
        return false;
    const int fd = ::shm_open(segment.constData(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;

    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() || st.st_size <= 0
        || quint64(st.st_size) > quint64(0xFFFFFFFFu)) {
        // Not ours, or its size cannot be read: nothing stays mapped or open.
        ::close(fd);
        return false;
    }
    const size_t bytes = pageRounded(size_t(st.st_size));
    if (bytes > size_t(0xFFFFFFFFu)) {
        ::close(fd);
        return false;
    }
    void* view = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    adopt(fd, view, bytes, segment);
    return true;
}

void ZcSharedMemory::adopt(int fd, void* view, size_t bytes, const QByteArray& segment)
{
    m_mapping = fd;
    m_data = view;
    m_size = unsigned(bytes);
    m_segment = segment;
}

bool ZcSharedMemory::takenByAnotherUser(const wchar_t* name)
{
    const QString n = QString::fromWCharArray(name);
    if (!usableName(n))
        return false;
    const QByteArray segment = segmentName(n);
    return !segment.isEmpty() && segmentState(segment) == ZeSegment::Foreign;
}

bool ZcSharedMemory::claimName(const wchar_t* name)
{
    const QString n = QString::fromWCharArray(name);
    if (!usableName(n))
        return true;
    for (int attempt = 0; attempt < kTagAttempts; ++attempt) {
        const QByteArray tag = sessionTag();
        const QByteArray segment = segmentFor(n, tag);
        if (segment.isEmpty() || segmentState(segment) != ZeSegment::Foreign)
            return true;
        if (!renewTag(tag))
            return false;
    }
    return false;
}

bool ZcSharedMemory::create(int size)
{
    const QString n = name();
    for (int attempt = 0; attempt < kTagAttempts; ++attempt) {
        if (attach()) {
            // A block left by an earlier run may still have pages without room.
            const int rc = reservePages(m_mapping, m_size);
            if (rc == 0) {
                m_failure = ZeFailure::None;
                return true;
            }
            detach();
            remove();
            m_failure = failureOf(rc);
            return false;
        }
        m_failure = ZeFailure::Other;
        if (size <= 0 || !usableName(n))
            return false;
        const QByteArray tag = sessionTag();
        const QByteArray segment = segmentFor(n, tag);
        if (segment.isEmpty()) {
            if (runtimeFolder().isEmpty())
                m_failure = ZeFailure::FolderNotPrivate;
            return false;
        }
        const int fd = ::shm_open(segment.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            // Taken by another user: the session goes on under a new tag.
            if (error == EEXIST && segmentState(segment) == ZeSegment::Foreign) {
                m_failure = ZeFailure::Taken;
                if (renewTag(tag))
                    continue;
                return false;
            }
            // No inode left for the name is no room as well.
            m_failure = failureOf(error);
            return false;
        }
        // A fresh object grows with zeros, so the block starts zero-filled.
        const size_t bytes = pageRounded(size_t(size));
        const int rc = reservePages(fd, bytes);
        void* view = rc == 0 ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (view == MAP_FAILED) {
            ::close(fd);
            ::shm_unlink(segment.constData());
            m_failure = failureOf(rc);
            return false;
        }
        adopt(fd, view, bytes, segment);
        m_failure = ZeFailure::None;
        return true;
    }
    return false;
}

bool ZcSharedMemory::detach()
{
    if (m_locked)
        unlock();
    bool ok = true;
    if (m_data) {
        ok = ::munmap(m_data, m_size) == 0;
        m_data = nullptr;
    }
    m_size = 0;
    if (m_mapping >= 0) {
        ok = (::close(m_mapping) == 0) && ok;
        m_mapping = -1;
    }
    return ok;
}

bool ZcSharedMemory::lock()
{
    if (m_locked)
        return true;
    // The lock file stays open between locks: the clock locks several times a
    // frame. One removed with its folder is opened anew where the others look.
    struct stat held;
    if (m_mutex >= 0 && (::fstat(m_mutex, &held) != 0 || held.st_nlink == 0)) {
        ::close(m_mutex);
        m_mutex = -1;
        // Its folder was made anew: the session's tag goes on there, so that
        // a process started now finds the blocks.
        sessionTag();
    }
    if (m_mutex < 0) {
        const QString n = mutexName();
        const QString folder = runtimeFolder();
        if (!usableName(n) || folder.isEmpty())
            return false;

        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + n);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
            ::close(fd);
            return false;
        }
        m_mutex = fd;
    }
    int rc;
    do {
        rc = ::flock(m_mutex, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        return false;
    m_locked = true;
    return true;
}

bool ZcSharedMemory::unlock()
{
    if (!m_locked)
        return false;
    m_locked = false;
    if (::flock(m_mutex, LOCK_UN) == 0)
        return true;
    // Closing drops the lock even when the release failed, so the mutex
    // never stays held by an object that reports it unlocked.
    ::close(m_mutex);
    m_mutex = -1;
    return false;
}

bool ZcSharedMemory::remove()
{
    const QString n = name();
    if (!usableName(n))
        return false;
    const QByteArray segment = m_segment.isEmpty() ? segmentName(n) : m_segment;
    if (segment.isEmpty())
        return false;
    switch (segmentState(segment)) {
    case ZeSegment::Missing:
        return true;
    case ZeSegment::Foreign:
        return false; // never another user's
    case ZeSegment::Own:
        break;
    }
    return ::shm_unlink(segment.constData()) == 0 || errno == ENOENT;
}

QString ZcSharedMemory::folder()
{
    return QLatin1String(kShmFolder);
}

QByteArray ZcSharedMemory::segmentName(const QString& name)
{
    return segmentFor(name, sessionTag());
}
