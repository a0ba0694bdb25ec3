#ifndef ZILOOPOUTPUT_H
#define ZILOOPOUTPUT_H

#include <QString>

#include <cstddef>

// Where the tic-tac player's samples go: interleaved signed 16-bit stereo at
// the rate the output was opened for. Used on the player's thread only;
// deleting it closes it.
class ZiLoopOutput
{
public:
    virtual ~ZiLoopOutput() = default;
    // Hands `bytes` over (the output may change them in place) and returns
    // how many it took: fewer than given means it failed. An output may take
    // them at once or wait until it has room for them.
    virtual size_t play(void* data, size_t bytes) = 0;
    // Why the output failed, in the words of its library (may be empty).
    virtual QString problem() const = 0;
};

#endif
