#ifndef ZCEVENT_H
#define ZCEVENT_H

#include "zaformalarm.h"

class QDateEdit;
class QLabel;
class QTextEdit;
class QTimeEdit;

// A single appointment with a description; removed once it has fired.
class ZcEvent : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcEvent(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    // A null `from` asks for the event's moment whether or not it has passed.
    QDateTime nextAlarm(const QDateTime& from) const override;
    QString description() const override;
    int type() const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

public slots:
    void retranslateUi() override;

private:
    QDateEdit* m_dateEdit;
    QTimeEdit* m_timeEdit;
    QTextEdit* m_descriptionEdit;
    QLabel* m_timeLabel;
    QLabel* m_dateLabel;
    QLabel* m_descriptionLabel;
};

#endif
