/*
 * A weekly alarm kind whose whole state is a time edit and a weekday combo box, both on the
 * inherited m_form. nextAlarm turns these two values into the next matching local date-time at or
 * after a given moment. Serialization stores the time and the zero-based weekday index.
 * retranslateUi fills the combo box's seven empty items with locale day names.
 */
#include "zcweeklyalarm.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>

ZcWeeklyAlarm::ZcWeeklyAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_dayComboBox(new QComboBox(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_dayLabel(new QLabel(&m_form))
{
    m_dayComboBox->setMinimumWidth(120);
    // These start as seven blank entries; retranslateUi names them.
    for (int day = 0; day < 7; ++day)
        m_dayComboBox->addItem(QString());
    m_dayComboBox->setCurrentIndex(0);
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_timeLabel, 0, 0);
    layout->addWidget(m_timeEdit, 0, 1);
    layout->addWidget(m_dayLabel, 1, 0);
    layout->addWidget(m_dayComboBox, 1, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    retranslateUi();
}

void ZcWeeklyAlarm::setDefaults()
{
    // The default is one hour ahead, on the hour. For example, Tuesday 14:20 gives 15:00 at index
    // 1, and Sunday 23:30 rolls over to Monday 00:00 at index 0.
    const QDateTime ahead = ZcTimeSource::now().addSecs(3600);
    m_timeEdit->setTime(QTime(ahead.time().hour(), 0));
    m_dayComboBox->setCurrentIndex(ahead.date().dayOfWeek() - 1);
}

void ZcWeeklyAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcWeeklyAlarm*>(other);
    if (!source || source == this)
        return;
    m_timeEdit->setTime(source->m_timeEdit->time());
    m_dayComboBox->setCurrentIndex(source->m_dayComboBox->currentIndex());
}

ZaAlarm* ZcWeeklyAlarm::clone() const
{
    auto* copy = new ZcWeeklyAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcWeeklyAlarm::nextAlarm(const QDateTime& from) const
{
    // Unlike the reminder, an invalid from gives no next time.
    if (!from.isValid())
        return QDateTime();
    const QTime time = m_timeEdit->time();
    const int weekday = m_dayComboBox->currentIndex() + 1;
    const int today = from.date().dayOfWeek();
    // On the chosen weekday, today's time counts if it is at or after from.
    if (today == weekday) {
        const QDateTime candidate = localDateTime(from.date(), time);
        if (candidate >= from)
            return candidate;
    }
    // For example, Monday (1) seen from Friday (5) gives (1 - 5 + 7) % 7 = 3 days. A result of 0
    // only arises when today's time has passed, and that moves it a week on.
    int days = (weekday - today + 7) % 7;
    if (days == 0)
        days = 7;
    return localDateTime(from.date().addDays(days), time);
}

QString ZcWeeklyAlarm::description() const
{
    return tr("Time: ") + shortTime(m_timeEdit->time()) + QLatin1Char(' ') + tr("Day of week: ")
        + m_dayComboBox->currentText();
}

int ZcWeeklyAlarm::type() const { return WeeklyAlarm; }
int ZcWeeklyAlarm::lookBackSeconds() const { return 1; }
bool ZcWeeklyAlarm::autoDelete() const { return false; }
bool ZcWeeklyAlarm::showInCalendar() const { return true; }
bool ZcWeeklyAlarm::hasTasks() const { return true; }

bool ZcWeeklyAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    serializer->setValue(QStringLiteral("DayOfWeek"), m_dayComboBox->currentIndex());
    return true;
}

bool ZcWeeklyAlarm::deserialize(ZcXmlSerializer* serializer)
{
    loadTime(serializer, QStringLiteral("Time"), m_timeEdit);
    const int day = serializer->value(QStringLiteral("DayOfWeek")).toInt();
    // A stored index outside 0..6 falls back to Monday.
    m_dayComboBox->setCurrentIndex(day >= 0 && day < 7 ? day : 0);
    return true;
}

void ZcWeeklyAlarm::retranslateUi()
{
    m_timeLabel->setText(tr("Time"));
    m_dayLabel->setText(tr("Day of week"));
    const QLocale locale;
    for (int day = 0; day < 7; ++day)
        m_dayComboBox->setItemText(day, locale.dayName(day + 1, QLocale::LongFormat));
}
