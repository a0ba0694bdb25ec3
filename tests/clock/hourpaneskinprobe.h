#ifndef HOURPANESKINPROBE_H
#define HOURPANESKINPROBE_H

#include "addonstub.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

// A taskbar add-on that records what the skin tells it. In placement 1 its
// picture is twice as wide as high (horizontal) or half as high as wide
// (vertical).
class FakeAddon : public AddonStub
{
public:
    explicit FakeAddon(const QString& name = QStringLiteral("fake"))
        : AddonStub(name)
    {
    }

    ZiHourpaneAddon* createInstance() const override { return new FakeAddon(m_name); }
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
    bool isUpdateRequied() const override { return false; }

    QStringList log;
    QPointer<ZcGlFont> fonts[3];

private:
    ZeDirection m_direction = HorizontalDirection;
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
