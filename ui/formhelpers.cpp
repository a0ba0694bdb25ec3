#include "formhelpers.h"

#include "zcfixedsizefitter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTreeView>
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
    ZcFixedSizeFitter::fit(widget, designed);
}

int headerCaptionWidth(const QHeaderView* header, int section)
{
    const QAbstractItemModel* model = header->model();
    if (!model)
        return 0;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.section = section;
    option.text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    option.icon = qvariant_cast<QIcon>(model->headerData(section, header->orientation(), Qt::DecorationRole));
    const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    int width = size.width();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        width += size.height() + header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    return width;
}

void setFittingColumnWidths(QTreeView* view, const QList<QPair<int, int>>& designed)
{
    QHeaderView* header = view->header();
    int last = header->count() - 1;
    while (last >= 0 && header->isSectionHidden(header->logicalIndex(last)))
        --last;
    const int stretched = header->stretchLastSection() && last >= 0 ? header->logicalIndex(last) : -1;
    int others = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || section == stretched)
            continue;
        int width = header->defaultSectionSize();
        for (const auto& column : designed) {
            if (column.first == section)
                width = column.second;
        }
        view->setColumnWidth(section, qMax(width, headerCaptionWidth(header, section)));
        others += header->sectionSize(section);
    }
    if (stretched >= 0) {
        int scrollBar = 0;
        if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
        view->setMinimumWidth(others + headerCaptionWidth(header, stretched) + scrollBar + 2 * view->frameWidth());
    }
}
