/*
 * Declares the event list model, which supplies header labels and cells to the shared alarm tree
 * model.
 */
#ifndef ZCEVENTTREEMODEL_H
#define ZCEVENTTREEMODEL_H

#include "zaalarmtreemodel.h"

// Events: date, time and name.
class ZcEventTreeModel : public ZaAlarmTreeModel
{
    Q_OBJECT

public:
    explicit ZcEventTreeModel(QObject* parent = nullptr);

protected:
    QStringList headerLabels() const override;
    QVariant cell(const ZcAlarmInstance* instance, int column, int role) const override;
};

#endif
