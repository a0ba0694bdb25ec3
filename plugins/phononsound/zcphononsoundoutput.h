/*
 * A Phonon audio output owned behind ZiSoundOutput, whose raw Phonon object the back-end reads to
 * join media to it.
 */
#ifndef ZCPHONONSOUNDOUTPUT_H
#define ZCPHONONSOUNDOUTPUT_H

#include "zisoundbackend.h"

#include <QScopedPointer>

namespace Phonon {
class AudioOutput;
}

// A Phonon audio output.
class ZcPhononSoundOutput : public ZiSoundOutput
{
public:
    explicit ZcPhononSoundOutput(ZeSoundCategory category);
    ~ZcPhononSoundOutput() override;

    qreal volume() const override;
    void setVolume(qreal volume) override;
    bool isMuted() const override;
    void setMuted(bool muted) override;
    void setListeners(const std::function<void(qreal)>& volumeChanged,
                      const std::function<void(bool)>& mutedChanged) override;

    // Still owned here; a media joined to it must not outlive this object.
    Phonon::AudioOutput* audioOutput() const { return output.data(); }

private:
    QScopedPointer<Phonon::AudioOutput> output;
};

#endif
