#include "runtimefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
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

QString runtimeFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString path;
    if (!base.isEmpty() && QDir(base).exists())
        path = base + "/quillet";
    else
        path = QString("/tmp/quillet-%1").arg(::getuid());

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
