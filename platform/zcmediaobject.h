#ifndef ZCMEDIAOBJECT_H
#define ZCMEDIAOBJECT_H

#include "zisoundbackend.h"

#include <QObject>

#include <memory>

class ZcAudioOutput;
class ZcSoundCopy;

// A media object of the sound back-end joined to an output. Without a
// back-end every play ends in the error state, reported from the event loop
// as the back-end would.
//
// The file is read by a path job (ZcPathJobs) into a private copy in the
// runtime folder (ZcSoundCopy), which the back-end plays: a file system that
// does not answer never holds the caller. A play asked for meanwhile starts
// once the file is read; the state is Loading until then. Objects that set
// the same path while it is read wait for that one read. A read that gave no
// answer (no byte) for kReadWaitMsecs fails its plays, however long one that
// keeps answering takes; until it returns, a new setFile of a path on its
// file system fails at once (FileSystemNotAnswering), starting nothing.
// The copy is held only while it plays: it is let go when the play ends (a
// play asked from finished() keeps it), fails or stops, and with the next
// file, clear() or the object; a later play reads the file again.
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
        BackEndError, // the back-end could not play it (backEndError() says why)
        NotCopied,    // its copy could not be written (copyFolder() is full)
        NoDescriptors, // no descriptor was free for its copy (too many files open)
        NotAnswered,  // its read gave no answer for kReadWaitMsecs
        TooManyReads, // too many reads wait on its file system
        FileSystemNotAnswering, // an earlier read on its file system (stuckFolder()) has not answered
        TooMuchHeld,  // the sound copies held would take more than ZcSoundCopy::kMaxHeldBytes
        LinkLoop      // its road met more than 40 links (a loop)
    };

    // A sound file larger than this is refused.
    static const qint64 kMaxFileBytes = 64 * 1024 * 1024;
    // How long a read may wait for an answer before its play fails
    // (NotAnswered).
    static const int kReadWaitMsecs = 5000;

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
    // Whether the file set last was read and handed to the back-end, its
    // copy still held.
    bool hasFile() const;
    ZeProblem problem() const;
    // The back-end's own words for BackEndError (may be empty).
    QString backEndError() const;
    // The folder of the file system that has not answered, for
    // FileSystemNotAnswering.
    QString stuckFolder() const { return ownStuckFolder; }
    // The folder sound copies are written in, by name.
    static QString copyFolder();

signals:
    void finished();
    void stateChanged(ZeSoundState state);
    // The read of the file set last ended, read or not.
    void readEnded();

private:
    void startRead();
    void fileRead(ZeProblem problem, const QString& stuckFolder, const std::shared_ptr<ZcSoundCopy>& made);
    void onFinished();
    void letCopyGo();
    void readAgainIfLetGo();
    void failLater();
    void setOwnState(ZeSoundState state);

    std::unique_ptr<ZiSoundMedia> media;
    ZeSoundState ownState = ZeSoundState::Stopped;
    ZeProblem ownProblem = NoProblem;
    QString ownStuckFolder;
    QString file;                      // set last
    std::shared_ptr<ZcSoundCopy> copy; // what the back-end plays
    bool refused = false;
    bool reading = false;
    bool playAsked = false;
    bool letGo = false;       // the copy of a read file was let go: a play reads it again
    bool replayAsked = false; // a play was asked from finished()
    quint64 readNumber = 0;   // a read that comes back under another number is dropped
};

#endif
