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
    if (m_icon.isNull() && canDrawPictures())
        m_icon.addFile(file);
    return m_icon;
}

bool ZaAlarm::canDrawPictures()
{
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
        return mask & AlarmCategory;
    }
}

QDateTime ZaAlarm::localDateTime(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // The wall time read as UTC. Each offset in force a day around it gives
    // a moment that shows this wall time where that offset holds: a repeated
    // wall time has two such moments, a skipped one none.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int before = ZcTimeSource::utcOffsetAt(wall - 86400000);
    const int after = ZcTimeSource::utcOffsetAt(wall + 86400000);
    const int larger = qMax(before, after);
    const int smaller = qMin(before, after);
    const qint64 first = wall - qint64(larger) * 1000;
    const qint64 second = wall - qint64(smaller) * 1000;
    const bool firstShows = ZcTimeSource::utcOffsetAt(first) == larger;
    const bool secondShows = ZcTimeSource::utcOffsetAt(second) == smaller;
    if (firstShows && secondShows && first != second)
        return QDateTime::fromMSecsSinceEpoch(first, Qt::OffsetFromUTC, larger);
    if (firstShows || secondShows)
        return ZcTimeSource::localAt(firstShows ? first : second);
    // In the gap: read with the offset that held before it, the time moves
    // on by the gap.
    return ZcTimeSource::localAt(wall - qint64(before) * 1000);
}
