/*
 * Holds the single clock widget, made on the first call to instance() and kept for the process,
 * with its settings. startClock and stopClock set the running flag and always return true. setSkin
 * stores the name, then calls updateSkinWidth, whose body here is empty.
 */
#include "zchourpanewidget.h"

ZcHourpaneWidget* ZcHourpaneWidget::instance()
{
    static ZcHourpaneWidget* widget = nullptr;
    if (!widget)
        widget = new ZcHourpaneWidget;
    return widget;
}

ZcHourpaneWidget::ZcHourpaneWidget() : QWidget(nullptr) {}

bool ZcHourpaneWidget::startClock()
{
    m_running = true;
    return true;
}

bool ZcHourpaneWidget::stopClock()
{
    m_running = false;
    return true;
}

void ZcHourpaneWidget::setSkin(const QString& name)
{
    m_skinName = name;
    updateSkinWidth();
}

void ZcHourpaneWidget::setContextMenu(QMenu* menu) { m_contextMenu = menu; }

void ZcHourpaneWidget::setPopup(QWidget* popup) { m_popup = popup; }

void ZcHourpaneWidget::updateSkinWidth() {}
