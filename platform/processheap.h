#ifndef PROCESSHEAP_H
#define PROCESSHEAP_H

// Gives the pages of freed memory back to the system, in the heaps of every
// thread (start-up's threads leave theirs behind). Takes about a millisecond:
// call once the start-up's work is done, not on every wake.
void giveBackFreedHeap();

#endif
