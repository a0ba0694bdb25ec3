#include "zcalarminstance.h"

#include "database.h"
#include "zaalarm.h"
#include "zatask.h"
#include "systemtimezone.h"
#include "zcalarmmanager.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QDjangoWhere.h>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

const QString kMinutesKey = QStringLiteral("minutes");
const QString kDateTimeKey = QStringLiteral("date-time");
const QString kDescriptionKey = QStringLiteral("description");
const QString kProcessedKey = QStringLiteral("processed");

// The rows looked at together when stored moments are converted.
const int kRowsPerLook = 500;

// Wall times that fired in a repeated hour are kept this long after them,
// longer than any repeat lasts, and at most this many (a day of steps).
const qint64 kFiredKeptMsecs = 2 * 86400000LL;
const int kMostFired = 1440;
const QString kFiredGroup = QStringLiteral("Fired");
const QString kWallTimesKey = QStringLiteral("WallTimes");
const QString kWallDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kWallTimeFormat = QStringLiteral("HH:mm:ss.zzz");
// A pending snooze's ring, as a moment in UTC ("2026-10-25T00:35:00.000Z").
const QString kSnoozeGroup = QStringLiteral("Snooze");
const QString kRingsAtKey = QStringLiteral("RingsAt");
// The first occurrence noted as missed, to be offered ("...Z" as above).
const QString kMissedGroup = QStringLiteral("Missed");
const QString kFromKey = QStringLiteral("From");
// A ring read back further ahead than this is not a snooze's (asked at most
// ten minutes ahead): a clock set back that far drops it.
const qint64 kMostRingAheadMsecs = 86400000LL;

// A wall date and time (read as UTC) as "2026-10-25T02:30:00.000".
QString wallText(qint64 wall)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC);
    return at.date().toString(kWallDateFormat) + QLatin1Char('T') + at.time().toString(kWallTimeFormat);
}

