#include "zcphononsoundplayer.h"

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
    connect(m_mediaObject, &Phonon::MediaObject::finished, this, &ZaSoundPlayer::finished);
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
    m_mediaObject->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file)));
    m_mediaObject->play();
}

void ZcPhononSoundPlayer::stop()
{
    m_mediaObject->stop();
}
