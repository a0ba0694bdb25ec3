#ifndef ZCTAGTREEMODEL_H
#define ZCTAGTREEMODEL_H

#include <QAbstractItemModel>
#include <QList>
#include <QVariant>

struct ZsNoteTag;

// The tags of one list of the note manager with the number of entries each.
class ZcTagTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ZcTagTreeModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int entrySet() const { return m_entrySet; }
    void setEntrySet(int set);
    void retranslate();
    QModelIndex indexOfTag(const QString& name) const;
    // The tag of an index's row as the manager holds it now; null when gone.
    ZsNoteTag* tag(const QModelIndex& index) const;

private:
    QList<QVariant> headers;
    int m_entrySet = 3;
};

#endif
