/*
 * Implements the test add-on. Each resize reallocates the image and flags a repaint. Paint fills
 * the whole image with the primary colour, or, in the picture-side build, returns a new oversized
 * image on every call.
 */
#include "zctestaddon.h"

#include <algorithm>

ZcTestAddon::ZcTestAddon()
    : m_name(QStringLiteral(TEST_ADDON_NAME))
    , m_description(QStringLiteral("Test add-on " TEST_ADDON_NAME))
{
}

ZcTestAddon::~ZcTestAddon() = default;

ZiHourpaneAddon* ZcTestAddon::createInstance() const
{
    return new ZcTestAddon;
}

void ZcTestAddon::resize(const QSize& size)
{
    m_size = size;
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_updateRequired = true;
}

void ZcTestAddon::setHeight(int height)
{
    // Only the tray placement reacts, and only to the dimension across its direction; the image
    // becomes square, so a height of 24 when horizontal gives 24×24.
    if (m_placement == TrayPlacement && m_direction == HorizontalDirection && height != m_size.height())
        resize(QSize(height, height));
}

void ZcTestAddon::setWidth(int width)
{
    if (m_placement == TrayPlacement && m_direction == VerticalDirection && width != m_size.width())
        resize(QSize(width, width));
}

void ZcTestAddon::setSize(const QSize& size)
{
    // The calendar placement takes any size it is given.
    if (m_placement == CalendarPlacement && size != m_size)
        resize(size);
}

void ZcTestAddon::setPalette(const QColor& primary, const QColor&, const QColor&, const QColor&)
{
    m_primary = primary;
}

const QImage& ZcTestAddon::paint(bool)
{
#if TEST_ADDON_PICTURE_SIDE
    // A new picture far larger than its size says, every frame; only its
    // top-left corner is painted.
    m_image = QImage(TEST_ADDON_PICTURE_SIDE, TEST_ADDON_PICTURE_SIDE, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(m_image.scanLine(y)), 64, m_primary.rgba());
    return m_image;
#else
    // A null image is left unfilled; it stays null until the first resize.
    if (!m_image.isNull())
        m_image.fill(m_primary);
    m_updateRequired = false;
    return m_image;
#endif
}

const QWidget& ZcTestAddon::settingsWidget()
{
    if (!m_settingsWidget)
        m_settingsWidget.reset(new QWidget);
    return *m_settingsWidget;
}
