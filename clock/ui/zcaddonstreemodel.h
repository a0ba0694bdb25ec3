#ifndef ZCADDONSTREEMODEL_H
#define ZCADDONSTREEMODEL_H

#include <QAbstractItemModel>
#include <QVariantList>

class ZcAddonManager;
class ZiHourpaneAddon;

// The add-on host's taskbar list as a three-column table: active, name,
// description. Every answer is read from the host when it is asked.
class ZcAddonsTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ZcAddonsTreeModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void retranslateUi();
    QModelIndex indexOf(ZiHourpaneAddon* addon) const;

    // The host the model reads; the process-wide one unless set.
    ZcAddonManager* addonManager() const;
    void setAddonManager(ZcAddonManager* manager);

    static ZiHourpaneAddon* addonAt(const QModelIndex& index);

private:
    QVariantList m_headers;
    ZcAddonManager* m_manager = nullptr;
};

#endif
