// ZcGlFont: reading ".xbf" font documents. Kept apart from the measuring and
// drawing code, which the add-ons compile on their own.

#include "zcglfont.h"

#include "regularfile.h"
#include "sidebyside.h"
#include "zcglcharprivate.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QVarLengthArray>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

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

// Elements nest at most this deep: root, "Info" and "Data", their fields and
// glyphs, one level more where "Data" stands inside "Info".
const int kMaxDepth = 4;

} // namespace

// A glyph element of the first "Data" under the root, as found.
struct ZsGlGlyphSource
{
    QString tag;
    QRect rect;
    QByteArray bytes;
};

// What the pass over a font document finds.
struct ZsGlFontText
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
    // The glyphs in document order, up to the first element or token that
    // does not belong in "Data" (glyphsBroken then tells so).
    QVector<ZsGlGlyphSource> glyphs;
    bool glyphsBroken = false;
};

namespace {

// Reads the whole document in one pass, so malformed or too deeply nested XML
// anywhere fails before anything is taken over: "Info" and the glyphs of the
// first "Data" under the root. An element's text (its children's included)
// is gathered token by token, never by recursion. False when the document
// does not parse, nests too deep or has another root.
bool readFont(const QByteArray& data, ZsGlFontText* info)
{
    enum class Kind { Root, Info, FirstData, Skipped, Field, Glyph, Inside };
    QVarLengthArray<Kind, kMaxDepth> open;
    QString* field = nullptr;
    QString text;
    ZsGlGlyphSource glyph;
    bool rootSeen = false;
    bool dataSeen = false;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const Kind parent = open.isEmpty() ? Kind::Skipped : open.last();
        const bool gathering = parent == Kind::Field || parent == Kind::Glyph || parent == Kind::Inside;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (open.size() == kMaxDepth)
                return false;
            const QStringRef tag = xml.qualifiedName();
            Kind kind = Kind::Skipped;
            if (open.isEmpty()) {
                if (tag != QLatin1String("VarnethFont"))
                    return false;
                rootSeen = true;
                kind = Kind::Root;
            } else if (gathering) {
                kind = Kind::Inside;
            } else if (parent == Kind::Root) {
                if (tag == QLatin1String("Info") && !info->hasInfo) {
                    info->hasInfo = true;
                    kind = Kind::Info;
                } else if (tag == QLatin1String("Data")) {
                    info->hasData = true;
                    if (!dataSeen)
                        kind = Kind::FirstData;
                    dataSeen = true;
                }
            } else if (parent == Kind::Info) {
                bool* has = nullptr;
                field = nullptr;
                if (tag == QLatin1String("Name")) {
                    has = &info->hasName;
                    field = &info->name;
                } else if (tag == QLatin1String("Size")) {
                    has = &info->hasSize;
                    field = &info->size;
                } else if (tag == QLatin1String("AnyColor")) {
                    has = &info->hasAnyColor;
                    field = &info->anyColor;
                } else if (tag == QLatin1String("Baseline")) {
                    has = &info->hasBaseline;
                    field = &info->baseline;
                }
                if (has && !*has) {
                    *has = true;
                    kind = Kind::Field;
                    text.clear();
                }
            } else if (parent == Kind::FirstData && !info->glyphsBroken) {
                const QXmlStreamAttributes attributes = xml.attributes();
                glyph.tag = tag.toString();
                glyph.rect = QRect(number(attributes.value(QLatin1String("x"))),
                                   number(attributes.value(QLatin1String("y"))),
                                   number(attributes.value(QLatin1String("w"))),
                                   number(attributes.value(QLatin1String("h"))));
                if (glyph.tag.startsWith(QLatin1Char('U')) && withinMetric(glyph.rect.x())
                    && withinMetric(glyph.rect.y()) && withinMetric(glyph.rect.width())
                    && withinMetric(glyph.rect.height())) {
                    kind = Kind::Glyph;
                    text.clear();
                } else {
                    info->glyphsBroken = true;
                }
            }
            open.append(kind);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.isEmpty())
                return false;
            if (open.last() == Kind::Field) {
                *field = text;
            } else if (open.last() == Kind::Glyph) {
                glyph.bytes = QByteArray::fromBase64(text.toLatin1());
                info->glyphs.append(glyph);
            }
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (gathering)
                text += xml.text();
            else if (parent == Kind::FirstData && !(xml.isWhitespace() && !xml.isCDATA()))
                info->glyphsBroken = true; // only glyph elements belong here
            break;
        case QXmlStreamReader::EntityReference:
            if (gathering)
                text += xml.text();
            else if (parent == Kind::FirstData)
                info->glyphsBroken = true;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (parent == Kind::FirstData)
                info->glyphsBroken = true;
            break;
        default:
            break;
        }
    }
    return !xml.hasError() && rootSeen;
}

