#include "zcalarmmanager.h"

#include "database.h"
#include "systemtimezone.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QColor>
#include <QIcon>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QUuid>

#include <algorithm>

namespace {

ZcAlarmManager* s_alarmManager = nullptr;

// A clock step beyond this between two ticks is a jump, not a late tick.
const qint64 kJumpMsecs = 61000;

// The rows read at a time at start.
const int kRowsPerSlice = 500;

// An instance with nothing ahead is looked at again after this long.
const qint64 kIdleRecheckMsecs = 3600000;

const QColor kReminderPopupColor(51, 153, 51, 255);
const QColor kQuickReminderColor(51, 102, 255, 255);

// The present in UTC: moments compare without conversions, and a local time
// could read as the other pass of a repeated hour.
QDateTime presentUtc()
{
    return QDateTime::fromMSecsSinceEpoch(ZcTimeSource::currentMSecsSinceEpoch(), Qt::UTC);
}

// The order in which the alarm dialog offers the task kinds.
int taskRank(int type)
{
    return type <= ZaTask::LockWorkstationTask ? ZaTask::LockWorkstationTask + 1 - type : type;
}

// Inserts before the first entry due later than `due`, so equal times keep
// the order in which they were offered.
void insertByTime(QList<ZcAlarmInstance*>& result, QList<QDateTime>& times, ZcAlarmInstance* instance,
                  const QDateTime& due)
{
    int at = 0;
    while (at < times.size() && !(times.at(at) > due))
        ++at;
    result.insert(at, instance);
    times.insert(at, due);
}

}

ZcAlarmManager* ZcAlarmManager::instance(QObject* parent)
{
    if (!s_alarmManager)
        s_alarmManager = new ZcAlarmManager(parent);
    return s_alarmManager;
}

ZcAlarmManager::ZcAlarmManager(QObject* parent)
    : QObject(parent)
{
    const QDjangoMetaModel model = QDjango::registerModel<ZcAlarmInstance>();
    if (!QDjango::database().tables().contains(model.table()))
        model.createTable();

    m_alarmTimer.setTimerType(Qt::PreciseTimer);
    m_alarmTimer.setSingleShot(true);
    connect(&m_alarmTimer, &QTimer::timeout, this, &ZcAlarmManager::on_alarmTimer_timeout);
    armAlarmTimer();

    m_skippedAlarmTimer.setSingleShot(true);
    m_skippedAlarmTimer.setInterval(5000);
    connect(&m_skippedAlarmTimer, &QTimer::timeout, this, &ZcAlarmManager::on_skippedAlarmTimer_timeout);
    // The five seconds count from the first pass of the event loop: a start-up
    // that takes longer must not bring the dialog before the clock's first frame.
    QTimer::singleShot(0, this, [this]() {
        if (!m_startCheckDone)
            m_skippedAlarmTimer.start();
    });
}

ZcAlarmManager::~ZcAlarmManager()
{
    qDeleteAll(m_alarms);
    qDeleteAll(m_alarmPrototypes);
    qDeleteAll(m_taskPrototypes);
}

void ZcAlarmManager::registerAlarmPrototype(ZaAlarm* prototype)
{
    if (!prototype)
        return;
    int at = 0;
    while (at < m_alarmPrototypes.size() && m_alarmPrototypes.at(at)->type() < prototype->type())
        ++at;
    if (at < m_alarmPrototypes.size() && m_alarmPrototypes.at(at)->type() == prototype->type())
        delete m_alarmPrototypes.takeAt(at);
    prototype->setParent(nullptr);
    m_alarmPrototypes.insert(at, prototype);
}

void ZcAlarmManager::registerTaskPrototype(ZaTask* prototype)
{
    if (!prototype)
        return;
    const int rank = taskRank(prototype->type());
    int at = 0;
    while (at < m_taskPrototypes.size() && taskRank(m_taskPrototypes.at(at)->type()) < rank)
        ++at;
    if (at < m_taskPrototypes.size() && m_taskPrototypes.at(at)->type() == prototype->type())
        delete m_taskPrototypes.takeAt(at);
    prototype->setParent(nullptr);
    m_taskPrototypes.insert(at, prototype);
}

ZaAlarm* ZcAlarmManager::alarmPrototype(int type) const
{
    for (ZaAlarm* prototype : m_alarmPrototypes) {
        if (prototype->type() == type)
            return prototype;
    }
    return nullptr;
}

ZaTask* ZcAlarmManager::taskPrototype(int type) const
{
    for (ZaTask* prototype : m_taskPrototypes) {
        if (prototype->type() == type)
            return prototype;
    }
    return nullptr;
}

const QList<ZaAlarm*>& ZcAlarmManager::alarmPrototypes() const { return m_alarmPrototypes; }
const QList<ZaTask*>& ZcAlarmManager::taskPrototypes() const { return m_taskPrototypes; }

