/*
 * Gives each line-edit editor an item view creates a one-line validator, so breaks typed or pasted
 * while editing in place become spaces before the model stores the text.
 */
#include "zconelinedelegate.h"

#include "zconelinevalidator.h"

#include <QLineEdit>

ZcOneLineDelegate::ZcOneLineDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* ZcOneLineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Editors of other kinds, and line edits that already have a validator, are returned
    // unchanged.
    if (line && !line->validator())
        line->setValidator(new ZcOneLineValidator(line));
    return editor;
}