// The wall date and time of such a text; invalid for any other text.
QDateTime wallOf(const QString& text)
{
    if (text.size() != 23 || text.at(10) != QLatin1Char('T'))
        return QDateTime();
    const QDate date = QDate::fromString(text.left(10), kWallDateFormat);
    const QTime time = QTime::fromString(text.mid(11), kWallTimeFormat);
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// A moment as "2026-10-25T00:35:00.000Z", and back; invalid for any other text.
QString momentText(const QDateTime& moment)
{
    return wallText(moment.toMSecsSinceEpoch()) + QLatin1Char('Z');
}

QDateTime momentOf(const QString& text)
{
    if (text.size() != 24 || !text.endsWith(QLatin1Char('Z')))
        return QDateTime();
    return wallOf(text.left(23));
}

// The present as a moment: a local time could read as the other pass of a
// repeated hour.
QDateTime presentUtc()
{
    return QDateTime::fromMSecsSinceEpoch(ZcTimeSource::currentMSecsSinceEpoch(), Qt::UTC);
}

// A moment as the toolkit writes a date-time in UTC ("...Z"), which reads
// back in UTC; NULL when there is none.
QVariant utcText(const QDateTime& moment)
{
    if (!moment.isValid())
        return QVariant(QVariant::String);
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

// A moment stored as local text (as earlier builds wrote every one), read
// as the row would read it and written in UTC; null for any other value.
QVariant momentInUtc(const QVariant& stored)
{
    if (stored.userType() != QMetaType::QString)
        return QVariant();
    const QDateTime moment = stored.toDateTime();
    if (!moment.isValid() || moment.timeSpec() != Qt::LocalTime)
        return QVariant();
    return utcText(moment);
}

// Keeps a sub-reminder's popup an event or a birthday one.
bool carriesReminders(int type)
{
    return type == ZaAlarm::Event || type == ZaAlarm::Birthday;
}

}

ZcAlarmInstance::ZcAlarmInstance(QObject* parent)
    : QDjangoModel(parent)
    , m_constructedMsecs(ZcTimeSource::currentMSecsSinceEpoch())
{
    m_deleteTimer.setInterval(200);
}

ZcAlarmInstance::~ZcAlarmInstance()
{
    delete m_alarm;
    qDeleteAll(m_tasks);
    qDeleteAll(m_reminders);
}

QString ZcAlarmInstance::a_name() const { return m_name; }
void ZcAlarmInstance::setA_name(const QString& name) { m_name = name; }

int ZcAlarmInstance::b_type() const { return m_alarm ? m_alarm->type() : m_type; }

void ZcAlarmInstance::setB_type(int type)
{
    forgetNextAlarm();
    m_type = type;
    setAlarmType(type);
}

QByteArray ZcAlarmInstance::c_alarmData() const
{
    if (m_unreadable)
        return m_storedAlarmData;
    if (!m_alarm)
        return m_alarmData;
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.beginGroup(QStringLiteral("Alarm"));
    m_alarm->serialize(&document);
    // Only while there are any: the document is otherwise the kind's alone.
    QList<qint64> walls = m_firedWalls.values();
    const qint64 oldest = ZcTimeSource::localWallMsecs() - kFiredKeptMsecs;
    walls.erase(std::remove_if(walls.begin(), walls.end(), [oldest](qint64 wall) { return wall < oldest; }),
                walls.end());
    if (!walls.isEmpty()) {
        std::sort(walls.begin(), walls.end());
        QStringList texts;
        for (const qint64 wall : qAsConst(walls))
            texts << wallText(wall);
        document.beginGroup(kFiredGroup);
        document.setValue(kWallTimesKey, texts);
    }
    if (m_snoozeRing.isValid()) {
        document.beginGroup(kSnoozeGroup);
        document.setValue(kRingsAtKey, momentText(m_snoozeRing));
    }
    if (m_missedNote.isValid()) {
        document.beginGroup(kMissedGroup);
        document.setValue(kFromKey, momentText(m_missedNote));
    }
    QByteArray out;
    document.encode(out, true);
    return out;
}

void ZcAlarmInstance::setC_alarmData(const QByteArray& data)
{
    forgetNextAlarm();
    m_storedAlarmData = data;
    if (!m_alarm) {
        m_alarmData = data;
        return;
    }
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    if (!document.decode(data, true)) {
        markUnreadable();
        return;
    }
    document.beginGroup(QStringLiteral("Alarm"));
    m_alarm->deserialize(&document);
    m_alarmDataRead = true;
    if (document.refusedValues() > 0)
        markUnreadable();
    readFired(&document);
    readSnooze(&document);
    readMissed(&document);
}

void ZcAlarmInstance::readMissed(ZcXmlSerializer* document)
{
    // Only a moment that has passed: anything else is dropped, the row stays readable.
    document->beginGroup(kMissedGroup);
    const QDateTime note = momentOf(document->typedValue(kFromKey, QMetaType::QString).toString());
    m_missedNote = note.isValid() && note.toMSecsSinceEpoch() <= ZcTimeSource::currentMSecsSinceEpoch()
        ? note : QDateTime();
}

QDateTime ZcAlarmInstance::missedNote() const
{
    return m_missedNote.isValid() ? ZcTimeSource::localAt(m_missedNote.toMSecsSinceEpoch()) : QDateTime();
}

bool ZcAlarmInstance::setMissedNote(const QDateTime& moment)
{
    const QDateTime note = moment.isValid() ? moment.toUTC() : QDateTime();
    if (note == m_missedNote)
        return false;
    m_missedNote = note;
    return true;
}

void ZcAlarmInstance::readFired(ZcXmlSerializer* document)
{
    // What cannot be read here only costs the guard of a repeated hour: the
    // row stays readable.
    m_firedWalls.clear();
    m_firedKnown = false;
    document->beginGroup(kFiredGroup);
    const QStringList texts = document->typedValue(kWallTimesKey, QMetaType::QStringList).toStringList();
    for (int i = 0; i < texts.size() && i < kMostFired; ++i) {
        const QDateTime wall = wallOf(texts.at(i));
        if (wall.isValid())
            m_firedWalls.insert(wall.toMSecsSinceEpoch());
    }
}

void ZcAlarmInstance::readSnooze(ZcXmlSerializer* document)
{
    // Any value here marks the row as this build's: its column's minutes
    // (setF_snoozeTime, read next) do not move the occurrences. A value that
    // cannot be read drops the snooze.
    document->beginGroup(kSnoozeGroup);
    m_ringStored = !document->storedBytes(kRingsAtKey).isEmpty();
    m_storedRing = momentOf(document->typedValue(kRingsAtKey, QMetaType::QString).toString());
}

QDateTime ZcAlarmInstance::d_createTime() const { return createTime(); }
void ZcAlarmInstance::setD_createTime(const QDateTime& time)
{
    forgetNextAlarm();
    m_createTime = time;
    m_createTimeKnown = true;
}

const QDateTime& ZcAlarmInstance::createTime() const
{
    if (!m_createTimeKnown) {
        m_createTime = ZcTimeSource::localAt(m_constructedMsecs);
        m_createTimeKnown = true;
    }
    return m_createTime;
}

QDateTime ZcAlarmInstance::e_lastActive() const { return m_lastActive; }
void ZcAlarmInstance::setE_lastActive(const QDateTime& time)
{
    setLastHandled(time);
    if (m_snoozeRing.isValid() && time.isValid() && time >= m_snoozeRing) {
        // Offered, or handled with what came before it.
        m_snoozeRing = QDateTime();
        m_snoozeTime = 0;
    }
}

void ZcAlarmInstance::setLastHandled(const QDateTime& time)
{
    // It decides the pass of a repeated wall time (firedWallTimes).
    forgetNextAlarm();
    m_lastActive = time;
    m_firedKnown = false;
    emit timingChanged();
}

int ZcAlarmInstance::f_snoozeTime() const { return m_snoozeTime; }
void ZcAlarmInstance::setF_snoozeTime(int minutes)
{
    forgetNextAlarm();
    const bool ringStored = m_ringStored;
    const QDateTime ring = m_storedRing;
    m_ringStored = false;
    m_storedRing = QDateTime();
    m_snoozeRing = QDateTime();
    m_snoozeOrigin = QDateTime();
    m_snoozeTime = minutes;
    m_shiftSeconds = 0;
    if (!ringStored) {
        // As earlier builds snooze.
        m_shiftSeconds = qint64(minutes) * 60;
        return;
    }
    // Pending until it rang or was offered (a row keeps it only so long),
    // also before the last occurrence handled (the clock was set back), and
    // not further ahead than a snooze goes.
    const bool pending = minutes > 0 && ring.isValid()
        && ring.toMSecsSinceEpoch() <= ZcTimeSource::currentMSecsSinceEpoch() + kMostRingAheadMsecs;
    if (!pending) {
        m_snoozeTime = 0;
        return;
    }
    m_snoozeRing = ring;
    m_snoozeOrigin = ring.addSecs(-qint64(minutes) * 60);
}

QDateTime ZcAlarmInstance::snoozeRing() const
{
    return m_snoozeRing.isValid() ? ZcTimeSource::localAt(m_snoozeRing.toMSecsSinceEpoch()) : QDateTime();
}

bool ZcAlarmInstance::g_isActive() const { return m_isActive; }
void ZcAlarmInstance::setG_isActive(bool active)
{
    m_isActive = active;
    emit timingChanged();
}

QByteArray ZcAlarmInstance::h_tasksData() const
{
    if (m_unreadable)
        return m_storedTasksData;
    ZcXmlSerializer document(QStringLiteral("TasksData"));
    document.beginGroup(QStringLiteral("Tasks"));
    document.setValue(QStringLiteral("TasksCount"), m_tasks.size());
    for (int i = 0; i < m_tasks.size(); ++i) {
        document.beginSection(QStringLiteral("Task") + QString::number(i + 1));
        document.setValue(QStringLiteral("Type"), m_tasks.at(i)->type());
        document.setValue(QStringLiteral("Data"), m_tasks.at(i)->toByteArray());
    }
    QByteArray out;
    document.encode(out, true);
    return out;
}

void ZcAlarmInstance::setH_tasksData(const QByteArray& data)
{
    m_storedTasksData = data;
    ZcXmlSerializer document(QStringLiteral("TasksData"));
    if (data.isEmpty())
        return;  // nothing stored, nothing lost
    if (!document.decode(data, true)) {
        markUnreadable();
        return;
    }
    document.beginGroup(QStringLiteral("Tasks"));
    const int count = document.value(QStringLiteral("TasksCount")).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString section = QStringLiteral("Task") + QString::number(i);
        document.beginSection(section);
        const QVariant type = document.value(QStringLiteral("Type"));
        if (!type.isValid())
            break; // the document holds fewer sections than it counts
        ZaTask* task = addTask(type.toInt());
        if (task && !task->fromByteArray(document.value(QStringLiteral("Data")).toByteArray()))
            markUnreadable();
    }
    if (document.refusedValues() > 0)
        markUnreadable();
}

