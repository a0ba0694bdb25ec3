#ifndef ZCALARMMANAGER_H
#define ZCALARMMANAGER_H

#include <QColor>
#include <QHash>
#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <map>

class ZaAlarm;
class ZaTask;
class ZcAlarmInstance;

// The process-wide alarm engine. It keeps one prototype of every alarm kind
// and task kind (registered by the libraries that implement them), owns every
// alarm instance in a map ordered by name, answers the calendar's questions,
// and runs the one-second alarm tick and the missed-occurrence check.
class ZcAlarmManager : public QObject
{
    Q_OBJECT

public:
    // Missed occurrences by instance name: the first missed one and the instance.
    typedef QMap<QString, QPair<QDateTime, ZcAlarmInstance*>> SkippedAlarms;
    // Shows the missed occurrences to the user (modal); the ui registers it.
    typedef std::function<void(const SkippedAlarms& skipped)> SkippedAlarmsHandler;
    // Posts one popup notification; the ui registers it.
    typedef std::function<void(const QString& title, const QString& text, const QIcon& icon,
                               const QColor& color, bool hideOnMouseOver, bool hideOnClick)>
        Notifier;

    // The process-wide manager, created on the first call without a parent.
    static ZcAlarmManager* instance(QObject* parent = nullptr);

    explicit ZcAlarmManager(QObject* parent = nullptr);
    ~ZcAlarmManager() override;

    // Takes ownership; replaces a prototype of the same type id.
    void registerAlarmPrototype(ZaAlarm* prototype);
    void registerTaskPrototype(ZaTask* prototype);
    ZaAlarm* alarmPrototype(int type) const;
    ZaTask* taskPrototype(int type) const;
    const QList<ZaAlarm*>& alarmPrototypes() const;
    const QList<ZaTask*>& taskPrototypes() const;
    QStringList alarmTypeNames() const;

    void setSkippedAlarmsHandler(const SkippedAlarmsHandler& handler);
    // What the dialog of missed occurrences does, as it closes, for an alarm
    // it listed: every occurrence up to `judged` (the moment the check
    // offered it) less the alarm's look-back is handled, but none after the
    // present (a clock set back meanwhile brings them again), the last
    // handled never moving back; the row is written; with `perform` the
    // tasks run for `offered` (the occurrence listed), which is handled,
    // and a snooze they ask is written at once; they are not run inside
    // themselves (the dialog runs in the loop of the alarm's open box),
    // which stands for them. False when the alarm is no
    // longer filed (removed meanwhile): nothing is done or written.
    bool closeSkipped(ZcAlarmInstance* instance, const QDateTime& judged, bool perform,
                      const QDateTime& offered = QDateTime());
    void setNotifier(const Notifier& notifier);
    // Posts through the registered notifier; nothing without one.
    void notify(const QString& title, const QString& text, const QIcon& icon, const QColor& color,
                bool hideOnMouseOver, bool hideOnClick) const;

    // Asked between two rows of the long walks (the read at start, the check
    // for missed occurrences, the instances due at one tick): true once the
    // program is leaving. The walk stops there; what it left undone is done
    // by the next start, whose check offers what did not fire.
    void setLeaveRequested(const std::function<bool()>& asked);

    // Reads every stored row into the map; returns the number of rows. The
    // moments rows of an earlier build hold as local times are first stored
    // in UTC (ZcAlarmInstance::convertLocalMoments). A row
    // whose documents cannot be read, or without a known kind or its alarm
    // document, is left in the table as it is, is not scheduled, and is
    // reported through the notifier. A read stopped to leave (between slices
    // of rows) gives -1: the rows read so far stay filed and the check for
    // missed occurrences does not run.
    int loadAlarms();
    // The names of the rows the last load could not read.
    QStringList unreadableAlarms() const;
    // A new instance of that kind under `name`, replacing (and removing) any
    // instance of that name. The row is not saved.
    ZcAlarmInstance* createAlarm(const QString& name, int type);
    // Takes the instance out of the map and its row out of the table, then
    // deletes it once its tasks are over.
    void removeAlarm(ZcAlarmInstance* instance);
    // Takes the instance out of the map and deletes it; its row stays.
    void discardAlarm(const QString& name);
    // Gives the instance a clone of `kind` and files it under its current name.
    void setAlarm(ZcAlarmInstance* instance, ZaAlarm* kind);
    // Writes the instance's row; false when it could not be written (the
    // failure is recorded for the user). Such a row stays in memory, keeps
    // firing, and is written again with the next row that is written.
    bool saveAlarm(ZcAlarmInstance* instance);
    // A quick reminder `minutes` after `start` with a popup and a sound.
    ZcAlarmInstance* remindMe(const QDateTime& start, int minutes, const QString& title,
                              const QString& message);

