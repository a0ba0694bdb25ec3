#ifndef ZCPHONONSOUNDPLAYER_H
#define ZCPHONONSOUNDPLAYER_H

#include "zasoundplayer.h"

namespace Phonon {
class AudioOutput;
class MediaObject;
}

// The sound player of the program: Phonon (the GStreamer back-end on this
// platform), an audio output joined to a media object.
class ZcPhononSoundPlayer : public ZaSoundPlayer
{
    Q_OBJECT

public:
    explicit ZcPhononSoundPlayer(QObject* parent = nullptr);
    ~ZcPhononSoundPlayer() override;

    void setVolume(qreal volume) override;
    void play(const QString& file) override;
    void stop() override;

private:
    Phonon::AudioOutput* m_audioOutput = nullptr;
    Phonon::MediaObject* m_mediaObject = nullptr;
};

#endif
