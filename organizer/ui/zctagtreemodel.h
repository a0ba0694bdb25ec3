#ifndef ZCTAGTREEMODEL_H
#define ZCTAGTREEMODEL_H

#include "zaflatlistmodel.h"

struct ZsNoteTag;

// The tags of one list of the note manager with the number of entries each.
class ZcTagTreeModel : public ZaFlatListModel
{
    Q_OBJECT

public:
    explicit ZcTagTreeModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int entrySet() const { return m_entrySet; }
    void setEntrySet(int set);
    void retranslate();
    QModelIndex indexOfTag(const QString& name) const;
    // The tag of an index's row as the manager holds it now; null when gone.
    ZsNoteTag* tag(const QModelIndex& index) const;

protected:
    void* rowRecord(int row) const override;
    int recordCount() const override;

private:
    int m_entrySet = 3;
};

#endif
