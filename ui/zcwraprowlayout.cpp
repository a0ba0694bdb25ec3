/*
 * Packs visible items left to right by size hint and starts a new line below when the next item
 * would overflow the width. arrange both measures and places, so heightForWidth and setGeometry
 * share one line-breaking rule. finishLine makes each line as tall as its tallest item. The layout
 * owns its items and deletes them when it is destroyed.
 */
#include "zcwraprowlayout.h"

#include <QWidget>

ZcWrapRowLayout::ZcWrapRowLayout(QWidget* parent)
    : QLayout(parent)
{
}

ZcWrapRowLayout::~ZcWrapRowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ZcWrapRowLayout::addLayout(QLayout* layout, Qt::Alignment alignment)
{
    addChildLayout(layout);
    // The alignment is kept on the child item, where arrange looks for Qt::AlignRight.
    layout->setAlignment(alignment);
    addItem(layout);
}

void ZcWrapRowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int ZcWrapRowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* ZcWrapRowLayout::itemAt(int index) const
{
    // QList::value gives nullptr past the end, as callers walking itemAt expect.
    return m_items.value(index);
}

QLayoutItem* ZcWrapRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations ZcWrapRowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool ZcWrapRowLayout::hasHeightForWidth() const
{
    return true;
}

int ZcWrapRowLayout::heightForWidth(int width) const
{
    // Measuring reads only the width and top of the rect, so a zero height is enough.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize ZcWrapRowLayout::minimumSize() const
{
    QSize least(0, 0);
    // Takes the widest and tallest minimum of any single item, since each item can sit on a line
    // of its own.
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ZcWrapRowLayout::sizeHint() const
{
    // All in one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes only between items, so hints 40 and 60 wide with spacing 6 give 106.
        width += (width ? spacing() : 0) + hint.width();
        height = qMax(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void ZcWrapRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int ZcWrapRowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = qMax(0, spacing());
    int top = area.top();
    QList<QLayoutItem*> line;
    int lineWidth = 0;
    // As wide as it asks, or the line, but never less than it needs.
    const auto widthOf = [&](const QLayoutItem* item) {
        return qMax(item->minimumSize().width(), qMin(item->sizeHint().width(), area.width()));
    };
    const auto heightOf = [&](const QLayoutItem* item) {
        return item->hasHeightForWidth() ? item->heightForWidth(widthOf(item)) : item->sizeHint().height();
    };
    const auto finishLine = [&] {
        int lineHeight = 0;
        for (const QLayoutItem* item : line)
            lineHeight = qMax(lineHeight, heightOf(item));
        if (place) {
            // What is left of the line goes before the first right-aligned item.
            int left = area.left();
            bool pushed = false;
            for (QLayoutItem* item : line) {
                if (!pushed && (item->alignment() & Qt::AlignRight)) {
                    // The leftover width is added once, before the first right-aligned item, so
                    // that item and every later one shift right together.
                    left += qMax(0, area.width() - lineWidth);
                    pushed = true;
                }
                const int width = widthOf(item);
                const int height = heightOf(item);
                // Items are centred in their line, so a 20-high item in a 30-high line sits 5
                // below the line's top.
                item->setGeometry(QRect(left, top + (lineHeight - height) / 2, width, height));
                left += width + gap;
            }
        }
        top += lineHeight + gap;
        line.clear();
        lineWidth = 0;
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        // Lines break by size hint, but the first item of a line is always taken even if it is
        // wider than the area. Widths 50, 40 and 30 in 100 with a gap of 4 give lines of 50+40 and
        // 30.
        if (!line.isEmpty() && lineWidth + gap + width > area.width())
            finishLine();
        lineWidth += (line.isEmpty() ? 0 : gap) + width;
        line << item;
    }
    if (!line.isEmpty())
        finishLine();
    const QMargins margins = contentsMargins();
    return qMax(0, top - gap - area.top()) + margins.top() + margins.bottom();
}
