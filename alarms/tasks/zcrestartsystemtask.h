#ifndef ZCRESTARTSYSTEMTASK_H
#define ZCRESTARTSYSTEMTASK_H

#include "zasystemactiontask.h"

// Restart system: a system action without parameters or editor.
class ZcRestartSystemTask : public ZaSystemActionTask
{
    Q_OBJECT

public:
    explicit ZcRestartSystemTask(QObject* parent = nullptr);

    ZaTask* clone() const override;
    QString name() const override;
    QString description() const override;
};

#endif
