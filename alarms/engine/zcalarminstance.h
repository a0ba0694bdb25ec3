#ifndef ZCALARMINSTANCE_H
#define ZCALARMINSTANCE_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <QDjangoModel.h>

class ZaAlarm;
class ZaTask;
class ZcXmlSerializer;

// One stored alarm: a row of "zcalarminstance". The columns are the properties
// below in declaration order, after the automatic key. The instance owns its
// kind, its tasks (in the order they run) and the sub-reminders of an event
// or a birthday, which are reminder kinds.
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
    // The encrypted "AlarmData" document built from the kind; its group
    // "Fired" keeps the wall times that fired where the clocks show them
    // twice (firedWallTimes), while they are recent, and its group "Snooze"
    // the ring of a pending snooze (snoozeRing).
    QByteArray c_alarmData() const;
    void setC_alarmData(const QByteArray& data);
    // When the alarm was made or last changed; the moment of construction
    // unless set. Invalid: not known, made before any occurrence.
    QDateTime d_createTime() const;
    void setD_createTime(const QDateTime& time);
    // The last occurrence handled: the moment it fired at (a snooze's ring
    // included, unless an occurrence before it is unhandled), or the moment
    // up to which the missed check judged it. Set here, a snooze whose ring
    // it reaches is over; a firing leaves a ring pending (markFired).
    QDateTime e_lastActive() const;
    void setE_lastActive(const QDateTime& time);
    // The snooze's minutes since the occurrence it follows, as earlier builds
    // read them: they move every occurrence by them. This build rings a
    // snooze at its own moment (snoozeRing), kept in the "AlarmData"
    // document; read from a row whose document has no such moment, the
    // minutes move every occurrence as before.
    int f_snoozeTime() const;
    void setF_snoozeTime(int minutes);
    // When the snooze rings (the press plus its minutes); invalid without
    // one, or for a snooze of an earlier build. It rings once, whatever the
    // occurrences do, unless the missed check offers it.
    QDateTime snoozeRing() const;
    bool g_isActive() const;
    void setG_isActive(bool active);
    // The encrypted "TasksData" document; writing appends the tasks read.
    QByteArray h_tasksData() const;
    void setH_tasksData(const QByteArray& data);
    // The encrypted "RemindersData" document; writing appends the sub-reminders read.
    QByteArray i_remindersData() const;
    void setI_remindersData(const QByteArray& data);
    int j_parent() const;
    void setJ_parent(int parent);

    // Replaces the kind by a clone of the manager's prototype of `type`;
    // null, and no kind, when there is none.
    ZaAlarm* setAlarmType(int type);
    // Deletes the current kind and takes ownership of `kind`.
    void setAlarm(ZaAlarm* kind);
    ZaAlarm* alarm() const;

    // What fires next after `from` (as dueMoment will give it): the next
    // occurrence after the last one handled, or the snooze's ring when that
    // comes first; invalid when neither is ahead. For an invalid `from`, the
    // kind's own next moment, handled or not.
    QDateTime nextAlarm(const QDateTime& from) const;
    // The kind's next occurrence after `from` (asked in local time), shifted
    // by an earlier build's snooze minutes; invalid without a kind. The kind
    // meets a wall time the clocks show twice as one made at the creation
    // time would, unless that time fired already (firedWallTimes).
    // The last answer is kept while `from` stays before it: a kind changed in
    // place through alarm() must be handed back through setAlarm.
    QDateTime nextOccurrence(const QDateTime& from) const;
    // The first moment to fire by `now` (a moment in UTC): the next
    // occurrence after the last one handled and after `lower`, or the
    // snooze's ring after `lower` (before or after the last occurrence, as
    // a clock set back puts it); invalid when neither is due.
    QDateTime dueMoment(const QDateTime& lower, const QDateTime& now) const;
    QVariant data(const QString& key) const;
    void setData(const QString& key, const QVariant& value);
    QString description() const;
    int lookBackSeconds() const;
    bool autoDelete() const;
    bool showInCalendar() const;

    // Appends a clone of the manager's task prototype of `type`; null when none.
    ZaTask* addTask(int type);
    // Appends `task`, taking ownership.
    void addTask(ZaTask* task);
    // The first task of that type, or null.
    ZaTask* task(int type) const;
    const QList<ZaTask*>& tasks() const;
    void removeTasks();

    const QList<ZaAlarm*>& reminders() const;
    // A new sub-reminder `minutes` before the next occurrence; null when one
    // with these minutes exists or there is no reminder kind.
    ZaAlarm* addReminder(int minutes);
    // Takes `reminder` for an event or a birthday unless its minutes are taken;
    // otherwise it is deleted.
    void addReminder(ZaAlarm* reminder);
    void removeReminder(int minutes);
    void removeReminder(ZaAlarm* reminder);
    void removeReminders();
    // Every sub-reminder is armed again for the next occurrence.
    void updateReminders();

    // The creation time becomes the present: the alarm was changed.
    void renewCreateTime();
    // Writes the stored row's creation time and last occurrence again, as
    // UTC text: the object-relational layer writes every date-time as a
    // local time, which after a change of zone, or in an hour the clocks
    // repeat, reads back as another moment. Run once the row is saved, in
    // the same transaction; the database's refusal, or an invalid error.
    QSqlError saveMoments() const;
    // Rows of earlier builds hold their moments (creation time, last
    // occurrence, a reminder's start) as local times: these become UTC, read
    // in the present zone, every row in one transaction. Rows in UTC, and
    // rows this build cannot read, are left as they are. False when the rows
    // could not be written (recorded for the database store); they then
    // read as before.
    static bool convertLocalMoments();
    // Drops a pending snooze; whether there was one.
    bool resetSnooze();
    // Drops a snooze of an earlier build and a ring not later than `moment`:
    // the missed check offers them, or they passed with what it offered.
    // Whether there was one.
    bool dropPassedSnooze(const QDateTime& moment);

    // The occurrence due at `moment` (or the snooze's ring) fired: it is the
    // last one handled, and where the clocks show its wall time twice that
    // time is kept as fired, so no change of the alarm meets it again. A
    // ring is over; the last one handled moves on to it only when no
    // occurrence is left unhandled before it, and never back.
    void markFired(const QDateTime& moment);
    // Every occurrence up to `moment` is handled: the last one handled moves
    // there, never back. Whether it moved.
    bool handleUntil(const QDateTime& moment);
    // The wall times (ZaAlarm::wallMsecs) of the recent occurrences that
    // fired where the clocks show them twice, and that of the last one
    // handled (as rows of earlier builds record a firing).
    QSet<qint64> firedWallTimes() const;

    // The first occurrence found passed unfired before one that fired (at a
    // start or after a jump of the clock), while no check has offered it:
    // kept in the "AlarmData" document, group "Missed", so a start that ends
    // before its check leaves it to the next one. Invalid without one.
    QDateTime missedNote() const;
    // Whether it changed.
    bool setMissedNote(const QDateTime& moment);
    // The first occurrence that passed without firing after the last handled
    // one and at or after the creation time (the making or last change),
    // beyond the look-back; invalid when none did.
    QDateTime skippedOccurrence() const;
    // Runs the tasks in order until one asks for a snooze; true when none
    // did. A snooze rings once, its minutes after the answer, and moves no
    // occurrence. `occurrence` is the one the tasks run for (the last one
    // fired when invalid): the stored minutes count from it.
    bool runTasks(const QDateTime& occurrence = QDateTime());
    // True while runTasks is on the stack or a task it started is not finished.
    bool isBusy() const;
    // True while runTasks is on the stack (a task's dialog is open).
    bool isRunningTasks() const;
    // Its row, as it would be written now, is read back whole by the reader
    // of stored rows: every document within the reader's bounds, every task
    // and sub-reminder there. A row that is not is refused when read, so it
    // is not to be stored. False without a kind.
    bool readsBack() const;
    // A stored document of the row could not be read: the row is kept as it
    // is stored (its columns give back the stored bytes) and is not scheduled.
    bool isUnreadable() const;
    // It has a kind this build knows, and that kind read its "AlarmData"
    // document: what every row the program saves holds.
    bool hasStoredKind() const;

    // Deletes the instance once no task of it is busy any more.
    void scheduleDelete();

