#ifndef ZALOOPLAYER_H
#define ZALOOPLAYER_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// A position in an opened file, filled by queryStart / queryEnd and handed
// back to playLoop unchanged; its layout is the player's own.
struct ZsLoopPosition {
    qint64 frame;
    char reserved[24];
};
static_assert(sizeof(ZsLoopPosition) == 32, "a position record is 32 bytes");

// The MP3 player behind the clock's tic-tac: open a file, find its start and
// end, play that range over and over until stopped, set the left and right
// volume in percent, release. The numbers the caller passes (800, 0, 1, -1)
// are taken as they stand.
class ZaLoopPlayer
{
public:
    virtual ~ZaLoopPlayer() = default;

    // 0 on failure, anything else on success. The path is in the file
    // system's encoding.
    virtual int openFile(const QByteArray& path, int bufferMsecs, int reserved1, int reserved2) = 0;
    virtual void playLoop(int startFormat, const ZsLoopPosition& start, int endFormat, const ZsLoopPosition& end,
                          int repeat) = 0;
    // Returns at once, also while the output is still opening or closing.
    virtual void stop() = 0;
    virtual void queryStart(ZsLoopPosition* position) = 0;
    virtual void setPlayerVolume(int left, int right) = 0;
    virtual void queryEnd(ZsLoopPosition* position) = 0;
    // Stops and frees the player; the object is deleted.
    virtual void release() = 0;

    // Told, on the player's own thread, when a loop's sound output cannot be
    // opened or fails; that loop goes on in silence. Never told once stop or
    // release has returned. Takes effect from the next playLoop. A player
    // that cannot tell ignores it.
    using ZsFailureHandler = std::function<void(const QString& problem)>;
    virtual void setFailureHandler(const ZsFailureHandler&) {}

    // The player factory: a new player, or null when there is none.
    static ZaLoopPlayer* create();
    // Test seam: players come from this function; an empty one restores the real player.
    using ZsFactory = std::function<ZaLoopPlayer*()>;
    static void setFactory(const ZsFactory& factory);
};

#endif
