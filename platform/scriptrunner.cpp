#include "scriptrunner.h"

#include "runtimefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ScriptRunner {

namespace {

QString& interpreterOverride()
{
    static QString path;
    return path;
}

// Highest number tried before giving up on a folder full of old files.
const int kMaxScriptNumber = 100000;

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

}

QString interpreter()
{
    if (!interpreterOverride().isEmpty())
        return interpreterOverride();
    if (QCoreApplication::instance()) {
        const QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/quillet.ini"),
                            QSettings::IniFormat);
        const QString configured = ini.value(QStringLiteral("Platform/ScriptInterpreter")).toString();
        if (!configured.isEmpty())
            return configured;
    }
    return QStringLiteral("/bin/sh");
}

void setInterpreter(const QString& path)
{
    interpreterOverride() = path;
}

QString defaultScript()
{
    return QStringLiteral("#!") + interpreter();
}

QString scriptFolder()
{
    return runtimeFolder();
}

ZsScriptFile createScriptFile(const QByteArray& content)
{
    const QString folder = scriptFolder();
    if (folder.isEmpty())
        return ZsScriptFile();
    for (int n = 1; n <= kMaxScriptNumber; ++n) {
        const QString path = folder + QStringLiteral("/lintwell-%1.sh").arg(n);
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return ZsScriptFile();
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !writeAll(fd, content) || ::fsync(fd) != 0) {
            ::unlink(native.constData());
            ::close(fd);
            return ZsScriptFile();
        }
        ZsScriptFile file;
        file.path = path;
        file.device = quint64(st.st_dev);
        file.inode = quint64(st.st_ino);
        file.descriptor = fd;
        return file;
    }
    return ZsScriptFile();
}

bool removeScriptFile(const ZsScriptFile& file)
{
    if (file.isNull())
        return false;
    const QByteArray native = QFile::encodeName(file.path);
    struct stat st;
    const bool ours = ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && quint64(st.st_dev) == file.device && quint64(st.st_ino) == file.inode;
    const bool removed = ours && ::unlink(native.constData()) == 0;
    if (file.descriptor >= 0)
        ::close(file.descriptor);
    return removed;
}

bool setOutputFile(QProcess* process, const QString& path)
{
    if (path.isEmpty()) {
        process->setStandardOutputFile(QString());
        return true;
    }
    // Made here with the mode of the script files; QProcess would open it 0666
    // less the umask. A file already there keeps its own mode.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    process->setStandardOutputFile(path, QIODevice::Truncate);
    return fd >= 0;
}

void start(QProcess* process, const ZsScriptFile& file)
{
    process->start(interpreter(), QStringList() << file.path, QIODevice::ReadOnly);
}

}
