/*
 * Fires at one stored time on the weekdays kept as a seven-bit mask. setDefaults ticks the weekday
 * of the date it gets from roundedAhead. nextAlarm hands earliestOnDates a picker that finds the
 * first ticked weekday within a week of a date, and occurrenceOn to place the time on it.
 * Serialization stores the time and one flag per weekday.
 */
#include "zcdailyalarm.h"

#include "zcxmlserializer.h"

#include <QLocale>

ZcDailyAlarm::ZcDailyAlarm(QObject* parent)
    : ZaAlarm(parent)
    , m_time(0, 0)
{
}

void ZcDailyAlarm::setDefaults()
{
    // The mask is cleared before ticking, so only that one weekday is left ticked.
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    m_time = ahead.second;
    m_days = 0;
    setDayChecked(ahead.first.dayOfWeek(), true);
}

void ZcDailyAlarm::setTime(const QTime& time)
{
    if (time.isValid())
        m_time = time;
}

bool ZcDailyAlarm::isDayChecked(int day) const
{
    // For example, day 3 tests bit 2 (value 4); days outside 1 to 7 read as off without any shift.
    return day >= 1 && day <= 7 && (m_days & (1 << (day - 1)));
}

void ZcDailyAlarm::setDayChecked(int day, bool checked)
{
    // Out-of-range days are dropped so that the eighth bit is never set.
    if (day < 1 || day > 7)
        return;
    if (checked)
        m_days |= quint8(1 << (day - 1));
    else
        m_days &= quint8(~(1 << (day - 1)));
}

void ZcDailyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcDailyAlarm*>(other);
    // Another kind of alarm, or this one, leaves the values as they were.
    if (!source || source == this)
        return;
    m_time = source->m_time;
    m_days = source->m_days;
}

ZaAlarm* ZcDailyAlarm::clone() const
{
    auto* copy = new ZcDailyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcDailyAlarm::nextAlarm(const QDateTime& from) const
{
    // With no day ticked the picker could find no date, so there is no alarm.
    if (!from.isValid() || !m_days)
        return QDateTime();
    // A week of dates holds every ticked weekday.
    return earliestOnDates(
        from, false, 7,
        [this](const QDate& date) {
            // k starts at 0, so the date itself counts. For example, from a Friday (5) with only
            // Monday ticked, k = 3 gives the Monday.
            for (int k = 0; k < 7; ++k) {
                if (isDayChecked(date.addDays(k).dayOfWeek()))
                    return date.addDays(k);
            }
            return QDate();
        },
        [this](const QDate& date) { return occurrenceOn(date, m_time); });
}

QString ZcDailyAlarm::description() const
{
    QString text = tr("Time: ") + shortTime(m_time) + QLatin1Char(' ') + tr("Days: ");
    const QString separator = QStringLiteral(", ");
    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        if (isDayChecked(day))
            text += locale.dayName(day, QLocale::ShortFormat) + separator;
    }
    // A separator is left only when some day was ticked; with none, "None" follows "Days: ".
    if (text.endsWith(separator))
        text.chop(separator.size());
    else
        text += tr("None");
    return text;
}

int ZcDailyAlarm::type() const { return DailyAlarm; }
int ZcDailyAlarm::lookBackSeconds() const { return 1; }
bool ZcDailyAlarm::autoDelete() const { return false; }
bool ZcDailyAlarm::showInCalendar() const { return false; }
bool ZcDailyAlarm::hasTasks() const { return true; }

bool ZcDailyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_time);
    for (int day = 1; day <= 7; ++day)
        serializer->setValue(QStringLiteral("WeekButton") + QString::number(day), isDayChecked(day));
    return true;
}

bool ZcDailyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    // A missing or unreadable time keeps the current one. Each of the seven flags is written, so a
    // false flag also clears its bit.
    setTime(serializer->value(QStringLiteral("Time")).toTime());
    for (int day = 1; day <= 7; ++day)
        setDayChecked(day, serializer->value(QStringLiteral("WeekButton") + QString::number(day)).toBool());
    return true;
}
