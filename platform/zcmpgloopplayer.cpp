/*
 * Decodes an MPEG audio file with libmpg123 into interleaved signed 16-bit stereo samples held in
 * memory, then plays a frame range of them again and again on a detached thread made by each
 * playLoop. The player and each loop's record (ZsLoop) share the samples and volumes through
 * shared pointers, so a thread keeps what it reads alive after stop, a new openFile or release.
 * stop only marks the loop ended; the thread sees that between short sleeps and exits. The output
 * is chosen from the environment each time a loop starts, and ZaLoopPlayer::create builds this
 * player unless another factory was set.
 */
#include "zcmpgloopplayer.h"

#include "regularfile.h"
#include "zcout123output.h"

#include <QFile>

#include <mpg123.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

const int kChannels = 2;
const int kChunkFrames = ZcMpgLoopPlayer::kChunkFrames;

// A function-local static, so the slot exists at its first use whatever the order of static
// initialisation.
ZaLoopPlayer::ZsFactory& factorySlot()
{
    static ZaLoopPlayer::ZsFactory factory;
    return factory;
}

// The output of QUILLET_TICTAC_OUTPUT.
struct ZsOutputChoice {
    enum ZeKind { Device, WavFile, Null } kind = Device;
    QByteArray file;
};

// Any other value, including "wav:" with no file after it, keeps the default device.
ZsOutputChoice outputChoice()
{
    const QByteArray value = qgetenv("QUILLET_TICTAC_OUTPUT");
    ZsOutputChoice choice;
    if (value == "null") {
        choice.kind = ZsOutputChoice::Null;
    } else if (value.startsWith("wav:") && value.size() > 4) {
        choice.kind = ZsOutputChoice::WavFile;
        choice.file = value.mid(4);
    }
    return choice;
}

// The opened output of `choice`, or null: for nothing, or with `problem` set.
ZiLoopOutput* openOutput(const ZsOutputChoice& choice, long rate, const ZcMpgLoopPlayer::ZsOutputOpener& device,
                         QString* problem)
{
    switch (choice.kind) {
    case ZsOutputChoice::Null:
        return nullptr;
    case ZsOutputChoice::WavFile:
        return ZcOut123Output::open("wav", choice.file, rate, problem);
    case ZsOutputChoice::Device:
        break;
    }
    // The test seam's opener, when one was set, takes the place of libout123's default device.
    if (device)
        return device(rate, problem);
    return ZcOut123Output::open(QByteArray(), QByteArray(), rate, problem);
}

}

ZaLoopPlayer* ZaLoopPlayer::create()
{
    // An empty std::function tests false, so without a factory set the mpg123 player is made.
    if (const ZsFactory& factory = factorySlot())
        return factory();
    return new ZcMpgLoopPlayer();
}

void ZaLoopPlayer::setFactory(const ZsFactory& factory)
{
    factorySlot() = factory;
}

struct ZcMpgLoopPlayer::ZsVolumes {
    std::atomic<int> left{100};
    std::atomic<int> right{100};
};

// One playLoop: all its thread uses, kept alive by that thread until it ends.
struct ZcMpgLoopPlayer::ZsLoop {
    std::shared_ptr<const std::vector<qint16>> samples;
    long rate = 0;
    qint64 first = 0;
    qint64 last = 0;
    std::shared_ptr<ZsVolumes> volumes;
    ZsOutputOpener opener;
    std::atomic<bool> running{true};
    std::atomic<int> loops{0};
    std::mutex tellMutex; // a failure is told only while running
    ZsFailureHandler failed;

    // Holds the same mutex as end: once end has returned no failure is told, and a handler already
    // running makes end wait for it.
    void tell(const QString& problem)
    {
        const std::lock_guard<std::mutex> lock(tellMutex);
        if (running && failed)
            failed(problem);
    }
    void end()
    {
        const std::lock_guard<std::mutex> lock(tellMutex);
        running = false;
    }
};

ZcMpgLoopPlayer::ZcMpgLoopPlayer()
    : samples(std::make_shared<std::vector<qint16>>())
    , volumes(std::make_shared<ZsVolumes>())
{
}

