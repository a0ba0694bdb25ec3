#ifndef ZCMEDIAOBJECT_H
#define ZCMEDIAOBJECT_H

#include "zisoundbackend.h"

#include <QObject>

#include <memory>

class ZcAudioOutput;

// A media object of the sound back-end joined to an output. Without a
// back-end every play ends in the error state, reported from the event loop
// as the back-end would.
class ZcMediaObject : public QObject
{
    Q_OBJECT

public:
    explicit ZcMediaObject(ZcAudioOutput* output, QObject* parent = nullptr);
    ~ZcMediaObject() override;

    // A file of the disk (a relative path is taken from the working folder).
    // One that is not a regular file is refused: it plays as without a
    // back-end, ending in the error state.
    void setFile(const QString& file);
    // The current file again, from its start.
    void rewind();
    void clear();
    void play();
    void stop();
    ZeSoundState state() const;

signals:
    void finished();
    void stateChanged(ZeSoundState state);

private:
    void setOwnState(ZeSoundState state);

    std::unique_ptr<ZiSoundMedia> media;
    ZeSoundState ownState = ZeSoundState::Stopped;
    bool refused = false;
};

#endif
