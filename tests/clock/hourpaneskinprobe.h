#ifndef HOURPANESKINPROBE_H
#define HOURPANESKINPROBE_H

#include "zcglfont.h"
#include "zchourpaneskin.h"
#include "zihourpaneaddon.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

// A taskbar add-on that records what the skin tells it. In placement 1 its
// picture is twice as wide as high (horizontal) or half as high as wide
// (vertical).
class FakeAddon : public ZiHourpaneAddon
{
public:
    explicit FakeAddon(const QString& name = QStringLiteral("fake"))
        : m_name(name)
    {
    }

    ZiHourpaneAddon* createInstance() const override { return new FakeAddon(m_name); }
    const QString& name() const override { return m_name; }
    const QString& description() const override { return m_name; }
    void setPlacement(ZePlacement) override {}
    void setDirection(ZeDirection direction) override
    {
        log << QStringLiteral("direction %1").arg(direction);
        m_direction = direction;
    }
    void setHeight(int height) override
    {
        log << QStringLiteral("height %1").arg(height);
        if (m_direction == HorizontalDirection)
            m_size = QSize(2 * height, height);
    }
    void setWidth(int width) override
    {
        log << QStringLiteral("width %1").arg(width);
        if (m_direction == VerticalDirection)
            m_size = QSize(width, width / 2);
    }
    void setSize(const QSize&) override {}
    const QSize& size() const override { return m_size; }
    void setFonts(ZcGlFont* small, ZcGlFont* smallMini, ZcGlFont* addon) override
    {
        log << QStringLiteral("fonts");
        fonts[0] = small;
        fonts[1] = smallMini;
        fonts[2] = addon;
    }
    void setPalette(const QColor& primary, const QColor& secondary, const QColor& additional,
                    const QColor& shadow) override
    {
        log << QStringLiteral("palette %1 %2 %3 %4")
                   .arg(primary.name(QColor::HexArgb), secondary.name(QColor::HexArgb),
                        additional.name(QColor::HexArgb), shadow.name(QColor::HexArgb));
    }
    const QImage& paint(bool) override { return m_image; }
    bool isForCalendar() const override { return false; }
    bool isForTray() const override { return true; }
    const QList<QAction*>& contextMenuActions() const override { return m_actions; }
    void leftButtonMouseClick(int, int) override {}
    bool isSettingsExists() const override { return false; }
    const QWidget& settingsWidget() override { return m_widget; }
    bool isUpdateRequied() const override { return false; }

    QStringList log;
    QPointer<ZcGlFont> fonts[3];

private:
    QString m_name;
    ZeDirection m_direction = HorizontalDirection;
    QSize m_size;
    QImage m_image;
    QList<QAction*> m_actions;
    QWidget m_widget;
};

// Reaches the skin's stored state: fills every cached picture, tells which
// are still there, and sets the values only a skin file gives.
class ProbeSkin : public ZcHourpaneSkin
{
public:
    enum Cache { Background = 1, Time = 2, Weekday = 4, Date = 8, Timezone = 16, Addon = 32, All = 63 };

    void fillCaches()
    {
        m_backgroundCache = QPixmap(1, 1);
        m_timePicture = QPixmap(1, 1);
        m_weekdayKey = QStringLiteral("w");
        m_dateKey = QStringLiteral("d");
        m_timezoneKey = QStringLiteral("t");
        m_addonKey = QStringLiteral("a");
        m_addonPictures.insert(QStringLiteral("a"), QPixmap(1, 1));
    }

    int cachesLeft() const
    {
        int left = 0;
        if (!m_backgroundCache.isNull())
            left |= Background;
        if (!m_timePicture.isNull())
            left |= Time;
        if (!m_weekdayKey.isEmpty())
            left |= Weekday;
        if (!m_dateKey.isEmpty())
            left |= Date;
        if (!m_timezoneKey.isEmpty())
            left |= Timezone;
        // Both halves of the add-on cache go together.
        if (!m_addonKey.isEmpty() && !m_addonPictures.isEmpty())
            left |= Addon;
        return left;
    }

    void setFrameType(int type) { m_frameType = type; }
};

#endif
