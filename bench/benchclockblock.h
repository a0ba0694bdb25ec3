#ifndef BENCHCLOCKBLOCK_H
#define BENCHCLOCKBLOCK_H

// The program's shared clock block, read from outside by the benchmarks.

#include "zcsharedmemory.h"
#include "zsclockhookheader.h"

namespace BenchClockBlock {

// The clock block holds a published rectangle.
inline bool clockPublished(ZcSharedMemory* block)
{
    if (!block->data() && !block->attach())
        return false;
    if (!block->lock())
        return false;
    const ZsClockHookHeader* header = ClockHook::header(block->data(), block->size());
    const bool ready = header && header->ready != 0;
    block->unlock();
    return ready;
}

}

#endif
