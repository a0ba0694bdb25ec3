/*
 * Answers size queries for the notes list's date column. A row-height query, with no width set, is
 * answered from one cached measurement. That measurement is redone only when the font, locale,
 * decoration size or position, or style differ from the last one. Width queries go to the base
 * class for each item.
 */
#include "zcnotedatedelegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace {
const QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
}

ZcNoteDateDelegate::ZcNoteDateDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// m_height stays -1 until the first measurement, so the first query always measures.
bool ZcNoteDateDelegate::measuredFor(const QStyleOptionViewItem& option) const
{
    return m_height >= 0 && option.font == m_font && option.locale == m_locale
        && option.decorationSize == m_decorationSize && option.decorationPosition == m_decorationPosition
        && styleOf(option) == m_style;
}

QSize ZcNoteDateDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A tree asking a row's height leaves the width open (-1); a column's
    // width (its handle double-clicked) is measured for the row's own text.
    if (option.rect.width() >= 0)
        return QStyledItemDelegate::sizeHint(option, index);
    if (!measuredFor(option)) {
        m_height = QStyledItemDelegate::sizeHint(option, index).height();
        m_font = option.font;
        m_locale = option.locale;
        m_decorationSize = option.decorationSize;
        m_decorationPosition = option.decorationPosition;
        m_style = styleOf(option);
    }
    return QSize(0, m_height);
}
