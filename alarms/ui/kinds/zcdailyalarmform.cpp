/*
 * Builds a standalone form for the daily alarm: a time field with its hint label and seven
 * checkable day buttons, Monday first. load and store pass each day to ZcDailyAlarm's accessors as
 * 1–7, with Monday as 1. Both leave any other alarm kind untouched.
 */
#include "zcdailyalarmform.h"

#include "zcdailyalarm.h"
#include "zcdatetimefield.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

ZcDailyAlarmForm::ZcDailyAlarmForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_timeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_timeLabel(new QLabel(this))
    , m_daysGroupBox(new QGroupBox(this))
{
    auto* daysLayout = new QGridLayout(m_daysGroupBox);
    // The buttons are appended in order, so index 0 is Monday and index 6 is Sunday.
    for (int day = 0; day < 7; ++day) {
        auto* button = new QToolButton(m_daysGroupBox);
        button->setCheckable(true);
        daysLayout->addWidget(button, 0, day);
        m_dayButtons << button;
    }
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    // The field's hint label sits beside it in the stretching column 2.
    layout->addWidget(m_timeEdit->hint(), 0, 2);
    layout->addWidget(m_daysGroupBox, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    translate();
}

void ZcDailyAlarmForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcDailyAlarm*>(kind);
    if (!source)
        return;
    m_timeEdit->setTime(source->time());
    // day + 1 turns the 0-based button index into the 1–7 day number the alarm's accessors take.
    for (int day = 0; day < 7; ++day)
        m_dayButtons.at(day)->setChecked(source->isDayChecked(day + 1));
}

void ZcDailyAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcDailyAlarm*>(kind);
    if (!target)
        return;
    target->setTime(m_timeEdit->time());
    for (int day = 0; day < 7; ++day)
        target->setDayChecked(day + 1, m_dayButtons.at(day)->isChecked());
}

void ZcDailyAlarmForm::translate()
{
    m_timeLabel->setText(ZcDailyAlarm::tr("Time"));
    m_daysGroupBox->setTitle(ZcDailyAlarm::tr("Days of week"));
    const QLocale locale;
    // QLocale::dayName takes 1 for Monday, matching the button order.
    for (int day = 0; day < 7; ++day)
        m_dayButtons.at(day)->setText(locale.dayName(day + 1, QLocale::ShortFormat));
}
