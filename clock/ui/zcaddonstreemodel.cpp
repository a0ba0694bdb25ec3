/*
 * Presents the add-on host's list as a flat, one-level table whose rows are the host's add-ons in
 * the host's order. Nothing is cached but the captions: index() stores the add-on pointer in each
 * index, and data(), rowCount() and the check state are asked of the host on every call. Swapping
 * the host goes through a model reset; changes inside the host are not signalled from here, so
 * views see them only when they ask again.
 */
#include "zcaddonstreemodel.h"

#include "zcaddonmanager.h"
#include "zihourpaneaddon.h"

ZcAddonsTreeModel::ZcAddonsTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // Fills the captions before any view asks for columnCount, which is their count.
    retranslateUi();
}

ZcAddonManager* ZcAddonsTreeModel::addonManager() const
{
    return m_manager ? m_manager : ZcAddonManager::instance();
}

void ZcAddonsTreeModel::setAddonManager(ZcAddonManager* manager)
{
    // The reset makes views drop indexes that carry pointers into the previous host's add-ons.
    beginResetModel();
    m_manager = manager;
    endResetModel();
}

ZiHourpaneAddon* ZcAddonsTreeModel::addonAt(const QModelIndex& index)
{
    // The pointer is the one index() put into the index; an invalid index gives nullptr.
    return index.isValid() ? static_cast<ZiHourpaneAddon*>(index.internalPointer()) : nullptr;
}

QModelIndex ZcAddonsTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only top-level rows exist, and the column bound comes from the captions.
    if (parent.isValid() || column < 0 || column >= m_headers.size())
        return QModelIndex();
    ZiHourpaneAddon* addon = addonManager()->at(row);
    // A row the host has no add-on for yields an invalid index instead of one with a null pointer.
    return addon ? createIndex(row, column, addon) : QModelIndex();
}

QModelIndex ZcAddonsTreeModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZcAddonsTreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : addonManager()->count();
}

int ZcAddonsTreeModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant ZcAddonsTreeModel::data(const QModelIndex& index, int role) const
{
    ZiHourpaneAddon* addon = addonAt(index);
    if (!addon)
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return addonManager()->isActive(addon) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        if (index.column() == 1)
            return addon->name();
        if (index.column() == 2)
            return addon->description();
    }
    return QVariant();
}

QVariant ZcAddonsTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags ZcAddonsTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void ZcAddonsTreeModel::retranslateUi()
{
    // Clearing first keeps a repeated call from adding a second set of captions.
    m_headers.clear();
    m_headers << tr("Active") << tr("Add-on") << tr("Description");
    // ZcAddonsTreeView listens for this signal to refit its columns to the new captions' widths.
    emit headerDataChanged(Qt::Horizontal, 0, m_headers.size() - 1);
}

QModelIndex ZcAddonsTreeModel::indexOf(ZiHourpaneAddon* addon) const
{
    // Always points at the check box column of the add-on's row.
    return index(addonManager()->indexOf(addon), 0);
}
