#include "zcmediaobject.h"

#include "regularfile.h"
#include "runtimefolder.h"
#include "zcaudiooutput.h"
#include "zcsoundmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

namespace {

// What a reader thread found: a private copy of the file, removed when no
// one took it.
struct ZsReadAnswer
{
    QString copy;
    ZcMediaObject::ZeProblem problem = ZcMediaObject::NotAFile;
    bool taken = false;

    ~ZsReadAnswer()
    {
        if (!taken && !copy.isEmpty())
            QFile::remove(copy);
    }
};

void copySound(const QString& path, const QString& folder, ZsReadAnswer* answer)
{
    const std::unique_ptr<QFile> file = RegularFile::openFile(path);
    if (!file)
        return;
    if (file->size() > ZcMediaObject::kMaxFileBytes) {
        answer->problem = ZcMediaObject::TooLarge;
        return;
    }
    QTemporaryFile copy(folder + QStringLiteral("/sound-XXXXXX"));
    copy.setAutoRemove(false);
    answer->problem = ZcMediaObject::NotReadable;
    if (!copy.open())
        return;
    answer->copy = copy.fileName();
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file->read(chunk.data(), chunk.size());
        if (got < 0)
            return;
        if (got == 0)
            break;
        total += got;
        if (total > ZcMediaObject::kMaxFileBytes) {
            answer->problem = ZcMediaObject::TooLarge;
            return;
        }
        if (copy.write(chunk.constData(), got) != got)
            return;
    }
    if (!copy.flush())
        return;
    answer->problem = ZcMediaObject::NoProblem;
}

}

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

// A reader still held by its file is left behind: it ends on its own and
// removes its copy.
ZcMediaObject::~ZcMediaObject()
{
    media.reset();
    dropCopy();
}

void ZcMediaObject::setFile(const QString& file)
{
    ++readNumber;
    playAsked = false;
    reading = false;
    dropCopy();
    if (!media) {
        refused = true;
        ownProblem = NoBackEnd;
        setOwnState(ZeSoundState::Stopped);
        return;
    }
    media->clear();
    refused = true; // until the file is read
    ownProblem = NoProblem;
    reading = true;
    setOwnState(ZeSoundState::Loading);
    const quint64 number = readNumber;
    // The back-end is given a private copy on a local disk: it opens and
    // reads its source on this thread as well.
    QString folder = runtimeFolder();
    if (folder.isEmpty())
        folder = QDir::tempPath();
    auto answer = std::make_shared<ZsReadAnswer>();
    QThread* reader = QThread::create([file, folder, answer] { copySound(file, folder, answer.get()); });
    connect(reader, &QThread::finished, this, [this, number, answer] {
        if (number != readNumber)
            return;
        answer->taken = true;
        copy = answer->copy;
        fileRead(answer->problem);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void ZcMediaObject::fileRead(ZeProblem problem)
{
    reading = false;
    ownProblem = problem;
    if (problem != NoProblem) {
        dropCopy();
        if (playAsked)
            failLater();
        else
            setOwnState(ZeSoundState::Stopped);
        return;
    }
    refused = false;
    media->setFile(copy);
    if (playAsked)
        media->play();
}

void ZcMediaObject::dropCopy()
{
    if (!copy.isEmpty())
        QFile::remove(copy);
    copy.clear();
}

void ZcMediaObject::rewind()
{
    if (reading)
        return;
    if (media && !refused)
        media->rewind();
    else
        setOwnState(ZeSoundState::Stopped);
}

void ZcMediaObject::clear()
{
    ++readNumber;
    dropCopy();
    reading = false;
    playAsked = false;
    refused = false;
    ownProblem = NoProblem;
    if (media)
        media->clear();
    else
        setOwnState(ZeSoundState::Stopped);
}

void ZcMediaObject::play()
{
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

void ZcMediaObject::failLater()
{
    ownState = ZeSoundState::Error;
    QMetaObject::invokeMethod(
        this, [this] { emit stateChanged(ownState); }, Qt::QueuedConnection);
}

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
    if (media && !refused)
        media->stop();
    else
        setOwnState(ZeSoundState::Stopped);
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

void ZcMediaObject::setOwnState(ZeSoundState state)
{
    if (state == ownState)
        return;
    ownState = state;
    emit stateChanged(state);
}
