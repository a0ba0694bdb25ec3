/*
 * Wraps the sound back-end's output when one can be made, forwarding volume and muted reads and
 * writes to it and relaying its change callbacks as this object's signals. Without a back-end it
 * keeps both values itself and signals only real changes.
 */
#include "zcaudiooutput.h"

#include "zcsoundmodule.h"

ZcAudioOutput::ZcAudioOutput(ZeSoundCategory category, QObject* parent)
    : QObject(parent)
{
    if (ZiSoundBackend* backend = ZcSoundModule::instance())
        output.reset(backend->createOutput(category));
    if (output)
        output->setListeners([this](qreal volume) { emit volumeChanged(volume); },
                             [this](bool muted) { emit mutedChanged(muted); });
}

ZcAudioOutput::ZcAudioOutput(QObject* parent)
    : ZcAudioOutput(ZeSoundCategory::NoCategory, parent)
{
}

ZcAudioOutput::~ZcAudioOutput() = default;

qreal ZcAudioOutput::volume() const
{
    return output ? output->volume() : ownVolume;
}

void ZcAudioOutput::setVolume(qreal volume)
{
    // With a back-end, the signal comes from the listener set in the constructor, not from here.
    if (output) {
        output->setVolume(volume);
        return;
    }
    if (volume == ownVolume)
        return;
    ownVolume = volume;
    emit volumeChanged(volume);
}

bool ZcAudioOutput::isMuted() const
{
    return output ? output->isMuted() : ownMuted;
}

void ZcAudioOutput::setMuted(bool muted)
{
    if (output) {
        output->setMuted(muted);
        return;
    }
    if (muted == ownMuted)
        return;
    ownMuted = muted;
    emit mutedChanged(muted);
}
