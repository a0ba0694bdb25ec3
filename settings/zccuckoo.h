#ifndef ZCCUCKOO_H
#define ZCCUCKOO_H

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class ZcAudioOutput;
class ZcMediaObject;

// The hourly cuckoo and its preview. While it is on, a precise one-second
// timer looks one second ahead; when time passing since the last look has
// crossed into another hour, the sound plays once per hour on the twelve-hour
// dial (once at midnight). Looking from the last look on means a late or early
// tick neither misses nor repeats an hour; a clock set back or forward strikes
// nothing, and an hour struck is not struck again right after. The sound
// objects are made on first use.
class ZcCuckoo : public QObject
{
    Q_OBJECT

public:
    using ZsOutputGetter = std::function<ZcAudioOutput*()>;

    explicit ZcCuckoo(const ZsOutputGetter& output, QObject* parent = nullptr);
    ~ZcCuckoo() override;

    // On: the timer runs from the present hour on. Off: the timer stops and
    // strikes in progress end (the preview plays on).
    void setEnabled(bool enabled);
    bool isEnabled() const { return cuckooTimer.isActive(); }
    // The sound of the strikes and the preview; checked for existence at each use.
    void setSoundFile(const QString& path);
    QString soundFile() const { return sound; }

    // Strikes due at `now`: -1 for none, else the dial hour (0 at midnight,
    // which sounds once). Remembers `now` and the hour struck.
    int checkHour(const QDateTime& now);
    // Strikes still to play in the current hour.
    int strikesLeft() const { return cuckooStrikes; }

    void preview();
    void stopPreview();
    bool isPreviewing() const;

signals:
    // Each play of the hourly sound.
    void struck();
    void previewFinished();

public slots:
    void onCuckooTimerTimeout();

private slots:
    void onCuckooFinished();

private:
    static qint64 hourKey(const QDateTime& time);
    ZcMediaObject* media(ZcMediaObject** slot);
    void strike();

    ZsOutputGetter output;
    QTimer cuckooTimer;
    QString sound;
    QDateTime lastCheck;
    qint64 lastHour = -1;
    int cuckooStrikes = 0;
    ZcMediaObject* cuckooMedia = nullptr;
    ZcMediaObject* cuckooPreviewMedia = nullptr;
};

#endif
