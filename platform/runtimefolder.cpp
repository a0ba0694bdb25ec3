#include "runtimefolder.h"

#include "folderchain.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTemporaryRoot[] = "/tmp";
const char kFolderName[] = "quillet";
const char kRecordPrefix[] = "runtime-";
const int kMaxHostName = 64;
// Tries at the record, each after one thing was kept aside or changed under us.
const int kRecordTries = 4;

std::atomic<bool> s_recordWritable{true};

struct ZsOutcome {
    QString folder;  // empty when refused
    QString checked; // the folder, or the one at fault
    RuntimeFolderProblem problem = RuntimeFolderProblem::None;
    int fd = -1;     // the folder, open since it was judged
    QString reached; // the folder as it is used, through the held descriptor
};

ZsOutcome refused(const QByteArray& culprit, RuntimeFolderProblem problem)
{
    ZsOutcome outcome;
    outcome.checked = QFile::decodeName(culprit);
    outcome.problem = problem;
    return outcome;
}

ZsOutcome usable(const QByteArray& folder, int fd)
{
    ZsOutcome outcome;
    outcome.folder = outcome.checked = QFile::decodeName(folder);
    outcome.fd = fd;
    return outcome;
}

// The path a link names, for telling; the path itself when it is none.
QByteArray resolved(const QByteArray& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.constData(), buffer) ? QByteArray(buffer) : path;
}

// Opens a folder for its owner to check and mend. A link is followed only
// with `followLink`; anything else (a FIFO, a device) fails without being opened.
int openFolder(const QByteArray& path, bool followLink)
{
    int flags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!followLink)
        flags |= O_NOFOLLOW;
    int fd;
    do {
        fd = ::open(path.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether the folder open as fd is the user's, made private (0700) when it is
// open to others or not fully the owner's; NotMade when that failed.
RuntimeFolderProblem ownPrivateFolder(int fd, const QByteArray& path)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))
        return RuntimeFolderProblem::NotMade;
    if (st.st_uid != ::getuid())
        return RuntimeFolderProblem::OtherUser;
    if ((st.st_mode & 077) == 0 && (st.st_mode & 0700) == 0700)
        return RuntimeFolderProblem::None;
    if (::fchmod(fd, 0700) != 0) {
        qWarning("runtimeFolder: cannot make %s private", path.constData());
        return RuntimeFolderProblem::NotMade;
    }
    qWarning("runtimeFolder: %s was open to others; it was made private", path.constData());
    return RuntimeFolderProblem::None;
}

// Whether anything, a dangling link too, is at `name` in the folder.
bool taken(int dir, const QByteArray& name)
{
    struct stat st;
    return ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Renames the entry itself (never what a link names, never opened) to
// "<name>.damaged-<yyyyMMdd-HHmmss>", with "-2", "-3" ... when that is taken.
// True when it is gone from `name` (by us or by another process).
bool keepAside(int dir, const QByteArray& name, const QByteArray& shownFolder)
{
    const QByteArray base =
        name + ".damaged-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    QByteArray target = base;
    for (int n = 2; taken(dir, target); ++n) {
        if (n > 1000)
            return false;
        target = base + '-' + QByteArray::number(n);
    }
    if (::renameat2(dir, name.constData(), dir, target.constData(), RENAME_NOREPLACE) != 0) {
        if (errno == ENOENT)
            return true;
        // A file system without the flag: the name was looked at first.
        if ((errno != EINVAL && errno != ENOSYS) || ::renameat(dir, name.constData(), dir, target.constData()) != 0)
            return errno == ENOENT;
    }
    qWarning("runtimeFolder: %s/%s was not ours to use; it was kept as %s", shownFolder.constData(), name.constData(),
             target.constData());
    return true;
}

// The data folder, which keeps the records (named here, below the layer that
// knows the product's name).
QByteArray recordFolder()
{
    return QFile::encodeName(QDir::cleanPath(QDir::homePath() + QStringLiteral("/.Quillet")));
}

// This machine's name as a file name: a home shared by several machines
// keeps one record for each.
QByteArray hostTag()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    QByteArray tag(name);
    for (char& c : tag) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            c = '_';
    }
    if (tag.startsWith('.'))
        tag[0] = '_';
    return tag.left(kMaxHostName);
}

