#include "taskpicture.h"

#include "regularfile.h"

#include <QFile>
#include <QImageReader>

#include <memory>

QPixmap taskPicture(const QString& path)
{
    const std::unique_ptr<QFile> file = RegularFile::openFile(path);
    if (!file)
        return QPixmap();
    QImageReader reader(file.get());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxTaskPictureSide || size.height() > kMaxTaskPictureSide)
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}
