#ifndef SIDEBYSIDE_H
#define SIDEBYSIDE_H

#include <functional>

// Runs job(i) for every i from 0 to count - 1 on up to `threads` threads, the
// calling one among them; returns when every job is done. Jobs must not
// touch each other's data.
void runSideBySide(int count, int threads, const std::function<void(int index)>& job);

#endif
