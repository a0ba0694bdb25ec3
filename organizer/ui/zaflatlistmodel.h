#ifndef ZAFLATLISTMODEL_H
#define ZAFLATLISTMODEL_H

#include <QAbstractItemModel>
#include <QList>
#include <QVariant>

// A flat table over one of a manager's lists: rows are looked up in the
// manager whenever the view asks; each index carries its row's record.
class ZaFlatListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ZaFlatListModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the views that the manager's list changed: they lay their rows
    // out again when next shown, and kept indexes (current, selected) stay
    // on their rows while those rows exist.
    void refresh();

protected:
    // The record of a row as the manager holds it now; null outside the list.
    virtual void* rowRecord(int row) const = 0;
    virtual int recordCount() const = 0;
    // The record behind an index of this model; null when its row is gone.
    void* record(const QModelIndex& index) const;
    void setHeaders(const QList<QVariant>& headers);

private:
    QList<QVariant> m_headers;
};

#endif
