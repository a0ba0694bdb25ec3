#ifndef ZCGLFONT_H
#define ZCGLFONT_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class QStringList;
class ZcGlCharPrivate;
struct ZsGlFontText;

// A bitmap font read from an ".xbf" document (or the same bytes embedded in a
// skin). Add-ons compile their own copy of the measuring and drawing code and
// run it on the program's objects: keep the field layout as it is.
class ZcGlFont : public QObject
{
    Q_OBJECT

public:
    // Bounds for untrusted font files.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;
    static constexpr int MaxMetric = 1024;                       // |Size|, |Baseline|, |x|, |y|, |w|, |h|
    static constexpr qint64 MaxPixelsPerLoad = 16 * 1024 * 1024; // glyph pixels kept by one load

    explicit ZcGlFont(QObject* parent = nullptr);
    explicit ZcGlFont(const QString& fileName, QObject* parent = nullptr);
    explicit ZcGlFont(const QByteArray& data, QObject* parent = nullptr);
    ~ZcGlFont() override;

    static void registerFont(int pixelSize, ZcGlFont* font);

    bool loadFile(const QString& fileName);
    bool loadFontData(const QByteArray& data);
    // loadFile for each font and its file, the files read and parsed side by
    // side in threads of their own; the glyphs are made on the calling thread.
    // Answers which loads succeeded.
    static QVector<bool> loadFiles(const QVector<ZcGlFont*>& fonts, const QStringList& fileNames);

    int size() const;
    int baseline() const;
    bool isAnyColor() const;

    bool hasGlyph(QChar c) const;
    int charWidth(QChar c) const;
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    QRect drawChar(QPainter* painter, int x, int y, QChar c, const QColor& color, bool shadow,
                   double angle) const;
    // The pixels drawChar with the same arguments can touch: the glyph's
    // picture, turned by angle, and its shadow. Null when no glyph is found.
    QRect charArea(int x, int y, QChar c, bool shadow, double angle) const;
    void drawText(QPainter* painter, const QRect& rect, int flags, const QString& text,
                  const QColor& color, bool shadow) const;
    void drawText(QPainter* painter, int x, int y, int width, int height, int flags,
                  const QString& text, const QColor& color, bool shadow) const;
    void drawTextured(QPainter* painter, const QRect& rect, int flags, const QString& text) const;
    void drawTextured(QPainter* painter, int x, int y, int width, int height, int flags,
                      const QString& text) const;

    void clearCache();

private:
    bool takeFont(const ZsGlFontText& text);
    ZcGlCharPrivate* findGlyph(QChar c) const;
    int wrapLines(const QRect& rect, const QString& text, QStringList* lines) const;
    int lineStartX(int flags, const QRect& rect, const QString& line) const;
    void drawLines(QPainter* painter, const QRect& rect, int flags, const QString& text,
                   const QColor& color, bool shadow, bool textured) const;
    void drawLine(QPainter* painter, int x, int y, const QString& line, const QColor& color,
                  bool shadow, bool textured) const;

    QString m_name;
    int m_size;
    int m_baseline;
    QMap<quint32, ZcGlCharPrivate*> m_glyphs;
    QImage m_texture;
    double m_textureScale;
    bool m_anyColor;
};

#endif
