/*
 * Keeps a yearly alarm as a wall-clock time, a day and a zero-based month, and turns it into the
 * next moment it fires. The setters clamp every day and month they get, so defaults, copies and
 * stored documents all end with a day the month can hold; nextAlarm then searches for that day
 * year by year.
 */
#include "zcannualyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QLocale>

namespace {

// Far enough for the next 29 February whatever the century.
const int kYearsAhead = 8;

}

ZcAnnualyAlarm::ZcAnnualyAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_time(0, 0)
{
}

int ZcAnnualyAlarm::daysInMonth(int monthIndex)
{
    // Year 2000 is a leap year, so index 1 gives 29; an index outside 0..11 is read as the nearer
    // end.
    return QDate(2000, qBound(0, monthIndex, 11) + 1, 1).daysInMonth();
}

void ZcAnnualyAlarm::setDayAndMonth(int day, int monthIndex)
{
    m_monthIndex = monthIndex >= 0 && monthIndex < 12 ? monthIndex : 0;
    // Example: day 31 with index 3 (April) becomes 30, and day 0 becomes 1.
    m_day = qBound(1, day, daysInMonth(m_monthIndex));
}

void ZcAnnualyAlarm::setTime(const QTime& time)
{
    if (time.isValid())
        m_time = time;
}

void ZcAnnualyAlarm::setDefaults()
{
    // One hour ahead, cut to the whole hour: at 14:20 the alarm is 15:00 today, and at 23:30 on 31
    // December it is 00:00 on 1 January.
    const QDateTime ahead = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch() + 3600000);
    m_time = QTime(ahead.time().hour(), 0);
    setDayAndMonth(ahead.date().day(), ahead.date().month() - 1);
}

void ZcAnnualyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcAnnualyAlarm*>(other);
    if (!source || source == this)
        return;
    m_time = source->m_time;
    m_day = source->m_day;
    m_monthIndex = source->m_monthIndex;
}

ZaAlarm* ZcAnnualyAlarm::clone() const
{
    auto* copy = new ZcAnnualyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcAnnualyAlarm::nextAlarm(const QDateTime& from) const
{
    const int day = m_day;
    const int month = m_monthIndex + 1;
    // 29 February waits for the next leap year.
    return earliestOnDates(
        from, true, kYearsAhead * 366,
        [day, month](const QDate& date) {
            // The first date on or after `date` with that day and month. For 29 February, years
            // QDate rejects are skipped: from 1 March 2025 the years 2025 to 2027 fail and 29
            // February 2028 is taken. An invalid date comes back when none falls within the eight
            // years.
            for (int year = date.year(); year <= date.year() + kYearsAhead; ++year) {
                const QDate candidate(year, month, day);
                if (candidate.isValid() && candidate >= date)
                    return candidate;
            }
            return QDate();
        },
        [this](const QDate& date) { return occurrenceOn(date, m_time); });
}

QString ZcAnnualyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_time) + QLatin1Char(' ') + tr("Day: ") + QString::number(m_day)
        + QLatin1Char(' ') + tr("Month: ") + QLocale().standaloneMonthName(m_monthIndex + 1, QLocale::LongFormat);
}

int ZcAnnualyAlarm::type() const { return AnnualyAlarm; }
int ZcAnnualyAlarm::lookBackSeconds() const { return 1; }
bool ZcAnnualyAlarm::autoDelete() const { return false; }
bool ZcAnnualyAlarm::showInCalendar() const { return true; }
bool ZcAnnualyAlarm::hasTasks() const { return true; }

bool ZcAnnualyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_time);
    serializer->setValue(QStringLiteral("Day"), m_day);
    serializer->setValue(QStringLiteral("Month"), m_monthIndex);
    return true;
}

bool ZcAnnualyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    setTime(serializer->value(QStringLiteral("Time")).toTime());
    // Missing or out-of-range values go through the same clamps: a day of 0 becomes 1 and a bad
    // month becomes January.
    setDayAndMonth(serializer->value(QStringLiteral("Day")).toInt(),
                   serializer->value(QStringLiteral("Month")).toInt());
    return true;
}
