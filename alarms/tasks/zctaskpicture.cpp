#include "zctaskpicture.h"

#include "regularfile.h"
#include "taskpicture.h"

#include <QImage>
#include <QThread>

#include <memory>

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
    auto image = std::make_shared<QImage>();
    QThread* reader =
        QThread::create([path, image] { *image = RegularFile::readPicture(path, kMaxTaskPictureSide); });
    connect(reader, &QThread::finished, this, [this, image] {
        m_reading = false;
        if (!image->isNull()) {
            m_pixmap = QPixmap::fromImage(*image);
            emit arrived(m_pixmap);
        }
        emit readEnded();
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// A read still held by its file is left behind: it ends on its own.
ZcTaskPicture::~ZcTaskPicture() = default;
