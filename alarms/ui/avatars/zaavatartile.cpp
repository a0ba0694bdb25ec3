#include "zaavatartile.h"

#include "zcbirthday.h"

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
    return ZcBirthday::framedAvatar(picture);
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
