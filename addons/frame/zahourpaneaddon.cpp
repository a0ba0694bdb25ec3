/*
 * Keeps what every add-on shares and does its sizing and update bookkeeping. The host sets the
 * placement, the direction and a taskbar height, width or calendar slot, and these resize the
 * picture through the subclass's size answers. Each paint clears the picture, lets the subclass
 * take a sample while an update is pending, has it draw, then marks the update done.
 */
#include "zahourpaneaddon.h"

#include <QPainter>

// updateMsecs is raised to at least 1, because isUpdateRequied divides by it.
ZaHourpaneAddon::ZaHourpaneAddon(const QString& name, const QString& description, int updateMsecs,
                                 bool updateRequired)
    : m_name(name), m_description(description), m_updateRequired(updateRequired), m_updateMsecs(qMax(1, updateMsecs))
{
    m_age.start();
}

bool ZaHourpaneAddon::isUpdateRequied() const
{
    // An update is due once a new whole interval has begun since the last paint. With 1000 ms, a
    // paint at 3.4 s stores interval 3, and at 4.0 s the test 4 > 3 asks for an update again.
    return m_updateRequired || m_age.elapsed() / m_updateMsecs > m_clearedInterval;
}

ZaHourpaneAddon::~ZaHourpaneAddon() = default;

void ZaHourpaneAddon::setHeight(int height)
{
    if (m_placement == CalendarPlacement || m_direction == VerticalDirection)
        return;
    height = limitHeight(height);
    if (m_height == height)
        return;
    // The height is stored before the resize, because calculateWidth reads the remembered height.
    m_height = height;
    resizeImage(QSize(calculateWidth(), height));
}

void ZaHourpaneAddon::setWidth(int width)
{
    if (m_placement == CalendarPlacement || m_direction == HorizontalDirection)
        return;
    if (m_width == width)
        return;
    m_width = width;
    resizeImage(QSize(width, calculateHeight()));
}

void ZaHourpaneAddon::setSize(const QSize& size)
{
    if (m_placement == TrayPlacement || size == m_size)
        return;
    resizeImage(calendarSize(size));
}

void ZaHourpaneAddon::setFonts(ZcGlFont* smallFont, ZcGlFont* smallMiniFont, ZcGlFont* addonFont)
{
    m_fonts[0] = smallFont;
    m_fonts[1] = smallMiniFont;
    m_fonts[2] = addonFont;
}

void ZaHourpaneAddon::setPalette(const QColor& primary, const QColor& secondary, const QColor& additional,
                                 const QColor& shadow)
{
    m_primary = primary;
    m_secondary = secondary;
    m_special = additional;
    m_shadow = shadow;
}

const QImage& ZaHourpaneAddon::paint(bool dropShadow)
{
    if (isUpdateRequied())
        takeSample();
    if (!m_image.isNull()) {
        // Zero is fully transparent in the premultiplied format, so each paint starts from an
        // empty picture.
        m_image.fill(0);
        QPainter painter(&m_image);
        if (m_placement == TrayPlacement || m_placement == CalendarPlacement)
            drawPicture(painter, dropShadow);
    }
    m_updateRequired = false;
    // The next update is due only after the next interval boundary, whenever this paint happened
    // within the current one.
    m_clearedInterval = m_age.elapsed() / m_updateMsecs;
    return m_image;
}

void ZaHourpaneAddon::resizeImage(const QSize& size)
{
    m_size = size;
    // A picture no side of which is positive stays null.
    m_image = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
}