QByteArray temporaryPrefix()
{
    return QByteArray(kTemporaryRoot) + "/quillet-" + QByteArray::number(qulonglong(::getuid())) + '-';
}

// A recorded folder is used only when it is one mkdtemp could have made for this user.
bool wellFormed(const QByteArray& folder)
{
    const QByteArray prefix = temporaryPrefix();
    if (folder.size() != prefix.size() + 6 || !folder.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < folder.size(); ++i) {
        const char c = folder.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A folder of /tmp that is the user's (not a link), made private, open;
// -1 when it is none.
int openTemporaryFolder(const QByteArray& path)
{
    if (!wellFormed(path))
        return -1;
    const int fd = openFolder(path, false);
    if (fd >= 0 && ownPrivateFolder(fd, path) != RuntimeFolderProblem::None) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The record, opened for reading and writing: a regular file of the user's,
// made when missing. Whatever else is there is kept aside first, never opened
// (a FIFO would hold the start) nor followed. -1 when none could be had.
int openRecord(int dir, const QByteArray& folder, const QByteArray& name)
{
    for (int attempt = 0; attempt < kRecordTries; ++attempt) {
        struct stat st;
        if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
                if (!keepAside(dir, name, folder))
                    return -1;
                continue;
            }
        } else if (errno != ENOENT) {
            return -1;
        }
        const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                0600);
        if (fd < 0) {
            // Something else took the name meanwhile: looked at again.
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EACCES || errno == EPERM)
                continue;
            return -1;
        }
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

// Without XDG_RUNTIME_DIR: the folder whose name the user's record holds, or
// a new one made by mkdtemp, recorded under a lock so that processes started
// together agree.
ZsOutcome recordedTemporaryFolder()
{
    const QByteArray folder = recordFolder();
    // Not made, nor used, where another user may swap it or a folder on
    // the way (root's start with the user's HOME makes nothing there).
    QByteArray culprit;
    uid_t owner = 0;
    if (foreignFolderOnTheWay(folder, &culprit, &owner))
        return refused(culprit, RuntimeFolderProblem::OtherUser);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return refused(folder, RuntimeFolderProblem::NotMade);
    // A data folder linked elsewhere (as dotfile managers make) is the folder it names.
    const int dir = openFolder(folder, true);
    if (dir < 0) {
        struct stat st;
        if (::stat(folder.constData(), &st) == 0 && st.st_uid != ::getuid())
            return refused(resolved(folder), RuntimeFolderProblem::OtherUser);
        return refused(folder, RuntimeFolderProblem::NotMade);
    }
    const RuntimeFolderProblem problem = ownPrivateFolder(dir, folder);
    if (problem != RuntimeFolderProblem::None) {
        ::close(dir);
        return refused(resolved(folder), problem);
    }
    const QByteArray name = kRecordPrefix + hostTag();
    const int fd = openRecord(dir, folder, name);
    ::close(dir);
    if (fd < 0)
        return refused(folder + '/' + name, RuntimeFolderProblem::NotMade);
    // A home without locks still works: two first starts at one moment may then disagree.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    char bytes[PATH_MAX];
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    QByteArray path = got > 0 ? QByteArray(bytes, int(got)).trimmed() : QByteArray();
    int held = openTemporaryFolder(path);
    if (held < 0) {
        // Only the running copy and its companions make and record a folder:
        // a start that ends at once leaves the record as it was.
        if (!s_recordWritable.load()) {
            ::close(fd);
            return refused(folder + '/' + name, RuntimeFolderProblem::NotMade);
        }
        QByteArray pattern = temporaryPrefix() + "XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            ::close(fd);
            return refused(kTemporaryRoot, RuntimeFolderProblem::NotMade);
        }
        path = pattern;
        // Judged before it is recorded: a cleaner may take it at once.
        held = openTemporaryFolder(path);
        const QByteArray line = path + '\n';
        if (held < 0 || ::ftruncate(fd, 0) != 0
            || ::pwrite(fd, line.constData(), size_t(line.size()), 0) != ssize_t(line.size()) || ::fsync(fd) != 0) {
            if (held >= 0) {
                ::rmdir(path.constData());
                ::close(held);
            }
            ::close(fd);
            return refused(held < 0 ? path : folder + '/' + name, RuntimeFolderProblem::NotMade);
        }
    }
    ::close(fd);
    return usable(path, held);
}

