/*
 * Gives alarm kinds their shared helpers: display names and category tests for the type ids, an
 * icon loaded once when a GUI application runs, locale texts, and time arithmetic. localDateTime
 * turns a wall date and time into a moment across offset changes, choosing between the two passes
 * of a repeated time by madeAt and the fired wall times. earliestOnDates walks the candidate dates
 * to find the first moment after a given one. Every clock reading goes through ZcTimeSource.
 */
#include "zaalarm.h"

#include "zctimesource.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

ZaAlarm::ZaAlarm(QObject* parent)
    : QObject(parent)
{
}

ZaAlarm::~ZaAlarm() = default;

void ZaAlarm::setData(const QString& key, const QVariant& value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
}

QVariant ZaAlarm::data(const QString& key) const
{
    Q_UNUSED(key)
    return QVariant();
}

void ZaAlarm::retranslateUi()
{
}

const QIcon& ZaAlarm::icon() const
{
    return m_icon;
}

const QIcon& ZaAlarm::iconFrom(const QString& file) const
{
    // Only the first call made with a GUI application loads a file. Later calls return that icon,
    // even when they pass another file.
    if (m_icon.isNull() && canDrawPictures())
        m_icon.addFile(file);
    return m_icon;
}

bool ZaAlarm::canDrawPictures()
{
    // False under a plain QCoreApplication, or when there is no application at all.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QDate ZaAlarm::boundedDate(const QDate& date)
{
    static const QDate first(1752, 9, 14);
    static const QDate last(9999, 12, 31);
    return qBound(first, date, last);
}

QString ZaAlarm::shortTime(const QTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString ZaAlarm::shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QPair<QDate, QTime> ZaAlarm::roundedAhead(int seconds, int minuteStep)
{
    const QDateTime ahead = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch() + qint64(seconds) * 1000);
    const QTime time = ahead.time();
    // From 10:07:30, 600 seconds ahead with a step of 5 gives 10:17:30, which is cut to 10:15.
    return qMakePair(ahead.date(), QTime(time.hour(), time.minute() / minuteStep * minuteStep));
}

QString ZaAlarm::typeName() const
{
    return typeName(type());
}

QString ZaAlarm::typeName(int type)
{
    switch (type) {
    case OnceAlarm:
        return tr("Once alarm");
    case HourlyAlarm:
        return tr("Hourly alarm");
    case DailyAlarm:
        return tr("Daily alarm");
    case WeeklyAlarm:
        return tr("Weekly alarm");
    case MonthlyAlarm:
        return tr("Monthly alarm");
    case AnnualyAlarm:
        return tr("Annualy alarm");
    case PeriodicAlarm:
        return tr("Periodic alarm");
    case Event:
        return tr("Event");
    case Reminder:
        return tr("Reminder");
    case Birthday:
        return tr("Birthday");
    default:
        return QString();
    }
}

bool ZaAlarm::matchesCategory(int type, int mask)
{
    switch (type) {
    case Event:
        return mask & EventCategory;
    case Reminder:
        return mask & ReminderCategory;
    case Birthday:
        return mask & BirthdayCategory;
    default:
        // Mask 6 admits types 8 and 9, but not an alarm type such as 3.
        return mask & AlarmCategory;
    }
}

namespace {

const qint64 kDayMsecs = 86400000;
// More than the largest offset from UTC any zone has used: a wall date's
// moments lie no earlier than its midnight read this far east.
const qint64 kLargestOffsetMsecs = 16 * 3600000;
const QDate kEpoch(1970, 1, 1);

qint64 floorDiv(qint64 a, qint64 b)
{
    // Rounds toward minus infinity. For -1 ms over a day it gives -1, the day before the epoch,
    // where plain division gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}

QDateTime ZaAlarm::localDateTime(const QDate& date, const QTime& time)
{
    return localDateTime(date, time, QDateTime());
}

QDateTime ZaAlarm::localDateTime(const QDate& date, const QTime& time, const QDateTime& made,
                                 const QSet<qint64>& fired)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // The wall time read as UTC. Each offset in force a day around it gives
    // a moment that shows this wall time where that offset holds: a repeated
    // wall time has two such moments, a skipped one none.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int before = ZcTimeSource::utcOffsetAt(wall - kDayMsecs);
    const int after = ZcTimeSource::utcOffsetAt(wall + kDayMsecs);
    const int larger = qMax(before, after);
    const int smaller = qMin(before, after);
    const qint64 first = wall - qint64(larger) * 1000;
    const qint64 second = wall - qint64(smaller) * 1000;
    // Take a zone that goes from +1 h to +2 h at 01:00 UTC, and wall 02:30 that day. The first
    // candidate, 00:30 UTC, holds +1 h, and the second, 01:30 UTC, holds +2 h, so neither shows
    // and the gap branch gives 01:30 UTC, shown as 03:30. When the zone goes back from +2 h to +1
    // h at 01:00 UTC, both candidates show.
    const bool firstShows = ZcTimeSource::utcOffsetAt(first) == larger;
    const bool secondShows = ZcTimeSource::utcOffsetAt(second) == smaller;
    // On a day without a change both offsets agree, so first equals second and the time takes the
    // single-pass branch.
    if (firstShows && secondShows && first != second) {
        // Made after the first pass, the time is still ahead on the clock.
        // A time that fired is that occurrence, also when the alarm was
        // changed after it.
        const qint64 madeMsecs = made.isValid() ? made.toMSecsSinceEpoch() : first;
        // In the going-back example, an alarm made at 00:45 UTC lies between the two passes at
        // 00:30 and 01:30. If 02:30 has not fired, it gets the second pass.
        if (first < madeMsecs && madeMsecs <= second && !fired.contains(wall))
            return QDateTime::fromMSecsSinceEpoch(second, Qt::OffsetFromUTC, smaller);
        return QDateTime::fromMSecsSinceEpoch(first, Qt::OffsetFromUTC, larger);
    }
    if (firstShows || secondShows)
        return ZcTimeSource::localAt(firstShows ? first : second);
    // In the gap: read with the offset that held before it, the time moves
    // on by the gap.
    return ZcTimeSource::localAt(wall - qint64(before) * 1000);
}

qint64 ZaAlarm::wallMsecs(qint64 moment)
{
    return moment + qint64(ZcTimeSource::utcOffsetAt(moment)) * 1000;
}

bool ZaAlarm::isShownTwice(qint64 wall)
{
    const int before = ZcTimeSource::utcOffsetAt(wall - kDayMsecs);
    const int after = ZcTimeSource::utcOffsetAt(wall + kDayMsecs);
    // Equal offsets a day on either side mean there is no change near, so nothing repeats.
    if (before == after)
        return false;
    const int larger = qMax(before, after);
    const int smaller = qMin(before, after);
    return ZcTimeSource::utcOffsetAt(wall - qint64(larger) * 1000) == larger
        && ZcTimeSource::utcOffsetAt(wall - qint64(smaller) * 1000) == smaller;
}

void ZaAlarm::setMadeAt(const QDateTime& moment)
{
    m_madeAt = moment;
}

void ZaAlarm::setFiredWallTimes(const QSet<qint64>& walls)
{
    m_firedWallTimes = walls;
}

QDateTime ZaAlarm::occurrenceOn(const QDate& date, const QTime& time) const
{
    return localDateTime(date, time, m_madeAt, m_firedWallTimes);
}

QDateTime ZaAlarm::earliestOnDates(const QDateTime& from, bool orAt, int daysAhead,
                                   const std::function<QDate(const QDate&)>& nextDate,
                                   const std::function<QDateTime(const QDate&)>& onDate)
{
    if (!from.isValid())
        return QDateTime();
    const qint64 start = from.toMSecsSinceEpoch();
    // Takes the wall date of from by its own offset, floored to whole days so that moments before
    // the epoch fall on the right date.
    const QDate wallDate = kEpoch.addDays(floorDiv(start + qint64(ZcTimeSource::utcOffsetAt(start)) * 1000, kDayMsecs));
    const QDate last = wallDate.addDays(qint64(daysAhead) + 1);
    QDateTime best;
    qint64 bestMsecs = 0;
    for (QDate date = nextDate(wallDate.addDays(-1)); date.isValid() && date <= last; date = nextDate(date.addDays(1))) {
        // A date's moments are no earlier than its midnight read as UTC, less 16 hours. Once that
        // bound reaches the best moment, no later date can beat it.
        if (best.isValid() && kEpoch.daysTo(date) * kDayMsecs - kLargestOffsetMsecs >= bestMsecs)
            break;
        const QDateTime moment = onDate(date);
        if (!moment.isValid())
            continue;
        const qint64 msecs = moment.toMSecsSinceEpoch();
        // Moments at or before start are skipped, except that orAt admits start itself. On equal
        // moments the earlier date is kept.
        if ((msecs > start || (orAt && msecs == start)) && (!best.isValid() || msecs < bestMsecs)) {
            best = moment;
            bestMsecs = msecs;
        }
    }
    return best;
}
