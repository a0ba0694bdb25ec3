#ifndef ZAWINDOWEDALARM_H
#define ZAWINDOWEDALARM_H

#include "zaformalarm.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QTimeEdit;

// The form shared by the hourly and the periodic kinds: one number of
// minutes and an optional window of the day (begin and end times).
class ZaWindowedAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZaWindowedAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    QString description() const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

public slots:
    void retranslateUi() override;

protected:
    // The stored key, the caption and the description's prefix of the minutes.
    virtual QString minutesKey() const = 0;
    virtual QString minutesCaption() const = 0;
    virtual QString minutesPrefix() const = 0;

    QSpinBox* m_minutesSpinBox;
    QCheckBox* m_limitCheckBox;
    QTimeEdit* m_beginTimeEdit;
    QTimeEdit* m_endTimeEdit;
    QLabel* m_minutesLabel;
    QLabel* m_afterLabel;
    QLabel* m_beforeLabel;
};

#endif
