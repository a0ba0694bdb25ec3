#ifndef ZCSHUTDOWNSYSTEMTASK_H
#define ZCSHUTDOWNSYSTEMTASK_H

#include "zatask.h"

// Shutdown system: a system action without parameters or editor.
class ZcShutdownSystemTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcShutdownSystemTask(QObject* parent = nullptr);

    bool hasSettings() const override { return false; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return SystemGroup; }
    int type() const override { return ShutdownSystemTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override { return true; }
};

#endif
