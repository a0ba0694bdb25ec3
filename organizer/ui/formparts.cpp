/*
 * Builds small layout and widget parts that the organizer's forms reuse. Each helper creates or
 * configures what it is given and returns it, with no state kept between calls. setUpWrappedList
 * builds on setUpFlatList.
 */
#include "formparts.h"

#include "zcdialogbuttonbar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

QVBoxLayout* formColumn(QWidget* form, const char* name, int spacing, int margin)
{
    // With a form, the layout is installed on it. Without one, it stays free, to be nested in
    // another layout.
    QVBoxLayout* layout = form ? new QVBoxLayout(form) : new QVBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

QGridLayout* formGrid(const char* name, int spacing, int margin)
{
    QGridLayout* grid = new QGridLayout();
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(spacing);
    grid->setContentsMargins(margin, margin, margin, margin);
    return grid;
}

QToolBar* pageToolBar(QWidget* page)
{
    QToolBar* bar = new QToolBar(page);
    bar->setIconSize(QSize(48, 48));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The page must already have a QVBoxLayout, because the cast is not checked. Index 0 puts the
    // bar above everything added before it.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, bar);
    return bar;
}

QLabel* pictureLabel(QWidget* parent, const char* name, const char* picture, const QSize& size)
{
    QLabel* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Fixed to the given size, whatever the picture's own size is.
    label->setFixedSize(size);
    label->setPixmap(QPixmap(QLatin1String(picture)));
    return label;
}

void setUpFlatList(QTreeView* view)
{
    view->setAllColumnsShowFocus(true);
    view->setAlternatingRowColors(true);
    view->setIndentation(0);
    view->setItemsExpandable(false);
    view->setRootIsDecorated(false);
}

void setUpWrappedList(QTreeView* view)
{
    setUpFlatList(view);
    view->setWordWrap(true);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Wrapped rows can differ in height, so both directions scroll per pixel rather than per row.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void addButtonStrip(QWidget* dialog, QBoxLayout* layout, QPushButton** ok, QPushButton** cancel)
{
    // The footer is built by ZcDialogButtonBar: a stretch first, then the OK and Cancel buttons in
    // that order.
    ZcDialogButtonBar* bar = new ZcDialogButtonBar(dialog, layout);
    bar->addStretch(40);
    *ok = bar->addPushButton(QStringLiteral("okPushButton"));
    *cancel = bar->addPushButton(QStringLiteral("cancelPushButton"));
}
