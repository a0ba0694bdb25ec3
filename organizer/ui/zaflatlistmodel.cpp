/*
 * Presents a subclass's list as a flat table. Rows come from recordCount() and rowRecord(),
 * columns from the header list, and each valid index stores its row's record as its internal
 * pointer. Nothing is cached, so after the list changes refresh() moves the persistent indexes.
 */
#include "zaflatlistmodel.h"

ZaFlatListModel::ZaFlatListModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

void ZaFlatListModel::setHeaders(const QList<QVariant>& headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, m_headers.size() - 1);
}

void ZaFlatListModel::refresh()
{
    emit layoutAboutToBeChanged();
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex& old : kept)
        moved << index(old.row(), old.column());
    changePersistentIndexList(kept, moved);
    emit layoutChanged();
}

void* ZaFlatListModel::record(const QModelIndex& index) const
{
    // An index from another model, or one whose row has since vanished, yields null.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return rowRecord(index.row());
}

QModelIndex ZaFlatListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= m_headers.size())
        return QModelIndex();
    void* found = rowRecord(row);
    // A row the subclass no longer has gives an invalid index rather than one with a null record.
    return found ? createIndex(row, column, found) : QModelIndex();
}

QModelIndex ZaFlatListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZaFlatListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : recordCount();
}

int ZaFlatListModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant ZaFlatListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags ZaFlatListModel::flags(const QModelIndex& index) const
{
    return record(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
