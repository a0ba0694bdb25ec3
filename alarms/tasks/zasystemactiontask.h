#ifndef ZASYSTEMACTIONTASK_H
#define ZASYSTEMACTIONTASK_H

#include "systemactions.h"
#include "zatask.h"

// The body of the system-action kinds: no parameters and no editor; running
// one performs its system action. Each kind names itself and makes its own
// clones. No Q_OBJECT here: every kind keeps its own meta-object and
// translation context directly over ZaTask.
class ZaSystemActionTask : public ZaTask
{
public:
    bool hasSettings() const override { return false; }
    int edit(QWidget* parent) override;
    int execute() override;
    int group() const override { return SystemGroup; }
    int type() const override { return m_type; }
    QIcon icon() const override;
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override;

protected:
    ZaSystemActionTask(ZeTaskType type, ZeSystemAction action, const char* iconPath, QObject* parent);

private:
    const ZeTaskType m_type;
    const ZeSystemAction m_action;
    const char* const m_iconPath;
};

#endif
