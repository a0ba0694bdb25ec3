#include "zcdatafolder.h"

#include "builtinnames.h"
#include "folderchain.h"
#include "zctimesource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the mode of a regular file or a folder, never through a link: the
// entry is opened as itself and only then changed (a link, a FIFO, a device
// or a socket is left alone). Only when the mode differs: a needless change
// would touch the file's change time, which the database's clean-close stamp
// records. False when the entry is there but could not be made so.
bool setModeWithoutFollowing(const QString& path, mode_t mode, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat status;
    bool ok = ::fstat(fd, &status) == 0;
    if (ok && (folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) && (status.st_mode & 07777) != mode) {
        // A descriptor opened as a path changes its mode through its /proc entry.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        ok = ::chmod(self.constData(), mode) == 0;
    }
    ::close(fd);
    return ok;
}

bool setPrivateFile(const QString& path) { return setModeWithoutFollowing(path, 0600, false); }
bool setPrivateFolder(const QString& path) { return setModeWithoutFollowing(path, 0700, true); }

// Whether anything, a dangling link too, is at path.
bool pathTaken(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Renames the entry itself (a link is moved, not what it names) and never
// replaces one at `to`.
bool moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: the name is looked at first.
    return !pathTaken(to) && ::rename(source.constData(), target.constData()) == 0;
}

// The user's name, or the number when none is known.
QString userName(uid_t uid)
{
    struct passwd entry;
    struct passwd* found = nullptr;
    QByteArray buffer(16384, Qt::Uninitialized);
    if (::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found) == 0 && found && found->pw_name
        && found->pw_name[0])
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(qulonglong(uid));
}

} // namespace

QString ZcDataFolder::path()
{
    // A home of "/" (HOME unset) is not doubled: "/.Quillet".
    QString home = QDir::homePath();
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home + QLatin1Char('.') + BuiltinNames::productName();
}

QString ZcDataFolder::filePath(const QString& storedBaseName)
{
    QString base = storedBaseName;
    while (base.startsWith(QLatin1Char('\\')) || base.startsWith(QLatin1Char('/')))
        base.remove(0, 1);
    return path() + QLatin1Char('/') + base + QString::number(buildNumber) + QLatin1String(".data");
}

bool ZcDataFolder::create()
{
    const QString folder = path();
    if (!QDir::home().mkpath(QLatin1Char('.') + BuiltinNames::productName()))
        return false;
    // Another user's folder is neither changed nor looked into.
    if (ofAnotherUser())
        return false;
    // A data folder that is a link is the folder it names.
    bool ok = setPrivateFolder(QFileInfo(folder).canonicalFilePath());
    // Files and folders written before they were made private.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        if (info.isDir())
            ok = setPrivateFolder(info.filePath()) && ok;
        else if (info.isFile())
            ok = setPrivateFile(info.filePath()) && ok;
    }
    return ok;
}

bool ZcDataFolder::ofAnotherUser(QString* where, QString* owner)
{
    return ofAnotherUser(path(), where, owner);
}

bool ZcDataFolder::ofAnotherUser(const QString& path, QString* where, QString* owner)
{
    // Judged where its links lead, and so is every folder holding one of
    // them: the owner of any folder on the way may swap what follows.
    QByteArray culprit;
    uid_t culpritOwner = 0;
    if (!foreignFolderOnTheWay(QFile::encodeName(QDir::cleanPath(path)), &culprit, &culpritOwner))
        return false;
    if (where)
        *where = QFile::decodeName(culprit);
    // The system's folder that others may write to has no owner to give it back.
    struct stat status;
    const bool open = ::stat(culprit.constData(), &status) == 0 && ownedBySystem(status) && openToOthers(status);
    if (owner)
        *owner = open ? QString() : userName(culpritOwner);
    return true;
}

bool ZcDataFolder::isOwnFile(const QString& fileName)
{
    struct stat status;
    return ::stat(QFile::encodeName(fileName).constData(), &status) != 0 || status.st_uid == ::getuid();
}

QString ZcDataFolder::ownerName(const QString& fileName)
{
    struct stat status;
    if (::lstat(QFile::encodeName(fileName).constData(), &status) != 0)
        return QString();
    return userName(status.st_uid);
}

bool ZcDataFolder::contains(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath().startsWith(path() + QLatin1Char('/'));
}

bool ZcDataFolder::makePrivate(const QString& fileName)
{
    return setPrivateFile(fileName);
}

QString ZcDataFolder::keepAside(const QString& fileName, const QStringList& sideSuffixes)
{
    const QString base = fileName + QStringLiteral(".damaged-")
        + ZcTimeSource::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    auto taken = [&sideSuffixes](const QString& target) {
        if (pathTaken(target))
            return true;
        for (const QString& suffix : sideSuffixes) {
            if (pathTaken(target + suffix))
                return true;
        }
        return false;
    };
    QString target = base;
    for (int n = 2; taken(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (!moveWithoutReplacing(fileName, target))
        return QString();
    for (const QString& suffix : sideSuffixes) {
        const QString side = fileName + suffix;
        if (pathTaken(side) && !moveWithoutReplacing(side, target + suffix)) {
            // A journal left behind would be played back into a fresh file.
            qWarning("Cannot move %s aside", qPrintable(side));
            return QString();
        }
    }
    return target;
}

QString ZcDataFolder::databaseFile() { return filePath(QStringLiteral("\\database-b")); }

QString ZcDataFolder::settingsFile()
{
    static const QString file = filePath(QStringLiteral("\\global-b"));
    return file;
}

QString ZcDataFolder::screensaverFile()
{
    static const QString file = filePath(QStringLiteral("\\screensaver-b"));
    return file;
}

QString ZcDataFolder::gadgetsFile()
{
    static const QString file = filePath(QStringLiteral("\\gadgets-b"));
    return file;
}
