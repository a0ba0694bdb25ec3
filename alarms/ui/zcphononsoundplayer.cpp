#include "zcphononsoundplayer.h"

#include "zcaudiooutput.h"
#include "zcmediaobject.h"

ZcPhononSoundPlayer::ZcPhononSoundPlayer(QObject* parent)
    : ZaSoundPlayer(parent)
    , m_audioOutput(new ZcAudioOutput(this))
    , m_mediaObject(new ZcMediaObject(m_audioOutput, this))
{
    connect(m_mediaObject, &ZcMediaObject::finished, this, [this] {
        m_playing = false;
        emit finished();
    });
    connect(m_mediaObject, &ZcMediaObject::stateChanged, this, &ZcPhononSoundPlayer::onStateChanged);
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
    m_mediaObject->setFile(file);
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

void ZcPhononSoundPlayer::onStateChanged(ZeSoundState state)
{
    if (state == ZeSoundState::Playing)
        m_startTimer.stop();
    else if (state == ZeSoundState::Error && m_playing)
        fail();
}

void ZcPhononSoundPlayer::fail()
{
    m_playing = false;
    m_startTimer.stop();
    m_mediaObject->stop();
    emit failed();
}
