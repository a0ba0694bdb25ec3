/*
 * Presents one list of the note manager's tags as a one-column flat model. Each row is fetched
 * from the manager by row number and the list chosen by the entry set, so the model keeps no
 * copies and answers from the manager's current state each time it is asked.
 */
#include "zctagtreemodel.h"

#include "zcnotemanager.h"
#include "zsnotetag.h"

ZcTagTreeModel::ZcTagTreeModel(QObject* parent)
    : ZaFlatListModel(parent)
{
    retranslate();
}

void ZcTagTreeModel::retranslate()
{
    setHeaders({tr("Tags")});
}

void ZcTagTreeModel::setEntrySet(int set)
{
    m_entrySet = set;
}

void* ZcTagTreeModel::rowRecord(int row) const
{
    return ZcNoteManager::instance()->tagAt(row, m_entrySet);
}

int ZcTagTreeModel::recordCount() const
{
    return ZcNoteManager::instance()->tagCount(m_entrySet);
}

ZsNoteTag* ZcTagTreeModel::tag(const QModelIndex& index) const
{
    return static_cast<ZsNoteTag*>(record(index));
}

QVariant ZcTagTreeModel::data(const QModelIndex& index, int role) const
{
    const ZsNoteTag* found = tag(index);
    if (!found || role != Qt::DisplayRole || index.column() != 0)
        return QVariant();
    // Shows the tag name with its entry count: a tag "work" holding four entry keys reads "work
    // (4)".
    return QStringLiteral("%1 (%2)").arg(found->name, QString::number(found->entryPks.size()));
}

QModelIndex ZcTagTreeModel::indexOfTag(const QString& name) const
{
    return index(ZcNoteManager::instance()->indexOfTag(name, m_entrySet), 0);
}
