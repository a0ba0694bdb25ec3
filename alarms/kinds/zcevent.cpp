/*
 * Implements the one-off event, whose date, time and plain-text description live only in the
 * editor widgets on the form, so those widgets are the alarm's state. Defaults, copying, cloning
 * and deserializing fill them, while nextAlarm, description and serialize read them back. The
 * event reports autoDelete true and hasTasks false.
 */
#include "zcevent.h"

#include "zcxmlserializer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QTimeEdit>

ZcEvent::ZcEvent(QObject* parent)
    : ZaFormAlarm(parent)
    , m_dateEdit(new QDateEdit(&m_form))
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_descriptionEdit(new QTextEdit(&m_form))
    , m_timeLabel(new QLabel(&m_form))
    , m_dateLabel(new QLabel(&m_form))
    , m_descriptionLabel(new QLabel(&m_form))
{
    m_icon.addFile(QStringLiteral(":/Images/EventIcon_16.png"));
    m_dateEdit->setCalendarPopup(true);
    m_descriptionEdit->setAcceptRichText(false);
    // Labels go in column 0 and editors in column 1, the description editor spans three columns on
    // a row of its own, and the stretch on column 2 takes the spare width so the short editors
    // keep their size.
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_timeLabel, 1, 0);
    layout->addWidget(m_timeEdit, 1, 1);
    layout->addWidget(m_descriptionLabel, 2, 0);
    layout->addWidget(m_descriptionEdit, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    retranslateUi();
}

void ZcEvent::setDefaults()
{
    // Five minutes ahead, rounded down to a multiple of five minutes; the rounding removes less
    // than five minutes, so the default never lies before now.
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    m_timeEdit->setTime(ahead.second);
    m_dateEdit->setDate(ahead.first);
    m_descriptionEdit->clear();
}

void ZcEvent::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcEvent*>(other);
    if (!source || source == this)
        return;
    m_timeEdit->setTime(source->m_timeEdit->time());
    m_dateEdit->setDate(source->m_dateEdit->date());
    m_descriptionEdit->setPlainText(source->m_descriptionEdit->toPlainText());
}

ZaAlarm* ZcEvent::clone() const
{
    auto* copy = new ZcEvent();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcEvent::nextAlarm(const QDateTime& from) const
{
    const QDateTime occurrence = localDateTime(m_dateEdit->date(), m_timeEdit->time());
    // Fires only while `from` is before the moment; an equal or later `from` gets a null
    // QDateTime.
    if (from.isNull() || from < occurrence)
        return occurrence;
    return QDateTime();
}

QString ZcEvent::description() const
{
    return m_descriptionEdit->toPlainText();
}

int ZcEvent::type() const { return Event; }
int ZcEvent::lookBackSeconds() const { return 1; }
bool ZcEvent::autoDelete() const { return true; }
bool ZcEvent::showInCalendar() const { return true; }
bool ZcEvent::hasTasks() const { return false; }

bool ZcEvent::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_dateEdit->date());
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    serializer->setValue(QStringLiteral("Description"), m_descriptionEdit->toPlainText());
    return true;
}

bool ZcEvent::deserialize(ZcXmlSerializer* serializer)
{
    // A missing or invalid date or time leaves the widget as it was, while a missing description
    // clears the text.
    const QDate date = serializer->value(QStringLiteral("Date")).toDate();
    if (date.isValid())
        m_dateEdit->setDate(date);
    const QTime time = serializer->value(QStringLiteral("Time")).toTime();
    if (time.isValid())
        m_timeEdit->setTime(time);
    m_descriptionEdit->setPlainText(serializer->value(QStringLiteral("Description")).toString());
    return true;
}

void ZcEvent::retranslateUi()
{
    m_timeLabel->setText(tr("Time"));
    m_dateLabel->setText(tr("Date"));
    m_descriptionLabel->setText(tr("Description"));
}