QStringList ZcAlarmManager::alarmTypeNames() const
{
    QStringList names;
    for (const ZaAlarm* prototype : m_alarmPrototypes)
        names << prototype->typeName();
    return names;
}

void ZcAlarmManager::setSkippedAlarmsHandler(const SkippedAlarmsHandler& handler)
{
    m_skippedAlarmsHandler = handler;
}

void ZcAlarmManager::setNotifier(const Notifier& notifier)
{
    m_notifier = notifier;
}

void ZcAlarmManager::notify(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
                            bool hideOnMouseOver, bool hideOnClick) const
{
    if (m_notifier)
        m_notifier(title, text, icon, color, hideOnMouseOver, hideOnClick);
}

void ZcAlarmManager::setLeaveRequested(const std::function<bool()>& asked)
{
    m_leaveRequested = asked;
}

bool ZcAlarmManager::leaving() const
{
    return m_leaveRequested && m_leaveRequested();
}

int ZcAlarmManager::loadAlarms()
{
    m_unreadableAlarms.clear();
    // Before any row is read: rows of an earlier build hold local times,
    // which in another zone would read as other moments.
    ZcAlarmInstance::convertLocalMoments();
    const auto forget = qScopeGuard([] { ZcXmlSerializer::forgetOpenedAhead(); });
    int loaded = 0;
    QVariant lastPk;
    // In slices by key, in the table's order: a request to leave is seen
    // between two slices, whatever the number of rows.
    for (int read = kRowsPerSlice; read == kRowsPerSlice;) {
        if (leaving()) {
            // Each row read is whole, but the missed check would judge the
            // rows by a part of them: it waits for a whole read.
            m_readStopped = true;
            m_startCheckDone = true;
            m_skippedAlarmTimer.stop();
            return -1;
        }
        read = loadSlice(&lastPk, &loaded);
    }
    // Read once the event loop runs: the check for missed occurrences waits
    // its five seconds from here, so the ticks before it see every row.
    if (m_skippedAlarmTimer.isActive())
        m_skippedAlarmTimer.start();
    return loaded;
}

int ZcAlarmManager::loadSlice(QVariant* lastPk, int* loaded)
{
    QDjangoQuerySet<ZcAlarmInstance> rows;
    if (lastPk->isValid())
        rows = rows.filter(QDjangoWhere(QStringLiteral("pk"), QDjangoWhere::GreaterThan, *lastPk));
    rows = rows.orderBy({QStringLiteral("pk")}).limit(0, kRowsPerSlice);
    // The rows' documents are opened ahead on a few threads; each row then
    // reads its own as before.
    const QStringList documentRoots = {QStringLiteral("AlarmData"), QStringLiteral("TasksData"),
                                       QStringLiteral("RemindersData")};
    const QList<QVariantList> slice = rows.valuesList({QStringLiteral("c_alarmData"), QStringLiteral("h_tasksData"),
                                                       QStringLiteral("i_remindersData"), QStringLiteral("id")});
    if (slice.isEmpty())
        return 0;
    *lastPk = slice.last().value(documentRoots.size());
    QMap<QString, QList<QByteArray>> documents;
    for (const QVariantList& row : slice) {
        for (int column = 0; column < documentRoots.size(); ++column)
            documents[documentRoots.at(column)] << row.value(column).toByteArray();
    }
    ZcXmlSerializer::forgetOpenedAhead();
    ZcXmlSerializer::openAhead(documents);

    const int count = rows.size();
    for (int i = 0; i < count; ++i) {
        ZcAlarmInstance* instance = rows.at(i);
        if (!instance)
            continue;
        // A NULL column never reaches its property: a row without kind or
        // alarm document shows only here.
        if (instance->isUnreadable() || !instance->hasStoredKind()) {
            // Left in the table as it is, never scheduled; the user is told once.
            qWarning("The alarm \"%s\" could not be read; it is left as it is", qPrintable(instance->a_name()));
            m_unreadableAlarms.append(instance->a_name());
            notify(tr("Alarms"), tr("The alarm \"%1\" could not be read. It was left as it is and will not ring.")
                                     .arg(instance->a_name()),
                   QIcon(), QColor(204, 102, 102), false, true);
            delete instance;
            continue;
        }
        ++*loaded;
        // A later row of the same name takes the place of the earlier one.
        replaceFiled(instance->a_name(), nullptr);
        file(instance->a_name(), instance);
        // Noted by a start or a jump whose check did not offer it.
        if (instance->missedNote().isValid())
            m_missedBeforeLanding.insert(instance, instance->missedNote());
        emit alarmsMapChanged(instance);
    }
    return slice.size();
}

void ZcAlarmManager::file(const QString& name, ZcAlarmInstance* instance)
{
    m_alarms.insert(name, instance);
    m_filed.insert(instance);
    m_rows.clear();
    connect(instance, &ZcAlarmInstance::timingChanged, this, [this, instance]() {
        // A change of kind may move the instance to another category's rows.
        m_rows.clear();
        if (!m_unscheduled.contains(instance)) {
            unschedule(instance);
            m_unscheduled.insert(instance);
        }
    }, Qt::UniqueConnection);
    unschedule(instance);
    m_unscheduled.insert(instance);
}

