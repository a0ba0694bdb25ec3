#ifndef ZCGLFONTWRITER_H
#define ZCGLFONTWRITER_H

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>

// Builds an ".xbf" bitmap font document in the form ZcGlFont reads.
// Alpha-mask fonts store each glyph's alpha channel as a run-length stream,
// fixed-colour fonts store PNG bytes.
class ZcGlFontWriter
{
public:
    ZcGlFontWriter(const QString& name, int size, int baseline, bool anyColor = true);

    // Adds or replaces the glyph of a UTF-16 code unit. False for a null image.
    bool addGlyph(ushort code, const QRect& rect, const QImage& image);
    int glyphCount() const;

    QByteArray toXml() const;
    bool save(const QString& fileName) const;

private:
    struct Glyph
    {
        QRect rect;
        QByteArray bytes;
    };

    QString m_name;
    int m_size;
    int m_baseline;
    bool m_anyColor;
    QMap<ushort, Glyph> m_glyphs;
};

#endif
