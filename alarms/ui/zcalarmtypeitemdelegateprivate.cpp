/*
 * Draws the combo's rows as usual, except a row whose text is "-", which becomes a horizontal
 * rule.
 */
#include "zcalarmtypeitemdelegateprivate.h"

#include <QPainter>

ZcAlarmTypeItemDelegatePrivate::ZcAlarmTypeItemDelegatePrivate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void ZcAlarmTypeItemDelegatePrivate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // initStyleOption fills item.text from the index, so this compares the row's display text.
    if (item.text != QLatin1String("-")) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect r = item.rect;
    // Example: a row at top 40 with height 20 has middle 50; the dark line goes at y 50 and the
    // faint one at 51, one pixel further right at both ends.
    const int middle = r.top() + r.height() / 2;
    painter->save();
    painter->setPen(QColor(119, 119, 119, 32));
    painter->drawLine(6, middle + 1, r.width() - 5, middle + 1);
    painter->setPen(QColor(119, 119, 119, 255));
    painter->drawLine(5, middle, r.width() - 6, middle);
    painter->restore();
}
