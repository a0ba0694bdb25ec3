#include "zaavatartile.h"

#include "zcbirthday.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The caption's font: Verdana at 10 pixels, smaller (down to 7) only while
// one of its words is wider than the room.
QFont captionFont(const QStringList& words, int room)
{
    QFont font(QStringLiteral("Verdana"));
    for (int pixels = 10;; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& word : words)
            fits = fits && metrics.horizontalAdvance(word) <= room;
        if (fits || pixels == 7)
            return font;
    }
}

// The words on as few lines no wider than the room as they need, broken at
// spaces only.
QString captionLines(const QStringList& words, const QFontMetrics& metrics, int room)
{
    QStringList lines;
    for (const QString& word : words) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

}

ZaAvatarTile::ZaAvatarTile(const QString& defaultPicture, QWidget* parent)
    : QFrame(parent)
    , m_defaultPicture(defaultPicture)
{
    setFixedSize(82, 82);
    setFrameShape(QFrame::StyledPanel);
    m_icon = QIcon(QPixmap(m_defaultPicture));
}

ZaAvatarTile::~ZaAvatarTile() = default;

QIcon ZaAvatarTile::icon() const
{
    return m_icon;
}

void ZaAvatarTile::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void ZaAvatarTile::reset()
{
    m_icon = QIcon(QPixmap(m_defaultPicture));
    update();
}

QIcon ZaAvatarTile::avatarIcon() const
{
    return framedAvatar(m_icon);
}

QIcon ZaAvatarTile::framedAvatar(const QIcon& picture)
{
    return ZcBirthday::framedAvatar(picture);
}

void ZaAvatarTile::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_icon.isNull())
        painter.drawPixmap(0, 0, m_icon.pixmap(80, 80, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off));
    if (isEnabled()) {
        // Inside the frame with a pixel clear of it, the shadow's pixel
        // included; on as many lines as the caption needs.
        const int frame = frameWidth();
        const QRect box(QPoint(frame + 1, 0), QPoint(width() - frame - 3, height() - 5));
        const QStringList words = caption().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QFont font = captionFont(words, box.width());
        painter.setFont(font);
        const QString text = captionLines(words, QFontMetrics(font), box.width());
        const int flags = Qt::AlignHCenter | Qt::AlignBottom;
        painter.setPen(QColor(51, 51, 51));
        painter.drawText(box.translated(1, 1), flags, text);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box, flags, text);
    }
    painter.end();
    QFrame::paintEvent(event);
}
