/*
 * ZiSoundOutput is implemented on a Phonon::AudioOutput owned here. Volume and muted state pass
 * straight through, and Phonon's change signals are connected to the given std::function
 * listeners.
 */
#include "zcphononsoundoutput.h"

#include <phonon/AudioOutput>

ZcPhononSoundOutput::ZcPhononSoundOutput(ZeSoundCategory category)
    : output(new Phonon::AudioOutput(category == ZeSoundCategory::MusicCategory ? Phonon::MusicCategory
                                                                                : Phonon::NoCategory))
{
}

ZcPhononSoundOutput::~ZcPhononSoundOutput()
{
    // No listener runs while the output is being deleted.
    QObject::disconnect(output.data(), nullptr, nullptr, nullptr);
}

qreal ZcPhononSoundOutput::volume() const
{
    return output->volume();
}

void ZcPhononSoundOutput::setVolume(qreal volume)
{
    output->setVolume(volume);
}

bool ZcPhononSoundOutput::isMuted() const
{
    return output->isMuted();
}

void ZcPhononSoundOutput::setMuted(bool muted)
{
    output->setMuted(muted);
}

void ZcPhononSoundOutput::setListeners(const std::function<void(qreal)>& volumeChanged,
                                       const std::function<void(bool)>& mutedChanged)
{
    // Earlier listeners are dropped, so each call replaces them; with the output as context they
    // end with it.
    QObject::disconnect(output.data(), nullptr, nullptr, nullptr);
    if (volumeChanged)
        QObject::connect(output.data(), &Phonon::AudioOutput::volumeChanged, output.data(), volumeChanged);
    if (mutedChanged)
        QObject::connect(output.data(), &Phonon::AudioOutput::mutedChanged, output.data(), mutedChanged);
}
