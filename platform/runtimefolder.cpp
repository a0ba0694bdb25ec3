#include "runtimefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtGlobal>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

static bool usableFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

static QString checkedRuntimeFolder(const QString& base);

// Checked once per value of XDG_RUNTIME_DIR: the folder is private to this
// user, so what was checked stays true. Called on every lock and message.
QString runtimeFolder()
{
    static QBasicMutex mutex;
    static QByteArray cachedBase;
    static QString cachedFolder;
    // Compared as bytes: decoding the variable on every call cost more than
    // the rest of a message.
    const QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    QMutexLocker locker(&mutex);
    if (cachedFolder.isEmpty() || base != cachedBase) {
        cachedFolder = checkedRuntimeFolder(QFile::decodeName(base));
        cachedBase = base;
    }
    return cachedFolder;
}

static QString folderFor(const QString& base)
{
    if (!base.isEmpty() && QDir(base).exists())
        return base + "/quillet";
    return QString("/tmp/quillet-%1").arg(::getuid());
}

QString runtimeFolderPath()
{
    return folderFor(qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

static QString checkedRuntimeFolder(const QString& base)
{
    const QString path = folderFor(base);

    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qWarning("runtimeFolder: cannot create %s", native.constData());
        return QString();
    }
    if (!usableFolder(native)) {
        qWarning("runtimeFolder: %s is not a private folder of this user", native.constData());
        return QString();
    }
    return path;
}
