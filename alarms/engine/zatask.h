#ifndef ZATASK_H
#define ZATASK_H

#include <QByteArray>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

// One action that a fired alarm performs. Its settings are a map of
// upper-case parameter names to values; an alarm instance owns an ordered
// list of tasks, each a clone of one of the manager's prototypes.
class ZaTask : public QObject
{
    Q_OBJECT

public:
    enum ZeTaskType {
        ShutdownSystemTask = 1,
        RestartSystemTask = 2,
        LogOffSystemTask = 3,
        LockWorkstationTask = 4,
        MessageBoxTask = 11,
        PopupBoxTask = 12,
        PlaySoundTask = 21,
        ExecuteProgramTask = 31,
        ExecuteScriptTask = 32
    };
    Q_ENUM(ZeTaskType)

    enum ZeTaskGroup {
        SystemGroup = 1,
        MessageGroup = 2,
        SoundGroup = 3,
        ExecuteGroup = 4
    };
    Q_ENUM(ZeTaskGroup)

    // Results of execute() and of the alarm message dialog.
    enum ZeTaskResult {
        TaskFailed = -1,
        TaskDone = 0,
        TaskSnooze5 = 1,
        TaskSnooze10 = 2
    };
    Q_ENUM(ZeTaskResult)

    explicit ZaTask(QObject* parent = nullptr);
    ~ZaTask() override;

    // The parameters as stored: a Qt_4_6 data stream of the entry count, then
    // name and value of every entry in descending name order.
    virtual QByteArray toByteArray() const;
    // Replaces every parameter by those in `bytes`; damaged bytes leave none
    // and give false.
    virtual bool fromByteArray(const QByteArray& bytes);

    virtual bool hasSettings() const = 0;
    // Opens the task's editor on its parameters; 1 accepted, 0 cancelled.
    virtual int edit(QWidget* parent) = 0;
    // Performs the action; a ZeTaskResult.
    virtual int execute() = 0;
    // A new parentless task of the same kind with a copy of the parameters,
    // not finished; the caller owns it.
    virtual ZaTask* clone() const = 0;
    virtual int group() const = 0;
    virtual int type() const = 0;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual QIcon icon() const = 0;
    virtual bool allowsMultiple() const = 0;
    // The action ends the session or the machine: later tasks cannot run.
    virtual bool isSystemShutdown() const = 0;

    void setParameter(const QString& name, const QVariant& value);
    void clearParameters();
    // The parameter, or an invalid variant when it is absent.
    QVariant parameter(const QString& name) const;
    QMap<QString, QVariant> parameters() const;
    void setParameters(const QMap<QString, QVariant>& parameters);
    bool isFinished() const;

    static QString groupName(int group);
    static QIcon groupIcon(int group);

protected:
    // Each kind marks its action over; nothing sets it back.
    void setFinished();

private:
    QMap<QString, QVariant> m_parameters;
    bool m_finished = false;
};

#endif
