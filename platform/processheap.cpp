#include "processheap.h"

#include <malloc.h>

void giveBackFreedHeap()
{
    malloc_trim(0);
}
