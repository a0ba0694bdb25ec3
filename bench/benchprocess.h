#ifndef BENCHPROCESS_H
#define BENCHPROCESS_H

// What the kernel counts for a process, read from /proc, for the benchmarks.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace BenchProcess {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sum of value(thread folder) over the threads of a process; -1 when it is gone.
template <typename Value>
inline qint64 sumOverThreads(qint64 pid, Value value)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString& thread : threads)
        total += value(tasks + QLatin1Char('/') + thread);
    return total;
}

// Nanoseconds on a CPU of all threads of a process (schedstat), finer than
// the clock ticks of stat; -1 when it is gone.
inline qint64 processRunNs(qint64 pid)
{
    return sumOverThreads(pid, [](const QString& thread) {
        return readFile(thread + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong();
    });
}

// utime + stime of a process in clock ticks, its ended threads included;
// -1 when it is gone.
inline qint64 processTicks(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return -1;
    // The command name may hold blanks: fields count from its closing ')'.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// Voluntary context switches of all threads of a process (its wake-ups); -1 when it is gone.
inline qint64 voluntarySwitches(qint64 pid)
{
    return sumOverThreads(pid, [](const QString& thread) {
        for (const QByteArray& line : readFile(thread + QStringLiteral("/status")).split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(24).trimmed().toLongLong();
        return 0ll;
    });
}

// A process named name whose parent is pid; 0 when there is none.
inline qint64 childNamed(qint64 pid, const QByteArray& name)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 child = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(child));
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (stat.mid(open + 1, close - open - 1) == name && fields.size() > 1 && fields.at(1).toLongLong() == pid)
            return child;
    }
    return 0;
}

}

#endif
