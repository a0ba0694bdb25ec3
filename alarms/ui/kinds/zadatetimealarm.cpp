/*
 * A one-time alarm kind whose occurrence is the date and time held in two editors on its form.
 * nextAlarm() combines them into a local date-time and returns it only while it is still ahead of
 * the given moment. serialize() and deserialize() use the keys "Date" and "Time". On reading, a
 * missing or invalid value leaves the current editor value in place.
 */
#include "zadatetimealarm.h"

#include "zcxmlserializer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>

ZaDateTimeAlarm::ZaDateTimeAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_dateEdit(new QDateEdit(&m_form))
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_dateLabel(new QLabel(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_layout(new QGridLayout(&m_form))
{
    m_dateEdit->setCalendarPopup(true);
    m_layout->addWidget(m_dateLabel, 0, 0);
    m_layout->addWidget(m_dateEdit, 0, 1);
    m_layout->addWidget(m_timeLabel, 1, 0);
    m_layout->addWidget(m_timeEdit, 1, 1);
    // Column 2 takes the spare width, so labels and editors keep their natural size on the left.
    m_layout->setColumnStretch(2, 1);
}

void ZaDateTimeAlarm::setDefaults()
{
    // Adds 300 seconds and rounds down to five minutes: at 10:57:40 this gives 11:02:40, which
    // becomes 11:00.
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    m_dateEdit->setDate(ahead.first);
    m_timeEdit->setTime(ahead.second);
}

void ZaDateTimeAlarm::copyDateTime(const ZaDateTimeAlarm* source)
{
    m_dateEdit->setDate(source->m_dateEdit->date());
    m_timeEdit->setTime(source->m_timeEdit->time());
}

QDateTime ZaDateTimeAlarm::nextAlarm(const QDateTime& from) const
{
    const QDateTime occurrence = localDateTime(m_dateEdit->date(), m_timeEdit->time());
    // A null `from` has no reference point, so the occurrence is returned even when it is past. A
    // `from` equal to the occurrence counts as reached and yields a null date-time.
    if (from.isNull() || from < occurrence)
        return occurrence;
    return QDateTime();
}

int ZaDateTimeAlarm::lookBackSeconds() const { return 1; }
bool ZaDateTimeAlarm::showInCalendar() const { return true; }

bool ZaDateTimeAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_dateEdit->date());
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    return true;
}

bool ZaDateTimeAlarm::deserialize(ZcXmlSerializer* serializer)
{
    loadDate(serializer, QStringLiteral("Date"), m_dateEdit);
    loadTime(serializer, QStringLiteral("Time"), m_timeEdit);
    return true;
}

void ZaDateTimeAlarm::retranslateUi()
{
    m_dateLabel->setText(tr("Date"));
    m_timeLabel->setText(tr("Time"));
}