// Keeps "quillet" of the base aside. Another user's entry only when the base
// is the user's and no one else may write in it: in a shared one it may be
// that user's to keep.
bool keepAsideInBase(const QByteArray& base, bool ofAnotherUser)
{
    const int baseFd = openFolder(base, true);
    if (baseFd < 0)
        return false;
    struct stat st;
    const bool mayMove =
        !ofAnotherUser || (::fstat(baseFd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 022) == 0);
    const bool gone = mayMove && keepAside(baseFd, kFolderName, base);
    ::close(baseFd);
    return gone;
}

// $XDG_RUNTIME_DIR/quillet, made when missing.
ZsOutcome folderUnder(const QByteArray& base)
{
    const QByteArray folder = base + '/' + kFolderName;
    for (int attempt = 0; attempt < kRecordTries; ++attempt) {
        const int fd = openFolder(folder, false);
        if (fd >= 0) {
            const RuntimeFolderProblem problem = ownPrivateFolder(fd, folder);
            if (problem == RuntimeFolderProblem::None)
                return usable(folder, fd);
            ::close(fd);
            if (problem != RuntimeFolderProblem::OtherUser || !keepAsideInBase(base, true))
                return refused(folder, problem);
            continue;
        }
        if (errno == ENOENT) {
            if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
                return refused(folder, RuntimeFolderProblem::NotMade);
            continue;
        }
        struct stat st;
        if (::lstat(folder.constData(), &st) != 0)
            continue;
        const bool ofAnotherUser = st.st_uid != ::getuid();
        // The user's own folder that could not be opened.
        if (!ofAnotherUser && S_ISDIR(st.st_mode))
            return refused(folder, RuntimeFolderProblem::NotMade);
        // A link or a file, or anything of another user.
        if (!keepAsideInBase(base, ofAnotherUser))
            return refused(folder, ofAnotherUser ? RuntimeFolderProblem::OtherUser : RuntimeFolderProblem::NotMade);
    }
    return refused(folder, RuntimeFolderProblem::NotMade);
}