QByteArray ZcAlarmInstance::i_remindersData() const
{
    if (m_unreadable)
        return m_storedRemindersData;
    ZcXmlSerializer document(QStringLiteral("RemindersData"));
    document.beginGroup(QStringLiteral("Reminders"));
    document.setValue(QStringLiteral("RemindersCount"), m_reminders.size());
    for (int i = 0; i < m_reminders.size(); ++i) {
        document.beginSection(QStringLiteral("Reminder") + QString::number(i + 1));
        m_reminders.at(i)->serialize(&document);
    }
    QByteArray out;
    document.encode(out, true);
    return out;
}

void ZcAlarmInstance::setI_remindersData(const QByteArray& data)
{
    m_storedRemindersData = data;
    readReminders(data);
    // The last column of a row: a readable row needs no stored copies.
    if (!m_unreadable) {
        m_storedAlarmData.clear();
        m_storedTasksData.clear();
        m_storedRemindersData.clear();
    }
}

void ZcAlarmInstance::readReminders(const QByteArray& data)
{
    if (data.isEmpty())
        return;
    ZcXmlSerializer document(QStringLiteral("RemindersData"));
    if (!document.decode(data, true)) {
        markUnreadable();
        return;
    }
    const ZaAlarm* prototype = ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::Reminder);
    if (!prototype)
        return;
    document.beginGroup(QStringLiteral("Reminders"));
    const int count = document.value(QStringLiteral("RemindersCount")).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString section = QStringLiteral("Reminder") + QString::number(i);
        document.beginSection(section);
        if (!document.value(QStringLiteral("Minutes")).isValid())
            break;
        ZaAlarm* reminder = prototype->clone();
        reminder->deserialize(&document);
        m_reminders.append(reminder);
    }
    if (document.refusedValues() > 0)
        markUnreadable();
    emit timingChanged();
}

