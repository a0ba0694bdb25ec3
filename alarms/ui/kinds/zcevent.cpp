/*
 * Implements an event: a date-time alarm whose form adds a plain-text description. The label and
 * box are placed into the base's m_layout. copyFrom, serialize and deserialize handle the base's
 * date and time first and then the description. An event always reports auto-delete as on and no
 * tasks, and its description is simply its text.
 */
#include "zcevent.h"

#include "zcxmlserializer.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>

ZcEvent::ZcEvent(QObject* parent)
    : ZaDateTimeAlarm(parent)
    , m_descriptionEdit(new QTextEdit(&m_form))
    , m_descriptionLabel(new QLabel(&m_form))
{
    m_icon.addFile(QStringLiteral(":/Images/EventIcon_16.png"));
    m_descriptionEdit->setAcceptRichText(false);
    // The label goes in row 2, and the box goes in row 3 spanning three columns.
    m_layout->addWidget(m_descriptionLabel, 2, 0);
    m_layout->addWidget(m_descriptionEdit, 3, 0, 1, 3);
    retranslateUi();
}

void ZcEvent::setDefaults()
{
    ZaDateTimeAlarm::setDefaults();
    m_descriptionEdit->clear();
}

void ZcEvent::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcEvent*>(other);
    // Copying from itself or from another kind does nothing.
    if (!source || source == this)
        return;
    copyDateTime(source);
    m_descriptionEdit->setPlainText(source->m_descriptionEdit->toPlainText());
}

ZaAlarm* ZcEvent::clone() const
{
    auto* copy = new ZcEvent();
    copy->copyFrom(this);
    return copy;
}

QString ZcEvent::description() const
{
    return m_descriptionEdit->toPlainText();
}

int ZcEvent::type() const { return Event; }
bool ZcEvent::autoDelete() const { return true; }
bool ZcEvent::hasTasks() const { return false; }

bool ZcEvent::serialize(ZcXmlSerializer* serializer)
{
    // The base's result is not checked; this method returns true in every case.
    ZaDateTimeAlarm::serialize(serializer);
    serializer->setValue(QStringLiteral("Description"), m_descriptionEdit->toPlainText());
    return true;
}

bool ZcEvent::deserialize(ZcXmlSerializer* serializer)
{
    ZaDateTimeAlarm::deserialize(serializer);
    // A missing key yields an empty string, which clears the description.
    m_descriptionEdit->setPlainText(serializer->value(QStringLiteral("Description")).toString());
    return true;
}

void ZcEvent::retranslateUi()
{
    ZaDateTimeAlarm::retranslateUi();
    m_descriptionLabel->setText(tr("Description"));
}
