#include "zctagtreemodel.h"

#include "zcnotemanager.h"
#include "zsnotetag.h"

ZcTagTreeModel::ZcTagTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
{
    retranslate();
}

void ZcTagTreeModel::retranslate()
{
    headers = {tr("Tags")};
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void ZcTagTreeModel::setEntrySet(int set)
{
    m_entrySet = set;
}

ZsNoteTag* ZcTagTreeModel::tag(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return ZcNoteManager::instance()->tagAt(index.row(), m_entrySet);
}

QModelIndex ZcTagTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0)
        return QModelIndex();
    ZsNoteTag* found = ZcNoteManager::instance()->tagAt(row, m_entrySet);
    return found ? createIndex(row, column, found) : QModelIndex();
}

QModelIndex ZcTagTreeModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZcTagTreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ZcNoteManager::instance()->tagCount(m_entrySet);
}

int ZcTagTreeModel::columnCount(const QModelIndex&) const
{
    return headers.size();
}

QVariant ZcTagTreeModel::data(const QModelIndex& index, int role) const
{
    const ZsNoteTag* found = tag(index);
    if (!found || role != Qt::DisplayRole || index.column() != 0)
        return QVariant();
    return QStringLiteral("%1 (%2)").arg(found->name).arg(found->entryPks.size());
}

QVariant ZcTagTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers.size())
        return headers.at(section);
    return QVariant();
}

Qt::ItemFlags ZcTagTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QModelIndex ZcTagTreeModel::indexOfTag(const QString& name) const
{
    return index(ZcNoteManager::instance()->indexOfTag(name, m_entrySet), 0);
}
