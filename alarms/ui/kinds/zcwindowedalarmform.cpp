/*
 * One editor serving both the hourly and the periodic kinds, chosen by the type passed in. It
 * reads and writes through the common ZaWindowedAlarm base: a number of minutes, whether a daily
 * window is on, and that window's begin and end times. The type changes only the spin box range
 * and the minutes label.
 */
#include "zcwindowedalarmform.h"

#include "zchourlyalarm.h"
#include "zcdatetimefield.h"
#include "zcperiodicalarm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

ZcWindowedAlarmForm::ZcWindowedAlarmForm(int type, QWidget* parent)
    : ZaAlarmForm(parent)
    , m_type(type)
    , m_minutesSpinBox(new QSpinBox(this))
    , m_limitCheckBox(new QCheckBox(this))
    , m_beginTimeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_endTimeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_minutesLabel(new QLabel(this))
    , m_afterLabel(new QLabel(this))
    , m_beforeLabel(new QLabel(this))
{
    // For the hourly kind the minutes are the minute past the hour, 0 to 59. Other types keep
    // QSpinBox's default range of 0 to 99.
    if (type == ZaAlarm::HourlyAlarm)
        m_minutesSpinBox->setRange(0, 59);
    m_beginTimeEdit->setObjectName(QStringLiteral("beginTimeEdit"));
    m_endTimeEdit->setObjectName(QStringLiteral("endTimeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_minutesLabel, 0, 0);
    layout->addWidget(m_minutesSpinBox, 0, 1);
    // The check box spans three columns so its long text is not squeezed.
    layout->addWidget(m_limitCheckBox, 1, 0, 1, 3);
    layout->addWidget(m_afterLabel, 2, 0);
    layout->addWidget(m_beginTimeEdit, 2, 1);
    // Each hint spans columns 2 and 3, and only column 3 stretches.
    layout->addWidget(m_beginTimeEdit->hint(), 2, 2, 1, 2);
    layout->addWidget(m_beforeLabel, 3, 0);
    layout->addWidget(m_endTimeEdit, 3, 1);
    layout->addWidget(m_endTimeEdit->hint(), 3, 2, 1, 2);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);
    translate();
}

void ZcWindowedAlarmForm::load(const ZaAlarm* kind)
{
    // Casting to the base class accepts either kind; anything else is ignored.
    const auto* source = qobject_cast<const ZaWindowedAlarm*>(kind);
    if (!source)
        return;
    m_minutesSpinBox->setValue(source->minutes());
    m_limitCheckBox->setChecked(source->limitTime());
    m_beginTimeEdit->setTime(source->beginTime());
    m_endTimeEdit->setTime(source->endTime());
}

void ZcWindowedAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZaWindowedAlarm*>(kind);
    if (!target)
        return;
    target->setMinutes(m_minutesSpinBox->value());
    target->setLimitTime(m_limitCheckBox->isChecked());
    target->setBeginTime(m_beginTimeEdit->time());
    target->setEndTime(m_endTimeEdit->time());
}

void ZcWindowedAlarmForm::translate()
{
    // The label uses the matching kind's translation context.
    m_minutesLabel->setText(m_type == ZaAlarm::HourlyAlarm ? ZcHourlyAlarm::tr("Minutes after the hour")
                                                           : ZcPeriodicAlarm::tr("Step (minutes)"));
    m_limitCheckBox->setText(ZaWindowedAlarm::tr("The alarm should be active only during this time"));
    m_afterLabel->setText(ZaWindowedAlarm::tr("After"));
    m_beforeLabel->setText(ZaWindowedAlarm::tr("Before"));
}
