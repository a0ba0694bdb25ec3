/*
 * Builds a standalone form for the monthly alarm: a time field with its hint label and a
 * day-of-month spin box. load and store go through ZcMonthlyAlarm's accessors and ignore any other
 * alarm kind.
 */
#include "zcmonthlyalarmform.h"

#include "zcdatetimefield.h"
#include "zcmonthlyalarm.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

ZcMonthlyAlarmForm::ZcMonthlyAlarmForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_timeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_daySpinBox(new QSpinBox(this))
    , m_timeLabel(new QLabel(this))
    , m_dayLabel(new QLabel(this))
{
    // Same 1–31 range as the alarm's own spin box, so every stored day loads unchanged.
    m_daySpinBox->setRange(1, 31);
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    // The time field's hint label sits in the stretching column 2.
    layout->addWidget(m_timeEdit->hint(), 0, 2);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_daySpinBox, 1, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    translate();
}

void ZcMonthlyAlarmForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcMonthlyAlarm*>(kind);
    if (!source)
        return;
    m_timeEdit->setTime(source->time());
    m_daySpinBox->setValue(source->day());
}

void ZcMonthlyAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcMonthlyAlarm*>(kind);
    if (!target)
        return;
    target->setTime(m_timeEdit->time());
    target->setDay(m_daySpinBox->value());
}

void ZcMonthlyAlarmForm::translate()
{
    m_timeLabel->setText(ZcMonthlyAlarm::tr("Time"));
    m_dayLabel->setText(ZcMonthlyAlarm::tr("Day of month"));
}