ZcMpgLoopPlayer::~ZcMpgLoopPlayer()
{
    stop();
}

int ZcMpgLoopPlayer::openFile(const QByteArray& path, int, int, int)
{
    // The old loop is ended first; its thread keeps its own pointer to the old samples, so
    // replacing them below does not touch it.
    stop();
    // Reset before decoding so that any failure leaves no frames: queryEnd then gives 0 and
    // playLoop plays nothing.
    samples = std::make_shared<std::vector<qint16>>();
    rate = 0;
    std::vector<qint16> decoded;
    mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
    if (!decoder)
        return 0;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0.0);
    // Clearing all formats and allowing only signed 16-bit stereo at these rates makes the decoder
    // convert to that layout.
    mpg123_format_none(decoder);
    for (long candidate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(decoder, candidate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Only a regular file: a FIFO would hold the open for good.
    const int fd = RegularFile::open(QFile::decodeName(path));
    bool ok = fd >= 0 && mpg123_open_fd(decoder, fd) == MPG123_OK;
    int channels = 0;
    int encoding = 0;
    if (ok)
        ok = mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK && channels == kChannels
             && encoding == MPG123_ENC_SIGNED_16;
    std::vector<unsigned char> buffer(ok ? mpg123_outblock(decoder) : 0);
    while (ok) {
        size_t done = 0;
        const int result = mpg123_read(decoder, buffer.data(), buffer.size(), &done);
        // Checked before appending: a read that would take the total past kMaxDecodedBytes refuses
        // the whole file.
        if (qint64(decoded.size() + done / sizeof(qint16)) * qint64(sizeof(qint16)) > kMaxDecodedBytes) {
            ok = false;
            break;
        }
        const size_t before = decoded.size();
        decoded.resize(before + done / sizeof(qint16));
        std::memcpy(decoded.data() + before, buffer.data(), done / sizeof(qint16) * sizeof(qint16));
        if (result == MPG123_DONE)
            break;
        // A format change mid-stream is accepted only if rate, channels and encoding stay as they
        // were.
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            mpg123_getformat(decoder, &newRate, &channels, &encoding);
            ok = newRate == rate && channels == kChannels && encoding == MPG123_ENC_SIGNED_16;
        } else if (result != MPG123_OK) {
            ok = false;
        }
    }
    mpg123_close(decoder);
    mpg123_delete(decoder);
    if (fd >= 0)
        ::close(fd);
    // Drops an odd trailing sample so only whole frames remain, e.g. 5 samples become 4.
    decoded.resize(decoded.size() - decoded.size() % kChannels);
    if (!ok || decoded.empty()) {
        rate = 0;
        return 0;
    }
    samples = std::make_shared<const std::vector<qint16>>(std::move(decoded));
    return 1;
}

void ZcMpgLoopPlayer::queryStart(ZsLoopPosition* position)
{
    std::memset(position, 0, sizeof(*position));
    position->frame = 0;
}

void ZcMpgLoopPlayer::queryEnd(ZsLoopPosition* position)
{
    std::memset(position, 0, sizeof(*position));
    position->frame = qint64(samples->size() / kChannels);
}

void ZcMpgLoopPlayer::playLoop(int, const ZsLoopPosition& start, int, const ZsLoopPosition& end, int)
{
    stop();
    // Cleared so that after an empty range loopsPlayed gives 0 and isPlaying false.
    current.reset();
    const qint64 frames = qint64(samples->size() / kChannels);
    // Clamps the range to the decoded frames, e.g. with 1000 frames a start of -5 and an end of
    // 2000 give 0 and 1000.
    const qint64 first = qBound<qint64>(0, start.frame, frames);
    const qint64 last = qBound<qint64>(first, end.frame, frames);
    if (last <= first)
        return;
    auto loop = std::make_shared<ZsLoop>();
    // The loop takes its own copies of the handler and opener, so later setters act from the next
    // playLoop only; volumes are shared, so a volume change applies while it plays.
    loop->samples = samples;
    loop->rate = rate;
    loop->first = first;
    loop->last = last;
    loop->volumes = volumes;
    loop->opener = deviceOpener;
    loop->failed = failureHandler;
    current = loop;
    // Not joined: an output that takes its time to open or close holds only
    // this thread.
    std::thread(&ZcMpgLoopPlayer::play, loop).detach();
}

