/*
 * Implements the one-time alarm, whose date, time and auto-delete choice are held by the widgets
 * on its form rather than in fields. setDefaults, copyFrom and deserialize fill those widgets;
 * nextAlarm, description, autoDelete and serialize read them; clone builds a fresh form and copies
 * into it.
 */
#include "zconcealarm.h"

#include "zcxmlserializer.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>

ZcOnceAlarm::ZcOnceAlarm(QObject* parent)
    : ZaFormAlarm(parent)
    , m_timeEdit(new QTimeEdit(&m_form))
    , m_dateEdit(new QDateEdit(&m_form))
    , m_autoDeleteCheckBox(new QCheckBox(&m_form))
    , m_dateLabel(new QLabel(&m_form))
    , m_timeLabel(new QLabel(&m_form))
{
    m_dateEdit->setCalendarPopup(true);
    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_timeLabel, 1, 0);
    layout->addWidget(m_timeEdit, 1, 1);
    layout->addWidget(m_autoDeleteCheckBox, 2, 0, 1, 2);
    layout->setColumnStretch(2, 1);
    // Rows 0 to 2 hold the controls, and stretching the empty row 3 and column 2 keeps them in the
    // top left corner.
    layout->setRowStretch(3, 1);
    retranslateUi();
}

void ZcOnceAlarm::setDefaults()
{
    // A new alarm starts five minutes ahead, rounded down to five minutes, with auto delete on.
    const QPair<QDate, QTime> ahead = roundedAhead(300, 5);
    m_dateEdit->setDate(ahead.first);
    m_timeEdit->setTime(ahead.second);
    m_autoDeleteCheckBox->setChecked(true);
}

void ZcOnceAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcOnceAlarm*>(other);
    if (!source || source == this)
        return;
    m_dateEdit->setDate(source->m_dateEdit->date());
    m_timeEdit->setTime(source->m_timeEdit->time());
    m_autoDeleteCheckBox->setChecked(source->m_autoDeleteCheckBox->isChecked());
}

ZaAlarm* ZcOnceAlarm::clone() const
{
    auto* copy = new ZcOnceAlarm();
    copy->copyFrom(this);
    return copy;
}

QDateTime ZcOnceAlarm::nextAlarm(const QDateTime& from) const
{
    const QDateTime occurrence = localDateTime(m_dateEdit->date(), m_timeEdit->time());
    // Unlike ZcEvent, which tests isNull, this tests isValid, so an invalid but non-null `from`
    // also gets the occurrence.
    if (!from.isValid() || from < occurrence)
        return occurrence;
    return QDateTime();
}

QString ZcOnceAlarm::description() const
{
    return tr("Date: ") + shortDate(m_dateEdit->date()) + QStringLiteral(", ") + tr("Time: ")
        + shortTime(m_timeEdit->time()) + QLatin1Char(' ');
}

int ZcOnceAlarm::type() const { return OnceAlarm; }
int ZcOnceAlarm::lookBackSeconds() const { return 1; }
// Read live from the checkbox, so a change on the form changes the answer at once.
bool ZcOnceAlarm::autoDelete() const { return m_autoDeleteCheckBox->isChecked(); }
bool ZcOnceAlarm::showInCalendar() const { return true; }
bool ZcOnceAlarm::hasTasks() const { return true; }

bool ZcOnceAlarm::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_dateEdit->date());
    serializer->setValue(QStringLiteral("Time"), m_timeEdit->time());
    serializer->setValue(QStringLiteral("AutoDelete"), m_autoDeleteCheckBox->isChecked());
    return true;
}

bool ZcOnceAlarm::deserialize(ZcXmlSerializer* serializer)
{
    const QDate date = serializer->value(QStringLiteral("Date")).toDate();
    if (date.isValid())
        m_dateEdit->setDate(date);
    const QTime time = serializer->value(QStringLiteral("Time")).toTime();
    if (time.isValid())
        m_timeEdit->setTime(time);
    // A missing AutoDelete entry converts to false and unchecks the box, whereas a bad date or
    // time keeps the current one.
    m_autoDeleteCheckBox->setChecked(serializer->value(QStringLiteral("AutoDelete")).toBool());
    return true;
}

void ZcOnceAlarm::retranslateUi()
{
    m_dateLabel->setText(tr("Date"));
    m_timeLabel->setText(tr("Time"));
    m_autoDeleteCheckBox->setText(tr("Auto delete"));
}
