#ifndef ZCTODOCONTENTTREEMODEL_H
#define ZCTODOCONTENTTREEMODEL_H

#include "zaflatlistmodel.h"

#include <QIcon>

class QTreeView;
class ZcTodo;

// The to-dos of the manager's current day: number, text and priority.
class ZcTodoContentTreeModel : public ZaFlatListModel
{
    Q_OBJECT

public:
    explicit ZcTodoContentTreeModel(QObject* parent = nullptr);

    void setView(QTreeView* view);
    void retranslateUi();
    QModelIndex indexOf(ZcTodo* todo) const;
    // The to-do of an index's row as the manager holds it now; null when gone.
    ZcTodo* todo(const QModelIndex& index) const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    void* rowRecord(int row) const override;
    int recordCount() const override;

private:
    QIcon m_priorityIcons[3];
    QTreeView* m_view = nullptr;
};

#endif