int ZcAlarmInstance::j_parent() const { return m_parent; }
void ZcAlarmInstance::setJ_parent(int parent) { m_parent = parent; }

ZaAlarm* ZcAlarmInstance::setAlarmType(int type)
{
    forgetNextAlarm();
    delete m_alarm;
    m_alarm = nullptr;
    m_type = type;
    if (const ZaAlarm* prototype = ZcAlarmManager::instance()->alarmPrototype(type))
        m_alarm = prototype->clone();
    return m_alarm;
}

void ZcAlarmInstance::setAlarm(ZaAlarm* kind)
{
    forgetNextAlarm();
    if (kind == m_alarm)
        return;
    delete m_alarm;
    m_alarm = kind;
    if (kind)
        m_type = kind->type();
}

ZaAlarm* ZcAlarmInstance::alarm() const { return m_alarm; }

QDateTime ZcAlarmInstance::nextAlarm(const QDateTime& from) const
{
    if (from.isValid())
        return firstToFire(from);
    // The kind's own moment, past or handled or not.
    QDateTime next = nextOccurrence(from);
    if (m_snoozeRing.isValid() && (!next.isValid() || m_snoozeRing < next))
        next = snoozeRing();
    return next;
}

QDateTime ZcAlarmInstance::dueMoment(const QDateTime& lower, const QDateTime& now) const
{
    const QDateTime due = firstToFire(lower);
    return due.isValid() && due <= now ? due : QDateTime();
}

QDateTime ZcAlarmInstance::firstToFire(const QDateTime& lower) const
{
    // An occurrence at or before the last one handled never fires again.
    QDateTime from = lower;
    if (m_lastActive.isValid() && m_lastActive > from)
        from = m_lastActive;
    QDateTime next = nextOccurrence(from);
    if (next.isValid() && next <= from)
        next = QDateTime();
    // The ring is judged by its own moment: the kind's occurrences and its
    // look-back do not hide it.
    if (m_snoozeRing.isValid() && m_snoozeRing > lower && (!next.isValid() || m_snoozeRing < next))
        next = snoozeRing();
    return next;
}