void ZcAlarmManager::unfile(ZcAlarmInstance* instance)
{
    m_filed.remove(instance);
    m_missedInJump.remove(instance);
    m_missedBeforeLanding.remove(instance);
    m_changedInMemory.remove(instance);
    m_rows.clear();
    disconnect(instance, &ZcAlarmInstance::timingChanged, this, nullptr);
    unschedule(instance);
    m_unscheduled.remove(instance);
}

void ZcAlarmManager::unschedule(ZcAlarmInstance* instance)
{
    const auto it = m_scheduled.find(instance);
    if (it == m_scheduled.end())
        return;
    m_schedule.erase(it.value());
    m_scheduled.erase(it);
}

void ZcAlarmManager::schedule(ZcAlarmInstance* instance, const QDateTime& now, const QDateTime& previous)
{
    unschedule(instance);
    m_unscheduled.remove(instance);
    // The first occurrence a tick from now on may fire: one inside the
    // look-back window (or since the previous tick) not yet recorded.
    QDateTime from = now.addSecs(-instance->lookBackSeconds());
    if (previous.isValid() && previous < from)
        from = previous;
    // Past the last one handled; a snooze's ring by its own moment.
    const QDateTime first = instance->nextAlarm(from);
    qint64 due = first.isValid() ? first.toMSecsSinceEpoch() : now.toMSecsSinceEpoch() + kIdleRecheckMsecs;
    // Sub-reminders still to show come due before their occurrence.
    if (!instance->reminders().isEmpty()) {
        const QDateTime ahead = instance->nextAlarm(now);
        if (ahead.isValid()) {
            for (const ZaAlarm* reminder : instance->reminders()) {
                if (!reminder->data(QStringLiteral("processed")).toBool())
                    due = qMin(due, ahead.toMSecsSinceEpoch() - qint64(reminder->data(QStringLiteral("minutes")).toInt()) * 60000);
            }
        }
    }
    m_scheduled.insert(instance, m_schedule.emplace(due, instance));
}

void ZcAlarmManager::rescheduleAll()
{
    for (ZcAlarmInstance* instance : qAsConst(m_alarms)) {
        unschedule(instance);
        m_unscheduled.insert(instance);
    }
}

bool ZcAlarmManager::isFiled(const ZcAlarmInstance* instance) const
{
    return m_filed.contains(instance);
}

void ZcAlarmManager::replaceFiled(const QString& name, const ZcAlarmInstance* keep)
{
    ZcAlarmInstance* replaced = m_alarms.value(name, nullptr);
    if (replaced && replaced != keep)
        removeAlarm(replaced);
}

QStringList ZcAlarmManager::unreadableAlarms() const
{
    return m_unreadableAlarms;
}

ZcAlarmInstance* ZcAlarmManager::createAlarm(const QString& name, int type)
{
    auto* instance = new ZcAlarmInstance();
    instance->setA_name(name);
    instance->setAlarmType(type);
    replaceFiled(name, nullptr);
    file(name, instance);
    emit alarmsMapChanged(instance);
    return instance;
}

void ZcAlarmManager::removeAlarm(ZcAlarmInstance* instance)
{
    if (!isFiled(instance))
        return;
    // Filed under its name, unless it was renamed and not filed again yet.
    auto it = m_alarms.find(instance->a_name());
    if (it == m_alarms.end() || it.value() != instance)
        it = std::find(m_alarms.begin(), m_alarms.end(), instance);
    m_alarms.erase(it);
    unfile(instance);
    m_unsaved.removeAll(instance);
    if (instance->pk().isValid() && !removeRecord(instance) && m_batching)
        endBatch(false);
    if (m_inCheckWalk)
        m_removedInCheckWalk = true;
    else
        emit alarmsMapChanged(instance);
    emit alarmRemoved(instance);
    instance->scheduleDelete();
}

void ZcAlarmManager::discardAlarm(const QString& name)
{
    ZcAlarmInstance* instance = m_alarms.take(name);
    if (!instance)
        return;
    unfile(instance);
    m_unsaved.removeAll(instance);
    emit alarmsMapChanged(nullptr);
    instance->scheduleDelete();
}

void ZcAlarmManager::setAlarm(ZcAlarmInstance* instance, ZaAlarm* kind)
{
    if (!instance)
        return;
    instance->setAlarm(kind ? kind->clone() : nullptr);
    for (auto it = m_alarms.begin(); it != m_alarms.end(); ++it) {
        if (it.value() != instance)
            continue;
        if (it.key() != instance->a_name()) {
            m_alarms.erase(it);
            replaceFiled(instance->a_name(), instance);
            file(instance->a_name(), instance);
        }
        break;
    }
    emit alarmsMapChanged(instance);
}

