/*
 * Turns the change in the summary cpu line's tick counts between two samples, a second apart, into
 * a load percent. The counts of the last read stay in m_previous. The first sample gives -1, and
 * so do a failed read and the sample after it.
 */
#include "zcloadgaugeaddon.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

namespace {
const qint64 kMaxStatBytes = 256 * 1024;
// user nice system idle iowait irq softirq steal: the fields that count.
const int kCountedFields = 8;
const int kIdleField = 3;
const int kIoWaitField = 4;
}

ZcLoadgaugeAddon::ZcLoadgaugeAddon()
    : ZaGaugeAddon(QStringLiteral("Load Gauge"), QStringLiteral("Shows different statistics of workstation Load Gauge"))
{
}

ZiHourpaneAddon* ZcLoadgaugeAddon::createInstance() const
{
    return new ZcLoadgaugeAddon;
}

QString ZcLoadgaugeAddon::label() const
{
    return QCoreApplication::translate("ZcLoadgaugeAddon", "cpu");
}

std::optional<ZcLoadgaugeAddon::ZsCpuTimes> ZcLoadgaugeAddon::readCpuTimes()
{
    const QByteArray path = qgetenv("QUILLET_PROC_STAT");
    QFile file(path.isEmpty() ? QStringLiteral("/proc/stat") : QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.read(kMaxStatBytes);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("cpu "))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The line needs at least the cpu token and the four numbers up to idle.
        if (fields.size() < 1 + kIdleField + 1)
            return std::nullopt;
        ZsCpuTimes times;
        quint64 idle = 0;
        // Up to eight counters are added, and idle and iowait count as not busy. For example, "cpu
        // 100 0 50 800 50" gives a total of 1000 and busy 150.
        for (int i = 0; i < kCountedFields && i + 1 < fields.size(); ++i) {
            bool ok = false;
            const quint64 ticks = fields.at(i + 1).toULongLong(&ok);
            if (!ok)
                return std::nullopt;
            times.total += ticks;
            if (i == kIdleField || i == kIoWaitField)
                idle += ticks;
        }
        times.busy = times.total - idle;
        return times;
    }
    return std::nullopt;
}

int ZcLoadgaugeAddon::sample()
{
    const std::optional<ZsCpuTimes> now = readCpuTimes();
    const std::optional<ZsCpuTimes> previous = m_previous;
    m_previous = now;
    // A total that does not grow, or busy time that drops, gives -1 rather than a division by zero
    // or a wrapped difference.
    if (!now || !previous || now->total <= previous->total || now->busy < previous->busy)
        return -1;
    // Going from busy 150 of 1000 to busy 250 of 1200 means 100 of 200 ticks were busy, which
    // gives 50.
    const double load = 100.0 * double(now->busy - previous->busy) / double(now->total - previous->total);
    return int(load);
}