    ZcAlarmInstance* findAlarm(const QString& name) const;
    int alarmCount(int mask) const;
    ZcAlarmInstance* alarmAt(int index, int mask) const;
    int indexOf(const ZcAlarmInstance* instance, int mask) const;
    int alarmCountOn(const QDate& date, int mask) const;
    QList<ZcAlarmInstance*> alarmsOn(const QDate& date, int mask) const;

    // Active instances due after `from` and before `from` + `days` days whose
    // kind falls in `mask`, earliest first; at most `count` of them.
    QList<ZcAlarmInstance*> upcomingAlarms(const QDateTime& from, int days, int count, int mask) const;
    // The active birthdays whose next occurrence falls on the earliest coming date.
    QList<ZcAlarmInstance*> nextBirthdays(const QDateTime& from) const;

    void setBirthdayReminders(bool twoWeeks, bool twoDays);
    void addEventReminders(int minutes);
    void removeEventReminders();

    void setAlarmsEnabled(bool enabled);
    bool alarmsEnabled() const;
    // Missed occurrences are offered unless the user turned it off.
    static constexpr bool showSkippedByDefault = true;
    void setShowSkipped(bool show);
    bool showSkipped() const;

signals:
    // An instance was added, changed or removed; nullptr: the map is to be
    // read afresh (a discarded instance, all the removals of the missed check).
    void alarmsMapChanged(const ZcAlarmInstance* instance);
    void alarmRemoved(const ZcAlarmInstance* instance);

public slots:
    void retranslateUi();
    void on_alarmTimer_timeout();
    void on_skippedAlarmTimer_timeout();

private:
    // The rows of a category mask in name order, kept until the map or a kind changes.
    const QVector<ZcAlarmInstance*>& matching(int mask) const;
    bool dueOn(const ZcAlarmInstance* instance, const QDate& date, int mask) const;
    void showDueReminders(ZcAlarmInstance* instance, const QDateTime& now, const QDateTime& next);
    // One instance at the tick: its due sub-reminders, then its occurrence.
    void tickInstance(ZcAlarmInstance* instance, const QDateTime& previous);
    // Fires the moment due: records it, then runs the tasks. Whether the
    // instance is still filed and its tasks are over.
    bool fire(ZcAlarmInstance* instance, const QDateTime& passed);
    void checkSkippedAlarms();
    // Runs the check once the event loop comes back to it; once, however
    // often asked meanwhile.
    void postCheck();
    // Files the next slice of stored rows after `lastPk` (moved to the
    // slice's last) and counts them in `loaded`; the number of rows read.
    int loadSlice(QVariant* lastPk, int* loaded);
    bool leaving() const;
    // Starts the tick for the next whole second of the wall clock.
    void armAlarmTimer();
    // Takes the instance under `name` out of the map and its row out of the table.
    void replaceFiled(const QString& name, const ZcAlarmInstance* keep);

