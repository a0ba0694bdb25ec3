#ifndef ZAALARMTREEMODEL_H
#define ZAALARMTREEMODEL_H

#include <QAbstractItemModel>
#include <QStringList>

class ZcAlarmInstance;

// A flat, read-only list of the alarm manager's instances of one category.
// Every row and cell is asked of the manager when the view asks; no change
// is ever notified, so the view is made to re-read its rows by its owner.
class ZaAlarmTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    ZaAlarmTreeModel(int mask, QObject* parent);
    ~ZaAlarmTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The header labels again, in the current language.
    void retranslateUi();
    // The instance's row (the first row when it is not listed), column 0.
    QModelIndex indexOfAlarm(const ZcAlarmInstance* instance) const;
    int mask() const { return m_mask; }

    // The instance an index of any of these models carries.
    static ZcAlarmInstance* instanceAt(const QModelIndex& index);

protected:
    virtual QStringList headerLabels() const = 0;
    virtual QVariant cell(const ZcAlarmInstance* instance, int column, int role) const = 0;

private:
    int m_mask;
    QStringList m_labels;
};

#endif