// A base is used when it is a folder of the user's; another user's (kept by
// sudo -E) is passed over as an unset one is.
bool hasBase(const QByteArray& base)
{
    struct stat st;
    if (base.isEmpty() || ::stat(base.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (st.st_uid == ::getuid())
        return true;
    qWarning("runtimeFolder: %s belongs to another user; it is not used", base.constData());
    return false;
}

ZsOutcome checkedRuntimeFolder(const QByteArray& base)
{
    return hasBase(base) ? folderUnder(base) : recordedTemporaryFolder();
}

QBasicMutex s_mutex;
QVector<void (*)(const QString&)> s_renewed;
bool s_renewDue = false;
QByteArray s_cachedBase;
ZsOutcome s_outcome;
bool s_told = false;
// The folder in use, held open for the whole run under one number: what is
// made there is made through it, never by a name judged earlier.
int s_held = -1;
dev_t s_heldDevice = 0;
ino_t s_heldInode = 0;

// Whether the held folder was removed (a cleaner of /tmp). A number that no
// longer holds it (closed by others, used again) is let go, never replaced.
bool heldFolderGone()
{
    if (s_held < 0)
        return false;
    struct stat st;
    if (::fstat(s_held, &st) != 0 || st.st_dev != s_heldDevice || st.st_ino != s_heldInode) {
        s_held = -1;
        return true;
    }
    return st.st_nlink == 0;
}

// Holds a judged folder under the number of the one held before, so that a
// path made through it earlier leads to the new one, never elsewhere. The
// path through the descriptor.
QString hold(int fd, const QByteArray& name)
{
    if (s_held < 0) {
        // Kept clear of the standard descriptors, which a child's set-up replaces.
        const int moved = fd > STDERR_FILENO ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        s_held = moved >= 0 ? moved : fd;
        if (s_held != fd)
            ::close(fd);
    } else {
        ::dup3(fd, s_held, O_CLOEXEC);
        ::close(fd);
    }
    // The folder itself through the descriptor; its name where /proc is missing.
    const QByteArray through = "/proc/self/fd/" + QByteArray::number(s_held);
    struct stat held = {};
    struct stat seen;
    const bool known = ::fstat(s_held, &held) == 0;
    s_heldDevice = held.st_dev;
    s_heldInode = held.st_ino;
    const bool reached = known && ::stat(through.constData(), &seen) == 0 && held.st_dev == seen.st_dev
        && held.st_ino == seen.st_ino;
    if (!reached)
        qWarning("runtimeFolder: %s cannot be reached through its descriptor; it is used by name", name.constData());
    return QFile::decodeName(reached ? through : name);
}

// Checked once per value of XDG_RUNTIME_DIR, and again when the folder was
// removed: a new one is then made, judged and recorded before anything is
// made in it. Called on every lock and message. A refused folder is looked
// at again at every call.
ZsOutcome lookedAt(bool* renewed)
{
    // Compared as bytes: decoding the variable on every call cost more than
    // the rest of a message.
    const QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    QMutexLocker locker(&s_mutex);
    const bool gone = !s_outcome.folder.isEmpty() && heldFolderGone();
    if (s_outcome.folder.isEmpty() || base != s_cachedBase || gone) {
        if (gone)
            qWarning("runtimeFolder: %s is gone; it is looked at again", qPrintable(s_outcome.folder));
        ZsOutcome outcome = checkedRuntimeFolder(base);
        // A refusal is told once, not at every look.
        const bool told = s_told && outcome.checked == s_outcome.checked && outcome.problem == s_outcome.problem;
        if (outcome.folder.isEmpty() && !told)
            qWarning("runtimeFolder: %s %s", qPrintable(outcome.checked),
                     outcome.problem == RuntimeFolderProblem::OtherUser ? "belongs to another user"
                                                                        : "cannot be made or made private");
        s_told = outcome.folder.isEmpty();
        // A refused folder leaves the held one open: its number is never another file's.
        if (outcome.fd >= 0)
            outcome.reached = hold(outcome.fd, QFile::encodeName(outcome.folder));
        outcome.fd = -1;
        // Once a held folder was gone, the next folder had is a new one.
        s_renewDue = s_renewDue || gone;
        *renewed = s_renewDue && !outcome.reached.isEmpty();
        if (*renewed)
            s_renewDue = false;
        s_outcome = outcome;
        s_cachedBase = base;
    }
    return s_outcome;
}

ZsOutcome cachedRuntimeFolder()
{
    bool renewed = false;
    ZsOutcome result = lookedAt(&renewed);
    // Told outside the lock: what was made in the old folder is made again.
    if (renewed) {
        QVector<void (*)(const QString&)> told;
        {
            QMutexLocker locker(&s_mutex);
            told = s_renewed;
        }
        for (auto callback : qAsConst(told))
            callback(result.reached);
    }
    return result;
}

} // namespace

void setRuntimeRecordWritable(bool writable)
{
    s_recordWritable.store(writable);
}

void onRuntimeFolderRenewed(void (*callback)(const QString& folder))
{
    QMutexLocker locker(&s_mutex);
    if (!s_renewed.contains(callback))
        s_renewed.append(callback);
}

QString runtimeFolder()
{
    return cachedRuntimeFolder().reached;
}

RuntimeFolderProblem runtimeFolderProblem()
{
    return cachedRuntimeFolder().problem;
}

QString runtimeFolderPath()
{
    return cachedRuntimeFolder().checked;
}