    bool m_alarmsEnabled = true;
    bool m_showSkipped = showSkippedByDefault;
    QTimer m_alarmTimer;
    QTimer m_skippedAlarmTimer;
    QList<ZaAlarm*> m_alarmPrototypes;
    QList<ZaTask*> m_taskPrototypes;
    // Instances in name order; the map owns them.
    QMap<QString, ZcAlarmInstance*> m_alarms;
    // The instances of the map, for walks that must skip removed ones.
    QSet<const ZcAlarmInstance*> m_filed;
    // Instances changed in memory since their row was last written (a
    // snooze the missed check dropped).
    QSet<const ZcAlarmInstance*> m_changedInMemory;
    QStringList m_unreadableAlarms;
    // Filed instances whose last row write failed, oldest first.
    QList<ZcAlarmInstance*> m_unsaved;
    // The missed check's walk writes and removes its rows in one transaction
    // (the batch): a row written in it counts as saved once it commits; a
    // failed write takes it back, and the rest of the walk writes row by
    // row. The walk's removals are told to the map's listeners once, at its end.
    struct ZsBatchWrite
    {
        ZcAlarmInstance* instance;
        bool inserted;  // the row was new: its key goes with a rollback
    };
    bool m_batching = false;
    QList<ZsBatchWrite> m_batchWritten;
    bool m_inCheckWalk = false;
    bool m_removedInCheckWalk = false;
    // Writes the row; inside the batch it counts as saved once the batch commits.
    bool writeAlarm(ZcAlarmInstance* instance);
    // Commits the batch, or rolls it back, and settles the rows written in it.
    // A removal taken back leaves its row, which the next start's check removes.
    void endBatch(bool commit);
    mutable QHash<int, QVector<ZcAlarmInstance*>> m_rows;
    void file(const QString& name, ZcAlarmInstance* instance);
    // Takes a removed instance out of the set and the schedule.
    void unfile(ZcAlarmInstance* instance);
    bool isFiled(const ZcAlarmInstance* instance) const;

    // The schedule: every filed instance under the first moment (msecs since
    // the epoch) at which the tick has something to do for it; the tick looks
    // only at those due. An instance that changes waits in m_unscheduled for
    // its place, which the next tick gives it.
    void unschedule(ZcAlarmInstance* instance);
    void schedule(ZcAlarmInstance* instance, const QDateTime& now, const QDateTime& previous);
    void rescheduleAll();
    std::multimap<qint64, ZcAlarmInstance*> m_schedule;
    QHash<const ZcAlarmInstance*, std::multimap<qint64, ZcAlarmInstance*>::iterator> m_scheduled;
    QSet<ZcAlarmInstance*> m_unscheduled;
    SkippedAlarmsHandler m_skippedAlarmsHandler;
    Notifier m_notifier;
    // The previous tick's moment in UTC: the next tick tells a jump by it.
    QDateTime m_previousTick;
    // The latest moment at which a tick's walk ended: the lower bound of the
    // next tick. Behind m_previousTick only while a walk is inside a task;
    // invalid after a jump of the clock until a walk ends.
    QDateTime m_walkedTo;
    void walkedTo(const QDateTime& now);
    // The system time zone changes the schedule was made after.
    quint64 m_zoneChanges = 0;
    bool m_checkingSkipped = false;
    // A read was stopped part-way: the missed check never judges a part.
    bool m_readStopped = false;
    std::function<bool()> m_leaveRequested;
    bool m_checkPending = false;
    // The clock jumped while a check was under way: another runs after it.
    bool m_checkAgain = false;
    // The first occurrence of each instance that passed unfired in such a
    // jump: that check offers it, whatever the open dialog recorded.
    QHash<const ZcAlarmInstance*, QDateTime> m_missedInJump;
    void noteMissedInJump(const QDateTime& before, const QDateTime& now);
    // The first occurrence of each instance that passed unfired before the
    // one a landing tick (the first, or the first after a jump forward)
    // fires within its look-back: the next check offers it. `passedFrom`,
    // when valid, is where the jump left, a check's dialog being open.
    QHash<const ZcAlarmInstance*, QDateTime> m_missedBeforeLanding;
    void noteMissedBeforeLanding(ZcAlarmInstance* instance, const QDateTime& now, const QDateTime& passedFrom);
    // The instance keeps the first of its notes above with its row
    // (ZcAlarmInstance::missedNote), as the next check is to offer it;
    // whether that changed. Notes a start reads back are landing ones.
    bool keepMissedNote(ZcAlarmInstance* instance);
    // The check after start has run (its timer is not armed again).
    bool m_startCheckDone = false;
};

#endif
