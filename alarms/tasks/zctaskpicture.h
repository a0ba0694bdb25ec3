#ifndef ZCTASKPICTURE_H
#define ZCTASKPICTURE_H

#include <QObject>
#include <QPixmap>
#include <QString>

// A task's picture that may come later. A compiled-in picture (":/...") or
// a given pixmap is there at once; a file is read on a thread of its own
// (bounded as taskPicture is), so a file system that does not answer holds
// only that thread. arrived() comes from the event loop when the read ended
// with a picture; a read that never ends leaves it unsent.
class ZcTaskPicture : public QObject
{
    Q_OBJECT

public:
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
    QPixmap m_pixmap;
    bool m_reading = false;
};

#endif
