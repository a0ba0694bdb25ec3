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
    const QDateTime ahead = ZcTimeSource::now().addSecs(seconds);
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
    const QDateTime result(date, time, Qt::LocalTime);
    if (!result.isValid()) {
        if (!date.isValid() || !time.isValid())
            return QDateTime();
        // In the gap: read the wall time with the offset that held before it.
        const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
        const int before = QDateTime::fromMSecsSinceEpoch(wall - 86400000).offsetFromUtc();
        return QDateTime::fromMSecsSinceEpoch(wall - qint64(before) * 1000);
    }
    // A repeated wall time is its first pass; the toolkit may give the second.
    // Each offset in force a day around it is tried: the repeated period is as
    // long as the change, whatever that is.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 at = result.toMSecsSinceEpoch();
    qint64 first = at;
    for (const qint64 probe : {at - 86400000, at + 86400000}) {
        const qint64 candidate = wall - qint64(QDateTime::fromMSecsSinceEpoch(probe).offsetFromUtc()) * 1000;
        if (candidate >= first)
            continue;
        const QDateTime pass = QDateTime::fromMSecsSinceEpoch(candidate);
        if (pass.date() == date && pass.time() == time)
            first = candidate;
    }
    return first == at ? result : QDateTime::fromMSecsSinceEpoch(first);
}
