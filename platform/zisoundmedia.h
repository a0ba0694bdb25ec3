#ifndef ZISOUNDMEDIA_H
#define ZISOUNDMEDIA_H

#include <QString>

#include <functional>

enum class ZeSoundState {
    Loading,
    Stopped,
    Playing,
    Buffering,
    Paused,
    Error
};

// A media object of the sound back-end, joined to one output.
class ZiSoundMedia
{
public:
    virtual ~ZiSoundMedia() = default;

    // An absolute file; replaces the current source.
    virtual void setFile(const QString& file) = 0;
    // The current source again, from its start.
    virtual void rewind() = 0;
    virtual void clear() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual ZeSoundState state() const = 0;
    // Why the back-end is in the error state, in its own words (may be empty).
    virtual QString errorString() const = 0;
    virtual void setListeners(const std::function<void()>& finished,
                              const std::function<void(ZeSoundState)>& stateChanged) = 0;
};

#endif