// The bytes of a font file; false when it does not open or is over the limit.
// Read at the size the file gives (a read at the limit reserves all of it); a
// file longer than it said is read on up to the limit.
bool readFontFile(const QString& fileName, QByteArray* data)
{
    const std::unique_ptr<QFile> file = RegularFile::openFile(fileName);
    if (!file)
        return false;
    const qint64 size = qBound<qint64>(0, file->size(), ZcGlFont::MaxFileSize);
    *data = file->read(size + 1);
    if (data->size() > size)
        *data += file->read(ZcGlFont::MaxFileSize + 1 - data->size());
    return data->size() <= ZcGlFont::MaxFileSize;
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
    QByteArray data;
    return readFontFile(fileName, &data) && loadFontData(data);
}

bool ZcGlFont::loadFontData(const QByteArray& data)
{
    ZsGlFontText info;
    return readFont(data, &info) && takeFont(info);
}

QVector<bool> ZcGlFont::loadFiles(const QVector<ZcGlFont*>& fonts, const QStringList& fileNames)
{
    const int count = qMin(fonts.size(), fileNames.size());
    std::vector<ZsGlFontText> texts(count);
    std::vector<char> parsed(count, 0);
    runSideBySide(count, count, [&](int i) {
        QByteArray data;
        parsed[i] = readFontFile(fileNames.at(i), &data) && readFont(data, &texts[i]);
    });
    QVector<bool> loaded(count, false);
    for (int i = 0; i < count; ++i)
        loaded[i] = parsed[i] && fonts.at(i)->takeFont(texts[i]);
    return loaded;
}

bool ZcGlFont::takeFont(const ZsGlFontText& info)
{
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

    // The glyphs in document order, each kept until the first that fails.
    qint64 pixels = 0;
    for (const ZsGlGlyphSource& source : qAsConst(info.glyphs)) {
        // Glyphs of any colour are decoded when first drawn; their header
        // alone tells whether they decode.
        QImage image;
        QSize size;
        if (m_anyColor) {
            size = ZcGlCharPrivate::alphaImageSize(source.bytes);
        } else {
            image = readImageFile(source.bytes);
            size = image.size();
        }
        if (size.isEmpty())
            return false;
        pixels += qint64(size.width()) * size.height();
        if (pixels > MaxPixelsPerLoad)
            return false;
        // A code is one UTF-16 unit; anything else reads as 0.
        bool ok = false;
        const quint32 code = source.tag.midRef(1).toUShort(&ok);
        ZcGlCharPrivate* glyph = new ZcGlCharPrivate(nullptr);
        glyph->setRect(source.rect);
        if (m_anyColor)
            glyph->setAlphaData(source.bytes);
        else
            glyph->setImage(image, false);
        ZcGlCharPrivate* old = m_glyphs.value(ok ? code : 0, nullptr);
        m_glyphs.insert(ok ? code : 0, glyph);
        delete old;
    }
    return !info.glyphsBroken;
}
