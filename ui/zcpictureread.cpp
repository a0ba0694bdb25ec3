/*
 * Reads a chosen picture on a path job and reports it by loaded(), or by a notice followed by
 * refused(). Each read() numbers its choice. The finish callback compares that number with
 * m_choices, so a read overtaken by a later choice ends silently. A job that could not start, or
 * one that did not answer, is refused as not answering.
 */
#include "zcpictureread.h"

#include "detachedread.h"
#include "zcnotificationqueue.h"
#include "zcpathjobs.h"

#include <QColor>
#include <QFileInfo>
#include <QIcon>

#include <memory>

namespace {

// What the read of a chosen picture brought.
struct ZsPictureRead
{
    QImage image;
    // Starts as PictureNotRead; readPicture may set another problem through its last argument.
    DetachedRead::ZePictureProblem problem = DetachedRead::PictureNotRead;
};

}

ZcPictureRead::ZcPictureRead(int maxSide, qint64 maxBytes, QObject* parent)
    : QObject(parent), m_maxSide(maxSide), m_maxBytes(maxBytes)
{
}

void ZcPictureRead::read(const QString& fileName)
{
    // Example: choices 1 and 2 start back to back. When 1 finishes, m_choices is 2, so its result
    // is dropped.
    const quint64 choice = ++m_choices;
    // Shared by the job, which fills it, and the finish callback, which reads it. Each lambda
    // holds its own pointer, so it lives until both are gone.
    auto read = std::make_shared<ZsPictureRead>();
    // Copied out so the job's lambda reads no member of this.
    const int maxSide = m_maxSide;
    const qint64 maxBytes = m_maxBytes;
    const ZcPathJobs::ZeStatus started = ZcPathJobs::start(
        fileName, this,
        [fileName, read, maxSide, maxBytes] {
            // Not a FIFO, a device or a folder, and not larger than its bounds.
            read->image = DetachedRead::readPicture(fileName, maxSide, maxBytes, &read->problem);
        },
        [this, fileName, read, choice](ZcPathJobs::ZeStatus status) {
            if (choice != m_choices)
                return;
            if (status == ZcPathJobs::Answered && !read->image.isNull())
                emit loaded(fileName, read->image);
            else
                refuse(fileName, status == ZcPathJobs::Answered ? read->problem : DetachedRead::PictureNotAnswered);
        });
    // An earlier read of its file system has not answered, or too many wait.
    if (started != ZcPathJobs::Answered)
        refuse(fileName, DetachedRead::PictureNotAnswered);
}

void ZcPictureRead::refuse(const QString& fileName, int problem)
{
    // Only the file's name, not its folder, goes into the notice.
    const QString name = QFileInfo(fileName).fileName();
    QString why;
    if (problem == DetachedRead::PictureOversized)
        why = tr("\"%1\" is larger than %2 pixels on a side.").arg(name).arg(m_maxSide);
    else if (problem == DetachedRead::PictureNotAnswered)
        why = tr("\"%1\" did not answer within 5 seconds.").arg(name);
    else if (problem == DetachedRead::PictureLinkLoop)
        why = tr("The path of \"%1\" is a loop of symbolic links.").arg(name);
    else
        why = tr("\"%1\" can't be read as a picture.").arg(name);
    ZcNotificationQueue::instance()->post(tr("Can't use this picture"), why, QIcon(), QColor(204, 102, 102), false,
                                          false);
    emit refused(fileName);
}
