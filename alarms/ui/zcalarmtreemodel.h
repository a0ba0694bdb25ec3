#ifndef ZCALARMTREEMODEL_H
#define ZCALARMTREEMODEL_H

#include "zaalarmtreemodel.h"

// The seven alarm kinds: active flag, name, kind, next occurrence, description.
class ZcAlarmTreeModel : public ZaAlarmTreeModel
{
    Q_OBJECT

public:
    explicit ZcAlarmTreeModel(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    QStringList headerLabels() const override;
    QVariant cell(const ZcAlarmInstance* instance, int column, int role) const override;
};

#endif
