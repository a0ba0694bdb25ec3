#ifndef ZCBIRTHDAYTREEMODEL_H
#define ZCBIRTHDAYTREEMODEL_H

#include "zaalarmtreemodel.h"

// Birthdays: avatar, name, date of birth, e-mail address and age text.
class ZcBirthdayTreeModel : public ZaAlarmTreeModel
{
    Q_OBJECT

public:
    explicit ZcBirthdayTreeModel(QObject* parent = nullptr);

protected:
    QStringList headerLabels() const override;
    QVariant cell(const ZcAlarmInstance* instance, int column, int role) const override;
};

#endif