ZcAlarmInstance* ZcAlarmManager::remindMe(const QDateTime& start, int minutes, const QString& title,
                                          const QString& message)
{
    const ZaAlarm* prototype = alarmPrototype(ZaAlarm::Reminder);
    ZaAlarm* source = prototype ? prototype->clone() : nullptr;
    if (source) {
        // A moment: in UTC it is stored as one, and reads back as itself in any zone.
        source->setData(QStringLiteral("date-time"), start.toUTC());
        source->setData(QStringLiteral("minutes"), minutes);
        source->setData(QStringLiteral("description"), message);
        source->setData(QStringLiteral("processed"), false);
    }
    ZcAlarmInstance* instance = createAlarm(QUuid::createUuid().toString(), ZaAlarm::Reminder);
    setAlarm(instance, source);
    delete source;

    if (ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask)) {
        popup->setParameter(QStringLiteral("TITLE"), title);
        popup->setParameter(QStringLiteral("MESSAGE"), message);
        popup->setParameter(QStringLiteral("AVATAR"), QStringLiteral(":/Images/ReminderIcon_48.png"));
        popup->setParameter(QStringLiteral("COLOR"), kQuickReminderColor);
        popup->setParameter(QStringLiteral("HIDEMOVE"), false);
        popup->setParameter(QStringLiteral("HIDECLICK"), true);
    }
    if (ZaTask* sound = instance->addTask(ZaTask::PlaySoundTask)) {
        sound->setParameter(QStringLiteral("TYPE"), QStringLiteral("predefined"));
        sound->setParameter(QStringLiteral("PREDEFINED"), QStringLiteral("Reminder.mp3"));
    }
    saveAlarm(instance);
    return instance;
}

bool ZcAlarmManager::saveAlarm(ZcAlarmInstance* instance)
{
    if (!writeAlarm(instance)) {
        if (!m_unsaved.contains(instance))
            m_unsaved << instance;
        return false;
    }
    // The rows that could not be written before go with the first that is.
    const QList<ZcAlarmInstance*> unsaved = m_unsaved;
    for (ZcAlarmInstance* earlier : unsaved)
        writeAlarm(earlier);
    return true;
}

bool ZcAlarmManager::writeAlarm(ZcAlarmInstance* instance)
{
    const bool inserting = !instance->pk().isValid();
    // The layer writes the moments as local times; they follow as UTC, in
    // the same transaction.
    if (!saveRecord(instance, [instance]() { return instance->saveMoments(); })) {
        if (m_batching)
            endBatch(false);
        return false;
    }
    m_unsaved.removeAll(instance);
    if (m_batching)
        m_batchWritten << ZsBatchWrite{instance, inserting};
    else
        m_changedInMemory.remove(instance);
    return true;
}

void ZcAlarmManager::endBatch(bool commit)
{
    m_batching = false;
    const QList<ZsBatchWrite> batch = m_batchWritten;
    m_batchWritten.clear();
    bool committed = false;
    if (commit)
        committed = commitRecords();
    else
        rollbackRecords();
    for (const ZsBatchWrite& write : batch) {
        // One removed later in the batch has left every list.
        if (!isFiled(write.instance))
            continue;
        if (committed) {
            m_changedInMemory.remove(write.instance);
            continue;
        }
        // Kept for the next row that is written, as a failed save is; a key
        // the rollback took back could name another row later.
        if (write.inserted)
            write.instance->setPk(QVariant());
        if (!m_unsaved.contains(write.instance))
            m_unsaved << write.instance;
    }
}

ZcAlarmInstance* ZcAlarmManager::findAlarm(const QString& name) const
{
    return m_alarms.value(name, nullptr);
}

const QVector<ZcAlarmInstance*>& ZcAlarmManager::matching(int mask) const
{
    auto it = m_rows.find(mask);
    if (it == m_rows.end()) {
        QVector<ZcAlarmInstance*> rows;
        for (ZcAlarmInstance* instance : m_alarms) {
            if (ZaAlarm::matchesCategory(instance->b_type(), mask))
                rows << instance;
        }
        it = m_rows.insert(mask, rows);
    }
    return it.value();
}

int ZcAlarmManager::alarmCount(int mask) const
{
    if (mask == ZaAlarm::AllCategories)
        return m_alarms.size();
    return matching(mask).size();
}

ZcAlarmInstance* ZcAlarmManager::alarmAt(int index, int mask) const
{
    return matching(mask).value(index, nullptr);
}

int ZcAlarmManager::indexOf(const ZcAlarmInstance* instance, int mask) const
{
    return qMax(0, matching(mask).indexOf(const_cast<ZcAlarmInstance*>(instance)));
}

bool ZcAlarmManager::dueOn(const ZcAlarmInstance* instance, const QDate& date, int mask) const
{
    if (!instance->g_isActive() || !instance->showInCalendar() || !ZaAlarm::matchesCategory(instance->b_type(), mask))
        return false;
    // From just before midnight, so an occurrence at 00:00 counts for its day.
    const QDateTime from = ZaAlarm::localDateTime(date, QTime(0, 0)).toUTC().addMSecs(-1);
    const QDateTime next = instance->nextAlarm(from);
    return next.isValid() && next.date() == date;
}

