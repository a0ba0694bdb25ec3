#ifndef ZAAVATARTILE_H
#define ZAAVATARTILE_H

#include <QFrame>
#include <QIcon>
#include <QImage>

// An 82 x 82 avatar tile: a picture with a caption while enabled, and the
// framed 84 x 84 form of the picture for popups and lists.
class ZaAvatarTile : public QFrame
{
    Q_OBJECT

public:
    explicit ZaAvatarTile(const QString& defaultPicture, QWidget* parent = nullptr);
    ~ZaAvatarTile() override;

    // The plain picture; an empty icon when there is none.
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    // Back to the tile's own default picture.
    virtual void reset();
    // The picture's 60 x 60 rendering inside the avatar frame.
    QIcon avatarIcon() const;

    // The framed form of any picture.
    static QIcon framedAvatar(const QIcon& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The caption drawn while the tile is enabled, translated.
    virtual QString caption() const = 0;

private:
    QString m_defaultPicture;
    QIcon m_icon;
};

#endif
