/*
 * Declares the message-box task of the message group. Its settings are edited through the editor
 * installed for its type, and allowsMultiple is true.
 */
#ifndef ZCMESSAGEBOXTASK_H
#define ZCMESSAGEBOXTASK_H

#include "zatask.h"

// Shows the alarm in a message window whose answer may snooze the alarm.
class ZcMessageBoxTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcMessageBoxTask(QObject* parent = nullptr);

    bool hasSettings() const override { return true; }
    int edit(QWidget* parent) override;
    // Returns the message dialog's answer, or TaskDone when no dialog is installed.
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return MessageGroup; }
    int type() const override { return MessageBoxTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }
};

#endif
