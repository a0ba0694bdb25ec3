// ZcGlFont: reading ".xbf" font documents. Kept apart from the measuring and
// drawing code, which the add-ons compile on their own.

#include "zcglfont.h"

#include "zcglcharprivate.h"
#include "zcxmlserializer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

namespace {

// A decimal attribute or element text: 0 when it is not a number.
int number(const QStringRef& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int number(const QString& text)
{
    return number(QStringRef(&text));
}

bool withinMetric(int value)
{
    return value >= -ZcGlFont::MaxMetric && value <= ZcGlFont::MaxMetric;
}

// What the first pass over a font document finds outside "Data".
struct FontInfo
{
    bool hasInfo = false;
    bool hasName = false;
    bool hasSize = false;
    bool hasAnyColor = false;
    bool hasBaseline = false;
    bool hasData = false;
    QString name;
    QString size;
    QString anyColor;
    QString baseline;
};

// Parses the whole document (so malformed XML anywhere fails before anything
// is taken over) and reads "Info". False when it does not parse or the root is wrong.
bool readInfo(const QByteArray& data, FontInfo* info)
{
    // Root, "Info" and "Data", their fields and glyphs (one level more where
    // "Data" stands inside "Info"): reading an element's text recurses into
    // any deeper element.
    if (!ZcXmlSerializer::nestingWithinBounds(data, 4))
        return false;
    QXmlStreamReader xml(data);
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement() || xml.qualifiedName() != QLatin1String("VarnethFont"))
        return false;
    while (xml.readNextStartElement()) {
        const QStringRef tag = xml.qualifiedName();
        if (tag == QLatin1String("Info") && !info->hasInfo) {
            info->hasInfo = true;
            while (xml.readNextStartElement()) {
                const QStringRef field = xml.qualifiedName();
                bool* has = nullptr;
                QString* value = nullptr;
                if (field == QLatin1String("Name")) {
                    has = &info->hasName;
                    value = &info->name;
                } else if (field == QLatin1String("Size")) {
                    has = &info->hasSize;
                    value = &info->size;
                } else if (field == QLatin1String("AnyColor")) {
                    has = &info->hasAnyColor;
                    value = &info->anyColor;
                } else if (field == QLatin1String("Baseline")) {
                    has = &info->hasBaseline;
                    value = &info->baseline;
                }
                if (has && !*has) {
                    *has = true;
                    *value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            if (tag == QLatin1String("Data"))
                info->hasData = true;
            xml.skipCurrentElement();
        }
    }
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

QImage readImageFile(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The header's size is checked before anything is allocated for the pixels.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > ZcGlCharPrivate::MaxImageSide
        || declared.height() > ZcGlCharPrivate::MaxImageSide)
        return QImage();
    const QImage image = reader.read();
    if (image.isNull() || image.width() > ZcGlCharPrivate::MaxImageSide
        || image.height() > ZcGlCharPrivate::MaxImageSide)
        return QImage();
    return image;
}

} // namespace

ZcGlFont::ZcGlFont(const QString& fileName, QObject* parent)
    : ZcGlFont(parent)
{
    loadFile(fileName);
}

ZcGlFont::ZcGlFont(const QByteArray& data, QObject* parent)
    : ZcGlFont(parent)
{
    loadFontData(data);
}

bool ZcGlFont::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return false;
    return loadFontData(data);
}

bool ZcGlFont::loadFontData(const QByteArray& data)
{
    FontInfo info;
    if (!readInfo(data, &info))
        return false;
    if (!info.hasInfo || !info.hasName)
        return false;
    m_name = info.name;
    if (!info.hasSize)
        return false;
    const int size = number(info.size);
    if (!withinMetric(size))
        return false;
    m_size = size;
    m_anyColor = !info.hasAnyColor || info.anyColor == QLatin1String("true");
    if (info.hasBaseline) {
        const int baseline = number(info.baseline);
        if (!withinMetric(baseline))
            return false;
        m_baseline = baseline;
    }
    if (!info.hasData)
        return false;
    return loadGlyphs(data);
}

// Second pass: the glyphs of the first "Data" under the root, in document order.
bool ZcGlFont::loadGlyphs(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    xml.setNamespaceProcessing(false);
    xml.readNextStartElement(); // the root, checked by the first pass
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == QLatin1String("Data"))
            break;
        xml.skipCurrentElement();
    }
    if (xml.qualifiedName() != QLatin1String("Data") || !xml.isStartElement())
        return false;

    qint64 pixels = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::EndElement:
            return true; // end of "Data"
        case QXmlStreamReader::Characters:
            if (xml.isWhitespace() && !xml.isCDATA())
                break;
            return false; // only glyph elements belong here
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement: {
            const QString tag = xml.qualifiedName().toString();
            if (!tag.startsWith(QLatin1Char('U')))
                return false;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QRect rect(number(attributes.value(QLatin1String("x"))),
                             number(attributes.value(QLatin1String("y"))),
                             number(attributes.value(QLatin1String("w"))),
                             number(attributes.value(QLatin1String("h"))));
            if (!withinMetric(rect.x()) || !withinMetric(rect.y()) || !withinMetric(rect.width())
                || !withinMetric(rect.height()))
                return false;
            const QByteArray bytes = QByteArray::fromBase64(
                xml.readElementText(QXmlStreamReader::IncludeChildElements).toLatin1());
            // Glyphs of any colour are decoded when first drawn; their
            // header alone tells whether they decode.
            QImage image;
            QSize size;
            if (m_anyColor) {
                size = ZcGlCharPrivate::alphaImageSize(bytes);
            } else {
                image = readImageFile(bytes);
                size = image.size();
            }
            if (size.isEmpty())
                return false;
            pixels += qint64(size.width()) * size.height();
            if (pixels > MaxPixelsPerLoad)
                return false;
            // A code is one UTF-16 unit; anything else reads as 0.
            bool ok = false;
            const quint32 code = tag.midRef(1).toUShort(&ok);
            ZcGlCharPrivate* glyph = new ZcGlCharPrivate(nullptr);
            glyph->setRect(rect);
            if (m_anyColor)
                glyph->setAlphaData(bytes);
            else
                glyph->setImage(image, false);
            ZcGlCharPrivate* old = m_glyphs.value(ok ? code : 0, nullptr);
            m_glyphs.insert(ok ? code : 0, glyph);
            delete old;
            break;
        }
        default:
            break;
        }
    }
    return !xml.hasError();
}

