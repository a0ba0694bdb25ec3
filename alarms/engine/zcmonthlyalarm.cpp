/*
 * Fires on one day of each month at a stored time. dayIn clamps that day to the month's length,
 * and nextAlarm gives earliestOnDates a picker that finds this month's or next month's day, plus
 * occurrenceOn for the time.
 */
#include "zcmonthlyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

ZcMonthlyAlarm::ZcMonthlyAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_time(0, 0)
{
}

void ZcMonthlyAlarm::setDefaults()
{
    // One hour past now, cut to its full hour: at 14:20 this gives 15:00, and the day is the one
    // of 15:20.
    const QDateTime ahead = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch() + 3600000);
    m_time = QTime(ahead.time().hour(), 0);
    setDay(ahead.date().day());
}

void ZcMonthlyAlarm::setTime(const QTime& time)
{
    if (time.isValid())
        m_time = time;
}

void ZcMonthlyAlarm::setDay(int day)
{
    // For example, 0 becomes 1 and 40 becomes 31.
    m_day = qBound(1, day, 31);
}

void ZcMonthlyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcMonthlyAlarm*>(other);
    if (!source || source == this)
        return;
    m_time = source->m_time;
    m_day = source->m_day;
}

ZaAlarm* ZcMonthlyAlarm::clone() const
{
    auto* copy = new ZcMonthlyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDate ZcMonthlyAlarm::dayIn(int year, int month) const
{
    const QDate first(year, month, 1);
    // For example, day 31 in February 2023 (28 days) gives 28 February.
    return QDate(year, month, qMin(m_day, first.daysInMonth()));
}

QDateTime ZcMonthlyAlarm::nextAlarm(const QDateTime& from) const
{
    // The day of a month is at most 62 days on from any date.
    return earliestOnDates(
        from, true, 62,
        [this](const QDate& date) {
            const QDate day = dayIn(date.year(), date.month());
            // A day on or after `date` is this month's; otherwise it is next month's, counted from
            // the 1st. For example, day 10 from 15 March gives 10 April.
            if (day >= date)
                return day;
            const QDate following = QDate(date.year(), date.month(), 1).addMonths(1);
            return dayIn(following.year(), following.month());
        },
        [this](const QDate& date) { return occurrenceOn(date, m_time); });
}

QString ZcMonthlyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_time) + QLatin1Char(' ') + tr("Day of month: ") + QString::number(m_day);
}

int ZcMonthlyAlarm::type() const { return MonthlyAlarm; }
int ZcMonthlyAlarm::lookBackSeconds() const { return 1; }
bool ZcMonthlyAlarm::autoDelete() const { return false; }
bool ZcMonthlyAlarm::showInCalendar() const { return true; }
bool ZcMonthlyAlarm::hasTasks() const { return true; }

bool ZcMonthlyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_time);
    serializer->setValue(QStringLiteral("DayOfMonth"), m_day);
    return true;
}

bool ZcMonthlyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    setTime(serializer->value(QStringLiteral("Time")).toTime());
    // A missing day reads as 0 and is brought up to 1.
    setDay(serializer->value(QStringLiteral("DayOfMonth")).toInt());
    return true;
}
