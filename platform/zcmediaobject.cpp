/*
 * Plays a sound file through the back-end from a private local copy made by a path job. setFile
 * raises a read number and starts the job; requests for the same path key share one job through
 * pendingReads, and its answer reaches fileRead of each waiter whose number still matches. State
 * and problem come from the back-end once a copy is accepted (refused false), and from ownState
 * and ownProblem otherwise. After a play finishes, a stop or a back-end error, the copy is let go
 * and the next play or rewind reads the file again.
 */
#include "zcmediaobject.h"

#include "zcaudiooutput.h"
#include "zcpathjobs.h"
#include "zcsoundcopy.h"
#include "zcsoundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QVector>

namespace {

// The number is the object's read number when it asked; a later setFile, clear or stop raises it,
// so a stale answer is ignored.
struct ZsWaiter
{
    QPointer<ZcMediaObject> object;
    quint64 number = 0;
};

// The objects that wait for a read of a path not yet answered.
using ZsPendingRead = QVector<ZsWaiter>;

// Of the main thread, where media objects live.
QHash<QString, ZsPendingRead>& pendingReads()
{
    // An entry lives from a started job until its answer takes it.
    static QHash<QString, ZsPendingRead> reads;
    return reads;
}

struct ZsReadAnswer
{
    std::shared_ptr<ZcSoundCopy> copy;
    ZcSoundCopy::ZeResult result = ZcSoundCopy::NotAFile;
};

// TimedOut falls through to NotAnswered.
ZcMediaObject::ZeProblem problemOf(ZcPathJobs::ZeStatus status)
{
    switch (status) {
    case ZcPathJobs::Answered:
        return ZcMediaObject::NoProblem;
    case ZcPathJobs::NotAnswering:
        return ZcMediaObject::FileSystemNotAnswering;
    case ZcPathJobs::Busy:
    case ZcPathJobs::Crowded:
        return ZcMediaObject::TooManyReads;
    case ZcPathJobs::TimedOut:
        break;
    }
    return ZcMediaObject::NotAnswered;
}

// NotWritten falls through to NotCopied.
ZcMediaObject::ZeProblem problemOf(ZcSoundCopy::ZeResult result)
{
    switch (result) {
    case ZcSoundCopy::Made:
        return ZcMediaObject::NoProblem;
    case ZcSoundCopy::NotAFile:
        return ZcMediaObject::NotAFile;
    case ZcSoundCopy::TooLarge:
        return ZcMediaObject::TooLarge;
    case ZcSoundCopy::NotReadable:
        return ZcMediaObject::NotReadable;
    case ZcSoundCopy::NotAnswered:
        return ZcMediaObject::NotAnswered;
    case ZcSoundCopy::TooMuchHeld:
        return ZcMediaObject::TooMuchHeld;
    case ZcSoundCopy::LinkLoop:
        return ZcMediaObject::LinkLoop;
    case ZcSoundCopy::NoDescriptors:
        return ZcMediaObject::NoDescriptors;
    case ZcSoundCopy::NotWritten:
        break;
    }
    return ZcMediaObject::NotCopied;
}

}

ZcMediaObject::ZcMediaObject(ZcAudioOutput* output, QObject* parent)
    : QObject(parent)
{
    ZiSoundBackend* backend = ZcSoundModule::instance();
    if (backend && output && output->backendOutput())
        media.reset(backend->createMedia(output->backendOutput()));
    // On Error the copy is dropped and marked let go, so the next play or rewind starts a new
    // read.
    if (media)
        media->setListeners([this] { onFinished(); },
                            [this](ZeSoundState state) {
                                // The back-end keeps its words; the copy goes.
                                if (state == ZeSoundState::Error && copy) {
                                    copy.reset();
                                    letGo = true;
                                }
                                emit stateChanged(state);
                            });
}

// A read still held by its file is left behind: its answer finds no one.
ZcMediaObject::~ZcMediaObject()
{
    media.reset();
    copy.reset();
}

QString ZcMediaObject::copyFolder()
{
    return ZcSoundCopy::shownFolder();
}

// The raised number discards any earlier read's answer. Without a back-end it goes straight to
// Stopped with NoBackEnd; otherwise it stays refused and Loading until fileRead.
void ZcMediaObject::setFile(const QString& name)
{
    ++readNumber;
    playAsked = false;
    reading = false;
    letGo = false;
    file = name;
    if (!media) {
        copy.reset();
        refused = true;
        ownProblem = NoBackEnd;
        setOwnState(ZeSoundState::Stopped);
        return;
    }
    media->clear();
    copy.reset();
    refused = true; // until the file is read
    ownProblem = NoProblem;
    ownStuckFolder.clear();
    reading = true;
    setOwnState(ZeSoundState::Loading);
    startRead();
}