QDateTime ZcAlarmInstance::nextOccurrence(const QDateTime& from) const
{
    if (!m_alarm)
        return QDateTime();
    // A wall time the clocks show twice is the pass still ahead when the
    // alarm was made or last changed.
    if (!from.isValid()) {
        m_alarm->setMadeAt(createTime());
        m_alarm->setFiredWallTimes(firedWallTimes());
        QDateTime next = m_alarm->nextAlarm(from);
        if (next.isValid() && m_shiftSeconds)
            next = ZcTimeSource::localAt(next.toMSecsSinceEpoch() + m_shiftSeconds * 1000);
        return next;
    }
    // Recurrences only move forward: the answer for a moment holds for every
    // later moment before it, so the tick rarely asks the kind. A new system
    // time zone moves every local occurrence.
    const qint64 fromMsecs = from.toMSecsSinceEpoch();
    const quint64 zone = systemTimeZoneChanges();
    if (m_answerKept && m_answerZone == zone && m_askedFrom <= fromMsecs && fromMsecs < m_answerMsecs)
        return m_answer;
    // The kind reads the wall clock of the moment: worked out from the
    // moment and its offset, so each pass of a repeated hour keeps its own.
    const qint64 snoozeMsecs = m_shiftSeconds * 1000;
    m_alarm->setMadeAt(createTime());
    m_alarm->setFiredWallTimes(firedWallTimes());
    QDateTime next = m_alarm->nextAlarm(ZcTimeSource::localAt(fromMsecs - snoozeMsecs));
    if (next.isValid() && snoozeMsecs)
        next = ZcTimeSource::localAt(next.toMSecsSinceEpoch() + snoozeMsecs);
    // None now may still become one later (a window that opens again).
    m_answerKept = next.isValid();
    m_answerZone = zone;
    m_askedFrom = fromMsecs;
    m_answer = next;
    m_answerMsecs = next.isValid() ? next.toMSecsSinceEpoch() : 0;
    return next;
}

void ZcAlarmInstance::forgetNextAlarm()
{
    m_answerKept = false;
    emit timingChanged();
}

QVariant ZcAlarmInstance::data(const QString& key) const
{
    return m_alarm ? m_alarm->data(key) : QVariant();
}

void ZcAlarmInstance::setData(const QString& key, const QVariant& value)
{
    forgetNextAlarm();
    if (m_alarm)
        m_alarm->setData(key, value);
}

QString ZcAlarmInstance::description() const { return m_alarm ? m_alarm->description() : QString(); }
int ZcAlarmInstance::lookBackSeconds() const { return m_alarm ? m_alarm->lookBackSeconds() : 0; }
bool ZcAlarmInstance::autoDelete() const { return m_alarm && m_alarm->autoDelete(); }
bool ZcAlarmInstance::showInCalendar() const { return m_alarm && m_alarm->showInCalendar(); }

ZaTask* ZcAlarmInstance::addTask(int type)
{
    const ZaTask* prototype = ZcAlarmManager::instance()->taskPrototype(type);
    if (!prototype)
        return nullptr;
    ZaTask* task = prototype->clone();
    m_tasks.append(task);
    return task;
}

void ZcAlarmInstance::addTask(ZaTask* task)
{
    if (task && !m_tasks.contains(task)) {
        task->setParent(nullptr);
        m_tasks.append(task);
    }
}

ZaTask* ZcAlarmInstance::task(int type) const
{
    for (ZaTask* task : m_tasks) {
        if (task->type() == type)
            return task;
    }
    return nullptr;
}

const QList<ZaTask*>& ZcAlarmInstance::tasks() const { return m_tasks; }

void ZcAlarmInstance::removeTasks()
{
    m_startedTasks.clear();
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

const QList<ZaAlarm*>& ZcAlarmInstance::reminders() const { return m_reminders; }

ZaAlarm* ZcAlarmInstance::addReminder(int minutes)
{
    for (const ZaAlarm* reminder : m_reminders) {
        if (reminder->data(kMinutesKey).toInt() == minutes)
            return nullptr;
    }
    const ZaAlarm* prototype = ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::Reminder);
    if (!prototype)
        return nullptr;
    ZaAlarm* reminder = prototype->clone();
    reminder->setData(kMinutesKey, minutes);
    reminder->setData(kDateTimeKey, nextAlarm(presentUtc()));
    reminder->setData(kProcessedKey, false);
    const int type = b_type();
    if (type == ZaAlarm::Event)
        reminder->setData(kDescriptionKey, tr("Event: %1").arg(m_name));
    else if (type == ZaAlarm::Birthday)
        reminder->setData(kDescriptionKey, tr("Birthday: %1").arg(m_name));
    else
        reminder->setData(kDescriptionKey, QString());
    m_reminders.append(reminder);
    emit timingChanged();
    return reminder;
}

