/*
 * Lists the process IDs of this process's direct children whose command line begins with
 * quillet-path-helper. It scans /proc and matches a child by the PPid line in its status file.
 */
#ifndef PATHHELPERS_H
#define PATHHELPERS_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <sys/types.h>
#include <unistd.h>

namespace TestSupport {

// The helpers of this process's path jobs (its children started as one).
inline QList<pid_t> pathHelpers()
{
    QList<pid_t> found;
    // The newlines on both sides keep the match whole: with pid 12, a child of pid 123 has
    // "\nPPid:\t123\n", which does not contain "\nPPid:\t12\n".
    const QByteArray parent = "\nPPid:\t" + QByteArray::number(::getpid()) + '\n';
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (status.open(QIODevice::ReadOnly) && command.open(QIODevice::ReadOnly) && status.readAll().contains(parent)
            && command.readAll().startsWith("quillet-path-helper"))
            found << pid_t(pid.toInt());
    }
    return found;
}

}

#endif
