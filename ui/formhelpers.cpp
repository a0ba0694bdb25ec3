#include "formhelpers.h"

#include <QComboBox>
#include <QWidget>
#include <QLayout>
#include <QLineEdit>
#include <QValidator>

bool isFormAcceptable(QObject* root)
{
    const QObjectList children = root->children();
    for (QObject* child : children) {
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            if (edit->isEnabled() && edit->validator()) {
                int pos = 0;
                QString text = edit->text();
                const QValidator::State state = edit->validator()->validate(text, pos);
                edit->setCursorPosition(pos);
                if (state != QValidator::Acceptable)
                    return false;
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            if (combo->isEnabled() && combo->validator()) {
                int pos = 0;
                QString text = combo->currentText();
                if (combo->validator()->validate(text, pos) != QValidator::Acceptable)
                    return false;
            }
        }
        if (!isFormAcceptable(child))
            return false;
    }
    return true;
}

QIcon iconFromFiles(const QString& file1, const QString& file2)
{
    QIcon icon;
    icon.addFile(file1, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(file2, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        else if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
}

void deleteChildrenLater(QObject* object)
{
    const QObjectList children = object->children();
    for (QObject* child : children) {
        child->deleteLater();
        deleteChildrenLater(child);
    }
}

void fillBackground(QWidget* widget, const QColor& window, const QColor& base)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, base);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFittingFixedSize(QWidget* widget, const QSize& designed)
{
    QSize size = designed;
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        size = size.expandedTo(layout->totalMinimumSize());
    }
    widget->setFixedSize(size);
}
