#ifndef PEAKMEMORY_H
#define PEAKMEMORY_H

#include <QtGlobal>

namespace TestSupport {

// The growth of the process's resident memory from its making to its peak
// since then (the kernel's high-water mark, reset at the making where the
// kernel lets it; else counted from the process's start).
class PeakMemory
{
public:
    PeakMemory();
    qint64 growthKiB() const;

private:
    qint64 m_startKiB = 0;
};

}

#endif
