#ifndef ZCNOTE_H
#define ZCNOTE_H

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QDjangoModel.h>

class QImage;

// A note or diary entry: a row of "zcnote". The columns are the properties
// below in declaration order, after the automatic key.
class ZcNote : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int parent READ parentId WRITE setParent)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString excerpt READ excerpt WRITE setExcerpt)
    Q_PROPERTY(QString tags READ tags WRITE setTags)
    Q_PROPERTY(QByteArray imagesData READ imagesData WRITE setImagesData)
    Q_PROPERTY(bool pinToDesktop READ pinToDesktop WRITE setPinToDesktop)
    Q_PROPERTY(bool isDiaryEntry READ isDiaryEntry WRITE setIsDiaryEntry)

    Q_CLASSINFO("parent", "null=true")
    Q_CLASSINFO("title", "null=true")
    Q_CLASSINFO("dateTime", "null=true")
    Q_CLASSINFO("text", "null=true")
    Q_CLASSINFO("excerpt", "null=true")
    Q_CLASSINFO("tags", "null=true")
    Q_CLASSINFO("imagesData", "null=true")
    Q_CLASSINFO("pinToDesktop", "null=true")
    Q_CLASSINFO("isDiaryEntry", "null=true")

public:
    ZcNote();
    ~ZcNote() override;

    // The stored "parent" value (named apart from QObject::parent()).
    int parentId() const;
    void setParent(int parent);
    using QDjangoModel::setParent;

    QString title() const;
    void setTitle(const QString& title);
    QDateTime dateTime() const;
    void setDateTime(const QDateTime& dateTime);
    QString text() const;
    void setText(const QString& text);
    QString excerpt() const;
    void setExcerpt(const QString& excerpt);
    QString tags() const;
    void setTags(const QString& tags);

    // The image map as a stream: a 32-bit count, then each key and its PNG
    // bytes in ascending key order.
    QByteArray imagesData() const;
    // Adds every image the bytes hold to the map (a present key is replaced).
    void setImagesData(const QByteArray& data);

    bool pinToDesktop() const;
    void setPinToDesktop(bool pin);
    bool isDiaryEntry() const;
    void setIsDiaryEntry(bool diary);

    // The tags typed in `tags`, split at spaces, commas, colons and semicolons.
    QStringList tagsList() const;
    // The same rule for any tag text.
    static QStringList tagsOf(const QString& tags);

    // Stores the image as PNG under the hex MD5 of those bytes; returns the key.
    QString addImage(const QImage& image);
    // The number of images removed (0 or 1).
    int removeImage(const QString& key);
    // The image map (key -> PNG bytes); setImages replaces it whole.
    const QMap<QString, QByteArray>& images() const;
    void setImages(const QMap<QString, QByteArray>& images);

    // The excerpt of a plain text: itself up to 120 characters, else its
    // first 120 characters and "...".
    static QString excerptOf(const QString& plain);
    // The key of PNG bytes: 32 lower-case hex digits of their MD5.
    static QString imageKey(const QByteArray& png);

private:
    int m_parent = -1;
    QString m_title;
    QDateTime m_dateTime;
    QString m_text;
    QString m_excerpt;
    QString m_tags;
    QMap<QString, QByteArray> m_images; // key -> PNG bytes
    bool m_pinToDesktop = false;
    bool m_isDiaryEntry = false;
};

#endif