void ZcMpgLoopPlayer::stop()
{
    if (current)
        current->end();
}

// The count stays readable after stop, until the next playLoop replaces the loop.
int ZcMpgLoopPlayer::loopsPlayed() const
{
    return current ? current->loops.load() : 0;
}

bool ZcMpgLoopPlayer::isPlaying() const
{
    return current && current->running;
}

void ZcMpgLoopPlayer::setPlayerVolume(int left, int right)
{
    // Clamped to 0..100, the percentage each channel's samples are scaled by.
    volumes->left = qBound(0, left, 100);
    volumes->right = qBound(0, right, 100);
}

void ZcMpgLoopPlayer::release()
{
    stop();
    // The destructor calls stop again; ending an ended loop changes nothing.
    delete this;
}

void ZcMpgLoopPlayer::setFailureHandler(const ZsFailureHandler& handler)
{
    failureHandler = handler;
}

void ZcMpgLoopPlayer::setDeviceOpener(const ZsOutputOpener& opener)
{
    deviceOpener = opener;
}

void ZcMpgLoopPlayer::play(const std::shared_ptr<ZsLoop>& loop)
{
    const ZsOutputChoice choice = outputChoice();
    const long rate = loop->rate;
    const qint64 first = loop->first;
    const qint64 last = loop->last;
    QString problem;
    std::unique_ptr<ZiLoopOutput> output(openOutput(choice, rate, loop->opener, &problem));
    // A failed open is told unless nothing was chosen; the loop still runs and counts passes in
    // silence.
    if (!output && choice.kind != ZsOutputChoice::Null)
        loop->tell(problem);
    // The clock paces every output, also one that blocks: a device that takes
    // samples at once, or a file, is never fed more than the lead ahead.
    const qint64 lead = choice.kind == ZsOutputChoice::Device ? qint64(rate) * kDeviceLeadMsecs / 1000 : kChunkFrames;
    const auto begin = std::chrono::steady_clock::now();
    qint64 framesWritten = 0;
    qint64 position = first;
    std::vector<qint16> chunk(kChunkFrames * kChannels);
    const std::atomic<bool>& running = loop->running;
    while (running) {
        // The last chunk of a pass can be short, e.g. a 5000-frame range gives 2400, 2400 and 200.
        const qint64 count = qMin<qint64>(kChunkFrames, last - position);
        // The chunk is due once the clock reaches its end less the lead: at 48000 Hz with a
        // 9600-frame lead the first four chunks are due at or before begin and go at once, later
        // ones every 50 ms.
        const auto due = begin + std::chrono::microseconds((framesWritten + count - lead) * 1000000 / rate);
        // Sleeps in short steps so that stop is prompt.
        while (running && std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_until(qMin(due, std::chrono::steady_clock::now() + std::chrono::milliseconds(60)));
        if (!running)
            break;
        const int left = loop->volumes->left;
        const int right = loop->volumes->right;
        const qint16* source = loop->samples->data() + position * kChannels;
        for (qint64 i = 0; i < count; ++i) {
            chunk[i * kChannels] = qint16(source[i * kChannels] * left / 100);
            chunk[i * kChannels + 1] = qint16(source[i * kChannels + 1] * right / 100);
        }
        const size_t bytes = size_t(count * kChannels * sizeof(qint16));
        // A short write closes the output and tells its problem, read before the reset; later
        // chunks are only paced and counted.
        if (output && output->play(chunk.data(), bytes) < bytes) {
            const QString why = output->problem();
            output.reset();
            loop->tell(why);
        }
        framesWritten += count;
        position += count;
        // Wrapping to the range's start counts one complete pass.
        if (position >= last) {
            position = first;
            ++loop->loops;
        }
    }
}
