/*
 * Owns the tic-tac loop player and the cuckoo, keeps each sound's stored options, and emits
 * changed when one of them changes. The file lists are read once, at construction, from the
 * relative folders "TicTacs" and "Cuckoos", so an index is a place in those lists. setTicTacIndex
 * is the only path that opens and loops a tic-tac file, and setTicTacOn and setTicTacHeld go back
 * through it. The cuckoo's audio output is built on first use through the getter handed to
 * ZcCuckoo. Its volume and the stored volume follow each other through setCuckooVolume.
 */
#include "zcclocksounds.h"

#include "zalooplayer.h"
#include "zcaudiooutput.h"
#include "zccuckoo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The loop player's fixed arguments.
const int kOpenBufferMsecs = 800;
const int kLoopFormat = 1;
const int kLoopForever = -1;

// Lists only plain files matching the filters, in name order ignoring case; a folder that does not
// exist gives an empty list.
QStringList soundFiles(const QString& folder, const QStringList& filters)
{
    return QDir(folder).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Gives an empty path for an index outside the list, such as index 3 of a two-file list; otherwise
// the folder's absolute path with the file name.
QString pathIn(const QString& folder, const QStringList& files, int index)
{
    if (index < 0 || index >= files.size())
        return QString();
    return QDir(folder).absoluteFilePath(files.at(index));
}

// Truncates rather than rounds: 0.257 gives 25, and 1.0 gives 100.
int percentOf(qreal volume)
{
    return int(volume * 100);
}

const char* const kTicTacFolder = "TicTacs";
const char* const kCuckooFolder = "Cuckoos";

}

ZcClockSounds::ZcClockSounds(QObject* parent)
    : QObject(parent),
      m_ticTacFiles(soundFiles(QString::fromLatin1(kTicTacFolder), {QStringLiteral("*.mp3")})),
      m_cuckooFiles(soundFiles(QString::fromLatin1(kCuckooFolder),
                               {QStringLiteral("*.mp3"), QStringLiteral("*.wma"), QStringLiteral("*.wav"),
                                QStringLiteral("*.ogg")})),
      m_ticTacPlayer(ZaLoopPlayer::create()),
      m_cuckoo(new ZcCuckoo([this] { return makeCuckooOutput(); }, this))
{
    setObjectName(QStringLiteral("clockSounds"));
    // Told on the player's thread, never after the player's release, which comes before this object goes.
    if (m_ticTacPlayer)
        m_ticTacPlayer->setFailureHandler([this](const QString& problem) {
            // The failure is posted to this object's thread so that the signal is emitted there.
            // m_ticTacFailureTold lets only the first failure reach ticTacFailed.
            QMetaObject::invokeMethod(
                this,
                [this, problem] {
                    if (m_ticTacFailureTold)
                        return;
                    m_ticTacFailureTold = true;
                    emit ticTacFailed(problem);
                },
                Qt::QueuedConnection);
        });
    // The cuckoo starts with the first file in the list, matching m_cuckooIndex's initial 0.
    if (!m_cuckooFiles.isEmpty())
        m_cuckoo->setSoundFile(cuckooPath(0));
}

// The player is released, not deleted. The cuckoo, which plays through the output, is deleted
// before the output itself.
ZcClockSounds::~ZcClockSounds()
{
    if (m_ticTacPlayer)
        m_ticTacPlayer->release();
    delete m_cuckoo;
    delete m_cuckooOutput;
}

QString ZcClockSounds::ticTacPath(int index) const
{
    return pathIn(QString::fromLatin1(kTicTacFolder), m_ticTacFiles, index);
}

QString ZcClockSounds::cuckooPath(int index) const
{
    return pathIn(QString::fromLatin1(kCuckooFolder), m_cuckooFiles, index);
}

// Turning the tic-tac on replays the kept index through setTicTacIndex and ignores the result, so
// a missing or unopened file leaves the option on but silent.
void ZcClockSounds::setTicTacOn(bool on)
{
    if (on == m_ticTacOn)
        return;
    m_ticTacOn = on;
    if (on)
        setTicTacIndex(m_ticTacIndex);
    else if (m_ticTacPlayer)
        m_ticTacPlayer->stop();
    emit changed();
}

