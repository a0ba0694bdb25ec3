#ifndef CLOCKHOOKBLOCK_H
#define CLOCKHOOKBLOCK_H

#include "zcsharedmemory.h"
#include "zsclockhookheader.h"

// A copy of the shared clock block's header, read under the block's lock;
// all zero when the lock fails.
inline ZsClockHookHeader copyClockHookHeader(ZcSharedMemory& block)
{
    ZsClockHookHeader copy{};
    if (block.lock()) {
        copy = *ClockHook::header(block.data(), block.size());
        block.unlock();
    }
    return copy;
}

#endif
