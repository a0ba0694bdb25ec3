#include "runtimefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTemporaryRoot[] = "/tmp";
const char kRecordPrefix[] = "runtime-";
const int kMaxHostName = 64;

bool usableFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// The user's own folder that keeps the records, the program's data folder
// (named here, below the layer that knows the product's name): ours, a
// folder (not a link) that no one else can write in.
QByteArray recordFolder()
{
    return QFile::encodeName(QDir::homePath() + QStringLiteral("/.Quillet"));
}

bool usableRecordFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 022) == 0;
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

// Without XDG_RUNTIME_DIR: the folder whose name the user's record holds, or
// a new one made by mkdtemp, recorded under a lock so that processes started
// together agree. Empty, with the folder at fault in *checked, when there is none.
QString recordedTemporaryFolder(QString* checked)
{
    const QByteArray folder = recordFolder();
    *checked = QFile::decodeName(folder);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!usableRecordFolder(folder))
        return QString();
    const QByteArray record = folder + '/' + kRecordPrefix + hostTag();
    const int fd = ::open(record.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString();
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 022) != 0) {
        ::close(fd);
        return QString();
    }
    // A home without locks still works: two first starts at one moment may then disagree.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    char bytes[PATH_MAX];
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    QByteArray path = got > 0 ? QByteArray(bytes, int(got)).trimmed() : QByteArray();
    if (!wellFormed(path) || !usableFolder(path)) {
        QByteArray pattern = temporaryPrefix() + "XXXXXX";
        *checked = QFile::decodeName(kTemporaryRoot);
        path = ::mkdtemp(pattern.data()) ? pattern : QByteArray();
        const QByteArray line = path + '\n';
        if (path.isEmpty() || ::ftruncate(fd, 0) != 0
            || ::pwrite(fd, line.constData(), size_t(line.size()), 0) != ssize_t(line.size()) || ::fsync(fd) != 0) {
            if (!path.isEmpty())
                ::rmdir(path.constData());
            ::close(fd);
            return QString();
        }
    }
    ::close(fd);
    *checked = QFile::decodeName(path);
    return *checked;
}

QString folderUnder(const QString& base)
{
    return base + QStringLiteral("/quillet");
}

bool hasBase(const QString& base)
{
    return !base.isEmpty() && QDir(base).exists();
}

// The runtime folder for this value of XDG_RUNTIME_DIR, made when missing;
// empty when refused. *checked: the folder looked at.
QString checkedRuntimeFolder(const QString& base, QString* checked)
{
    if (!hasBase(base))
        return recordedTemporaryFolder(checked);
    *checked = folderUnder(base);
    const QByteArray native = QFile::encodeName(*checked);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qWarning("runtimeFolder: cannot create %s", native.constData());
        return QString();
    }
    if (!usableFolder(native)) {
        qWarning("runtimeFolder: %s is not a private folder of this user", native.constData());
        return QString();
    }
    return *checked;
}

QBasicMutex s_mutex;
QByteArray s_cachedBase;
QString s_cachedFolder;
QString s_checkedFolder;

// Checked once per value of XDG_RUNTIME_DIR: the folder is private to this
// user, so what was checked stays true. Called on every lock and message.
QString cachedRuntimeFolder(QString* checked)
{
    // Compared as bytes: decoding the variable on every call cost more than
    // the rest of a message.
    const QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    QMutexLocker locker(&s_mutex);
    if (s_cachedFolder.isEmpty() || base != s_cachedBase) {
        s_cachedFolder = checkedRuntimeFolder(QFile::decodeName(base), &s_checkedFolder);
        s_cachedBase = base;
    }
    if (checked)
        *checked = s_checkedFolder;
    return s_cachedFolder;
}

} // namespace

QString runtimeFolder()
{
    return cachedRuntimeFolder(nullptr);
}

QString runtimeFolderPath()
{
    QString checked;
    cachedRuntimeFolder(&checked);
    return checked;
}
