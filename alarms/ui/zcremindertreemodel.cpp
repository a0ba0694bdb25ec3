#include "zcremindertreemodel.h"

#include "zaalarm.h"
#include "zcalarminstance.h"

ZcReminderTreeModel::ZcReminderTreeModel(QObject* parent)
    : ZaAlarmTreeModel(ZaAlarm::ReminderCategory, parent)
{
    retranslateUi();
}

QStringList ZcReminderTreeModel::headerLabels() const
{
    return {tr("Remind in"), tr("Description")};
}

QVariant ZcReminderTreeModel::cell(const ZcAlarmInstance* instance, int column, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 0:
        return QString::number(instance->data(QStringLiteral("minutes")).toInt()) + tr(" min.");
    case 1:
        return instance->data(QStringLiteral("description")).toString();
    default:
        return QVariant();
    }
}
