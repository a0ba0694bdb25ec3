/*
 * Serves two alarm kinds with one form, chosen once by the constructor's type. An event gets a
 * plain-text description box; any other type gets an "Auto delete" check box. The widgets that are
 * not built stay null, and load, store and translate test them before use. Date and time are
 * handled for any ZaDateTimeAlarm. The extra field is handled only when both the alarm's kind and
 * the built widget match.
 */
#include "zcdatetimealarmform.h"

#include "zcevent.h"
#include "zconcealarm.h"
#include "zcdatetimefield.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>

ZcDateTimeAlarmForm::ZcDateTimeAlarmForm(int type, QWidget* parent)
    : ZaAlarmForm(parent)
    , m_dateEdit(new ZcDateTimeField(ZcDateTimeField::DateField, this))
    , m_timeEdit(new ZcDateTimeField(ZcDateTimeField::TimeField, this))
    , m_dateLabel(new QLabel(this))
    , m_timeLabel(new QLabel(this))
{
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setCalendarPopup(true);
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_dateEdit->hint(), 0, 2);
    layout->addWidget(m_timeLabel, 1, 0);
    layout->addWidget(m_timeEdit, 1, 1);
    layout->addWidget(m_timeEdit->hint(), 1, 2);
    layout->setColumnStretch(2, 1);
    // The widgets are fixed here, so a form built for one kind and handed the other only loads and
    // stores date and time.
    if (type == ZaAlarm::Event) {
        m_descriptionEdit = new QTextEdit(this);
        m_descriptionLabel = new QLabel(this);
        // Rich text is refused, matching the toPlainText and setPlainText used when storing and
        // loading.
        m_descriptionEdit->setAcceptRichText(false);
        layout->addWidget(m_descriptionLabel, 2, 0);
        layout->addWidget(m_descriptionEdit, 3, 0, 1, 3);
    } else {
        m_autoDeleteCheckBox = new QCheckBox(this);
        layout->addWidget(m_autoDeleteCheckBox, 2, 0, 1, 2);
        // Row 3 is left empty and takes the spare height, keeping the rows above at the top.
        layout->setRowStretch(3, 1);
    }
    translate();
}

void ZcDateTimeAlarmForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZaDateTimeAlarm*>(kind);
    if (!source)
        return;
    m_dateEdit->setDate(source->date());
    m_timeEdit->setTime(source->time());
    // Needs both a one-off alarm and a built check box; either one alone leaves the box as it is.
    if (const auto* once = qobject_cast<const ZcOnceAlarm*>(kind); once && m_autoDeleteCheckBox)
        m_autoDeleteCheckBox->setChecked(once->autoDelete());
    // ZcEvent::description returns the event's plain text, so this copies the description into the
    // box.
    if (m_descriptionEdit && qobject_cast<const ZcEvent*>(kind))
        m_descriptionEdit->setPlainText(kind->description());
}

void ZcDateTimeAlarmForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZaDateTimeAlarm*>(kind);
    if (!target)
        return;
    target->setDate(m_dateEdit->date());
    target->setTime(m_timeEdit->time());
    if (auto* once = qobject_cast<ZcOnceAlarm*>(kind); once && m_autoDeleteCheckBox)
        once->setAutoDelete(m_autoDeleteCheckBox->isChecked());
    if (auto* event = qobject_cast<ZcEvent*>(kind); event && m_descriptionEdit)
        event->setDescription(m_descriptionEdit->toPlainText());
}

void ZcDateTimeAlarmForm::translate()
{
    m_dateLabel->setText(ZaDateTimeAlarm::tr("Date"));
    m_timeLabel->setText(ZaDateTimeAlarm::tr("Time"));
    if (m_autoDeleteCheckBox)
        m_autoDeleteCheckBox->setText(ZcOnceAlarm::tr("Auto delete"));
    if (m_descriptionLabel)
        m_descriptionLabel->setText(ZcEvent::tr("Description"));
}
