#ifndef ZCONELINEDELEGATE_H
#define ZCONELINEDELEGATE_H

#include <QStyledItemDelegate>

// An item delegate whose line-edit editors keep to one line
// (ZcOneLineValidator): a text edited in place is stored as it was shown.
class ZcOneLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ZcOneLineDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

#endif
