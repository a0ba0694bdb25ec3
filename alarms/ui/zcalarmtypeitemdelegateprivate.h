#ifndef ZCALARMTYPEITEMDELEGATEPRIVATE_H
#define ZCALARMTYPEITEMDELEGATEPRIVATE_H

#include <QStyledItemDelegate>

// Paints the alarm kind combo's rows; the row "-" as a thin separator line.
class ZcAlarmTypeItemDelegatePrivate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ZcAlarmTypeItemDelegatePrivate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