int ZcAlarmManager::alarmCountOn(const QDate& date, int mask) const
{
    return alarmsOn(date, mask).size();
}

QList<ZcAlarmInstance*> ZcAlarmManager::alarmsOn(const QDate& date, int mask) const
{
    QList<ZcAlarmInstance*> result;
    for (ZcAlarmInstance* instance : m_alarms) {
        if (dueOn(instance, date, mask))
            result << instance;
    }
    return result;
}

QList<ZcAlarmInstance*> ZcAlarmManager::upcomingAlarms(const QDateTime& from, int days, int count,
                                                       int mask) const
{
    QList<ZcAlarmInstance*> result;
    QList<QDateTime> times;
    const QDateTime until = from.addDays(days);
    for (ZcAlarmInstance* instance : m_alarms) {
        if (!instance->g_isActive() || !ZaAlarm::matchesCategory(instance->b_type(), mask))
            continue;
        const QDateTime due = instance->nextAlarm(from);
        if (!due.isValid() || !(due < until))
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
        if (!instance->g_isActive() || instance->b_type() != ZaAlarm::Birthday)
            continue;
        const QDateTime next = instance->nextAlarm(from);
        if (next.isValid())
            insertByTime(result, times, instance, next);
    }
    if (result.isEmpty())
        return result;
    int n = 1;
    while (n < times.size() && times.at(n).date() == times.at(n - 1).date())
        ++n;
    return result.mid(0, n);
}

void ZcAlarmManager::setBirthdayReminders(bool twoWeeks, bool twoDays)
{
    const QList<ZcAlarmInstance*> alarms = m_alarms.values();
    for (ZcAlarmInstance* instance : alarms) {
        if (instance->b_type() != ZaAlarm::Birthday)
            continue;
        if (twoWeeks)
            instance->addReminder(20160);
        else
            instance->removeReminder(20160);
        if (twoDays)
            instance->addReminder(2880);
        else
            instance->removeReminder(2880);
        saveAlarm(instance);
    }
}

void ZcAlarmManager::addEventReminders(int minutes)
{
    const QList<ZcAlarmInstance*> alarms = m_alarms.values();
    for (ZcAlarmInstance* instance : alarms) {
        if (instance->b_type() != ZaAlarm::Event)
            continue;
        instance->addReminder(minutes);
        saveAlarm(instance);
    }
}

void ZcAlarmManager::removeEventReminders()
{
    const QList<ZcAlarmInstance*> alarms = m_alarms.values();
    for (ZcAlarmInstance* instance : alarms) {
        if (instance->b_type() != ZaAlarm::Event)
            continue;
        instance->removeReminders();
        saveAlarm(instance);
    }
}

void ZcAlarmManager::setAlarmsEnabled(bool enabled)
{
    m_alarmsEnabled = enabled;
    rescheduleAll();
}
bool ZcAlarmManager::alarmsEnabled() const { return m_alarmsEnabled; }
void ZcAlarmManager::setShowSkipped(bool show) { m_showSkipped = show; }
bool ZcAlarmManager::showSkipped() const { return m_showSkipped; }

void ZcAlarmManager::retranslateUi()
{
    for (ZaAlarm* prototype : m_alarmPrototypes)
        prototype->retranslateUi();
}

void ZcAlarmManager::showDueReminders(ZcAlarmInstance* instance, const QDateTime& now, const QDateTime& next)
{
    // Without an occurrence ahead nothing is due; the start-up check removes
    // such an event.
    if (!next.isValid() || instance->reminders().isEmpty())
        return;
    QStringList shown;
    const qint64 nowMsecs = now.toMSecsSinceEpoch();
    const qint64 nextMsecs = next.toMSecsSinceEpoch();
    const QList<ZaAlarm*> reminders = instance->reminders();
    for (ZaAlarm* reminder : reminders) {
        const qint64 minutes = reminder->data(QStringLiteral("minutes")).toInt();
        if (nowMsecs < nextMsecs - minutes * 60000)
            continue;
        const QString title = reminder->data(QStringLiteral("title")).toString();
        const QString text = reminder->data(QStringLiteral("description")).toString();
        const QString key = title + text;
        if (shown.contains(key)) {
            reminder->setData(QStringLiteral("processed"), true);
            saveAlarm(instance);
        } else if (m_alarmsEnabled && instance->g_isActive()
                   && !reminder->data(QStringLiteral("processed")).toBool()) {
            QIcon icon;
            if (instance->b_type() == ZaAlarm::Birthday)
                icon = instance->data(QStringLiteral("avatar")).value<QIcon>();
            notify(title, text, icon, kReminderPopupColor, false, true);
            reminder->setData(QStringLiteral("processed"), true);
            shown << key;
            saveAlarm(instance);
        }
    }
}

