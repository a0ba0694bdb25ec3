#ifndef ZCLOGOFFSYSTEMTASK_H
#define ZCLOGOFFSYSTEMTASK_H

#include "zasystemactiontask.h"

// Log off user: a system action without parameters or editor.
class ZcLogOffSystemTask : public ZaSystemActionTask
{
    Q_OBJECT

public:
    explicit ZcLogOffSystemTask(QObject* parent = nullptr);

    ZaTask* clone() const override;
    QString name() const override;
    QString description() const override;
};

#endif
