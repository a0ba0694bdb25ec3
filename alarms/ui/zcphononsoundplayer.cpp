#include "zcphononsoundplayer.h"

#include <QFileInfo>
#include <QUrl>

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

ZcPhononSoundPlayer::ZcPhononSoundPlayer(QObject* parent)
    : ZaSoundPlayer(parent)
    , m_audioOutput(new Phonon::AudioOutput(this))
    , m_mediaObject(new Phonon::MediaObject(this))
{
    Phonon::createPath(m_mediaObject, m_audioOutput);
    connect(m_mediaObject, &Phonon::MediaObject::finished, this, [this] {
        m_playing = false;
        emit finished();
    });
    connect(m_mediaObject, &Phonon::MediaObject::stateChanged, this,
            [this](Phonon::State state) { onStateChanged(state); });
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(kStartTimeoutMs);
    connect(&m_startTimer, &QTimer::timeout, this, &ZcPhononSoundPlayer::fail);
}

ZcPhononSoundPlayer::~ZcPhononSoundPlayer()
{
    m_mediaObject->stop();
}

void ZcPhononSoundPlayer::setVolume(qreal volume)
{
    m_audioOutput->setVolume(volume);
}

void ZcPhononSoundPlayer::play(const QString& file)
{
    // A relative path would make a relative URL, which the back-end never opens.
    m_mediaObject->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())));
    m_playing = true;
    m_startTimer.start();
    m_mediaObject->play();
}

void ZcPhononSoundPlayer::stop()
{
    m_playing = false;
    m_startTimer.stop();
    m_mediaObject->stop();
}

void ZcPhononSoundPlayer::onStateChanged(Phonon::State state)
{
    if (state == Phonon::PlayingState)
        m_startTimer.stop();
    else if (state == Phonon::ErrorState && m_playing)
        fail();
}

void ZcPhononSoundPlayer::fail()
{
    m_playing = false;
    m_startTimer.stop();
    m_mediaObject->stop();
    emit failed();
}
