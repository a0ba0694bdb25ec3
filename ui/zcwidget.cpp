/*
 * Turns language-change events into retranslateUi() signals and does not pass them on to QWidget.
 */
#include "zcwidget.h"

#include <QEvent>

ZcWidget::ZcWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
}

void ZcWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        emit retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}
