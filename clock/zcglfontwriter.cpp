/*
 * Collects glyphs in a map keyed by UTF-16 code and encodes each image as it is added:
 * encodeAlphaImage bytes for any-colour fonts, PNG bytes otherwise. toXml then writes the document
 * ZcGlFont reads: a "VarnethFont" root holding an "Info" with name, size, colour mode and
 * baseline, and a "Data" with one "U<code>" element per glyph. Each glyph element carries its
 * rectangle as x, y, w, h attributes and its bytes as Base64 text. save writes exactly what toXml
 * builds.
 */
#include "zcglfontwriter.h"

#include "wholefile.h"
#include "zcglcharprivate.h"

#include <QBuffer>
#include <QXmlStreamWriter>

ZcGlFontWriter::ZcGlFontWriter(const QString& name, int size, int baseline, bool anyColor)
    : m_name(name)
    , m_size(size)
    , m_baseline(baseline)
    , m_anyColor(anyColor)
{
}

bool ZcGlFontWriter::addGlyph(ushort code, const QRect& rect, const QImage& image)
{
    // A null image is refused before anything is encoded, so the map never holds a glyph without
    // bytes.
    if (image.isNull())
        return false;
    Glyph glyph;
    glyph.rect = rect;
    if (m_anyColor) {
        glyph.bytes = ZcGlCharPrivate::encodeAlphaImage(image);
    } else {
        QBuffer buffer(&glyph.bytes);
        buffer.open(QIODevice::WriteOnly);
        // When PNG encoding fails, the function returns before the insert, so an earlier glyph
        // with the same code stays in place.
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    // QMap::insert replaces the glyph already stored under this code, so glyphCount counts
    // distinct codes.
    m_glyphs.insert(code, glyph);
    return true;
}

int ZcGlFontWriter::glyphCount() const
{
    return m_glyphs.size();
}

QByteArray ZcGlFontWriter::toXml() const
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("VarnethFont"));
    xml.writeStartElement(QStringLiteral("Info"));
    xml.writeTextElement(QStringLiteral("Name"), m_name);
    xml.writeTextElement(QStringLiteral("Size"), QString::number(m_size));
    xml.writeTextElement(QStringLiteral("AnyColor"),
                         m_anyColor ? QStringLiteral("true") : QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("Baseline"), QString::number(m_baseline));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Data"));
    // QMap iterates in ascending key order, so glyphs are written sorted by code whatever order
    // addGlyph saw them in.
    for (auto it = m_glyphs.constBegin(); it != m_glyphs.constEnd(); ++it) {
        const QRect& r = it.value().rect;
        // The element name is 'U' plus the decimal code, for example 65 gives "U65". The reader
        // parses the text after the 'U' with toUShort and stops taking glyphs at any x, y, w or h
        // outside ±1024.
        xml.writeStartElement(QLatin1Char('U') + QString::number(it.key()));
        xml.writeAttribute(QStringLiteral("x"), QString::number(r.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(r.y()));
        xml.writeAttribute(QStringLiteral("w"), QString::number(r.width()));
        xml.writeAttribute(QStringLiteral("h"), QString::number(r.height()));
        xml.writeCharacters(QString::fromLatin1(it.value().bytes.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

bool ZcGlFontWriter::save(const QString& fileName) const
{
    return WholeFile::write(fileName, toXml());
}
