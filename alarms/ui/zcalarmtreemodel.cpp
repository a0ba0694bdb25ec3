/*
 * Supplies the columns and cell values for the tree of alarm-category instances. Column 0 holds
 * only a checkbox that mirrors whether the instance is active. Columns 1 to 4 give display text
 * for the name, type, next alarm time and description.
 */
#include "zcalarmtreemodel.h"

#include "zaalarm.h"
#include "zcalarminstance.h"
#include "zctimesource.h"

#include <QLocale>

ZcAlarmTreeModel::ZcAlarmTreeModel(QObject* parent)
    : ZaAlarmTreeModel(ZaAlarm::AlarmCategory, parent)
{
    retranslateUi();
}

QStringList ZcAlarmTreeModel::headerLabels() const
{
    return {tr("Active"), tr("Name"), tr("Type"), tr("Next alarm"), tr("Description")};
}

Qt::ItemFlags ZcAlarmTreeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = ZaAlarmTreeModel::flags(index);
    // Only valid indexes in column 0 become checkable.
    if (index.isValid() && index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ZcAlarmTreeModel::cell(const ZcAlarmInstance* instance, int column, int role) const
{
    if (column == 0)
        return role == Qt::CheckStateRole ? QVariant(instance->g_isActive() ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (column) {
    case 1:
        return instance->a_name();
    case 2:
        // An instance without an alarm shows an empty type.
        return instance->alarm() ? instance->alarm()->typeName() : QString();
    case 3: {
        // Recomputed from the current time on each read; an invalid result is shown as "Never".
        const QDateTime next = instance->nextAlarm(ZcTimeSource::now());
        return next.isValid() ? QLocale().toString(next, QLocale::ShortFormat) : tr("Never");
    }
    case 4:
        return instance->description();
    default:
        return QVariant();
    }
}
