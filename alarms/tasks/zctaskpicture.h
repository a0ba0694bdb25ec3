#ifndef ZCTASKPICTURE_H
#define ZCTASKPICTURE_H

#include <QObject>
#include <QPixmap>
#include <QString>

// A task's picture that may come later. A compiled-in picture (":/...") or
// a given pixmap is there at once; a file is read by a path job through a
// child process (DetachedRead, bounded as taskPicture is), so a file system
// that does not answer holds neither the caller nor the end of the process. arrived() comes from the event loop when the read ended with a
// picture; readEnded() when it ended or did not answer within the job's
// bound. Pictures of a path asked while it is read share that read; once it
// has not answered within the bound, there is no picture, at once (not
// reading), until it returns.
class ZcTaskPicture : public QObject
{
    Q_OBJECT

public:
    // A picture file larger than this is not read.
    static const qint64 kMaxTaskPictureBytes = 64 * 1024 * 1024;

    explicit ZcTaskPicture(const QPixmap& pixmap, QObject* parent = nullptr);
    explicit ZcTaskPicture(const QString& path, QObject* parent = nullptr);
    ~ZcTaskPicture() override;

    // Null while the file is read, and when there is no picture.
    QPixmap pixmap() const { return m_pixmap; }
    bool isReading() const { return m_reading; }

signals:
    void arrived(const QPixmap& pixmap);
    // The read ended, with or without a picture.
    void readEnded();

private:
    void readDone(const QPixmap& pixmap);

    QPixmap m_pixmap;
    bool m_reading = false;
};

#endif
