#include "zchourlyalarm.h"

namespace {

// Candidate hours looked at: a whole day, the 25 hours of an autumn change included.
const int kCandidateHours = 25;

}

ZcHourlyAlarm::ZcHourlyAlarm(QObject* parent)
    : ZaWindowedAlarm(parent)
{
}

void ZcHourlyAlarm::setDefaults()
{
    ZaWindowedAlarm::setDefaults();
    setMinutes(roundedAhead(300, 5).second.minute());
}

ZaAlarm* ZcHourlyAlarm::clone() const
{
    auto* copy = new ZcHourlyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcHourlyAlarm::nextAlarm(const QDateTime& from) const
{
    if (!from.isValid())
        return QDateTime();
    QDateTime candidate = localDateTime(from.date(), QTime(from.time().hour(), minutes()));
    // Whole hours on the time line, so a repeated autumn hour comes twice.
    while (candidate.isValid() && candidate <= from)
        candidate = candidate.addSecs(3600);
    const QTime begin = beginTime();
    const QTime end = endTime();
    for (int i = 0; i < kCandidateHours && candidate.isValid(); ++i, candidate = candidate.addSecs(3600)) {
        if (!limitTime())
            return candidate;
        const QTime time = candidate.time();
        if (begin <= time && time <= end)
            return candidate;
    }
    return QDateTime();
}

int ZcHourlyAlarm::type() const { return HourlyAlarm; }
int ZcHourlyAlarm::maximumMinutes() const { return 59; }
QString ZcHourlyAlarm::minutesKey() const { return QStringLiteral("MinutesAfter"); }
QString ZcHourlyAlarm::minutesPrefix() const { return tr("Minutes after the hour: "); }
