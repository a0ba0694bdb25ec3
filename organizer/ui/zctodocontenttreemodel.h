#ifndef ZCTODOCONTENTTREEMODEL_H
#define ZCTODOCONTENTTREEMODEL_H

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QVariant>

class QTreeView;
class ZcTodo;

// The to-dos of the manager's current day: number, text and priority.
class ZcTodoContentTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ZcTodoContentTreeModel(QObject* parent = nullptr);

    void setView(QTreeView* view);
    void retranslateUi();
    QModelIndex indexOf(ZcTodo* todo) const;
    // The to-do of an index's row as the manager holds it now; null when gone.
    ZcTodo* todo(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<QVariant> m_headers;
    QIcon m_priorityIcons[3];
    QTreeView* m_view = nullptr;
};

#endif