void ZcAlarmInstance::addReminder(ZaAlarm* reminder)
{
    if (!reminder || m_reminders.contains(reminder))
        return;
    bool taken = !carriesReminders(b_type());
    const int minutes = reminder->data(kMinutesKey).toInt();
    for (const ZaAlarm* other : m_reminders)
        taken = taken || other->data(kMinutesKey).toInt() == minutes;
    if (taken) {
        delete reminder; // the caller handed it over
        return;
    }
    reminder->setParent(nullptr);
    m_reminders.append(reminder);
    emit timingChanged();
}

void ZcAlarmInstance::removeReminder(int minutes)
{
    for (ZaAlarm* reminder : m_reminders) {
        if (reminder->data(kMinutesKey).toInt() == minutes) {
            removeReminder(reminder);
            return;
        }
    }
}

void ZcAlarmInstance::removeReminder(ZaAlarm* reminder)
{
    if (m_reminders.removeOne(reminder)) {
        delete reminder;
        emit timingChanged();
    }
}

void ZcAlarmInstance::removeReminders()
{
    qDeleteAll(m_reminders);
    m_reminders.clear();
    emit timingChanged();
}

void ZcAlarmInstance::updateReminders()
{
    const QDateTime next = nextAlarm(presentUtc());
    for (ZaAlarm* reminder : m_reminders) {
        reminder->setData(kDateTimeKey, next);
        reminder->setData(kProcessedKey, false);
    }
    emit timingChanged();
}

void ZcAlarmInstance::renewCreateTime()
{
    setD_createTime(ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch()));
}

QSqlError ZcAlarmInstance::saveMoments() const
{
    if (!pk().isValid())
        return QSqlError(QStringLiteral("the row has no key"), QString(), QSqlError::StatementError);
    QSqlQuery query(QDjango::database());
    query.prepare(QStringLiteral("UPDATE zcalarminstance SET d_createTime = ?, e_lastActive = ? WHERE id = ?"));
    query.addBindValue(utcText(createTime()));
    query.addBindValue(utcText(m_lastActive));
    query.addBindValue(pk());
    return query.exec() ? QSqlError() : query.lastError();
}

bool ZcAlarmInstance::convertLocalMoments()
{
    struct ZsConverted
    {
        QVariant createTime;  // null: left as it is
        QVariant lastActive;
        QVariant alarmData;
    };
    QMap<qlonglong, ZsConverted> rows;
    {
        // This build writes every moment as UTC text, ending in "Z".
        QSqlQuery query(QDjango::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, d_createTime, e_lastActive FROM zcalarminstance "
                                       "WHERE d_createTime NOT LIKE '%Z' OR e_lastActive NOT LIKE '%Z'")))
            return false; // the rows cannot be read either
        while (query.next()) {
            const ZsConverted row{momentInUtc(query.value(1)), momentInUtc(query.value(2)), QVariant()};
            if (!row.createTime.isNull() || !row.lastActive.isNull())
                rows.insert(query.value(0).toLongLong(), row);
        }
    }
    // Only rows this build reads are written: any other is left as it is
    // stored. A reminder's start lives in its alarm document.
    const QVariantList keys = [&rows] {
        QVariantList list;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            list << it.key();
        return list;
    }();
    QSet<qlonglong> readable;
    for (int from = 0; from < keys.size(); from += kRowsPerLook) {
        QDjangoQuerySet<ZcAlarmInstance> slice = QDjangoQuerySet<ZcAlarmInstance>().filter(
            QDjangoWhere(QStringLiteral("pk"), QDjangoWhere::IsIn, keys.mid(from, kRowsPerLook)));
        const int count = slice.size();
        for (int i = 0; i < count; ++i) {
            const std::unique_ptr<ZcAlarmInstance> instance(slice.at(i));
            if (!instance || instance->isUnreadable() || !instance->hasStoredKind())
                continue;
            const qlonglong key = instance->pk().toLongLong();
            readable.insert(key);
            const QDateTime start = instance->data(kDateTimeKey).toDateTime();
            if (instance->b_type() == ZaAlarm::Reminder && start.isValid() && start.timeSpec() == Qt::LocalTime) {
                instance->setData(kDateTimeKey, start.toUTC());
                rows[key].alarmData = instance->c_alarmData();
            }
        }
    }
    if (readable.isEmpty())
        return true;
    return writeTogether([&rows, &readable]() {
        QSqlQuery query(QDjango::database());
        query.prepare(QStringLiteral("UPDATE zcalarminstance SET d_createTime = COALESCE(?, d_createTime), "
                                     "e_lastActive = COALESCE(?, e_lastActive), "
                                     "c_alarmData = COALESCE(?, c_alarmData) WHERE id = ?"));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (!readable.contains(it.key()))
                continue;
            query.addBindValue(it->createTime);
            query.addBindValue(it->lastActive);
            query.addBindValue(it->alarmData);
            query.addBindValue(it.key());
            if (!query.exec())
                return query.lastError();
        }
        return QSqlError();
    });
}

