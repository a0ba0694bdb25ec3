#ifndef ZCPICTUREREAD_H
#define ZCPICTUREREAD_H

#include <QImage>
#include <QObject>
#include <QString>

// Reads a picture the user chose by a path job, away from the window: a share
// that does not answer holds no window. Of choices made while one is read,
// only the latest is answered. A refusal is told the user by a notice.
class ZcPictureRead : public QObject
{
    Q_OBJECT

public:
    // A picture is decoded only when its header promises no more than
    // maxSide pixels a side, and a file larger than maxBytes is not read.
    ZcPictureRead(int maxSide, qint64 maxBytes, QObject* parent);

    // Answers earlier choices no more.
    void read(const QString& fileName);

signals:
    void loaded(const QString& fileName, const QImage& image);
    // After the notice was posted.
    void refused(const QString& fileName);

private:
    // problem is one of DetachedRead::ZePictureProblem.
    void refuse(const QString& fileName, int problem);

    const int m_maxSide;
    const qint64 m_maxBytes;
    quint64 m_choices = 0;
};

#endif
