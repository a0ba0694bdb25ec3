#ifndef ZCALARMMANAGER_H
#define ZCALARMMANAGER_H

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTimer;
class ZcAlarmInstance;

// The process-wide alarm engine: owns every alarm instance, keyed by name.
class ZcAlarmManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, created on the first call with `parent`.
    static ZcAlarmManager* instance(QObject* parent = nullptr);

    explicit ZcAlarmManager(QObject* parent = nullptr);
    ~ZcAlarmManager() override;

    // Reads every stored row into the map; returns the number of rows.
    int loadAlarms();
    // The instance of that name, or null.
    ZcAlarmInstance* findAlarm(const QString& name) const;

    // Active instances due after `from` and before `from` + `days` days whose
    // kind falls in `mask`, earliest first; at most `count` of them.
    QList<ZcAlarmInstance*> upcomingAlarms(const QDateTime& from, int days, int count, int mask) const;
    // The active birthdays whose next occurrence falls on the earliest coming date.
    QList<ZcAlarmInstance*> nextBirthdays(const QDateTime& from) const;

    // Type 8 needs bit 2, 9 bit 4, 10 bit 8, any other bit 1.
    static bool matchesCategory(int type, int mask);

signals:
    void alarmsMapChanged(const ZcAlarmInstance* instance);
    void alarmRemoved(const ZcAlarmInstance* instance);

private slots:
    void on_alarmTimer_timeout();
    void on_skippedAlarmTimer_timeout();

private:
    // Instances in name order; the map owns them.
    QMap<QString, ZcAlarmInstance*> m_alarms;
    QTimer* m_alarmTimer = nullptr;
    QTimer* m_skippedAlarmTimer = nullptr;
};

#endif
