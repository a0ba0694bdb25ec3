/*
 * A yearly alarm kind held in three editors: a time, a day spin box and a month combo box. The
 * day's maximum follows the chosen month through the combo's index signal. For that reason
 * setDayAndMonth() sets the month before the day, so a day such as 31 is not clamped by the
 * previous month's limit. nextAlarm() tries this year's date first, then scans forward year by
 * year.
 */
#include "zcannualyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// Far enough for the next 29 February whatever the century.
const int kYearsAhead = 8;

}

ZcAnnualyAlarm::ZcAnnualyAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_daySpinBox(new QSpinBox(&m_form))
    , m_monthComboBox(new QComboBox(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_dayLabel(new QLabel(&m_form))
    , m_monthLabel(new QLabel(&m_form))
{
    m_daySpinBox->setMinimum(1);
    m_monthComboBox->setMinimumWidth(120);
    // Connected before the items are added, so inserting the first item, which makes index 0
    // current, already sets January's day limit.
    connect(m_monthComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcAnnualyAlarm::onMonthComboBox_currentIndexChanged);
    for (int month = 0; month < 12; ++month)
        m_monthComboBox->addItem(QString());
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_daySpinBox, 1, 1);
    layout->addWidget(m_monthLabel, 1, 2);
    layout->addWidget(m_monthComboBox, 1, 3);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(2, 1);
    // Fills the labels and month names now, since the items were added with empty text.
    retranslateUi();
}

void ZcAnnualyAlarm::onMonthComboBox_currentIndexChanged(int index)
{
    // Year 2000 is a leap year, so February allows 29 days and a 29 February alarm can be entered.
    if (index >= 0 && index < 12)
        m_daySpinBox->setMaximum(QDate(2000, index + 1, 1).daysInMonth());
}

void ZcAnnualyAlarm::setDayAndMonth(int day, int monthIndex)
{
    // The month goes first: its index signal raises the maximum, for example from 30 in April to
    // 31 in May, before the day is set. Otherwise setValue would clamp 31 to 30. A month index out
    // of range falls back to January.
    m_monthComboBox->setCurrentIndex(monthIndex >= 0 && monthIndex < 12 ? monthIndex : 0);
    m_daySpinBox->setValue(day);
}

void ZcAnnualyAlarm::setDefaults()
{
    // One hour ahead, cut to the hour: at 14:20 this gives 15:00 the same day, and at 23:20 on 31
    // December it gives 00:00 on 1 January.
    const QDateTime ahead = ZcTimeSource::now().addSecs(3600);
    m_timeEdit->setTime(QTime(ahead.time().hour(), 0));
    setDayAndMonth(ahead.date().day(), ahead.date().month() - 1);
}

void ZcAnnualyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcAnnualyAlarm*>(other);
    if (!source || source == this)
        return;
    m_timeEdit->setTime(source->m_timeEdit->time());
    setDayAndMonth(source->m_daySpinBox->value(), source->m_monthComboBox->currentIndex());
}

ZaAlarm* ZcAnnualyAlarm::clone() const
{
    auto* copy = new ZcAnnualyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcAnnualyAlarm::nextAlarm(const QDateTime& from) const
{
    if (!from.isValid())
        return QDateTime();
    const int day = m_daySpinBox->value();
    const int month = m_monthComboBox->currentIndex() + 1;
    const QTime time = m_timeEdit->time();
    // For 29 February in a non-leap year this date is invalid, so control falls through to the
    // loop.
    const QDate thisYear(from.date().year(), month, day);
    if (thisYear.isValid()) {
        const QDateTime candidate = localDateTime(thisYear, time);
        // A candidate equal to `from` counts as due, unlike the one-time kind, which needs `from`
        // to be earlier.
        if (candidate >= from)
            return candidate;
    }
    // 29 February waits for the next leap year.
    for (int year = 1; year <= kYearsAhead; ++year) {
        // Days other than 29 February are valid in the following year, so for them the loop ends
        // at year 1.
        const QDate date(from.date().year() + year, month, day);
        if (date.isValid())
            return localDateTime(date, time);
    }
    // Reached only when no year in range holds the date, for instance a day beyond the month's
    // length.
    return QDateTime();
}

QString ZcAnnualyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_timeEdit->time()) + QLatin1Char(' ') + tr("Day: ")
        + QString::number(m_daySpinBox->value()) + QLatin1Char(' ') + tr("Month: ") + m_monthComboBox->currentText();
}

int ZcAnnualyAlarm::type() const { return AnnualyAlarm; }
int ZcAnnualyAlarm::lookBackSeconds() const { return 1; }
bool ZcAnnualyAlarm::autoDelete() const { return false; }
bool ZcAnnualyAlarm::showInCalendar() const { return true; }
bool ZcAnnualyAlarm::hasTasks() const { return true; }

bool ZcAnnualyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    serializer->setValue(QStringLiteral("Day"), m_daySpinBox->value());
    serializer->setValue(QStringLiteral("Month"), m_monthComboBox->currentIndex());
    return true;
}

bool ZcAnnualyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    loadTime(serializer, QStringLiteral("Time"), m_timeEdit);
    // Month before day, as in setDayAndMonth(); a missing month reads as 0, which is January.
    setDayAndMonth(serializer->value(QStringLiteral("Day")).toInt(),
                   serializer->value(QStringLiteral("Month")).toInt());
    return true;
}

void ZcAnnualyAlarm::retranslateUi()
{
    m_timeLabel->setText(tr("Time"));
    m_dayLabel->setText(tr("Day"));
    m_monthLabel->setText(tr("Month"));
    // Names come from the default locale, in standalone form because they appear without a day
    // number.
    const QLocale locale;
    for (int month = 0; month < 12; ++month)
        m_monthComboBox->setItemText(month, locale.standaloneMonthName(month + 1, QLocale::LongFormat));
}
