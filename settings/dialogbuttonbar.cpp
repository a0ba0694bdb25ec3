/*
 * Paints a button bar plain white: opaque white Base and Window brushes in the active, inactive
 * and disabled groups, then auto-filled.
 */
#include "dialogbuttonbar.h"

#include <QPalette>
#include <QWidget>

void makeWhiteButtonBar(QWidget* bar)
{
    QPalette palette = bar->palette();
    const QBrush white(QColor(255, 255, 255, 255));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, white);
        palette.setBrush(group, QPalette::Window, white);
    }
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
}
