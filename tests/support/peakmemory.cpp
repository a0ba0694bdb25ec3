/*
 * Records resident memory at construction, after resetting the kernel's high-water mark where
 * /proc allows it; growthKiB subtracts that start from the later peak.
 */
#include "peakmemory.h"

#include "testsupport.h"

#include <QFile>

namespace TestSupport {

PeakMemory::PeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    m_startKiB = memoryKiB(QStringLiteral("self"), "VmRSS");
}

qint64 PeakMemory::growthKiB() const
{
    return memoryKiB(QStringLiteral("self"), "VmHWM") - m_startKiB;
}

}