bool ZcAlarmInstance::resetSnooze()
{
    forgetNextAlarm();
    const bool snoozed = m_snoozeTime != 0 || m_shiftSeconds != 0 || m_snoozeRing.isValid();
    m_snoozeTime = 0;
    m_shiftSeconds = 0;
    m_snoozeRing = QDateTime();
    return snoozed;
}

bool ZcAlarmInstance::dropPassedSnooze(const QDateTime& moment)
{
    if (m_snoozeRing.isValid() && m_snoozeRing > moment)
        return false; // still ahead: it rings
    return resetSnooze();
}

void ZcAlarmInstance::markFired(const QDateTime& moment)
{
    if (!moment.isValid()) {
        setLastHandled(moment);
        return;
    }
    const bool ring = m_snoozeRing.isValid() && moment == m_snoozeRing;
    if (ring && nextOccurrence(moment.addMSecs(-1)) != moment) {
        // The snooze's ring alone: a snooze of it follows the same
        // occurrence. An occurrence that passed unhandled before it (in a
        // clock jump) stays for the missed check; one handled after it (the
        // clock was set back) stays handled.
        m_firedOrigin = m_snoozeOrigin;
        m_snoozeRing = QDateTime();
        m_snoozeTime = 0;
        const QDateTime after = m_lastActive.isValid() ? nextOccurrence(m_lastActive) : QDateTime();
        if (!m_lastActive.isValid() || (m_lastActive < moment && (!after.isValid() || after > moment)))
            setLastHandled(moment);
        else
            forgetNextAlarm();
        return;
    }
    // The occurrence itself: a firing moved by an earlier build's snooze
    // is the one it was moved from. A ring of the same moment rings with it;
    // any other stays pending.
    if (ring) {
        m_snoozeRing = QDateTime();
        m_snoozeTime = 0;
    }
    const qint64 occurrence = moment.toMSecsSinceEpoch() - m_shiftSeconds * 1000;
    m_firedOrigin = QDateTime::fromMSecsSinceEpoch(occurrence, Qt::UTC);
    const qint64 wall = ZaAlarm::wallMsecs(occurrence);
    if (ZaAlarm::isShownTwice(wall))
        m_firedWalls.insert(wall);
    keepRecentFired();
    if (m_lastActive.isValid() && m_lastActive > moment)
        forgetNextAlarm();
    else
        setLastHandled(moment);
}

bool ZcAlarmInstance::handleUntil(const QDateTime& moment)
{
    if (!moment.isValid() || (m_lastActive.isValid() && m_lastActive >= moment))
        return false;
    // From the moment: a local time could read as the other pass of a repeated hour.
    setE_lastActive(ZcTimeSource::localAt(moment.toMSecsSinceEpoch()));
    return true;
}

void ZcAlarmInstance::keepRecentFired()
{
    const qint64 oldest = ZcTimeSource::localWallMsecs() - kFiredKeptMsecs;
    QList<qint64> walls;
    for (auto it = m_firedWalls.begin(); it != m_firedWalls.end();) {
        if (*it < oldest) {
            it = m_firedWalls.erase(it);
        } else {
            walls << *it;
            ++it;
        }
    }
    if (walls.size() > kMostFired) {
        std::sort(walls.begin(), walls.end());
        for (int i = 0; i < walls.size() - kMostFired; ++i)
            m_firedWalls.remove(walls.at(i));
    }
    m_firedKnown = false;
}

QSet<qint64> ZcAlarmInstance::firedWallTimes() const
{
    if (!m_firedKnown) {
        m_fired = m_firedWalls;
        if (m_lastActive.isValid())
            m_fired.insert(ZaAlarm::wallMsecs(m_lastActive.toMSecsSinceEpoch()));
        m_firedKnown = true;
    }
    return m_fired;
}

