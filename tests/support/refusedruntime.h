#ifndef REFUSEDRUNTIME_H
#define REFUSEDRUNTIME_H

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

// Lays out `base` (a value for XDG_RUNTIME_DIR) so that its runtime folder is
// refused: with root, "quillet" is a folder of another user in a base open to
// all, where it is not moved aside (in a private base it would be); without,
// the base cannot be written, so none can be made (an own folder open to
// others would be made private). The refused folder, empty when it could not
// be laid out.
inline QString refusedRuntimeFolder(const QString& base)
{
    const QString folder = base + QStringLiteral("/quillet");
    const QByteArray native = QFile::encodeName(folder);
    if (!QDir().mkpath(base))
        return QString();
    if (::geteuid() == 0) {
        if (!QDir().mkpath(folder) || ::chown(native.constData(), 65534, 65534) != 0
            || ::chmod(native.constData(), 0700) != 0 || ::chmod(QFile::encodeName(base).constData(), 01777) != 0)
            return QString();
    } else if (QFileInfo::exists(folder) || ::chmod(QFile::encodeName(base).constData(), 0500) != 0) {
        return QString();
    }
    return folder;
}

} // namespace TestSupport

#endif
