#ifndef ZCLOGOFFSYSTEMTASK_H
#define ZCLOGOFFSYSTEMTASK_H

#include "zatask.h"

// Log off user: a system action without parameters or editor.
class ZcLogOffSystemTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcLogOffSystemTask(QObject* parent = nullptr);

    bool hasSettings() const override { return false; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return SystemGroup; }
    int type() const override { return LogOffSystemTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override { return false; }
};

#endif
