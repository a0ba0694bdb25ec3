#include "zaavatartile.h"

#include <QFont>
#include <QPainter>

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
    static const QImage frame(QStringLiteral(":/Images/AvatarFrame_84.png"));
    QImage image(frame.isNull() ? QSize(84, 84) : frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!picture.isNull())
        painter.drawPixmap(10, 10, picture.pixmap(60, 60, QIcon::Normal, QIcon::Off));
    painter.drawImage(0, 0, frame);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

void ZaAvatarTile::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_icon.isNull())
        painter.drawPixmap(0, 0, m_icon.pixmap(80, 80, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off));
    if (isEnabled()) {
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(10);
        painter.setFont(font);
        const QRect box = rect().translated(0, -4);
        const int flags = Qt::AlignHCenter | Qt::AlignBottom;
        painter.setPen(QColor(51, 51, 51));
        painter.drawText(box.translated(1, 1), flags, caption());
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box, flags, caption());
    }
    painter.end();
    QFrame::paintEvent(event);
}
