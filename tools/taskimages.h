#ifndef TASKIMAGES_H
#define TASKIMAGES_H

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

// A transparent picture of the given size, drawn antialiased by `paint`.
QImage drawnImage(int width, int height, const std::function<void(QPainter&)>& paint);

// A picture drawn at build time, under its path relative to the output folder.
struct ZsDrawnPicture {
    QString name;
    std::function<QImage()> draw;
};

// The alarm task icons, their group icons and the preview buttons (":/Images/...").
QList<ZsDrawnPicture> taskPictures();

// The avatar pictures offered by the message editor (bin/Avatars).
QList<ZsDrawnPicture> avatarPictures();

#endif
