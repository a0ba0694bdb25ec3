/*
 * Implements a one-off alarm: the date-time base plus an "Auto delete" check box, whose state is
 * what autoDelete reports. New alarms default to auto-delete on. copyFrom, serialize and
 * deserialize handle the base's date and time first and then the check box.
 */
#include "zconcealarm.h"

#include "zcxmlserializer.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QTimeEdit>

ZcOnceAlarm::ZcOnceAlarm(QObject* parent)
    : ZaDateTimeAlarm(parent)
    , m_autoDeleteCheckBox(new QCheckBox(&m_form))
{
    // The check box spans columns 0–1 of row 2, and the empty row 3 takes the spare height.
    m_layout->addWidget(m_autoDeleteCheckBox, 2, 0, 1, 2);
    m_layout->setRowStretch(3, 1);
    retranslateUi();
}

void ZcOnceAlarm::setDefaults()
{
    ZaDateTimeAlarm::setDefaults();
    // Only new alarms default to on; a saved alarm with no AutoDelete key loads as off, since a
    // missing value reads as false.
    m_autoDeleteCheckBox->setChecked(true);
}

void ZcOnceAlarm::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcOnceAlarm*>(other);
    if (!source || source == this)
        return;
    // Date and time come from the shared base copy, and only the check box is copied here.
    copyDateTime(source);
    m_autoDeleteCheckBox->setChecked(source->m_autoDeleteCheckBox->isChecked());
}

ZaAlarm* ZcOnceAlarm::clone() const
{
    auto* copy = new ZcOnceAlarm();
    copy->copyFrom(this);
    return copy;
}

QString ZcOnceAlarm::description() const
{
    return tr("Date: ") + shortDate(m_dateEdit->date()) + QStringLiteral(", ") + tr("Time: ")
        + shortTime(m_timeEdit->time()) + QLatin1Char(' ');
}

int ZcOnceAlarm::type() const { return OnceAlarm; }
bool ZcOnceAlarm::autoDelete() const { return m_autoDeleteCheckBox->isChecked(); }
bool ZcOnceAlarm::hasTasks() const { return true; }

bool ZcOnceAlarm::serialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::serialize(serializer);
    serializer->setValue(QStringLiteral("AutoDelete"), m_autoDeleteCheckBox->isChecked());
    return true;
}

bool ZcOnceAlarm::deserialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::deserialize(serializer);
    m_autoDeleteCheckBox->setChecked(serializer->value(QStringLiteral("AutoDelete")).toBool());
    return true;
}

void ZcOnceAlarm::retranslateUi()
{
    ZaDateTimeAlarm::retranslateUi();
    m_autoDeleteCheckBox->setText(tr("Auto delete"));
}
