/*
 * Runs the hourly cuckoo. A precise one-second timer passes the time source's now to checkHour.
 * When an hour is due, the strike count is set and the first play starts, and each finished play
 * rewinds and plays again until the count runs out. The strike and preview sounds are separate
 * media objects. Both are made on first use with the output that the getter returns.
 */
#include "zccuckoo.h"

#include "zcmediaobject.h"
#include "zctimesource.h"

#include <QFileInfo>

namespace {

const int kTickMsecs = 1000;
// A step of the clock longer than this since the last look, or backwards, is
// a setting of the clock, not time passing.
const qint64 kPassingMsecs = 60000;

}

ZcCuckoo::ZcCuckoo(const ZsOutputGetter& output, QObject* parent)
    : QObject(parent),
      output(output)
{
    cuckooTimer.setTimerType(Qt::PreciseTimer);
    cuckooTimer.setInterval(kTickMsecs);
    connect(&cuckooTimer, &QTimer::timeout, this, &ZcCuckoo::onCuckooTimerTimeout);
}

ZcCuckoo::~ZcCuckoo()
{
    delete cuckooMedia;
    delete cuckooPreviewMedia;
}

// Gives one number per calendar hour: the Julian day times 24, plus the hour. So 23:00 on one day
// and 00:00 on the next differ by 1.
qint64 ZcCuckoo::hourKey(const QDateTime& time)
{
    return time.date().toJulianDay() * 24 + time.time().hour();
}

void ZcCuckoo::setEnabled(bool enabled)
{
    // Enabling sets lastCheck to now, so only an hour boundary crossed after this point strikes.
    // Enabling again while the timer runs keeps the first lastCheck.
    if (enabled) {
        if (!cuckooTimer.isActive()) {
            lastCheck = ZcTimeSource::now();
            cuckooTimer.start();
        }
        return;
    }
    cuckooTimer.stop();
    cuckooStrikes = 0;
    if (cuckooMedia)
        cuckooMedia->stop();
}

void ZcCuckoo::setSoundFile(const QString& path)
{
    sound = path;
}

int ZcCuckoo::checkHour(const QDateTime& now)
{
    // Both sides are looked at one second ahead. With lastCheck at 9:59:58 and now at 9:59:59.2,
    // the keys for hour 9 and hour 10 differ, so 10 is returned.
    const QDateTime ahead = now.addSecs(1);
    const qint64 key = hourKey(ahead);
    // Time is passing only when lastCheck is valid, not after now, and at most 60 s before it. Any
    // other jump still moves lastCheck but strikes nothing.
    const bool passing = lastCheck.isValid() && lastCheck <= now && lastCheck.msecsTo(now) <= kPassingMsecs;
    const bool crossed = passing && hourKey(lastCheck.addSecs(1)) != key;
    lastCheck = now;
    // lastHour stops a second strike for the same hour, for example after the clock is set back
    // within it and crosses it again.
    if (!crossed || key == lastHour)
        return -1;
    lastHour = key;
    const int hour = ahead.time().hour();
    // Hours 13 to 23 become 1 to 11, while 0 and 12 are kept as they are.
    return hour > 12 ? hour - 12 : hour;
}

void ZcCuckoo::onCuckooTimerTimeout()
{
    const int strikes = checkHour(ZcTimeSource::now());
    if (strikes < 0)
        return;
    cuckooStrikes = strikes;
    if (sound.isEmpty() || !QFileInfo::exists(sound))
        return;
    media(&cuckooMedia)->setFile(sound);
    strike();
}

void ZcCuckoo::onCuckooFinished()
{
    // Counts the play that just finished, so hour 3 plays three times. For midnight the count
    // drops to -1 after the single play and is reset to 0.
    --cuckooStrikes;
    if (cuckooStrikes > 0) {
        cuckooMedia->rewind();
        strike();
    } else {
        cuckooStrikes = 0;
    }
}

void ZcCuckoo::strike()
{
    cuckooMedia->play();
    emit struck();
}

// slot says which object to make. The strike object's finished signal drives the next strike, and
// the preview's is passed on as previewFinished.
ZcMediaObject* ZcCuckoo::media(ZcMediaObject** slot)
{
    if (!*slot) {
        *slot = new ZcMediaObject(output());
        if (slot == &cuckooMedia)
            connect(cuckooMedia, &ZcMediaObject::finished, this, &ZcCuckoo::onCuckooFinished);
        else
            connect(cuckooPreviewMedia, &ZcMediaObject::finished, this, &ZcCuckoo::previewFinished);
    }
    return *slot;
}

void ZcCuckoo::preview()
{
    if (sound.isEmpty() || !QFileInfo::exists(sound))
        return;
    ZcMediaObject* previewMedia = media(&cuckooPreviewMedia);
    // A playing preview is stopped and cleared before the file is set and played again.
    if (previewMedia->state() != ZeSoundState::Stopped)
        previewMedia->stop();
    previewMedia->clear();
    previewMedia->setFile(sound);
    previewMedia->play();
}

void ZcCuckoo::stopPreview()
{
    if (cuckooPreviewMedia && cuckooPreviewMedia->state() != ZeSoundState::Stopped)
        cuckooPreviewMedia->stop();
}

bool ZcCuckoo::isPreviewing() const
{
    return cuckooPreviewMedia && cuckooPreviewMedia->state() != ZeSoundState::Stopped;
}
