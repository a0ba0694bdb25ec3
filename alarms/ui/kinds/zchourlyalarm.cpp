/*
 * Implements an hourly alarm on ZaWindowedAlarm, whose minutes spin box, limit check box and begin
 * and end times it uses. nextAlarm steps whole hours from the chosen minute in the current hour.
 * When the limit is on, it keeps the first step whose time of day falls inside the window.
 */
#include "zchourlyalarm.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTimeEdit>

ZcHourlyAlarm::ZcHourlyAlarm(QObject* parent)
    : ZaWindowedAlarm(parent)
{
    // Limits the minute to 0–59, the range QTime accepts for the candidate built in nextAlarm.
    m_minutesSpinBox->setRange(0, 59);
    retranslateUi();
}

void ZcHourlyAlarm::setDefaults()
{
    ZaWindowedAlarm::setDefaults();
    m_minutesSpinBox->setValue(roundedAhead(300, 5).second.minute());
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
    const int minute = m_minutesSpinBox->value();
    QDateTime candidate = localDateTime(from.date(), QTime(from.time().hour(), minute));
    // Whole hours on the time line, so a repeated autumn hour comes twice.
    while (candidate.isValid() && candidate <= from)
        candidate = candidate.addSecs(3600);
    const bool limited = m_limitCheckBox->isChecked();
    const QTime begin = m_beginTimeEdit->time();
    const QTime end = m_endTimeEdit->time();
    // At most 24 more steps are tried. With minute 15, from 10:20 and a window of 08:00–09:00, the
    // first in-window step is 08:15 the next day. A window with begin after end never matches, so
    // the result is invalid.
    for (int i = 0; i < 24 && candidate.isValid(); ++i, candidate = candidate.addSecs(3600)) {
        if (!limited)
            return candidate;
        const QTime time = candidate.time();
        // Both ends are inclusive, so a window 08:00–08:00 with minute 0 still fires.
        if (begin <= time && time <= end)
            return candidate;
    }
    return QDateTime();
}

int ZcHourlyAlarm::type() const { return HourlyAlarm; }
// The key, caption and prefix tell the base how to save and label the minute value for this kind.
QString ZcHourlyAlarm::minutesKey() const { return QStringLiteral("MinutesAfter"); }
QString ZcHourlyAlarm::minutesCaption() const { return tr("Minutes after the hour"); }
QString ZcHourlyAlarm::minutesPrefix() const { return tr("Minutes after the hour: "); }
