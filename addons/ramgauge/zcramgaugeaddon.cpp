/*
 * Reports the share of memory in use as (MemTotal - MemAvailable) × 100 / MemTotal, read afresh at
 * each sample. It gives -1 for a file that will not open or for numbers it cannot use.
 */
#include "zcramgaugeaddon.h"

#include <QCoreApplication>
#include <QFile>

namespace {
const qint64 kMaxMeminfoBytes = 64 * 1024;

// The number of kB after "key:" on its own line; -1 when absent or damaged.
qint64 kilobytes(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        // The text after "key:" is split on spaces, so "MemTotal:  8000000 kB" reads 8000000 and
        // the unit is ignored.
        const QList<QByteArray> fields = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = fields.value(0).toLongLong(&ok);
        return ok && value >= 0 ? value : -1;
    }
    return -1;
}
}

ZcRamgaugeAddon::ZcRamgaugeAddon()
    : ZaGaugeAddon(QStringLiteral("RAM Gauge"), QStringLiteral("Shows different statistics of workstation RAM Gauge"))
{
}

ZiHourpaneAddon* ZcRamgaugeAddon::createInstance() const
{
    return new ZcRamgaugeAddon;
}

QString ZcRamgaugeAddon::label() const
{
    return QCoreApplication::translate("ZcRamgaugeAddon", "mem");
}

int ZcRamgaugeAddon::sample()
{
    const QByteArray path = qgetenv("QUILLET_PROC_MEMINFO");
    QFile file(path.isEmpty() ? QStringLiteral("/proc/meminfo") : QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = file.read(kMaxMeminfoBytes);
    const qint64 total = kilobytes(text, "MemTotal");
    const qint64 available = kilobytes(text, "MemAvailable");
    // A zero total would divide by zero, and more available than total would give a negative
    // share.
    if (total <= 0 || available < 0 || available > total)
        return -1;
    // A total of 8000000 with 2000000 available gives 6000000 × 100 / 8000000 = 75, cut to a whole
    // number.
    return int((total - available) * 100 / total);
}
