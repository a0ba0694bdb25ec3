#ifndef ADDONSTUB_H
#define ADDONSTUB_H

#include "zihourpaneaddon.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

// The part of a taskbar add-on the clock tests do not watch: a named tray
// add-on without menu or settings. The derived test add-on sets m_size and
// paints into m_image.
class AddonStub : public ZiHourpaneAddon
{
public:
    explicit AddonStub(const QString& name)
        : m_name(name)
    {
    }

    const QString& name() const override { return m_name; }
    const QString& description() const override { return m_name; }
    void setPlacement(ZePlacement) override {}
    void setSize(const QSize&) override {}
    const QSize& size() const override { return m_size; }
    bool isForCalendar() const override { return false; }
    bool isForTray() const override { return true; }
    const QList<QAction*>& contextMenuActions() const override { return m_actions; }
    void leftButtonMouseClick(int, int) override {}
    bool isSettingsExists() const override { return false; }
    const QWidget& settingsWidget() override { return m_widget; }

protected:
    QString m_name;
    QSize m_size;
    QImage m_image;

private:
    QList<QAction*> m_actions;
    QWidget m_widget;
};

#endif
