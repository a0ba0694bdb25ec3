/*
 * The editor form for the yearly alarm kind: a time field, a day spin box, and a month combo box
 * whose index bounds the day. load() copies the kind's time, month and day into the editors, and
 * store() writes them back. Both do nothing when given a kind of any other class.
 */
#include "zcannualyalarmform.h"

#include "zcannualyalarm.h"
#include "zcdatetimefield.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

ZcAnnualyAlarmForm::ZcAnnualyAlarmForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_timeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_daySpinBox(new QSpinBox(this))
    , m_monthComboBox(new QComboBox(this))
    , m_timeLabel(new QLabel(this))
    , m_dayLabel(new QLabel(this))
    , m_monthLabel(new QLabel(this))
{
    m_daySpinBox->setMinimum(1);
    m_monthComboBox->setMinimumWidth(120);
    // Connected before adding items, so the first insertion sets January's day limit.
    connect(m_monthComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcAnnualyAlarmForm::onMonthComboBox_currentIndexChanged);
    for (int month = 0; month < 12; ++month)
        m_monthComboBox->addItem(QString());
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    // The time field's hint widget takes the rest of row 0, next to the field.
    layout->addWidget(m_timeEdit->hint(), 0, 2, 1, 3);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_daySpinBox, 1, 1);
    layout->addWidget(m_monthLabel, 1, 2);
    layout->addWidget(m_monthComboBox, 1, 3);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(2, 1);
    // Fills the labels and month names now, since the items were added with empty text.
    translate();
}

void ZcAnnualyAlarmForm::onMonthComboBox_currentIndexChanged(int index)
{
    if (index >= 0 && index < 12)
        m_daySpinBox->setMaximum(ZcAnnualyAlarm::daysInMonth(index));
}

void ZcAnnualyAlarmForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcAnnualyAlarm*>(kind);
    if (!source)
        return;
    m_timeEdit->setTime(source->time());
    // Month before day, so the index signal sets the day's maximum first and a 31 is not cut down
    // to the old month's limit.
    m_monthComboBox->setCurrentIndex(source->monthIndex());
    m_daySpinBox->setValue(source->day());
}

void ZcAnnualyAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcAnnualyAlarm*>(kind);
    if (!target)
        return;
    target->setTime(m_timeEdit->time());
    // The kind receives day and month together and applies them month first.
    target->setDayAndMonth(m_daySpinBox->value(), m_monthComboBox->currentIndex());
}

void ZcAnnualyAlarmForm::translate()
{
    // Uses ZcAnnualyAlarm's translation context, so the form shows the same translated texts as
    // the kind.
    m_timeLabel->setText(ZcAnnualyAlarm::tr("Time"));
    m_dayLabel->setText(ZcAnnualyAlarm::tr("Day"));
    m_monthLabel->setText(ZcAnnualyAlarm::tr("Month"));
    const QLocale locale;
    for (int month = 0; month < 12; ++month)
        m_monthComboBox->setItemText(month, locale.standaloneMonthName(month + 1, QLocale::LongFormat));
}
