/*
 * Loads a task picture under the side limit and converts it to a pixmap.
 */
#include "taskpicture.h"

#include "regularfile.h"

#include <QImage>

QPixmap taskPicture(const QString& path)
{
    return QPixmap::fromImage(RegularFile::readPicture(path, kMaxTaskPictureSide));
}
