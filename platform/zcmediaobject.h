#ifndef ZCMEDIAOBJECT_H
#define ZCMEDIAOBJECT_H

#include "zisoundbackend.h"

#include <QObject>

#include <memory>

class ZcAudioOutput;

// A media object of the sound back-end joined to an output. Without a
// back-end every play ends in the error state, reported from the event loop
// as the back-end would.
//
// The file is read on a thread of its own into a private copy in the runtime
// folder, which the back-end plays: a file system that does not answer holds
// only that thread, never the caller's. A play asked for meanwhile starts
// once the file is read; the state is Loading until then. The copy goes with
// the next file, clear() or the object.
class ZcMediaObject : public QObject
{
    Q_OBJECT

public:
    // Why a play ended in the error state.
    enum ZeProblem {
        NoProblem,
        NoBackEnd,    // no sound back-end
        NotAFile,     // missing, or not a regular file (a FIFO, a device, a folder)
        TooLarge,     // larger than kMaxFileBytes
        NotReadable,  // a read failed
        BackEndError  // the back-end could not play it (backEndError() says why)
    };

    // A sound file larger than this is refused.
    static const qint64 kMaxFileBytes = 64 * 1024 * 1024;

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
    // Whether the file set last is still being read.
    bool isReading() const { return reading; }
    // Whether the file set last was read and handed to the back-end.
    bool hasFile() const { return media && !refused && !copy.isEmpty(); }
    ZeProblem problem() const;
    // The back-end's own words for BackEndError (may be empty).
    QString backEndError() const;

signals:
    void finished();
    void stateChanged(ZeSoundState state);

private:
    void fileRead(ZeProblem problem);
    void dropCopy();
    void failLater();
    void setOwnState(ZeSoundState state);

    std::unique_ptr<ZiSoundMedia> media;
    ZeSoundState ownState = ZeSoundState::Stopped;
    ZeProblem ownProblem = NoProblem;
    QString copy; // what the back-end plays
    bool refused = false;
    bool reading = false;
    bool playAsked = false;
    quint64 readNumber = 0; // a read that comes back under another number is dropped
};

#endif
