#ifndef ZCAVATARFRAME_H
#define ZCAVATARFRAME_H

#include "zaavatartile.h"

// The custom avatar tile: a click opens the avatar editor, whose accepted
// preview becomes the picture.
class ZcAvatarFrame : public ZaAvatarTile
{
    Q_OBJECT

public:
    explicit ZcAvatarFrame(QWidget* parent = nullptr);
    ~ZcAvatarFrame() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QString caption() const override;
};

#endif
