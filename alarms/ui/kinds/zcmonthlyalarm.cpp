/*
 * Implements a monthly alarm whose state is the time edit and day spin box on m_form. nextAlarm
 * tries this month's occurrence and otherwise takes next month's. occurrenceIn clamps the chosen
 * day to the month's length, so day 31 fires on 30 April and on 28 or 29 February.
 */
#include "zcmonthlyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

ZcMonthlyAlarm::ZcMonthlyAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_daySpinBox(new QSpinBox(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_dayLabel(new QLabel(&m_form))
{
    // Days 1–31. A day past a month's end is clamped only when the occurrence is computed.
    m_daySpinBox->setRange(1, 31);
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_daySpinBox, 1, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    retranslateUi();
}

void ZcMonthlyAlarm::setDefaults()
{
    // Defaults to the next whole hour: at 14:37 this gives 15:00 today, and at 23:30 it gives
    // 00:00 on the next day's day of month.
    const QDateTime ahead = ZcTimeSource::now().addSecs(3600);
    m_timeEdit->setTime(QTime(ahead.time().hour(), 0));
    m_daySpinBox->setValue(ahead.date().day());
}

void ZcMonthlyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcMonthlyAlarm*>(other);
    // Copying from itself or from another kind does nothing.
    if (!source || source == this)
        return;
    m_timeEdit->setTime(source->m_timeEdit->time());
    m_daySpinBox->setValue(source->m_daySpinBox->value());
}

ZaAlarm* ZcMonthlyAlarm::clone() const
{
    auto* copy = new ZcMonthlyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcMonthlyAlarm::occurrenceIn(int year, int month) const
{
    // The month's length comes from its first day, which is always a valid date.
    const int length = QDate(year, month, 1).daysInMonth();
    return localDateTime(QDate(year, month, qMin(m_daySpinBox->value(), length)), m_timeEdit->time());
}

QDateTime ZcMonthlyAlarm::nextAlarm(const QDateTime& from) const
{
    if (!from.isValid())
        return QDateTime();
    const QDate date = from.date();
    const QDateTime candidate = occurrenceIn(date.year(), date.month());
    // Not before from, unlike the daily alarm's strictly-after test, so an occurrence exactly at
    // from is returned.
    if (candidate >= from)
        return candidate;
    // Stepping from the 1st always lands on the 1st of the next month. From 31 January with day 31
    // already past, this gives February, clamped to its last day.
    const QDate following = QDate(date.year(), date.month(), 1).addMonths(1);
    return occurrenceIn(following.year(), following.month());
}

QString ZcMonthlyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_timeEdit->time()) + QLatin1Char(' ') + tr("Day of month: ")
        + QString::number(m_daySpinBox->value());
}

int ZcMonthlyAlarm::type() const { return MonthlyAlarm; }
int ZcMonthlyAlarm::lookBackSeconds() const { return 1; }
bool ZcMonthlyAlarm::autoDelete() const { return false; }
bool ZcMonthlyAlarm::showInCalendar() const { return true; }
bool ZcMonthlyAlarm::hasTasks() const { return true; }

bool ZcMonthlyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    serializer->setValue(QStringLiteral("DayOfMonth"), m_daySpinBox->value());
    return true;
}

bool ZcMonthlyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    loadTime(serializer, QStringLiteral("Time"), m_timeEdit);
    // A missing key gives 0, which the spin box clamps to its minimum of 1.
    m_daySpinBox->setValue(serializer->value(QStringLiteral("DayOfMonth")).toInt());
    return true;
}

void ZcMonthlyAlarm::retranslateUi()
{
    m_timeLabel->setText(tr("Time"));
    m_dayLabel->setText(tr("Day of month"));
}
