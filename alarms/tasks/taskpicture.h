#ifndef TASKPICTURE_H
#define TASKPICTURE_H

#include <QPixmap>
#include <QString>

// The picture of a task's "AVATAR" path (a file or a compiled-in image): none
// when the path names no regular file (a FIFO or a device is not waited on),
// does not read as a picture or is larger than kMaxTaskPictureSide a side.
QPixmap taskPicture(const QString& path);

constexpr int kMaxTaskPictureSide = 1024;

#endif