void ZcAlarmManager::armAlarmTimer()
{
    // Every second, on the wall clock's second: the taskbar clock wakes then
    // too, so both share one wake-up. A tick that came a little late waits
    // for the next second rather than running twice in a row.
    int delay = 1000 - int(ZcTimeSource::currentMSecsSinceEpoch() % 1000);
    if (delay < 100)
        delay += 1000;
    m_alarmTimer.start(delay);
}

void ZcAlarmManager::on_alarmTimer_timeout()
{
    // Armed first: nested event loops of the tasks keep the tick going.
    armAlarmTimer();
    // The instances' answers are kept per moment.
    const QDateTime nowUtc = presentUtc();
    QDateTime previousUtc = m_previousTick;
    m_previousTick = nowUtc;
    // A new system time zone moves every local occurrence: each instance
    // finds its place again.
    followSystemTimeZone();
    if (systemTimeZoneChanges() != m_zoneChanges) {
        m_zoneChanges = systemTimeZoneChanges();
        rescheduleAll();
    }
    // The first tick, or the first after a jump forward: what fires now
    // within the look-back hides nothing that passed before it unfired.
    bool landing = !previousUtc.isValid();
    QDateTime passedFrom;
    if (previousUtc.isValid() && (nowUtc < previousUtc || previousUtc.msecsTo(nowUtc) > kJumpMsecs)) {
        // The clock jumped: what passed meanwhile goes to the missed check,
        // never straight to the tasks. A check under way (its dialog open)
        // judged the time before the jump: another follows it, with what
        // passed in the jump.
        if (m_checkingSkipped) {
            m_checkAgain = true;
            if (previousUtc < nowUtc)
                noteMissedInJump(previousUtc, nowUtc);
        } else if (!m_skippedAlarmTimer.isActive()) {
            postCheck();
        }
        landing = previousUtc < nowUtc;
        if (m_checkingSkipped)
            passedFrom = previousUtc;
        previousUtc = QDateTime();
        rescheduleAll();
    }
    // A tick inside the tasks of a walk not over yet (a message box open)
    // starts where the last whole walk ended: what that walk has not reached
    // fires now, not once the box is closed. None reaches back over a jump.
    if (!previousUtc.isValid())
        m_walkedTo = QDateTime();
    else if (m_walkedTo.isValid() && m_walkedTo < previousUtc)
        previousUtc = m_walkedTo;

    const QList<ZcAlarmInstance*> changed = m_unscheduled.values();
    for (ZcAlarmInstance* instance : changed) {
        if (isFiled(instance))
            schedule(instance, nowUtc, previousUtc);
        else
            m_unscheduled.remove(instance);
    }

    // Only the instances due look at the time, in name order. Removals
    // during the walk (a nested tick, a dialog) must not disturb it: an
    // instance is deleted only after it left the map, so one still filed
    // is alive.
    const qint64 nowMsecs = nowUtc.toMSecsSinceEpoch();
    QList<ZcAlarmInstance*> due;
    for (auto it = m_schedule.begin(); it != m_schedule.end() && it->first <= nowMsecs; ++it)
        due << it->second;
    if (due.isEmpty()) {
        walkedTo(nowUtc);
        return;
    }
    std::sort(due.begin(), due.end(),
              [](const ZcAlarmInstance* a, const ZcAlarmInstance* b) { return a->a_name() < b->a_name(); });
    if (landing) {
        for (ZcAlarmInstance* instance : qAsConst(due))
            noteMissedBeforeLanding(instance, nowUtc, passedFrom);
    }
    // Should the tasks of one open a dialog, a tick in its loop fires the
    // others due at once; a walk that opened none drops it.
    QObject walk;
    if (due.size() > 1)
        QTimer::singleShot(0, &walk, [this] { on_alarmTimer_timeout(); });
    for (ZcAlarmInstance* instance : qAsConst(due)) {
        if (leaving())
            break; // what did not fire is offered by the next start's check
        if (!isFiled(instance))
            continue;
        tickInstance(instance, previousUtc);
        if (isFiled(instance)) {
            const QDateTime after = presentUtc();
            schedule(instance, after, after);
        }
    }
    walkedTo(nowUtc);
}

void ZcAlarmManager::walkedTo(const QDateTime& now)
{
    // A walk that ends after the ticks nested in it ended theirs leaves
    // their later moment.
    if (!m_walkedTo.isValid() || m_walkedTo < now)
        m_walkedTo = now;
}