signals:
    // Something that decides when the instance is due next has changed: its
    // kind, snooze, state, last occurrence or sub-reminders.
    void timingChanged();

public slots:
    void onDeleteTimerTimeout();

private:
    QString m_name;
    int m_type = 0;
    QByteArray m_alarmData; // kept only while there is no kind to hold it
    bool m_alarmDataRead = false;
    // The stored documents of an unreadable row, given back unchanged.
    bool m_unreadable = false;
    QByteArray m_storedAlarmData;
    QByteArray m_storedTasksData;
    QByteArray m_storedRemindersData;
    void markUnreadable();
    void readReminders(const QByteArray& data);
    // The creation time is made from the moment of construction only when
    // asked: a row read from the database gets its stored time instead.
    const QDateTime& createTime() const;
    qint64 m_constructedMsecs = 0;
    mutable QDateTime m_createTime;
    mutable bool m_createTimeKnown = false;
    QDateTime m_lastActive;
    // See firedWallTimes; kept to the last few days (keepRecentFired).
    QSet<qint64> m_firedWalls;
    mutable QSet<qint64> m_fired; // with the last one handled
    mutable bool m_firedKnown = false;
    void keepRecentFired();
    // The last one handled, leaving a pending ring as it is.
    void setLastHandled(const QDateTime& time);
    void readFired(ZcXmlSerializer* document);
    void readSnooze(ZcXmlSerializer* document);
    void readMissed(ZcXmlSerializer* document);
    QDateTime m_missedNote; // UTC
    int m_snoozeTime = 0;
    // A snooze of an earlier build's row: every occurrence moves by it.
    qint64 m_shiftSeconds = 0;
    // The snooze's ring (UTC) and the occurrence it follows, while one is pending.
    QDateTime m_snoozeRing;
    QDateTime m_snoozeOrigin;
    // The occurrence of the last firing (the one a snooze's ring follows for it).
    QDateTime m_firedOrigin;
    // The document just read named a ring: the column's minutes that follow
    // confirm it, and are not an earlier build's.
    bool m_ringStored = false;
    QDateTime m_storedRing;
    bool m_isActive = true;
    int m_parent = -1;

    ZaAlarm* m_alarm = nullptr;
    QList<ZaTask*> m_tasks;
    QList<ZaAlarm*> m_reminders;
    QTimer m_deleteTimer;
    int m_runDepth = 0;
    // The last answer of nextAlarm: it holds for every moment from m_askedFrom
    // up to (not including) m_answerMsecs, in the time zone it was made in.
    // An invalid answer is never kept.
    void forgetNextAlarm();
    mutable bool m_answerKept = false;
    mutable quint64 m_answerZone = 0;
    mutable qint64 m_askedFrom = 0;
    mutable qint64 m_answerMsecs = 0;
    mutable QDateTime m_answer;
    QSet<const ZaTask*> m_startedTasks;
    // The first of nextAlarm and dueMoment: the next occurrence after the
    // last one handled and after `lower`, or the ring after `lower` before it.
    QDateTime firstToFire(const QDateTime& lower) const;
};

#endif
