#ifndef ZCTIMEZONESTREEMODEL_H
#define ZCTIMEZONESTREEMODEL_H

#include <QAbstractItemModel>
#include <QVariantList>

class ZcHourpaneSkinInstance;

// The clock's time-zone lines as a flat list of two columns, label and zone.
// It holds no data of its own: it reads the clock's display options, and
// whoever changes their list calls refresh() so no index outlives its line.
class ZcTimezonesTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    ZcTimezonesTreeModel(ZcHourpaneSkinInstance* options, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // Row of the first line with that label (row 0 when there is none).
    QModelIndex indexOf(const QString& label) const;
    // Resets the model after its list changed.
    void refresh();
    void retranslateUi();

private:
    QVariantList header;
    ZcHourpaneSkinInstance* options;
};

#endif
