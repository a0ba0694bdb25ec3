#include "formparts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

QVBoxLayout* formColumn(QWidget* form, const char* name, int spacing, int margin)
{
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

QLabel* pictureLabel(QWidget* parent, const char* name, const char* picture, const QSize& size)
{
    QLabel* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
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
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void addButtonStrip(QWidget* dialog, QBoxLayout* layout, QPushButton** ok, QPushButton** cancel)
{
    QFrame* line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumSize(0, 1);
    line->setMaximumSize(16777215, 1);
    layout->addWidget(line);

    QWidget* strip = new QWidget(dialog);
    strip->setObjectName(QStringLiteral("widget"));
    QPalette palette = strip->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Window, Qt::white);
    }
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
    QHBoxLayout* row = new QHBoxLayout(strip);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(11, 11, 11, 11);
    row->addStretch(1);
    *ok = new QPushButton(strip);
    (*ok)->setObjectName(QStringLiteral("okPushButton"));
    row->addWidget(*ok);
    *cancel = new QPushButton(strip);
    (*cancel)->setObjectName(QStringLiteral("cancelPushButton"));
    row->addWidget(*cancel);
    layout->addWidget(strip);
}
