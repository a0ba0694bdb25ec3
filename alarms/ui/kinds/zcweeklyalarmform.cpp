/*
 * A standalone editor for the weekly alarm. It has a time field with its hint label and a weekday
 * combo box indexed 0 for Monday through 6 for Sunday. load fills the widgets from a ZcWeeklyAlarm
 * and store writes them back; any other kind is ignored by both.
 */
#include "zcweeklyalarmform.h"

#include "zcdatetimefield.h"
#include "zcweeklyalarm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

ZcWeeklyAlarmForm::ZcWeeklyAlarmForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_timeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_dayComboBox(new QComboBox(this))
    , m_timeLabel(new QLabel(this))
    , m_dayLabel(new QLabel(this))
{
    m_dayComboBox->setMinimumWidth(120);
    for (int day = 0; day < 7; ++day)
        m_dayComboBox->addItem(QString());
    // The object name lets the field be found by name among the form's children.
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    // The field's hint widget goes in column 2, which stretches.
    layout->addWidget(m_timeEdit->hint(), 0, 2);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_dayComboBox, 1, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    translate();
}

void ZcWeeklyAlarmForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcWeeklyAlarm*>(kind);
    if (!source)
        return;
    m_timeEdit->setTime(source->time());
    // The combo box index is the weekday index itself, so the two must use the same 0 = Monday
    // order.
    m_dayComboBox->setCurrentIndex(source->dayIndex());
}

void ZcWeeklyAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcWeeklyAlarm*>(kind);
    if (!target)
        return;
    target->setTime(m_timeEdit->time());
    target->setDayIndex(m_dayComboBox->currentIndex());
}

void ZcWeeklyAlarmForm::translate()
{
    // The texts use ZcWeeklyAlarm's translation context so they share its translations.
    m_timeLabel->setText(ZcWeeklyAlarm::tr("Time"));
    m_dayLabel->setText(ZcWeeklyAlarm::tr("Day of week"));
    const QLocale locale;
    for (int day = 0; day < 7; ++day)
        m_dayComboBox->setItemText(day, locale.dayName(day + 1, QLocale::LongFormat));
}
