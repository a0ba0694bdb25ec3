#ifndef ZISOUNDOUTPUT_H
#define ZISOUNDOUTPUT_H

#include <QtGlobal>

#include <functional>

// An audio output of the sound back-end: volume from 0.0 to 1.0 and a muted
// state.
class ZiSoundOutput
{
public:
    virtual ~ZiSoundOutput() = default;

    virtual qreal volume() const = 0;
    virtual void setVolume(qreal volume) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    // Called on the output's own changes of volume or muted state as well.
    virtual void setListeners(const std::function<void(qreal)>& volumeChanged,
                              const std::function<void(bool)>& mutedChanged) = 0;
};

#endif
