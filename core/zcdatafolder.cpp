#include "zcdatafolder.h"

#include "builtinnames.h"
#include "zctimesource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Sets the permissions only when they differ: a needless change would touch
// the file's change time, which the database's clean-close stamp records.
bool setPermissionsExactly(const QString& path, QFile::Permissions permissions, mode_t mode)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & 07777) == mode)
        return true;
    return QFile::setPermissions(path, permissions);
}

bool setPrivateFile(const QString& path) { return setPermissionsExactly(path, kPrivateFile, 0600); }
bool setPrivateFolder(const QString& path) { return setPermissionsExactly(path, kPrivateFolder, 0700); }

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString ZcDataFolder::path()
{
    return QDir::homePath() + QLatin1String("/.") + BuiltinNames::productName();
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
    bool ok = setPrivateFolder(folder);
    // Files and folders written before they were made private.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        ok = (info.isDir() ? setPrivateFolder(info.filePath()) : setPrivateFile(info.filePath())) && ok;
    }
    return ok;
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
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(fileName, target))
        return QString();
    for (const QString& suffix : sideSuffixes) {
        const QString side = fileName + suffix;
        if (QFileInfo::exists(side) && !QFile::rename(side, target + suffix)) {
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
