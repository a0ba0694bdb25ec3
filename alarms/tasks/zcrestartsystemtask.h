#ifndef ZCRESTARTSYSTEMTASK_H
#define ZCRESTARTSYSTEMTASK_H

#include "zatask.h"

// Restart system: a system action without parameters or editor.
class ZcRestartSystemTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcRestartSystemTask(QObject* parent = nullptr);

    bool hasSettings() const override { return false; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return SystemGroup; }
    int type() const override { return RestartSystemTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override { return true; }
};

#endif
