/*
 * A flat table model that asks ZcAlarmManager for every row on demand, filtered by m_mask. Each
 * valid index carries its ZcAlarmInstance pointer, which instanceAt reads back. Subclasses supply
 * the header labels and each cell. The labels are stored only by retranslateUi, so columnCount is
 * 0 until it has run.
 */
#include "zaalarmtreemodel.h"

#include "zcalarminstance.h"
#include "zcalarmmanager.h"

ZaAlarmTreeModel::ZaAlarmTreeModel(int mask, QObject* parent)
    : QAbstractItemModel(parent)
    , m_mask(mask)
{
}

ZaAlarmTreeModel::~ZaAlarmTreeModel() = default;

void ZaAlarmTreeModel::retranslateUi()
{
    // columnCount follows this list, so the columns change with the language only through this
    // call.
    m_labels.clear();
    m_labels = headerLabels();
}

ZcAlarmInstance* ZaAlarmTreeModel::instanceAt(const QModelIndex& index)
{
    // Each index made by index() stores the instance as its internal pointer.
    return index.isValid() ? static_cast<ZcAlarmInstance*>(index.internalPointer()) : nullptr;
}

QModelIndex ZaAlarmTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only top-level rows exist.
    if (parent.isValid())
        return QModelIndex();
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->alarmAt(row, m_mask);
    // A row the manager does not return gets an invalid index.
    return instance ? createIndex(row, column, instance) : QModelIndex();
}

QModelIndex ZaAlarmTreeModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZaAlarmTreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ZcAlarmManager::instance()->alarmCount(m_mask);
}

int ZaAlarmTreeModel::columnCount(const QModelIndex&) const
{
    return m_labels.size();
}

QVariant ZaAlarmTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text within the label list is given.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_labels.size())
        return QVariant();
    return m_labels.at(section);
}

Qt::ItemFlags ZaAlarmTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ZaAlarmTreeModel::data(const QModelIndex& index, int role) const
{
    const ZcAlarmInstance* instance = instanceAt(index);
    return instance ? cell(instance, index.column(), role) : QVariant();
}

QModelIndex ZaAlarmTreeModel::indexOfAlarm(const ZcAlarmInstance* instance) const
{
    // The row is whatever the manager's indexOf returns for this mask.
    return index(ZcAlarmManager::instance()->indexOf(instance, m_mask), 0);
}
