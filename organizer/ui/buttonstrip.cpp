/*
 * Builds a dialog's footer at the end of the given layout: a separator line, then a white strip.
 * The strip's row holds a stretch and then the two buttons, which are made here and handed back
 * through ok and cancel.
 */
#include "buttonstrip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void addButtonStrip(QWidget* dialog, QBoxLayout* layout, QPushButton** ok, QPushButton** cancel)
{
    QFrame* line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMinimumSize(0, 1);
    // 16777215 is Qt's widget size maximum, so only the height is pinned to one pixel.
    line->setMaximumSize(16777215, 1);
    layout->addWidget(line);

    QWidget* strip = new QWidget(dialog);
    strip->setObjectName(QStringLiteral("widget"));
    QPalette palette = strip->palette();
    // Sets all three colour groups, so the strip stays white while the dialog is inactive or
    // disabled. autoFillBackground makes the Window colour paint.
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
