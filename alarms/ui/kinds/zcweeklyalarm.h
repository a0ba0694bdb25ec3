/*
 * Declares the weekly alarm kind. Its settings live only in m_timeEdit and m_dayComboBox, which
 * the implementation builds into the inherited form and reads whenever nextAlarm, description or
 * serialize runs. It carries no start and no processed flag, so it keeps recurring, and autoDelete
 * returns false.
 */
#ifndef ZCWEEKLYALARM_H
#define ZCWEEKLYALARM_H

#include "zaformalarm.h"

class QComboBox;
class QLabel;
class QTimeEdit;

// Fires once a week, on one chosen weekday at one time of day.
class ZcWeeklyAlarm : public ZaFormAlarm
{
    Q_OBJECT

public:
    explicit ZcWeeklyAlarm(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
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
    QTimeEdit* m_timeEdit;
    // Index 0 Monday to 6 Sunday.
    QComboBox* m_dayComboBox;
    QLabel* m_timeLabel;
    QLabel* m_dayLabel;
};

#endif