void ZcAlarmManager::tickInstance(ZcAlarmInstance* instance, const QDateTime& previous)
{
    // Taken afresh for each instance: the tasks of one before it may have
    // kept a dialog open for minutes.
    const QDateTime nowUtc = presentUtc();
    QDateTime lower = nowUtc.addSecs(-instance->lookBackSeconds());
    if (previous.isValid() && previous < lower)
        lower = previous; // a late tick loses nothing
    const QDateTime ahead = instance->nextAlarm(nowUtc);

    showDueReminders(instance, nowUtc, ahead);

    // The next occurrence and the snooze's ring, each once, the earlier
    // first; the second only if still due (the clock may have been set back
    // while the tasks of the first ran).
    QDateTime now = nowUtc;
    for (int moments = 0; moments < 2; ++moments) {
        const QDateTime due = instance->dueMoment(lower, now);
        if (!due.isValid() || !fire(instance, due))
            return;
        now = qMin(now, presentUtc());
    }
}

bool ZcAlarmManager::fire(ZcAlarmInstance* instance, const QDateTime& passed)
{
    instance->markFired(passed);
    // Noted as missed in a jump, it fired after all.
    const auto noted = m_missedInJump.find(instance);
    if (noted != m_missedInJump.end() && noted.value() == passed) {
        m_missedInJump.erase(noted);
        keepMissedNote(instance);
    }
    // Switched off, a ring that passed is recorded with the occurrences.
    const QDateTime ring = instance->snoozeRing();
    if ((!m_alarmsEnabled || !instance->g_isActive()) && ring.isValid() && ring <= passed)
        instance->dropPassedSnooze(passed);
    emit alarmsMapChanged(instance);
    saveAlarm(instance);
    // Its tasks are still running (this tick runs inside its message box):
    // that firing stands for this occurrence too.
    if (instance->isRunningTasks())
        return false;

    bool completed = true;
    bool snoozeChanged = false;
    if (m_alarmsEnabled && instance->g_isActive()) {
        if (instance->b_type() == ZaAlarm::Birthday) {
            if (ZaTask* popup = instance->task(ZaTask::PopupBoxTask))
                popup->setParameter(QStringLiteral("MESSAGE"), instance->description());
        }
        const bool snoozed = instance->f_snoozeTime() != 0;
        completed = instance->runTasks();
        if (!isFiled(instance))
            return false; // removed while its tasks ran
        // A snooze asked, or one whose firing has run, reaches the table at once.
        snoozeChanged = snoozed || !completed;
    }
    if (instance->autoDelete() && (completed || !instance->g_isActive())) {
        removeAlarm(instance);
        return false;
    }
    if (completed && !instance->reminders().isEmpty()) {
        // Sub-reminders show again before the next occurrence.
        instance->updateReminders();
        saveAlarm(instance);
    } else if (snoozeChanged) {
        saveAlarm(instance);
    }
    return isFiled(instance);
}

void ZcAlarmManager::noteMissedInJump(const QDateTime& before, const QDateTime& now)
{
    for (ZcAlarmInstance* instance : qAsConst(m_alarms)) {
        if (!instance->g_isActive())
            continue;
        QDateTime from = before;
        const QDateTime last = instance->e_lastActive();
        if (last.isValid() && last > from)
            from = last;
        // A ring stays pending until the check offers it.
        const QDateTime passed = instance->nextOccurrence(from);
        if (!passed.isValid() || passed > now)
            continue;
        const auto it = m_missedInJump.find(instance);
        if (it == m_missedInJump.end())
            m_missedInJump.insert(instance, passed);
        else if (passed < it.value())
            it.value() = passed;
        if (keepMissedNote(instance))
            saveAlarm(instance);
    }
}

void ZcAlarmManager::noteMissedBeforeLanding(ZcAlarmInstance* instance, const QDateTime& now,
                                             const QDateTime& passedFrom)
{
    if (!instance->g_isActive())
        return;
    const QDateTime reach = now.addSecs(-instance->lookBackSeconds());
    const QDateTime fires = instance->dueMoment(reach, now);
    if (!fires.isValid())
        return;
    QDateTime missed;
    if (passedFrom.isValid()) {
        // The open check's dialog offers what came before the jump.
        const QDateTime last = instance->e_lastActive();
        missed = instance->nextOccurrence(last.isValid() && last > passedFrom ? last : passedFrom);
    } else {
        missed = instance->skippedOccurrence();
    }
    // Once the later one fired, no tick reaches back to it.
    if (!missed.isValid() || missed > reach || !(missed < fires))
        return;
    const auto it = m_missedBeforeLanding.find(instance);
    if (it == m_missedBeforeLanding.end())
        m_missedBeforeLanding.insert(instance, missed);
    else if (missed < it.value())
        it.value() = missed;
    // Written with the firing that follows, before its tasks run.
    keepMissedNote(instance);
}

bool ZcAlarmManager::keepMissedNote(ZcAlarmInstance* instance)
{
    QDateTime first = m_missedInJump.value(instance);
    const QDateTime landed = m_missedBeforeLanding.value(instance);
    if (landed.isValid() && (!first.isValid() || landed < first))
        first = landed;
    return instance->setMissedNote(first);
}

