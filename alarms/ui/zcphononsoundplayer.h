#ifndef ZCPHONONSOUNDPLAYER_H
#define ZCPHONONSOUNDPLAYER_H

#include "zasoundplayer.h"

#include "zisoundmedia.h"

#include <QTimer>

class ZcAudioOutput;
class ZcMediaObject;

// The sound player of the program: Phonon (the GStreamer back-end on this
// platform) through the sound module, an audio output joined to a media
// object. A play that ends in the error state, or that has not started within
// a few seconds of its file's read (a read that keeps answering is waited
// for), is reported as failed() with the reason.
class ZcPhononSoundPlayer : public ZaSoundPlayer
{
    Q_OBJECT

public:
    explicit ZcPhononSoundPlayer(QObject* parent = nullptr);
    ~ZcPhononSoundPlayer() override;

    void setVolume(qreal volume) override;
    void play(const QString& file) override;
    void playAgain(const QString& file) override;
    void stop() override;

    // How long a play may take to start before it counts as failed.
    static const int kStartTimeoutMs = 5000;

    // Why a play of `media` failed, for the user: it ended in the error
    // state, or had not started when its time ran out (`timedOut`).
    static QString problemText(const ZcMediaObject* media, bool timedOut);

private:
    void onStateChanged(ZeSoundState state);
    void fail(bool timedOut);

    QTimer m_startTimer;
    bool m_playing = false; // from play() to its end, its failure or stop()
    QString m_file; // played last
    ZcAudioOutput* m_audioOutput = nullptr;
    ZcMediaObject* m_mediaObject = nullptr;
};

#endif
