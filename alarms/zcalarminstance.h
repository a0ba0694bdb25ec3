#ifndef ZCALARMINSTANCE_H
#define ZCALARMINSTANCE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <QDjangoModel.h>

class ZaAlarm;

// One stored alarm: a row of "zcalarminstance". The columns are the properties
// below in declaration order, after the automatic key.
class ZcAlarmInstance : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(QString a_name READ a_name WRITE setA_name)
    Q_PROPERTY(int b_type READ b_type WRITE setB_type)
    Q_PROPERTY(QByteArray c_alarmData READ c_alarmData WRITE setC_alarmData)
    Q_PROPERTY(QDateTime d_createTime READ d_createTime WRITE setD_createTime)
    Q_PROPERTY(QDateTime e_lastActive READ e_lastActive WRITE setE_lastActive)
    Q_PROPERTY(int f_snoozeTime READ f_snoozeTime WRITE setF_snoozeTime)
    Q_PROPERTY(bool g_isActive READ g_isActive WRITE setG_isActive)
    Q_PROPERTY(QByteArray h_tasksData READ h_tasksData WRITE setH_tasksData)
    Q_PROPERTY(QByteArray i_remindersData READ i_remindersData WRITE setI_remindersData)
    Q_PROPERTY(int j_parent READ j_parent WRITE setJ_parent)

    // Without these a new alarm (no last occurrence yet) would not save.
    Q_CLASSINFO("a_name", "null=true")
    Q_CLASSINFO("b_type", "null=true")
    Q_CLASSINFO("c_alarmData", "null=true")
    Q_CLASSINFO("d_createTime", "null=true")
    Q_CLASSINFO("e_lastActive", "null=true")
    Q_CLASSINFO("f_snoozeTime", "null=true")
    Q_CLASSINFO("g_isActive", "null=true")
    Q_CLASSINFO("h_tasksData", "null=true")
    Q_CLASSINFO("i_remindersData", "null=true")
    Q_CLASSINFO("j_parent", "null=true")

public:
    explicit ZcAlarmInstance(QObject* parent = nullptr);
    ~ZcAlarmInstance() override;

    QString a_name() const;
    void setA_name(const QString& name);
    // The kind's type id; without a kind, the id the row was stored with.
    int b_type() const;
    void setB_type(int type);
    QByteArray c_alarmData() const;
    void setC_alarmData(const QByteArray& data);
    QDateTime d_createTime() const;
    void setD_createTime(const QDateTime& time);
    QDateTime e_lastActive() const;
    void setE_lastActive(const QDateTime& time);
    int f_snoozeTime() const;
    void setF_snoozeTime(int minutes);
    bool g_isActive() const;
    void setG_isActive(bool active);
    QByteArray h_tasksData() const;
    void setH_tasksData(const QByteArray& data);
    QByteArray i_remindersData() const;
    void setI_remindersData(const QByteArray& data);
    int j_parent() const;
    void setJ_parent(int parent);

    // The kind, owned by the instance; may be null.
    ZaAlarm* alarm() const;
    // Deletes the current kind and takes ownership of `kind`.
    void setAlarm(ZaAlarm* kind);

    // The kind's next occurrence after `from`, shifted by the snooze minutes;
    // invalid without a kind.
    QDateTime nextAlarm(const QDateTime& from) const;
    // The kind's named value; invalid without a kind.
    QVariant data(const QString& key) const;

private:
    QString m_name;
    int m_type = 0;
    QByteArray m_alarmData;
    QDateTime m_createTime;
    QDateTime m_lastActive;
    int m_snoozeTime = 0;
    bool m_isActive = true;
    QByteArray m_tasksData;
    QByteArray m_remindersData;
    int m_parent = -1;
    ZaAlarm* m_alarm = nullptr;
};

#endif
