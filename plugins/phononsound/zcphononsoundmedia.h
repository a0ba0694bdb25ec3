/*
 * A Phonon media object wrapped behind ZiSoundMedia, owning it and joined at construction to a
 * borrowed audio output, which may be null.
 */
#ifndef ZCPHONONSOUNDMEDIA_H
#define ZCPHONONSOUNDMEDIA_H

#include "zisoundbackend.h"

#include <QScopedPointer>

namespace Phonon {
class AudioOutput;
class MediaObject;
}

// A Phonon media object joined to an output.
class ZcPhononSoundMedia : public ZiSoundMedia
{
public:
    explicit ZcPhononSoundMedia(Phonon::AudioOutput* output);
    ~ZcPhononSoundMedia() override;

    void setFile(const QString& file) override;
    void rewind() override;
    void clear() override;
    void play() override;
    void stop() override;
    ZeSoundState state() const override;
    QString errorString() const override;
    void setListeners(const std::function<void()>& finished,
                      const std::function<void(ZeSoundState)>& stateChanged) override;

private:
    // Deleted after the destructor body has stopped it and dropped its connections.
    QScopedPointer<Phonon::MediaObject> media;
};

#endif
