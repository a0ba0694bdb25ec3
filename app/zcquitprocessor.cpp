/*
 * Ties the hour-pane clock's stop to aboutToQuit, which is emitted before the event loop's exec
 * returns.
 */
#include "zcquitprocessor.h"

#include "zchourpanewidget.h"

#include <QCoreApplication>

ZcQuitProcessor::ZcQuitProcessor() : QObject(nullptr)
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ZcQuitProcessor::onAboutToQuit);
}

void ZcQuitProcessor::onAboutToQuit()
{
    ZcHourpaneWidget::instance()->stopClock();
}
