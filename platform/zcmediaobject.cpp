#include "zcmediaobject.h"

#include "regularfile.h"
#include "zcaudiooutput.h"
#include "zcsoundmodule.h"

#include <QFileInfo>

ZcMediaObject::ZcMediaObject(ZcAudioOutput* output, QObject* parent)
    : QObject(parent)
{
    ZiSoundBackend* backend = ZcSoundModule::instance();
    if (backend && output && output->backendOutput())
        media.reset(backend->createMedia(output->backendOutput()));
    if (media)
        media->setListeners([this] { emit finished(); },
                            [this](ZeSoundState state) { emit stateChanged(state); });
}

ZcMediaObject::~ZcMediaObject() = default;

void ZcMediaObject::setFile(const QString& file)
{
    // A FIFO or a device would hold the back-end in its open: it is not
    // handed over, and plays as a missing file does, in the error state.
    refused = !RegularFile::isReadable(file);
    if (media && refused)
        media->clear();
    // A relative path would make a relative URL, which the back-end never opens.
    if (media && !refused)
        media->setFile(QFileInfo(file).absoluteFilePath());
    else
        setOwnState(ZeSoundState::Stopped);
}

void ZcMediaObject::rewind()
{
    if (media && !refused)
        media->rewind();
    else
        setOwnState(ZeSoundState::Stopped);
}

void ZcMediaObject::clear()
{
    refused = false;
    if (media)
        media->clear();
    else
        setOwnState(ZeSoundState::Stopped);
}

void ZcMediaObject::play()
{
    if (media && !refused) {
        media->play();
        return;
    }
    ownState = ZeSoundState::Error;
    QMetaObject::invokeMethod(
        this, [this] { emit stateChanged(ownState); }, Qt::QueuedConnection);
}

void ZcMediaObject::stop()
{
    if (media && !refused)
        media->stop();
    else
        setOwnState(ZeSoundState::Stopped);
}

ZeSoundState ZcMediaObject::state() const
{
    return media && !refused ? media->state() : ownState;
}

void ZcMediaObject::setOwnState(ZeSoundState state)
{
    if (state == ownState)
        return;
    ownState = state;
    emit stateChanged(state);
}
