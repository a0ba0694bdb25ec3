#include "zcalarmmanager.h"

#include "zaalarm.h"
#include "zcalarminstance.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>
#include <QTimer>

static ZcAlarmManager* s_alarmManager = nullptr;

ZcAlarmManager* ZcAlarmManager::instance(QObject* parent)
{
    if (!s_alarmManager)
        s_alarmManager = new ZcAlarmManager(parent);
    return s_alarmManager;
}

ZcAlarmManager::ZcAlarmManager(QObject* parent)
    : QObject(parent)
    , m_alarmTimer(new QTimer(this))
    , m_skippedAlarmTimer(new QTimer(this))
{
    const QDjangoMetaModel model = QDjango::registerModel<ZcAlarmInstance>();
    if (!QDjango::database().tables().contains(model.table()))
        model.createTable();

    m_alarmTimer->setTimerType(Qt::PreciseTimer);
    connect(m_alarmTimer, &QTimer::timeout, this, &ZcAlarmManager::on_alarmTimer_timeout);
    m_alarmTimer->start(1000);

    m_skippedAlarmTimer->setSingleShot(true);
    connect(m_skippedAlarmTimer, &QTimer::timeout, this, &ZcAlarmManager::on_skippedAlarmTimer_timeout);
    m_skippedAlarmTimer->start(5000);
}

ZcAlarmManager::~ZcAlarmManager()
{
    qDeleteAll(m_alarms);
}

int ZcAlarmManager::loadAlarms()
{
    QDjangoQuerySet<ZcAlarmInstance> rows;
    const int count = rows.size();
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        ZcAlarmInstance* instance = rows.at(i);
        if (!instance)
            continue;
        ZcAlarmInstance*& slot = m_alarms[instance->a_name()];
        delete slot; // a later row of the same name takes the place of the earlier one
        slot = instance;
        ++loaded;
        emit alarmsMapChanged(instance);
    }
    return loaded;
}

ZcAlarmInstance* ZcAlarmManager::findAlarm(const QString& name) const
{
    return m_alarms.value(name, nullptr);
}

bool ZcAlarmManager::matchesCategory(int type, int mask)
{
    switch (type) {
    case ZaAlarm::Event:
        return mask & ZaAlarm::EventCategory;
    case ZaAlarm::Reminder:
        return mask & ZaAlarm::ReminderCategory;
    case ZaAlarm::Birthday:
        return mask & ZaAlarm::BirthdayCategory;
    default:
        return mask & ZaAlarm::AlarmCategory;
    }
}

namespace {

// Inserts before the first entry due later than `due`, so equal times keep
// the order in which they were offered.
void insertByTime(QList<ZcAlarmInstance*>& result, QList<QDateTime>& times,
                  ZcAlarmInstance* instance, const QDateTime& due)
{
    int at = 0;
    while (at < times.size() && !(times.at(at) > due))
        ++at;
    result.insert(at, instance);
    times.insert(at, due);
}

}

QList<ZcAlarmInstance*> ZcAlarmManager::upcomingAlarms(const QDateTime& from, int days, int count,
                                                       int mask) const
{
    QList<ZcAlarmInstance*> result;
    QList<QDateTime> times;
    const QDateTime until = from.addDays(days);
    for (ZcAlarmInstance* instance : m_alarms) {
        if (!instance->g_isActive())
            continue;
        const QDateTime due = instance->nextAlarm(from);
        if (!due.isValid() || !(due < until) || !matchesCategory(instance->b_type(), mask))
            continue;
        insertByTime(result, times, instance, due);
    }
    if (count < result.size())
        result.erase(result.begin() + qMax(count, 0), result.end());
    return result;
}

QList<ZcAlarmInstance*> ZcAlarmManager::nextBirthdays(const QDateTime& from) const
{
    QList<ZcAlarmInstance*> result;
    QList<QDateTime> times;
    for (ZcAlarmInstance* instance : m_alarms) {
        if (instance->g_isActive() && instance->b_type() == ZaAlarm::Birthday)
            insertByTime(result, times, instance, instance->nextAlarm(from));
    }
    if (result.isEmpty())
        return result;
    int n = 1;
    while (n < times.size() && times.at(n).date() == times.at(n - 1).date())
        ++n;
    return result.mid(0, n);
}

void ZcAlarmManager::on_alarmTimer_timeout()
{
}

void ZcAlarmManager::on_skippedAlarmTimer_timeout()
{
    m_skippedAlarmTimer->stop();
}
