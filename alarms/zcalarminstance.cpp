#include "zcalarminstance.h"

#include "zaalarm.h"
#include "zctimesource.h"

ZcAlarmInstance::ZcAlarmInstance(QObject* parent)
    : QDjangoModel(parent)
    , m_createTime(ZcTimeSource::now())
{
}

ZcAlarmInstance::~ZcAlarmInstance()
{
    delete m_alarm;
}

QString ZcAlarmInstance::a_name() const { return m_name; }
void ZcAlarmInstance::setA_name(const QString& name) { m_name = name; }

int ZcAlarmInstance::b_type() const { return m_alarm ? m_alarm->type() : m_type; }
void ZcAlarmInstance::setB_type(int type) { m_type = type; }

QByteArray ZcAlarmInstance::c_alarmData() const { return m_alarmData; }
void ZcAlarmInstance::setC_alarmData(const QByteArray& data) { m_alarmData = data; }

QDateTime ZcAlarmInstance::d_createTime() const { return m_createTime; }
void ZcAlarmInstance::setD_createTime(const QDateTime& time) { m_createTime = time; }

QDateTime ZcAlarmInstance::e_lastActive() const { return m_lastActive; }
void ZcAlarmInstance::setE_lastActive(const QDateTime& time) { m_lastActive = time; }

int ZcAlarmInstance::f_snoozeTime() const { return m_snoozeTime; }
void ZcAlarmInstance::setF_snoozeTime(int minutes) { m_snoozeTime = minutes; }

bool ZcAlarmInstance::g_isActive() const { return m_isActive; }
void ZcAlarmInstance::setG_isActive(bool active) { m_isActive = active; }

QByteArray ZcAlarmInstance::h_tasksData() const { return m_tasksData; }
void ZcAlarmInstance::setH_tasksData(const QByteArray& data) { m_tasksData = data; }

QByteArray ZcAlarmInstance::i_remindersData() const { return m_remindersData; }
void ZcAlarmInstance::setI_remindersData(const QByteArray& data) { m_remindersData = data; }

int ZcAlarmInstance::j_parent() const { return m_parent; }
void ZcAlarmInstance::setJ_parent(int parent) { m_parent = parent; }

ZaAlarm* ZcAlarmInstance::alarm() const { return m_alarm; }

void ZcAlarmInstance::setAlarm(ZaAlarm* kind)
{
    if (kind == m_alarm)
        return;
    delete m_alarm;
    m_alarm = kind;
}

QDateTime ZcAlarmInstance::nextAlarm(const QDateTime& from) const
{
    if (!m_alarm)
        return QDateTime();
    const qint64 snooze = qint64(m_snoozeTime) * 60;
    const QDateTime next = m_alarm->nextAlarm(from.addSecs(-snooze));
    return next.isValid() ? next.addSecs(snooze) : QDateTime();
}

QVariant ZcAlarmInstance::data(const QString& key) const
{
    return m_alarm ? m_alarm->data(key) : QVariant();
}
