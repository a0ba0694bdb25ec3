#ifndef ZCREMINDERTREEMODEL_H
#define ZCREMINDERTREEMODEL_H

#include "zaalarmtreemodel.h"

// Reminders: minutes and description.
class ZcReminderTreeModel : public ZaAlarmTreeModel
{
    Q_OBJECT

public:
    explicit ZcReminderTreeModel(QObject* parent = nullptr);

protected:
    QStringList headerLabels() const override;
    QVariant cell(const ZcAlarmInstance* instance, int column, int role) const override;
};

#endif
