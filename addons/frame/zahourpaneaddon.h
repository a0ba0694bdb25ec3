#ifndef ZAHOURPANEADDON_H
#define ZAHOURPANEADDON_H

#include "zihourpaneaddon.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QPainter;

// What the add-ons share: the interface's answers, the sizing rules, the
// update timer and the frame of the painting. An add-on gives its sizes, its
// picture and, for the gauges, a sample taken before a pending repaint.
// Everything runs on the host's GUI thread.
class ZaHourpaneAddon : public QObject, public ZiHourpaneAddon
{
    Q_OBJECT
    Q_INTERFACES(ZiHourpaneAddon)

public:
    ZaHourpaneAddon(const QString& name, const QString& description, int updateMsecs, bool updateRequired);
    ~ZaHourpaneAddon() override;

    const QString& name() const override { return m_name; }
    const QString& description() const override { return m_description; }
    void setPlacement(ZePlacement placement) override { m_placement = placement; }
    void setDirection(ZeDirection direction) override { m_direction = direction; }
    void setHeight(int height) override;
    void setWidth(int width) override;
    void setSize(const QSize& size) override;
    const QSize& size() const override { return m_size; }
    void setFonts(ZcGlFont* smallFont, ZcGlFont* smallMiniFont, ZcGlFont* addonFont) override;
    void setPalette(const QColor& primary, const QColor& secondary, const QColor& additional,
                    const QColor& shadow) override;
    const QImage& paint(bool dropShadow) override;
    bool isForCalendar() const override { return true; }
    bool isForTray() const override { return true; }
    const QList<QAction*>& contextMenuActions() const override { return m_actions; }
    void leftButtonMouseClick(int, int) override {}
    bool isSettingsExists() const override { return false; }
    const QWidget& settingsWidget() override { return m_settingsWidget; }
    bool isUpdateRequied() const override;

protected:
    // The width for the remembered height (horizontal taskbar).
    virtual int calculateWidth() const = 0;
    // The height for the remembered width (vertical taskbar).
    virtual int calculateHeight() const = 0;
    // The picture's size in a calendar slot of the given size.
    virtual QSize calendarSize(const QSize& slot) const = 0;
    // The height the add-on accepts on a horizontal taskbar.
    virtual int limitHeight(int height) const { return height; }
    // Called by paint while an update is pending, before drawing.
    virtual void takeSample() {}
    // Draws the picture on the cleared image.
    virtual void drawPicture(QPainter& painter, bool dropShadow) = 0;

    int rememberedWidth() const { return m_width.value_or(0); }
    int rememberedHeight() const { return m_height.value_or(0); }
    ZcGlFont* font(int index) const { return m_fonts[index]; }
    const QColor& primaryColor() const { return m_primary; }
    QColor& shadowColor() { return m_shadow; }

private:
    void resizeImage(const QSize& size);

    QString m_name;
    QString m_description;
    ZePlacement m_placement = TrayPlacement;
    ZeDirection m_direction = HorizontalDirection;
    std::optional<int> m_width;
    std::optional<int> m_height;
    QSize m_size;
    ZcGlFont* m_fonts[3] = {nullptr, nullptr, nullptr};
    QColor m_primary;
    QColor m_secondary;
    QColor m_special;
    QColor m_shadow;
    QImage m_image;
    QWidget m_settingsWidget;
    QList<QAction*> m_actions;
    // The update flag is set at each whole interval since construction, as a
    // repeating timer would set it, but read from the clock when asked, so an
    // add-on wakes nothing while no one draws it.
    bool m_updateRequired;
    const qint64 m_updateMsecs;
    QElapsedTimer m_age;
    qint64 m_clearedInterval = 0;
};

#endif
