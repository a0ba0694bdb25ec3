#ifndef ZCNOTEDATEDELEGATE_H
#define ZCNOTEDATEDELEGATE_H

#include <QFont>
#include <QLocale>
#include <QStyledItemDelegate>

class QStyle;

// The date and time column of the notes list. Drawn as any item; the height
// it asks of its row is one line beside the icon, the same for every row in
// one font, so the style measures it once instead of once per row.
class ZcNoteDateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ZcNoteDateDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool measuredFor(const QStyleOptionViewItem& option) const;

    mutable int m_height = -1;
    mutable QFont m_font;
    mutable QLocale m_locale;
    mutable QSize m_decorationSize;
    mutable int m_decorationPosition = 0;
    mutable const QStyle* m_style = nullptr;
};

#endif
