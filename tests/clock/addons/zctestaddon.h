#ifndef ZCTESTADDON_H
#define ZCTESTADDON_H

#include "zihourpaneaddon.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QWidget>

#include <memory>

// A minimal add-on for the host's tests. The build gives it its name and
// its two capabilities (TEST_ADDON_NAME, TEST_ADDON_TRAY, TEST_ADDON_CALENDAR);
// with TEST_ADDON_PICTURE_SIDE it is hostile: every paint returns a new square
// picture of that side, whatever its size, and it always asks to be painted.
class ZcTestAddon : public QObject, public ZiHourpaneAddon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZiHourpaneAddon_iid)
    Q_INTERFACES(ZiHourpaneAddon)
public:
    ZcTestAddon();
    ~ZcTestAddon() override;

    ZiHourpaneAddon* createInstance() const override;
    const QString& name() const override { return m_name; }
    const QString& description() const override { return m_description; }
    void setPlacement(ZePlacement placement) override { m_placement = placement; }
    void setDirection(ZeDirection direction) override { m_direction = direction; }
    void setHeight(int height) override;
    void setWidth(int width) override;
    void setSize(const QSize& size) override;
    const QSize& size() const override { return m_size; }
    void setFonts(ZcGlFont*, ZcGlFont*, ZcGlFont*) override {}
    void setPalette(const QColor& primary, const QColor&, const QColor&, const QColor&) override;
    const QImage& paint(bool dropShadow) override;
    bool isForCalendar() const override { return TEST_ADDON_CALENDAR; }
    bool isForTray() const override { return TEST_ADDON_TRAY; }
    const QList<QAction*>& contextMenuActions() const override { return m_actions; }
    void leftButtonMouseClick(int, int) override {}
    bool isSettingsExists() const override { return false; }
    const QWidget& settingsWidget() override;
    bool isUpdateRequied() const override { return m_updateRequired; }

private:
    void resize(const QSize& size);

    QString m_name;
    QString m_description;
    ZePlacement m_placement = TrayPlacement;
    ZeDirection m_direction = HorizontalDirection;
    QSize m_size;
    QColor m_primary;
    QImage m_image;
    QList<QAction*> m_actions;
    std::unique_ptr<QWidget> m_settingsWidget;
    bool m_updateRequired = true;
};

#endif
