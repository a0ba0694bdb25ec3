/*
 * ZiSoundMedia is implemented on a Phonon::MediaObject. States are mapped to ZeSoundState, and
 * std::function listeners are connected to Phonon's signals.
 */
#include "zcphononsoundmedia.h"

#include <QUrl>

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

namespace {

ZeSoundState stateOf(Phonon::State state)
{
    // ErrorState and any state not listed map to Error.
    switch (state) {
    case Phonon::LoadingState:
        return ZeSoundState::Loading;
    case Phonon::StoppedState:
        return ZeSoundState::Stopped;
    case Phonon::PlayingState:
        return ZeSoundState::Playing;
    case Phonon::BufferingState:
        return ZeSoundState::Buffering;
    case Phonon::PausedState:
        return ZeSoundState::Paused;
    case Phonon::ErrorState:
        break;
    }
    return ZeSoundState::Error;
}

}

ZcPhononSoundMedia::ZcPhononSoundMedia(Phonon::AudioOutput* output)
    : media(new Phonon::MediaObject())
{
    Phonon::createPath(media.data(), output);
}

ZcPhononSoundMedia::~ZcPhononSoundMedia()
{
    // Its owner is going: no more calls to it.
    QObject::disconnect(media.data(), nullptr, nullptr, nullptr);
    media->stop();
}

void ZcPhononSoundMedia::setFile(const QString& file)
{
    media->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file)));
}

void ZcPhononSoundMedia::rewind()
{
    // Setting the same source again restarts it from its start.
    media->setCurrentSource(media->currentSource());
}

void ZcPhononSoundMedia::clear()
{
    media->clear();
}

void ZcPhononSoundMedia::play()
{
    media->play();
}

void ZcPhononSoundMedia::stop()
{
    media->stop();
}

ZeSoundState ZcPhononSoundMedia::state() const
{
    return stateOf(media->state());
}

QString ZcPhononSoundMedia::errorString() const
{
    return media->errorString();
}

void ZcPhononSoundMedia::setListeners(const std::function<void()>& finished,
                                      const std::function<void(ZeSoundState)>& stateChanged)
{
    // Drops earlier listeners, so each call replaces them; an empty function connects nothing.
    QObject::disconnect(media.data(), nullptr, nullptr, nullptr);
    if (finished)
        QObject::connect(media.data(), &Phonon::MediaObject::finished, media.data(), finished);
    if (stateChanged)
        QObject::connect(media.data(), &Phonon::MediaObject::stateChanged, media.data(),
                         [stateChanged](Phonon::State state) { stateChanged(stateOf(state)); });
}