void ZcMediaObject::startRead()
{
    // A read already running for this key takes this object as one more waiter instead of starting
    // a second job.
    const QString key = ZcPathJobs::pathKey(file);
    QHash<QString, ZsPendingRead>& reads = pendingReads();
    const auto pending = reads.find(key);
    if (pending != reads.end()) {
        pending->append(ZsWaiter{this, readNumber});
        return;
    }
    // The back-end is given a private copy on a local disk: it opens and
    // reads its source on this thread.
    auto answer = std::make_shared<ZsReadAnswer>();
    const QString source = file;
    const ZcPathJobs::ZeStatus started = ZcPathJobs::start(
        source, QCoreApplication::instance(),
        [source, answer] { answer->copy = ZcSoundCopy::make(source, kMaxFileBytes, &answer->result); },
        [key, source, answer](ZcPathJobs::ZeStatus status) {
            // take removes the entry, so a setFile for this path after this point starts a new
            // job.
            const ZsPendingRead waiters = pendingReads().take(key);
            const ZeProblem problem =
                status == ZcPathJobs::Answered ? problemOf(answer->result) : problemOf(status);
            const QString stuck =
                problem == FileSystemNotAnswering ? ZcPathJobs::fileSystemOf(source) : QString();
            // A copy that failed its read is gone already; one nobody takes goes here.
            const std::shared_ptr<ZcSoundCopy> made = status == ZcPathJobs::Answered ? answer->copy : nullptr;
            answer->copy.reset();
            // Destroyed objects, and those that moved on to another read or were stopped, are
            // skipped; the rest share one copy.
            for (const ZsWaiter& waiter : waiters) {
                if (waiter.object && waiter.object->reading && waiter.object->readNumber == waiter.number)
                    waiter.object->fileRead(problem, stuck, made);
            }
        },
        kReadWaitMsecs);
    // A job that did not start leaves no pending entry, so the problem is reported at once.
    if (started != ZcPathJobs::Answered) {
        // Its file system did not answer an earlier read, or too many wait.
        reading = false;
        ownProblem = problemOf(started);
        ownStuckFolder = ownProblem == FileSystemNotAnswering ? ZcPathJobs::fileSystemOf(source) : QString();
        setOwnState(ZeSoundState::Stopped);
        emit readEnded();
        return;
    }
    reads[key].append(ZsWaiter{this, readNumber});
}

void ZcMediaObject::fileRead(ZeProblem problem, const QString& stuckFolder, const std::shared_ptr<ZcSoundCopy>& made)
{
    reading = false;
    ownProblem = problem;
    ownStuckFolder = stuckFolder;
    // With play asked the failure shows as a queued Error, otherwise as Stopped.
    if (problem != NoProblem) {
        if (playAsked)
            failLater();
        else
            setOwnState(ZeSoundState::Stopped);
        emit readEnded();
        return;
    }
    copy = made;
    refused = false;
    // From here state and problem come from the back-end.
    media->setFile(copy->path());
    if (playAsked)
        media->play();
    emit readEnded();
}

void ZcMediaObject::onFinished()
{
    // A finished handler may delete this object; the guard catches that. A play() from a handler
    // sets replayAsked and so keeps the copy.
    const QPointer<ZcMediaObject> alive(this);
    replayAsked = false;
    emit finished();
    // Played to its end and not asked again at once: the copy goes.
    if (alive && !replayAsked && !reading && copy)
        letCopyGo();
}

void ZcMediaObject::letCopyGo()
{
    // The back-end lets go of its source first.
    media->clear();
    copy.reset();
    letGo = true;
}

void ZcMediaObject::readAgainIfLetGo()
{
    if (!letGo || !media)
        return;
    setFile(file);
}

bool ZcMediaObject::hasFile() const
{
    return media && !refused && copy && !letGo;
}

void ZcMediaObject::rewind()
{
    // A rewind during a read does nothing; after the copy was let go it starts a new read instead.
    if (reading)
        return;
    if (letGo) {
        readAgainIfLetGo();
        return;
    }
    if (media && !refused)
        media->rewind();
    else
        setOwnState(ZeSoundState::Stopped);
}

// Unlike stop, refused ends false, so state and problem come from the back-end again.
void ZcMediaObject::clear()
{
    ++readNumber;
    copy.reset();
    file.clear();
    reading = false;
    playAsked = false;
    refused = false;
    letGo = false;
    ownProblem = NoProblem;
    if (media)
        media->clear();
    else
        setOwnState(ZeSoundState::Stopped);
}

// A play during a read is kept for fileRead; with no back-end or a refused file the Error comes on
// a later turn of the event loop.
void ZcMediaObject::play()
{
    replayAsked = true;
    readAgainIfLetGo();
    if (reading) {
        playAsked = true;
        return;
    }
    if (media && !refused) {
        media->play();
        return;
    }
    if (!media)
        ownProblem = NoBackEnd;
    failLater();
}

// ownState is set now so state() reports Error at once, while the signal comes after the caller
// returns.
void ZcMediaObject::failLater()
{
    ownState = ZeSoundState::Error;
    QMetaObject::invokeMethod(
        this, [this] { emit stateChanged(ownState); }, Qt::QueuedConnection);
}

// Stopping a loaded file also lets its copy go, so the next play reads the file again.
void ZcMediaObject::stop()
{
    if (reading) {
        // The read goes on alone; what it brings is dropped.
        ++readNumber;
        reading = false;
        playAsked = false;
        refused = true;
        ownProblem = NoProblem;
        setOwnState(ZeSoundState::Stopped);
        return;
    }
    if (media && !refused) {
        media->stop();
        if (copy)
            letCopyGo();
    } else {
        setOwnState(ZeSoundState::Stopped);
    }
}

ZeSoundState ZcMediaObject::state() const
{
    return media && !refused ? media->state() : ownState;
}

ZcMediaObject::ZeProblem ZcMediaObject::problem() const
{
    if (media && !refused)
        return media->state() == ZeSoundState::Error ? BackEndError : NoProblem;
    return ownProblem;
}

QString ZcMediaObject::backEndError() const
{
    return media && !refused ? media->errorString() : QString();
}

// Emits only on a real change, so repeated Stopped calls stay quiet.
void ZcMediaObject::setOwnState(ZeSoundState state)
{
    if (state == ownState)
        return;
    ownState = state;
    emit stateChanged(state);
}
