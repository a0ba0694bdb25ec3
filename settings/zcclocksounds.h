#ifndef ZCCLOCKSOUNDS_H
#define ZCCLOCKSOUNDS_H

#include <QObject>
#include <QString>
#include <QStringList>

class ZaLoopPlayer;
class ZcAudioOutput;
class ZcCuckoo;

// The clock's two sounds and their stored options, whatever shows them: the
// tic-tac loops one file of "TicTacs" through the loop player, the cuckoo
// strikes the hours with one file of "Cuckoos". Each sound is on or off, has
// its file (by its place in the folder's list, sorted by name) and a volume;
// the tic-tac may also be muted. The cuckoo's output is made on its first
// strike or preview, at the cuckoo's volume, and the two follow each other.
class ZcClockSounds : public QObject
{
    Q_OBJECT

public:
    explicit ZcClockSounds(QObject* parent = nullptr);
    ~ZcClockSounds() override;

    // File names in list order, and the file of a place (empty when none).
    const QStringList& ticTacFiles() const { return m_ticTacFiles; }
    const QStringList& cuckooFiles() const { return m_cuckooFiles; }
    QString ticTacPath(int index) const;
    QString cuckooPath(int index) const;

    bool isTicTacOn() const { return m_ticTacOn; }
    int ticTacIndex() const { return m_ticTacIndex; }
    qreal ticTacVolume() const { return m_ticTacVolume; }
    bool isTicTacMuted() const { return m_ticTacMuted; }
    // On: the chosen file loops; off: it stops.
    void setTicTacOn(bool on);
    // The file at `index` (the first for one out of the list); while on, it
    // loops from then on. False when it was not played: off, missing or not opened.
    bool setTicTacIndex(int index);
    // While held, the tic-tac keeps its options and reads or plays nothing;
    // let go, it plays if on. The start holds it until the clock shows.
    void setTicTacHeld(bool held);
    // The volume is kept while muted and heard once unmuted.
    void setTicTacVolume(qreal volume);
    void setTicTacMuted(bool muted);

    bool isCuckooOn() const;
    int cuckooIndex() const { return m_cuckooIndex; }
    qreal cuckooVolume() const { return m_cuckooVolume; }
    void setCuckooOn(bool on);
    // False when the file at `index` does not exist (the sound is kept).
    bool setCuckooIndex(int index);
    void setCuckooVolume(qreal volume);
    ZcCuckoo* cuckoo() const { return m_cuckoo; }
    // Null until the cuckoo first sounds.
    ZcAudioOutput* cuckooOutput() const { return m_cuckooOutput; }

signals:
    // A stored option changed (a file only once it plays or is taken).
    void changed();
    // The tic-tac's sound output could not be opened or failed, and the
    // tic-tac goes on in silence; `problem` says why (may be empty). Emitted
    // the first time only.
    void ticTacFailed(const QString& problem);
    void cuckooVolumeChanged(qreal volume);
    void cuckooOutputMade(ZcAudioOutput* output);

private:
    ZcAudioOutput* makeCuckooOutput();
    void applyTicTacVolume();

    QStringList m_ticTacFiles;
    QStringList m_cuckooFiles;
    ZaLoopPlayer* m_ticTacPlayer;
    ZcCuckoo* m_cuckoo;
    ZcAudioOutput* m_cuckooOutput = nullptr;
    bool m_ticTacOn = false;
    int m_ticTacIndex = 0;
    qreal m_ticTacVolume = 1.0;
    bool m_ticTacMuted = false;
    bool m_ticTacFailureTold = false;
    bool m_ticTacHeld = false;
    int m_cuckooIndex = 0;
    qreal m_cuckooVolume = 1.0;
};

#endif
