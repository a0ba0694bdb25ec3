#ifndef ZCMPGLOOPPLAYER_H
#define ZCMPGLOOPPLAYER_H

#include "zalooplayer.h"

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

// The tic-tac player on libmpg123 and libout123. openFile decodes the whole
// file into memory (16-bit stereo, at most kMaxDecodedBytes); playLoop plays
// the decoded range again and again on a thread of its own, each channel
// scaled by its volume, until stop.
//
// The output is chosen by the environment variable QUILLET_TICTAC_OUTPUT:
//   unset or empty  the desktop's default sound device (paced by the device;
//                   paced silence when there is none)
//   wav:FILE        a WAV file, written in real time
//   null            nothing, paced in real time; only the loops are counted
class ZcMpgLoopPlayer : public ZaLoopPlayer
{
public:
    // Decoded sound larger than this is refused.
    static const qint64 kMaxDecodedBytes = 64 * 1024 * 1024;

    ZcMpgLoopPlayer();
    ~ZcMpgLoopPlayer() override;

    int openFile(const QByteArray& path, int bufferMsecs, int reserved1, int reserved2) override;
    void playLoop(int startFormat, const ZsLoopPosition& start, int endFormat, const ZsLoopPosition& end,
                  int repeat) override;
    void stop() override;
    void queryStart(ZsLoopPosition* position) override;
    void setPlayerVolume(int left, int right) override;
    void queryEnd(ZsLoopPosition* position) override;
    void release() override;

    // Complete passes through the range since the last playLoop.
    int loopsPlayed() const { return loops.load(); }
    bool isPlaying() const { return running.load(); }
    int sampleRate() const { return rate; }

private:
    void play(qint64 first, qint64 last);

    std::vector<qint16> samples; // interleaved left, right
    long rate = 0;
    std::atomic<int> leftVolume{100};
    std::atomic<int> rightVolume{100};
    std::atomic<bool> running{false};
    std::atomic<int> loops{0};
    std::thread worker;
};

#endif