QDateTime ZcAlarmInstance::skippedOccurrence() const
{
    // Just after the last one handled, and from the making or the last
    // change of the times on, whatever the look-back: none that passed
    // unfired is left out. Some kinds answer a moment with an occurrence at it.
    QDateTime reference = m_lastActive.isValid() ? m_lastActive.toUTC().addMSecs(1) : QDateTime();
    const QDateTime made = createTime().isValid() ? createTime().toUTC().addMSecs(-1) : QDateTime();
    if (made.isValid() && (!reference.isValid() || made > reference))
        reference = made;
    const QDateTime reach = presentUtc().addSecs(-lookBackSeconds());
    const QDateTime next = nextOccurrence(reach);
    QDateTime missed = nextOccurrence(reference);
    if (!missed.isValid() || (next.isValid() && next <= missed))
        missed = QDateTime();
    // A ring the tick can no longer reach, wherever the occurrences are.
    if (m_snoozeRing.isValid() && m_snoozeRing <= reach && (!missed.isValid() || m_snoozeRing < missed))
        missed = snoozeRing();
    return missed;
}

bool ZcAlarmInstance::runTasks(const QDateTime& occurrence)
{
    // Taken before a task's loop can fire the alarm again.
    QDateTime origin = occurrence.isValid() ? occurrence : m_firedOrigin;
    if (!origin.isValid() && m_lastActive.isValid())
        origin = m_lastActive.addSecs(-m_shiftSeconds);
    m_firedOrigin = QDateTime();
    ++m_runDepth;
    int snooze = 0;
    // A copy: a nested event loop may change the list while a task runs.
    const QList<ZaTask*> tasks = m_tasks;
    for (ZaTask* task : tasks) {
        if (!m_tasks.contains(task))
            continue;
        m_startedTasks.insert(task);
        const int result = task->execute();
        if (result == ZaTask::TaskSnooze5)
            snooze = 5;
        else if (result == ZaTask::TaskSnooze10)
            snooze = 10;
        if (snooze)
            break;
    }
    forgetNextAlarm();
    if (snooze) {
        // Rings once, its minutes after the answer; no occurrence moves.
        const QDateTime press = presentUtc();
        m_snoozeRing = press.addSecs(snooze * 60);
        // Not known: as far back as an earlier build's snooze had moved it.
        m_snoozeOrigin = origin.isValid() ? origin.toUTC() : press.addSecs(-m_shiftSeconds);
        m_shiftSeconds = 0;
        // Stored as the minutes from the occurrence it follows, rounded up:
        // an earlier build moves that occurrence there.
        const qint64 seconds = qBound<qint64>(snooze * 60, m_snoozeOrigin.secsTo(m_snoozeRing),
                                              qint64(std::numeric_limits<int>::max() / 60) * 60);
        m_snoozeTime = int((seconds + 59) / 60);
    } else {
        // A snooze asked for an earlier firing still rings.
        m_shiftSeconds = 0;
        if (!m_snoozeRing.isValid())
            m_snoozeTime = 0;
    }
    --m_runDepth;
    return snooze == 0;
}

bool ZcAlarmInstance::readsBack() const
{
    if (!m_alarm || m_unreadable)
        return false;
    // Read as a stored row is, by the same setters (loadAlarms).
    ZcAlarmInstance reader;
    reader.setB_type(b_type());
    reader.setC_alarmData(c_alarmData());
    reader.setH_tasksData(h_tasksData());
    reader.setI_remindersData(i_remindersData());
    return !reader.isUnreadable() && reader.hasStoredKind() && reader.tasks().size() == m_tasks.size()
        && reader.reminders().size() == m_reminders.size();
}

bool ZcAlarmInstance::isUnreadable() const
{
    return m_unreadable;
}

bool ZcAlarmInstance::hasStoredKind() const
{
    return m_alarm && m_alarmDataRead;
}

void ZcAlarmInstance::markUnreadable()
{
    m_unreadable = true;
}

bool ZcAlarmInstance::isRunningTasks() const
{
    return m_runDepth > 0;
}

bool ZcAlarmInstance::isBusy() const
{
    if (m_runDepth > 0)
        return true;
    for (const ZaTask* task : m_tasks) {
        if (m_startedTasks.contains(task) && !task->isFinished())
            return true;
    }
    return false;
}

void ZcAlarmInstance::scheduleDelete()
{
    connect(&m_deleteTimer, &QTimer::timeout, this, &ZcAlarmInstance::onDeleteTimerTimeout, Qt::UniqueConnection);
    m_deleteTimer.start();
}

void ZcAlarmInstance::onDeleteTimerTimeout()
{
    if (isBusy())
        return;
    m_deleteTimer.stop();
    deleteLater();
}