bool ZcClockSounds::setTicTacIndex(int index)
{
    // An index outside the list falls back to 0. With no files at all, the path is then empty and
    // nothing plays.
    if (index < 0 || index >= m_ticTacFiles.size())
        index = 0;
    // The index is stored even when nothing plays, so a later turn-on or let-go uses it. changed
    // is emitted only for a different index, and only once it plays or while the tic-tac is held.
    const bool other = index != m_ticTacIndex;
    m_ticTacIndex = index;
    const QString path = ticTacPath(index);
    if (!QFileInfo::exists(path) || !m_ticTacPlayer || !m_ticTacOn)
        return false;
    if (m_ticTacHeld) {
        if (other)
            emit changed();
        return false;
    }
    // The running loop is stopped before the next file opens. An openFile result of 0 leaves the
    // tic-tac stopped.
    m_ticTacPlayer->stop();
    if (m_ticTacPlayer->openFile(QFile::encodeName(path), kOpenBufferMsecs, 0, 0) == 0)
        return false;
    // The volume is applied to the newly opened file. Then the loop runs from the file's queried
    // start to its end, repeating per kLoopForever.
    applyTicTacVolume();
    ZsLoopPosition start;
    ZsLoopPosition end;
    m_ticTacPlayer->queryStart(&start);
    m_ticTacPlayer->queryEnd(&end);
    m_ticTacPlayer->playLoop(kLoopFormat, start, kLoopFormat, end, kLoopForever);
    if (other)
        emit changed();
    return true;
}

// Holding stops the player but keeps m_ticTacOn and the index. Letting go replays the index only
// while the tic-tac is on.
void ZcClockSounds::setTicTacHeld(bool held)
{
    if (held == m_ticTacHeld)
        return;
    m_ticTacHeld = held;
    if (held) {
        if (m_ticTacPlayer)
            m_ticTacPlayer->stop();
    } else if (m_ticTacOn) {
        setTicTacIndex(m_ticTacIndex);
    }
}

void ZcClockSounds::applyTicTacVolume()
{
    // Muting sends 0 without touching m_ticTacVolume, so unmuting brings the old level back.
    const int percent = m_ticTacMuted ? 0 : percentOf(m_ticTacVolume);
    m_ticTacPlayer->setPlayerVolume(percent, percent);
}

void ZcClockSounds::setTicTacVolume(qreal volume)
{
    // qFuzzyCompare cannot compare against zero, so both sides are shifted by 1; a change from 0
    // to 0.0000000001 then counts as no change.
    if (qFuzzyCompare(volume + 1, m_ticTacVolume + 1))
        return;
    m_ticTacVolume = volume;
    emit changed();
    if (m_ticTacPlayer)
        applyTicTacVolume();
}

void ZcClockSounds::setTicTacMuted(bool muted)
{
    if (muted == m_ticTacMuted)
        return;
    m_ticTacMuted = muted;
    emit changed();
    if (m_ticTacPlayer)
        applyTicTacVolume();
}

bool ZcClockSounds::isCuckooOn() const
{
    return m_cuckoo->isEnabled();
}

// The on state lives in the cuckoo's timer, not in a field of this object.
void ZcClockSounds::setCuckooOn(bool on)
{
    if (on == isCuckooOn())
        return;
    m_cuckoo->setEnabled(on);
    emit changed();
}

bool ZcClockSounds::setCuckooIndex(int index)
{
    // Unlike the tic-tac, a missing file keeps the cuckoo's old sound and emits nothing. Otherwise
    // any running preview is stopped before the sound changes.
    if (index < 0 || index >= m_cuckooFiles.size())
        index = 0;
    const bool other = index != m_cuckooIndex;
    m_cuckooIndex = index;
    const QString path = cuckooPath(index);
    if (!QFileInfo::exists(path))
        return false;
    m_cuckoo->stopPreview();
    m_cuckoo->setSoundFile(path);
    if (other)
        emit changed();
    return true;
}

void ZcClockSounds::setCuckooVolume(qreal volume)
{
    // This is reached both from the options and from the output's volumeChanged. If the output
    // reports back the value it was just given, this check ends the round trip.
    if (qFuzzyCompare(volume + 1, m_cuckooVolume + 1))
        return;
    m_cuckooVolume = volume;
    if (m_cuckooOutput)
        m_cuckooOutput->setVolume(volume);
    emit cuckooVolumeChanged(volume);
    emit changed();
}

// The output is made on the first call, which comes from the cuckoo, at the stored volume. Later
// calls return the same output. It has no parent and is deleted in the destructor.
ZcAudioOutput* ZcClockSounds::makeCuckooOutput()
{
    if (!m_cuckooOutput) {
        m_cuckooOutput = new ZcAudioOutput(ZeSoundCategory::MusicCategory);
        m_cuckooOutput->setVolume(m_cuckooVolume);
        connect(m_cuckooOutput, &ZcAudioOutput::volumeChanged, this, &ZcClockSounds::setCuckooVolume);
        emit cuckooOutputMade(m_cuckooOutput);
    }
    return m_cuckooOutput;
}
