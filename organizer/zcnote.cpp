/*
 * Implements the note row's accessors and the conversions it needs: the image map packed into one
 * byte stream for its imagesData column and unpacked again, tag text split into names, and
 * excerpts and image keys derived from content. The constructor stamps the note with
 * ZcTimeSource::now(); the other methods read or write one field, apart from those conversions.
 */
#include "zcnote.h"

#include "zctimesource.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QImage>
#include <QRegularExpression>

ZcNote::ZcNote()
    : QDjangoModel(nullptr)
    , m_dateTime(ZcTimeSource::now())
{
}

ZcNote::~ZcNote() = default;

int ZcNote::parentId() const { return m_parent; }
void ZcNote::setParent(int parent) { m_parent = parent; }

QString ZcNote::title() const { return m_title; }
void ZcNote::setTitle(const QString& title) { m_title = title; }

QDateTime ZcNote::dateTime() const { return m_dateTime; }
void ZcNote::setDateTime(const QDateTime& dateTime) { m_dateTime = dateTime; }

QString ZcNote::text() const { return m_text; }
void ZcNote::setText(const QString& text) { m_text = text; }

QString ZcNote::excerpt() const { return m_excerpt; }
void ZcNote::setExcerpt(const QString& excerpt) { m_excerpt = excerpt; }

QString ZcNote::tags() const { return m_tags; }
void ZcNote::setTags(const QString& tags) { m_tags = tags; }

QByteArray ZcNote::imagesData() const
{
    QByteArray buffer;
    QDataStream out(&buffer, QIODevice::WriteOnly);
    // The stream version is pinned on both sides, so bytes written by imagesData decode the same
    // way in setImagesData.
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(m_images.size());
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        out << it.key() << it.value();
    return buffer;
}

void ZcNote::setImagesData(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 count = 0;
    in >> count;
    // A count larger than the entries present stops at the first failed read: a count of 3 with
    // two whole entries adds two images. A zero or negative count adds nothing.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QByteArray png;
        in >> key >> png;
        // A half-read entry is dropped instead of being inserted with empty values.
        if (in.status() != QDataStream::Ok)
            break;
        m_images.insert(key, png);
    }
}

bool ZcNote::pinToDesktop() const { return m_pinToDesktop; }
void ZcNote::setPinToDesktop(bool pin) { m_pinToDesktop = pin; }

bool ZcNote::isDiaryEntry() const { return m_isDiaryEntry; }
void ZcNote::setIsDiaryEntry(bool diary) { m_isDiaryEntry = diary; }

QStringList ZcNote::tagsList() const
{
    return tagsOf(m_tags);
}

QStringList ZcNote::tagsOf(const QString& tags)
{
    // Read for every row of the lists: split by hand rather than by a pattern.
    QStringList names;
    const QString text = tags.simplified();
    int start = 0;
    // The loop runs one step past the end so that the last name is flushed. For "a, b": at i=1
    // (',') "a" is taken and start is 2; at i=2 (' ') i equals start, so nothing is taken; at i=4
    // (the end) "b" is taken. Runs of separators never give empty names.
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            const QChar c = text.at(i);
            if (c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char(':') && c != QLatin1Char(';'))
                continue;
        }
        if (i > start)
            names << text.mid(start, i - start);
        start = i + 1;
    }
    return names;
}

QString ZcNote::addImage(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The key comes from the PNG bytes, so identical images share one key and the insert replaces
    // the earlier copy.
    const QString key = imageKey(png);
    m_images.insert(key, png);
    return key;
}

int ZcNote::removeImage(const QString& key)
{
    return m_images.remove(key);
}

const QMap<QString, QByteArray>& ZcNote::images() const
{
    return m_images;
}

void ZcNote::setImages(const QMap<QString, QByteArray>& images)
{
    m_images = images;
}

QString ZcNote::excerptOf(const QString& plain)
{
    const int limit = 120;
    // Counted in QChar units. A 130-character text becomes its first 120 characters plus "...",
    // 123 in all.
    if (plain.size() <= limit)
        return plain;
    return plain.left(limit) + QLatin1String("...");
}

QString ZcNote::imageKey(const QByteArray& png)
{
    return QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
}
