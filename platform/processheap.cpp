#include "processheap.h"

#include <malloc.h>

void useOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}