bool ZcAlarmManager::closeSkipped(ZcAlarmInstance* instance, const QDateTime& judged, bool perform,
                                  const QDateTime& offered)
{
    if (!instance || !isFiled(instance))
        return false;
    // What passed by the check's judgement is offered, or handled with it;
    // what came after is the tick's, or the next check's. What lies ahead
    // again (the clock was set back) rings when it comes.
    if (judged.isValid()) {
        const QDateTime now = presentUtc();
        const QDateTime until = judged.addSecs(-instance->lookBackSeconds());
        instance->handleUntil(until < now ? until : now);
    }
    // Performed, the occurrence listed has run: it does not ring again.
    if (perform && offered.isValid())
        instance->handleUntil(offered);
    // Offered: only what was noted since stays for the next check.
    keepMissedNote(instance);
    saveAlarm(instance);
    // Its box open (the dialog runs in its loop) stands for what is performed.
    if (!perform || instance->isRunningTasks())
        return true;
    const bool snoozed = instance->f_snoozeTime() != 0;
    const bool completed = instance->runTasks(offered);
    if (!isFiled(instance))
        return false; // removed while its tasks ran
    if (snoozed || !completed)
        saveAlarm(instance);
    return true;
}

void ZcAlarmManager::postCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this]() {
        m_checkPending = false;
        checkSkippedAlarms();
    });
}

void ZcAlarmManager::checkSkippedAlarms()
{
    if (m_checkingSkipped) {
        m_checkAgain = true; // asked from inside the check's dialog
        return;
    }
    if (m_readStopped || leaving())
        return;
    m_checkingSkipped = true;
    const QHash<const ZcAlarmInstance*, QDateTime> missedInJump = m_missedInJump;
    m_missedInJump.clear();
    const QHash<const ZcAlarmInstance*, QDateTime> missedBeforeLanding = m_missedBeforeLanding;
    m_missedBeforeLanding.clear();

    SkippedAlarms skipped;
    QSet<const ZcAlarmInstance*> offered;
    const QDateTime now = presentUtc();
    for (ZcAlarmInstance* instance : qAsConst(m_alarms)) {
        if (!instance->g_isActive())
            continue;
        QDateTime missed = instance->skippedOccurrence();
        // Missed in a jump while the check before was under way, unless it
        // lies ahead again (the clock went back): then the tick has it. One
        // a tick's look-back fired is no longer noted (fire); a later one
        // that fired leaves it missed.
        const QDateTime inJump = missedInJump.value(instance);
        if (inJump.isValid() && inJump <= now.addSecs(-instance->lookBackSeconds())
            && (!missed.isValid() || inJump < missed))
            missed = inJump;
        const QDateTime landed = missedBeforeLanding.value(instance);
        if (landed.isValid() && (!missed.isValid() || landed < missed))
            missed = landed;
        if (!missed.isValid())
            continue;
        // A snooze whose ring passed is offered, or passed with what is; one
        // still ahead rings.
        if (instance->dropPassedSnooze(now))
            m_changedInMemory.insert(instance);
        skipped.insert(instance->a_name(), qMakePair(missed, instance));
        offered.insert(instance);
    }
    if (m_alarmsEnabled && m_showSkipped && !skipped.isEmpty() && m_skippedAlarmsHandler)
        m_skippedAlarmsHandler(skipped);

    // Only the rows that changed in memory, or were never written, are
    // written: every other one is stored as it is. One transaction holds the
    // writes and removals, committed also when leaving stops the walk; a row
    // left undone is done by the next start.
    m_batching = beginRecords();
    m_inCheckWalk = true;
    const QList<ZcAlarmInstance*> snapshot = m_alarms.values();
    for (ZcAlarmInstance* instance : snapshot) {
        if (leaving())
            break;
        if (!isFiled(instance))
            continue;
        // Its notes were offered or dropped with it.
        if (keepMissedNote(instance) || m_changedInMemory.contains(instance) || !instance->pk().isValid())
            saveAlarm(instance);
        // One whose occurrence passed while this check was under way (the
        // clock jumped while its dialog was open) waits for the next check
        // to offer it. One whose box is open (this check runs in its loop)
        // is its firing's to remove, or to keep for the snooze it asks.
        if (instance->autoDelete() && !instance->isRunningTasks() && !instance->nextAlarm(presentUtc()).isValid()
            && (offered.contains(instance) || !instance->g_isActive()
                || (!instance->skippedOccurrence().isValid() && !m_missedInJump.contains(instance)
                    && !m_missedBeforeLanding.contains(instance))))
            removeAlarm(instance);
    }
    if (m_batching)
        endBatch(true);
    m_inCheckWalk = false;
    if (m_removedInCheckWalk) {
        m_removedInCheckWalk = false;
        emit alarmsMapChanged(nullptr);
    }
    m_checkingSkipped = false;
    if (m_checkAgain) {
        m_checkAgain = false;
        postCheck();
    }
}

void ZcAlarmManager::on_skippedAlarmTimer_timeout()
{
    m_startCheckDone = true;
    m_skippedAlarmTimer.stop();
    checkSkippedAlarms();
}
