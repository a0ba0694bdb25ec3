/*
 * Implements the weekly alarm: a time of day and a weekday index held in two fields, filled from
 * defaults, from another weekly alarm or from the serializer, and turned into the next firing by
 * nextAlarm. setTime and setDayIndex guard every value read back, so a bad stored entry keeps the
 * old time or falls back to index 0.
 */
#include "zcweeklyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QLocale>

ZcWeeklyAlarm::ZcWeeklyAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_time(0, 0)
{
}

void ZcWeeklyAlarm::setDefaults()
{
    // One hour ahead, then cut to the full hour: at 14:35 on a Sunday the default is 15:00 with
    // index 6, and at 23:20 it becomes 00:00 with the next day's weekday.
    const QDateTime ahead = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch() + 3600000);
    m_time = QTime(ahead.time().hour(), 0);
    setDayIndex(ahead.date().dayOfWeek() - 1);
}

void ZcWeeklyAlarm::setTime(const QTime& time)
{
    if (time.isValid())
        m_time = time;
}

void ZcWeeklyAlarm::setDayIndex(int index)
{
    m_dayIndex = index >= 0 && index < 7 ? index : 0;
}

void ZcWeeklyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcWeeklyAlarm*>(other);
    if (!source || source == this)
        return;
    m_time = source->m_time;
    m_dayIndex = source->m_dayIndex;
}

ZaAlarm* ZcWeeklyAlarm::clone() const
{
    auto* copy = new ZcWeeklyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcWeeklyAlarm::nextAlarm(const QDateTime& from) const
{
    const int weekday = m_dayIndex + 1;
    // The date lambda moves to the first date on or after the given one that falls on the chosen
    // weekday: for Monday (1) and a Wednesday (3), (1 - 3 + 7) % 7 gives 5 days ahead, and the
    // same weekday gives 0.
    return earliestOnDates(
        from, true, 7,
        [weekday](const QDate& date) { return date.addDays((weekday - date.dayOfWeek() + 7) % 7); },
        [this](const QDate& date) { return occurrenceOn(date, m_time); });
}

QString ZcWeeklyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_time) + QLatin1Char(' ') + tr("Day of week: ")
        + QLocale().dayName(m_dayIndex + 1, QLocale::LongFormat);
}

int ZcWeeklyAlarm::type() const { return WeeklyAlarm; }
int ZcWeeklyAlarm::lookBackSeconds() const { return 1; }
bool ZcWeeklyAlarm::autoDelete() const { return false; }
bool ZcWeeklyAlarm::showInCalendar() const { return true; }
bool ZcWeeklyAlarm::hasTasks() const { return true; }

bool ZcWeeklyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_time);
    serializer->setValue(QStringLiteral("DayOfWeek"), m_dayIndex);
    return true;
}

bool ZcWeeklyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    setTime(serializer->value(QStringLiteral("Time")).toTime());
    setDayIndex(serializer->value(QStringLiteral("DayOfWeek")).toInt());
    return true;
}
