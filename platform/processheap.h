#ifndef PROCESSHEAP_H
#define PROCESSHEAP_H

// Every thread of the process allocates from the one heap. By default each
// thread gets a heap of its own (up to eight per core), which keeps what a
// short start-up thread allocated and freed, and what it allocated for
// others. Call first thing in main, before any thread starts.
void useOneHeap();

#endif
