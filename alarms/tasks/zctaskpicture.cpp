#include "zctaskpicture.h"

#include "detachedread.h"
#include "taskpicture.h"
#include "zcpathjobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QVector>

#include <memory>

namespace {

using ZsPictureWaiters = QVector<QPointer<ZcTaskPicture>>;

// Of the main thread, where task pictures live.
QHash<QString, ZsPictureWaiters>& pendingReads()
{
    static QHash<QString, ZsPictureWaiters> reads;
    return reads;
}

}

ZcTaskPicture::ZcTaskPicture(const QPixmap& pixmap, QObject* parent)
    : QObject(parent)
    , m_pixmap(pixmap)
{
}

ZcTaskPicture::ZcTaskPicture(const QString& path, QObject* parent)
    : QObject(parent)
{
    if (path.startsWith(QLatin1Char(':'))) {
        m_pixmap = taskPicture(path);
        return;
    }
    m_reading = true;
    // Pictures of one path asked while it is read wait for that one read.
    const QString key = ZcPathJobs::pathKey(path);
    QHash<QString, ZsPictureWaiters>& reads = pendingReads();
    const auto pending = reads.find(key);
    if (pending != reads.end()) {
        pending->append(this);
        return;
    }
    auto image = std::make_shared<QImage>();
    const ZcPathJobs::ZeStatus started = ZcPathJobs::start(
        path, QCoreApplication::instance(),
        [path, image] { *image = DetachedRead::readPicture(path, kMaxTaskPictureSide, kMaxTaskPictureBytes); },
        [key, image](ZcPathJobs::ZeStatus status) {
            const ZsPictureWaiters waiters = pendingReads().take(key);
            const QPixmap pixmap =
                status == ZcPathJobs::Answered && !image->isNull() ? QPixmap::fromImage(*image) : QPixmap();
            for (const QPointer<ZcTaskPicture>& waiter : waiters) {
                if (waiter)
                    waiter->readDone(pixmap);
            }
        });
    // A read of the path that never answered, or too many: no picture, at
    // once.
    if (started != ZcPathJobs::Answered) {
        m_reading = false;
        return;
    }
    reads[key].append(this);
}

void ZcTaskPicture::readDone(const QPixmap& pixmap)
{
    m_reading = false;
    if (!pixmap.isNull()) {
        m_pixmap = pixmap;
        emit arrived(m_pixmap);
    }
    emit readEnded();
}

// A read still held by its file is left behind: it ends on its own.
ZcTaskPicture::~ZcTaskPicture() = default;
