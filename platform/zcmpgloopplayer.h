#ifndef ZCMPGLOOPPLAYER_H
#define ZCMPGLOOPPLAYER_H

#include "zalooplayer.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ZiLoopOutput;

// The tic-tac player on libmpg123 and libout123. openFile decodes the whole
// file into memory (16-bit stereo, at most kMaxDecodedBytes); playLoop plays
// the decoded range again and again on a thread of its own, each channel
// scaled by its volume, until stop.
//
// The output is chosen by the environment variable QUILLET_TICTAC_OUTPUT:
//   unset or empty  the desktop's default sound device
//   wav:FILE        a WAV file
//   null            nothing; only the loops are counted
// Whatever the output does, the loop is paced by the clock: it never writes
// more than real time and a short lead (kDeviceLeadMsecs for the device, one
// chunk otherwise) and sleeps in between. An output that cannot be opened or
// fails a write is closed and told to the failure handler; the loop goes on
// in silence.
//
// stop returns at once: a loop's thread still opening or closing its output
// finishes that on its own, keeps what it uses alive until then and tells no
// failure after stop.
class ZcMpgLoopPlayer : public ZaLoopPlayer
{
public:
    // Decoded sound larger than this is refused.
    static const qint64 kMaxDecodedBytes = 64 * 1024 * 1024;
    // Frames written at once: 50 ms at 48 kHz.
    static constexpr int kChunkFrames = 2400;
    // How far a sound device may be fed ahead of the clock: its cushion
    // against a late wake-up of the loop.
    static constexpr int kDeviceLeadMsecs = 200;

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
    void setFailureHandler(const ZsFailureHandler& handler) override;

    // Test seam: makes the output that stands for the default sound device
    // (on the player's thread, for 16-bit stereo at `rate`; null with
    // `problem` set when there is none). Empty restores libout123's device.
    // Takes effect from the next playLoop.
    using ZsOutputOpener = std::function<ZiLoopOutput*(long rate, QString* problem)>;
    void setDeviceOpener(const ZsOutputOpener& opener);

    // Complete passes through the range since the last playLoop.
    int loopsPlayed() const;
    bool isPlaying() const;
    int sampleRate() const { return int(rate); }

private:
    struct ZsLoop;
    struct ZsVolumes;

    static void play(const std::shared_ptr<ZsLoop>& loop);

    // Interleaved left, right; shared with the loops' threads.
    std::shared_ptr<const std::vector<qint16>> samples;
    long rate = 0;
    std::shared_ptr<ZsVolumes> volumes;
    std::shared_ptr<ZsLoop> current;
    ZsFailureHandler failureHandler;
    ZsOutputOpener deviceOpener;
};

#endif
