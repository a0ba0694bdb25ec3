#include "zcphononsoundplayer.h"

#include "zcaudiooutput.h"
#include "zcmediaobject.h"
#include "zcsoundcopy.h"

#include <QDir>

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
    // A read that keeps answering is waited for (it has its own bound); the
    // play then has its time to start.
    connect(m_mediaObject, &ZcMediaObject::readEnded, this, [this] {
        if (m_startTimer.isActive())
            m_startTimer.start();
    });
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(kStartTimeoutMs);
    connect(&m_startTimer, &QTimer::timeout, this, [this] {
        if (m_mediaObject->isReading())
            m_startTimer.start();
        else
            fail(true);
    });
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
    setErrorString(QString());
    m_mediaObject->setFile(file);
    m_file = file;
    m_playing = true;
    m_startTimer.start();
    m_mediaObject->play();
}

void ZcPhononSoundPlayer::playAgain(const QString& file)
{
    // The file just played is not read again: its copy plays from its start.
    if (file != m_file || !m_mediaObject->hasFile()) {
        play(file);
        return;
    }
    setErrorString(QString());
    m_mediaObject->rewind();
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
        fail(false);
}

QString ZcPhononSoundPlayer::problemText(const ZcMediaObject* media, bool timedOut)
{
    const int seconds = kStartTimeoutMs / 1000;
    if (timedOut) {
        if (media->isReading() || media->problem() == ZcMediaObject::NotAnswered)
            return tr("Its file did not answer within %1 seconds.").arg(seconds);
        return tr("It did not start within %1 seconds: it may not be a sound, or no sound output is there.")
            .arg(seconds);
    }
    switch (media->problem()) {
    case ZcMediaObject::NoBackEnd:
        return tr("There is no sound back-end.");
    case ZcMediaObject::NotAFile:
        return tr("It is missing or is not a regular file.");
    case ZcMediaObject::LinkLoop:
        return tr("Its path is a loop of symbolic links.");
    case ZcMediaObject::TooLarge:
        return tr("It is larger than %1 MB.").arg(ZcMediaObject::kMaxFileBytes / (1024 * 1024));
    case ZcMediaObject::NotReadable:
        return tr("It could not be read.");
    case ZcMediaObject::NotCopied:
        return tr("Its copy to play could not be written in %1: that folder is full or cannot be written.")
            .arg(QDir::toNativeSeparators(ZcMediaObject::copyFolder()));
    case ZcMediaObject::NoDescriptors:
        return tr("Its copy to play could not be made: too many files are open.");
    case ZcMediaObject::NotAnswered:
        return tr("Its file did not answer within %1 seconds.").arg(ZcMediaObject::kReadWaitMsecs / 1000);
    case ZcMediaObject::FileSystemNotAnswering:
        return tr("The file system of %1 has not answered an earlier read yet.")
            .arg(QDir::toNativeSeparators(media->stuckFolder()));
    case ZcMediaObject::TooManyReads:
        return tr("Too many reads of files wait on its file system.");
    case ZcMediaObject::TooMuchHeld:
        return tr("Sound copies already take %1 MB, the most kept at once.")
            .arg(ZcSoundCopy::kMaxHeldBytes / (1024 * 1024));
    case ZcMediaObject::BackEndError:
    case ZcMediaObject::NoProblem:
        break;
    }
    const QString words = media->backEndError();
    const QString text = tr("It is not a sound that can be played.");
    return words.isEmpty() ? text : text + QLatin1Char(' ') + words;
}

void ZcPhononSoundPlayer::fail(bool timedOut)
{
    setErrorString(problemText(m_mediaObject, timedOut));
    m_playing = false;
    m_startTimer.stop();
    m_mediaObject->stop();
    emit failed();
}
