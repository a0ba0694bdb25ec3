/*
 * Factory functions the settings forms build their pages from: actions with lazily loaded icons,
 * rows and columns of layouts, spacers, flat group boxes, tool bars and empty pages. Each returns
 * a newly made object, and the layout or widget it is placed in then owns it. Rows and columns
 * share spacing 6, so pages built from them line up.
 */
#include "pageformhelpers.h"

#include "zclazyiconengine.h"
#include "zcpicturelabel.h"
#include "zcwraprowlayout.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

namespace PageForm {

QAction* newAction(QObject* parent, const char* name, const char* icon, bool checkable)
{
    QAction* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    // A null icon leaves the action without one; a given resource path is loaded lazily.
    if (icon)
        action->setIcon(ZcLazyIconEngine::icon(QString::fromLatin1(icon)));
    action->setCheckable(checkable);
    return action;
}

QHBoxLayout* rowLayout()
{
    QHBoxLayout* row = new QHBoxLayout();
    row->setSpacing(6);
    return row;
}

QHBoxLayout* indentedRow()
{
    QHBoxLayout* row = rowLayout();
    QMargins margins = row->contentsMargins();
    // Only the left margin changes, to 20, so the row sits indented under its heading; the other
    // margins are kept.
    margins.setLeft(20);
    row->setContentsMargins(margins);
    return row;
}

QLabel* iconLabel(QWidget* parent, const char* picture)
{
    // The numbering of the labels' object names starts at 3 and is shared by every call on every
    // page, so the first label made is label_3 and the next is label_4.
    static int count = 3;
    QLabel* label = new ZcPictureLabel(QString::fromLatin1(picture), QSize(28, 28), parent);
    label->setObjectName(QStringLiteral("label_%1").arg(count++));
    return label;
}

QSpacerItem* horizontalSpacer(QSizePolicy::Policy policy, int width)
{
    return new QSpacerItem(width, 20, policy, QSizePolicy::Minimum);
}

QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QHBoxLayout* iconRow(QWidget* parent, const char* picture, QWidget* control)
{
    QHBoxLayout* row = rowLayout();
    row->addWidget(iconLabel(parent, picture));
    row->addWidget(control);
    return row;
}

ZcWrapRowLayout* wrapColumns(const QList<QList<QLayout*>>& columns)
{
    auto* row = new ZcWrapRowLayout;
    row->setSpacing(6);
    for (const QList<QLayout*>& rows : columns) {
        auto* column = new QVBoxLayout;
        column->setSpacing(6);
        for (QLayout* cell : rows)
            column->addLayout(cell);
        // The stretch keeps each column's cells at the top when a neighbouring column is taller.
        column->addStretch();
        row->addLayout(column);
    }
    return row;
}

QGroupBox* pageGroupBox(QWidget* parent, const char* name)
{
    QGroupBox* box = named(new QGroupBox(parent), name);
    box->setFlat(true);
    return box;
}

void setTitleWeights(QGroupBox* box)
{
    QFont bold = box->font();
    bold.setWeight(QFont::Bold);
    box->setFont(bold);
    // findChildren searches recursively, so every descendant widget gets Normal weight set
    // explicitly and no longer takes the bold from the box.
    const QList<QWidget*> children = box->findChildren<QWidget*>();
    for (QWidget* child : children) {
        QFont normal = child->font();
        normal.setWeight(QFont::Normal);
        child->setFont(normal);
    }
}

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    return named(new QCheckBox(parent), name);
}

QWidget* emptyPage(const char* name)
{
    QWidget* page = named(new QWidget(), name);
    QVBoxLayout* layout = boxLayout<QVBoxLayout>(page, 0, 0);
    layout->setObjectName(QStringLiteral("%1Layout").arg(QLatin1String(name)));
    return page;
}

QToolBar* pageToolBar(const QList<QAction*>& actions)
{
    QToolBar* bar = new QToolBar();
    bar->setIconSize(QSize(48, 48));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (QAction* action : actions) {
        if (action)
            bar->addAction(action);
        else
            bar->addSeparator();
    }
    return bar;
}

}
