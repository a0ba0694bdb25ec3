#ifndef ZCAUDIOOUTPUT_H
#define ZCAUDIOOUTPUT_H

#include "zisoundbackend.h"

#include <QObject>

#include <memory>

// An audio output of the sound back-end, which is loaded when the first one is
// made. Without a back-end it keeps its volume and muted state.
class ZcAudioOutput : public QObject
{
    Q_OBJECT

public:
    explicit ZcAudioOutput(ZeSoundCategory category, QObject* parent = nullptr);
    explicit ZcAudioOutput(QObject* parent = nullptr);
    ~ZcAudioOutput() override;

    // From 0.0 to 1.0, as the back-end reports it.
    qreal volume() const;
    void setVolume(qreal volume);
    bool isMuted() const;
    void setMuted(bool muted);

    // The back-end's output, or null.
    ZiSoundOutput* backendOutput() const { return output.get(); }

signals:
    void volumeChanged(qreal volume);
    void mutedChanged(bool muted);

private:
    std::unique_ptr<ZiSoundOutput> output;
    qreal ownVolume = 1.0;
    bool ownMuted = false;
};

#endif
